// The airspace dialog: its form, loading files (in the background, through
// the Open file dialog as the pilot does), the budget shown, check boxes
// spreading through the tree, the map after a fit, and uploads to the
// instrument stand-in.
#include "airspace/airspace.h"
#include "airspace/airspacesentences.h"
#include "memorypeak.h"
#include "planner/plannergeodesy.h"
#include "uploaddialogs/airspacemapview.h"
#include "uploaddialogs/airspaceplanner.h"
#include "uploaddialogs/aspacelist.h"
#include "app/usermessage.h"
#include "uploaddialogs/progress.h"
#include "simharness.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

#include <memory>

namespace {

const QByteArray kSquare = "DP 52:00:00 N 013:00:00 E\nDP 52:00:00 N 013:10:00 E\n"
                           "DP 52:10:00 N 013:10:00 E\nDP 52:10:00 N 013:00:00 E\n";
const QByteArray kTwoSquares = "AC R\nAN One\n" + kSquare + "AC Q\nAN Two\n" + kSquare;

// Bodies the stand-in received, without the identification it was asked for.
QStringList uploadedBodies(const SimHarness &sim)
{
    QStringList bodies;
    for (const QByteArray &body : sim.receivedBodies()) {
        if (!body.startsWith("PZTSNP"))
            bodies << QString::fromLatin1(body);
    }
    return bodies;
}

// Clicks "Open file" and answers the file dialog as the pilot does: the path
// typed into its name field, then Return. Right before Return, onAccept runs
// (to reset a memory peak, say).
bool openThroughFileDialog(ASpaceList &dialog, const QString &path, const std::function<void()> &onAccept = {})
{
    bool bAnswered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files || bAnswered)
            return;
        auto *name = files->findChild<QLineEdit *>("fileNameEdit");
        if (!name)
            return;
        bAnswered = true;
        QTest::keyClicks(name, path);
        if (onAccept)
            onAccept();
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start(20);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    return bAnswered;
}

// An OpenAir file of n airspaces as national files write them (name, limits),
// but with no geometry: the reader goes through every line and keeps nothing.
void writeHeadersOnly(const QString &path, int n)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray chunk;
    for (int i = 0; i < 1000; ++i)
        chunk += "AC R\nAN Restricted area number " + QByteArray::number(i) + "\nAL SFC\nAH FL95\n";
    for (int i = 0; i < n / 1000; ++i)
        QCOMPARE(out.write(chunk), qint64(chunk.size()));
}

} // namespace

class TestASpaceList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void form();
    void loadingShowsBudget();
    void unreadableFileAddsNoRow();
    void readsInTheBackground();
    void closingWhileReading();
    void refusedFiles_data();
    void refusedFiles();
    void fitShowsHomeOnTheMap_data();
    void fitShowsHomeOnTheMap();
    void checkPropagation_data();
    void checkPropagation();
    void setAsideAirspacesStayOut();
    void uploadToInstrument();
    void emptyTreeSendsFraming();
    void unsupportedModelRefused();
    void closingDuringUploadStopsIt();
    void closingDuringUploadAsksFirst_data();
    void closingDuringUploadAsksFirst();

private:
    QString writeFile(const QString &name, const QByteArray &text);
    std::unique_ptr<QTemporaryDir> dir;
};

void TestASpaceList::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

