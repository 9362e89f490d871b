// Home positions in the forms pilots type, and the garbage they must not be mistaken for.
#include "planner/homeposition.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(HomeParseStatus)

class TestHomePosition : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void formatReadsBack();
};

// Each row pairs typed text with the status parseHomePosition must return; parse reads lat and lon
// only when that status is Ok, so the refused rows leave them at zero.
void TestHomePosition::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<HomeParseStatus>("status");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    const auto ok = HomeParseStatus::Ok;
    // 45°54′ is 45 + 54/60 = 45.9, so the degree-minute rows name the same latitude as the decimal
    // rows; 6°07′ is 6 + 7/60 ≈ 6.1167, not 6.1.
    const double annecyLat = 45.0 + 54.0 / 60.0;
    const double annecyLon = 6.0 + 7.0 / 60.0;

    QTest::newRow("decimal, blank") << "45.9 6.1" << ok << 45.9 << 6.1;
    QTest::newRow("decimal, comma") << "45.9,6.1" << ok << 45.9 << 6.1;
    QTest::newRow("decimal, comma and blank") << "  45.9, 6.1 " << ok << 45.9 << 6.1;
    QTest::newRow("decimal, negative") << "-33.45 -70.66" << ok << -33.45 << -70.66;
    QTest::newRow("decimal, plus and integers") << "+46 7" << ok << 46.0 << 7.0;
    QTest::newRow("decimal, degree marks") << "45.9° 6.1°" << ok << 45.9 << 6.1;
    QTest::newRow("decimal with letters") << "45.9N 6.1E" << ok << 45.9 << 6.1;
    QTest::newRow("decimal with letters, south west") << "33.45 S, 70.66 W" << ok << -33.45 << -70.66;
    QTest::newRow("deg min, marks after") << "45°54'N 6°07'E" << ok << annecyLat << annecyLon;
    QTest::newRow("deg min, typographic marks") << "45°54′N 6°07′E" << ok << annecyLat << annecyLon;
    // Seconds fold into minutes before the division by 60: 54′30″ is 54.5 minutes, giving 45 +
    // 54.5/60 ≈ 45.90833, and 7′12″ is 7.2 minutes.
    QTest::newRow("deg min sec") << "45°54'30\"N 6°07'12\"E" << ok << 45.0 + 54.5 / 60.0 << 6.0 + 7.2 / 60.0;
    QTest::newRow("deg min sec, lower case") << "45 54 30 n 6 7 12 e" << ok << 45.0 + 54.5 / 60.0 << 6.0 + 7.2 / 60.0;
    QTest::newRow("letters first, decimal minutes") << "N45 54.0 E006 07.0" << ok << annecyLat << annecyLon;
    QTest::newRow("letters first, south west") << "S33 27.0 W070 39.6" << ok << -(33.0 + 27.0 / 60.0) << -(70.0 + 39.6 / 60.0);
    QTest::newRow("letters first, seconds") << "N45 54 30 E6 7 12" << ok << 45.0 + 54.5 / 60.0 << 6.0 + 7.2 / 60.0;
    // The letters, not the order, decide which number is the latitude: with the E group first the
    // result equals the letters-first row.
    QTest::newRow("longitude first") << "E006 07.0 N45 54.0" << ok << annecyLat << annecyLon;
    QTest::newRow("OpenAir style") << "45:54:00 N 006:07:00 E" << ok << annecyLat << annecyLon;
    // Exactly 90 and 180 are accepted, with S and W making them negative; one minute beyond 90 is
    // already out of range.
    QTest::newRow("the poles and the date line") << "90 S 180 W" << ok << -90.0 << -180.0;

    // Text of blanks only is Empty, a status of its own apart from NotRecognised.
    QTest::newRow("empty") << "   " << HomeParseStatus::Empty << 0.0 << 0.0;
    QTest::newRow("one number") << "45.9" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("three numbers") << "45 9 6" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    // Only a point marks decimals: with commas as decimal marks the text is refused, not reread as
    // 45.9 and 6.1.
    QTest::newRow("decimal comma") << "45,9 6,1" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("words") << "Annecy" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("two dots") << "45.9.1 6.1" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("glued sign") << "45-6" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    // Letters must give one latitude and one longitude, and either both coordinates carry a letter
    // or neither does, as this row and the next require.
    QTest::newRow("two latitudes") << "45 N 6 S" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("one letter") << "45.9 N 6.1" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("letters before and after") << "N45 54 6 07E" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("sign with a letter") << "N-45 54 E6 7" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("fractional degrees and minutes") << "N45.5 54 E6 7" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("four parts") << "N45 54 30 1 E6 7" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    // Minutes of 60 and seconds of 75 both report MinutesOutOfRange; seconds have no status of
    // their own.
    QTest::newRow("minutes 60") << "N45 60 E6 7" << HomeParseStatus::MinutesOutOfRange << 0.0 << 0.0;
    QTest::newRow("seconds 75") << "45 54 75 N 6 7 0 E" << HomeParseStatus::MinutesOutOfRange << 0.0 << 0.0;
    QTest::newRow("latitude 91") << "91 6.1" << HomeParseStatus::LatitudeOutOfRange << 0.0 << 0.0;
    QTest::newRow("latitude 90 and a minute") << "N90 1 E6 7" << HomeParseStatus::LatitudeOutOfRange << 0.0 << 0.0;
    QTest::newRow("longitude 181") << "45.9 -181" << HomeParseStatus::LongitudeOutOfRange << 0.0 << 0.0;
    // Longitude beyond ±180 is refused rather than wrapped, so 245.9 does not become -114.1.
    QTest::newRow("longitude 245.9") << "6.1 245.9" << HomeParseStatus::LongitudeOutOfRange << 0.0 << 0.0;
    // Both numbers lie far beyond any latitude, yet the exponent form ends as NotRecognised while
    // the 400-digit run is read and fails on range.
    QTest::newRow("huge") << "1e400 6" << HomeParseStatus::NotRecognised << 0.0 << 0.0;
    QTest::newRow("endless digits") << QString(400, QLatin1Char('9')) + " 6" << HomeParseStatus::LatitudeOutOfRange << 0.0 << 0.0;
}

