# Polish translations (language 7).

FIELDS = """
Wysokość | Wysokość barometryczna nad poziomem morza, z czujnika ciśnienia i QNH ustawionego w menu wysokościomierza.
Wysokość2 | Drugi wysokościomierz: wysokość barometryczna z własnym odniesieniem, na przykład wyzerowana na lądowisku lub ustawiona na 1013,25 hPa.
Wys.GPS | Wysokość nad poziomem morza według GPS. Wymaga fixu 3D i jest mniej stabilna niż wysokość barometryczna.
Nad startem | Wysokość nad startowiskiem, liczona od wysokości zapisanej na początku lotu.
Poziom lotu | Wysokość ciśnieniowa w setkach stóp względem 1013,25 hPa, tak jak używa jej kontrola ruchu lotniczego (FL 95 = 9500 ft).
Ciśn.abs. | Ciśnienie statyczne mierzone przez czujnik, w hektopaskalach, bez poprawki QNH.
Wario | Chwilowa prędkość pionowa: wznoszenie dodatnie, opadanie ujemne. Z tym samym tłumieniem co wariometr dźwiękowy.
Śr.wario | Prędkość pionowa uśredniona w czasie integracji ustawionym w menu wariometru; pokazuje, co naprawdę dały ostatnie krążenia.
Maks.wznosz. | Najsilniejsze wznoszenie zmierzone od startu.
Maks.opad. | Najsilniejsze opadanie zmierzone od startu.
Prędkość | Prędkość względem ziemi według GPS, z uwzględnieniem wpływu wiatru.
TAS | Prędkość rzeczywista z opcjonalnej sondy prędkości, poprawiona o wysokość i temperaturę.
Śr.prędkość | Średnia prędkość względem ziemi od startu.
Maks.prędk. | Największa prędkość względem ziemi osiągnięta od startu.
Prędk.opt. | Prędkość powietrzna, z jaką należy lecieć w obecnej masie powietrza dla wybranej wartości MacCready, według biegunowej skrzydła.
VMG | Część prędkości względem ziemi, która przybliża cię do następnego punktu zwrotnego.
Prędk.wiatru | Prędkość wiatru oszacowana z dryfu śladu GPS podczas krążenia. Odświeżana po każdym pełnym kręgu.
Kier.wiatru | Kierunek, z którego wieje wiatr, w stopniach rzeczywistych, oszacowany podczas krążenia.
Kurs | Kurs nad ziemią według GPS w stopniach rzeczywistych. Jako zegar wyświetlany jest jako róża wiatrów.
Namiar | Kierunek do aktywnego punktu w stopniach rzeczywistych.
Śr.skręt | Średnia prędkość skrętu w stopniach na sekundę; stała wartość oznacza równe krążenie.
Szerokość | Bieżąca szerokość geograficzna według GPS, w formacie współrzędnych wybranym w ustawieniach.
Długość | Bieżąca długość geograficzna według GPS, w formacie współrzędnych wybranym w ustawieniach.
Zysk wys. | Wysokość zyskana w obecnym kominie, licząc od wysokości, na której zaczęło się krążenie.
Zysk/strata | Wysokość zyskana lub stracona od ostatniej zmiany między wznoszeniem a szybowaniem.
Maks.wys. | Największa wysokość barometryczna osiągnięta w locie.
Szczyt komina | Wysokość, na której skończył się ostatni komin; wskazówka co do podstawy następnego.
Czas komina | Czas spędzony w obecnym kominie od początku krążenia.
Wyd.komina | Średnie wznoszenie obecnego komina: zyskana wysokość podzielona przez czas krążenia w nim.
Odl.komin | Odległość z powrotem do środka ostatniego komina.
Odl.start | Odległość w linii prostej do startowiska.
Dosk.start | Doskonałość potrzebna, aby z obecnej wysokości dolecieć do startowiska.
Dosk.bież. | Bieżąca doskonałość względem ziemi: przebyta odległość podzielona przez stratę wysokości w ostatnich sekundach.
Dosk.przel. | Doskonałość uzyskana na ostatnim przelocie między dwoma kominami.
Aktyw.punkt | Nazwa punktu lub punktu zwrotnego, do którego lecisz.
"""

TEXTS = """
Ustawienia
Wstecz
Wyjście
OK
Anuluj
Tak
Nie
Wł.
Wył.
Zapisz
Wariometr
Wysokościomierz
Dźwięk
Głośność
Wyświetlacz
Podświetlenie
Kontrast
Jednostki
Język
Strefa czasowa
Data i godzina
Słaba bateria!
Wyłączanie...
Wyłączyć?
Dziennik lotów
Loty
Brak zapisanych lotów
Usunąć lot?
Usunąć wszystkie loty?
Pamięć pełna!
Wykryto start
Wykryto lądowanie
Lot rozpoczęty
Lot zakończony
Próg wznoszenia
Próg opadania
Alarm opadania
Tłumienie wariometru
Czas integracji
Częstotliwość dźwięku
Sygnał przy wznoszeniu
Dźwięk przy opadaniu
QNH
Ustaw wysokość
Korekta wysokości
Ustaw wysokość z GPS
Metryczne
Imperialne
Jednostka wysokości
Jednostka prędkości
Jednostka prędkości pionowej
Jednostka odległości
Jednostka temperatury
Metry
Stopy
km/h
mph
węzły
m/s
ft/min
km
mi
Mm
Celsjusz
Fahrenheit
hPa
inHg
Strony
Strona
Następna strona
Poprzednia strona
Automatyczna zmiana strony
Ustawienia fabryczne
Przywrócić wszystkie ustawienia?
Wersja oprogramowania
Numer seryjny
O urządzeniu
USB podłączone
Ładowanie
Bateria naładowana
GPS
Szukanie satelitów
Jest fix GPS
Utracono fix GPS
Brak fixu GPS
Satelity
Format współrzędnych
Punkty
Dodaj punkt
Edytuj punkt
Usuń punkt
Nazwa punktu
Najbliższe punkty
Idź do
Zaznacz pozycję
Zadanie
Nowe zadanie
Edytuj zadanie
Usuń zadanie
Aktywuj zadanie
Zadanie aktywne
Zadanie ukończone
Osiągnięto punkt zwrotny
Następny punkt zwrotny
Start
Meta
Meta osiągnięta!
Start otwarty
Start zamknięty
Start za
Promień cylindra
Wyjście z cylindra
Wejście do cylindra
Przestrzeń powietrzna
Ostrzeżenie o przestrzeni
Wlot w przestrzeń!
Wewnątrz przestrzeni!
Przestrzeń przed tobą
Przestrzeń poniżej
Przestrzeń powyżej
Odległość ostrzegania
Wysokość ostrzegania
Ignoruj przestrzeń
Wczytano plik przestrzeni
Brak przestrzeni powietrznych
Mapa
Powiększenie mapy
Orientacja mapy
Północ u góry
Kurs u góry
Zawody
Wyścig do mety
Czas od startu
Bramki startowe
Odstęp bramek
Liczba bramek
Linia mety
Cylinder mety
Dolot końcowy
Stożek dolotu
Wysokość bezpieczna
MacCready
Zabrudzenie
Balast
Biegunowa
"""