QString TestASpaceList::writeFile(const QString &name, const QByteArray &text)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void TestASpaceList::form()
{
    ASpaceList dialog;
    QCOMPARE(dialog.objectName(), QString("ASpaceList"));
    QCOMPARE(dialog.windowTitle(), QString("Airspaces"));
    // Resizable now that the map shares the window (fitting a 1024 x 600 screen is
    // tested with the planner).
    QVERIFY(dialog.minimumSize().width() < dialog.maximumSize().width());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    auto *upload = dialog.findChild<QPushButton *>("pushButton");
    auto *open = dialog.findChild<QPushButton *>("pushButton_2");
    auto *close = dialog.findChild<QPushButton *>("pushButton_3");
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    auto *percent = dialog.findChild<QLabel *>("textOverflow");
    auto *label = dialog.findChild<QLabel *>("label");
    QVERIFY(tree && upload && open && close && bar && percent && label);
    QCOMPARE(tree->headerItem()->text(0), QString("Airspace"));
    QCOMPARE(tree->headerItem()->text(1), QString("Class"));
    QCOMPARE(tree->headerItem()->text(2), QString("Bytes"));
    QCOMPARE(tree->columnWidth(0), 300);
    QCOMPARE(upload->text(), QString("Upload"));
    // Return in the planner's fields must neither upload nor open a file dialog.
    QVERIFY(!upload->autoDefault() && !open->autoDefault() && !close->autoDefault());
    QCOMPARE(open->text(), QString("Open file"));
    QCOMPARE(close->text(), QString("Close"));
    QCOMPARE(bar->maximum(), 131068);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->isTextVisible());
    QCOMPARE(percent->text(), QString());
    QCOMPARE(percent->alignment(), Qt::AlignCenter);
    QCOMPARE(label->text(), QString("Memory used on instrument."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The percentage lies over the bar, the label above it, the buttons below:
    // Open file and Upload at the left, Close at the right.
    QCOMPARE(percent->geometry().center().y(), bar->geometry().center().y());
    QVERIFY(bar->geometry().contains(percent->geometry().center()));
    QVERIFY(label->geometry().bottom() < bar->geometry().top());
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(open->geometry().right() < upload->geometry().left());
    QVERIFY(upload->geometry().right() < close->geometry().left());
    QVERIFY(bar->geometry().bottom() < close->geometry().top());
    QVERIFY(tree->mapTo(&dialog, QPoint(0, tree->height())).y() < label->geometry().top());
    auto nextFocus = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
        return w;
    };
    QCOMPARE(nextFocus(open), static_cast<QWidget *>(upload));
    QCOMPARE(nextFocus(upload), static_cast<QWidget *>(close));
    QCOMPARE(nextFocus(close), static_cast<QWidget *>(tree));
    QCOMPARE(dialog.progressDialog()->parent(), &dialog);

    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestASpaceList::loadingShowsBudget()
{
    ASpaceList dialog;
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    auto *percent = dialog.findChild<QLabel *>("textOverflow");
    const QString path = writeFile("two.txt", kTwoSquares);
    dialog.LoadData(path);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *file = tree->topLevelItem(0);
    QCOMPARE(file->text(0), path);
    QCOMPARE(file->checkState(0), Qt::Checked);
    QCOMPARE(file->text(1) + file->text(2), QString());
    QCOMPARE(file->childCount(), 2);
    QCOMPARE(file->child(0)->text(2), QString("72"));
    QCOMPARE(file->child(1)->text(2), QString("72"));
    // Each airspace row shows its name and class, is ticked and tickable, and
    // tells its figures in a tool tip; its geometry rows carry only their labels.
    const QTreeWidgetItem *one = file->child(0);
    QCOMPARE(one->text(0) + "|" + one->text(1), QString("One|R restricted"));
    QCOMPARE(one->checkState(0), Qt::Checked);
    QVERIFY(one->flags() & Qt::ItemIsUserCheckable);
    QCOMPARE(one->toolTip(0), QString("Name:<b>One</b><br>Class:<b>R</b><br>Floor:0<br>Ceiling:0<br>"));
    // The geometry rows are made when the airspace is first opened.
    QCOMPARE(one->childCount(), 0);
    QCOMPARE(one->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    tree->expandItem(one);
    QCOMPARE(one->childCount(), 4);
    tree->collapseItem(one);
    tree->expandItem(one);
    QCOMPARE(one->childCount(), 4);
    for (int g = 0; g < 4; ++g) {
        QCOMPARE(one->child(g)->text(0), QString("point"));
        QCOMPARE(one->child(g)->text(1) + one->child(g)->text(2), QString());
        QVERIFY(!one->child(g)->data(0, Qt::CheckStateRole).isValid());
    }
    QCOMPARE(file->child(1)->text(1), QString("Q danger"));
    QCOMPARE(bar->value(), 144);
    QCOMPARE(percent->text(), QString("0%"));
    QCOMPARE(dialog.GetMemoryUsed(), 144);

    dialog.LoadData(path);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(bar->value(), 288);

    dialog.ShowMemoryUsed(150000);
    QCOMPARE(percent->text(), QString("Overflow!! 114%"));
    QCOMPARE(bar->value(), 131068);
    dialog.ShowMemoryUsed(131068);
    QCOMPARE(percent->text(), QString("100%"));
    QCOMPARE(bar->value(), 131068);
}

void TestASpaceList::unreadableFileAddsNoRow()
{
    ASpaceList dialog;
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    const QString missing = dir->filePath("missing.txt");
    dialog.LoadData(missing);
    // The file read before stays; the missing one adds nothing and is named with the reason.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(dialog.lastReads().size(), 1);
    QCOMPARE(dialog.lastReads().at(0).outcome, AirspaceFileOutcome::NotRead);
    QCOMPARE(dialog.lastReads().at(0).error, AirSpace::ReadError::CannotOpen);
    AirSpace reader;
    reader.LoadFromFile(missing);
    const QString status = dialog.findChild<QLabel *>("readStatus")->text();
    QVERIFY2(status.contains("missing.txt") && status.contains(reader.errorString()), qPrintable(status));
    QCOMPARE(dialog.findChild<QLabel *>("textOverflow")->text(), QString("0%"));
    QCOMPARE(dialog.GetMemoryUsed(), 144);
}

void TestASpaceList::readsInTheBackground()
{
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    // Some 60 MB: seconds of reading, just under the reader's cap.
    const QString big = dir->filePath("big.txt");
    writeHeadersOnly(big, 1200000);
    QVERIFY(QFileInfo(big).size() > 50000000 && QFileInfo(big).size() < AirSpace::MaxFileBytes);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QVERIFY(openThroughFileDialog(dialog, big));
    // The file dialog is closed and the file is still being read, with a bar and Cancel.
    auto *cancel = dialog.findChild<QPushButton *>("readCancel");
    auto *bar = dialog.findChild<QProgressBar *>("readProgress");
    QVERIFY(cancel && bar);
    QVERIFY(dialog.isReading());
    QVERIFY(cancel->isVisible() && bar->isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>("pushButton_2")->isEnabled());
    // The window's own events go on meanwhile: the timer fires and the bar moves.
    const int ticksBefore = ticks;
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= ticksBefore + 3 && bar->value() > 0, 5000);
    QVERIFY2(dialog.isReading(), "the reading ended before it could be watched");

    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isReading(), 5000);
    QVERIFY2(stopping.elapsed() < 1000, qPrintable(QString::number(stopping.elapsed())));
    QCOMPARE(dialog.lastReads().size(), 1);
    QCOMPARE(dialog.lastReads().at(0).outcome, AirspaceFileOutcome::Cancelled);
    // What was loaded before stays, and the dialog is as usable as before.
    QVERIFY(!cancel->isVisible() && !bar->isVisible());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(dialog.GetMemoryUsed(), 144);
    QVERIFY(dialog.findChild<QPushButton *>("pushButton_2")->isEnabled());
    QVERIFY(dialog.findChild<QPushButton *>("pushButton")->isEnabled());
    QVERIFY(openThroughFileDialog(dialog, writeFile("more.txt", kTwoSquares)));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isReading(), 5000);
    QCOMPARE(dialog.lastReads().at(0).outcome, AirspaceFileOutcome::Added);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(dialog.GetMemoryUsed(), 288);
    QVERIFY(!dialog.findChild<QWidget *>("readRow")->isVisible());
}

