# French translations (language 4).

FIELDS = """
Altitude | Altitude barométrique au-dessus du niveau de la mer, calculée à partir du capteur de pression et du QNH réglé dans le menu altimètre.
Altitude2 | Second altimètre : altitude barométrique avec sa propre référence, par exemple mise à zéro à l'atterrissage ou réglée sur 1013,25 hPa.
Alt.GPS | Altitude au-dessus du niveau de la mer donnée par le GPS. Demande un fix 3D et varie plus que l'altitude barométrique.
Haut.Déco | Hauteur au-dessus du décollage, mesurée depuis l'altitude enregistrée au début du vol.
Niveau Vol | Altitude pression en centaines de pieds rapportée à 1013,25 hPa, comme l'utilise le contrôle aérien (FL 95 = 9500 ft).
Press.Abs. | Pression statique mesurée par le capteur, en hectopascals, sans correction QNH.
Vario | Vitesse verticale instantanée : montée positive, descente négative. Même amortissement que le vario sonore.
Vario Moyen | Vitesse verticale moyennée sur le temps d'intégration réglé dans le menu vario ; montre ce que les derniers tours ont vraiment donné.
Montée Max. | Plus fort taux de montée mesuré depuis le décollage.
Chute Max. | Plus fort taux de chute mesuré depuis le décollage.
Vitesse | Vitesse sol donnée par le GPS, effet du vent compris.
TAS | Vitesse air vraie de la sonde de vitesse optionnelle, corrigée de l'altitude et de la température.
Vit.Moyenne | Vitesse sol moyenne depuis le décollage.
Vit.Max. | Plus grande vitesse sol atteinte depuis le décollage.
Vit.Optimale | Vitesse air à tenir dans la masse d'air actuelle pour le calage MacCready choisi, d'après la polaire de l'aile.
VMG | Part de la vitesse sol qui vous rapproche de la prochaine balise.
Vit.Vent | Vitesse du vent estimée d'après la dérive de la trace GPS en spirale. Mise à jour après chaque tour complet.
Dir.Vent | Direction d'où vient le vent, en degrés vrais, estimée en spirale.
Cap | Route sol donnée par le GPS, en degrés vrais. En cadran, elle s'affiche comme une rose des vents.
Relèvement | Direction de la balise active, en degrés vrais.
Taux Virage | Taux de virage moyen en degrés par seconde ; une valeur stable indique un tour régulier.
Latitude | Latitude actuelle donnée par le GPS, dans le format de coordonnées choisi dans les réglages.
Longitude | Longitude actuelle donnée par le GPS, dans le format de coordonnées choisi dans les réglages.
Gain Alt. | Hauteur gagnée dans le thermique actuel, depuis l'altitude où vous avez commencé à spiraler.
Gain/Perte | Hauteur gagnée ou perdue depuis le dernier passage de la montée au plané ou inversement.
Alt.Max. | Plus haute altitude barométrique atteinte pendant le vol.
Sommet Therm | Altitude où le dernier thermique s'est arrêté, une indication sur le plafond du suivant.
Durée Therm. | Temps passé dans le thermique actuel depuis le début de la spirale.
Perf.Therm. | Montée moyenne du thermique actuel : hauteur gagnée divisée par le temps passé à y spiraler.
Dist.Therm. | Distance pour revenir au centre du dernier thermique.
"""

TEXTS = """
Réglages
Retour
Quitter
OK
Annuler
Oui
Non
Marche
Arrêt
Enregistrer
Vario
Altimètre
Son
Volume
Affichage
Rétroéclairage
Contraste
Unités
Langue
Fuseau horaire
Date et heure
Batterie faible !
Extinction...
Éteindre ?
Carnet de vol
Vols
Aucun vol enregistré
Supprimer le vol ?
Supprimer tous les vols ?
Mémoire pleine !
Décollage détecté
Atterrissage détecté
Vol commencé
Vol terminé
Seuil de montée
Seuil de chute
Alarme de chute
Amortissement du vario
Temps d'intégration
Fréquence du son
Bip en montée
Son en chute
QNH
Régler l'altitude
Correction d'altitude
Caler sur l'altitude GPS
Métrique
Impérial
Unité d'altitude
Unité de vitesse
Unité de vitesse verticale
Unité de distance
Unité de température
Mètres
Pieds
km/h
mph
nœuds
m/s
ft/min
km
mi
NM
Celsius
Fahrenheit
hPa
inHg
Pages
Page
Page suivante
Page précédente
Changement de page automatique
Réinitialisation usine
Réinitialiser tous les réglages ?
Version du firmware
Numéro de série
À propos
USB connecté
En charge
Batterie pleine
GPS
Recherche des satellites
Fix GPS obtenu
Fix GPS perdu
Pas de fix GPS
Satellites
Format des coordonnées
Balises
Ajouter une balise
Modifier la balise
Supprimer la balise
Nom de la balise
"""
