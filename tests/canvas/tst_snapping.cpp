// Where a dragged box lands with snapping on: target edges within the
// tolerance first, the nearest winning, else the grid.
#include "canvas/snapping.h"

#include <QtTest>

class TestSnapping : public QObject
{
    Q_OBJECT
private slots:
    void snapAxis_data();
    void snapAxis();
};

void TestSnapping::snapAxis_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("length");
    QTest::addColumn<QVector<int>>("targets");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("landed");
    // Grid 1 leaves the box where it was dropped, and so does grid 0 further down.
    QTest::newRow("no target, no grid") << 13 << 80 << QVector<int>{} << 1 << 13;
    QTest::newRow("grid 5 rounds to the nearest") << 13 << 80 << QVector<int>{} << 5 << 15;
    // 12 lies below 12.5, the midpoint of 10 and 15, so it rounds down.
    QTest::newRow("grid 5, just below the half") << 12 << 80 << QVector<int>{} << 5 << 10;
    QTest::newRow("grid 10 at zero") << 4 << 80 << QVector<int>{} << 10 << 0;
    // The tolerance is 3: 103 snaps to 100, while 104 in the next row misses it and grid 10 rounds
    // it to 100.
    QTest::newRow("low edge caught at the tolerance") << 103 << 80 << QVector<int>{100} << 10 << 100;
    QTest::newRow("one beyond the tolerance: grid") << 104 << 80 << QVector<int>{100} << 10 << 100;
    QTest::newRow("beyond the tolerance, no grid") << 104 << 80 << QVector<int>{100} << 0 << 104;
    // The high edge 158 + 80 = 238 is 2 below 240, so the box moves up 2 and lands at 160.
    QTest::newRow("high edge caught") << 158 << 80 << QVector<int>{240} << 10 << 160;
    QTest::newRow("edge before grid") << 17 << 29 << QVector<int>{48} << 10 << 19;
    // The low edge 50 is 2 from 48 and the high edge 70 is 1 from 71, so the nearer one wins and
    // the box shifts by 1.
    QTest::newRow("nearest target wins") << 50 << 20 << QVector<int>{48, 71} << 1 << 51;
}

void TestSnapping::snapAxis()
{
    QFETCH(int, low);
    QFETCH(int, length);
    QFETCH(QVector<int>, targets);
    QFETCH(int, grid);
    QFETCH(int, landed);
    // The global scope picks the free function, not this slot of the same name.
    QCOMPARE(::snapAxis(low, length, targets, grid), landed);
}

QTEST_APPLESS_MAIN(TestSnapping)
#include "tst_snapping.moc"
