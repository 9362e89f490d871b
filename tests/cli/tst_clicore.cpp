// The companion program's commands that draw nothing run on a core
// application: they work where no graphics platform can be loaded at all (a
// server, a build machine), and only drawing asks for one.
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestCliCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsWithoutAPlatform_data();
    void runsWithoutAPlatform();

private:
    // Temporary directory that holds every input and output file and also serves as HOME for each
    // child run; it is deleted when the test object is destroyed.
    QTemporaryDir home;
    QString layout;
};

void TestCliCore::initTestCase()
{
    // Checks that the directory was created before any path is built from it.
    QVERIFY(home.isValid());
    layout = home.filePath("two-pages.ztl");
    QFile file(layout);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Layout with one page and two objects, shared by the layout-sentences, check, save and render
    // rows.
    file.write("<ZephrotecLayout>\n"
               "    <Page PageID=\"0\" Name=\"Cruise\" PageTrig=\"0\" Disabled=\"0\"/>\n"
               "    <Object ID=\"1\" X=\"0\" Y=\"0\" W=\"120\" H=\"40\" Screens=\"3\" FieldID=\"5\" Attrib=\"44\""
               " RangeMin=\"0\" RangeMax=\"0\"/>\n"
               "    <Object ID=\"53248\" X=\"0\" Y=\"60\" W=\"80\" H=\"80\" Screens=\"1\" FieldID=\"1\" Attrib=\"1\""
               " RangeMin=\"0\" RangeMax=\"0\"/>\n"
               "</ZephrotecLayout>\n");
    file.close();
    QFile openair(home.filePath("one.txt"));
    QVERIFY(openair.open(QIODevice::WriteOnly));
    // One airspace block with three DP points, read by the airspace-sentences row; the file is
    // flushed and closed when openair goes out of scope.
    openair.write("AC R\nAN TEST\nAL GND\nAH 1000m\nDP 45:00:00 N 006:00:00 E\n"
                  "DP 45:10:00 N 006:00:00 E\nDP 45:10:00 N 006:10:00 E\n");
}

void TestCliCore::runsWithoutAPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("firstLine");
    // The same path is checked again at the end of runsWithoutAPlatform, so both places must name
    // saved.ztl.
    const QString saved = home.filePath("saved.ztl");
    QTest::newRow("layout-sentences") << QStringList{"layout-sentences", layout} << 0 << QByteArray("PZTFLO,START");
    QTest::newRow("check") << QStringList{"check", layout} << 0 << QByteArray("nothing to fix");
    QTest::newRow("save") << QStringList{"save", layout, "-o", saved} << 0 << QByteArray();
    QTest::newRow("catalog") << QStringList{"catalog", "--model", "1"} << 0 << QByteArray();
    QTest::newRow("airspace-sentences") << QStringList{"airspace-sentences", home.filePath("one.txt")} << 0
                                        << QByteArray("PZTCTR,");
    // Drawing needs the graphics side: without a platform it cannot start.
    QTest::newRow("render needs one") << QStringList{"render", layout, "--page", "0", "-o", home.filePath("p.png")}
                                      << -2 << QByteArray();
}

void TestCliCore::runsWithoutAPlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, firstLine);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps anything the program reads or writes under HOME inside the temporary directory.
    env.insert("HOME", home.path());
    // A platform that does not exist: a graphics application would abort at start.
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    // KX_BUILD_DIR is joined to the program name at compile time, so the binary is taken from the
    // build tree.
    const ProgramRun run = runProgram(KX_BUILD_DIR "/kxdesigner-cli", arguments, env);
    QCOMPARE(run.exitCode, exitCode);
    // The render row expects -2, and its output is not checked.
    if (exitCode != 0)
        return;
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    if (!firstLine.isEmpty())
        QCOMPARE(run.out.left(run.out.indexOf('\n')), firstLine);
    else if (arguments.first() == "catalog")
        QVERIFY(run.out.count('\n') > 10);
    else
        QVERIFY(QFileInfo(home.filePath("saved.ztl")).size() > 100);
}

QTEST_MAIN(TestCliCore)
#include "tst_clicore.moc"
