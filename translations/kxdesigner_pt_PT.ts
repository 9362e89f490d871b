<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+38"/>
        <source>Overflow!! %1%</source>
        <translation>Capacidade excedida!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/airspace/aspacelist.cpp" line="+60"/>
        <source>Airspace</source>
        <translation>Espaço aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Airspaces</source>
        <translation>Espaços aéreos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Memory used on instrument.</source>
        <translation>Memória usada no instrumento.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>txt Files (*.txt)</source>
        <translation>Ficheiros txt (*.txt)</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+124"/>
        <source>R restricted</source>
        <translation>R área restrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q danger</source>
        <translation>Q área perigosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P prohibited</source>
        <translation>P área proibida</translation>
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
        <translation>GP proibido a planadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTR CTR</source>
        <translation>CTR CTR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W Wave Window</source>
        <translation>W janela de onda</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+38"/>
        <source>Element properties</source>
        <translation>Propriedades do elemento</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Data field</source>
        <translation>Campo de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Airspace map</source>
        <translation>Mapa de espaços aéreos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Task map</source>
        <translation>Mapa da tarefa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Direção</translation>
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
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align</source>
        <translation>Alinhamento</translation>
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
        <translation>Contorno</translation>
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
        <translation>Largura</translation>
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
        <translation>Direita</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bellow</source>
        <translation>Por baixo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Tiny</source>
        <translation>Muito pequeno</translation>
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
        <translation>O campo não é válido.</translation>
    </message>
</context>
<context>
    <name>LayoutFile</name>
    <message>
        <location filename="../src/document/layoutfile.cpp" line="+280"/>
        <source>no layout in the file</source>
        <translation>o ficheiro não contém nenhum esquema</translation>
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
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an existing layout</source>
        <translation>Abre um esquema existente</translation>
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
        <translation>&amp;Enviar para o instrumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Properties</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Format toolbar</source>
        <translation>Barra de ferramentas Formatação</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File toolbar</source>
        <translation>Barra de ferramentas Ficheiro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Align top</source>
        <translation>Alinhar acima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align bottom</source>
        <translation>Alinhar abaixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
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
        <translation>Igualar largura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align left</source>
        <translation>Alinhar texto à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text align center</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align right</source>
        <translation>Alinhar texto à direita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Airspaces</source>
        <translation>Espaços aéreos</translation>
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
        <translation>&amp;Ficheiro</translation>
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
        <translation>F&amp;ormatar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Formating</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>The layout has been modified.</source>
        <translation>O esquema foi modificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Deseja guardar as alterações?</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+12"/>
        <source>Save Layout</source>
        <translation>Guardar esquema</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Layout Files (*.ztl)</source>
        <translation>Ficheiros de esquema (*.ztl)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 already exists.</source>
        <translation>%1 já existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Load Layout</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Esquemas (*.ztl *.xml);;Ficheiros de esquema (*.ztl);;Ficheiros xml (*.xml)</translation>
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
        <translation>Esquemas de página, espaços aéreos e firmware para os instrumentos de voo à vela e voo livre Zephrotec.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Layout has no elements!</source>
        <translation>O esquema não tem elementos!</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/app/preferencesdialog.cpp" line="+18"/>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../src/link/progress.cpp" line="+11"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sending:</source>
        <translation>A enviar:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+79"/>
        <source>no sql driver!</source>
        <translation>nenhum controlador SQL!</translation>
    </message>
    <message>
        <location filename="../src/catalog/fieldcatalog.cpp" line="+56"/>
        <source>Kxdesigner</source>
        <translation>Kxdesigner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>could not access DB!</source>
        <translation>não foi possível aceder à base de dados!</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <location filename="../src/canvas/screenlayout.cpp" line="+37"/>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutProps</name>
    <message>
        <location filename="../src/canvas/screenlayoutprops.cpp" line="+13"/>
        <source>Page properties</source>
        <translation>Propriedades da página</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page Names</source>
        <translation>Nome da página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enabled</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Airspace warning</source>
        <translation>Aviso de espaço aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrada em térmica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transição (saída da térmica)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arriving at turnpoint</source>
        <translation>Chegada ao ponto de viragem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start opened</source>
        <translation>Partida aberta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power up</source>
        <translation>Arranque</translation>
    </message>
</context>
<context>
    <name>ZtCommandSender</name>
    <message>
        <location filename="../src/link/ztcommandsender.cpp" line="+29"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+80"/>
        <source>Could not connect to device.</source>
        <translation>Não foi possível ligar ao instrumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+7"/>
        <source>%1 not supported.</source>
        <translation>%1 não é suportado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Ligado a %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-5"/>
        <source>Time out while sending to device.</source>
        <translation>Tempo esgotado ao enviar para o instrumento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../tools/cli/linkcommands.cpp" line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>O instrumento não confirmou a mensagem final!</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../tools/cli/linkcommands.cpp" line="-6"/>
        <source>All data sent.</source>
        <translation>Todos os dados enviados.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/firmware/firmwaresender.cpp" line="+91"/>
        <source>Firmware upload</source>
        <translation>Envio de firmware</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Firmware file name:</source>
        <translation>Nome do ficheiro de firmware:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Send to Instrument</source>
        <translation>Enviar para o instrumento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Firmware files</source>
        <translation>Ficheiros de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>ficheiros de firmware (*.ztf)</translation>
    </message>
</context>
</TS>
