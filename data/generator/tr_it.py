# Italian translations (language 6).

FIELDS = """
Quota | Quota barometrica sul livello del mare, ricavata dal sensore di pressione e dal QNH impostato nel menu altimetro.
Quota2 | Secondo altimetro: quota barometrica con un proprio riferimento, per esempio azzerata all'atterraggio o impostata su 1013,25 hPa.
Quota GPS | Quota sul livello del mare fornita dal GPS. Richiede un fix 3D ed è meno stabile della quota barometrica.
Su Decollo | Altezza sopra il decollo, misurata dalla quota registrata all'inizio del volo.
Livello Volo | Quota di pressione in centinaia di piedi riferita a 1013,25 hPa, come la usa il controllo del traffico aereo (FL 95 = 9500 ft).
Press.Ass. | Pressione statica misurata dal sensore, in ettopascal, senza correzione QNH.
Vario | Velocità verticale istantanea: salita positiva, discesa negativa. Usa lo stesso smorzamento del vario acustico.
Vario Medio | Velocità verticale media sul tempo di integrazione impostato nel menu vario; mostra quanto hanno reso davvero gli ultimi giri.
Salita Max. | Tasso di salita più forte misurato dal decollo.
Discesa Max. | Tasso di discesa più forte misurato dal decollo.
Velocità | Velocità al suolo fornita dal GPS, compreso l'effetto del vento.
TAS | Velocità vera all'aria dalla sonda di velocità opzionale, corretta per quota e temperatura.
Vel.Media | Velocità media al suolo dal decollo.
Vel.Max. | Velocità al suolo più alta raggiunta dal decollo.
Vel.Ottimale | Velocità all'aria da tenere nella massa d'aria attuale per il valore MacCready scelto, secondo la polare della vela.
VMG | Parte della velocità al suolo che ti avvicina alla prossima boa.
Vel.Vento | Velocità del vento stimata dalla deriva della traccia GPS in spirale. Aggiornata dopo ogni giro completo.
Dir.Vento | Direzione da cui soffia il vento, in gradi veri, stimata in spirale.
Rotta | Rotta al suolo fornita dal GPS, in gradi veri. Come quadrante viene mostrata come rosa dei venti.
Direzione WP | Direzione verso la boa attiva, in gradi veri.
Virata Media | Velocità media di virata in gradi al secondo; un valore costante indica una spirale regolare.
Latitudine | Latitudine attuale dal GPS, nel formato di coordinate scelto nelle impostazioni.
Longitudine | Longitudine attuale dal GPS, nel formato di coordinate scelto nelle impostazioni.
Guadagno | Quota guadagnata nella termica attuale, dalla quota in cui hai iniziato a spiralare.
Guad./Perd. | Quota guadagnata o persa dall'ultimo passaggio tra salita e planata.
Quota Max. | Quota barometrica più alta raggiunta nel volo.
Top Termica | Quota a cui è finita l'ultima termica, un'indicazione per la base della prossima.
Durata Term. | Tempo trascorso nella termica attuale dall'inizio della spirale.
"""

TEXTS = """
Impostazioni
Indietro
Esci
OK
Annulla
Sì
No
Acceso
Spento
Salva
Vario
Altimetro
Suono
Volume
Display
Retroilluminazione
Contrasto
Unità
Lingua
Fuso orario
Data e ora
Batteria scarica!
Spegnimento...
Spegnere?
Libretto di volo
Voli
Nessun volo registrato
Eliminare il volo?
Eliminare tutti i voli?
Memoria piena!
Decollo rilevato
Atterraggio rilevato
Volo iniziato
Volo terminato
Soglia di salita
Soglia di discesa
Allarme di discesa
Smorzamento vario
Tempo di integrazione
Frequenza audio
Bip in salita
Suono in discesa
QNH
Imposta quota
Correzione quota
Imposta quota GPS
Metrico
Imperiale
Unità di quota
Unità di velocità
Unità di velocità verticale
Unità di distanza
Unità di temperatura
Metri
Piedi
km/h
mph
nodi
m/s
ft/min
km
mi
NM
Celsius
Fahrenheit
hPa
inHg
Pagine
Pagina
Pagina successiva
Pagina precedente
Cambio pagina automatico
Ripristino di fabbrica
Ripristinare tutte le impostazioni?
Versione firmware
Numero di serie
Informazioni
USB collegato
In carica
"""
