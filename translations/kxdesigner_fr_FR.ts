<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+26"/>
        <source>Overflow!! %1%</source>
        <translation>Mémoire dépassée&#xa0;! %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/uploaddialogs/aspacelist.cpp" line="+139"/>
        <source>Airspace</source>
        <translation>Espace aérien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Airspaces</source>
        <translation>Espaces aériens</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Memory used on instrument.</source>
        <translation>Mémoire utilisée dans l&apos;instrument.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop reading; the files read before stay</source>
        <translation>Arrêter la lecture&#xa0;; les fichiers lus avant restent</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>txt Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>Lecture de %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading of %1 stopped; the files read before stay.</source>
        <translation>Lecture de %1 arrêtée&#xa0;; les fichiers lus avant restent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not read: %2</source>
        <translation>%1 non lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no airspace with a geometry (airspaces without any: %2).</source>
        <translation>%1 ne contient aucun espace aérien avec une géométrie (espaces aériens sans géométrie&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no airspace with a geometry.</source>
        <translation>%1 ne contient aucun espace aérien avec une géométrie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: airspaces without a geometry left out: %2.</source>
        <translation>%1&#xa0;: espaces aériens sans géométrie écartés&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 set aside (faulty records)</source>
        <translation>%1 écarté(s) (enregistrements erronés)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The airspaces are still being sent. Stop the upload and close?</source>
        <translation>Les espaces aériens sont encore en cours d&apos;envoi. Arrêter l&apos;envoi et fermer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument then holds an incomplete set of airspaces.</source>
        <translation>L&apos;instrument ne contiendra alors qu&apos;une partie des espaces aériens.</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspacemodel.cpp" line="+89"/>
        <source>R restricted</source>
        <translation>R Zone réglementée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q danger</source>
        <translation>Q Zone dangereuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P prohibited</source>
        <translation>P Zone interdite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Class A</source>
        <translation>A Classe A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B Class B</source>
        <translation>B Classe B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C Class C</source>
        <translation>C Classe C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D Class D</source>
        <translation>D Classe D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GP glider prohibited</source>
        <translation>GP Interdit aux planeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTR CTR</source>
        <translation>CTR Zone de contrôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W Wave Window</source>
        <translation>W Fenêtre d&apos;onde</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Set aside, not sent.&lt;/b&gt; Line %1: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Écarté, non envoyé.&lt;/b&gt; Ligne %1&#xa0;: %2&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>coordinate without N/S or E/W letter</source>
        <translation>coordonnée sans lettre N/S ou E/W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arc (DB) without two end points</source>
        <translation>arc (DB) sans ses deux points d&apos;extrémité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coordinate out of range</source>
        <translation>coordonnée hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>radius not positive or too large</source>
        <translation>rayon négatif, nul ou trop grand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude out of range</source>
        <translation>altitude hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle or arc (DC, DA, DB) without a centre (V X=) after its AC</source>
        <translation>cercle ou arc (DC, DA, DB) sans centre (V X=) après son AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude is not a number (inf or nan)</source>
        <translation>l&apos;altitude n&apos;est pas un nombre (inf ou nan)</translation>
    </message>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+594"/>
        <source>The file holds %1 MiB; airspace files larger than %2 MiB are not read.</source>
        <translation>Le fichier fait %1&#xa0;Mio&#xa0;; les fichiers d&apos;espaces aériens de plus de %2&#xa0;Mio ne sont pas lus.</translation>
    </message>
</context>
<context>
    <name>AirspaceMap</name>
    <message>
        <location filename="../src/planner/airspacemap.cpp" line="+460"/>
        <location line="+41"/>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 m (%2 ft)</source>
        <translation>%1 m (%2 ft)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Class: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Nom&#xa0;: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Classe&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;br&gt;Type: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;Type&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br&gt;Floor: %1&lt;br&gt;Ceiling: %2</source>
        <translation>&lt;br&gt;Plancher&#xa0;: %1&lt;br&gt;Plafond&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AirspacePlanner</name>
    <message>
        <location filename="../src/uploaddialogs/airspaceplanner.cpp" line="+24"/>
        <source>Fit to the instrument&apos;s memory</source>
        <translation>Ajuster à la mémoire de l&apos;instrument</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0; or right-click the map</source>
        <translation>45.9 6.1, 45°54&apos;N 6°07&apos;E ou N45 54.0 E006 07.0&#xa0;; ou clic droit sur la carte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Les espaces aériens dont le plancher est au-dessus sont écartés. Tapez des mètres (3000 ou 3000 m), des pieds (10000 ft) ou un niveau de vol (FL95)&#xa0;; laissez vide pour aucune limite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unticked classes are left out</source>
        <translation>Les classes non cochées sont écartées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home:</source>
        <translation>Base&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes kept:</source>
        <translation>Classes conservées&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave out floors above:</source>
        <translation>Écarter les planchers au-dessus de&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glider</source>
        <translation>Planeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every class; floors above FL 195 out</source>
        <translation>Toutes les classes&#xa0;; planchers au-dessus du FL 195 écartés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraglider</source>
        <translation>Parapente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classes E, F, G and W out; floors above 3500 m out</source>
        <translation>Classes E, F, G et W écartées&#xa0;; planchers au-dessus de 3500&#xa0;m écartés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the airspaces nearest to home first, as many as the instrument holds</source>
        <translation>Cocher d&apos;abord les espaces aériens les plus proches de la base, autant que l&apos;instrument peut en contenir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presets:</source>
        <translation>Préréglages&#xa0;:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Not understood</source>
        <translation>Non compris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Tapez des mètres (3000 ou 3000 m), des pieds (10000 ft) ou un niveau de vol (FL95)&#xa0;; laissez vide pour aucune limite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>= %1 m, FL %2</source>
        <translation>= %1 m, FL %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press Fit to tick the airspaces nearest to home, as many as the instrument holds.</source>
        <translation>Cliquez sur «&#xa0;Ajuster&#xa0;» pour cocher les espaces aériens les plus proches de la base, autant que l&apos;instrument peut en contenir.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No airspace passes the filters.</source>
        <translation>Aucun espace aérien ne passe les filtres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not even the nearest airspace fits.</source>
        <translation>Même l&apos;espace aérien le plus proche ne tient pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 airspaces that pass the filters fit: %2 %</source>
        <translation>Les %1 espaces aériens qui passent les filtres tiennent tous&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everything within %1 km of home: %2 %</source>
        <translation>Tout dans un rayon de %1&#xa0;km autour de la base&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a home position, or right-click the map, then press Fit.</source>
        <translation>Saisissez la position de la base, ou faites un clic droit sur la carte, puis cliquez sur «&#xa0;Ajuster&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home position not recognised: type it as 45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0.</source>
        <translation>Position de la base non reconnue&#xa0;: saisissez-la sous la forme 45.9 6.1, 45°54&apos;N 6°07&apos;E ou N45 54.0 E006 07.0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes and seconds of the home position must be below 60.</source>
        <translation>Les minutes et les secondes de la position de la base doivent être inférieures à 60.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home latitude must lie within 90° north or south.</source>
        <translation>La latitude de la base doit être comprise entre 90° sud et 90° nord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home longitude must lie within 180° east or west.</source>
        <translation>La longitude de la base doit être comprise entre 180° ouest et 180° est.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+113"/>
        <source>Designs the screen pages of Zephrotec soaring instruments.</source>
        <translation>Conçoit les pages d&apos;écran des instruments Zephrotec de vol à voile et de vol libre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout file (.ztl) to open.</source>
        <translation>Fichier de mise en page (.ztl) à ouvrir.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only one layout file can be opened at a time.</source>
        <translation>Un seul fichier de mise en page peut être ouvert à la fois.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <location filename="../src/firmware/firmwarefile.cpp" line="+68"/>
        <source>File does not exist!</source>
        <translation>Le fichier n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder: choose a firmware file (.ztf) in it.</source>
        <translation>%1 est un dossier&#xa0;: choisissez-y un fichier de micrologiciel (.ztf).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file!</source>
        <translation>Fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt firmware file!</source>
        <translation>Fichier du micrologiciel corrompu&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown model!</source>
        <translation>modèle inconnu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <location filename="../src/mainwindow/helpdialog.cpp" line="+51"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move the selected elements by one pixel</source>
        <translation>Déplacer les éléments sélectionnés d&apos;un pixel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the layout to the instrument, and also uploads airspaces and firmware.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zephrotec Designer organise ce qu&apos;affichent les pages d&apos;un instrument Zephrotec, envoie la mise en page à l&apos;instrument et charge aussi les espaces aériens et le micrologiciel.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make a layout</source>
        <translation>Créer une mise en page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The large frame is the instrument&apos;s screen for the current page. Drag an element from the palette on the right onto it; its properties dialog opens: choose the field it shows, its font and its place, then click OK. Drag an element to move it and drag its edges to resize it; the arrow keys move the selection by one pixel. Click with Shift held to select several elements; the Format menu aligns them and gives them the same size. Double-click an element to edit its properties again. Undo takes back the last change.&lt;/p&gt;&lt;p&gt;Save the layout with File, Save; layouts are files ending in .ztl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le grand cadre représente l&apos;écran de l&apos;instrument pour la page courante. Faites glisser un élément de la palette de droite sur ce cadre&#xa0;; la fenêtre de ses propriétés s&apos;ouvre&#xa0;: choisissez le champ qu&apos;il affiche, sa police et sa position, puis cliquez sur OK. Faites glisser un élément pour le déplacer et tirez sur ses bords pour le redimensionner&#xa0;; les touches fléchées déplacent la sélection d&apos;un pixel. Cliquez en maintenant la touche Maj (Shift) enfoncée pour sélectionner plusieurs éléments&#xa0;; le menu Format les aligne et leur donne la même taille. Double-cliquez sur un élément pour modifier à nouveau ses propriétés. Annuler revient sur la dernière modification.&lt;/p&gt;&lt;p&gt;Enregistrez la mise en page avec Fichier, Enregistrer&#xa0;; les mises en page sont des fichiers portant l&apos;extension .ztl.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;While a layout has unsaved changes, the program keeps a copy of it every minute. If the program or the computer stops before you save, the next start offers to restore the layout as it was.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tant qu&apos;une mise en page contient des modifications non enregistrées, le programme en conserve une copie chaque minute. Si le programme ou l&apos;ordinateur s&apos;arrête avant l&apos;enregistrement, le démarrage suivant propose de restaurer la mise en page telle qu&apos;elle était.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;If another program, or another window of this program, has changed the layout&apos;s file since you opened or saved it, Save asks before it replaces that file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Si un autre programme, ou une autre fenêtre de ce programme, a modifié le fichier de la mise en page depuis que vous l&apos;avez ouvert ou enregistré, Enregistrer demande avant de remplacer ce fichier.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages and triggers</source>
        <translation>Pages et déclencheurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The instrument has sixteen pages, shown as the small pictures on the left. Click one to edit that page. Double-click it to name the page, to choose the flight events (triggers) that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page takes it from the page that had it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;instrument possède seize pages, représentées par les petites vignettes à gauche. Cliquez sur une vignette pour modifier cette page. Double-cliquez dessus pour nommer la page, choisir les événements de vol (déclencheurs) qui la font apparaître, ou la désactiver. Un déclencheur n&apos;appartient qu&apos;à une seule page&#xa0;: l&apos;attribuer à une page le retire à la page qui l&apos;avait.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send it to the instrument</source>
        <translation>Envoyer à l&apos;instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Connect the instrument by USB and switch it on, then choose File, Send to device. The program finds the instrument, checks its model and sends every page; a progress window shows how far it is. The instrument&apos;s model is chosen in Edit, Preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Branchez l&apos;instrument en USB et allumez-le, puis choisissez Fichier, Envoyer vers l&apos;appareil. Le programme trouve l&apos;instrument, vérifie son modèle et envoie toutes les pages&#xa0;; une fenêtre de progression indique où en est l&apos;envoi. Le modèle de l&apos;instrument se choisit dans Édition, Préférences.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspaces</source>
        <translation>Espaces aériens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. The list shows its airspaces and how much of the instrument&apos;s memory they take; Upload sends them to the instrument.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans Outils, Espaces aériens, cliquez sur Ouvrir un fichier et choisissez un fichier d&apos;espaces aériens au format OpenAir. La liste affiche ses espaces aériens et la part de la mémoire de l&apos;instrument qu&apos;ils occupent&#xa0;; Envoyer les transmet à l&apos;instrument.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the instrument connected and powered until the upload has finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans Outils, Micrologiciel, choisissez le fichier du micrologiciel (.ztf) et cliquez sur Envoyer à l&apos;instrument. Laissez l&apos;instrument branché et allumé jusqu&apos;à la fin de l&apos;envoi.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial port permissions</source>
        <translation>Droits d&apos;accès au port série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On Linux the instrument&apos;s port belongs to the group dialout. If the program cannot open the port, add yourself to that group once with&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;then log out and log in again, so that the new group takes effect.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sous Linux, le port de l&apos;instrument appartient au groupe dialout. Si le programme ne peut pas ouvrir le port, ajoutez-vous une fois pour toutes à ce groupe avec&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;puis déconnectez-vous et reconnectez-vous pour que le nouveau groupe soit pris en compte.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+113"/>
        <source>Element properties</source>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data field</source>
        <translation>Champ de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airspace map</source>
        <translation>Carte des espaces aériens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task map</source>
        <translation>Carte du circuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+434"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="-433"/>
        <location line="+434"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="-433"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+429"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="-409"/>
        <location line="+6"/>
        <location line="+5"/>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Down</source>
        <translation>En bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Up</source>
        <translation>En haut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bellow</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiny</source>
        <translation>Très petite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Field is invalid.</source>
        <translation>Le champ n&apos;est pas valide.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre compris entre %3 et %4.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <location filename="../src/document/layoutcheck.cpp" line="+37"/>
        <location line="+16"/>
        <source>Unknown element</source>
        <translation>Élément inconnu</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data field</source>
        <translation>Champ de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capsule bar</source>
        <translation>Barre en capsule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notched scale</source>
        <translation>Échelle à encoche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered scale</source>
        <translation>Échelle numérotée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace graph</source>
        <translation>Graphique d&apos;évolution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compass rose</source>
        <translation>Rose des vents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker icon</source>
        <translation>Icône haut-parleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell info icon</source>
        <translation>Icône réseau mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery icon</source>
        <translation>Icône batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites icon</source>
        <translation>Icône satellites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer gauge</source>
        <translation>Indicateur à aiguille</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 field</source>
        <comment>the name of a data field&apos;s field</comment>
        <translation>Champ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 dial</source>
        <comment>the name of a dial&apos;s field</comment>
        <translation>Cadran %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2)</source>
        <comment>kind of element, then its field</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>on no page</source>
        <translation>sur aucune page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on every page</source>
        <translation>sur toutes les pages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>on page %1</source>
        <translation>sur la page %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on pages %1</source>
        <translation>sur les pages %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <comment>between page numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>an element, then its pages</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The layout has no element on any page: there is nothing to send</source>
        <translation>Aucune page de la mise en page ne contient d&apos;élément&#xa0;: il n&apos;y a rien à envoyer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: it is neither saved nor sent</source>
        <translation>%1&#xa0;: l&apos;élément n&apos;est ni enregistré ni envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has the kind code %2, which the editor does not know: it is sent as it is, and drawn as a box with a question mark</source>
        <translation>%1 a le code de type %2, que l&apos;éditeur ne connaît pas&#xa0;: l&apos;élément est envoyé tel quel et dessiné comme un cadre avec un point d&apos;interrogation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 shows field id %2, which model %3&apos;s catalog does not know</source>
        <translation>%1 affiche l&apos;identifiant de champ %2, que le catalogue du modèle %3 ne connaît pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 shows &quot;%2&quot;, which cannot be a dial</source>
        <translation>%1 affiche «&#xa0;%2&#xa0;», qui ne peut pas être un cadran</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has the large font, which its field does not allow</source>
        <translation>%1 utilise la grande police, que son champ n&apos;autorise pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen</source>
        <translation>%1 en (%2, %3), de taille %4 x %5, dépasse de l&apos;écran de 240 x 320</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 has trigger bits 0x%2 that are never sent</source>
        <translation>La page %1 a les bits de déclencheur 0x%2, qui ne sont jamais envoyés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 is disabled: its triggers are not sent</source>
        <translation>La page %1 est désactivée&#xa0;: ses déclencheurs ne sont pas envoyés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name of page %1 has characters that are sent as blanks</source>
        <translation>Le nom de la page %1 contient des caractères qui sont envoyés comme des espaces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of page %1 has characters the instrument cannot show</source>
        <translation>Le nom de la page %1 contient des caractères que l&apos;instrument ne peut pas afficher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of page %1 is cut to %2 characters when sent</source>
        <translation>Le nom de la page %1 est tronqué à %2 caractères à l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>LayoutCheckPanel</name>
    <message>
        <location filename="../src/mainwindow/layoutcheckpanel.cpp" line="+62"/>
        <source>Check before sending</source>
        <translation>Vérification avant l&apos;envoi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout check finds nothing more: the layout is ready to send.</source>
        <translation>La vérification de la mise en page ne trouve plus rien&#xa0;: la mise en page est prête à être envoyée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The layout check found something the instrument may not show as you expect. Click a line to see its element.</source>
        <translation>La vérification de la mise en page a relevé des points que l&apos;instrument pourrait ne pas afficher comme vous l&apos;attendez. Cliquez sur une ligne pour voir l&apos;élément concerné.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send anyway</source>
        <translation>Envoyer quand même</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <location filename="../src/editing/layoutdocument.cpp" line="+126"/>
        <source>Page Properties</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add Element</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change Element</source>
        <translation>Modifier l&apos;élément</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+183"/>
        <source>%1 was on no page of the sixteen (Screens %2): it is on no page now, and neither saved nor sent.</source>
        <translation>%1 n&apos;était sur aucune des seize pages (Screens %2)&#xa0;: l&apos;élément n&apos;est désormais sur aucune page, et il n&apos;est ni enregistré ni envoyé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was also on pages beyond the sixteen (Screens %2): those were dropped, and it is %3 now.</source>
        <translation>%1 était aussi sur des pages au-delà des seize (Screens %2)&#xa0;: celles-ci ont été retirées, et l&apos;élément est maintenant %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 had the large font, which its field does not allow: it has the normal font now.</source>
        <translation>%1 utilisait la grande police, que son champ n&apos;autorise pas&#xa0;: l&apos;élément utilise désormais la police normale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.</source>
        <translation>%1 avait la plage %2 à %3, en dehors de %4 à %5&#xa0;: elle est maintenant de %6 à %7.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>the layout could not be encoded</source>
        <translation>la mise en page n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write the layout file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier de mise en page %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+20"/>
        <source>Cannot read the layout file %1:
