<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+26"/>
        <source>Overflow!! %1%</source>
        <translation>¡¡Capacidad superada!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/uploaddialogs/aspacelist.cpp" line="+139"/>
        <source>Airspace</source>
        <translation>Espacio aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Airspaces</source>
        <translation>Espacios aéreos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Memory used on instrument.</source>
        <translation>Memoria usada en el instrumento.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop reading; the files read before stay</source>
        <translation>Detener la lectura; los archivos leídos antes se conservan</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>txt Files (*.txt)</source>
        <translation>Archivos txt (*.txt)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>Leyendo %1 (%2 de %3)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading of %1 stopped; the files read before stay.</source>
        <translation>Lectura de %1 detenida; los archivos leídos antes se conservan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not read: %2</source>
        <translation>%1 no leído: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no airspace with a geometry (airspaces without any: %2).</source>
        <translation>%1 no contiene ningún espacio aéreo con geometría (espacios aéreos sin geometría: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no airspace with a geometry.</source>
        <translation>%1 no contiene ningún espacio aéreo con geometría.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: airspaces without a geometry left out: %2.</source>
        <translation>%1: espacios aéreos sin geometría descartados: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 set aside (faulty records)</source>
        <translation>Descartados: %1 (registros defectuosos)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The airspaces are still being sent. Stop the upload and close?</source>
        <translation>Los espacios aéreos todavía se están enviando. ¿Detener el envío y cerrar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument then holds an incomplete set of airspaces.</source>
        <translation>El instrumento quedará entonces con un conjunto incompleto de espacios aéreos.</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspacemodel.cpp" line="+89"/>
        <source>R restricted</source>
        <translation>R zona restringida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q danger</source>
        <translation>Q zona peligrosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P prohibited</source>
        <translation>P zona prohibida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Class A</source>
        <translation>A Clase A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B Class B</source>
        <translation>B Clase B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C Class C</source>
        <translation>C Clase C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D Class D</source>
        <translation>D Clase D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GP glider prohibited</source>
        <translation>GP prohibido a planeadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTR CTR</source>
        <translation>CTR CTR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W Wave Window</source>
        <translation>W ventana de onda</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Set aside, not sent.&lt;/b&gt; Line %1: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Descartado, no enviado.&lt;/b&gt; Línea %1: %2&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>coordinate without N/S or E/W letter</source>
        <translation>coordenada sin letra N/S o E/W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arc (DB) without two end points</source>
        <translation>arco (DB) sin dos puntos extremos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coordinate out of range</source>
        <translation>coordenada fuera de rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>radius not positive or too large</source>
        <translation>radio no positivo o demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude out of range</source>
        <translation>altitud fuera de rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle or arc (DC, DA, DB) without a centre (V X=) after its AC</source>
        <translation>círculo o arco (DC, DA, DB) sin centro (V X=) después de su AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude is not a number (inf or nan)</source>
        <translation>la altitud no es un número (inf o nan)</translation>
    </message>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+594"/>
        <source>The file holds %1 MiB; airspace files larger than %2 MiB are not read.</source>
        <translation>El archivo ocupa %1 MiB; los archivos de espacios aéreos de más de %2 MiB no se leen.</translation>
    </message>
</context>
<context>
    <name>AirspaceMap</name>
    <message>
        <location filename="../src/planner/airspacemap.cpp" line="+460"/>
        <location line="+41"/>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 m (%2 ft)</source>
        <translation>%1 m (%2 ft)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Class: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Nombre: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Clase: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;br&gt;Type: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;Tipo: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br&gt;Floor: %1&lt;br&gt;Ceiling: %2</source>
        <translation>&lt;br&gt;Base: %1&lt;br&gt;Techo: %2</translation>
    </message>
</context>
<context>
    <name>AirspacePlanner</name>
    <message>
        <location filename="../src/uploaddialogs/airspaceplanner.cpp" line="+24"/>
        <source>Fit to the instrument&apos;s memory</source>
        <translation>Ajustar a la memoria del instrumento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0; or right-click the map</source>
        <translation>45.9 6.1, 45°54&apos;N 6°07&apos;E o N45 54.0 E006 07.0; o clic derecho en el mapa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Los espacios aéreos cuya base está por encima se descartan. Escriba metros (3000 o 3000 m), pies (10000 ft) o un nivel de vuelo (FL95); déjelo vacío para no poner límite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unticked classes are left out</source>
        <translation>Las clases sin marcar se descartan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes kept:</source>
        <translation>Clases incluidas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave out floors above:</source>
        <translation>Descartar bases por encima de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glider</source>
        <translation>Planeador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every class; floors above FL 195 out</source>
        <translation>Todas las clases; bases por encima de FL 195 descartadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraglider</source>
        <translation>Parapente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classes E, F, G and W out; floors above 3500 m out</source>
        <translation>Clases E, F, G y W descartadas; bases por encima de 3500 m descartadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No filter</source>
        <translation>Sin filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the airspaces nearest to home first, as many as the instrument holds</source>
        <translation>Marca primero los espacios aéreos más cercanos a casa, tantos como admita el instrumento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presets:</source>
        <translation>Preajustes:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Not understood</source>
        <translation>No entendido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Escriba metros (3000 o 3000 m), pies (10000 ft) o un nivel de vuelo (FL95); déjelo vacío para no poner límite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>= %1 m, FL %2</source>
        <translation>= %1 m, FL %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press Fit to tick the airspaces nearest to home, as many as the instrument holds.</source>
        <translation>Pulse Ajustar para marcar los espacios aéreos más cercanos a casa, tantos como admita el instrumento.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No airspace passes the filters.</source>
        <translation>Ningún espacio aéreo pasa los filtros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not even the nearest airspace fits.</source>
        <translation>Ni siquiera cabe el espacio aéreo más cercano.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 airspaces that pass the filters fit: %2 %</source>
        <translation>Caben los %1 espacios aéreos que pasan los filtros: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everything within %1 km of home: %2 %</source>
        <translation>Todo a menos de %1 km de casa: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a home position, or right-click the map, then press Fit.</source>
        <translation>Escriba la posición de casa o haga clic derecho en el mapa; después pulse Ajustar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home position not recognised: type it as 45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0.</source>
        <translation>Posición de casa no reconocida: escríbala como 45.9 6.1, 45°54&apos;N 6°07&apos;E o N45 54.0 E006 07.0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes and seconds of the home position must be below 60.</source>
        <translation>Los minutos y segundos de la posición de casa deben ser menores que 60.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home latitude must lie within 90° north or south.</source>
        <translation>La latitud de casa debe estar entre 90° sur y 90° norte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home longitude must lie within 180° east or west.</source>
        <translation>La longitud de casa debe estar entre 180° oeste y 180° este.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+113"/>
        <source>Designs the screen pages of Zephrotec soaring instruments.</source>
        <translation>Diseña las páginas de pantalla de los instrumentos de vuelo sin motor Zephrotec.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout file (.ztl) to open.</source>
        <translation>Archivo de diseño (.ztl) que se abrirá.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only one layout file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo de diseño a la vez.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <location filename="../src/firmware/firmwarefile.cpp" line="+68"/>
        <source>File does not exist!</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder: choose a firmware file (.ztf) in it.</source>
        <translation>%1 es una carpeta: elija dentro de ella un archivo de firmware (.ztf).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file!</source>
        <translation>¡Archivo no válido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt firmware file!</source>
        <translation>¡Archivo de firmware dañado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown model!</source>
        <translation>¡modelo desconocido!</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <location filename="../src/mainwindow/helpdialog.cpp" line="+51"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move the selected elements by one pixel</source>
        <translation>Mueve los elementos seleccionados un píxel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the layout to the instrument, and also uploads airspaces and firmware.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zephrotec Designer organiza lo que muestran las páginas de un instrumento Zephrotec, envía el diseño al instrumento y también carga espacios aéreos y firmware.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make a layout</source>
        <translation>Crear un diseño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The large frame is the instrument&apos;s screen for the current page. Drag an element from the palette on the right onto it; its properties dialog opens: choose the field it shows, its font and its place, then click OK. Drag an element to move it and drag its edges to resize it; the arrow keys move the selection by one pixel. Click with Shift held to select several elements; the Format menu aligns them and gives them the same size. Double-click an element to edit its properties again. Undo takes back the last change.&lt;/p&gt;&lt;p&gt;Save the layout with File, Save; layouts are files ending in .ztl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El marco grande es la pantalla del instrumento para la página actual. Arrastre hasta él un elemento desde la paleta de la derecha; se abre su diálogo de propiedades: elija el campo que muestra, su fuente y su posición, y pulse Aceptar. Arrastre un elemento para moverlo y arrastre sus bordes para cambiar su tamaño; las teclas de flecha mueven la selección un píxel. Haga clic manteniendo pulsada la tecla Shift para seleccionar varios elementos; el menú Formato los alinea y les da el mismo tamaño. Haga doble clic en un elemento para volver a editar sus propiedades. Deshacer anula el último cambio.&lt;/p&gt;&lt;p&gt;Guarde el diseño con Archivo, Guardar; los diseños son archivos con la extensión .ztl.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;While a layout has unsaved changes, the program keeps a copy of it every minute. If the program or the computer stops before you save, the next start offers to restore the layout as it was.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mientras un diseño tenga cambios sin guardar, el programa guarda una copia cada minuto. Si el programa o el ordenador se detienen antes de guardar, el siguiente inicio ofrece restaurar el diseño tal como estaba.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;If another program, or another window of this program, has changed the layout&apos;s file since you opened or saved it, Save asks before it replaces that file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Si otro programa, u otra ventana de este programa, ha modificado el archivo del diseño desde que usted lo abrió o guardó, Guardar pregunta antes de reemplazar ese archivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages and triggers</source>
        <translation>Páginas y disparadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The instrument has sixteen pages, shown as the small pictures on the left. Click one to edit that page. Double-click it to name the page, to choose the flight events (triggers) that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page takes it from the page that had it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El instrumento tiene dieciséis páginas, que se muestran como pequeñas imágenes a la izquierda. Haga clic en una para editar esa página. Haga doble clic en ella para dar nombre a la página, para elegir los eventos de vuelo (disparadores) que la hacen aparecer o para desactivarla. Un disparador pertenece a una sola página: asignarlo a una página se lo quita a la página que lo tenía.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send it to the instrument</source>
        <translation>Enviar el diseño al instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Connect the instrument by USB and switch it on, then choose File, Send to device. The program finds the instrument, checks its model and sends every page; a progress window shows how far it is. The instrument&apos;s model is chosen in Edit, Preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Conecte el instrumento por USB y enciéndalo; después elija Archivo, Enviar al instrumento. El programa encuentra el instrumento, comprueba su modelo y envía todas las páginas; una ventana de progreso muestra cuánto lleva. El modelo del instrumento se elige en Editar, Preferencias.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspaces</source>
        <translation>Espacios aéreos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. The list shows its airspaces and how much of the instrument&apos;s memory they take; Upload sends them to the instrument.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En Herramientas, Espacios aéreos, pulse Abrir archivo y elija un archivo de espacios aéreos en formato OpenAir. La lista muestra sus espacios aéreos y cuánta memoria del instrumento ocupan; el botón Enviar los transfiere al instrumento.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the instrument connected and powered until the upload has finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En Herramientas, Firmware, elija el archivo de firmware (.ztf) y pulse Enviar al instrumento. Mantenga el instrumento conectado y encendido hasta que termine el envío.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial port permissions</source>
        <translation>Permisos del puerto serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On Linux the instrument&apos;s port belongs to the group dialout. If the program cannot open the port, add yourself to that group once with&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;then log out and log in again, so that the new group takes effect.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En Linux, el puerto del instrumento pertenece al grupo dialout. Si el programa no puede abrir el puerto, añádase a ese grupo una sola vez con&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;y después cierre la sesión y vuelva a iniciarla para que el nuevo grupo surta efecto.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+113"/>
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data field</source>
        <translation>Campo de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airspace map</source>
        <translation>Mapa de espacios aéreos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task map</source>
        <translation>Mapa de la tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+434"/>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="-433"/>
        <location line="+434"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="-433"/>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border</source>
        <translation>Borde</translation>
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
        <translation>Anchura</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+429"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="-409"/>
        <location line="+6"/>
        <location line="+5"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bellow</source>
        <translation>Debajo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiny</source>
        <translation>Muy pequeña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Field is invalid.</source>
        <translation>El campo no es válido.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1: «%2» no es un número entre %3 y %4.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <location filename="../src/document/layoutcheck.cpp" line="+37"/>
        <location line="+16"/>
        <source>Unknown element</source>
        <translation>Elemento desconocido</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data field</source>
        <translation>Campo de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capsule bar</source>
        <translation>Barra en cápsula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notched scale</source>
        <translation>Escala con muesca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered scale</source>
        <translation>Escala numerada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace graph</source>
        <translation>Gráfico de evolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compass rose</source>
        <translation>Rosa de los vientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker icon</source>
        <translation>Icono de altavoz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell info icon</source>
        <translation>Icono de red móvil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery icon</source>
        <translation>Icono de batería</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites icon</source>
        <translation>Icono de satélites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer gauge</source>
        <translation>Indicador de aguja</translation>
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
        <translation>Reloj %1</translation>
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
        <translation>en ninguna página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on every page</source>
        <translation>en todas las páginas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>on page %1</source>
        <translation>en la página %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on pages %1</source>
        <translation>en las páginas %1</translation>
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
        <translation>El diseño no tiene ningún elemento en ninguna página: no hay nada que enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: it is neither saved nor sent</source>
        <translation>%1: el elemento no se guarda ni se envía</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has the kind code %2, which the editor does not know: it is sent as it is, and drawn as a box with a question mark</source>
        <translation>%1 tiene el código de tipo %2, que el editor no conoce: el elemento se envía tal cual y se dibuja como un recuadro con un signo de interrogación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 shows field id %2, which model %3&apos;s catalog does not know</source>
        <translation>%1 muestra el identificador de campo %2, que el catálogo del modelo %3 no conoce</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 shows &quot;%2&quot;, which cannot be a dial</source>
        <translation>%1 muestra «%2», que no puede ser un reloj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has the large font, which its field does not allow</source>
        <translation>%1 usa la fuente grande, que su campo no permite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen</source>
        <translation>%1 en (%2, %3) con tamaño %4 x %5 se sale de la pantalla de 240 x 320</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 has trigger bits 0x%2 that are never sent</source>
        <translation>La página %1 tiene los bits de disparador 0x%2, que nunca se envían</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 is disabled: its triggers are not sent</source>
        <translation>La página %1 está desactivada: sus disparadores no se envían</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name of page %1 has characters that are sent as blanks</source>
        <translation>El nombre de la página %1 contiene caracteres que se envían como espacios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of page %1 has characters the instrument cannot show</source>
        <translation>El nombre de la página %1 contiene caracteres que el instrumento no puede mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of page %1 is cut to %2 characters when sent</source>
        <translation>El nombre de la página %1 se recorta a %2 caracteres al enviarlo</translation>
    </message>
</context>
<context>
    <name>LayoutCheckPanel</name>
    <message>
        <location filename="../src/mainwindow/layoutcheckpanel.cpp" line="+62"/>
        <source>Check before sending</source>
        <translation>Comprobación antes de enviar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout check finds nothing more: the layout is ready to send.</source>
        <translation>La comprobación del diseño ya no encuentra nada: el diseño está listo para enviarse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The layout check found something the instrument may not show as you expect. Click a line to see its element.</source>
        <translation>La comprobación del diseño ha encontrado algo que el instrumento quizá no muestre como usted espera. Haga clic en una línea para ver su elemento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send anyway</source>
        <translation>Enviar de todos modos</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <location filename="../src/editing/layoutdocument.cpp" line="+126"/>
        <source>Page Properties</source>
        <translation>Propiedades de la página</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add Element</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change Element</source>
        <translation>Modificar elemento</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+183"/>
        <source>%1 was on no page of the sixteen (Screens %2): it is on no page now, and neither saved nor sent.</source>
        <translation>%1 no estaba en ninguna de las dieciséis páginas (Screens %2): ahora el elemento no está en ninguna página y no se guarda ni se envía.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was also on pages beyond the sixteen (Screens %2): those were dropped, and it is %3 now.</source>
        <translation>%1 también estaba en páginas más allá de las dieciséis (Screens %2): se han descartado y ahora el elemento está %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 had the large font, which its field does not allow: it has the normal font now.</source>
        <translation>%1 tenía la fuente grande, que su campo no permite: ahora tiene la fuente normal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.</source>
        <translation>%1 tenía el rango de %2 a %3, fuera de %4 a %5: ahora es de %6 a %7.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>the layout could not be encoded</source>
        <translation>no se pudo codificar el diseño</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write the layout file %1:
%2.</source>
        <translation>No se puede escribir el archivo de diseño %1:
%2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+20"/>
        <source>Cannot read the layout file %1:
%2.</source>
        <translation>No se puede leer el archivo de diseño %1:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no layout in the file</source>
        <translation>el archivo no contiene ningún diseño</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout file %1 is damaged at line %2: %3.
Only the part before that line was loaded.</source>
        <translation>El archivo de diseño %1 está dañado en la línea %2: %3.
Solo se ha cargado la parte anterior a esa línea.</translation>
    </message>
</context>
<context>
    <name>LayoutRecovery</name>
    <message>
        <location filename="../src/document/layoutrecovery.cpp" line="+48"/>
        <source>The folder %1 cannot be made</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No copy can be kept in %1</source>
        <translation>No se puede guardar ninguna copia en %1</translation>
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
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new layout</source>
        <translation>Crea un diseño nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing layout</source>
        <translation>Abre un diseño existente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout</source>
        <translation>Guarda el diseño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout under a new name</source>
        <translation>Guarda el diseño con otro nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this recently used layout</source>
        <translation>Abre este diseño usado recientemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;end to device</source>
        <translation>&amp;Enviar al instrumento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send the layout to the instrument connected by USB</source>
        <translation>Envía el diseño al instrumento conectado por USB</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Take back the last change</source>
        <translation>Deshace el último cambio</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Make the last undone change again</source>
        <translation>Rehace el último cambio deshecho</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected elements from the current page</source>
        <translation>Quita los elementos seleccionados de la página actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the field, font and place of the selected element</source>
        <translation>Edita el campo, la fuente y la posición del elemento seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language and the target instrument</source>
        <translation>Elige el idioma y el instrumento de destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the formatting toolbar</source>
        <translation>Muestra u oculta la barra de herramientas Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the file toolbar</source>
        <translation>Muestra u oculta la barra de herramientas Archivo</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Line up the top edges of the selected elements</source>
        <translation>Alinea los bordes superiores de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the bottom edges of the selected elements</source>
        <translation>Alinea los bordes inferiores de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the left edges of the selected elements</source>
        <translation>Alinea los bordes izquierdos de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the right edges of the selected elements</source>
        <translation>Alinea los bordes derechos de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put two selected elements side by side, sharing an edge</source>
        <translation>Coloca dos elementos seleccionados uno junto a otro, con un borde común</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the lower of two selected elements right under the upper one</source>
        <translation>Coloca el inferior de dos elementos seleccionados justo debajo del superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center the selected elements horizontally</source>
        <translation>Centra horizontalmente los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the selected elements vertically</source>
        <translation>Centra verticalmente los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same height</source>
        <translation>Da a los elementos seleccionados la misma altura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same width</source>
        <translation>Da a los elementos seleccionados la misma anchura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the left</source>
        <translation>Alinea a la izquierda el texto de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the text of the selected elements</source>
        <translation>Centra el texto de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the right</source>
        <translation>Alinea a la derecha el texto de los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Open an OpenAir airspace file and send its airspaces to the instrument</source>
        <translation>Abre un archivo de espacios aéreos OpenAir y envía sus espacios aéreos al instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send a new firmware to the instrument</source>
        <translation>Envía un firmware nuevo al instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read how to make a layout and send it to the instrument</source>
        <translation>Explica cómo crear un diseño y enviarlo al instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List the keys of the commands</source>
        <translation>Muestra las teclas de los comandos</translation>
    </message>
    <message>
        <location line="+908"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Show the program&apos;s version</source>
        <translation>Muestra la versión del programa</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Save your changes: no copy of them can be kept for recovery (%1).</source>
        <translation>Guarde sus cambios: no se puede guardar una copia para recuperarlos (%1).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked again at the next start; a discarded copy is deleted.</source>
        <translation>Copia del %1. ¿Desea restaurarla ahora? Si cancela, se le volverá a preguntar en el próximo inicio; una copia descartada se elimina.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page</source>
        <translation>&amp;Página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy Page To</source>
        <translation>&amp;Copiar página a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Page To</source>
        <translation>&amp;Mover página a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap Page With</source>
        <translation>&amp;Intercambiar página con</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make another page a copy of the current page</source>
        <translation>Convierte otra página en una copia de la página actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the current page at another place; the pages between close up</source>
        <translation>Pone la página actual en otro lugar; las páginas intermedias se desplazan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange the current page with another page</source>
        <translation>Intercambia la página actual con otra página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formating</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard and take them off the pages</source>
        <translation>Pone los elementos seleccionados en el portapapeles y los quita de las páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard</source>
        <translation>Pone los elementos seleccionados en el portapapeles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the elements of the clipboard on the current page</source>
        <translation>Pone los elementos del portapapeles en la página actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dupl&amp;icate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put a copy of the selected elements beside them</source>
        <translation>Pone una copia de los elementos seleccionados junto a ellos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select every element of the current page</source>
        <translation>Selecciona todos los elementos de la página actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on Pa&amp;ges...</source>
        <translation>Mostrar en pá&amp;ginas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the pages that show the selected elements</source>
        <translation>Elige las páginas que muestran los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the editor</source>
        <translation>Cierra el editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &amp;Properties...</source>
        <translation>&amp;Propiedades de la página...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name the current page, choose its triggers, enable or disable it</source>
        <translation>Nombra la página actual, elige sus disparadores, la activa o desactiva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snap to &amp;Grid</source>
        <translation>Ajustar a la &amp;cuadrícula</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let dragged elements catch on a grid and on the edges of the screen and of other elements</source>
        <translation>Hace que los elementos arrastrados se ajusten a una cuadrícula y a los bordes de la pantalla y de otros elementos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;1 pixel</source>
        <translation>&amp;1 píxel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;2 pixels</source>
        <translation>&amp;2 píxeles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;5 pixels</source>
        <translation>&amp;5 píxeles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1&amp;0 pixels</source>
        <translation>1&amp;0 píxeles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pr&amp;operties...</source>
        <translation>Prop&amp;iedades...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pre&amp;ferencias...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format toolbar</source>
        <translation>Barra de herramientas &amp;Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ile toolbar</source>
        <translation>Barra de herramientas &amp;Archivo</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Align &amp;top</source>
        <translation>Alinear &amp;arriba</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).</source>
        <translation>Se ha pedido al editor que se cierre, pero no se puede guardar una copia de sus cambios sin guardar (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them now. Asked to stop again, the editor ends without them.</source>
        <translation>Guárdelos ahora. Si se le vuelve a pedir que se cierre, el editor terminará sin ellos.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zephrotec Designer stopped before your changes to a new layout were saved.</source>
        <translation>Zephrotec Designer se cerró antes de que se guardaran sus cambios en un diseño nuevo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephrotec Designer stopped before your changes to %1 were saved.</source>
        <translation>Zephrotec Designer se cerró antes de que se guardaran sus cambios en %1.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Align &amp;bottom</source>
        <translation>Alinear a&amp;bajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;left</source>
        <translation>Alinear a la &amp;izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;right</source>
        <translation>Alinear a la &amp;derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Horizontal join</source>
        <translation>&amp;Juntar horizontalmente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Vertical join</source>
        <translation>Juntar &amp;verticalmente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align &amp;center</source>
        <translation>&amp;Centrar horizontalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;middle</source>
        <translation>Centrar ve&amp;rticalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align h&amp;eight</source>
        <translation>Igualar al&amp;tura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;width</source>
        <translation>Igualar a&amp;nchura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text &amp;align left</source>
        <translation>Alinear te&amp;xto a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ce&amp;nter</source>
        <translation>Centrar t&amp;exto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ri&amp;ght</source>
        <translation>Alinear texto a la derec&amp;ha</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>&amp;Airspaces...</source>
        <translation>&amp;Espacios aéreos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Firmware...</source>
        <translation>&amp;Firmware...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The layout is still being sent to the instrument.</source>
        <translation>El diseño todavía se está enviando al instrumento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit anyway? The instrument would be left with an incomplete set of pages; send the layout again to complete it.</source>
        <translation>¿Salir de todos modos? El instrumento quedaría con un conjunto incompleto de páginas; vuelva a enviar el diseño para completarlo.</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Center</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Middle</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Height</source>
        <translation>Igualar altura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Width</source>
        <translation>Igualar anchura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Join</source>
        <translation>Juntar horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Join</source>
        <translation>Juntar verticalmente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text Align Left</source>
        <translation>Alinear texto a la izquierda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Center</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Right</source>
        <translation>Alinear texto a la derecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Removed from %1 pages</source>
        <translation>Selección quitada de %1 páginas</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clipboard holds no layout elements: nothing was pasted.</source>
        <translation>El portapapeles no contiene elementos de diseño: no se ha pegado nada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no free place on this page where the copies could be seen: nothing was added.</source>
        <translation>No hay ningún sitio libre en esta página donde se vean las copias: no se ha añadido nada.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Show on Pages</source>
        <translation>Mostrar en páginas</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Page</source>
        <translation>Copiar página</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Swap Pages</source>
        <translation>Intercambiar páginas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Page</source>
        <translation>Mover página</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The layout has been modified.</source>
        <translation>El diseño se ha modificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+21"/>
        <location line="+18"/>
        <source>Save Layout</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 was changed by another program after you opened or saved it.</source>
        <translation>Otro programa ha modificado %1 después de que usted lo abriera o guardara.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to replace it? The changes made there will be lost.</source>
        <translation>¿Desea reemplazarlo? Se perderán los cambios hechos allí.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (repaired).ztl</source>
        <translation>%1 (reparado).ztl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layout Files (*.ztl)</source>
        <translation>Archivos de diseño (*.ztl)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Load Layout</source>
        <translation>Cargar diseño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Diseños (*.ztl *.xml);;Archivos de diseño (*.ztl);;Archivos xml (*.xml)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was opened with changes the instrument needs:</source>
        <translation>%1 se ha abierto con cambios que el instrumento necesita:</translation>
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
        <translation>Diseños de página, espacios aéreos y firmware para los instrumentos de vuelo sin motor Zephrotec.</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+307"/>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location line="-307"/>
        <location line="+309"/>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Map data: Natural Earth (public domain); towns: GeoNames (CC BY 4.0).</source>
        <translation>Datos del mapa: Natural Earth (dominio público); localidades: GeoNames (CC BY 4.0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (partly loaded, not saved)</source>
        <translation>%1 (cargado en parte, sin guardar)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+19"/>
        <source>Layout has no elements!</source>
        <translation>¡El diseño no tiene elementos!</translation>
    </message>
</context>
<context>
    <name>PageMaskDialog</name>
    <message>
        <location filename="../src/mainwindow/pagemaskdialog.cpp" line="+14"/>
        <source>Show on Pages</source>
        <translation>Mostrar en páginas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages that show the selected elements:</source>
        <translation>Páginas que muestran los elementos seleccionados:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+20"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Device</source>
        <translation>Instrumento de destino</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Russian (field names only, menus in English)</source>
        <translation>Ruso (solo nombres de campos, menús en inglés)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/uploaddialogs/progress.cpp" line="+42"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending:</source>
        <translation>Enviando:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+56"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+66"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+52"/>
        <source>Looking for the instrument...</source>
        <translation>Buscando el instrumento...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+43"/>
        <source>no sql driver!</source>
        <translation>¡no hay controlador SQL!</translation>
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
        <translation>¡no se pudo acceder a la base de datos!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The downloaded field catalog was not installed because it has fewer fields for the %1 than the one in use (%2 instead of %3).</source>
        <translation>El catálogo de campos descargado no se ha instalado porque tiene menos campos para %1 que el que está en uso (%2 en lugar de %3).</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <location filename="../src/canvas/screenlayout.cpp" line="+37"/>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutProps</name>
    <message>
        <location filename="../src/canvas/screenlayoutprops.cpp" line="+13"/>
        <source>Page properties</source>
        <translation>Propiedades de la página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Names</source>
        <translation>Nombre de la página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Airspace warning</source>
        <translation>Aviso de espacio aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrada en térmica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transición (salida de la térmica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arriving at turnpoint</source>
        <translation>Llegada al punto de viraje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start opened</source>
        <translation>Salida abierta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power up</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>ScreenThumb</name>
    <message>
        <location filename="../src/mainwindow/screenthumb.cpp" line="+109"/>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page %1: %2</source>
        <translation>Página %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Triggers: %1</source>
        <translation>Disparadores: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled: the instrument skips this page</source>
        <translation>Desactivada: el instrumento omite esta página</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+12"/>
        <source>The downloaded field catalog cannot be used; the program&apos;s own catalog is used instead.</source>
        <translation>El catálogo de campos descargado no se puede usar; se usa el catálogo propio del programa.</translation>
    </message>
</context>
<context>
    <name>ZTcomPort</name>
    <message>
        <location filename="../src/link/ztcomport.cpp" line="+231"/>
        <source>instrument %1</source>
        <translation>instrumento %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not open %1: add your user to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>No tiene permiso para abrir %1: añada su usuario al grupo dialout: sudo usermod -aG dialout $USER, y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 está en uso por otro programa: cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An upload to the instrument on %1 is in progress: wait until it has ended and try again.</source>
        <translation>Hay un envío en curso al instrumento en %1: espere a que termine e inténtelo de nuevo.</translation>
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
        <translation>No se pudo conectar con el instrumento.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The connection to the device was lost: check the cable and send again.</source>
        <translation>Se ha perdido la conexión con el instrumento: compruebe el cable y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload cancelled before anything was sent: the instrument keeps what it held before.</source>
        <translation>Envío cancelado antes de enviar nada: el instrumento conserva lo que tenía antes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All data sent: the instrument had acknowledged every sentence before the cancel.</source>
        <translation>Todos los datos enviados: el instrumento había confirmado cada sentencia antes de la cancelación.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Instrument %1 is not supported.</source>
        <translation>El instrumento %1 no es compatible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not supported.</source>
        <translation>%1 no es compatible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Time out while sending to device.</source>
        <translation>Tiempo de espera agotado al enviar al instrumento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>¡El instrumento no confirmó el mensaje final!</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>(sentence %1 of %2)</source>
        <translation>(sentencia %1 de %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload cancelled: the instrument now holds an incomplete set.</source>
        <translation>Envío cancelado: el instrumento tiene ahora un conjunto incompleto.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All data sent.</source>
        <translation>Todos los datos enviados.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/uploaddialogs/firmwaresender.cpp" line="+100"/>
        <location line="+161"/>
        <source>Firmware upload</source>
        <translation>Envío de firmware</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Firmware file name:</source>
        <translation>Nombre del archivo de firmware:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Send to Instrument</source>
        <translation>Enviar al instrumento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Firmware files</source>
        <translation>Archivos de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>archivos de firmware (*.ztf)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Stop the firmware upload?</source>
        <translation>¿Detener el envío del firmware?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 blocks have been sent. If you stop now, the instrument&apos;s firmware is incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Se han enviado %1 de %2 bloques. Si se detiene ahora, el firmware del instrumento quedará incompleto: reinicie el instrumento en su cargador de arranque (modo de actualización) y vuelva a enviar el firmware.</translation>
    </message>
</context>
<context>
    <name>firmwareToDevice</name>
    <message>
        <location filename="../src/firmware/firmwaretodevice.cpp" line="+149"/>
        <source>No instrument is connected!</source>
        <translation>¡No hay ningún instrumento conectado!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Firmware for the older instruments cannot be sent over USB.</source>
        <translation>El firmware de los instrumentos más antiguos no se puede enviar por USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This firmware is not for the %1</source>
        <translation>Este firmware no es para %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Firmware file too large.</source>
        <translation>Archivo de firmware demasiado grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The firmware file cannot be read.</source>
        <translation>No se puede leer el archivo de firmware.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Upload stopped after %1 of %2 blocks.</source>
        <translation>Envío detenido tras %1 de %2 bloques.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something answered for %1 s, but not as a boot loader does (%2 bytes such as &quot;%3&quot;): switch the instrument on in update mode and press Send again.</source>
        <translation>Algo respondió durante %1 s, pero no como un cargador de arranque (%2 bytes como «%3»): encienda el instrumento en modo de actualización y vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No boot loader answered for %1 s: switch the instrument on in update mode and press Send again.</source>
        <translation>Ningún cargador de arranque respondió durante %1 s: encienda el instrumento en modo de actualización y vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The boot loader asked for no new block for %1 s: switch the instrument off and on in update mode and press Send again.</source>
        <translation>El cargador de arranque no pidió ningún bloque nuevo durante %1 s: apague y vuelva a encender el instrumento en modo de actualización y vuelva a pulsar Enviar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The instrument hung up after %1 of %2 blocks.</source>
        <translation>El instrumento cortó la conexión tras %1 de %2 bloques.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrument not responding.</source>
        <translation>El instrumento no responde.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Waiting...%1</source>
        <translation>Esperando...%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programing...</source>
        <translation>Programando...</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>The instrument in update mode reports model %1 (%2); this firmware is for the %3.</source>
        <translation>El instrumento en modo de actualización indica el modelo %1 (%2); este firmware es para %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument in update mode reports model %1, which is no known model (1 to 5); this firmware is for the %2.</source>
        <translation>El instrumento en modo de actualización indica el modelo %1, que no es ningún modelo conocido (1 a 5); este firmware es para %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the byte 0x%1</source>
        <translation>el byte 0x%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument in update mode answers %1 where its model digit (1 to 5) belongs; this firmware is for the %2.</source>
        <translation>El instrumento en modo de actualización envía %1 donde debería ir la cifra de su modelo (1 a 5); este firmware es para %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The instrument&apos;s firmware is now incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>El firmware del instrumento está ahora incompleto: reinicie el instrumento en su cargador de arranque (modo de actualización) y vuelva a enviar el firmware.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>Data timeout...%1</source>
        <translation>Tiempo de espera de datos agotado...%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
</TS>
