<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+26"/>
        <source>Overflow!! %1%</source>
        <translation>Capacità superata!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/uploaddialogs/aspacelist.cpp" line="+139"/>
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
        <location line="+39"/>
        <source>Airspaces</source>
        <translation>Spazi aerei</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Memory used on instrument.</source>
        <translation>Memoria usata sullo strumento.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop reading; the files read before stay</source>
        <translation>Interrompi la lettura; i file letti prima restano</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>txt Files (*.txt)</source>
        <translation>File txt (*.txt)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>Lettura di %1 (%2 di %3)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading of %1 stopped; the files read before stay.</source>
        <translation>Lettura di %1 interrotta; i file letti prima restano.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not read: %2</source>
        <translation>%1 non letto: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no airspace with a geometry (airspaces without any: %2).</source>
        <translation>%1 non contiene alcuno spazio aereo con una geometria (spazi aerei senza geometria: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no airspace with a geometry.</source>
        <translation>%1 non contiene alcuno spazio aereo con una geometria.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: airspaces without a geometry left out: %2.</source>
        <translation>%1: spazi aerei senza geometria esclusi: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 set aside (faulty records)</source>
        <translation>Esclusi: %1 (record difettosi)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The airspaces are still being sent. Stop the upload and close?</source>
        <translation>Gli spazi aerei sono ancora in fase di invio. Interrompere l&apos;invio e chiudere?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument then holds an incomplete set of airspaces.</source>
        <translation>Lo strumento conterrà allora un insieme incompleto di spazi aerei.</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspacemodel.cpp" line="+89"/>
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
        <translation>W finestra d&apos;onda</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Set aside, not sent.&lt;/b&gt; Line %1: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Escluso, non inviato.&lt;/b&gt; Riga %1: %2&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>coordinate without N/S or E/W letter</source>
        <translation>coordinata senza lettera N/S o E/W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arc (DB) without two end points</source>
        <translation>arco (DB) senza due punti estremi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coordinate out of range</source>
        <translation>coordinata fuori intervallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>radius not positive or too large</source>
        <translation>raggio non positivo o troppo grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude out of range</source>
        <translation>quota fuori intervallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle or arc (DC, DA, DB) without a centre (V X=) after its AC</source>
        <translation>cerchio o arco (DC, DA, DB) senza centro (V X=) dopo il suo AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude is not a number (inf or nan)</source>
        <translation>la quota non è un numero (inf o nan)</translation>
    </message>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+594"/>
        <source>The file holds %1 MiB; airspace files larger than %2 MiB are not read.</source>
        <translation>Il file occupa %1 MiB; i file di spazi aerei più grandi di %2 MiB non vengono letti.</translation>
    </message>
</context>
<context>
    <name>AirspaceMap</name>
    <message>
        <location filename="../src/planner/airspacemap.cpp" line="+460"/>
        <location line="+41"/>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 m (%2 ft)</source>
        <translation>%1 m (%2 ft)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Class: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Nome: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Classe: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;br&gt;Type: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;Tipo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br&gt;Floor: %1&lt;br&gt;Ceiling: %2</source>
        <translation>&lt;br&gt;Base: %1&lt;br&gt;Tetto: %2</translation>
    </message>
</context>
<context>
    <name>AirspacePlanner</name>
    <message>
        <location filename="../src/uploaddialogs/airspaceplanner.cpp" line="+24"/>
        <source>Fit to the instrument&apos;s memory</source>
        <translation>Adatta alla memoria dello strumento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0; or right-click the map</source>
        <translation>45.9 6.1, 45°54&apos;N 6°07&apos;E o N45 54.0 E006 07.0; oppure clic destro sulla mappa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Gli spazi aerei con la base sopra questo valore sono esclusi. Inserire metri (3000 o 3000 m), piedi (10000 ft) o un livello di volo (FL95); lasciare vuoto per nessun limite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unticked classes are left out</source>
        <translation>Le classi non spuntate vengono escluse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes kept:</source>
        <translation>Classi mantenute:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave out floors above:</source>
        <translation>Escludi basi sopra:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glider</source>
        <translation>Aliante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every class; floors above FL 195 out</source>
        <translation>Tutte le classi; basi sopra FL 195 escluse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraglider</source>
        <translation>Parapendio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classes E, F, G and W out; floors above 3500 m out</source>
        <translation>Classi E, F, G e W escluse; basi sopra 3500 m escluse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No filter</source>
        <translation>Nessun filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the airspaces nearest to home first, as many as the instrument holds</source>
        <translation>Spunta prima gli spazi aerei più vicini a casa, quanti ne può contenere lo strumento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presets:</source>
        <translation>Preimpostazioni:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Not understood</source>
        <translation>Non compreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Inserire metri (3000 o 3000 m), piedi (10000 ft) o un livello di volo (FL95); lasciare vuoto per nessun limite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>= %1 m, FL %2</source>
        <translation>= %1 m, FL %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press Fit to tick the airspaces nearest to home, as many as the instrument holds.</source>
        <translation>Premere Adatta per spuntare gli spazi aerei più vicini a casa, quanti ne può contenere lo strumento.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No airspace passes the filters.</source>
        <translation>Nessuno spazio aereo supera i filtri.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not even the nearest airspace fits.</source>
        <translation>Nemmeno lo spazio aereo più vicino ci sta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 airspaces that pass the filters fit: %2 %</source>
        <translation>Ci stanno tutti i %1 spazi aerei che superano i filtri: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everything within %1 km of home: %2 %</source>
        <translation>Tutto entro %1 km da casa: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a home position, or right-click the map, then press Fit.</source>
        <translation>Inserire la posizione di casa, o fare clic destro sulla mappa, poi premere Adatta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home position not recognised: type it as 45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0.</source>
        <translation>Posizione di casa non riconosciuta: inserirla come 45.9 6.1, 45°54&apos;N 6°07&apos;E o N45 54.0 E006 07.0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes and seconds of the home position must be below 60.</source>
        <translation>I minuti e i secondi della posizione di casa devono essere inferiori a 60.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home latitude must lie within 90° north or south.</source>
        <translation>La latitudine di casa deve essere compresa tra 90° sud e 90° nord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home longitude must lie within 180° east or west.</source>
        <translation>La longitudine di casa deve essere compresa tra 180° ovest e 180° est.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+113"/>
        <source>Designs the screen pages of Zephrotec soaring instruments.</source>
        <translation>Disegna le pagine dello schermo degli strumenti di volo a vela e volo libero Zephrotec.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout file (.ztl) to open.</source>
        <translation>File di layout (.ztl) da aprire.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only one layout file can be opened at a time.</source>
        <translation>Si può aprire un solo file di layout alla volta.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usare &apos;%1 --help&apos; per maggiori informazioni.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <location filename="../src/firmware/firmwarefile.cpp" line="+68"/>
        <source>File does not exist!</source>
        <translation>Il file non esiste!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder: choose a firmware file (.ztf) in it.</source>
        <translation>%1 è una cartella: scegliere al suo interno un file firmware (.ztf).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file!</source>
        <translation>File non valido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt firmware file!</source>
        <translation>File firmware danneggiato!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown model!</source>
        <translation>modello sconosciuto!</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <location filename="../src/mainwindow/helpdialog.cpp" line="+51"/>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move the selected elements by one pixel</source>
        <translation>Sposta gli elementi selezionati di un pixel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the layout to the instrument, and also uploads airspaces and firmware.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zephrotec Designer organizza ciò che mostrano le pagine di uno strumento Zephrotec, invia il layout allo strumento e carica anche spazi aerei e firmware.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make a layout</source>
        <translation>Creare un layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The large frame is the instrument&apos;s screen for the current page. Drag an element from the palette on the right onto it; its properties dialog opens: choose the field it shows, its font and its place, then click OK. Drag an element to move it and drag its edges to resize it; the arrow keys move the selection by one pixel. Click with Shift held to select several elements; the Format menu aligns them and gives them the same size. Double-click an element to edit its properties again. Undo takes back the last change.&lt;/p&gt;&lt;p&gt;Save the layout with File, Save; layouts are files ending in .ztl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il riquadro grande è lo schermo dello strumento per la pagina corrente. Trascinarvi un elemento dalla tavolozza a destra; si apre la finestra delle sue proprietà: scegliere il campo da mostrare, il carattere e la posizione, poi fare clic su OK. Trascinare un elemento per spostarlo e trascinarne i bordi per ridimensionarlo; i tasti freccia spostano la selezione di un pixel. Fare clic tenendo premuto Shift per selezionare più elementi; il menu Formato li allinea e dà loro la stessa dimensione. Fare doppio clic su un elemento per modificarne di nuovo le proprietà. Annulla revoca l&apos;ultima modifica.&lt;/p&gt;&lt;p&gt;Salvare il layout con File, Salva; i layout sono file con estensione .ztl.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;While a layout has unsaved changes, the program keeps a copy of it every minute. If the program or the computer stops before you save, the next start offers to restore the layout as it was.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Finché un layout ha modifiche non salvate, il programma ne conserva una copia ogni minuto. Se il programma o il computer si arresta prima del salvataggio, all&apos;avvio successivo viene proposto di ripristinare il layout com&apos;era.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;If another program, or another window of this program, has changed the layout&apos;s file since you opened or saved it, Save asks before it replaces that file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se un altro programma, o un&apos;altra finestra di questo programma, ha modificato il file del layout dopo l&apos;apertura o l&apos;ultimo salvataggio, Salva chiede conferma prima di sostituire quel file.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages and triggers</source>
        <translation>Pagine e trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The instrument has sixteen pages, shown as the small pictures on the left. Click one to edit that page. Double-click it to name the page, to choose the flight events (triggers) that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page takes it from the page that had it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo strumento ha sedici pagine, mostrate come piccole immagini a sinistra. Fare clic su una di esse per modificare quella pagina. Fare doppio clic per dare un nome alla pagina, per scegliere gli eventi di volo (trigger) che la fanno apparire o per disattivarla. Un trigger appartiene a una sola pagina: assegnarlo a una pagina lo toglie alla pagina che lo aveva.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send it to the instrument</source>
        <translation>Inviare il layout allo strumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Connect the instrument by USB and switch it on, then choose File, Send to device. The program finds the instrument, checks its model and sends every page; a progress window shows how far it is. The instrument&apos;s model is chosen in Edit, Preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Collegare lo strumento via USB e accenderlo, poi scegliere File, Invia allo strumento. Il programma trova lo strumento, ne verifica il modello e invia tutte le pagine; una finestra di avanzamento mostra a che punto è. Il modello dello strumento si sceglie in Modifica, Preferenze.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspaces</source>
        <translation>Spazi aerei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. The list shows its airspaces and how much of the instrument&apos;s memory they take; Upload sends them to the instrument.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In Strumenti, Spazi aerei, fare clic su Apri file e scegliere un file di spazi aerei in formato OpenAir. L&apos;elenco mostra i suoi spazi aerei e quanta memoria dello strumento occupano; Invia li trasmette allo strumento.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the instrument connected and powered until the upload has finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In Strumenti, Firmware, scegliere il file del firmware (.ztf) e fare clic su Invia allo strumento. Tenere lo strumento collegato e acceso finché l&apos;invio non è terminato.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial port permissions</source>
        <translation>Permessi della porta seriale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On Linux the instrument&apos;s port belongs to the group dialout. If the program cannot open the port, add yourself to that group once with&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;then log out and log in again, so that the new group takes effect.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Su Linux la porta dello strumento appartiene al gruppo dialout. Se il programma non riesce ad aprire la porta, aggiungersi una volta per tutte a quel gruppo con&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;poi uscire dalla sessione e accedere di nuovo, affinché il nuovo gruppo abbia effetto.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+113"/>
        <source>Element properties</source>
        <translation>Proprietà elemento</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airspace map</source>
        <translation>Mappa spazi aerei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task map</source>
        <translation>Mappa del percorso</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+434"/>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <location line="-433"/>
        <location line="+434"/>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <location line="-433"/>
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
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location line="-409"/>
        <location line="+6"/>
        <location line="+5"/>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Down</source>
        <translation>In basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Up</source>
        <translation>In alto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bellow</source>
        <translation>Sotto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiny</source>
        <translation>Molto piccolo</translation>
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
        <translation>Campo non valido.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1: «%2» non è un numero compreso tra %3 e %4.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <location filename="../src/document/layoutcheck.cpp" line="+37"/>
        <location line="+16"/>
        <source>Unknown element</source>
        <translation>Elemento sconosciuto</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data field</source>
        <translation>Campo dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial</source>
        <translation>Quadrante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capsule bar</source>
        <translation>Barra a capsula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notched scale</source>
        <translation>Scala con tacca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered scale</source>
        <translation>Scala numerata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace graph</source>
        <translation>Grafico di andamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compass rose</source>
        <translation>Rosa dei venti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker icon</source>
        <translation>Icona altoparlante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell info icon</source>
        <translation>Icona rete mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery icon</source>
        <translation>Icona batteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites icon</source>
        <translation>Icona satelliti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer gauge</source>
        <translation>Indicatore a lancetta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 field</source>
        <comment>the name of a data field&apos;s field</comment>
        <translation>Campo %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 dial</source>
        <comment>the name of a dial&apos;s field</comment>
        <translation>Quadrante %1</translation>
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
        <translation>in nessuna pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on every page</source>
        <translation>in tutte le pagine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>on page %1</source>
        <translation>nella pagina %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on pages %1</source>
        <translation>nelle pagine %1</translation>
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
        <translation>Il layout non ha elementi in nessuna pagina: non c&apos;è nulla da inviare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: it is neither saved nor sent</source>
        <translation>%1: l&apos;elemento non viene né salvato né inviato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has the kind code %2, which the editor does not know: it is sent as it is, and drawn as a box with a question mark</source>
        <translation>%1 ha il codice di tipo %2, che l&apos;editor non conosce: l&apos;elemento viene inviato così com&apos;è e disegnato come un riquadro con un punto interrogativo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 shows field id %2, which model %3&apos;s catalog does not know</source>
        <translation>%1 mostra l&apos;ID di campo %2, che il catalogo del modello %3 non conosce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 shows &quot;%2&quot;, which cannot be a dial</source>
        <translation>%1 mostra «%2», che non può essere un quadrante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has the large font, which its field does not allow</source>
        <translation>%1 usa il carattere grande, che il suo campo non consente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen</source>
        <translation>%1 in (%2, %3) di dimensioni %4 x %5 esce dallo schermo di 240 x 320</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 has trigger bits 0x%2 that are never sent</source>
        <translation>La pagina %1 ha i bit di trigger 0x%2, che non vengono mai inviati</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 is disabled: its triggers are not sent</source>
        <translation>La pagina %1 è disattivata: i suoi trigger non vengono inviati</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name of page %1 has characters that are sent as blanks</source>
        <translation>Il nome della pagina %1 contiene caratteri che vengono inviati come spazi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of page %1 has characters the instrument cannot show</source>
        <translation>Il nome della pagina %1 contiene caratteri che lo strumento non può mostrare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of page %1 is cut to %2 characters when sent</source>
        <translation>Il nome della pagina %1 viene troncato a %2 caratteri durante l&apos;invio</translation>
    </message>
</context>
<context>
    <name>LayoutCheckPanel</name>
    <message>
        <location filename="../src/mainwindow/layoutcheckpanel.cpp" line="+62"/>
        <source>Check before sending</source>
        <translation>Controllo prima dell&apos;invio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout check finds nothing more: the layout is ready to send.</source>
        <translation>Il controllo del layout non trova più nulla: il layout è pronto per l&apos;invio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The layout check found something the instrument may not show as you expect. Click a line to see its element.</source>
        <translation>Il controllo del layout ha trovato qualcosa che lo strumento potrebbe non mostrare come previsto. Fare clic su una riga per vederne l&apos;elemento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send anyway</source>
        <translation>Invia comunque</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <location filename="../src/editing/layoutdocument.cpp" line="+126"/>
        <source>Page Properties</source>
        <translation>Proprietà della pagina</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add Element</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change Element</source>
        <translation>Modifica elemento</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+183"/>
        <source>%1 was on no page of the sixteen (Screens %2): it is on no page now, and neither saved nor sent.</source>
        <translation>%1 non era in nessuna delle sedici pagine (Screens %2): ora l&apos;elemento non è in nessuna pagina e non viene né salvato né inviato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was also on pages beyond the sixteen (Screens %2): those were dropped, and it is %3 now.</source>
        <translation>%1 era anche in pagine oltre le sedici (Screens %2): queste sono state tolte e ora l&apos;elemento è %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 had the large font, which its field does not allow: it has the normal font now.</source>
        <translation>%1 usava il carattere grande, che il suo campo non consente: ora usa il carattere normale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.</source>
        <translation>%1 aveva l&apos;intervallo da %2 a %3, oltre i limiti da %4 a %5: ora è da %6 a %7.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>the layout could not be encoded</source>
        <translation>impossibile codificare il layout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write the layout file %1:
%2.</source>
        <translation>Impossibile scrivere il file di layout %1:
%2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+20"/>
        <source>Cannot read the layout file %1:
%2.</source>
        <translation>Impossibile leggere il file di layout %1:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no layout in the file</source>
        <translation>nessun layout nel file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout file %1 is damaged at line %2: %3.
Only the part before that line was loaded.</source>
        <translation>Il file di layout %1 è danneggiato alla riga %2: %3.
È stata caricata solo la parte precedente a quella riga.</translation>
    </message>
</context>
<context>
    <name>LayoutRecovery</name>
    <message>
        <location filename="../src/document/layoutrecovery.cpp" line="+48"/>
        <source>The folder %1 cannot be made</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No copy can be kept in %1</source>
        <translation>Impossibile conservare una copia in %1</translation>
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
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new layout</source>
        <translation>Crea un nuovo layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing layout</source>
        <translation>Apre un layout esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout</source>
        <translation>Salva il layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout under a new name</source>
        <translation>Salva il layout con un nuovo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this recently used layout</source>
        <translation>Apre questo layout usato di recente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;end to device</source>
        <translation>&amp;Invia allo strumento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send the layout to the instrument connected by USB</source>
        <translation>Invia il layout allo strumento collegato via USB</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Take back the last change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Make the last undone change again</source>
        <translation>Ripete l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected elements from the current page</source>
        <translation>Rimuove gli elementi selezionati dalla pagina corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the field, font and place of the selected element</source>
        <translation>Modifica campo, carattere e posizione dell&apos;elemento selezionato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language and the target instrument</source>
        <translation>Sceglie la lingua e lo strumento di destinazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the formatting toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti Formattazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the file toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti File</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Line up the top edges of the selected elements</source>
        <translation>Allinea i bordi superiori degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the bottom edges of the selected elements</source>
        <translation>Allinea i bordi inferiori degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the left edges of the selected elements</source>
        <translation>Allinea i bordi sinistri degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the right edges of the selected elements</source>
        <translation>Allinea i bordi destri degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put two selected elements side by side, sharing an edge</source>
        <translation>Affianca due elementi selezionati, con un bordo in comune</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the lower of two selected elements right under the upper one</source>
        <translation>Mette il più basso dei due elementi selezionati subito sotto quello superiore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center the selected elements horizontally</source>
        <translation>Centra orizzontalmente gli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the selected elements vertically</source>
        <translation>Centra verticalmente gli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same height</source>
        <translation>Dà agli elementi selezionati la stessa altezza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same width</source>
        <translation>Dà agli elementi selezionati la stessa larghezza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the left</source>
        <translation>Allinea a sinistra il testo degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the text of the selected elements</source>
        <translation>Centra il testo degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the right</source>
        <translation>Allinea a destra il testo degli elementi selezionati</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Open an OpenAir airspace file and send its airspaces to the instrument</source>
        <translation>Apre un file di spazi aerei OpenAir e ne invia gli spazi aerei allo strumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send a new firmware to the instrument</source>
        <translation>Invia un nuovo firmware allo strumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read how to make a layout and send it to the instrument</source>
        <translation>Spiega come creare un layout e inviarlo allo strumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List the keys of the commands</source>
        <translation>Elenca i tasti dei comandi</translation>
    </message>
    <message>
        <location line="+908"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Show the program&apos;s version</source>
        <translation>Mostra la versione del programma</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Save your changes: no copy of them can be kept for recovery (%1).</source>
        <translation>Salvare le modifiche: non è possibile conservarne una copia per il ripristino (%1).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked again at the next start; a discarded copy is deleted.</source>
        <translation>Copia del %1. Ripristinarla ora? Se si annulla, la domanda viene ripetuta al prossimo avvio; una copia scartata viene eliminata.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page</source>
        <translation>&amp;Pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy Page To</source>
        <translation>&amp;Copia pagina in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Page To</source>
        <translation>&amp;Sposta pagina in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap Page With</source>
        <translation>Sca&amp;mbia pagina con</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make another page a copy of the current page</source>
        <translation>Rende un&apos;altra pagina una copia della pagina corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the current page at another place; the pages between close up</source>
        <translation>Sposta la pagina corrente in un&apos;altra posizione; le pagine intermedie scorrono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange the current page with another page</source>
        <translation>Scambia la pagina corrente con un&apos;altra pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formating</source>
        <translation>Formattazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard and take them off the pages</source>
        <translation>Mette gli elementi selezionati negli appunti e li rimuove dalle pagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard</source>
        <translation>Mette gli elementi selezionati negli appunti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the elements of the clipboard on the current page</source>
        <translation>Mette gli elementi degli appunti sulla pagina corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dupl&amp;icate</source>
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put a copy of the selected elements beside them</source>
        <translation>Mette una copia degli elementi selezionati accanto a essi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select every element of the current page</source>
        <translation>Seleziona tutti gli elementi della pagina corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on Pa&amp;ges...</source>
        <translation>Mostra nelle pa&amp;gine...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the pages that show the selected elements</source>
        <translation>Sceglie le pagine che mostrano gli elementi selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the editor</source>
        <translation>Chiude l&apos;editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &amp;Properties...</source>
        <translation>&amp;Proprietà della pagina...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name the current page, choose its triggers, enable or disable it</source>
        <translation>Dà un nome alla pagina corrente, ne sceglie i trigger, la attiva o disattiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snap to &amp;Grid</source>
        <translation>Aggancia alla &amp;griglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let dragged elements catch on a grid and on the edges of the screen and of other elements</source>
        <translation>Fa agganciare gli elementi trascinati a una griglia e ai bordi dello schermo e degli altri elementi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;1 pixel</source>
        <translation>&amp;1 pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;2 pixels</source>
        <translation>&amp;2 pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;5 pixels</source>
        <translation>&amp;5 pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1&amp;0 pixels</source>
        <translation>1&amp;0 pixel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Proprietà...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pre&amp;ferenze...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format toolbar</source>
        <translation>Barra degli strumenti &amp;Formattazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ile toolbar</source>
        <translation>Barra degli strumenti F&amp;ile</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Align &amp;top</source>
        <translation>Allinea in &amp;alto</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).</source>
        <translation>È stata chiesta la chiusura dell&apos;editor, ma non è possibile conservare una copia delle modifiche non salvate (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them now. Asked to stop again, the editor ends without them.</source>
        <translation>Salvarle ora. Se viene chiesta di nuovo la chiusura, l&apos;editor si chiude senza di esse.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zephrotec Designer stopped before your changes to a new layout were saved.</source>
        <translation>Zephrotec Designer si è chiuso prima che le modifiche a un nuovo layout fossero salvate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephrotec Designer stopped before your changes to %1 were saved.</source>
        <translation>Zephrotec Designer si è chiuso prima che le modifiche a %1 fossero salvate.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Align &amp;bottom</source>
        <translation>Allinea in &amp;basso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;left</source>
        <translation>Allinea a &amp;sinistra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;right</source>
        <translation>Allinea a &amp;destra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horizontal join</source>
        <translation>Accosta &amp;orizzontalmente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vertical join</source>
        <translation>Accosta &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align &amp;center</source>
        <translation>&amp;Centra orizzontalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;middle</source>
        <translation>Centra ver&amp;ticalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align h&amp;eight</source>
        <translation>Stessa alte&amp;zza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;width</source>
        <translation>Stessa &amp;larghezza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text &amp;align left</source>
        <translation>Allinea testo a si&amp;nistra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ce&amp;nter</source>
        <translation>Centra t&amp;esto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ri&amp;ght</source>
        <translation>Allinea testo a dest&amp;ra</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>&amp;Airspaces...</source>
        <translation>&amp;Spazi aerei...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Firmware...</source>
        <translation>&amp;Firmware...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The layout is still being sent to the instrument.</source>
        <translation>Il layout è ancora in fase di invio allo strumento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit anyway? The instrument would be left with an incomplete set of pages; send the layout again to complete it.</source>
        <translation>Uscire comunque? Lo strumento resterebbe con un insieme incompleto di pagine; inviare di nuovo il layout per completarlo.</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Middle</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Height</source>
        <translation>Stessa altezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Width</source>
        <translation>Stessa larghezza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Join</source>
        <translation>Accosta orizzontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Join</source>
        <translation>Accosta verticalmente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Align Left</source>
        <translation>Allinea testo a sinistra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Center</source>
        <translation>Centra testo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Right</source>
        <translation>Allinea testo a destra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Removed from %1 pages</source>
        <translation>Selezione rimossa da %1 pagine</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clipboard holds no layout elements: nothing was pasted.</source>
        <translation>Gli appunti non contengono elementi di layout: non è stato incollato nulla.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no free place on this page where the copies could be seen: nothing was added.</source>
        <translation>In questa pagina non c&apos;è spazio libero dove le copie sarebbero visibili: non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Show on Pages</source>
        <translation>Mostra nelle pagine</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Page</source>
        <translation>Copia pagina</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Swap Pages</source>
        <translation>Scambia pagine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Page</source>
        <translation>Sposta pagina</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The layout has been modified.</source>
        <translation>Il layout è stato modificato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+21"/>
        <location line="+18"/>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 was changed by another program after you opened or saved it.</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura o l&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to replace it? The changes made there will be lost.</source>
        <translation>Sostituirlo? Le modifiche fatte lì andranno perse.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (repaired).ztl</source>
        <translation>%1 (riparato).ztl</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+20"/>
        <source>Load Layout</source>
        <translation>Carica layout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Layout (*.ztl *.xml);;File di layout (*.ztl);;File xml (*.xml)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was opened with changes the instrument needs:</source>
        <translation>%1 è stato aperto con modifiche necessarie allo strumento:</translation>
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
        <translation>Layout delle pagine, spazi aerei e firmware per gli strumenti di volo a vela e volo libero Zephrotec.</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+307"/>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Page %1: %2</source>
        <translation>Pagina %1: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Map data: Natural Earth (public domain); towns: GeoNames (CC BY 4.0).</source>
        <translation>Dati cartografici: Natural Earth (pubblico dominio); località: GeoNames (CC BY 4.0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (partly loaded, not saved)</source>
        <translation>%1 (caricato in parte, non salvato)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+19"/>
        <source>Layout has no elements!</source>
        <translation>Il layout non contiene elementi!</translation>
    </message>
</context>
<context>
    <name>PageMaskDialog</name>
    <message>
        <location filename="../src/mainwindow/pagemaskdialog.cpp" line="+14"/>
        <source>Show on Pages</source>
        <translation>Mostra nelle pagine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages that show the selected elements:</source>
        <translation>Pagine che mostrano gli elementi selezionati:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1: %2</source>
        <translation>Pagina %1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+20"/>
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
        <location line="+3"/>
        <source>Russian (field names only, menus in English)</source>
        <translation>Russo (solo nomi dei campi, menu in inglese)</translation>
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
        <location filename="../src/uploaddialogs/progress.cpp" line="+42"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending:</source>
        <translation>Invio in corso:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+66"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+52"/>
        <source>Looking for the instrument...</source>
        <translation>Ricerca dello strumento...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+43"/>
        <source>no sql driver!</source>
        <translation>nessun driver SQL!</translation>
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
        <translation>impossibile accedere al database!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The downloaded field catalog was not installed because it has fewer fields for the %1 than the one in use (%2 instead of %3).</source>
        <translation>Il catalogo dei campi scaricato non è stato installato perché ha meno campi per %1 di quello in uso (%2 invece di %3).</translation>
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
        <location line="+31"/>
        <source>Airspace warning</source>
        <translation>Avviso spazio aereo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Ingresso in termica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition (leaving thermal)</source>
        <translation>Trasferimento (uscita dalla termica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arriving at turnpoint</source>
        <translation>Arrivo al punto di virata</translation>
    </message>
    <message>
        <location line="+0"/>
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
    <name>ScreenThumb</name>
    <message>
        <location filename="../src/mainwindow/screenthumb.cpp" line="+109"/>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page %1: %2</source>
        <translation>Pagina %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Triggers: %1</source>
        <translation>Trigger: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled: the instrument skips this page</source>
        <translation>Disattivata: lo strumento salta questa pagina</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+12"/>
        <source>The downloaded field catalog cannot be used; the program&apos;s own catalog is used instead.</source>
        <translation>Il catalogo dei campi scaricato non è utilizzabile; viene usato il catalogo del programma.</translation>
    </message>
</context>
<context>
    <name>ZTcomPort</name>
    <message>
        <location filename="../src/link/ztcomport.cpp" line="+231"/>
        <source>instrument %1</source>
        <translation>strumento %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not open %1: add your user to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>Non si ha il permesso di aprire %1: aggiungere il proprio utente al gruppo dialout: sudo usermod -aG dialout $USER, poi accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 è in uso da parte di un altro programma: chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An upload to the instrument on %1 is in progress: wait until it has ended and try again.</source>
        <translation>È in corso un invio allo strumento su %1: attendere che sia terminato e riprovare.</translation>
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
        <translation>Impossibile connettersi allo strumento.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The connection to the device was lost: check the cable and send again.</source>
        <translation>La connessione con lo strumento si è interrotta: controllare il cavo e inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload cancelled before anything was sent: the instrument keeps what it held before.</source>
        <translation>Invio annullato prima che fosse inviato qualcosa: lo strumento conserva ciò che conteneva prima.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All data sent: the instrument had acknowledged every sentence before the cancel.</source>
        <translation>Tutti i dati inviati: lo strumento aveva confermato ogni frase prima dell&apos;annullamento.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Instrument %1 is not supported.</source>
        <translation>Lo strumento %1 non è supportato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not supported.</source>
        <translation>%1 non supportato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Time out while sending to device.</source>
        <translation>Tempo scaduto durante l&apos;invio allo strumento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>Lo strumento non ha confermato il messaggio finale!</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>(sentence %1 of %2)</source>
        <translation>(frase %1 di %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload cancelled: the instrument now holds an incomplete set.</source>
        <translation>Invio annullato: lo strumento ora contiene un insieme incompleto.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All data sent.</source>
        <translation>Tutti i dati inviati.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/uploaddialogs/firmwaresender.cpp" line="+100"/>
        <location line="+161"/>
        <source>Firmware upload</source>
        <translation>Invio firmware</translation>
    </message>
    <message>
        <location line="-153"/>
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
        <location line="+29"/>
        <source>Firmware files</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>file firmware (*.ztf)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Stop the firmware upload?</source>
        <translation>Interrompere l&apos;invio del firmware?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 blocks have been sent. If you stop now, the instrument&apos;s firmware is incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Sono stati inviati %1 blocchi su %2. Se si interrompe ora, il firmware dello strumento resta incompleto: riavviare lo strumento nel suo bootloader (modalità aggiornamento) e inviare di nuovo il firmware.</translation>
    </message>
</context>
<context>
    <name>firmwareToDevice</name>
    <message>
        <location filename="../src/firmware/firmwaretodevice.cpp" line="+149"/>
        <source>No instrument is connected!</source>
        <translation>Nessuno strumento collegato!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Firmware for the older instruments cannot be sent over USB.</source>
        <translation>Il firmware per gli strumenti più vecchi non può essere inviato via USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This firmware is not for the %1</source>
        <translation>Questo firmware non è destinato a %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Firmware file too large.</source>
        <translation>File firmware troppo grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The firmware file cannot be read.</source>
        <translation>Impossibile leggere il file firmware.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Upload stopped after %1 of %2 blocks.</source>
        <translation>Invio interrotto dopo %1 blocchi su %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something answered for %1 s, but not as a boot loader does (%2 bytes such as &quot;%3&quot;): switch the instrument on in update mode and press Send again.</source>
        <translation>Qualcosa ha risposto per %1 s, ma non come un bootloader (%2 byte come «%3»): accendere lo strumento in modalità aggiornamento e premere di nuovo Invia.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No boot loader answered for %1 s: switch the instrument on in update mode and press Send again.</source>
        <translation>Nessun bootloader ha risposto per %1 s: accendere lo strumento in modalità aggiornamento e premere di nuovo Invia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The boot loader asked for no new block for %1 s: switch the instrument off and on in update mode and press Send again.</source>
        <translation>Il bootloader non ha chiesto nuovi blocchi per %1 s: spegnere e riaccendere lo strumento in modalità aggiornamento e premere di nuovo Invia.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The instrument hung up after %1 of %2 blocks.</source>
        <translation>Lo strumento ha chiuso la connessione dopo %1 blocchi su %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrument not responding.</source>
        <translation>Lo strumento non risponde.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Waiting...%1</source>
        <translation>In attesa...%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programing...</source>
        <translation>Programmazione...</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>The instrument in update mode reports model %1 (%2); this firmware is for the %3.</source>
        <translation>Lo strumento in modalità aggiornamento indica il modello %1 (%2); questo firmware è per %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument in update mode reports model %1, which is no known model (1 to 5); this firmware is for the %2.</source>
        <translation>Lo strumento in modalità aggiornamento indica il modello %1, che non è un modello noto (da 1 a 5); questo firmware è per %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the byte 0x%1</source>
        <translation>il byte 0x%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument in update mode answers %1 where its model digit (1 to 5) belongs; this firmware is for the %2.</source>
        <translation>Lo strumento in modalità aggiornamento invia %1 al posto della cifra del modello (da 1 a 5); questo firmware è per %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The instrument&apos;s firmware is now incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Il firmware dello strumento ora è incompleto: riavviare lo strumento nel suo bootloader (modalità aggiornamento) e inviare di nuovo il firmware.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>Data timeout...%1</source>
        <translation>Tempo scaduto in attesa dei dati...%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
</context>
</TS>
