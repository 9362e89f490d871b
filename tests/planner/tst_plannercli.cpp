// The command-line program's planner options on files that give types (AY)
// beside classes: --classes takes either in any letter case and refuses names
// that are no class or type, --max-floor takes units, and a file beyond the
// reader's size cap is refused with the reason; and the map's picture keeps
// home in view.
#include "airspace/airspace.h"
#include "airspace/airspaceselection.h"
#include "planner/airspacemap.h"
#include "planner/plannerinput.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built command-line program against one file written in initTestCase and checks what it
// sends, what it says on standard error, its exit code and the picture it renders.
class TestPlannerCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fitOptions_data();
    void fitOptions();
    void fileBeyondTheCap();
    void pictureKeepsHome_data();
    void pictureKeepsHome();

private:
    // exitCode stays -1 when the program did not finish in time or did not exit normally, so it
    // never matches the expected codes 0, 1 or 2.
    struct Run {
        int exitCode = -1;
        QByteArray out, err;
    };
    Run cli(const QStringList &arguments);
    QTemporaryDir dir;
    QString typed;
};

// Starts the program with HOME set to the test's temporary directory, so anything it looks up
// under HOME resolves there; after 60 s without finishing it returns the default Run with empty
// output.
TestPlannerCli::Run TestPlannerCli::cli(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());
    process.setProcessEnvironment(env);
    process.start(KX_BUILD_DIR "/kxdesigner-cli", arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void TestPlannerCli::initTestCase()
{
    QVERIFY(QFileInfo::exists(KX_BUILD_DIR "/kxdesigner-cli"));
    QVERIFY(dir.isValid());
    // Four squares near home, the way openAIP exports write them: special areas
    // as class UNC with their type on an AY line.
    typed = dir.filePath("typed.txt");
    QFile file(typed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sector and Range are both class UNC and differ only by type, Terminal has a class and a
    // type, Restricted a class alone; their floors rise from SFC through 2000ft and FL95 to 3100M.
    const char *const heads[] = {"AC UNC\nAY FIS\nAN Sector\nAL SFC\n", "AC UNC\nAY R\nAN Range\nAL 2000ft\n",
                                 "AC D\nAY TMA\nAN Terminal\nAL FL95\n", "AC R\nAN Restricted\nAL 3100M\n"};
    // Airspace i has three points from 46+i degrees north, so the four lie one above another
    // between 46° and 49°10′ N at 6° to 6°10′ E, all topped at FL195.
    for (int i = 0; i < 4; ++i) {
        file.write(heads[i]);
        file.write("AH FL195\n");
        const QByteArray lat = QByteArray::number(46 + i);
        file.write("DP " + lat + ":00:00 N 006:00:00 E\nDP " + lat + ":00:00 N 006:10:00 E\nDP " + lat
                   + ":10:00 N 006:10:00 E\n");
    }
}

void TestPlannerCli::fitOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("sent");   // names of the airspaces sent
    QTest::addColumn<QString>("said");       // on standard error
    const QStringList all{"Sector", "Range", "Terminal", "Restricted"};
    QTest::newRow("no filter") << QStringList{} << 0 << all << "";
    QTest::newRow("glider leaves the sector out") << QStringList{"--preset", "glider"} << 0
                                                  << QStringList{"Range", "Terminal", "Restricted"} << "";
    QTest::newRow("a type, lower case") << QStringList{"--classes", "fis"} << 0 << QStringList{"Sector"} << "";
    // One name can match both ways: r selects Range through its AY R and Restricted through its AC
    // R.
    QTest::newRow("R as class and as type") << QStringList{"--classes", "r"} << 0 << QStringList{"Range", "Restricted"}
                                            << "";
    // Names come back in file order, not in the order of the option's list.
    QTest::newRow("a class and a type") << QStringList{"--classes", "d,Fis"} << 0 << QStringList{"Sector", "Terminal"}
                                        << "";
    QTest::newRow("a class none of them has") << QStringList{"--classes", "Q"} << 0 << QStringList{} << "";
    // One unknown name fails the whole run with exit 1 and is named on standard error, though R
    // alone would have matched.
    QTest::newRow("no such class or type") << QStringList{"--classes", "R,TMAA"} << 1 << QStringList{} << "TMAA";
    // 9000 ft is 2743.2 m: Sector and Range stay, Terminal at FL95 (about 2896 m) and Restricted
    // at 3100 m go; FL 95 and 3100m keep an airspace whose floor equals the limit.
    QTest::newRow("floor in feet") << QStringList{"--max-floor", "9000 ft"} << 0 << QStringList{"Sector", "Range"} << "";
    QTest::newRow("floor as FL 95") << QStringList{"--max-floor", "FL 95"} << 0
                                    << QStringList{"Sector", "Range", "Terminal"} << "";
    QTest::newRow("floor in metres") << QStringList{"--max-floor", "3100m"} << 0 << all << "";
    // A unit not understood gives exit 1 with the option named on standard error.
    QTest::newRow("floor in furlongs") << QStringList{"--max-floor", "3 furlongs"} << 1 << QStringList{} << "--max-floor";
}

void TestPlannerCli::fitOptions()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, sent);
    QFETCH(QString, said);
    const Run run = cli(QStringList{"airspace-sentences", typed, "--fit", "--home", "46,6"} + options);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    QVERIFY2(run.err.contains(said.toUtf8()), run.err.constData());
    if (exitCode != 0) {
        QVERIFY(run.out.isEmpty());
        return;
    }
    QStringList names;
    // Only PZTCTD lines count, and the name is whatever follows the line's last comma.
    for (const QByteArray &line : run.out.split('\n')) {
        if (line.startsWith("PZTCTD,"))
            names << QString::fromLatin1(line.mid(line.lastIndexOf(',') + 1));
    }
    QCOMPARE(names, sent);
}

