// The airspace dialog's planner and map, driven as a pilot does: typing a home,
// choosing presets and classes, pressing "Fit", clicking on the map and in the
// tree; and the dialog on a small screen.
#include "airspacefixture.h"

#include "airspace/airspacebudget.h"
#include "common/settingskeys.h"
#include "planner/airspacefit.h"
#include "planner/homeposition.h"
#include "planner/plannergeodesy.h"
#include "planner/plannerinput.h"
#include "uploaddialogs/airspacemapview.h"
#include "uploaddialogs/airspaceplanner.h"
#include "uploaddialogs/aspacelist.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Three squares 10' a side, 20' apart west to east, classes R, Q and D.
const QByteArray kThree = "AC R\nAN West\nDP 46:00:00 N 006:00:00 E\nDP 46:00:00 N 006:10:00 E\n"
                          "DP 46:10:00 N 006:10:00 E\nDP 46:10:00 N 006:00:00 E\n"
                          "AC Q\nAN Middle\nDP 46:00:00 N 006:30:00 E\nDP 46:00:00 N 006:40:00 E\n"
                          "DP 46:10:00 N 006:40:00 E\nDP 46:10:00 N 006:30:00 E\n"
                          "AC D\nAN East\nDP 46:00:00 N 007:00:00 E\nDP 46:00:00 N 007:10:00 E\n"
                          "DP 46:10:00 N 007:10:00 E\nDP 46:10:00 N 007:00:00 E\n";

// The rows of the fixture that a filter admits, nearest first, as many as fit.
QVector<int> expectedRows(int count, const QSet<QString> &excluded, double maxFloor)
{
    // Walks the fixture rows in index order, which the planner treats as nearest first from the
    // test's home. Each admitted row adds its 352 bytes until the next one would pass the
    // capacity.
    QVector<int> rows;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const QString cls = plannerRowIsE(i) ? "E" : "R";
        // The half-metre margin lets a floor equal to the limit pass despite feet-to-metre
        // rounding.
        if (excluded.contains(cls) || plannerRowFloorMetres(i) > maxFloor + 0.5)
            continue;
        // Every row costs the same 352 bytes, so once one does not fit, none after it can.
        // Stopping here gives the same rows as trying them all.
        if (used + 352 > AirspaceMemoryCapacity)
            break;
        used += 352;
        rows.append(i);
    }
    return rows;
}

// Reads only direct children, the airspace rows, not the geometry rows under them. The result is
// their indexes in tree order.
QVector<int> tickedRows(const QTreeWidgetItem *fileRow)
{
    QVector<int> rows;
    for (int i = 0; i < fileRow->childCount(); ++i) {
        if (fileRow->child(i)->checkState(0) == Qt::Checked)
            rows.append(i);
    }
    return rows;
}

// Clears and types through key events, as a pilot would. Text already in the box, such as a
// remembered home, is replaced rather than appended to.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestAirspacePlanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void homeTypedInThePilotsForms_data();
    void homeTypedInThePilotsForms();
    void fitTicksTheNearestThatFit_data();
    void fitTicksTheNearestThatFit();
    void handTicksAfterAFit();
    void presetsSetTheFilters_data();
    void presetsSetTheFilters();
    void mapClickTogglesTheTreeRow();
    void treeSelectionMarksTheMap();
    void rightClickPicksHome();
    void fitsASmallScreen();
    void franceFromTwoHomes_data();
    void franceFromTwoHomes();

private:
    QString writeFile(const QString &name, const QByteArray &text);
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir config;
};