void TestASpaceList::closingWhileReading()
{
    const QString big = dir->filePath("big.txt");
    writeHeadersOnly(big, 1200000);
    auto *dialog = new ASpaceList;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(openThroughFileDialog(*dialog, big));
    QTRY_VERIFY(dialog->findChild<QProgressBar *>("readProgress")->value() > 0);
    QVERIFY(dialog->isReading());
    // Gone at once: the reading stops after the piece in hand and its thread is joined.
    QElapsedTimer closing;
    closing.start();
    delete dialog;
    QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
    // Nothing the thread left behind reaches a dialog that is no more.
    QTest::qWait(100);
}

void TestASpaceList::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("withoutGeometry");
    QTest::newRow("over the size cap") << "huge" << int(AirspaceFileOutcome::NotRead) << int(AirSpace::ReadError::TooLarge) << 0;
    QTest::newRow("AC R two million times") << "headers" << int(AirspaceFileOutcome::NoGeometry)
                                            << int(AirSpace::ReadError::None) << 2000000;
    QTest::newRow("empty") << "empty" << int(AirspaceFileOutcome::NoGeometry) << int(AirSpace::ReadError::None) << 0;
}

void TestASpaceList::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, outcome);
    QFETCH(int, error);
    QFETCH(int, withoutGeometry);
    const QString path = dir->filePath(kind + ".txt");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "huge") {
            file.write("AC R\nAN first\nDP 1:00:00 N 1:00:00 E\n");
            QVERIFY(file.resize(qint64(65) << 20));   // sparse
        } else if (kind == "headers") {
            QByteArray chunk;
            for (int i = 0; i < 200000; ++i)
                chunk += "AC R\n";
            for (int i = 0; i < 10; ++i)
                QCOMPARE(file.write(chunk), qint64(chunk.size()));
        }
    }
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    // The peak is taken from the moment the file is chosen to the end of the reading.
    bool bPeak = false;
    qint64 before = 0;
    QVERIFY(openThroughFileDialog(dialog, path, [&] {
        bPeak = resetPeak();
        before = bPeak ? peakKiB() : currentKiB();
    }));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isReading(), 20000);
    const qint64 after = bPeak ? peakKiB() : currentKiB();
    qInfo("%s: %lld KiB more at the peak", qPrintable(kind), after - before);
    // Nothing kept of a file without airspace, at no moment. (AddressSanitizer
    // keeps freed memory in quarantine: its peaks say nothing of ours.)