void TestHomePosition::parse()
{
    QFETCH(QString, text);
    QFETCH(HomeParseStatus, status);
    QFETCH(double, lat);
    QFETCH(double, lon);
    const HomeParseResult r = parseHomePosition(text);
    QCOMPARE(r.status, status);
    // The 1e-9 tolerance absorbs rounding from the divisions by 60; a failure prints the value
    // found to 12 significant digits.
    if (status == HomeParseStatus::Ok) {
        QVERIFY2(std::fabs(r.position.latDeg() - lat) < 1e-9, qPrintable(QString::number(r.position.latDeg(), 'g', 12)));
        QVERIFY2(std::fabs(r.position.lonDeg() - lon) < 1e-9, qPrintable(QString::number(r.position.lonDeg(), 'g', 12)));
    }
}

// Formatting keeps five decimals, rounding -45.123456 to -45.12346 and 179.987654 to 179.98765;
// parsed back, each coordinate lies within 1e-5 of the point, since rounding moves it by at most
// 5e-6.
void TestHomePosition::formatReadsBack()
{
    const GeoPoint p = GeoPoint::fromDegrees(-45.123456, 179.987654);
    const QString text = formatHomePosition(p);
    QCOMPARE(text, QStringLiteral("-45.12346 179.98765"));
    const HomeParseResult r = parseHomePosition(text);
    QCOMPARE(r.status, HomeParseStatus::Ok);
    QVERIFY(std::fabs(r.position.latDeg() - p.latDeg()) < 1e-5);
    QVERIFY(std::fabs(r.position.lonDeg() - p.lonDeg()) < 1e-5);
}

QTEST_GUILESS_MAIN(TestHomePosition)
#include "tst_homeposition.moc"
