// The airspace upload list built from the rows: bodies, number formats, order,
// what is left out, and free text that must not break a sentence.
#include "airspace/airspacesentences.h"
#include "airspacefixture.h"

#include <QtTest>

class TestAirspaceSentences : public QObject
{
    Q_OBJECT
private slots:
    void bodies_data();
    void bodies();
    void uncheckedAirspacesNotSent();
    void hostileNames_data();
    void hostileNames();
};

void TestAirspaceSentences::bodies_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("bodies");
    QTest::newRow("polygon point") << QByteArray("AC R\nAN Test\nAL GND\nAH FL65\nDP 52:30:00 N 013:20:30 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,1981,0,0.232856,0.232856,Test", "PZTCTP,0.91629785,0.23285601", "PZTCTT,"};
    QTest::newRow("circle") << QByteArray("AC R\nAN C\nV X=53:00:00 N 010:00:00 E\nDC 5\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.174533,0.174533,C", "PZTCTC,0.925024509,0.174532920,9.260000,", "PZTCTT,"};
    QTest::newRow("arc") << QByteArray("AC R\nAN A\nV X=53:00:00 N 010:00:00 E\nDA 2,90,180\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.174533,0.174533,A", "PZTCTC,0.925024509,0.174532920,3.704000,1.570796,3.141593,", "PZTCTT,"};
    QTest::newRow("floors rounded") << QByteArray("AC R\nAN F\nAL 1500 ft AGL\nAH 3500ft\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,457,1067,0,0.0174533,0.0174533,F", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
    QTest::newRow("unlimited, southern and western") << QByteArray("AC R\nAN S\nAH UNL\nDP 1:00:00 S 2:00:00 W\nDP 1:00:00 S 1:00:00 W\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,65535,0,-0.0349066,-0.0174533,S", "PZTCTP,-0.01745329,-0.03490658",
                       "PZTCTP,-0.01745329,-0.01745329", "PZTCTT,"};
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
    QTest::newRow("empty airspace not sent") << QByteArray("AC R\nAN E\nAL GND\n") << QStringList{"PZTCTR,", "PZTCTT,"};
    QTest::newRow("empty file") << QByteArray() << QStringList{"PZTCTR,", "PZTCTT,"};
    QTest::newRow("name with commas kept") << QByteArray("AC R\nAN a,b\nDP 1:00:00 N 1:00:00 E\n")
        << QStringList{"PZTCTR,", "PZTCTD,0,0,0,0.0174533,0.0174533,a,b", "PZTCTP,0.01745329,0.01745329", "PZTCTT,"};
}

void TestAirspaceSentences::bodies()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, bodies);
    AirspaceTree tree;
    tree.addFile(text);
    QCOMPARE(airspaceUploadBodies(tree.root.get()), bodies);
}

void TestAirspaceSentences::uncheckedAirspacesNotSent()
{
    AirspaceTree tree;
    tree.addFile("AC R\nAN A\nDP 1:00:00 N 1:00:00 E\nAC R\nAN B\nDP 2:00:00 N 2:00:00 E\n");
    tree.addFile("AC R\nAN C\nDP 3:00:00 N 3:00:00 E\n", "second.txt");
    tree.airspace(0, 0)->setCheckState(0, Qt::Unchecked);
    // The file row's state is not consulted: C is still ticked.
    tree.file(1)->setCheckState(0, Qt::Unchecked);
    const QStringList bodies = airspaceUploadBodies(tree.root.get());
    QCOMPARE(bodies.size(), 6);
    QVERIFY(bodies.at(1).endsWith(",B"));
    QCOMPARE(bodies.at(2), QString("PZTCTP,0.03490658,0.03490658"));
    QVERIFY(bodies.at(3).endsWith(",C"));
    QCOMPARE(airspaceUploadBodies(nullptr), (QStringList{"PZTCTR,", "PZTCTT,"}));
}

void TestAirspaceSentences::hostileNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("sent");
    QTest::newRow("sentence characters") << QByteArray("A$B*C\x01\x7f") << "A B C  ";
    QTest::newRow("smuggled sentence") << QByteArray("X*00$PZTCTT,") << "X 00 PZTCTT,";
    // The reader keeps 255 characters; the header must still fit, numbers intact.
    const QByteArray longName(255, 'n');
    QTest::newRow("longest name") << longName << QString(255 - QString("PZTCTD,0,0,0,0.0174533,0.0174533,").size(), 'n');
}

void TestAirspaceSentences::hostileNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, sent);
    AirspaceTree tree;
    tree.addFile("AC R\nAN " + name + "\nDP 1:00:00 N 1:00:00 E\n");
    const QStringList bodies = airspaceUploadBodies(tree.root.get());
    QCOMPARE(bodies.size(), 4);
    QCOMPARE(bodies.at(1), "PZTCTD,0,0,0,0.0174533,0.0174533," + sent);
    QVERIFY(bodies.at(1).size() <= 255);
}

QTEST_APPLESS_MAIN(TestAirspaceSentences)
#include "tst_airspacesentences.moc"