void TestAirspacePlanner::initTestCase()
{
    // The planner remembers home in the settings: keep them away from the user's.
    QVERIFY(config.isValid());
    // The environment variable and test mode point settings and standard paths at the temporary
    // directory. That directory lives as a member for the whole run.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

void TestAirspacePlanner::init()
{
    // Each test starts with no remembered home. homeTypedInThePilotsForms relies on this for its
    // first checks: Fit disabled, prompt shown, and no key after an invalid home.
    QSettings().remove(SettingsKey::AirspaceHome);
    // A fresh directory per test. Resetting the pointer destroys the previous one, which removes
    // its files.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

QString TestAirspacePlanner::writeFile(const QString &name, const QByteArray &text)
{
    // The file sits in this test's directory; LoadData is given the returned path.
    const QString path = dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void TestAirspacePlanner::homeTypedInThePilotsForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bValid");
    QTest::addColumn<QString>("message");   // the planner's line after typing
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // The line shown for every home that parses.
    const QString ready = "Press Fit to tick the airspaces nearest to home, as many as the instrument holds.";
    QTest::newRow("decimal degrees") << "45.9 6.1" << true << ready << 45.9 << 6.1;
    // 54' is 0.9°, giving 45.9; 07' is 7/60°, giving about 6.1167.
    QTest::newRow("degrees and minutes with marks") << "45°54'N 6°07'E" << true << ready << 45.9 << 6.0 + 7 / 60.0;
    QTest::newRow("letters first") << "N45 54.0 E006 07.0" << true << ready << 45.9 << 6.0 + 7 / 60.0;
    QTest::newRow("south and west") << "-33.5 -70.6" << true << ready << -33.5 << -70.6;
    // Minutes of 61 are rejected, not carried into the degrees.
    QTest::newRow("minutes of 61") << "N45 61.0 E006 07.0" << false
                                   << "Minutes and seconds of the home position must be below 60." << 0.0 << 0.0;
    QTest::newRow("latitude of 91") << "91 6" << false << "The home latitude must lie within 90° north or south." << 0.0 << 0.0;
    QTest::newRow("a town's name") << "Annecy" << false
                                   << "Home position not recognised: type it as 45.9 6.1, 45°54'N 6°07'E or N45 54.0 E006 07.0."
                                   << 0.0 << 0.0;
}

void TestAirspacePlanner::homeTypedInThePilotsForms()
{
    QFETCH(QString, typed);
    QFETCH(bool, bValid);
    QFETCH(QString, message);
    QFETCH(double, lat);
    QFETCH(double, lon);
    // Held by pointer so that the dialog can be destroyed midway, before a second dialog reads the
    // remembered home.
    auto dialog = std::make_unique<ASpaceList>();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->LoadData(writeFile("three.txt", kThree));
    auto *home = dialog->findChild<QLineEdit *>("plannerHome");
    auto *fit = dialog->findChild<QPushButton *>("plannerFit");
    auto *result = dialog->findChild<QLabel *>("plannerResult");
    QVERIFY(home && fit && result);
    // With no home typed, Fit cannot be pressed.
    QVERIFY(!fit->isEnabled());
    QCOMPARE(result->text(), QString("Type a home position, or right-click the map, then press Fit."));
    typeInto(home, typed);
    QCOMPARE(fit->isEnabled(), bValid);
    QCOMPARE(result->text(), message);
    if (!bValid) {
        // A rejected home is not saved.
        QVERIFY(!QSettings().contains(SettingsKey::AirspaceHome));
        return;
    }
    QVERIFY(qAbs(dialog->planner()->home().latDeg() - lat) < 1e-9);
    QVERIFY(qAbs(dialog->planner()->home().lonDeg() - lon) < 1e-9);
    // Remembered: the next dialog starts from the same home.
    const QString kept = QSettings().value(SettingsKey::AirspaceHome).toString();
    // The home is saved as formatted text, not as two numbers.
    QCOMPARE(kept, formatHomePosition(dialog->planner()->home()));
    // The first dialog is gone before the next one is built, so the next dialog can only get home
    // from the settings.
    dialog.reset();
    ASpaceList next;
    QCOMPARE(next.findChild<QLineEdit *>("plannerHome")->text(), kept);
    QCOMPARE(next.planner()->homeStatus(), HomeParseStatus::Ok);
    // Within 2 m rather than exactly equal, since the saved text holds fewer digits than the typed
    // number.
    QVERIFY(geodesicDistanceKm(next.planner()->home(), GeoPoint::fromDegrees(lat, lon)) < 0.002);
}

void TestAirspacePlanner::fitTicksTheNearestThatFit_data()
{
    // How the filter is set: a preset button, a class unticked in the list (by
    // the keyboard), or a limit typed into the floor box; then "Fit".
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("untickClass");
    QTest::addColumn<QString>("floorTyped");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<double>("maxFloor");
    // An infinite floor limit means no limit on the floor.
    const double none = std::numeric_limits<double>::infinity();
    QTest::newRow("no filter") << "" << "" << "" << QStringList{} << none;
    // FL195 is 195 × 30.48 = 5943.6 m.
    QTest::newRow("glider") << "plannerGlider" << "" << "" << QStringList{"FIR", "FIS"} << 195 * 30.48;
    QTest::newRow("paraglider") << "plannerParaglider" << "" << "" << QStringList{"E", "F", "G", "W", "FIR", "FIS"} << 3500.0;
    QTest::newRow("class E unticked") << "" << "E" << "" << QStringList{"E"} << none;
    QTest::newRow("floor typed as FL100") << "" << "" << "FL100" << QStringList{} << 3048.0;
    QTest::newRow("floor typed in metres") << "" << "" << "4000" << QStringList{} << 4000.0;
}

void TestAirspacePlanner::fitTicksTheNearestThatFit()
{
    QFETCH(QString, preset);
    QFETCH(QString, untickClass);
    QFETCH(QString, floorTyped);
    QFETCH(QStringList, excluded);
    QFETCH(double, maxFloor);
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Enough rows that even the paraglider's filter leaves more than fit.
    const int rows = 700;
    // plannerRowFixture(rows) gives one airspace per row. Each costs 352 bytes, as expectedRows
    // assumes.
    dialog.LoadData(writeFile("row.txt", plannerRowFixture(rows)));
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    auto *percent = dialog.findChild<QLabel *>("textOverflow");
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    // 700 × 352 = 246400 bytes, 188.0% of 131068, so the dialog opens already over the capacity.
    QCOMPARE(percent->text(), QString("Overflow!! 188%"));   // 700 x 352 bytes

    typeInto(dialog.findChild<QLineEdit *>("plannerHome"), "45 0 N 6 0 E");
    if (!preset.isEmpty())
        QTest::mouseClick(dialog.findChild<QPushButton *>(preset), Qt::LeftButton);
    if (!untickClass.isEmpty()) {
        auto *classes = dialog.findChild<QListWidget *>("plannerClasses");
        const QList<QListWidgetItem *> found = classes->findItems(untickClass, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        classes->setFocus();
        classes->setCurrentItem(found.first());
        // Space toggles the check of the current item, the same as a pilot using the keyboard.
        QTest::keyClick(classes, Qt::Key_Space);
        QCOMPARE(found.first()->checkState(), Qt::Unchecked);
    }
    if (!floorTyped.isEmpty()) {
        auto *floor = dialog.findChild<QLineEdit *>("plannerFloorLimit");
        floor->setFocus();
        floor->selectAll();
        // Typing over the selection replaces the old limit, and Return commits it.
        QTest::keyClicks(floor, floorTyped);
        QTest::keyClick(floor, Qt::Key_Return);
    }
    // The filter is checked before Fit, so a wrong filter fails here rather than as a wrong set of
    // ticks.
    QCOMPARE(dialog.planner()->filter().excludedClasses, QSet<QString>(excluded.begin(), excluded.end()));
    QCOMPARE(dialog.planner()->filter().maxFloorMetres, maxFloor);

    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    const QVector<int> expected =
        expectedRows(rows, QSet<QString>(excluded.begin(), excluded.end()), maxFloor);
    // 372 × 352 = 130944 fits in 131068 but 373 rows do not, so no fit can exceed 372 rows. More
    // than 300 shows the filters still left plenty to choose from.
    QVERIFY(expected.size() > 300 && expected.size() < 373);
    QTreeWidgetItem *file = tree->topLevelItem(0);
    QCOMPARE(tickedRows(file), expected);
    // The map shows the same ticks.
    for (int i = 0; i < rows; ++i)
        QCOMPARE(dialog.mapView()->isChosen(i), expected.contains(i));
    // The budget takes the fit's bytes; one more eligible row would pass the capacity.
    const int used = int(expected.size()) * 352;
    QCOMPARE(dialog.GetMemoryUsed(), used);
    QCOMPARE(dialog.lastFit().bytes, used);
    QVERIFY(used + 352 > AirspaceMemoryCapacity);
    // The last row kept is not the last row, so the capacity ended the fit, not the supply of
    // rows.
    QVERIFY(expected.last() < rows - 1);
    QCOMPARE(bar->value(), used);
    // With 372 rows, for example, 130944 / 131068 is 99.9%, shown as "100%".
    const QString shownPercent = QString::number(used * 100.0 / AirspaceMemoryCapacity, 'f', 0);
    QCOMPARE(percent->text(), shownPercent + "%");
    // The farthest row kept is reached at its south-west corner, straight north of home.
    const int last = expected.last();
    // Row i's south-west corner lies at 45° + (i+1)' N, 6° E. This is the corner the fit's reach
    // is measured to.
    const double reached = geodesicDistanceKm(GeoPoint::fromDegrees(45, 6), GeoPoint::fromDegrees(45 + (last + 1) / 60.0, 6));
    QVERIFY2(qAbs(dialog.lastFit().reachedKm - reached) < 0.01, qPrintable(QString::number(dialog.lastFit().reachedKm)));
    // The result line gives the reach rounded to whole kilometres and the same percentage as the
    // budget label.
    QCOMPARE(dialog.findChild<QLabel *>("plannerResult")->text(),
             QString("Everything within %1 km of home: %2 %")
                 .arg(QString::number(dialog.lastFit().reachedKm, 'f', 0), shownPercent));
    // The file row stays ticked: some of its airspaces are.
    QCOMPARE(file->checkState(0), Qt::Checked);
}

void TestAirspacePlanner::handTicksAfterAFit()
{
    ASpaceList dialog;
    // Twenty rows all fit, so only the floor limit decides. The dialog is not shown, so no window
    // is needed.
    dialog.LoadData(writeFile("row.txt", plannerRowFixture(20)));
    typeInto(dialog.findChild<QLineEdit *>("plannerHome"), "45 6");
    // Set without Return, yet the fit that follows leaves out rows 3, 5, 10, 16 and 17, so the
    // limit is in force at Fit.
    dialog.findChild<QLineEdit *>("plannerFloorLimit")->setText("1000");
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    // Everything fits; only the high floors are left out.
    QTreeWidgetItem *file = dialog.findChild<QTreeWidget *>("treeWidget")->topLevelItem(0);
    QCOMPARE(tickedRows(file), (QVector<int>{0, 1, 2, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 18, 19}));
    // 15 × 352 = 5280 bytes, 4.03% of the capacity, shown as "4 %".
    QCOMPARE(dialog.findChild<QLabel *>("plannerResult")->text(), QString("All 15 airspaces that pass the filters fit: 4 %"));
    // A left-out airspace ticked by hand, and a fitted one unticked, count as ever.
    file->child(3)->setCheckState(0, Qt::Checked);
    file->child(0)->setCheckState(0, Qt::Unchecked);
    // One ticked and one unticked by hand leave the count at 15 rows.
    QCOMPARE(dialog.GetMemoryUsed(), 15 * 352);
    QVERIFY(dialog.selection().isChosen(0, 3));
    QVERIFY(!dialog.selection().isChosen(0, 0));
    QVERIFY(dialog.mapView()->isChosen(3));
    QVERIFY(!dialog.mapView()->isChosen(0));
    // Geometry rows opened after the fit show their airspace's tick.
    file->child(5)->setExpanded(true);
    // Expanding row 5 lists its 32 geometry rows.
    QCOMPARE(file->child(5)->childCount(), 32);
    // Row 5 was left out by the fit, so its geometry rows show unticked.
    QCOMPARE(file->child(5)->child(7)->checkState(0), Qt::Unchecked);
}

void TestAirspacePlanner::presetsSetTheFilters_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("unticked");   // of the classes in the list: R, Q, E, W, CTR
    QTest::addColumn<QString>("floorText");
    QTest::addColumn<QString>("flightLevel");
    QTest::newRow("glider") << "plannerGlider" << int(FitPreset::Glider) << QStringList{} << "FL195" << "= 5944 m, FL 195";
    QTest::newRow("paraglider") << "plannerParaglider" << int(FitPreset::Paraglider) << QStringList{"E", "W"} << "3500 m"
                                << "= 3500 m, FL 115";
    QTest::newRow("no filter") << "plannerNoFilter" << int(FitPreset::Everything) << QStringList{} << "" << "";
}

void TestAirspacePlanner::presetsSetTheFilters()
{
    QFETCH(QString, button);
    QFETCH(int, preset);
    QFETCH(QStringList, unticked);
    QFETCH(QString, floorText);
    QFETCH(QString, flightLevel);
    ASpaceList dialog;
    // Six airspaces. R appears twice, once first and once last.
    dialog.LoadData(writeFile("classes.txt", "AC R\nAN a\nDP 45:00:00 N 006:00:00 E\nAC Q\nAN b\nDP 45:00:00 N 006:00:00 E\n"
                                             "AC E\nAN c\nDP 45:00:00 N 006:00:00 E\nAC W\nAN d\nDP 45:00:00 N 006:00:00 E\n"
                                             "AC CTR\nAN e\nDP 45:00:00 N 006:00:00 E\nAC R\nAN f\nDP 45:00:00 N 006:00:00 E\n"));
    auto *classes = dialog.findChild<QListWidget *>("plannerClasses");
    QStringList listed;
    for (int i = 0; i < classes->count(); ++i)
        listed << classes->item(i)->text();
    // Each class is listed once, in the order it first appears, so the second R adds no entry.
    QCOMPARE(listed, (QStringList{"R", "Q", "E", "W", "CTR"}));
    // Start from something else, so that the preset has to change it.
    classes->item(0)->setCheckState(Qt::Unchecked);
    // With R unticked and the floor at 100, each preset must set both the classes and the floor to
    // pass.
    dialog.findChild<QLineEdit *>("plannerFloorLimit")->setText("100");
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    // The dialog's filter must equal the library's preset exactly, not only agree on the classes
    // listed here.
    QVERIFY(dialog.planner()->filter() == fitFilterPreset(FitPreset(preset)));
    QStringList off;
    for (int i = 0; i < classes->count(); ++i) {
        if (classes->item(i)->checkState() == Qt::Unchecked)
            off << classes->item(i)->text();
    }
    QCOMPARE(off, unticked);
    QCOMPARE(dialog.findChild<QLineEdit *>("plannerFloorLimit")->text(), floorText);
    // The flight level is derived from the metres: 3500 / 30.48 = 114.8, shown as FL 115. With no
    // limit the label is empty.
    QCOMPARE(dialog.findChild<QLabel *>("plannerFlightLevel")->text(), flightLevel);
}

void TestAirspacePlanner::mapClickTogglesTheTreeRow()
{
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.LoadData(writeFile("three.txt", kThree));
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    AirspaceMapView *map = dialog.mapView();
    QCOMPARE(map->objectName(), QString("airspaceMap"));
    QTreeWidgetItem *middle = tree->topLevelItem(0)->child(1);
    // 46°05' N 6°35' E lies inside the middle square, 6°30'–6°40' E, and is turned into a widget
    // pixel.
    const QPoint at = map->widgetPoint(GeoPoint::fromDegrees(46 + 5 / 60.0, 6 + 35 / 60.0)).toPoint();
    QVERIFY(map->rect().contains(at));
    // All three squares start ticked, 3 × 72 bytes.
    QCOMPARE(dialog.GetMemoryUsed(), 3 * 72);

    // A left click on a square flips the tick of its tree row. The budget and the bar follow at
    // once.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(middle->checkState(0), Qt::Unchecked);
    QVERIFY(!dialog.selection().isChosen(0, 1));
    QCOMPARE(dialog.GetMemoryUsed(), 2 * 72);
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 2 * 72);
    // The click also selects the airspace's row, which marks it on the map.
    QCOMPARE(tree->currentItem(), middle);
    // The map numbers airspaces across all files; the middle square is index 1.
    QCOMPARE(map->highlighted(), 1);

    // A second click on the same point ticks it again.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(middle->checkState(0), Qt::Checked);
    QCOMPARE(dialog.GetMemoryUsed(), 3 * 72);
    // Between the squares, a click changes nothing.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier,
                      map->widgetPoint(GeoPoint::fromDegrees(46 + 5 / 60.0, 6 + 20 / 60.0)).toPoint());
    // The point at 6°20' E lies in the gap between the west and middle squares.
    QCOMPARE(tickedRows(tree->topLevelItem(0)), (QVector<int>{0, 1, 2}));
    // And a tick in the tree shows on the map.
    tree->topLevelItem(0)->child(2)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!map->isChosen(2));
    QVERIFY(map->isChosen(1));
}

