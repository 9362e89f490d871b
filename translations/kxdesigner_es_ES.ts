<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+38"/>
        <source>Overflow!! %1%</source>
        <translation>¡¡Capacidad superada!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/airspace/aspacelist.cpp" line="+60"/>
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
        <location line="+18"/>
        <source>Airspaces</source>
        <translation>Espacios aéreos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Memory used on instrument.</source>
        <translation>Memoria usada en el instrumento.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>txt Files (*.txt)</source>
        <translation>Archivos txt (*.txt)</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+124"/>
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
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+38"/>
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <location line="+9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Airspace map</source>
        <translation>Mapa de espacios aéreos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task map</source>
        <translation>Mapa de la tarea</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <translation>Anchura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+7"/>
        <location line="+3"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bellow</source>
        <translation>Debajo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Tiny</source>
        <translation>Muy pequeña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Field is invalid.</source>
        <translation>El campo no es válido.</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+280"/>
        <source>no layout in the file</source>
        <translation>el archivo no contiene ningún diseño</translation>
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
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an existing layout</source>
        <translation>Abre un diseño existente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>S&amp;end to device</source>
        <translation>&amp;Enviar al instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format toolbar</source>
        <translation>Barra de herramientas Formato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File toolbar</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal join</source>
        <translation>Juntar horizontalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical join</source>
        <translation>Juntar verticalmente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align center</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align middle</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align height</source>
        <translation>Igualar altura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align width</source>
        <translation>Igualar anchura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align left</source>
        <translation>Alinear texto a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align center</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align right</source>
        <translation>Alinear texto a la derecha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Airspaces</source>
        <translation>Espacios aéreos</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="-522"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Formating</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>The layout has been modified.</source>
        <translation>El diseño se ha modificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+12"/>
        <source>Save Layout</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <location line="-10"/>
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
        <location line="+17"/>
        <source>Load Layout</source>
        <translation>Cargar diseño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Diseños (*.ztl *.xml);;Archivos de diseño (*.ztl);;Archivos xml (*.xml)</translation>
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
        <translation>Diseños de página, espacios aéreos y firmware para los instrumentos de vuelo sin motor Zephrotec.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Layout has no elements!</source>
        <translation>¡El diseño no tiene elementos!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+18"/>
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
        <location line="+1"/>
        <source>Russian</source>
        <translation>Ruso</translation>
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
        <location filename="../src/link/progress.cpp" line="+11"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sending:</source>
        <translation>Enviando:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+79"/>
        <source>no sql driver!</source>
        <translation>¡no hay controlador SQL!</translation>
    </message>
    <message>
        <location filename="../src/catalog/fieldcatalog.cpp" line="+56"/>
        <source>Kxdesigner</source>
        <translation>Kxdesigner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not access DB!</source>
        <translation>¡no se pudo acceder a la base de datos!</translation>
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
        <location line="+4"/>
        <source>Airspace warning</source>
        <translation>Aviso de espacio aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrada en térmica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transición (salida de la térmica)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arriving at turnpoint</source>
        <translation>Llegada al punto de viraje</translation>
    </message>
    <message>
        <location line="+1"/>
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
    <name>ZtCommandSender</name>
    <message>
        <location filename="../src/link/ztcommandsender.cpp" line="+29"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+80"/>
        <source>Could not connect to device.</source>
        <translation>No se pudo conectar con el instrumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+7"/>
        <source>%1 not supported.</source>
        <translation>%1 no es compatible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-5"/>
        <source>Time out while sending to device.</source>
        <translation>Tiempo de espera agotado al enviar al instrumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>¡El instrumento no confirmó el mensaje final!</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-6"/>
        <source>All data sent.</source>
        <translation>Todos los datos enviados.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/firmware/firmwaresender.cpp" line="+91"/>
        <source>Firmware upload</source>
        <translation>Envío de firmware</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location line="+24"/>
        <source>Firmware files</source>
        <translation>Archivos de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>archivos de firmware (*.ztf)</translation>
    </message>
</context>
</TS>
