# Turkish translations (language 8).

FIELDS = """
İrtifa | Deniz seviyesinden barometrik irtifa; basınç sensöründen ve altimetre menüsünde ayarlanan QNH değerinden hesaplanır.
İrtifa2 | İkinci altimetre: kendi referansı olan barometrik irtifa, örneğin iniş alanında sıfırlanır ya da 1013,25 hPa'ya ayarlanır.
GPS İrtifa | GPS'in bildirdiği deniz seviyesinden irtifa. 3D fix gerektirir ve barometrik irtifadan daha oynaktır.
Kalkış Üstü | Kalkış noktasının üzerindeki yükseklik; uçuş başladığında kaydedilen irtifadan ölçülür.
Uçuş Seviye | 1013,25 hPa'ya göre yüz fit cinsinden basınç irtifası, hava trafik kontrolünün kullandığı gibi (FL 95 = 9500 ft).
Mutlak Basınç | Sensörün ölçtüğü statik hava basıncı, hektopaskal cinsinden, QNH düzeltmesi olmadan.
Vario | Anlık dikey hız: tırmanma pozitif, çökme negatif. Sesli vario ile aynı sönümlemeyi kullanır.
Ort.Vario | Vario menüsünde ayarlanan entegrasyon süresince ortalaması alınmış dikey hız; son turların gerçekte ne kazandırdığını gösterir.
Maks.Tırman. | Kalkıştan beri ölçülen en güçlü tırmanma hızı.
Maks.Çökme | Kalkıştan beri ölçülen en güçlü çökme hızı.
Hız | GPS'ten yer hızı; rüzgarın etkisi dahildir.
TAS | İsteğe bağlı hız sondasından gerçek hava hızı, irtifa ve sıcaklığa göre düzeltilmiş.
Ort.Hız | Kalkıştan beri ortalama yer hızı.
Maks.Hız | Kalkıştan beri ulaşılan en yüksek yer hızı.
Uçulacak Hız | Seçilen MacCready değeri için mevcut hava kütlesinde uçulması gereken hava hızı, kanadın polarından hesaplanır.
VMG | Yer hızının sizi bir sonraki dönüş noktasına yaklaştıran kısmı.
Rüzgar Hızı | Tur atarken GPS izinin kaymasından tahmin edilen rüzgar hızı. Her tam turdan sonra yenilenir.
Rüzgar Yönü | Rüzgarın estiği yön, gerçek derece cinsinden, tur atarken tahmin edilir.
Rota | GPS'ten yer üzerindeki rota, gerçek derece cinsinden. Gösterge olarak pusula gülü biçiminde görünür.
Kerteriz | Etkin noktaya olan yön, gerçek derece cinsinden.
Ort.Dönüş | Saniyede derece cinsinden ortalama dönüş hızı; sabit bir değer düzgün bir tur gösterir.
Enlem | GPS'ten mevcut enlem, ayarlarda seçilen koordinat biçiminde.
Boylam | GPS'ten mevcut boylam, ayarlarda seçilen koordinat biçiminde.
İrtifa Kazan. | Mevcut termikte, tur atmaya başladığınız irtifadan bu yana kazanılan yükseklik.
Kazanç/Kayıp | Tırmanma ile süzülme arasındaki son geçişten beri kazanılan ya da kaybedilen yükseklik.
Maks.İrtifa | Uçuşta ulaşılan en yüksek barometrik irtifa.
Termik Tepesi | Son termiğin bittiği irtifa; bir sonrakinin tabanı için ipucu.
Termik Süresi | Tur atmaya başladığınızdan beri mevcut termikte geçen süre.
"""

TEXTS = """
Ayarlar
Geri
Çıkış
Tamam
İptal
Evet
Hayır
Açık
Kapalı
Kaydet
Vario
Altimetre
Ses
Ses düzeyi
Ekran
Arka ışık
Kontrast
Birimler
Dil
Saat dilimi
Tarih ve saat
Pil zayıf!
Kapanıyor...
Kapatılsın mı?
Uçuş defteri
Uçuşlar
Kayıtlı uçuş yok
Uçuş silinsin mi?
Tüm uçuşlar silinsin mi?
Bellek dolu!
Kalkış algılandı
İniş algılandı
Uçuş başladı
Uçuş bitti
Tırmanma eşiği
Çökme eşiği
Çökme alarmı
Vario sönümleme
Entegrasyon süresi
Ses frekansı
Tırmanırken bip
Çökerken ses
QNH
İrtifayı ayarla
İrtifa düzeltmesi
GPS irtifasına eşitle
Metrik
Emperyal
İrtifa birimi
Hız birimi
Dikey hız birimi
Mesafe birimi
Sıcaklık birimi
Metre
Fit
km/sa
mil/sa
knot
m/s
ft/dk
km
mil
NM
Santigrat
Fahrenhayt
hPa
inHg
Sayfalar
Sayfa
Sonraki sayfa
Önceki sayfa
Otomatik sayfa değişimi
Fabrika ayarları
Tüm ayarlar sıfırlansın mı?
Yazılım sürümü
Seri numarası
Hakkında
USB bağlı
Şarj oluyor
Pil dolu
GPS
Uydu aranıyor
GPS konumu alındı
GPS konumu kayboldu
GPS konumu yok
Uydular
Koordinat biçimi
Noktalar
Nokta ekle
Noktayı düzenle
Noktayı sil
Nokta adı
En yakın noktalar
Git
"""