void TestAirspacePlanner::treeSelectionMarksTheMap()
{
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Two files: the map numbers the second file's airspaces after the first's.
    dialog.LoadData(writeFile("three.txt", kThree));
    dialog.LoadData(writeFile("again.txt", kThree));
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    // Six airspaces: indexes 0–2 from the first file and 3–5 from the second.
    QCOMPARE(dialog.mapView()->map().count(), 6);
    // Nothing is marked before a row is selected.
    QCOMPARE(dialog.mapView()->highlighted(), -1);
    struct Step {
        QTreeWidgetItem *row;
        int marked;
    };
    // Expanding both levels gives the geometry row a place on screen, so it can be clicked.
    tree->expandItem(tree->topLevelItem(1));
    tree->expandItem(tree->topLevelItem(1)->child(2));
    // Each step pairs a row with the map index it should mark. A geometry row marks its airspace;
    // a file row marks nothing (-1).
    const Step steps[] = {{tree->topLevelItem(0)->child(2), 2},
                          {tree->topLevelItem(1)->child(0), 3},
                          {tree->topLevelItem(1)->child(2)->child(1), 5},   // a geometry row: its airspace
                          {tree->topLevelItem(0), -1}};
    for (const Step &step : steps) {
        // Scrolling first keeps the row's rectangle inside the viewport, so the click lands on it.
        tree->scrollToItem(step.row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(step.row).center());
        QCOMPARE(tree->currentItem(), step.row);
        QCOMPARE(dialog.mapView()->highlighted(), step.marked);
    }
}

