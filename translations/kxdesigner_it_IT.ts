<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+38"/>
        <source>Overflow!! %1%</source>
        <translation>Capacità superata!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/airspace/aspacelist.cpp" line="+60"/>
        <source>Airspace</source>
        <translation>Spazio aereo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Airspaces</source>
        <translation>Spazi aerei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Memory used on instrument.</source>
        <translation>Memoria usata sullo strumento.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>txt Files (*.txt)</source>
        <translation>File txt (*.txt)</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+124"/>
        <source>R restricted</source>
        <translation>R zona regolamentata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q danger</source>
        <translation>Q zona pericolosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P prohibited</source>
        <translation>P zona vietata</translation>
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
        <translation>GP vietato agli alianti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTR CTR</source>
        <translation>CTR CTR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W Wave Window</source>
        <translation>W finestra d'onda</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+38"/>
        <source>Element properties</source>
        <translation>Proprietà elemento</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Data field</source>
        <translation>Campo dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Airspace map</source>
        <translation>Mappa spazi aerei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task map</source>
        <translation>Mappa del percorso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Bordo</translation>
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
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+7"/>
        <location line="+3"/>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Down</source>
        <translation>In basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Up</source>
        <translation>In alto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bellow</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Tiny</source>
        <translation>Molto piccolo</translation>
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
        <translation>Campo non valido.</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+280"/>
        <source>no layout in the file</source>
        <translation>nessun layout nel file</translation>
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
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an existing layout</source>
        <translation>Apre un layout esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;end to device</source>
        <translation>&amp;Invia allo strumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format toolbar</source>
        <translation>Barra degli strumenti Formattazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File toolbar</source>
        <translation>Barra degli strumenti File</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal join</source>
        <translation>Accosta orizzontalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical join</source>
        <translation>Accosta verticalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align center</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align middle</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align height</source>
        <translation>Stessa altezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align width</source>
        <translation>Stessa larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align left</source>
        <translation>Allinea testo a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align center</source>
        <translation>Centra testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align right</source>
        <translation>Allinea testo a destra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Airspaces</source>
        <translation>Spazi aerei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+527"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="-522"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Formating</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>The layout has been modified.</source>
        <translation>Il layout è stato modificato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+12"/>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Layout Files (*.ztl)</source>
        <translation>File di layout (*.ztl)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Sostituirlo?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Load Layout</source>
        <translation>Carica layout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Layout (*.ztl *.xml);;File di layout (*.ztl);;File xml (*.xml)</translation>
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
        <translation>Layout delle pagine, spazi aerei e firmware per gli strumenti di volo a vela e volo libero Zephrotec.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Layout has no elements!</source>
        <translation>Il layout non contiene elementi!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+18"/>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Device</source>
        <translation>Strumento di destinazione</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/link/progress.cpp" line="+11"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sending:</source>
        <translation>Invio in corso:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+79"/>
        <source>no sql driver!</source>
        <translation>nessun driver SQL!</translation>
    </message>
    <message>
        <location filename="../src/catalog/fieldcatalog.cpp" line="+56"/>
        <source>Kxdesigner</source>
        <translation>Kxdesigner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not access DB!</source>
        <translation>impossibile accedere al database!</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <location filename="../src/canvas/screenlayout.cpp" line="+37"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutProps</name>
    <message>
        <location filename="../src/canvas/screenlayoutprops.cpp" line="+13"/>
        <source>Page properties</source>
        <translation>Proprietà pagina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Names</source>
        <translation>Nome pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Airspace warning</source>
        <translation>Avviso spazio aereo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Ingresso in termica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition (leaving thermal)</source>
        <translation>Trasferimento (uscita dalla termica)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arriving at turnpoint</source>
        <translation>Arrivo al punto di virata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start opened</source>
        <translation>Partenza aperta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power up</source>
        <translation>Accensione</translation>
    </message>
</context>
<context>
    <name>ZtCommandSender</name>
    <message>
        <location filename="../src/link/ztcommandsender.cpp" line="+29"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+80"/>
        <source>Could not connect to device.</source>
        <translation>Impossibile connettersi allo strumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+7"/>
        <source>%1 not supported.</source>
        <translation>%1 non supportato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-5"/>
        <source>Time out while sending to device.</source>
        <translation>Tempo scaduto durante l'invio allo strumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>Lo strumento non ha confermato il messaggio finale!</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-6"/>
        <source>All data sent.</source>
        <translation>Tutti i dati inviati.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/firmware/firmwaresender.cpp" line="+91"/>
        <source>Firmware upload</source>
        <translation>Invio firmware</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Firmware file name:</source>
        <translation>Nome del file firmware:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Send to Instrument</source>
        <translation>Invia allo strumento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Firmware files</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>file firmware (*.ztf)</translation>
    </message>
</context>
</TS>