#if !defined(__SANITIZE_ADDRESS__)
    QVERIFY2(after - before < 24 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
#endif

    QCOMPARE(dialog.lastReads().size(), 1);
    QCOMPARE(int(dialog.lastReads().at(0).outcome), outcome);
    QCOMPARE(int(dialog.lastReads().at(0).error), error);
    QCOMPARE(dialog.lastReads().at(0).withoutGeometry, withoutGeometry);
    // Nothing joins the tree; the line under it says why and stays.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(dialog.GetMemoryUsed(), 144);
    auto *status = dialog.findChild<QLabel *>("readStatus");
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().contains(kind + ".txt"), qPrintable(status->text()));
    if (kind == "huge") {
        AirSpace reader;
        reader.LoadFromFile(path);
        QCOMPARE(reader.error(), AirSpace::ReadError::TooLarge);
        QVERIFY2(status->text().contains(reader.errorString()), qPrintable(status->text()));
    }
    QVERIFY(dialog.findChild<QPushButton *>("pushButton_2")->isEnabled());
}

void TestASpaceList::fitShowsHomeOnTheMap_data()
{
    QTest::addColumn<QString>("home");
    QTest::newRow("far from the airspace") << "45.9 6.1";
    QTest::newRow("inside the airspace") << "52.05 13.05";
}

void TestASpaceList::fitShowsHomeOnTheMap()
{
    QFETCH(QString, home);
    ASpaceList dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    auto *homeEdit = dialog.findChild<QLineEdit *>("plannerHome");
    homeEdit->setFocus();
    homeEdit->selectAll();
    QTest::keyClicks(homeEdit, home);
    QVERIFY(dialog.planner()->homeStatus() == HomeParseStatus::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    QCOMPARE(dialog.lastFit().chosen.size(), 2);

    AirspaceMapView *map = dialog.mapView();
    const QRect shown = map->rect();
    const GeoPoint at = dialog.planner()->home();
    QVERIFY2(shown.contains(map->widgetPoint(at).toPoint()), "home is off the map");
    // The ring of the radius reached lies in view all round, and fills a good part of it.
    // Home inside the airspace reaches no distance; the country around it is shown then.
    const double km = dialog.lastFit().reachedKm > 0.0 ? dialog.lastFit().reachedKm : 10.0;
    double across = 0.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QPointF edge = map->widgetPoint(geodesicDestination(at, quarter * std::acos(0.0), km));
        QVERIFY2(shown.contains(edge.toPoint()), qPrintable(QStringLiteral("bearing %1").arg(quarter * 90)));
        across = std::max(across, QLineF(edge, map->widgetPoint(at)).length() * 2);
    }
    QVERIFY2(across > std::min(shown.width(), shown.height()) / 3.0, qPrintable(QString::number(across)));
    // The nearest corner of the fitted airspace, on the ring or within it, is in view too.
    QVERIFY(shown.contains(map->widgetPoint(GeoPoint::fromDegrees(52, 13)).toPoint()));
}

