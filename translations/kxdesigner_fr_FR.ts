<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+38"/>
        <source>Overflow!! %1%</source>
        <translation>Mémoire dépassée ! %1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../src/airspace/aspacelist.cpp" line="+60"/>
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
        <location line="+18"/>
        <source>Airspaces</source>
        <translation>Espaces aériens</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Memory used on instrument.</source>
        <translation>Mémoire utilisée dans l&apos;instrument.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>txt Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+124"/>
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
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+38"/>
        <source>Element properties</source>
        <translation>Propriétés de l&apos;élément</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Airspace map</source>
        <translation>Carte des espaces aériens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task map</source>
        <translation>Carte du circuit</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+22"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+7"/>
        <location line="+3"/>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Down</source>
        <translation>En bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Up</source>
        <translation>En haut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bellow</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Tiny</source>
        <translation>Très petite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Field is invalid.</source>
        <translation>Le champ n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+280"/>
        <source>no layout in the file</source>
        <translation>le fichier ne contient aucune mise en page</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/mainwindow.cpp" line="+112"/>
        <location line="+498"/>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="-420"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an existing layout</source>
        <translation>Ouvrir une mise en page existante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;end to device</source>
        <translation>Envoyer vers l&apos;&amp;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format toolbar</source>
        <translation>Barre d&apos;outils Format</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File toolbar</source>
        <translation>Barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal join</source>
        <translation>Accoler horizontalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical join</source>
        <translation>Accoler verticalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align middle</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align left</source>
        <translation>Texte aligné à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align center</source>
        <translation>Texte centré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align right</source>
        <translation>Texte aligné à droite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Airspaces</source>
        <translation>Espaces aériens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+527"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="-522"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>F&amp;ormat</source>
        <translation>Fo&amp;rmat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Formating</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>The layout has been modified.</source>
        <translation>La mise en page a été modifiée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+12"/>
        <source>Save Layout</source>
        <translation>Enregistrer la mise en page</translation>
    </message>
    <message>
        <location line="-10"/>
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
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Load Layout</source>
        <translation>Charger une mise en page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Mises en page (*.ztl *.xml);;Fichiers de mise en page (*.ztl);;Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Zephrotec Designer %1</source>
        <translation>Zephrotec Designer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page layouts, airspaces and firmware for Zephrotec soaring instruments.</source>
        <translation>Mises en page, espaces aériens et micrologiciels pour les instruments Zephrotec de vol à voile et de vol libre.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Layout has no elements!</source>
        <translation>La mise en page ne contient aucun élément !</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+18"/>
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
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russe</translation>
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
        <location filename="../src/link/progress.cpp" line="+11"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sending:</source>
        <translation>Envoi :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+79"/>
        <source>no sql driver!</source>
        <translation>Aucun pilote SQL !</translation>
    </message>
    <message>
        <location filename="../src/catalog/fieldcatalog.cpp" line="+56"/>
        <source>Kxdesigner</source>
        <translation>Kxdesigner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not access DB!</source>
        <translation>Impossible d&apos;accéder à la base de données !</translation>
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
        <location line="+4"/>
        <source>Airspace warning</source>
        <translation>Alerte espace aérien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrée en thermique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transition (sortie de thermique)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arriving at turnpoint</source>
        <translation>Arrivée au point de virage</translation>
    </message>
    <message>
        <location line="+1"/>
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
    <name>ZtCommandSender</name>
    <message>
        <location filename="../src/link/ztcommandsender.cpp" line="+29"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+80"/>
        <source>Could not connect to device.</source>
        <translation>Impossible de se connecter à l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+7"/>
        <source>%1 not supported.</source>
        <translation>%1 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-5"/>
        <source>Time out while sending to device.</source>
        <translation>Délai dépassé lors de l&apos;envoi vers l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>L&apos;appareil n&apos;a pas confirmé le dernier message !</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-6"/>
        <source>All data sent.</source>
        <translation>Toutes les données ont été envoyées.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/firmware/firmwaresender.cpp" line="+91"/>
        <source>Firmware upload</source>
        <translation>Envoi du micrologiciel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Firmware file name:</source>
        <translation>Fichier du micrologiciel :</translation>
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
        <location line="+24"/>
        <source>Firmware files</source>
        <translation>Fichiers de micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>Fichiers de micrologiciel (*.ztf)</translation>
    </message>
</context>
</TS>
