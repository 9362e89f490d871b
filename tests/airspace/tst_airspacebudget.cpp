// The instrument memory budget: what chosen airspaces cost and how it is shown.
#include "airspace/airspacebudget.h"
#include "airspacefixture.h"

#include <QtTest>

namespace {

// Four DP points, the corners of a square 10' a side. An airspace made of just these costs 72
// bytes in the budget, as the expected sums in choiceCounts show.
const QByteArray kSquare = "DP 52:00:00 N 013:00:00 E\nDP 52:00:00 N 013:10:00 E\n"
                           "DP 52:10:00 N 013:10:00 E\nDP 52:10:00 N 013:00:00 E\n";
// Two airspaces in one file, so that one file adds 144 bytes and each airspace can be chosen or
// left out on its own.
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
    void choiceCounts();
    void sameFileTwiceDoubles();
};

// The rows follow a capacity of 131068 bytes. 144 is 0.11%, shown as 0%. 65534 is exactly half,
// 50%. 99001 is 75.53%, so it rounds to 76%.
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
    // Past the capacity the bar stays at the capacity and the text gains the overflow prefix.
    // 131069 is 100.0008%, so it still reads 100, and 150000 reads 114.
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
    // The overflow flag goes up only when used is above the capacity, so the "exactly full" row
    // has no flag.
    QCOMPARE(shown.bOverflow, used > AirspaceMemoryCapacity);
}

void TestAirspaceBudget::memoryUsed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("used");
    QTest::newRow("two airspaces of four points") << kTwoSquares << 144;
    QTest::newRow("arcs only") << QByteArray("AC R\nAN a\nV X=53:00:00 N 010:00:00 E\nDA 2,90,180\nDA 3,0,90\n") << 32;
    // An airspace without geometry adds nothing at all, not even for its name or limits.
    QTest::newRow("no geometry costs nothing") << QByteArray("AC R\nAN e\nAL GND\nAH FL100\n") << 0;
    QTest::newRow("circle") << QByteArray("AC R\nAN c\nV X=53:00:00 N 010:00:00 E\nDC 5\n") << 46;
    QTest::newRow("mixed") << "AC R\nAN m\nV X=53:00:00 N 010:00:00 E\nDC 5\nDA 2,90,180\n" + kSquare << 86;
}

void TestAirspaceBudget::memoryUsed()
{
    QFETCH(QByteArray, text);
    QFETCH(int, used);
    AirspaceFixture fixture;
    fixture.addFile(text);
    QCOMPARE(airspaceMemoryUsed(fixture.selection), used);
}

void TestAirspaceBudget::choiceCounts()
{
    AirspaceFixture fixture;
    QCOMPARE(fixture.addFile(kTwoSquares), 144);
    fixture.addFile(kTwoSquares, "second.txt");
    // The arguments are file, airspace and chosen. Dropping the second airspace of the first file
    // leaves its first (72) plus all of the second file (144).
    fixture.selection.setChosen(0, 1, false);
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 72 + 144);
    // A whole file at once, and only that file.
    fixture.selection.setFileChosen(1, false);
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 72);
    fixture.selection.setChosen(0, 0, false);
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 0);
    // An airspace ticked on its own counts even in a file that was unticked as a whole.
    fixture.selection.setChosen(1, 1, true);
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 72);
    // Indexes outside the files change nothing and read as not chosen.
    fixture.selection.setChosen(0, 2, true);
    fixture.selection.setChosen(2, 0, true);
    QVERIFY(!fixture.selection.isChosen(0, 2) && !fixture.selection.isChosen(-1, 0));
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 72);
    // An empty selection costs nothing.
    QCOMPARE(airspaceMemoryUsed(AirspaceSelection()), 0);
}

void TestAirspaceBudget::sameFileTwiceDoubles()
{
    AirspaceFixture fixture;
    fixture.addFile(kTwoSquares);
    fixture.addFile(kTwoSquares);
    // Loading the same text twice is not merged: each copy counts, 2 × 144.
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 288);
}

QTEST_APPLESS_MAIN(TestAirspaceBudget)
#include "tst_airspacebudget.moc"
