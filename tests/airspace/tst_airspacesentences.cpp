// The airspace upload list built from the model: bodies, number formats, order,
// what is left out, and free text that must not break a sentence.
#include "airspace/airspacesentences.h"
#include "airspace/fixednumber.h"
#include "airspacefixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cfloat>
#include <cstring>

class TestAirspaceSentences : public QObject
{
    Q_OBJECT
private slots:
    void bodies_data();
    void bodies();
    void uncheckedAirspacesNotSent();
    void hostileNames_data();
    void hostileNames();
    void fixedNumbers_data();
    void fixedNumbers();
    void fixedNumbersAgreeWithTheToolkit();
};

void TestAirspaceSentences::bodies_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("bodies");
    // FL65 is 65 × 30.48 = 1981.2 m, sent as 1981. 52°30' N is 0.91629785 rad, sent with 8
    // decimals. 13°20'30" E gives the header's two numbers with 6 significant digits.
    QTest::newRow("polygon point") << QByteArray("AC R\nAN Test\nAL GND\nAH FL65\nDP 52:30:00 N 013:20:30 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,1981,0,0.232856,0.232856,Test", "PZTCTP,0.91629785,0.23285601", "PZTCTT,"};
    // A circle sends its centre with 9 decimals and its radius in kilometres: 5 NM is 9.26 km.
    QTest::newRow("circle") << QByteArray("AC R\nAN C\nV X=53:00:00 N 010:00:00 E\nDC 5\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.174533,0.174533,C", "PZTCTC,0.925024509,0.174532920,9.260000,", "PZTCTT,"};
    // An arc adds its start and end angles in radians: 90° is 1.570796 and 180° is 3.141593. 2 NM
    // is 3.704 km.
    QTest::newRow("arc") << QByteArray("AC R\nAN A\nV X=53:00:00 N 010:00:00 E\nDA 2,90,180\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.174533,0.174533,A", "PZTCTC,0.925024509,0.174532920,3.704000,1.570796,3.141593,", "PZTCTT,"};
    // 1500 ft is 457.2 m, sent as 457, and 3500 ft is 1066.8 m, sent as 1067, whatever the
    // reference.
    QTest::newRow("floors rounded") << QByteArray("AC R\nAN F\nAL 1500 ft AGL\nAH 3500ft\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,457,1067,0,0.0174533,0.0174533,F", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
    // An unlimited ceiling is sent as 65535. South and west come out negative, and the header
    // holds the smallest longitude (2° W) before the largest (1° W).
    QTest::newRow("unlimited, southern and western") << QByteArray("AC R\nAN S\nAH UNL\nDP 1:00:00 S 2:00:00 W\nDP 1:00:00 S 1:00:00 W\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,65535,0,-0.0349066,-0.0174533,S", "PZTCTP,-0.01745329,-0.03490658",
                       "PZTCTP,-0.01745329,-0.01745329", "PZTCTT,"};
    // Only a point equal to the one just before it is dropped. The fourth point equals the first,
    // not the third, so it is sent.
    QTest::newRow("repeated point sent once") << QByteArray("AC R\nAN D\nDP 1:00:00 N 1:00:00 E\nDP 1:00:00 N 1:00:00 E\nDP 1:00:00 N 2:00:00 E\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.0174533,0.0349066,D", "PZTCTP,0.01745329,0.01745329",
                       "PZTCTP,0.01745329,0.03490658", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
    // A circle between two equal points does not reset the comparison.
    QTest::newRow("circle between repeats") << QByteArray("AC R\nAN D\nDP 1:00:00 N 1:00:00 E\nV X=1:00:00 N 1:00:00 E\nDC 1\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.0174533,0.0174533,D", "PZTCTP,0.01745329,0.01745329",
                       "PZTCTC,0.017453292,0.017453292,1.852000,", "PZTCTT,"};
    // Each airspace is its own polygon: its first point is sent even when the
    // previous airspace ended on the same spot.
    QTest::newRow("comparison restarts per airspace") << QByteArray("AC R\nAN A\nDP 1:00:00 N 1:00:00 E\nAC R\nAN B\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.0174533,0.0174533,A", "PZTCTP,0.01745329,0.01745329",
                       "PZTCTD,0,0,0,0.0174533,0.0174533,B", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
    // An airspace without geometry sends no header either, leaving only the opening and closing
    // bodies.
    QTest::newRow("empty airspace not sent") << QByteArray("AC R\nAN E\nAL GND\n") << QStringList{"PZTCTR,", "PZTCTT,"};
    QTest::newRow("empty file") << QByteArray() << QStringList{"PZTCTR,", "PZTCTT,"};
    // The name goes out as is, commas included, as the header's last field.
    QTest::newRow("name with commas kept") << QByteArray("AC R\nAN a,b\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.0174533,0.0174533,a,b", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
}

void TestAirspaceSentences::bodies()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, bodies);
    AirspaceFixture fixture;
    fixture.addFile(text);
    QCOMPARE(airspaceUploadBodies(fixture.selection), bodies);
}

void TestAirspaceSentences::uncheckedAirspacesNotSent()
{
    AirspaceFixture fixture;
    fixture.addFile("AC R\nAN A\nDP 1:00:00 N 1:00:00 E\nAC R\nAN B\nDP 2:00:00 N 2:00:00 E\n");
    fixture.addFile("AC R\nAN C\nDP 3:00:00 N 3:00:00 E\nAC R\nAN D\nDP 4:00:00 N 4:00:00 E\n", "second.txt");
    fixture.selection.setChosen(0, 0, false);
    // Only B, from the first file, and C, from the second, remain.
    fixture.selection.setChosen(1, 1, false);
    const QStringList bodies = airspaceUploadBodies(fixture.selection);
    // The opening and closing bodies plus a header and a point for each of the two airspaces.
    QCOMPARE(bodies.size(), 6);
    QVERIFY(bodies.at(1).endsWith(",B"));
    // B's point at 2° N 2° E is 0.03490658 rad each.
    QCOMPARE(bodies.at(2), QString("PZTCTP,0.03490658,0.03490658"));
    QVERIFY(bodies.at(3).endsWith(",C"));
    QCOMPARE(airspaceUploadBodies(AirspaceSelection()), (QStringList{"PZTCTR,", "PZTCTT,"}));
}

void TestAirspaceSentences::hostileNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("sent");
    // Each '$', '*' and control character becomes a space, one for one.
    QTest::newRow("sentence characters") << QByteArray("A$B*C\x01\x7f") << "A B C  ";
    // The embedded text cannot start or end a sentence of its own.
    QTest::newRow("smuggled sentence") << QByteArray("X*00$PZTCTT,") << "X 00 PZTCTT,";
    // The reader keeps 255 characters; the header must still fit, numbers intact.
    const QByteArray longName(255, 'n');
    // The header before the name takes 33 characters, so 222 of the 255 are left for it.
    QTest::newRow("longest name") << longName << QString(255 - QString("PZTCTD,0,0,0,0.0174533,0.0174533,").size(), 'n');
}

