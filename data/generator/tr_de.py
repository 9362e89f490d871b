# German translations (language 5).

FIELDS = """
Höhe | Barometrische Höhe über dem Meeresspiegel, aus dem Drucksensor und dem im Höhenmesser-Menü eingestellten QNH.
Höhe2 | Zweiter Höhenmesser: barometrische Höhe mit eigenem Bezug, zum Beispiel am Landeplatz auf null gesetzt oder auf Standard 1013,25 hPa.
GPS-Höhe | Höhe über dem Meeresspiegel laut GPS. Benötigt einen 3D-Fix und ist unruhiger als die barometrische Höhe.
Üb.Start | Höhe über dem Startplatz, gemessen ab der bei Flugbeginn gespeicherten Höhe.
Flugfläche | Druckhöhe in hundert Fuß bezogen auf 1013,25 hPa, wie sie die Flugsicherung verwendet (FL 95 = 9500 ft).
Abs.Druck | Vom Sensor gemessener statischer Luftdruck in Hektopascal, ohne QNH-Korrektur.
Vario | Momentane Vertikalgeschwindigkeit: Steigen positiv, Sinken negativ. Mit derselben Dämpfung wie das akustische Vario.
Mittl.Vario | Über die im Vario-Menü eingestellte Integrationszeit gemittelte Vertikalgeschwindigkeit; zeigt, was die letzten Kreise wirklich gebracht haben.
Max.Steigen | Stärkstes seit dem Start gemessenes Steigen.
Max.Sinken | Stärkstes seit dem Start gemessenes Sinken.
Geschw. | Geschwindigkeit über Grund laut GPS, einschließlich des Windeinflusses.
TAS | Wahre Fluggeschwindigkeit vom optionalen Staudrucksensor, korrigiert für Höhe und Temperatur.
Mittl.Geschw | Mittlere Geschwindigkeit über Grund seit dem Start.
Max.Geschw. | Höchste seit dem Start erreichte Geschwindigkeit über Grund.
Sollfahrt | Fluggeschwindigkeit, die in der aktuellen Luftmasse für den eingestellten MacCready-Wert zu fliegen ist, aus der Polare des Fluggeräts.
VMG | Der Anteil der Geschwindigkeit über Grund, der Sie dem nächsten Wendepunkt näher bringt.
Windgeschw. | Aus der Abdrift des GPS-Tracks beim Kreisen geschätzte Windgeschwindigkeit. Wird nach jedem vollen Kreis aktualisiert.
Windrichtung | Richtung, aus der der Wind weht, in Grad rechtweisend, beim Kreisen geschätzt.
Kurs | Kurs über Grund laut GPS in Grad rechtweisend. Als Rundinstrument wird er als Kompassrose gezeigt.
Peilung | Richtung zum aktiven Wegpunkt in Grad rechtweisend.
Mittl.Drehr. | Mittlere Drehrate in Grad pro Sekunde; ein gleichmäßiger Wert zeigt einen sauberen Kreis.
Breite | Aktuelle geografische Breite laut GPS im eingestellten Koordinatenformat.
Länge | Aktuelle geografische Länge laut GPS im eingestellten Koordinatenformat.
Höhengewinn | Im aktuellen Bart gewonnene Höhe, gerechnet ab der Höhe, in der das Kreisen begann.
Gewinn/Verl. | Seit dem letzten Wechsel zwischen Steigen und Gleiten gewonnene oder verlorene Höhe.
Max.Höhe | Größte barometrische Höhe des Fluges.
Bartobergr. | Höhe, in der der letzte Bart endete; ein Hinweis auf die Basis des nächsten.
Kreiszeit | Zeit im aktuellen Bart seit Beginn des Kreisens.
Bartleistung | Mittleres Steigen des aktuellen Barts: gewonnene Höhe geteilt durch die Kreiszeit.
Dist.Bart | Entfernung zurück zur Mitte des letzten Barts.
Dist.Startpl | Entfernung in Luftlinie zum Startplatz.
GZ Startpl. | Gleitzahl, die nötig ist, um aus der aktuellen Höhe den Startplatz zu erreichen.
Akt.GZ | Aktuelle Gleitzahl über Grund: zurückgelegte Strecke geteilt durch den Höhenverlust der letzten Sekunden.
GZ Transfer | Im letzten Gleitflug zwischen zwei Bärten erreichte Gleitzahl.
Akt.Wegpunkt | Name des Wegpunkts oder Wendepunkts, den Sie anfliegen.
Dist.Nächster | Entfernung zur Mitte des nächsten Wendepunkts.
Dist.Rand | Entfernung zum Rand des Zylinders des nächsten Wendepunkts, wo er als erreicht gilt.
Dist.Ziel | Verbleibende Aufgabenstrecke bis zum Ziel auf der optimierten Route durch die Wendepunkte.
Dist.Startzyl | Entfernung zum Rand des Startzylinders; negativ, solange Sie auf der falschen Seite sind.
Dist.Linie | Entfernung zur Ziellinie.
WP-Radius | Radius des Zylinders des aktiven Wendepunkts.
Ank.Nächster | Erwartete Höhe über dem nächsten Wendepunkt bei der aktuellen Gleitzahl, mit Berücksichtigung des Winds.
Ank.Ziel | Erwartete Höhe über dem Ziel bei der aktuellen Gleitzahl entlang der restlichen Aufgabe.
H.über Ziel | Höhe über dem Ziel: aktuelle Höhe minus Zielhöhe, ohne Gleitberechnung.
GZ Nächster | Gleitzahl, die nötig ist, um aus der aktuellen Höhe den nächsten Wendepunkt zu erreichen.
"""