void TestASpaceList::checkPropagation_data()
{
    // Steps: "file:state", "space A:state" or "row A G:state" (file 0); then the
    // expected states of file, both airspaces and all their rows, and the budget.
    // The geometry rows are opened before the steps, or only afterwards: rows
    // made late show what they would have shown had they been there.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("bOpenLate");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("used");
    QTest::newRow("untick a point: its whole airspace") << QStringList{"row 0 2:0"} << false << "F2 A0[0000] A2[----]" << 72;
    QTest::newRow("tick the point again") << QStringList{"row 0 2:0", "row 0 2:2"} << false << "F2 A2[2222] A2[----]" << 144;
    QTest::newRow("untick a file: every airspace") << QStringList{"file:0"} << false << "F0 A0[0000] A0[0000]" << 0;
    QTest::newRow("untick a file, opened late") << QStringList{"file:0"} << true << "F0 A0[0000] A0[0000]" << 0;
    QTest::newRow("tick an airspace: its file too") << QStringList{"file:0", "space 1:2"} << false << "F2 A0[0000] A2[2222]" << 72;
    QTest::newRow("tick an airspace, opened late") << QStringList{"file:0", "space 1:2"} << true << "F2 A0[0000] A2[2222]" << 72;
    QTest::newRow("untick an airspace: file stays") << QStringList{"space 0:0"} << false << "F2 A0[0000] A2[----]" << 72;
    QTest::newRow("untick an airspace, opened late") << QStringList{"space 0:0"} << true << "F2 A0[0000] A2[----]" << 72;
    QTest::newRow("nothing ticked, opened late") << QStringList{} << true << "F2 A2[----] A2[----]" << 144;
}

void TestASpaceList::checkPropagation()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, bOpenLate);
    QFETCH(QString, states);
    QFETCH(int, used);
    ASpaceList dialog;
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    QTreeWidgetItem *file = tree->topLevelItem(0);
    if (!bOpenLate)
        tree->expandAll();
    for (const QString &step : steps) {
        const QStringList parts = step.split(':');
        const Qt::CheckState state = Qt::CheckState(parts.at(1).toInt());
        const QStringList where = parts.at(0).split(' ');
        QTreeWidgetItem *item = file;
        if (where.at(0) == "space")
            item = file->child(where.at(1).toInt());
        else if (where.at(0) == "row")
            item = file->child(where.at(1).toInt())->child(where.at(2).toInt());
        // As a click does: the tree reports the change and the dialog spreads it.
        item->setCheckState(0, state);
    }
    if (bOpenLate)
        tree->expandAll();
    auto code = [](const QTreeWidgetItem *item) {
        const QVariant v = item->data(0, Qt::CheckStateRole);
        return v.isValid() ? QString::number(v.toInt()) : QString("-");
    };
    QStringList shown{"F" + code(file)};
    for (int a = 0; a < file->childCount(); ++a) {
        QString rows;
        for (int g = 0; g < file->child(a)->childCount(); ++g)
            rows += code(file->child(a)->child(g));
        shown << "A" + code(file->child(a)) + "[" + rows + "]";
    }
    QCOMPARE(shown.join(' '), states);
    QCOMPARE(dialog.GetMemoryUsed(), used);
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), used);
}