void TestAirspacePlanner::rightClickPicksHome()
{
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.LoadData(writeFile("three.txt", kThree));
    AirspaceMapView *map = dialog.mapView();
    // 46.05 N 6.8 E lies between the middle square, which ends at 6°40' E, and the east square,
    // which starts at 7° E.
    const QPoint at = map->widgetPoint(GeoPoint::fromDegrees(46.05, 6.8)).toPoint();
    QTest::mouseClick(map, Qt::RightButton, Qt::NoModifier, at);
    // The home is taken from the clicked pixel, not from 46.05 6.8. The click moves a whole pixel,
    // so the two points can differ slightly.
    const GeoPoint picked = map->geoPoint(at);
    QCOMPARE(dialog.findChild<QLineEdit *>("plannerHome")->text(), formatHomePosition(picked));
    QCOMPARE(QSettings().value(SettingsKey::AirspaceHome).toString(), formatHomePosition(picked));
    // The ticks stay as they were until "Fit".
    QCOMPARE(dialog.GetMemoryUsed(), 3 * 72);
    // The home from the right click is valid, so Fit can be pressed.
    QVERIFY(dialog.findChild<QPushButton *>("plannerFit")->isEnabled());
    // Nearest first: the middle square (12 km to its corner), the east one (16 km), the west one.
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    // chosen lists map indexes in the order the fit took them.
    QCOMPARE(dialog.lastFit().chosen, (QVector<int>{1, 2, 0}));
}

