<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ASpaceList</name>
    <message>
        <location filename="../src/airspace/airspacebudget.cpp" line="+26"/>
        <source>Overflow!! %1%</source>
        <translation>Capacidade excedida!! %1%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../src/uploaddialogs/aspacelist.cpp" line="+139"/>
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
        <location line="+39"/>
        <source>Airspaces</source>
        <translation>Espaços aéreos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Memory used on instrument.</source>
        <translation>Memória usada no instrumento.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop reading; the files read before stay</source>
        <translation>Parar a leitura; os ficheiros lidos antes mantêm-se</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>txt Files (*.txt)</source>
        <translation>Ficheiros txt (*.txt)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Reading %1 (%2 of %3)…</source>
        <translation>A ler %1 (%2 de %3)…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1…</source>
        <translation>A ler %1…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading of %1 stopped; the files read before stay.</source>
        <translation>Leitura de %1 parada; os ficheiros lidos antes mantêm-se.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not read: %2</source>
        <translation>%1 não lido: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no airspace with a geometry (airspaces without any: %2).</source>
        <translation>%1 não contém nenhum espaço aéreo com geometria (espaços aéreos sem geometria: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no airspace with a geometry.</source>
        <translation>%1 não contém nenhum espaço aéreo com geometria.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: airspaces without a geometry left out: %2.</source>
        <translation>%1: espaços aéreos sem geometria excluídos: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 set aside (faulty records)</source>
        <translation>Excluídos: %1 (registos com erros)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The airspaces are still being sent. Stop the upload and close?</source>
        <translation>Os espaços aéreos ainda estão a ser enviados. Interromper o envio e fechar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument then holds an incomplete set of airspaces.</source>
        <translation>O instrumento ficará então com um conjunto incompleto de espaços aéreos.</translation>
    </message>
</context>
<context>
    <name>AirSpace</name>
    <message>
        <location filename="../src/airspace/airspacemodel.cpp" line="+89"/>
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
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Set aside, not sent.&lt;/b&gt; Line %1: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Excluído, não enviado.&lt;/b&gt; Linha %1: %2&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>coordinate without N/S or E/W letter</source>
        <translation>coordenada sem a letra N/S ou E/W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arc (DB) without two end points</source>
        <translation>arco (DB) sem dois pontos extremos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coordinate out of range</source>
        <translation>coordenada fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>radius not positive or too large</source>
        <translation>raio não positivo ou demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude out of range</source>
        <translation>altitude fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>circle or arc (DC, DA, DB) without a centre (V X=) after its AC</source>
        <translation>círculo ou arco (DC, DA, DB) sem centro (V X=) depois do respetivo AC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>altitude is not a number (inf or nan)</source>
        <translation>a altitude não é um número (inf ou nan)</translation>
    </message>
    <message>
        <location filename="../src/airspace/airspace.cpp" line="+594"/>
        <source>The file holds %1 MiB; airspace files larger than %2 MiB are not read.</source>
        <translation>O ficheiro tem %1 MiB; os ficheiros de espaços aéreos com mais de %2 MiB não são lidos.</translation>
    </message>
</context>
<context>
    <name>AirspaceMap</name>
    <message>
        <location filename="../src/planner/airspacemap.cpp" line="+460"/>
        <location line="+41"/>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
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
        <translation>&lt;br&gt;Base: %1&lt;br&gt;Teto: %2</translation>
    </message>
</context>
<context>
    <name>AirspacePlanner</name>
    <message>
        <location filename="../src/uploaddialogs/airspaceplanner.cpp" line="+24"/>
        <source>Fit to the instrument&apos;s memory</source>
        <translation>Ajustar à memória do instrumento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0; or right-click the map</source>
        <translation>45.9 6.1, 45°54&apos;N 6°07&apos;E ou N45 54.0 E006 07.0; ou clique direito no mapa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspace whose floor lies above this is left out. Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Os espaços aéreos cuja base fica acima são excluídos. Escreva metros (3000 ou 3000 m), pés (10000 ft) ou um nível de voo (FL95); deixe vazio para não haver limite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unticked classes are left out</source>
        <translation>As classes não assinaladas são excluídas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home:</source>
        <translation>Casa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes kept:</source>
        <translation>Classes mantidas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave out floors above:</source>
        <translation>Excluir bases acima de:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glider</source>
        <translation>Planador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every class; floors above FL 195 out</source>
        <translation>Todas as classes; bases acima de FL 195 excluídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paraglider</source>
        <translation>Parapente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classes E, F, G and W out; floors above 3500 m out</source>
        <translation>Classes E, F, G e W excluídas; bases acima de 3500 m excluídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No filter</source>
        <translation>Sem filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the airspaces nearest to home first, as many as the instrument holds</source>
        <translation>Assinala primeiro os espaços aéreos mais próximos de casa, tantos quantos o instrumento comporta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Presets:</source>
        <translation>Predefinições:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Not understood</source>
        <translation>Não entendido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type metres (3000 or 3000 m), feet (10000 ft) or a flight level (FL95); leave it empty for no limit.</source>
        <translation>Escreva metros (3000 ou 3000 m), pés (10000 ft) ou um nível de voo (FL95); deixe vazio para não haver limite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>= %1 m, FL %2</source>
        <translation>= %1 m, FL %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press Fit to tick the airspaces nearest to home, as many as the instrument holds.</source>
        <translation>Prima Ajustar para assinalar os espaços aéreos mais próximos de casa, tantos quantos o instrumento comporta.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No airspace passes the filters.</source>
        <translation>Nenhum espaço aéreo passa os filtros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not even the nearest airspace fits.</source>
        <translation>Nem o espaço aéreo mais próximo cabe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All %1 airspaces that pass the filters fit: %2 %</source>
        <translation>Cabem todos os %1 espaços aéreos que passam os filtros: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everything within %1 km of home: %2 %</source>
        <translation>Tudo num raio de %1 km de casa: %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type a home position, or right-click the map, then press Fit.</source>
        <translation>Escreva a posição de casa ou clique com o botão direito no mapa; depois prima Ajustar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home position not recognised: type it as 45.9 6.1, 45°54&apos;N 6°07&apos;E or N45 54.0 E006 07.0.</source>
        <translation>Posição de casa não reconhecida: escreva-a como 45.9 6.1, 45°54&apos;N 6°07&apos;E ou N45 54.0 E006 07.0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes and seconds of the home position must be below 60.</source>
        <translation>Os minutos e segundos da posição de casa têm de ser inferiores a 60.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home latitude must lie within 90° north or south.</source>
        <translation>A latitude de casa tem de estar entre 90° sul e 90° norte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The home longitude must lie within 180° east or west.</source>
        <translation>A longitude de casa tem de estar entre 180° oeste e 180° este.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+113"/>
        <source>Designs the screen pages of Zephrotec soaring instruments.</source>
        <translation>Desenha as páginas do ecrã dos instrumentos de voo à vela e voo livre Zephrotec.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout file (.ztl) to open.</source>
        <translation>Ficheiro de esquema (.ztl) a abrir.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Only one layout file can be opened at a time.</source>
        <translation>Só é possível abrir um ficheiro de esquema de cada vez.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <location filename="../src/firmware/firmwarefile.cpp" line="+68"/>
        <source>File does not exist!</source>
        <translation>O ficheiro não existe!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder: choose a firmware file (.ztf) in it.</source>
        <translation>%1 é uma pasta: escolha dentro dela um ficheiro de firmware (.ztf).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file!</source>
        <translation>Ficheiro inválido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupt firmware file!</source>
        <translation>Ficheiro de firmware danificado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown model!</source>
        <translation>modelo desconhecido!</translation>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move the selected elements by one pixel</source>
        <translation>Move os elementos selecionados um píxel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys</source>
        <translation>Teclas de seta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zephrotec Designer</source>
        <translation>Zephrotec Designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Zephrotec Designer arranges what the pages of a Zephrotec instrument show, sends the layout to the instrument, and also uploads airspaces and firmware.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O Zephrotec Designer organiza o que as páginas de um instrumento Zephrotec mostram, envia o esquema para o instrumento e também carrega espaços aéreos e firmware.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make a layout</source>
        <translation>Criar um esquema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The large frame is the instrument&apos;s screen for the current page. Drag an element from the palette on the right onto it; its properties dialog opens: choose the field it shows, its font and its place, then click OK. Drag an element to move it and drag its edges to resize it; the arrow keys move the selection by one pixel. Click with Shift held to select several elements; the Format menu aligns them and gives them the same size. Double-click an element to edit its properties again. Undo takes back the last change.&lt;/p&gt;&lt;p&gt;Save the layout with File, Save; layouts are files ending in .ztl.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A moldura grande é o ecrã do instrumento para a página atual. Arraste um elemento da paleta à direita para dentro dela; abre-se a janela das suas propriedades: escolha o campo que mostra, o tipo de letra e a posição e clique em OK. Arraste um elemento para o mover e arraste os seus limites para lhe alterar o tamanho; as teclas de seta movem a seleção um píxel. Clique com a tecla Shift premida para selecionar vários elementos; o menu Formatar alinha-os e dá-lhes o mesmo tamanho. Faça duplo clique num elemento para voltar a editar as suas propriedades. Desfazer anula a última alteração.&lt;/p&gt;&lt;p&gt;Guarde o esquema com Ficheiro, Guardar; os esquemas são ficheiros com a extensão .ztl.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unsaved changes</source>
        <translation>Alterações não guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;While a layout has unsaved changes, the program keeps a copy of it every minute. If the program or the computer stops before you save, the next start offers to restore the layout as it was.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enquanto um esquema tiver alterações não guardadas, o programa guarda uma cópia a cada minuto. Se o programa ou o computador parar antes de guardar, o arranque seguinte propõe restaurar o esquema tal como estava.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;If another program, or another window of this program, has changed the layout&apos;s file since you opened or saved it, Save asks before it replaces that file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se outro programa, ou outra janela deste programa, tiver alterado o ficheiro do esquema depois de o ter aberto ou guardado, Guardar pergunta antes de substituir esse ficheiro.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages and triggers</source>
        <translation>Páginas e acionadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The instrument has sixteen pages, shown as the small pictures on the left. Click one to edit that page. Double-click it to name the page, to choose the flight events (triggers) that bring it up, or to disable it. A trigger belongs to one page only: giving it to a page takes it from the page that had it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O instrumento tem dezasseis páginas, mostradas como pequenas imagens à esquerda. Clique numa delas para editar essa página. Faça duplo clique nela para dar nome à página, para escolher os eventos de voo (acionadores) que a fazem aparecer ou para a desativar. Um acionador pertence a uma só página: atribuí-lo a uma página retira-o da página que o tinha.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send it to the instrument</source>
        <translation>Enviar o esquema para o instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Connect the instrument by USB and switch it on, then choose File, Send to device. The program finds the instrument, checks its model and sends every page; a progress window shows how far it is. The instrument&apos;s model is chosen in Edit, Preferences.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ligue o instrumento por USB e ponha-o a funcionar; depois escolha Ficheiro, Enviar para o instrumento. O programa encontra o instrumento, verifica o modelo e envia todas as páginas; uma janela de progresso mostra em que ponto está. O modelo do instrumento escolhe-se em Editar, Preferências.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Airspaces</source>
        <translation>Espaços aéreos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Airspaces, click Open file and choose an airspace file in the OpenAir format. The list shows its airspaces and how much of the instrument&apos;s memory they take; Upload sends them to the instrument.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Em Ferramentas, Espaços aéreos, clique em Abrir ficheiro e escolha um ficheiro de espaços aéreos no formato OpenAir. A lista mostra os seus espaços aéreos e quanta memória do instrumento ocupam; o botão Enviar transfere-os para o instrumento.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;In Tools, Firmware, choose the firmware file (.ztf) and click Send to Instrument. Keep the instrument connected and powered until the upload has finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Em Ferramentas, Firmware, escolha o ficheiro de firmware (.ztf) e clique em Enviar para o instrumento. Mantenha o instrumento ligado e alimentado até o envio terminar.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial port permissions</source>
        <translation>Permissões da porta série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On Linux the instrument&apos;s port belongs to the group dialout. If the program cannot open the port, add yourself to that group once with&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;then log out and log in again, so that the new group takes effect.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No Linux, a porta do instrumento pertence ao grupo dialout. Se o programa não conseguir abrir a porta, adicione-se uma vez a esse grupo com&lt;/p&gt;&lt;pre&gt;sudo usermod -aG dialout $USER&lt;/pre&gt;&lt;p&gt;e depois termine a sessão e volte a iniciá-la, para que o novo grupo tenha efeito.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KxelementProp</name>
    <message>
        <location filename="../src/canvas/kxelementprop.cpp" line="+113"/>
        <source>Element properties</source>
        <translation>Propriedades do elemento</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Airspace map</source>
        <translation>Mapa de espaços aéreos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task map</source>
        <translation>Mapa da tarefa</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <translation>Largura</translation>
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
        <translation>Direita</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bellow</source>
        <translation>Por baixo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tiny</source>
        <translation>Muito pequeno</translation>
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
        <translation>O campo não é válido.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1: «%2» não é um número entre %3 e %4.</translation>
    </message>
</context>
<context>
    <name>LayoutCheck</name>
    <message>
        <location filename="../src/document/layoutcheck.cpp" line="+37"/>
        <location line="+16"/>
        <source>Unknown element</source>
        <translation>Elemento desconhecido</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data field</source>
        <translation>Campo de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial</source>
        <translation>Mostrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capsule bar</source>
        <translation>Barra em cápsula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notched scale</source>
        <translation>Escala com entalhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered scale</source>
        <translation>Escala numerada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace graph</source>
        <translation>Gráfico de evolução</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compass rose</source>
        <translation>Rosa dos ventos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speaker icon</source>
        <translation>Ícone de altifalante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell info icon</source>
        <translation>Ícone de rede móvel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery icon</source>
        <translation>Ícone de bateria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites icon</source>
        <translation>Ícone de satélites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pointer gauge</source>
        <translation>Indicador de ponteiro</translation>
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
        <translation>Mostrador %1</translation>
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
        <translation>em nenhuma página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on every page</source>
        <translation>em todas as páginas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>on page %1</source>
        <translation>na página %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on pages %1</source>
        <translation>nas páginas %1</translation>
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
        <translation>O esquema não tem nenhum elemento em nenhuma página: não há nada para enviar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: it is neither saved nor sent</source>
        <translation>%1: o elemento não é guardado nem enviado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has the kind code %2, which the editor does not know: it is sent as it is, and drawn as a box with a question mark</source>
        <translation>%1 tem o código de tipo %2, que o editor não conhece: o elemento é enviado tal como está e desenhado como uma caixa com um ponto de interrogação</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 shows field id %2, which model %3&apos;s catalog does not know</source>
        <translation>%1 mostra o identificador de campo %2, que o catálogo do modelo %3 não conhece</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 shows &quot;%2&quot;, which cannot be a dial</source>
        <translation>%1 mostra «%2», que não pode ser um mostrador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has the large font, which its field does not allow</source>
        <translation>%1 usa o tipo de letra grande, que o seu campo não permite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 at (%2, %3) size %4 x %5 reaches beyond the 240 x 320 screen</source>
        <translation>%1 em (%2, %3) com o tamanho %4 x %5 sai do ecrã de 240 x 320</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 has trigger bits 0x%2 that are never sent</source>
        <translation>A página %1 tem os bits de acionador 0x%2, que nunca são enviados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 is disabled: its triggers are not sent</source>
        <translation>A página %1 está desativada: os seus acionadores não são enviados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name of page %1 has characters that are sent as blanks</source>
        <translation>O nome da página %1 contém caracteres que são enviados como espaços</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of page %1 has characters the instrument cannot show</source>
        <translation>O nome da página %1 contém caracteres que o instrumento não consegue mostrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of page %1 is cut to %2 characters when sent</source>
        <translation>O nome da página %1 é cortado para %2 caracteres ao ser enviado</translation>
    </message>
</context>
<context>
    <name>LayoutCheckPanel</name>
    <message>
        <location filename="../src/mainwindow/layoutcheckpanel.cpp" line="+62"/>
        <source>Check before sending</source>
        <translation>Verificação antes do envio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout check finds nothing more: the layout is ready to send.</source>
        <translation>A verificação do esquema já não encontra nada: o esquema está pronto para ser enviado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The layout check found something the instrument may not show as you expect. Click a line to see its element.</source>
        <translation>A verificação do esquema encontrou algo que o instrumento pode não mostrar como espera. Clique numa linha para ver o respetivo elemento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send anyway</source>
        <translation>Enviar mesmo assim</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <location filename="../src/editing/layoutdocument.cpp" line="+126"/>
        <source>Page Properties</source>
        <translation>Propriedades da página</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add Element</source>
        <translation>Adicionar elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change Element</source>
        <translation>Alterar elemento</translation>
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
        <translation>%1 não estava em nenhuma das dezasseis páginas (Screens %2): agora o elemento não está em nenhuma página e não é guardado nem enviado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was also on pages beyond the sixteen (Screens %2): those were dropped, and it is %3 now.</source>
        <translation>%1 também estava em páginas além das dezasseis (Screens %2): essas foram descartadas e agora o elemento está %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 had the large font, which its field does not allow: it has the normal font now.</source>
        <translation>%1 tinha o tipo de letra grande, que o seu campo não permite: agora tem o tipo de letra normal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 had the range %2 to %3, beyond %4 to %5: it is %6 to %7 now.</source>
        <translation>%1 tinha o intervalo de %2 a %3, fora de %4 a %5: agora é de %6 a %7.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>the layout could not be encoded</source>
        <translation>não foi possível codificar o esquema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write the layout file %1:
%2.</source>
        <translation>Não é possível escrever o ficheiro de esquema %1:
%2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+20"/>
        <source>Cannot read the layout file %1:
%2.</source>
        <translation>Não é possível ler o ficheiro de esquema %1:
%2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no layout in the file</source>
        <translation>o ficheiro não contém nenhum esquema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The layout file %1 is damaged at line %2: %3.
Only the part before that line was loaded.</source>
        <translation>O ficheiro de esquema %1 está danificado na linha %2: %3.
Só foi carregada a parte anterior a essa linha.</translation>
    </message>
</context>
<context>
    <name>LayoutRecovery</name>
    <message>
        <location filename="../src/document/layoutrecovery.cpp" line="+48"/>
        <source>The folder %1 cannot be made</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No copy can be kept in %1</source>
        <translation>Não é possível guardar uma cópia em %1</translation>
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
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start a new layout</source>
        <translation>Cria um esquema novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing layout</source>
        <translation>Abre um esquema existente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout</source>
        <translation>Guarda o esquema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the layout under a new name</source>
        <translation>Guarda o esquema com outro nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this recently used layout</source>
        <translation>Abre este esquema usado recentemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;end to device</source>
        <translation>&amp;Enviar para o instrumento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Send the layout to the instrument connected by USB</source>
        <translation>Envia o esquema para o instrumento ligado por USB</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Take back the last change</source>
        <translation>Desfaz a última alteração</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Make the last undone change again</source>
        <translation>Refaz a última alteração desfeita</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected elements from the current page</source>
        <translation>Remove os elementos selecionados da página atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the field, font and place of the selected element</source>
        <translation>Edita o campo, o tipo de letra e a posição do elemento selecionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the language and the target instrument</source>
        <translation>Escolhe o idioma e o instrumento de destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the formatting toolbar</source>
        <translation>Mostra ou oculta a barra de ferramentas Formatação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the file toolbar</source>
        <translation>Mostra ou oculta a barra de ferramentas Ficheiro</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Line up the top edges of the selected elements</source>
        <translation>Alinha os limites superiores dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the bottom edges of the selected elements</source>
        <translation>Alinha os limites inferiores dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the left edges of the selected elements</source>
        <translation>Alinha os limites esquerdos dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line up the right edges of the selected elements</source>
        <translation>Alinha os limites direitos dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put two selected elements side by side, sharing an edge</source>
        <translation>Coloca dois elementos selecionados lado a lado, com um limite comum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the lower of two selected elements right under the upper one</source>
        <translation>Coloca o inferior de dois elementos selecionados imediatamente abaixo do superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Center the selected elements horizontally</source>
        <translation>Centra horizontalmente os elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the selected elements vertically</source>
        <translation>Centra verticalmente os elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same height</source>
        <translation>Dá aos elementos selecionados a mesma altura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the selected elements the same width</source>
        <translation>Dá aos elementos selecionados a mesma largura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the left</source>
        <translation>Alinha à esquerda o texto dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center the text of the selected elements</source>
        <translation>Centra o texto dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align the text of the selected elements to the right</source>
        <translation>Alinha à direita o texto dos elementos selecionados</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Open an OpenAir airspace file and send its airspaces to the instrument</source>
        <translation>Abre um ficheiro de espaços aéreos OpenAir e envia os seus espaços aéreos para o instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send a new firmware to the instrument</source>
        <translation>Envia um firmware novo para o instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read how to make a layout and send it to the instrument</source>
        <translation>Explica como criar um esquema e enviá-lo para o instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List the keys of the commands</source>
        <translation>Lista as teclas dos comandos</translation>
    </message>
    <message>
        <location line="+908"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="-907"/>
        <source>Show the program&apos;s version</source>
        <translation>Mostra a versão do programa</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Save your changes: no copy of them can be kept for recovery (%1).</source>
        <translation>Guarde as suas alterações: não é possível guardar uma cópia para recuperação (%1).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked again at the next start; a discarded copy is deleted.</source>
        <translation>Cópia de %1. Deseja restaurá-la agora? Se cancelar, a pergunta repete-se no próximo arranque; uma cópia rejeitada é eliminada.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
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
        <translation>&amp;Copiar página para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Page To</source>
        <translation>&amp;Mover página para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Swap Page With</source>
        <translation>&amp;Trocar página com</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make another page a copy of the current page</source>
        <translation>Torna outra página uma cópia da página atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the current page at another place; the pages between close up</source>
        <translation>Põe a página atual noutro lugar; as páginas intermédias deslocam-se</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exchange the current page with another page</source>
        <translation>Troca a página atual com outra página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormatar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formating</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard and take them off the pages</source>
        <translation>Põe os elementos selecionados na área de transferência e remove-os das páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the selected elements on the clipboard</source>
        <translation>Põe os elementos selecionados na área de transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put the elements of the clipboard on the current page</source>
        <translation>Põe os elementos da área de transferência na página atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dupl&amp;icate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Put a copy of the selected elements beside them</source>
        <translation>Põe uma cópia dos elementos selecionados ao lado deles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select every element of the current page</source>
        <translation>Seleciona todos os elementos da página atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on Pa&amp;ges...</source>
        <translation>Mostrar nas pá&amp;ginas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the pages that show the selected elements</source>
        <translation>Escolhe as páginas que mostram os elementos selecionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the editor</source>
        <translation>Fecha o editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page &amp;Properties...</source>
        <translation>&amp;Propriedades da página...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name the current page, choose its triggers, enable or disable it</source>
        <translation>Dá nome à página atual, escolhe os seus acionadores, ativa-a ou desativa-a</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Snap to &amp;Grid</source>
        <translation>Ajustar à &amp;grelha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Let dragged elements catch on a grid and on the edges of the screen and of other elements</source>
        <translation>Faz os elementos arrastados ajustarem-se a uma grelha e às margens do ecrã e dos outros elementos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;1 pixel</source>
        <translation>&amp;1 píxel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;2 pixels</source>
        <translation>&amp;2 píxeis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;5 pixels</source>
        <translation>&amp;5 píxeis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1&amp;0 pixels</source>
        <translation>1&amp;0 píxeis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pr&amp;eferences...</source>
        <translation>Pre&amp;ferências...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Format toolbar</source>
        <translation>Barra de ferramentas &amp;Formatação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F&amp;ile toolbar</source>
        <translation>Barra de ferramentas F&amp;icheiro</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Align &amp;top</source>
        <translation>Alinhar &amp;acima</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).</source>
        <translation>Foi pedido ao editor que terminasse, mas não é possível guardar uma cópia das suas alterações não guardadas (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them now. Asked to stop again, the editor ends without them.</source>
        <translation>Guarde-as agora. Se lhe for pedido novamente que termine, o editor termina sem elas.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zephrotec Designer stopped before your changes to a new layout were saved.</source>
        <translation>O Zephrotec Designer terminou antes de as suas alterações a um novo esquema serem guardadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zephrotec Designer stopped before your changes to %1 were saved.</source>
        <translation>O Zephrotec Designer terminou antes de as suas alterações a %1 serem guardadas.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Align &amp;bottom</source>
        <translation>Alinhar a&amp;baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;left</source>
        <translation>Alinhar à &amp;esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align &amp;right</source>
        <translation>Alinhar à &amp;direita</translation>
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
        <translation>Igualar &amp;largura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text &amp;align left</source>
        <translation>Alinhar te&amp;xto à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ce&amp;nter</source>
        <translation>Ce&amp;ntrar texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text align ri&amp;ght</source>
        <translation>Alin&amp;har texto à direita</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>&amp;Airspaces...</source>
        <translation>&amp;Espaços aéreos...</translation>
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
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>The layout is still being sent to the instrument.</source>
        <translation>O esquema ainda está a ser enviado para o instrumento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit anyway? The instrument would be left with an incomplete set of pages; send the layout again to complete it.</source>
        <translation>Sair mesmo assim? O instrumento ficaria com um conjunto incompleto de páginas; envie novamente o esquema para o completar.</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Align Top</source>
        <translation>Alinhar acima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Bottom</source>
        <translation>Alinhar abaixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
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
        <translation>Igualar largura</translation>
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
        <translation>Alinhar texto à esquerda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Center</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Align Right</source>
        <translation>Alinhar texto à direita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Removed from %1 pages</source>
        <translation>Seleção removida de %1 páginas</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The clipboard holds no layout elements: nothing was pasted.</source>
        <translation>A área de transferência não contém elementos de esquema: nada foi colado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no free place on this page where the copies could be seen: nothing was added.</source>
        <translation>Não há nenhum lugar livre nesta página onde as cópias fiquem visíveis: nada foi adicionado.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Show on Pages</source>
        <translation>Mostrar nas páginas</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Page</source>
        <translation>Copiar página</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Swap Pages</source>
        <translation>Trocar páginas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move Page</source>
        <translation>Mover página</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The layout has been modified.</source>
        <translation>O esquema foi modificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save your changes?</source>
        <translation>Deseja guardar as alterações?</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+21"/>
        <location line="+18"/>
        <source>Save Layout</source>
        <translation>Guardar esquema</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>%1 was changed by another program after you opened or saved it.</source>
        <translation>%1 foi alterado por outro programa depois de o ter aberto ou guardado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to replace it? The changes made there will be lost.</source>
        <translation>Deseja substituí-lo? As alterações feitas lá perder-se-ão.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (repaired).ztl</source>
        <translation>%1 (reparado).ztl</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+20"/>
        <source>Load Layout</source>
        <translation>Carregar esquema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)</source>
        <translation>Esquemas (*.ztl *.xml);;Ficheiros de esquema (*.ztl);;Ficheiros xml (*.xml)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 was opened with changes the instrument needs:</source>
        <translation>%1 foi aberto com alterações de que o instrumento precisa:</translation>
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
        <translation>Esquemas de página, espaços aéreos e firmware para os instrumentos de voo à vela e voo livre Zephrotec.</translation>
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
        <translation>Dados do mapa: Natural Earth (domínio público); localidades: GeoNames (CC BY 4.0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (partly loaded, not saved)</source>
        <translation>%1 (carregado em parte, não guardado)</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+19"/>
        <source>Layout has no elements!</source>
        <translation>O esquema não tem elementos!</translation>
    </message>
</context>
<context>
    <name>PageMaskDialog</name>
    <message>
        <location filename="../src/mainwindow/pagemaskdialog.cpp" line="+14"/>
        <source>Show on Pages</source>
        <translation>Mostrar nas páginas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pages that show the selected elements:</source>
        <translation>Páginas que mostram os elementos selecionados:</translation>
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
        <location line="+3"/>
        <source>Russian (field names only, menus in English)</source>
        <translation>Russo (apenas nomes dos campos, menus em inglês)</translation>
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
        <location filename="../src/uploaddialogs/progress.cpp" line="+42"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending:</source>
        <translation>A enviar:</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+52"/>
        <source>Looking for the instrument...</source>
        <translation>A procurar o instrumento...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+43"/>
        <source>no sql driver!</source>
        <translation>nenhum controlador SQL!</translation>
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
        <translation>não foi possível aceder à base de dados!</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The downloaded field catalog was not installed because it has fewer fields for the %1 than the one in use (%2 instead of %3).</source>
        <translation>O catálogo de campos transferido não foi instalado porque tem menos campos para %1 do que o que está em uso (%2 em vez de %3).</translation>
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
        <location line="+31"/>
        <source>Airspace warning</source>
        <translation>Aviso de espaço aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entering thermal</source>
        <translation>Entrada em térmica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition (leaving thermal)</source>
        <translation>Transição (saída da térmica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arriving at turnpoint</source>
        <translation>Chegada ao ponto de viragem</translation>
    </message>
    <message>
        <location line="+0"/>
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
        <translation>Acionadores: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled: the instrument skips this page</source>
        <translation>Desativada: o instrumento ignora esta página</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/app/startup.cpp" line="+12"/>
        <source>The downloaded field catalog cannot be used; the program&apos;s own catalog is used instead.</source>
        <translation>O catálogo de campos transferido não pode ser usado; é usado o catálogo do próprio programa.</translation>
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
        <translation>Não tem permissão para abrir %1: adicione o seu utilizador ao grupo dialout: sudo usermod -aG dialout $USER, e depois volte a iniciar sessão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 está em uso por outro programa: feche esse programa e tente novamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An upload to the instrument on %1 is in progress: wait until it has ended and try again.</source>
        <translation>Está em curso um envio para o instrumento em %1: aguarde até que termine e tente novamente.</translation>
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
        <translation>Não foi possível ligar ao instrumento.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>The connection to the device was lost: check the cable and send again.</source>
        <translation>Perdeu-se a ligação ao instrumento: verifique o cabo e envie novamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload cancelled before anything was sent: the instrument keeps what it held before.</source>
        <translation>Envio cancelado antes de ser enviado qualquer dado: o instrumento mantém o que tinha antes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All data sent: the instrument had acknowledged every sentence before the cancel.</source>
        <translation>Todos os dados enviados: o instrumento tinha confirmado cada frase antes do cancelamento.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Instrument %1 is not supported.</source>
        <translation>O instrumento %1 não é suportado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not supported.</source>
        <translation>%1 não é suportado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected to %1.</source>
        <translation>Ligado a %1.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Time out while sending to device.</source>
        <translation>Tempo esgotado ao enviar para o instrumento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device did not confirm final message!</source>
        <translation>O instrumento não confirmou a mensagem final!</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>(sentence %1 of %2)</source>
        <translation>(frase %1 de %2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Upload cancelled: the instrument now holds an incomplete set.</source>
        <translation>Envio cancelado: o instrumento tem agora um conjunto incompleto.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All data sent.</source>
        <translation>Todos os dados enviados.</translation>
    </message>
</context>
<context>
    <name>firmwareSender</name>
    <message>
        <location filename="../src/uploaddialogs/firmwaresender.cpp" line="+100"/>
        <location line="+161"/>
        <source>Firmware upload</source>
        <translation>Envio de firmware</translation>
    </message>
    <message>
        <location line="-153"/>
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
        <location line="+29"/>
        <source>Firmware files</source>
        <translation>Ficheiros de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware files (*.ztf)</source>
        <translation>ficheiros de firmware (*.ztf)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Stop the firmware upload?</source>
        <translation>Interromper o envio do firmware?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 blocks have been sent. If you stop now, the instrument&apos;s firmware is incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>Foram enviados %1 de %2 blocos. Se interromper agora, o firmware do instrumento fica incompleto: reinicie o instrumento no carregador de arranque (modo de atualização) e envie novamente o firmware.</translation>
    </message>
</context>
<context>
    <name>firmwareToDevice</name>
    <message>
        <location filename="../src/firmware/firmwaretodevice.cpp" line="+149"/>
        <source>No instrument is connected!</source>
        <translation>Nenhum instrumento ligado!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Firmware for the older instruments cannot be sent over USB.</source>
        <translation>O firmware dos instrumentos mais antigos não pode ser enviado por USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This firmware is not for the %1</source>
        <translation>Este firmware não se destina a %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Firmware file too large.</source>
        <translation>Ficheiro de firmware demasiado grande.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The firmware file cannot be read.</source>
        <translation>Não é possível ler o ficheiro de firmware.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Upload stopped after %1 of %2 blocks.</source>
        <translation>Envio interrompido após %1 de %2 blocos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something answered for %1 s, but not as a boot loader does (%2 bytes such as &quot;%3&quot;): switch the instrument on in update mode and press Send again.</source>
        <translation>Algo respondeu durante %1 s, mas não como um carregador de arranque (%2 bytes como «%3»): ligue o instrumento em modo de atualização e prima Enviar novamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No boot loader answered for %1 s: switch the instrument on in update mode and press Send again.</source>
        <translation>Nenhum carregador de arranque respondeu durante %1 s: ligue o instrumento em modo de atualização e prima Enviar novamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The boot loader asked for no new block for %1 s: switch the instrument off and on in update mode and press Send again.</source>
        <translation>O carregador de arranque não pediu nenhum bloco novo durante %1 s: desligue e volte a ligar o instrumento em modo de atualização e prima Enviar novamente.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The instrument hung up after %1 of %2 blocks.</source>
        <translation>O instrumento cortou a ligação após %1 de %2 blocos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instrument not responding.</source>
        <translation>O instrumento não responde.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Waiting...%1</source>
        <translation>A aguardar...%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Programing...</source>
        <translation>A programar...</translation>
    </message>
    <message>
        <location line="-310"/>
        <source>The instrument in update mode reports model %1 (%2); this firmware is for the %3.</source>
        <translation>O instrumento em modo de atualização indica o modelo %1 (%2); este firmware destina-se a %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument in update mode reports model %1, which is no known model (1 to 5); this firmware is for the %2.</source>
        <translation>O instrumento em modo de atualização indica o modelo %1, que não é nenhum modelo conhecido (1 a 5); este firmware destina-se a %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the byte 0x%1</source>
        <translation>o byte 0x%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The instrument in update mode answers %1 where its model digit (1 to 5) belongs; this firmware is for the %2.</source>
        <translation>O instrumento em modo de atualização envia %1 no lugar do algarismo do modelo (1 a 5); este firmware destina-se a %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The instrument&apos;s firmware is now incomplete: restart the instrument into its boot loader (update mode) and send the firmware again.</source>
        <translation>O firmware do instrumento está agora incompleto: reinicie o instrumento no carregador de arranque (modo de atualização) e envie novamente o firmware.</translation>
    </message>
    <message>
        <location line="+293"/>
        <source>Data timeout...%1</source>
        <translation>Tempo esgotado à espera de dados...%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
</TS>
