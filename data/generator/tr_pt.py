# Portuguese translations (language 2).

FIELDS = """
Altitude | Altitude barométrica acima do nível do mar, obtida do sensor de pressão e do QNH definido no menu do altímetro.
Altitude2 | Segundo altímetro: altitude barométrica com referência própria, por exemplo zerada no local de aterragem ou ajustada para 1013,25 hPa.
Alt.GPS | Altitude acima do nível do mar indicada pelo GPS. Precisa de um fix 3D e é menos estável do que a altitude barométrica.
Acima Desc. | Altura acima da descolagem, medida a partir da altitude registada no início do voo.
Nível Voo | Altitude de pressão em centenas de pés referida a 1013,25 hPa, como usada pelo controlo de tráfego aéreo (FL 95 = 9500 ft).
Pressão Abs. | Pressão estática medida pelo sensor, em hectopascais, sem correção de QNH.
Vario | Velocidade vertical instantânea: subida positiva, descida negativa. Usa o mesmo amortecimento que o vario sonoro.
Vario Médio | Velocidade vertical média no tempo de integração definido no menu do vario; mostra o que as últimas voltas renderam de facto.
Subida Máx. | Maior taxa de subida medida desde a descolagem.
Desc.Máx. | Maior taxa de descida medida desde a descolagem.
Velocidade | Velocidade em relação ao solo dada pelo GPS, incluindo o efeito do vento.
TAS | Velocidade verdadeira do ar, da sonda de velocidade opcional, corrigida para a altitude e a temperatura.
Vel.Média | Velocidade média em relação ao solo desde a descolagem.
Vel.Máx. | Maior velocidade em relação ao solo atingida desde a descolagem.
Vel.Ideal | Velocidade do ar a voar na massa de ar atual para o valor de MacCready escolhido, segundo a polar da asa.
VMG | Parte da velocidade em relação ao solo que o aproxima do próximo ponto de viragem.
Vel.Vento | Velocidade do vento estimada pela deriva do rasto GPS durante as voltas. Atualizada após cada volta completa.
Dir.Vento | Direção de onde sopra o vento, em graus verdadeiros, estimada durante as voltas.
Rumo | Rumo sobre o solo dado pelo GPS, em graus verdadeiros. Como mostrador aparece como rosa dos ventos.
Azimute | Direção para o ponto ativo, em graus verdadeiros.
Taxa Viragem | Taxa de viragem média em graus por segundo; um valor constante indica uma volta regular.
Latitude | Latitude atual dada pelo GPS, no formato de coordenadas escolhido nas definições.
Longitude | Longitude atual dada pelo GPS, no formato de coordenadas escolhido nas definições.
Ganho Alt. | Altura ganha na térmica atual, a partir da altitude em que começou a rodar.
Ganho/Perda | Altura ganha ou perdida desde a última mudança entre subir e planar.
Alt.Máx. | Maior altitude barométrica atingida no voo.
Topo Térmica | Altitude onde terminou a última térmica, uma pista para a base da seguinte.
Dur.Térmica | Tempo passado na térmica atual desde que começou a rodar.
Rend.Térmica | Subida média da térmica atual: altura ganha a dividir pelo tempo a rodar nela.
Dist.Térmica | Distância de regresso ao centro da última térmica.
"""

TEXTS = """
Definições
Voltar
Sair
OK
Cancelar
Sim
Não
Ligado
Desligado
Guardar
Vario
Altímetro
Som
Volume
Ecrã
Retroiluminação
Contraste
Unidades
Idioma
Fuso horário
Data e hora
Bateria fraca!
A desligar...
Desligar?
Registo de voos
Voos
Nenhum voo registado
Apagar voo?
Apagar todos os voos?
Memória cheia!
Descolagem detetada
Aterragem detetada
Voo iniciado
Voo terminado
Limiar de subida
Limiar de descida
Alarme de descida
Amortecimento do vario
Tempo de integração
Frequência do som
Bip ao subir
Som ao descer
QNH
Definir altitude
Correção de altitude
Repor altitude GPS
Métrico
Imperial
Unidade de altitude
Unidade de velocidade
Unidade de velocidade vertical
Unidade de distância
Unidade de temperatura
Metros
Pés
km/h
mph
nós
m/s
ft/min
km
mi
mn
Celsius
Fahrenheit
hPa
inHg
Páginas
Página
Página seguinte
Página anterior
Mudança automática de página
Repor valores de fábrica
Repor todas as definições?
Versão do firmware
Número de série
Acerca de
USB ligado
A carregar
Bateria cheia
GPS
A procurar satélites
Fix GPS obtido
Fix GPS perdido
Sem fix GPS
Satélites
Formato de coordenadas
Pontos
Adicionar ponto
Editar ponto
Apagar ponto
Nome do ponto
Pontos mais próximos
Ir para
Marcar posição
Prova
Nova prova
Editar prova
Apagar prova
Ativar prova
Prova ativa
Prova concluída
Ponto de viragem atingido
Próximo ponto de viragem
Partida
Meta
Meta atingida!
Partida aberta
Partida fechada
Partida em
Raio do cilindro
Saída do cilindro
Entrada no cilindro
Espaço aéreo
Aviso de espaço aéreo
A entrar em espaço aéreo!
Dentro de espaço aéreo!
Espaço aéreo à frente
Espaço aéreo abaixo
Espaço aéreo acima
Distância de aviso
Altitude de aviso
Ignorar espaço aéreo
Ficheiro de espaço aéreo carregado
Nenhum espaço aéreo carregado
Mapa
Zoom do mapa
Orientação do mapa
Norte para cima
Rumo para cima
Competição
Corrida até à meta
Tempo decorrido
"""