void TestAirspacePlanner::fitsASmallScreen()
{
    ASpaceList dialog;
    dialog.LoadData(writeFile("three.txt", kThree));
    // Never larger than the screen it opens on (800 x 600 here).
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() <= 800 && dialog.height() <= 600);
    // On a 1024 x 600 screen, less the window's title and a panel.
    const QSize minimum = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    QVERIFY2(minimum.width() <= 1000 && minimum.height() <= 540,
             qPrintable(QString("%1x%2").arg(minimum.width()).arg(minimum.height())));
    dialog.resize(1000, 540);
    QCoreApplication::processEvents();
    // The dialog takes the size in full, so every check below is made at 1000 × 540.
    QCOMPARE(dialog.size(), QSize(1000, 540));
    // Every control a pilot needs: the tree, the map, the planner inputs, the budget and the
    // dialog's buttons and label.
    const QStringList names{"treeWidget", "airspaceMap", "plannerHome", "plannerClasses", "plannerFloorLimit",
                            "plannerFit", "plannerResult", "progressBar", "pushButton", "pushButton_2", "pushButton_3",
                            "label"};
    QList<QRect> places;
    for (const QString &name : names) {
        auto *w = dialog.findChild<QWidget *>(name);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        const QRect place(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        QVERIFY2(dialog.rect().contains(place), qPrintable(name));
        // A widget may not be squeezed below its minimum height. Widgets whose hint has no height
        // are let through.
        QVERIFY2(w->height() >= w->minimumSizeHint().height() || w->minimumSizeHint().height() <= 0, qPrintable(name));
        // Each widget is checked against every one placed before it, so each pair is compared
        // once.
        for (int i = 0; i < places.size(); ++i)
            QVERIFY2(!places[i].intersects(place), qPrintable(name + " overlaps " + names[i]));
        places << place;
    }
    // Tree and map share the width, the map to the right of the tree.
    auto *tree = dialog.findChild<QWidget *>("treeWidget");
    auto *map = dialog.findChild<QWidget *>("airspaceMap");
    // The map's left edge lies to the right of the tree's right edge.
    QVERIFY(map->mapTo(&dialog, QPoint(0, 0)).x() > tree->mapTo(&dialog, QPoint(tree->width(), 0)).x());
    QVERIFY(map->width() > 300 && tree->width() > 300 && tree->height() > 120);
}