%2.</source>
        <translation>Impossible de lire le fichier de mise en page %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no layout in the file</source>
        <translation>le fichier ne contient aucune mise en page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout file %1 is damaged at line %2: %3.
Only the part before that line was loaded.</source>
        <translation>Le fichier de mise en page %1 est endommagé à la ligne %2&#xa0;: %3.
Seule la partie précédant cette ligne a été chargée.</translation>
    </message>
</context>
<context>
    <name>LayoutRecovery</name>
    <message>
        <location filename="../src/document/layoutrecovery.cpp" line="+48"/>
        <source>The folder %1 cannot be made</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No copy can be kept in %1</source>
        <translation>Aucune copie ne peut être conservée dans %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindow.cpp" line="+377"/>
        <location line="+26"/>
        <location line="+302"/>
        <location line="+211"/>
        <location line="+541"/>
        <location line="+11"/>
        <location line="+124"/>
        <location line="+108"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="-971"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new layout</source>
        <translation>Commencer une nouvelle mise en page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing layout</source>
        <translation>Ouvrir une mise en page existante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout</source>
        <translation>Enregistrer la mise en page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout under a new name</source>
        <translation>Enregistrer la mise en page sous un nouveau nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this recently used layout</source>
        <translation>Ouvrir cette mise en page récemment utilisée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;end to device</source>
        <translation>Envoyer vers l&apos;&amp;appareil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send the layout to the instrument connected by USB</source>
        <translation>Envoyer la mise en page à l&apos;instrument connecté en USB</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Take back the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Make the last undone change again</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected elements from the current page</source>
        <translation>Retirer les éléments sélectionnés de la page courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the field, font and place of the selected element</source>
        <translation>Modifier le champ, la police et la position de l&apos;élément sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language and the target instrument</source>
        <translation>Choisir la langue et l&apos;appareil cible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the formatting toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the file toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Line up the top edges of the selected elements</source>
        <translation>Aligner les bords supérieurs des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the bottom edges of the selected elements</source>
        <translation>Aligner les bords inférieurs des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the left edges of the selected elements</source>
        <translation>Aligner les bords gauches des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the right edges of the selected elements</source>
        <translation>Aligner les bords droits des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put two selected elements side by side, sharing an edge</source>
        <translation>Placer deux éléments sélectionnés côte à côte, bord contre bord</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the lower of two selected elements right under the upper one</source>
        <translation>Placer le plus bas des deux éléments sélectionnés juste sous l&apos;autre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center the selected elements horizontally</source>
        <translation>Centrer horizontalement les éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the selected elements vertically</source>
        <translation>Centrer verticalement les éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same height</source>
        <translation>Donner la même hauteur aux éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same width</source>
        <translation>Donner la même largeur aux éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the left</source>
        <translation>Aligner à gauche le texte des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the text of the selected elements</source>
        <translation>Centrer le texte des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the right</source>
        <translation>Aligner à droite le texte des éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Open an OpenAir airspace file and send its airspaces to the instrument</source>
        <translation>Ouvrir un fichier d&apos;espaces aériens OpenAir et envoyer ses espaces aériens à l&apos;instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send a new firmware to the instrument</source>
        <translation>Envoyer un nouveau micrologiciel à l&apos;instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read how to make a layout and send it to the instrument</source>
        <translation>Lire comment créer une mise en page et l&apos;envoyer à l&apos;instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List the keys of the commands</source>
        <translation>Lister les raccourcis clavier des commandes</translation>
    </message>
    <message>
        <location line="+908"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Show the program&apos;s version</source>
        <translation>Afficher la version du programme</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Save your changes: no copy of them can be kept for recovery (%1).</source>
        <translation>Enregistrez vos modifications&#xa0;: aucune copie ne peut en être conservée pour la récupération (%1).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked again at the next start; a discarded copy is deleted.</source>
        <translation>Copie du %1. Voulez-vous la restaurer maintenant&#xa0;? Si vous annulez, la question sera reposée au prochain démarrage&#xa0;; une copie abandonnée est supprimée.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy Page To</source>
        <translation>&amp;Copier la page vers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Page To</source>
        <translation>&amp;Déplacer la page vers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap Page With</source>
        <translation>&amp;Échanger la page avec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make another page a copy of the current page</source>
        <translation>Faire d&apos;une autre page une copie de la page courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the current page at another place; the pages between close up</source>
        <translation>Placer la page courante à un autre endroit&#xa0;; les pages intermédiaires se resserrent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange the current page with another page</source>
        <translation>Échanger la page courante avec une autre page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>Fo&amp;rmat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formating</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard and take them off the pages</source>
        <translation>Placer les éléments sélectionnés dans le presse-papiers et les retirer des pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard</source>
        <translation>Placer les éléments sélectionnés dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the elements of the clipboard on the current page</source>
        <translation>Placer les éléments du presse-papiers sur la page courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dupl&amp;icate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put a copy of the selected elements beside them</source>
        <translation>Placer une copie des éléments sélectionnés à côté d&apos;eux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select every element of the current page</source>
        <translation>Sélectionner tous les éléments de la page courante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on Pa&amp;ges...</source>
        <translation>Afficher sur les pa&amp;ges...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the pages that show the selected elements</source>
        <translation>Choisir les pages qui affichent les éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the editor</source>
        <translation>Fermer l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &amp;Properties...</source>
        <translation>&amp;Propriétés de la page...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name the current page, choose its triggers, enable or disable it</source>
        <translation>Nommer la page courante, choisir ses déclencheurs, l&apos;activer ou la désactiver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snap to &amp;Grid</source>
        <translation>Aimanter à la &amp;grille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let dragged elements catch on a grid and on the edges of the screen and of other elements</source>
        <translation>Aimanter les éléments déplacés à une grille et aux bords de l&apos;écran et des autres éléments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;1 pixel</source>
        <translation>&amp;1 pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;2 pixels</source>
        <translation>&amp;2 pixels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;5 pixels</source>
        <translation>&amp;5 pixels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1&amp;0 pixels</source>
        <translation>1&amp;0 pixels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format toolbar</source>
        <translation>Barre d&apos;outils &amp;Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ile toolbar</source>
        <translation>Barre d&apos;outils F&amp;ichier</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Align &amp;top</source>
        <translation>Aligner en &amp;haut</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).</source>
        <translation>L&apos;éditeur a reçu une demande d&apos;arrêt, mais aucune copie de vos modifications non enregistrées ne peut être conservée (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them now. Asked to stop again, the editor ends without them.</source>
        <translation>Enregistrez-les maintenant. À la prochaine demande d&apos;arrêt, l&apos;éditeur se fermera sans elles.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zephrotec Designer stopped before your changes to a new layout were saved.</source>
        <translation>Zephrotec Designer s&apos;est arrêté avant l&apos;enregistrement de vos modifications d&apos;une nouvelle mise en page.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephrotec Designer stopped before your changes to %1 were saved.</source>
        <translation>Zephrotec Designer s&apos;est arrêté avant l&apos;enregistrement de vos modifications de %1.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Align &amp;bottom</source>
        <translation>Aligner en &amp;bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;left</source>
        <translation>Aligner à &amp;gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;right</source>
        <translation>Aligner à &amp;droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horizontal join</source>
        <translation>&amp;Accoler horizontalement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vertical join</source>
        <translation>Accoler &amp;verticalement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align &amp;center</source>
        <translation>&amp;Centrer horizontalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;middle</source>
        <translation>Centrer ve&amp;rticalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align h&amp;eight</source>
        <translation>&amp;Même hauteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;width</source>
        <translation>Même &amp;largeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text &amp;align left</source>
        <translation>&amp;Texte aligné à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ce&amp;nter</source>
        <translation>Texte c&amp;entré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ri&amp;ght</source>
        <translation>Texte aligné à dr&amp;oite</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>&amp;Airspaces...</source>
        <translation>&amp;Espaces aériens...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Firmware...</source>
        <translation>&amp;Micrologiciel...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The layout is still being sent to the instrument.</source>
        <translation>La mise en page est encore en cours d&apos;envoi à l&apos;instrument.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit anyway? The instrument would be left with an incomplete set of pages; send the layout again to complete it.</source>
        <translation>Quitter quand même&#xa0;? L&apos;instrument resterait avec un ensemble incomplet de pages&#xa0;; envoyez à nouveau la mise en page pour le compléter.</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Middle</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Join</source>
        <translation>Accoler horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Join</source>
        <translation>Accoler verticalement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Align Left</source>
        <translation>Texte aligné à gauche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Center</source>
        <translation>Texte centré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Right</source>
        <translation>Texte aligné à droite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Removed from %1 pages</source>
        <translation>Sélection retirée de %1 pages</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clipboard holds no layout elements: nothing was pasted.</source>
        <translation>Le presse-papiers ne contient aucun élément de mise en page&#xa0;: rien n&apos;a été collé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no free place on this page where the copies could be seen: nothing was added.</source>
        <translation>Il n&apos;y a sur cette page aucune place libre où les copies seraient visibles&#xa0;: rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Show on Pages</source>
        <translation>Afficher sur les pages</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Page</source>
        <translation>Copier la page</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Swap Pages</source>
        <translation>Échanger les pages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Page</source>
        <translation>Déplacer la page</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The layout has been modified.</source>
        <translation>La mise en page a été modifiée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+21"/>
        <location line="+18"/>
        <source>Save Layout</source>
        <translation>Enregistrer la mise en page</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 was changed by another program after you opened or saved it.</source>
        <translation>%1 a été modifié par un autre programme depuis que vous l&apos;avez ouvert ou enregistré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to replace it? The changes made there will be lost.</source>
        <translation>Voulez-vous le remplacer&#xa0;? Les modifications qui y ont été faites seront perdues.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (repaired).ztl</source>
        <translation>%1 (réparé).ztl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layout Files (*.ztl)</source>
        <translation>Fichiers de mise en page (*.ztl)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Load Layout</source>
        <translation>Charger une mise en page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Mises en page (*.ztl *.xml);;Fichiers de mise en page (*.ztl);;Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was opened with changes the instrument needs:</source>
        <translation>%1 a été ouvert avec des modifications nécessaires à l&apos;instrument&#xa0;:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Zephrotec Designer %1</source>
        <translation>Zephrotec Designer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page layouts, airspaces and firmware for Zephrotec soaring instruments.</source>
        <translation>Mises en page, espaces aériens et micrologiciels pour les instruments Zephrotec de vol à voile et de vol libre.</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+307"/>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Page %1: %2</source>
        <translation>Page %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Map data: Natural Earth (public domain); towns: GeoNames (CC BY 4.0).</source>
        <translation>Données cartographiques&#xa0;: Natural Earth (domaine public)&#xa0;; localités&#xa0;: GeoNames (CC BY 4.0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (partly loaded, not saved)</source>
        <translation>%1 (chargé en partie, non enregistré)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+19"/>
        <source>Layout has no elements!</source>
        <translation>La mise en page ne contient aucun élément&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PageMaskDialog</name>
    <message>
        <location filename="../src/mainwindow/pagemaskdialog.cpp" line="+14"/>
        <source>Show on Pages</source>
        <translation>Afficher sur les pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages that show the selected elements:</source>
        <translation>Pages qui affichent les éléments sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1: %2</source>
        <translation>Page %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+20"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Device</source>
        <translation>Appareil cible</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Russian (field names only, menus in English)</source>
        <translation>Russe (noms de champs uniquement, menus en anglais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/uploaddialogs/progress.cpp" line="+42"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending:</source>
        <translation>Envoi&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+66"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+52"/>
        <source>Looking for the instrument...</source>
        <translation>Recherche de l&apos;instrument...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+43"/>
        <source>no sql driver!</source>
        <translation>Aucun pilote SQL&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/app/catalogupdate.cpp" line="+57"/>
        <location line="+55"/>
        <source>Kxdesigner</source>
        <translation>Kxdesigner</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>could not access DB!</source>
        <translation>Impossible d&apos;accéder à la base de données&#xa0;!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The downloaded field catalog was not installed because it has fewer fields for the %1 than the one in use (%2 instead of %3).</source>
        <translation>Le catalogue de champs téléchargé n&apos;a pas été installé, car il contient moins de champs pour %1 que celui utilisé actuellement (%2 au lieu de %3).</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <location filename="../src/canvas/screenlayout.cpp" line="+37"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutProps</name>
    <message>
        <location filename="../src/canvas/screenlayoutprops.cpp" line="+13"/>
        <source>Page properties</source>
        <translation>Propriétés de la page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Names</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Airspace warning</source>
        <translation>Alerte espace aérien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrée en thermique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transition (sortie de thermique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arriving at turnpoint</source>
        <translation>Arrivée au point de virage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start opened</source>
        <translation>Ouverture du départ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power up</source>
        <translation>Mise sous tension</translation>
    </message>
</context>
<context>
    <name>ScreenThumb</name>
    <message>
        <location filename="../src/mainwindow/screenthumb.cpp" line="+109"/>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page %1: %2</source>
        <translation>Page %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Triggers: %1</source>
        <translation>Déclencheurs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled: the instrument skips this page</source>
        <translation>Désactivée&#xa0;: l&apos;instrument saute cette page</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+12"/>
        <source>The downloaded field catalog cannot be used; the program&apos;s own catalog is used instead.</source>
        <translation>Le catalogue de champs téléchargé est inutilisable&#xa0;; le catalogue propre au programme est utilisé à la place.</translation>
    </message>
</context>
<context>
    <name>ZTcomPort</name>
    <message>
        <location filename="../src/link/ztcomport.cpp" line="+231"/>
        <source>instrument %1</source>
        <translation>l&apos;instrument %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not open %1: add your user to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir %1&#xa0;: ajoutez votre utilisateur au groupe dialout (sudo usermod -aG dialout $USER), puis reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 est utilisé par un autre programme&#xa0;: fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An upload to the instrument on %1 is in progress: wait until it has ended and try again.</source>
        <translation>Un envoi vers l&apos;instrument sur %1 est en cours&#xa0;: attendez qu&apos;il soit terminé et réessayez.</translation>
    </message>
</context>
<context>
    <name>ZtCommandSender</name>
    <message>
        <location filename="../src/link/ztcommandsender.cpp" line="+34"/>
        <location line="+43"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Could not connect to device.</source>
        <translation>Impossible de se connecter à l&apos;appareil.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The connection to the device was lost: check the cable and send again.</source>
        <translation>La connexion avec l&apos;appareil a été perdue&#xa0;: vérifiez le câble et relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload cancelled before anything was sent: the instrument keeps what it held before.</source>
        <translation>Envoi annulé avant tout transfert&#xa0;: l&apos;instrument conserve ce qu&apos;il contenait auparavant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All data sent: the instrument had acknowledged every sentence before the cancel.</source>
        <translation>Toutes les données ont été envoyées&#xa0;: l&apos;instrument avait confirmé chaque trame avant l&apos;annulation.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Instrument %1 is not supported.</source>
        <translation>L&apos;instrument %1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not supported.</source>
        <translation>%1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Time out while sending to device.</source>
        <translation>Délai dépassé lors de l&apos;envoi vers l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>L&apos;appareil n&apos;a pas confirmé le dernier message&#xa0;!</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>(sentence %1 of %2)</source>
        <translation>(trame %1 sur %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload cancelled: the instrument now holds an incomplete set.</source>
        <translation>Envoi annulé&#xa0;: l&apos;instrument contient désormais un ensemble incomplet de données.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All data sent.</source>
        <translation>Toutes les données ont été envoyées.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/uploaddialogs/firmwaresender.cpp" line="+100"/>
        <location line="+161"/>
        <source>Firmware upload</source>
        <translation>Envoi du micrologiciel</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Firmware file name:</source>
        <translation>Fichier du micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Send to Instrument</source>
        <translation>Envoyer à l&apos;instrument</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Firmware files</source>
        <translation>Fichiers de micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>Fichiers de micrologiciel (*.ztf)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Stop the firmware upload?</source>
        <translation>Arrêter l&apos;envoi du micrologiciel&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 blocks have been sent. If you stop now, the instrument&apos;s firmware is incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>%1 blocs sur %2 ont été envoyés. Si vous arrêtez maintenant, le micrologiciel de l&apos;instrument sera incomplet&#xa0;: redémarrez l&apos;instrument dans son chargeur d&apos;amorçage (mode mise à jour) et envoyez à nouveau le micrologiciel.</translation>
    </message>
</context>
<context>
    <name>firmwareToDevice</name>
    <message>
        <location filename="../src/firmware/firmwaretodevice.cpp" line="+149"/>
        <source>No instrument is connected!</source>
        <translation>Aucun instrument n&apos;est connecté&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Firmware for the older instruments cannot be sent over USB.</source>
        <translation>Le micrologiciel des anciens instruments ne peut pas être envoyé par USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This firmware is not for the %1</source>
        <translation>Ce micrologiciel n&apos;est pas prévu pour %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Firmware file too large.</source>
        <translation>Fichier du micrologiciel trop volumineux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The firmware file cannot be read.</source>
        <translation>Impossible de lire le fichier du micrologiciel.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Upload stopped after %1 of %2 blocks.</source>
        <translation>Envoi arrêté après %1 blocs sur %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something answered for %1 s, but not as a boot loader does (%2 bytes such as &quot;%3&quot;): switch the instrument on in update mode and press Send again.</source>
        <translation>Quelque chose a répondu pendant %1&#xa0;s, mais pas comme un chargeur d&apos;amorçage (%2 octets tels que «&#xa0;%3&#xa0;»)&#xa0;: allumez l&apos;instrument en mode mise à jour et cliquez à nouveau sur «&#xa0;Envoyer à l&apos;instrument&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No boot loader answered for %1 s: switch the instrument on in update mode and press Send again.</source>
        <translation>Aucun chargeur d&apos;amorçage n&apos;a répondu pendant %1&#xa0;s&#xa0;: allumez l&apos;instrument en mode mise à jour et cliquez à nouveau sur «&#xa0;Envoyer à l&apos;instrument&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The boot loader asked for no new block for %1 s: switch the instrument off and on in update mode and press Send again.</source>
        <translation>Le chargeur d&apos;amorçage n&apos;a demandé aucun nouveau bloc pendant %1&#xa0;s&#xa0;: éteignez l&apos;instrument, rallumez-le en mode mise à jour et cliquez à nouveau sur «&#xa0;Envoyer à l&apos;instrument&#xa0;».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The instrument hung up after %1 of %2 blocks.</source>
        <translation>L&apos;instrument a coupé la liaison après %1 blocs sur %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrument not responding.</source>
        <translation>L&apos;instrument ne répond pas.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Waiting...%1</source>
        <translation>Attente...%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programing...</source>
        <translation>Programmation...</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>The instrument in update mode reports model %1 (%2); this firmware is for the %3.</source>
        <translation>L&apos;instrument en mode mise à jour indique le modèle %1 (%2)&#xa0;; ce micrologiciel est prévu pour %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument in update mode reports model %1, which is no known model (1 to 5); this firmware is for the %2.</source>
        <translation>L&apos;instrument en mode mise à jour indique le modèle %1, qui n&apos;est pas un modèle connu (1 à 5)&#xa0;; ce micrologiciel est prévu pour %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the byte 0x%1</source>
        <translation>l&apos;octet 0x%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument in update mode answers %1 where its model digit (1 to 5) belongs; this firmware is for the %2.</source>
        <translation>L&apos;instrument en mode mise à jour envoie %1 à la place du chiffre de son modèle (1 à 5)&#xa0;; ce micrologiciel est prévu pour %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The instrument&apos;s firmware is now incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Le micrologiciel de l&apos;instrument est maintenant incomplet&#xa0;: redémarrez l&apos;instrument dans son chargeur d&apos;amorçage (mode mise à jour) et envoyez à nouveau le micrologiciel.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>Data timeout...%1</source>
        <translation>Délai de réception des données dépassé...%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
</TS>
