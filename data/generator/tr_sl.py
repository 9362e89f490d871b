# Slovenian translations (language 9).

FIELDS = """
Višina | Barometrska višina nad morjem, izračunana iz senzorja tlaka in QNH, nastavljenega v meniju višinomera.
Višina2 | Drugi višinomer: barometrska višina z lastnim izhodiščem, na primer ničla na pristanku ali standardnih 1013,25 hPa.
GPS višina | Višina nad morjem po GPS. Potrebuje 3D fiks in je manj mirna od barometrske višine.
Nad vzletom | Višina nad vzletiščem, merjena od višine, shranjene ob začetku leta.
Let.nivo | Tlačna višina v stotinah čevljev glede na 1013,25 hPa, kot jo uporablja kontrola zračnega prometa (FL 95 = 9500 ft).
Abs.tlak | Statični zračni tlak, ki ga meri senzor, v hektopaskalih, brez popravka QNH.
Vario | Trenutna navpična hitrost: dviganje pozitivno, padanje negativno. Z enakim dušenjem kot zvočni vario.
Povp.vario | Navpična hitrost, povprečena v času integracije iz menija varia; pokaže, kaj so zadnji krogi res prinesli.
Maks.dvig | Najmočnejše dviganje, izmerjeno od vzleta.
Maks.pad | Najmočnejše padanje, izmerjeno od vzleta.
Hitrost | Hitrost nad tlemi po GPS, vključno z vplivom vetra.
TAS | Prava zračna hitrost iz dodatne sonde za hitrost, popravljena za višino in temperaturo.
Povp.hitrost | Povprečna hitrost nad tlemi od vzleta.
Maks.hitrost | Največja hitrost nad tlemi od vzleta.
Opt.hitrost | Zračna hitrost, s katero je treba leteti v trenutni zračni masi pri izbrani vrednosti MacCready, po polari krila.
VMG | Del hitrosti nad tlemi, ki vas približuje naslednji obratni točki.
Hitr.vetra | Hitrost vetra, ocenjena iz zanašanja sledi GPS med kroženjem. Osveži se po vsakem polnem krogu.
Smer vetra | Smer, iz katere piha veter, v pravih stopinjah, ocenjena med kroženjem.
Smer | Smer gibanja nad tlemi po GPS v pravih stopinjah. Kot merilnik se prikaže kot vetrovnica.
Azimut | Smer proti aktivni točki v pravih stopinjah.
Povp.zavoj | Povprečna hitrost zavijanja v stopinjah na sekundo; enakomerna vrednost kaže pravilen krog.
Zem.širina | Trenutna zemljepisna širina po GPS v obliki koordinat, izbrani v nastavitvah.
"""

TEXTS = """
Nastavitve
Nazaj
Izhod
V redu
Prekliči
Da
Ne
Vklop
Izklop
Shrani
Vario
Višinomer
Zvok
Glasnost
Zaslon
Osvetlitev
Kontrast
Enote
Jezik
Časovni pas
Datum in čas
Baterija skoraj prazna!
Izklapljanje...
Izklopim?
Dnevnik letov
Leti
Ni posnetih letov
Izbrišem let?
Izbrišem vse lete?
Pomnilnik je poln!
Vzlet zaznan
Pristanek zaznan
Let se je začel
Let je končan
Prag dviganja
Prag padanja
Alarm padanja
Dušenje varia
Čas integracije
Frekvenca zvoka
Pisk pri dviganju
Zvok pri padanju
QNH
Nastavi višino
Popravek višine
Nastavi na GPS višino
Metrične
Imperialne
Enota višine
Enota hitrosti
Enota navpične hitrosti
Enota razdalje
Enota temperature
Metri
Čevlji
"""