TEXTS = """
Einstellungen
Zurück
Beenden
OK
Abbrechen
Ja
Nein
Ein
Aus
Speichern
Vario
Höhenmesser
Ton
Lautstärke
Anzeige
Beleuchtung
Kontrast
Einheiten
Sprache
Zeitzone
Datum und Uhrzeit
Akku schwach!
Wird ausgeschaltet...
Ausschalten?
Flugbuch
Flüge
Keine Flüge aufgezeichnet
Flug löschen?
Alle Flüge löschen?
Speicher voll!
Start erkannt
Landung erkannt
Flug begonnen
Flug beendet
Steigschwelle
Sinkschwelle
Sinkalarm
Vario-Dämpfung
Integrationszeit
Tonfrequenz
Piepton beim Steigen
Ton beim Sinken
QNH
Höhe einstellen
Höhenkorrektur
Auf GPS-Höhe setzen
Metrisch
Imperial
Höheneinheit
Geschwindigkeitseinheit
Einheit Steigen/Sinken
Entfernungseinheit
Temperatureinheit
Meter
Fuß
km/h
mph
Knoten
m/s
ft/min
km
mi
sm
Celsius
Fahrenheit
hPa
inHg
Seiten
Seite
Nächste Seite
Vorherige Seite
Automatischer Seitenwechsel
Werkseinstellungen
Alle Einstellungen zurücksetzen?
Firmware-Version
Seriennummer
Info
USB verbunden
Lädt
Akku voll
GPS
Satellitensuche
GPS-Fix vorhanden
GPS-Fix verloren
Kein GPS-Fix
Satelliten
Koordinatenformat
Wegpunkte
Wegpunkt hinzufügen
Wegpunkt bearbeiten
Wegpunkt löschen
Wegpunktname
Nächste Wegpunkte
Gehe zu
Position markieren
Aufgabe
Neue Aufgabe
Aufgabe bearbeiten
Aufgabe löschen
Aufgabe aktivieren
Aufgabe aktiv
Aufgabe erfüllt
Wendepunkt erreicht
Nächster Wendepunkt
Start
Ziel
Ziel erreicht!
Start offen
"""