void TestAirspaceSentences::hostileNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, sent);
    AirspaceFixture fixture;
    fixture.addFile("AC R\nAN " + name + "\nDP 1:00:00 N 1:00:00 E\n");
    const QStringList bodies = airspaceUploadBodies(fixture.selection);
    QCOMPARE(bodies.size(), 4);
    QCOMPARE(bodies.at(1), "PZTCTD,0,0,0,0.0174533,0.0174533," + sent);
    QVERIFY(bodies.at(1).size() <= 255);
}

void TestAirspaceSentences::fixedNumbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Halves round away from zero: altitudes of n.5 metres are common.
    QTest::newRow("1066.5 m") << 1066.5f << 0 << "1067";
    QTest::newRow("2.5") << 2.5f << 0 << "3";
    QTest::newRow("-2.5") << -2.5f << 0 << "-3";
    // 0.125 is exact in binary, so this is a true tie and it rounds up to 0.13.
    QTest::newRow("0.125 to two") << 0.125f << 2 << "0.13";
    // 2^-9 is exact, and its ninth decimal is a tie that rounds up at the eighth.
    QTest::newRow("2^-9 rad to eight") << 0.001953125f << 8 << "0.00195313";
    // A small negative keeps its sign; negative zero has none.
    QTest::newRow("tiny negative") << -1e-12f << 8 << "-0.00000000";
    QTest::newRow("negative zero") << -0.0f << 8 << "0.00000000";
    QTest::newRow("latitude") << 0.916297853f << 8 << "0.91629785";
    QTest::newRow("radius") << 9.26f << 6 << "9.260000";
    QTest::newRow("nine decimals") << -3.14159274f << 9 << "-3.141592741";
    QTest::newRow("nothing after the point") << 65535.0f << 0 << "65535";
    // Beyond the fast path the toolkit's own text is taken.
    QTest::newRow("huge angle") << 1e30f << 6 << "1000000015047466219876688855040.000000";
    QTest::newRow("largest float") << -FLT_MAX << 0 << "-340282346638528859811704183484516925440";
}

void TestAirspaceSentences::fixedNumbers()
{
    QFETCH(float, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // formatFixed writes into the buffer and returns the number of characters written.
    char out[FixedNumberCapacity];
    QCOMPARE(QString::fromLatin1(out, formatFixed(out, value, decimals)), text);
    // The expected text is also checked against the toolkit, so the table cannot drift from it.
    QCOMPARE(text, QString::number(double(value), 'f', decimals));
}

// The sentences must stay what the toolkit's formatting always gave: random
// values of every magnitude the instrument receives, and exact halves.
void TestAirspaceSentences::fixedNumbersAgreeWithTheToolkit()
{
    // A fixed seed makes a failing value repeat on every run.
    QRandomGenerator rng(20261213);
    char out[FixedNumberCapacity];
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        // 0 to 9 decimals, covering each count the sentences use.
        const int decimals = int(rng.bounded(10));
        float value;
        switch (i % 4) {
        case 0: value = float(rng.bounded(2.0 * M_PI) - M_PI); break;        // radians
        case 1: value = float(rng.bounded(200000.0) - 100000.0); break;      // metres, kilometres
        // An integer in [-1000000, 1000000), halved and divided by 2^k for k from 0 to 11. These
        // are exact binary fractions, many of them ties at some decimal.
        case 2: value = float(int(rng.bounded(2000000)) - 1000000) / 2.0f / float(1 << int(rng.bounded(12))); break;   // halves and finer binary fractions
        default: {
            const quint32 bits = rng.generate();
            // Raw bits give every range at once, subnormals and the largest floats included.
            std::memcpy(&value, &bits, sizeof value);   // any float at all
            // Infinities and NaN are skipped without being counted.
            if (!std::isfinite(value))
                continue;
        }
        }
        const QString expected = QString::number(double(value), 'f', decimals);
        const QString text = QString::fromLatin1(out, formatFixed(out, value, decimals));
        if (text != expected)
            QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3, expected %4").arg(double(value), 0, 'g', 9).arg(decimals).arg(text, expected)));
        ++compared;
    }
    // Only the raw-bit quarter can skip, and few bit patterns are not finite, so most of the
    // 200000 values are compared.
    QVERIFY(compared > 190000);
}

QTEST_APPLESS_MAIN(TestAirspaceSentences)
#include "tst_airspacesentences.moc"