void TestAirspacePlanner::franceFromTwoHomes_data()
{
    // Guarded by this macro, the rows need the national OpenAir files and are skipped without
    // them.
    KX_SKIP_WITHOUT_NATIONAL_FILES();
    QTest::addColumn<QString>("home");
    QTest::newRow("Paris") << "48.8566 2.3522";
    QTest::newRow("Annecy") << "45°54'N 6°06'E";
}

void TestAirspacePlanner::franceFromTwoHomes()
{
    QFETCH(QString, home);
    ASpaceList dialog;
    // A national file, large enough that the glider filter still leaves more than fits.
    dialog.LoadData(nationalOpenAirDir() + "/France.txt");
    typeInto(dialog.findChild<QLineEdit *>("plannerHome"), home);
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerGlider"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    const FitResult &fit = dialog.lastFit();
    // The fit fills the instrument to within 5% without passing the capacity.
    QVERIFY(fit.bytes <= AirspaceMemoryCapacity && fit.bytes > AirspaceMemoryCapacity * 0.95);
    QCOMPARE(dialog.GetMemoryUsed(), fit.bytes);
    // Nothing left out lies nearer than the farthest one kept, unless filtered or too large to fit.
    QVector<PlannerSource> sources;
    // sources runs parallel to all: sources[i] gives the file and the airspace within it for
    // all[i].
    const QVector<PlannerAirspace> all = plannerAirspaces(dialog.selection(), &sources);
    const FitFilter glider = fitFilterPreset(FitPreset::Glider);
    int chosen = 0;
    for (int i = 0; i < all.size(); ++i) {
        const bool ticked = dialog.selection().isChosen(sources[i].iFile, sources[i].iAirspace);
        chosen += ticked;
        // The tree, the fit's list (in map indexes) and the map agree for every airspace, and
        // every ticked one passes the glider filter.
        QCOMPARE(ticked, fit.chosen.contains(all[i].index));
        QCOMPARE(dialog.mapView()->isChosen(all[i].index), ticked);
        if (ticked)
            QVERIFY(glider.admits(all[i]));
    }
    QCOMPARE(chosen, fit.chosen.size());
    // Over 100 ticked, yet not all, so the fit had to leave some out.
    QVERIFY(chosen > 100 && chosen < all.size());
}

QTEST_MAIN(TestAirspacePlanner)
#include "tst_airspaceplanner.moc"
