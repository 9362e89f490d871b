<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+26"/>
        <source>Overflow!! %1%</source>
        <translation>Speicherüberlauf! %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/uploaddialogs/aspacelist.cpp" line="+139"/>
        <source>Airspace</source>
        <translation>Luftraum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Airspaces</source>
        <translation>Lufträume</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Upload</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Memory used on instrument.</source>
        <translation>Belegter Speicher im Instrument.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop reading; the files read before stay</source>
        <translation>Lesen abbrechen; die zuvor gelesenen Dateien bleiben</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>txt Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>Lese %1 (%2 von %3)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1…</source>
        <translation>Lese %1…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading of %1 stopped; the files read before stay.</source>
        <translation>Lesen von %1 abgebrochen; die zuvor gelesenen Dateien bleiben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not read: %2</source>
        <translation>%1 nicht gelesen: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no airspace with a geometry (airspaces without any: %2).</source>
        <translation>%1 enthält keinen Luftraum mit Geometrie (Lufträume ohne Geometrie: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no airspace with a geometry.</source>
        <translation>%1 enthält keinen Luftraum mit Geometrie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: airspaces without a geometry left out: %2.</source>
        <translation>%1: Lufträume ohne Geometrie ausgelassen: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 set aside (faulty records)</source>
        <translation>%1 ausgelassen (fehlerhafte Datensätze)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The airspaces are still being sent. Stop the upload and close?</source>
        <translation>Die Lufträume werden noch gesendet. Übertragung abbrechen und schließen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument then holds an incomplete set of airspaces.</source>
        <translation>Das Instrument enthält dann nur einen Teil der Lufträume.</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspacemodel.cpp" line="+89"/>
        <source>R restricted</source>
        <translation>R Flugbeschränkungsgebiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q danger</source>
        <translation>Q Gefahrengebiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P prohibited</source>
        <translation>P Luftsperrgebiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Class A</source>
        <translation>A Klasse A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B Class B</source>
        <translation>B Klasse B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C Class C</source>
        <translation>C Klasse C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D Class D</source>
        <translation>D Klasse D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GP glider prohibited</source>
        <translation>GP Für Segelflugzeuge gesperrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTR CTR</source>
        <translation>CTR Kontrollzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W Wave Window</source>
        <translation>W Wellenfenster</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Set aside, not sent.&lt;/b&gt; Line %1: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Ausgelassen, nicht gesendet.&lt;/b&gt; Zeile %1: %2&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>coordinate without N/S or E/W letter</source>
        <translation>Koordinate ohne Buchstaben N/S bzw. E/W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arc (DB) without two end points</source>
        <translation>Bogen (DB) ohne zwei Endpunkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coordinate out of range</source>
        <translation>Koordinate außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>radius not positive or too large</source>
        <translation>Radius nicht positiv oder zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude out of range</source>
        <translation>Höhe außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle or arc (DC, DA, DB) without a centre (V X=) after its AC</source>
        <translation>Kreis oder Bogen (DC, DA, DB) ohne Mittelpunkt (V X=) nach seinem AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude is not a number (inf or nan)</source>
        <translation>Höhe ist keine Zahl (inf oder nan)</translation>
    </message>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+594"/>
        <source>The file holds %1 MiB; airspace files larger than %2 MiB are not read.</source>
        <translation>Die Datei umfasst %1 MiB; Luftraumdateien über %2 MiB werden nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>AirspaceMap</name>
    <message>
        <location filename="../src/planner/airspacemap.cpp" line="+460"/>
        <location line="+41"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 m (%2 ft)</source>
        <translation>%1 m (%2 ft)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Class: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Name: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Klasse: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;br&gt;Type: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;Typ: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br&gt;Floor: %1&lt;br&gt;Ceiling: %2</source>
        <translation>&lt;br&gt;Untergrenze: %1&lt;br&gt;Obergrenze: %2</translation>
    </message>
</context>
<context>
    <name>AirspacePlanner</name>
    <message>
        <location filename="../src/uploaddialogs/airspaceplanner.cpp" line="+24"/>
        <source>Fit to the instrument&apos;s memory</source>
        <translation>In den Speicher des Instruments einpassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0; or right-click the map</source>
        <translation>45.9 6.1, 45°54&apos;N 6°07&apos;E oder N45 54.0 E006 07.0; oder Rechtsklick auf die Karte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No limit</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Lufträume, deren Untergrenze darüber liegt, werden ausgelassen. Geben Sie Meter (3000 oder 3000 m), Fuß (10000 ft) oder eine Flugfläche (FL95) ein; leer lassen für keine Grenze.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unticked classes are left out</source>
        <translation>Nicht angekreuzte Klassen werden ausgelassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes kept:</source>
        <translation>Behaltene Klassen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave out floors above:</source>
        <translation>Untergrenzen auslassen über:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glider</source>
        <translation>Segelflug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every class; floors above FL 195 out</source>
        <translation>Alle Klassen; Untergrenzen über FL 195 ausgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraglider</source>
        <translation>Gleitschirm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classes E, F, G and W out; floors above 3500 m out</source>
        <translation>Klassen E, F, G und W ausgelassen; Untergrenzen über 3500 m ausgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the airspaces nearest to home first, as many as the instrument holds</source>
        <translation>Die dem Standort nächstgelegenen Lufträume zuerst ankreuzen, so viele das Instrument fasst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presets:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Not understood</source>
        <translation>Nicht verstanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Geben Sie Meter (3000 oder 3000 m), Fuß (10000 ft) oder eine Flugfläche (FL95) ein; leer lassen für keine Grenze.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>= %1 m, FL %2</source>
        <translation>= %1 m, FL %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press Fit to tick the airspaces nearest to home, as many as the instrument holds.</source>
        <translation>Klicken Sie auf „Einpassen“, um die dem Standort nächstgelegenen Lufträume anzukreuzen, so viele das Instrument fasst.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No airspace passes the filters.</source>
        <translation>Kein Luftraum erfüllt die Filter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not even the nearest airspace fits.</source>
        <translation>Nicht einmal der nächstgelegene Luftraum passt hinein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 airspaces that pass the filters fit: %2 %</source>
        <translation>Alle %1 Lufträume, die die Filter erfüllen, passen hinein: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everything within %1 km of home: %2 %</source>
        <translation>Alles im Umkreis von %1 km um den Standort: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a home position, or right-click the map, then press Fit.</source>
        <translation>Geben Sie einen Standort ein oder klicken Sie mit der rechten Maustaste auf die Karte, dann auf „Einpassen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home position not recognised: type it as 45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0.</source>
        <translation>Standort nicht erkannt: Geben Sie ihn als 45.9 6.1, 45°54&apos;N 6°07&apos;E oder N45 54.0 E006 07.0 ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes and seconds of the home position must be below 60.</source>
        <translation>Minuten und Sekunden des Standorts müssen kleiner als 60 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home latitude must lie within 90° north or south.</source>
        <translation>Die Breite des Standorts muss innerhalb von 90° Nord oder Süd liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home longitude must lie within 180° east or west.</source>
        <translation>Die Länge des Standorts muss innerhalb von 180° Ost oder West liegen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+113"/>
        <source>Designs the screen pages of Zephrotec soaring instruments.</source>
        <translation>Gestaltet die Bildschirmseiten von Zephrotec-Instrumenten für den Segel- und Gleitschirmflug.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout file (.ztl) to open.</source>
        <translation>Zu öffnende Layoutdatei (.ztl).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only one layout file can be opened at a time.</source>
        <translation>Es kann nur eine Layoutdatei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <location filename="../src/firmware/firmwarefile.cpp" line="+68"/>
        <source>File does not exist!</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder: choose a firmware file (.ztf) in it.</source>
        <translation>%1 ist ein Ordner: Wählen Sie darin eine Firmware-Datei (.ztf).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt firmware file!</source>
        <translation>Beschädigte Firmware-Datei!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown model!</source>
        <translation>Unbekanntes Modell!</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <location filename="../src/mainwindow/helpdialog.cpp" line="+51"/>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move the selected elements by one pixel</source>
        <translation>Die ausgewählten Elemente um ein Pixel verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the layout to the instrument, and also uploads airspaces and firmware.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zephrotec Designer legt fest, was die Seiten eines Zephrotec-Instruments anzeigen, sendet das Layout an das Instrument und überträgt außerdem Lufträume und Firmware.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make a layout</source>
        <translation>Ein Layout erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The large frame is the instrument&apos;s screen for the current page. Drag an element from the palette on the right onto it; its properties dialog opens: choose the field it shows, its font and its place, then click OK. Drag an element to move it and drag its edges to resize it; the arrow keys move the selection by one pixel. Click with Shift held to select several elements; the Format menu aligns them and gives them the same size. Double-click an element to edit its properties again. Undo takes back the last change.&lt;/p&gt;&lt;p&gt;Save the layout with File, Save; layouts are files ending in .ztl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der große Rahmen ist der Bildschirm des Instruments für die aktuelle Seite. Ziehen Sie ein Element aus der Palette rechts darauf; daraufhin öffnet sich sein Eigenschaftendialog: Wählen Sie das angezeigte Feld, die Schrift und die Position, und klicken Sie dann auf OK. Ziehen Sie ein Element, um es zu verschieben, und ziehen Sie an seinen Rändern, um seine Größe zu ändern; die Pfeiltasten verschieben die Auswahl um ein Pixel. Klicken Sie bei gedrückter Shift-Taste, um mehrere Elemente auszuwählen; das Menü Format richtet sie aneinander aus und gibt ihnen die gleiche Größe. Doppelklicken Sie auf ein Element, um seine Eigenschaften erneut zu bearbeiten. Rückgängig nimmt die letzte Änderung zurück.&lt;/p&gt;&lt;p&gt;Speichern Sie das Layout mit Datei, Speichern; Layouts sind Dateien mit der Endung .ztl.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;While a layout has unsaved changes, the program keeps a copy of it every minute. If the program or the computer stops before you save, the next start offers to restore the layout as it was.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Solange ein Layout ungespeicherte Änderungen hat, legt das Programm jede Minute eine Kopie davon an. Wird das Programm oder der Rechner beendet, bevor Sie speichern, bietet der nächste Start an, das Layout so wiederherzustellen, wie es war.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;If another program, or another window of this program, has changed the layout&apos;s file since you opened or saved it, Save asks before it replaces that file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hat ein anderes Programm oder ein anderes Fenster dieses Programms die Datei des Layouts geändert, seit Sie sie geöffnet oder gespeichert haben, fragt Speichern, bevor es diese Datei ersetzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages and triggers</source>
        <translation>Seiten und Auslöser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The instrument has sixteen pages, shown as the small pictures on the left. Click one to edit that page. Double-click it to name the page, to choose the flight events (triggers) that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page takes it from the page that had it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Instrument hat sechzehn Seiten, die links als kleine Bilder angezeigt werden. Klicken Sie auf ein Bild, um diese Seite zu bearbeiten. Doppelklicken Sie darauf, um der Seite einen Namen zu geben, die Flugereignisse (Auslöser) zu wählen, bei denen sie erscheint, oder um sie zu deaktivieren. Ein Auslöser gehört immer nur zu einer Seite: Wird er einer Seite zugewiesen, verliert ihn die Seite, die ihn bisher hatte.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send it to the instrument</source>
        <translation>An das Instrument senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Connect the instrument by USB and switch it on, then choose File, Send to device. The program finds the instrument, checks its model and sends every page; a progress window shows how far it is. The instrument&apos;s model is chosen in Edit, Preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schließen Sie das Instrument per USB an, schalten Sie es ein und wählen Sie dann Datei, An Gerät senden. Das Programm sucht das Instrument, prüft sein Modell und sendet alle Seiten; ein Fortschrittsfenster zeigt, wie weit die Übertragung ist. Das Modell des Instruments wird unter Bearbeiten, Einstellungen gewählt.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspaces</source>
        <translation>Lufträume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. The list shows its airspaces and how much of the instrument&apos;s memory they take; Upload sends them to the instrument.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie unter Extras, Lufträume auf Datei öffnen und wählen Sie eine Luftraumdatei im OpenAir-Format. Die Liste zeigt ihre Lufträume und wie viel Speicher des Instruments sie belegen; Übertragen sendet sie an das Instrument.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the instrument connected and powered until the upload has finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie unter Extras, Firmware die Firmware-Datei (.ztf) und klicken Sie auf An Instrument senden. Lassen Sie das Instrument angeschlossen und eingeschaltet, bis die Übertragung abgeschlossen ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial port permissions</source>
        <translation>Zugriffsrechte für die serielle Schnittstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On Linux the instrument&apos;s port belongs to the group dialout. If the program cannot open the port, add yourself to that group once with&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;then log out and log in again, so that the new group takes effect.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Unter Linux gehört die Schnittstelle des Instruments zur Gruppe dialout. Wenn das Programm die Schnittstelle nicht öffnen kann, fügen Sie sich einmalig mit&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;zu dieser Gruppe hinzu. Melden Sie sich dann ab und wieder an, damit die neue Gruppe wirksam wird.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+113"/>
        <source>Element properties</source>
        <translation>Elementeigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data field</source>
        <translation>Datenfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airspace map</source>
        <translation>Luftraumkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task map</source>
        <translation>Aufgabenkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Richtung</translation>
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
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Rahmen</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="-409"/>
        <location line="+6"/>
        <location line="+5"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bellow</source>
        <translation>Darunter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiny</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Field is invalid.</source>
        <translation>Das Feld ist ungültig.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1: „%2“ ist keine Zahl von %3 bis %4.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <location filename="../src/document/layoutcheck.cpp" line="+37"/>
        <location line="+16"/>
        <source>Unknown element</source>
        <translation>Unbekanntes Element</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data field</source>
        <translation>Datenfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial</source>
        <translation>Rundinstrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capsule bar</source>
        <translation>Kapselbalken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notched scale</source>
        <translation>Skala mit Kerbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered scale</source>
        <translation>Zahlenskala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace graph</source>
        <translation>Verlaufsgrafik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compass rose</source>
        <translation>Kompassrose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker icon</source>
        <translation>Lautsprechersymbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell info icon</source>
        <translation>Mobilfunksymbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery icon</source>
        <translation>Batteriesymbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites icon</source>
        <translation>Satellitensymbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer gauge</source>
        <translation>Zeigerinstrument</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 field</source>
        <comment>the name of a data field&apos;s field</comment>
        <translation>Feld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 dial</source>
        <comment>the name of a dial&apos;s field</comment>
        <translation>Rundinstrument %1</translation>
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
        <translation>auf keiner Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on every page</source>
        <translation>auf allen Seiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>on page %1</source>
        <translation>auf Seite %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on pages %1</source>
        <translation>auf den Seiten %1</translation>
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
        <translation>Das Layout hat auf keiner Seite ein Element: Es gibt nichts zu senden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: it is neither saved nor sent</source>
        <translation>%1: Das Element wird weder gespeichert noch gesendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has the kind code %2, which the editor does not know: it is sent as it is, and drawn as a box with a question mark</source>
        <translation>%1 hat den Typcode %2, den der Editor nicht kennt: Das Element wird unverändert gesendet und als Kasten mit Fragezeichen dargestellt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 shows field id %2, which model %3&apos;s catalog does not know</source>
        <translation>%1 zeigt die Feld-ID %2, die der Katalog von Modell %3 nicht kennt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 shows &quot;%2&quot;, which cannot be a dial</source>
        <translation>%1 zeigt „%2“, das kein Rundinstrument sein kann</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has the large font, which its field does not allow</source>
        <translation>%1 hat die große Schrift, die das Feld nicht zulässt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen</source>
        <translation>%1 an Position (%2, %3) mit Größe %4 x %5 ragt über den Bildschirm von 240 x 320 hinaus</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 has trigger bits 0x%2 that are never sent</source>
        <translation>Seite %1 hat die Auslöser-Bits 0x%2, die nie gesendet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 is disabled: its triggers are not sent</source>
        <translation>Seite %1 ist deaktiviert: Ihre Auslöser werden nicht gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name of page %1 has characters that are sent as blanks</source>
        <translation>Der Name von Seite %1 enthält Zeichen, die als Leerzeichen gesendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of page %1 has characters the instrument cannot show</source>
        <translation>Der Name von Seite %1 enthält Zeichen, die das Instrument nicht anzeigen kann</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of page %1 is cut to %2 characters when sent</source>
        <translation>Der Name von Seite %1 wird beim Senden auf %2 Zeichen gekürzt</translation>
    </message>
</context>
<context>
    <name>LayoutCheckPanel</name>
    <message>
        <location filename="../src/mainwindow/layoutcheckpanel.cpp" line="+62"/>
        <source>Check before sending</source>
        <translation>Prüfung vor dem Senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout check finds nothing more: the layout is ready to send.</source>
        <translation>Die Layoutprüfung findet nichts mehr: Das Layout kann gesendet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The layout check found something the instrument may not show as you expect. Click a line to see its element.</source>
        <translation>Die Layoutprüfung hat etwas gefunden, das das Instrument möglicherweise nicht wie erwartet anzeigt. Klicken Sie auf eine Zeile, um das zugehörige Element zu sehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send anyway</source>
        <translation>Trotzdem senden</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <location filename="../src/editing/layoutdocument.cpp" line="+126"/>
        <source>Page Properties</source>
        <translation>Seiteneigenschaften</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add Element</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change Element</source>
        <translation>Element ändern</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+183"/>
        <source>%1 was on no page of the sixteen (Screens %2): it is on no page now, and neither saved nor sent.</source>
        <translation>%1 war auf keiner der sechzehn Seiten (Screens %2): Das Element ist jetzt auf keiner Seite und wird weder gespeichert noch gesendet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was also on pages beyond the sixteen (Screens %2): those were dropped, and it is %3 now.</source>
        <translation>%1 war auch auf Seiten jenseits der sechzehn (Screens %2): Diese wurden entfernt, das Element ist jetzt %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 had the large font, which its field does not allow: it has the normal font now.</source>
        <translation>%1 hatte die große Schrift, die das Feld nicht zulässt: Das Element hat jetzt die normale Schrift.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.</source>
        <translation>%1 hatte den Bereich %2 bis %3, außerhalb von %4 bis %5: Er ist jetzt %6 bis %7.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>the layout could not be encoded</source>
        <translation>das Layout konnte nicht kodiert werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write the layout file %1:
%2.</source>
        <translation>Die Layoutdatei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+20"/>
        <source>Cannot read the layout file %1:
%2.</source>
        <translation>Die Layoutdatei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no layout in the file</source>
        <translation>die Datei enthält kein Layout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout file %1 is damaged at line %2: %3.
Only the part before that line was loaded.</source>
        <translation>Die Layoutdatei %1 ist in Zeile %2 beschädigt: %3.
Nur der Teil vor dieser Zeile wurde geladen.</translation>
    </message>
</context>
<context>
    <name>LayoutRecovery</name>
    <message>
        <location filename="../src/document/layoutrecovery.cpp" line="+48"/>
        <source>The folder %1 cannot be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No copy can be kept in %1</source>
        <translation>In %1 kann keine Kopie angelegt werden</translation>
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
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new layout</source>
        <translation>Ein neues Layout beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing layout</source>
        <translation>Ein vorhandenes Layout öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout</source>
        <translation>Das Layout speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout under a new name</source>
        <translation>Das Layout unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this recently used layout</source>
        <translation>Dieses zuletzt verwendete Layout öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;end to device</source>
        <translation>An &amp;Gerät senden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send the layout to the instrument connected by USB</source>
        <translation>Das Layout an das per USB angeschlossene Instrument senden</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Take back the last change</source>
        <translation>Die letzte Änderung zurücknehmen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Make the last undone change again</source>
        <translation>Die zuletzt zurückgenommene Änderung wiederholen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected elements from the current page</source>
        <translation>Die ausgewählten Elemente von der aktuellen Seite entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the field, font and place of the selected element</source>
        <translation>Feld, Schrift und Position des ausgewählten Elements bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language and the target instrument</source>
        <translation>Sprache und Zielgerät wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the formatting toolbar</source>
        <translation>Werkzeugleiste „Format“ ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the file toolbar</source>
        <translation>Werkzeugleiste „Datei“ ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Line up the top edges of the selected elements</source>
        <translation>Die Oberkanten der ausgewählten Elemente aneinander ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the bottom edges of the selected elements</source>
        <translation>Die Unterkanten der ausgewählten Elemente aneinander ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the left edges of the selected elements</source>
        <translation>Die linken Kanten der ausgewählten Elemente aneinander ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the right edges of the selected elements</source>
        <translation>Die rechten Kanten der ausgewählten Elemente aneinander ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put two selected elements side by side, sharing an edge</source>
        <translation>Zwei ausgewählte Elemente Kante an Kante nebeneinander setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the lower of two selected elements right under the upper one</source>
        <translation>Das untere von zwei ausgewählten Elementen direkt unter das obere setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center the selected elements horizontally</source>
        <translation>Die ausgewählten Elemente horizontal zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the selected elements vertically</source>
        <translation>Die ausgewählten Elemente vertikal zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same height</source>
        <translation>Den ausgewählten Elementen die gleiche Höhe geben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same width</source>
        <translation>Den ausgewählten Elementen die gleiche Breite geben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the left</source>
        <translation>Den Text der ausgewählten Elemente linksbündig ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the text of the selected elements</source>
        <translation>Den Text der ausgewählten Elemente zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the right</source>
        <translation>Den Text der ausgewählten Elemente rechtsbündig ausrichten</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Open an OpenAir airspace file and send its airspaces to the instrument</source>
        <translation>Eine OpenAir-Luftraumdatei öffnen und ihre Lufträume an das Instrument senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send a new firmware to the instrument</source>
        <translation>Eine neue Firmware an das Instrument senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read how to make a layout and send it to the instrument</source>
        <translation>Nachlesen, wie man ein Layout erstellt und an das Instrument sendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List the keys of the commands</source>
        <translation>Die Tastenkürzel der Befehle auflisten</translation>
    </message>
    <message>
        <location line="+908"/>
        <source>About</source>
        <translation>Über Zephrotec Designer</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Show the program&apos;s version</source>
        <translation>Die Version des Programms anzeigen</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Save your changes: no copy of them can be kept for recovery (%1).</source>
        <translation>Speichern Sie Ihre Änderungen: Keine Kopie zur Wiederherstellung möglich (%1).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked again at the next start; a discarded copy is deleted.</source>
        <translation>Kopie vom %1. Möchten Sie sie jetzt wiederherstellen? Nach Abbrechen werden Sie beim nächsten Start wieder gefragt; eine verworfene Kopie wird gelöscht.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy Page To</source>
        <translation>Seite &amp;kopieren nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Page To</source>
        <translation>Seite &amp;verschieben nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap Page With</source>
        <translation>Seite &amp;tauschen mit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make another page a copy of the current page</source>
        <translation>Eine andere Seite zu einer Kopie der aktuellen Seite machen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the current page at another place; the pages between close up</source>
        <translation>Die aktuelle Seite an eine andere Stelle setzen; die Seiten dazwischen rücken nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange the current page with another page</source>
        <translation>Die aktuelle Seite mit einer anderen Seite tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formating</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard and take them off the pages</source>
        <translation>Die ausgewählten Elemente in die Zwischenablage legen und von den Seiten entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard</source>
        <translation>Die ausgewählten Elemente in die Zwischenablage legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the elements of the clipboard on the current page</source>
        <translation>Die Elemente aus der Zwischenablage auf die aktuelle Seite setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dupl&amp;icate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put a copy of the selected elements beside them</source>
        <translation>Eine Kopie der ausgewählten Elemente daneben setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select every element of the current page</source>
        <translation>Alle Elemente der aktuellen Seite auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on Pa&amp;ges...</source>
        <translation>Auf &amp;Seiten anzeigen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the pages that show the selected elements</source>
        <translation>Die Seiten wählen, auf denen die ausgewählten Elemente erscheinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the editor</source>
        <translation>Den Editor schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &amp;Properties...</source>
        <translation>Seiten&amp;eigenschaften...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name the current page, choose its triggers, enable or disable it</source>
        <translation>Die aktuelle Seite benennen, ihre Auslöser wählen, sie aktivieren oder deaktivieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snap to &amp;Grid</source>
        <translation>Am &amp;Raster einrasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let dragged elements catch on a grid and on the edges of the screen and of other elements</source>
        <translation>Gezogene Elemente an einem Raster und an den Rändern des Bildschirms und anderer Elemente einrasten lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;1 pixel</source>
        <translation>&amp;1 Pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;2 pixels</source>
        <translation>&amp;2 Pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;5 pixels</source>
        <translation>&amp;5 Pixel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1&amp;0 pixels</source>
        <translation>1&amp;0 Pixel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pr&amp;operties...</source>
        <translation>E&amp;igenschaften...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pr&amp;eferences...</source>
        <translation>Einstellu&amp;ngen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format toolbar</source>
        <translation>Werkzeugleiste „&amp;Format“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ile toolbar</source>
        <translation>Werkzeugleiste „&amp;Datei“</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Align &amp;top</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).</source>
        <translation>Der Editor soll beendet werden, aber von Ihren ungespeicherten Änderungen kann keine Kopie angelegt werden (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them now. Asked to stop again, the editor ends without them.</source>
        <translation>Speichern Sie sie jetzt. Bei einer erneuten Aufforderung wird der Editor ohne sie beendet.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zephrotec Designer stopped before your changes to a new layout were saved.</source>
        <translation>Zephrotec Designer wurde beendet, bevor Ihre Änderungen an einem neuen Layout gespeichert waren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephrotec Designer stopped before your changes to %1 were saved.</source>
        <translation>Zephrotec Designer wurde beendet, bevor Ihre Änderungen an %1 gespeichert waren.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Align &amp;bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;left</source>
        <translation>&amp;Links ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;right</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horizontal join</source>
        <translation>&amp;Horizontal aneinanderfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vertical join</source>
        <translation>&amp;Vertikal aneinanderfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align &amp;center</source>
        <translation>Horizontal &amp;zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;middle</source>
        <translation>Vertikal z&amp;entrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align h&amp;eight</source>
        <translation>&amp;Gleiche Höhe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text &amp;align left</source>
        <translation>&amp;Text linksbündig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ce&amp;nter</source>
        <translation>Text ze&amp;ntriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ri&amp;ght</source>
        <translation>Text re&amp;chtsbündig</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>&amp;Airspaces...</source>
        <translation>&amp;Lufträume...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Firmware...</source>
        <translation>&amp;Firmware...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>&amp;Über Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The layout is still being sent to the instrument.</source>
        <translation>Das Layout wird noch an das Instrument gesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit anyway? The instrument would be left with an incomplete set of pages; send the layout again to complete it.</source>
        <translation>Trotzdem beenden? Das Instrument hätte dann nur einen Teil der Seiten; senden Sie das Layout erneut, um sie zu vervollständigen.</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Middle</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Join</source>
        <translation>Horizontal aneinanderfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Join</source>
        <translation>Vertikal aneinanderfügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Align Left</source>
        <translation>Text linksbündig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Center</source>
        <translation>Text zentriert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Right</source>
        <translation>Text rechtsbündig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Removed from %1 pages</source>
        <translation>Auswahl von %1 Seiten entfernt</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clipboard holds no layout elements: nothing was pasted.</source>
        <translation>Die Zwischenablage enthält keine Layoutelemente: Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no free place on this page where the copies could be seen: nothing was added.</source>
        <translation>Auf dieser Seite gibt es keinen freien Platz, an dem die Kopien sichtbar wären: Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Show on Pages</source>
        <translation>Auf Seiten anzeigen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Page</source>
        <translation>Seite kopieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Swap Pages</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Page</source>
        <translation>Seite verschieben</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The layout has been modified.</source>
        <translation>Das Layout wurde geändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+21"/>
        <location line="+18"/>
        <source>Save Layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 was changed by another program after you opened or saved it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Sie die Datei geöffnet oder gespeichert haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to replace it? The changes made there will be lost.</source>
        <translation>Möchten Sie die Datei ersetzen? Die dort vorgenommenen Änderungen gehen dann verloren.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (repaired).ztl</source>
        <translation>%1 (repariert).ztl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layout Files (*.ztl)</source>
        <translation>Layoutdateien (*.ztl)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Load Layout</source>
        <translation>Layout laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Layouts (*.ztl *.xml);;Layoutdateien (*.ztl);;XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was opened with changes the instrument needs:</source>
        <translation>%1 wurde mit Änderungen geöffnet, die das Instrument benötigt:</translation>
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
        <translation>Seitenlayouts, Lufträume und Firmware für Zephrotec-Instrumente für den Segel- und Gleitschirmflug.</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+307"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Map data: Natural Earth (public domain); towns: GeoNames (CC BY 4.0).</source>
        <translation>Kartendaten: Natural Earth (gemeinfrei); Orte: GeoNames (CC BY 4.0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (partly loaded, not saved)</source>
        <translation>%1 (teilweise geladen, nicht gespeichert)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+19"/>
        <source>Layout has no elements!</source>
        <translation>Das Layout enthält keine Elemente!</translation>
    </message>
</context>
<context>
    <name>PageMaskDialog</name>
    <message>
        <location filename="../src/mainwindow/pagemaskdialog.cpp" line="+14"/>
        <source>Show on Pages</source>
        <translation>Auf Seiten anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages that show the selected elements:</source>
        <translation>Seiten, die die ausgewählten Elemente zeigen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+20"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Device</source>
        <translation>Zielgerät</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Russian (field names only, menus in English)</source>
        <translation>Russisch (nur Feldnamen, Menüs auf Englisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/uploaddialogs/progress.cpp" line="+42"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending:</source>
        <translation>Senden:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+66"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+52"/>
        <source>Looking for the instrument...</source>
        <translation>Instrument wird gesucht...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+43"/>
        <source>no sql driver!</source>
        <translation>Kein SQL-Treiber vorhanden!</translation>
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
        <translation>Kein Zugriff auf die Datenbank!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The downloaded field catalog was not installed because it has fewer fields for the %1 than the one in use (%2 instead of %3).</source>
        <translation>Der heruntergeladene Feldkatalog wurde nicht installiert, weil er für %1 weniger Felder enthält als der verwendete (%2 statt %3).</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <location filename="../src/canvas/screenlayout.cpp" line="+37"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutProps</name>
    <message>
        <location filename="../src/canvas/screenlayoutprops.cpp" line="+13"/>
        <source>Page properties</source>
        <translation>Seiteneigenschaften</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Names</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Airspace warning</source>
        <translation>Luftraumwarnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Einflug in die Thermik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition (leaving thermal)</source>
        <translation>Vorflug (Thermik verlassen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arriving at turnpoint</source>
        <translation>Ankunft am Wendepunkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start opened</source>
        <translation>Abflug geöffnet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power up</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>ScreenThumb</name>
    <message>
        <location filename="../src/mainwindow/screenthumb.cpp" line="+109"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Triggers: %1</source>
        <translation>Auslöser: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled: the instrument skips this page</source>
        <translation>Deaktiviert: Das Instrument überspringt diese Seite</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+12"/>
        <source>The downloaded field catalog cannot be used; the program&apos;s own catalog is used instead.</source>
        <translation>Der heruntergeladene Feldkatalog ist nicht verwendbar; der programmeigene Katalog wird verwendet.</translation>
    </message>
</context>
<context>
    <name>ZTcomPort</name>
    <message>
        <location filename="../src/link/ztcomport.cpp" line="+231"/>
        <source>instrument %1</source>
        <translation>Instrument %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not open %1: add your user to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>Sie dürfen %1 nicht öffnen: Fügen Sie Ihren Benutzer zur Gruppe dialout hinzu (sudo usermod -aG dialout $USER) und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An upload to the instrument on %1 is in progress: wait until it has ended and try again.</source>
        <translation>Eine Übertragung an das Instrument an %1 läuft gerade: Warten Sie, bis sie beendet ist, und versuchen Sie es erneut.</translation>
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
        <translation>Keine Verbindung zum Gerät möglich.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The connection to the device was lost: check the cable and send again.</source>
        <translation>Die Verbindung zum Gerät wurde unterbrochen: Prüfen Sie das Kabel und senden Sie erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload cancelled before anything was sent: the instrument keeps what it held before.</source>
        <translation>Übertragung abgebrochen, bevor etwas gesendet wurde: Das Instrument behält seinen bisherigen Inhalt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All data sent: the instrument had acknowledged every sentence before the cancel.</source>
        <translation>Alle Daten gesendet: Das Instrument hatte vor dem Abbruch jeden Satz bestätigt.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Instrument %1 is not supported.</source>
        <translation>Instrument %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not supported.</source>
        <translation>%1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Time out while sending to device.</source>
        <translation>Zeitüberschreitung beim Senden an das Gerät.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>Das Gerät hat die letzte Nachricht nicht bestätigt!</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>(sentence %1 of %2)</source>
        <translation>(Satz %1 von %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload cancelled: the instrument now holds an incomplete set.</source>
        <translation>Übertragung abgebrochen: Das Instrument enthält jetzt einen unvollständigen Datenbestand.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All data sent.</source>
        <translation>Alle Daten gesendet.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/uploaddialogs/firmwaresender.cpp" line="+100"/>
        <location line="+161"/>
        <source>Firmware upload</source>
        <translation>Firmware übertragen</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Firmware file name:</source>
        <translation>Firmware-Datei:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Send to Instrument</source>
        <translation>An Instrument senden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Firmware files</source>
        <translation>Firmware-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>Firmware-Dateien (*.ztf)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Stop the firmware upload?</source>
        <translation>Firmware-Übertragung abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 blocks have been sent. If you stop now, the instrument&apos;s firmware is incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>%1 von %2 Blöcken wurden gesendet. Wenn Sie jetzt abbrechen, ist die Firmware des Instruments unvollständig: Starten Sie das Instrument im Bootloader (Update-Modus) neu und senden Sie die Firmware erneut.</translation>
    </message>
</context>
<context>
    <name>firmwareToDevice</name>
    <message>
        <location filename="../src/firmware/firmwaretodevice.cpp" line="+149"/>
        <source>No instrument is connected!</source>
        <translation>Kein Instrument angeschlossen!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Firmware for the older instruments cannot be sent over USB.</source>
        <translation>Firmware für die älteren Instrumente kann nicht über USB gesendet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This firmware is not for the %1</source>
        <translation>Diese Firmware ist nicht für %1 bestimmt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Firmware file too large.</source>
        <translation>Firmware-Datei zu groß.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The firmware file cannot be read.</source>
        <translation>Die Firmware-Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Upload stopped after %1 of %2 blocks.</source>
        <translation>Übertragung nach %1 von %2 Blöcken abgebrochen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something answered for %1 s, but not as a boot loader does (%2 bytes such as &quot;%3&quot;): switch the instrument on in update mode and press Send again.</source>
        <translation>%1 s lang hat etwas geantwortet, aber nicht wie ein Bootloader (%2 Bytes wie „%3“): Schalten Sie das Instrument im Update-Modus ein und klicken Sie erneut auf „An Instrument senden“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No boot loader answered for %1 s: switch the instrument on in update mode and press Send again.</source>
        <translation>%1 s lang hat kein Bootloader geantwortet: Schalten Sie das Instrument im Update-Modus ein und klicken Sie erneut auf „An Instrument senden“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The boot loader asked for no new block for %1 s: switch the instrument off and on in update mode and press Send again.</source>
        <translation>Der Bootloader hat %1 s lang keinen neuen Block angefordert: Schalten Sie das Instrument aus und im Update-Modus wieder ein und klicken Sie erneut auf „An Instrument senden“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The instrument hung up after %1 of %2 blocks.</source>
        <translation>Das Instrument hat die Verbindung nach %1 von %2 Blöcken getrennt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrument not responding.</source>
        <translation>Das Instrument antwortet nicht.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Waiting...%1</source>
        <translation>Warten...%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programing...</source>
        <translation>Programmieren...</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>The instrument in update mode reports model %1 (%2); this firmware is for the %3.</source>
        <translation>Das Instrument im Update-Modus meldet das Modell %1 (%2); diese Firmware ist für %3 bestimmt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument in update mode reports model %1, which is no known model (1 to 5); this firmware is for the %2.</source>
        <translation>Das Instrument im Update-Modus meldet das Modell %1, das kein bekanntes Modell ist (1 bis 5); diese Firmware ist für %2 bestimmt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the byte 0x%1</source>
        <translation>das Byte 0x%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument in update mode answers %1 where its model digit (1 to 5) belongs; this firmware is for the %2.</source>
        <translation>Das Instrument im Update-Modus sendet %1 an der Stelle seiner Modellziffer (1 bis 5); diese Firmware ist für %2 bestimmt.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The instrument&apos;s firmware is now incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Die Firmware des Instruments ist jetzt unvollständig: Starten Sie das Instrument im Bootloader (Update-Modus) neu und senden Sie die Firmware erneut.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>Data timeout...%1</source>
        <translation>Zeitüberschreitung beim Datenempfang...%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
