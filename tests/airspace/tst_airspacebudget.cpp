// The instrument memory budget: what ticked airspaces cost and how it is shown.
#include "airspace/airspacebudget.h"
#include "airspacefixture.h"

#include <QtTest>

namespace {

const QByteArray kSquare = "DP 52:00:00 N 013:00:00 E\nDP 52:00:00 N 013:10:00 E\n"
                           "DP 52:10:00 N 013:10:00 E\nDP 52:10:00 N 013:00:00 E\n";
const QByteArray kTwoSquares = "AC R\nAN One\n" + kSquare + "AC Q\nAN Two\n" + kSquare;

} // namespace

class TestAirspaceBudget : public QObject
{
    Q_OBJECT
private slots:
    void display_data();
    void display();
    void memoryUsed_data();
    void memoryUsed();
    void checkStatesCount();
    void sameFileTwiceDoubles();
};

void TestAirspaceBudget::display_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    QTest::newRow("empty") << 0 << "0%" << 0;
    QTest::newRow("two small airspaces") << 144 << "0%" << 144;
    QTest::newRow("rounds half up") << 65534 << "50%" << 65534;
    QTest::newRow("rounds to nearest") << 131068 * 3 / 4 + 700 << "76%" << 131068 * 3 / 4 + 700;
    QTest::newRow("exactly full") << 131068 << "100%" << 131068;
    QTest::newRow("one byte over") << 131069 << "Overflow!! 100%" << 131068;
    QTest::newRow("150000") << 150000 << "Overflow!! 114%" << 131068;
}

void TestAirspaceBudget::display()
{
    QFETCH(int, used);
    QFETCH(QString, text);
    QFETCH(int, bar);
    const MemoryUseDisplay shown = memoryUseDisplay(used);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.barValue, bar);
    QCOMPARE(shown.bOverflow, used > AirspaceMemoryCapacity);
}

void TestAirspaceBudget::memoryUsed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("used");
    QTest::newRow("two airspaces of four points") << kTwoSquares << 144;
    QTest::newRow("arcs only") << QByteArray("AC R\nAN a\nV X=53:00:00 N 010:00:00 E\nDA 2,90,180\nDA 3,0,90\n") << 32;
    QTest::newRow("no geometry costs nothing") << QByteArray("AC R\nAN e\nAL GND\nAH FL100\n") << 0;
    QTest::newRow("circle") << QByteArray("AC R\nAN c\nV X=53:00:00 N 010:00:00 E\nDC 5\n") << 46;
    QTest::newRow("mixed") << "AC R\nAN m\nV X=53:00:00 N 010:00:00 E\nDC 5\nDA 2,90,180\n" + kSquare << 86;
}

void TestAirspaceBudget::memoryUsed()
{
    QFETCH(QByteArray, text);
    QFETCH(int, used);
    AirspaceTree tree;
    tree.addFile(text);
    QCOMPARE(airspaceMemoryUsed(tree.root.get()), used);
}

void TestAirspaceBudget::checkStatesCount()
{
    AirspaceTree tree;
    QCOMPARE(tree.addFile(kTwoSquares), 144);
    tree.airspace(0, 1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(airspaceMemoryUsed(tree.root.get()), 72);
    // The file row's own state does not matter, only the airspaces'.
    tree.file(0)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(airspaceMemoryUsed(tree.root.get()), 72);
    tree.airspace(0, 0)->setCheckState(0, Qt::PartiallyChecked);
    QCOMPARE(airspaceMemoryUsed(tree.root.get()), 0);
    QCOMPARE(airspaceMemoryUsed(nullptr), 0);
}

void TestAirspaceBudget::sameFileTwiceDoubles()
{
    AirspaceTree tree;
    tree.addFile(kTwoSquares);
    tree.addFile(kTwoSquares);
    QCOMPARE(airspaceMemoryUsed(tree.root.get()), 288);
}

QTEST_APPLESS_MAIN(TestAirspaceBudget)
#include "tst_airspacebudget.moc"