void TestASpaceList::setAsideAirspacesStayOut()
{
    ASpaceList dialog;
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    dialog.LoadData(QStringLiteral(KX_TEST_DATA_DIR "/malformed.txt"));
    QTreeWidgetItem *file = tree->topLevelItem(0);
    QCOMPARE(file->childCount(), 4);
    // The dialog says how many were set aside, and marks each.
    QCOMPARE(file->text(1), QString("3 set aside (faulty records)"));
    QVERIFY(!file->icon(0).isNull());
    QVERIFY(file->child(0)->icon(0).isNull());
    QCOMPARE(file->child(0)->checkState(0), Qt::Checked);
    tree->expandAll();
    for (int a = 1; a < 4; ++a) {
        QVERIFY(!file->child(a)->icon(0).isNull());
        QCOMPARE(file->child(a)->toolTip(0), airspaceToolTip(dialog.selection().file(0).airspaces.at(size_t(a))));
        QVERIFY(file->child(a)->toolTip(0).contains("Line "));
        // Never ticked and never tickable, nor any of its rows.
        QCOMPARE(file->child(a)->checkState(0), Qt::Unchecked);
        QVERIFY(!(file->child(a)->flags() & Qt::ItemIsUserCheckable));
        for (int g = 0; g < file->child(a)->childCount(); ++g)
            QVERIFY(!(file->child(a)->child(g)->flags() & Qt::ItemIsUserCheckable));
    }
    const int sound = 32 + 3 * 10;
    QCOMPARE(dialog.GetMemoryUsed(), sound);
    // Unticking and ticking the file again leaves them out all the same.
    file->setCheckState(0, Qt::Unchecked);
    QCOMPARE(dialog.GetMemoryUsed(), 0);
    file->setCheckState(0, Qt::Checked);
    for (int a = 1; a < 4; ++a)
        QCOMPARE(file->child(a)->checkState(0), Qt::Unchecked);
    QCOMPARE(dialog.GetMemoryUsed(), sound);
    int headers = 0;
    for (const QString &body : airspaceUploadBodies(dialog.selection()))
        headers += body.startsWith("PZTCTD,");
    QCOMPARE(headers, 1);
}

void TestASpaceList::uploadToInstrument()
{
    SimHarness sim(SimHarness::older("Orla"));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ASpaceList dialog;
    dialog.sender()->setEndPause(0);
    auto *tree = dialog.findChild<QTreeWidget *>("treeWidget");
    auto *upload = dialog.findChild<QPushButton *>("pushButton");
    dialog.LoadData(writeFile("a.txt", kTwoSquares + "AC R\nAN Circle\nAL 1500ft\nAH FL95\nV X=53:00:00 N 010:00:00 E\nDC 5\nDA 2,90,180\n"));
    dialog.LoadData(writeFile("b.txt", "AC CTR\nAN Unticked\n" + kSquare + "AC D\nAN Dup\n" + kSquare + "DP 52:10:00 N 013:00:00 E\n"));
    tree->topLevelItem(1)->child(0)->setCheckState(0, Qt::Unchecked);
    const QStringList expected = airspaceUploadBodies(dialog.selection());
    QCOMPARE(expected.size(), 2 + 5 + 5 + 3 + 5);

    QSignalSpy ended(dialog.sender(), &ZtCommandSender::ended);
    QTest::mouseClick(upload, Qt::LeftButton);
    QVERIFY(!upload->isEnabled());
    // The sender's thread may end before the test looks: a spy's wait() would
    // then wait for a second end, so the test looks at what the spy holds.
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QTRY_VERIFY(upload->isEnabled());
    QCOMPARE(uploadedBodies(sim), expected);
    QCOMPARE(sim.badChecksumCount(), 0);
    QCOMPARE(dialog.progressDialog()->messageText(), QString("All data sent."));
    QCOMPARE(dialog.progressDialog()->maximum(), expected.size());
    QCOMPARE(dialog.progressDialog()->value(), expected.size());
    QVERIFY(!dialog.progressDialog()->isVisible());
    QCOMPARE(dialog.sender()->ModelMask(), 0xF7);
}

void TestASpaceList::emptyTreeSendsFraming()
{
    SimHarness sim(SimHarness::older("BRI QX"));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ASpaceList dialog;
    dialog.sender()->setEndPause(0);
    QSignalSpy ended(dialog.sender(), &ZtCommandSender::ended);
    dialog.onUpload();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QCOMPARE(uploadedBodies(sim), (QStringList{"PZTCTR,", "PZTCTT,"}));
}