void TestPlannerCli::fileBeyondTheCap()
{
    const QString path = dir.filePath("huge.txt");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("AC R\nAN first\nDP 1:00:00 N 1:00:00 E\n");
        // 65 << 20 is 68,157,440 bytes, one MiB past the 64 MiB the message must name; exit 2 sets
        // this file refusal apart from the exit 1 of refused options.
        QVERIFY(file.resize(qint64(65) << 20));   // sparse
    }
    const Run run = cli({"airspace-sentences", path});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains("huge.txt") && run.err.contains("64 MiB"), run.err.constData());
}

void TestPlannerCli::pictureKeepsHome_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // The squares lie between 46 and 49.2 degrees north at 6 degrees east.
    QTest::newRow("home far to the south-west") << QStringList{"--home", "40,0"} << 40.0 << 0.0;
    QTest::newRow("home far to the east, with a fit") << QStringList{"--fit", "--home", "47,14"} << 47.0 << 14.0;
    QTest::newRow("home among the airspace") << QStringList{"--home", "47.5,6.3"} << 47.5 << 6.3;
}

// Renders a 400x300 picture, then recomputes with AirspaceMap the viewport the program should have
// used, to learn where home and the airspaces must fall.
void TestPlannerCli::pictureKeepsHome()
{
    QFETCH(QStringList, options);
    QFETCH(double, lat);
    QFETCH(double, lon);
    const QString png = dir.filePath("home.png");
    QFile::remove(png);
    const Run run = cli(QStringList{"render-airspace", typed, "--size", "400x300", "-o", png} + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(400, 300));
    // Where the map puts home and the airspaces in a picture of this size.
    AirspaceSelection selection;
    selection.addFile(AirSpace().LoadFromFile(typed));
    AirspaceMap map;
    map.setAirspaces(plannerAirspaces(selection));
    const QSizeF size(image.size());
    const AirspaceMapViewport viewport = map.fittingWithHome(GeoPoint::fromDegrees(lat, lon), size);
    const QPoint at = viewport.toPixels(map.project(GeoPoint::fromDegrees(lat, lon)), size).toPoint();
    // Home's whole mark is in the picture, and so is every airspace.
    const int mark = int(AirspaceMap::HomeMarkRadius);
    // The rectangle is shrunk by the mark's radius on every side, so home's centre must lie at
    // least that far inside: with radius r, x runs from r to 400 − r.
    QVERIFY2(image.rect().adjusted(mark, mark, -mark, -mark).contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    // The projected corners of map.bounds() give the airspaces' pixel box, which must fit in the
    // picture too.
    const QRectF airspace(viewport.toPixels(map.bounds().topLeft(), size), viewport.toPixels(map.bounds().bottomRight(), size));
    QVERIFY(QRectF(image.rect()).contains(airspace));
    // Among the airspace, the picture is the one without home.
    if (options.size() == 2 && lat == 47.5) {
        const AirspaceMapViewport alone = AirspaceMapViewport::fitting(map.bounds(), size);
        QCOMPARE(viewport.centre, alone.centre);
        QCOMPARE(viewport.pixelsPerUnit, alone.pixelsPerUnit);
    }
    // Home's mark there: a ring in the text colour around the background colour,
    // and the cross's arms beyond the ring.
    const QPalette palette;
    QCOMPARE(image.pixel(at), palette.color(QPalette::Base).rgb());
    // Darkest pixel of the 3×3 block around p, by summed RGB out of 765; under 200 counts as
    // drawn, which tolerates a line landing one pixel off.
    const auto dark = [&](const QPoint &p) {
        int least = 255 * 3;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = image.pixel(p + QPoint(dx, dy));
                least = std::min(least, qRed(c) + qGreen(c) + qBlue(c));
            }
        return least < 200;
    };
    // Six and eight pixels out lie past the ring on the cross's arms; eight is checked only to the
    // right and upward.
    for (const QPoint &arm : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6), QPoint(8, 0), QPoint(0, -8)})
        QVERIFY2(dark(at + arm), qPrintable(QStringLiteral("%1,%2").arg(arm.x()).arg(arm.y())));
}

QTEST_MAIN(TestPlannerCli)
#include "tst_plannercli.moc"