void TestASpaceList::unsupportedModelRefused()
{
    SimHarness sim(SimHarness::older("SOREL QX"));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ASpaceList dialog;
    dialog.sender()->setEndPause(0);
    dialog.LoadData(writeFile("two.txt", kTwoSquares));
    QSignalSpy ended(dialog.sender(), &ZtCommandSender::ended);
    dialog.onUpload();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QTRY_COMPARE(dialog.progressDialog()->messageText(), QString("SOREL QX not supported."));
    QCOMPARE(uploadedBodies(sim), QStringList());
    QTRY_VERIFY(dialog.findChild<QPushButton *>("pushButton")->isEnabled());
}

void TestASpaceList::closingDuringUploadStopsIt()
{
    InstrumentSimConfig config = SimHarness::older("KEL QX");
    config.iDelayMs = 40;   // slow enough to close the dialog half-way
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QByteArray many = "AC R\nAN Many\n";
    for (int i = 0; i < 200; ++i)
        many += "DP 47:" + QByteArray::number(i % 60) + ":00 N 008:" + QByteArray::number(i / 60) + ":00 E\n";

    auto *dialog = new ASpaceList;
    dialog->LoadData(writeFile("many.txt", many));
    const QStringList expected = airspaceUploadBodies(dialog->selection());
    QCOMPARE(expected.size(), 203);
    dialog->onUpload();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressDialog()->value() >= 5, 20000);
    QElapsedTimer timer;
    timer.start();
    delete dialog;   // stops after the sentence in flight and joins the thread
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    const QStringList sent = uploadedBodies(sim);
    QVERIFY(sent.size() >= 5 && sent.size() < expected.size());
    QCOMPARE(sent, expected.mid(0, sent.size()));
    // Nothing goes on unseen after the dialog is gone.
    QTest::qWait(300);
    QCOMPARE(uploadedBodies(sim).size(), sent.size());
}

void TestASpaceList::closingDuringUploadAsksFirst_data()
{
    QTest::addColumn<bool>("bByEscape");
    QTest::addColumn<int>("answer");
    QTest::newRow("Close button, keep sending") << false << int(QMessageBox::No);
    QTest::newRow("Close button, stop") << false << int(QMessageBox::Yes);
    QTest::newRow("Escape, keep sending") << true << int(QMessageBox::No);
    QTest::newRow("Escape, stop") << true << int(QMessageBox::Yes);
}

void TestASpaceList::closingDuringUploadAsksFirst()
{
    QFETCH(bool, bByEscape);
    QFETCH(int, answer);
    InstrumentSimConfig config = SimHarness::older("KEL QX");
    config.iDelayMs = 20;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QByteArray many = "AC R\nAN Many\n";
    for (int i = 0; i < 100; ++i)
        many += "DP 47:" + QByteArray::number(i % 60) + ":00 N 008:" + QByteArray::number(i / 60) + ":00 E\n";

    ASpaceList dialog;
    dialog.sender()->setEndPause(0);
    dialog.LoadData(writeFile("many.txt", many));
    const int total = airspaceUploadBodies(dialog.selection()).size();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy ended(dialog.sender(), &ZtCommandSender::ended);

    QStringList questions;
    setUserMessageObserver([&](const UserMessage &message) {
        questions << message.text;
        return QMessageBox::StandardButton(answer);
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.progressDialog()->value() >= 5, 20000);
    if (bByEscape) {
        dialog.activateWindow();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    }
    setUserMessageObserver({});
    QCOMPARE(questions.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    // The dialog hears of the end through its own thread's events.
    QTRY_VERIFY(dialog.findChild<QPushButton *>("pushButton")->isEnabled());
    const int sent = uploadedBodies(sim).size();
    if (answer == QMessageBox::No) {
        // The pilot kept the upload: the dialog stays and everything arrives.
        QVERIFY(dialog.isVisible());
        QCOMPARE(sent, total);
    } else {
        QVERIFY(!dialog.isVisible());
        QVERIFY2(sent < total, qPrintable(QString::number(sent)));
    }
    // Once the upload is over, closing asks nothing.
    questions.clear();
    setUserMessageObserver([&](const UserMessage &message) {
        questions << message.text;
        return QMessageBox::No;
    });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    setUserMessageObserver({});
    QVERIFY(questions.isEmpty());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestASpaceList)
#include "tst_aspacelist.moc"
