// The editor's command line: a layout to open, --help and --version.
#include "app/startup.h"
#include "editing/layoutdocument.h"
#include "document/layoutfile.h"
#include "editing/documentfile.h"

#include "programrun.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Tests the editor's command-line handling in two ways. parse() passes argument lists straight to
// parseCommandLine and checks the action, the resolved layout path and whether a message was
// produced. The other tests start the built kxdesigner executable as a child process and check its
// exit code and output. The metatype declaration lets CommandLineAction serve as a data-table
// column. initTestCase runs first and checks the executable that every process test starts through
// editor().
Q_DECLARE_METATYPE(CommandLineAction)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void wrongCommandLineFails_data();
    void wrongCommandLineFails();
    void layoutArgumentOpensIt();

private:
    QString editor() const { return QStringLiteral(KX_BUILD_DIR "/kxdesigner"); }
};

void TestCommandLine::initTestCase()
{
    setApplicationIdentity();
    // Fails at once if the binary is missing, so later process failures can't be mistaken for
    // wrong command-line behaviour.
    QVERIFY(QFileInfo(editor()).isExecutable());
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineAction>("action");
    QTest::addColumn<QString>("layoutFile");
    // Relative layout names are expected to be resolved against the test's working directory:
    // "my.ztl" run from /tmp/x becomes /tmp/x/my.ztl.
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << CommandLineAction::Run << QString();
    QTest::newRow("relative layout") << QStringList{"my.ztl"} << CommandLineAction::Run << here + "/my.ztl";
    QTest::newRow("absolute layout") << QStringList{"/data/a b.ztl"} << CommandLineAction::Run << "/data/a b.ztl";
    // After "--", "-odd.ztl" is taken as a file name, not an option, and is resolved like any
    // other relative name.
    QTest::newRow("layout after --") << QStringList{"--", "-odd.ztl"} << CommandLineAction::Run << here + "/-odd.ztl";
    QTest::newRow("--help") << QStringList{"--help"} << CommandLineAction::Help << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << CommandLineAction::Help << QString();
    // Help wins over a layout given beside it, and the layout path then stays empty.
    QTest::newRow("-h beside a layout") << QStringList{"my.ztl", "-h"} << CommandLineAction::Help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << CommandLineAction::Version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << CommandLineAction::Version << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << CommandLineAction::Error << QString();
    // A second positional layout is an error, not a second file to open.
    QTest::newRow("two layouts") << QStringList{"a.ztl", "b.ztl"} << CommandLineAction::Error << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineAction, action);
    QFETCH(QString, layoutFile);
    const CommandLine result = parseCommandLine(QStringList{"kxdesigner"} + arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.layoutFile, layoutFile);
    // Only Run and Version carry no message; Help and Error must always produce text.
    QCOMPARE(result.message.isEmpty(), action == CommandLineAction::Run || action == CommandLineAction::Version);
}

// The environment of a terminal without any display.
static QProcessEnvironment withoutDisplay()
{
    // Starts from the real environment so everything else stays, then removes the variables
    // through which Qt finds a display or platform. The test then shows that --help and --version
    // exit with code 0 and write nothing to stderr even with no windowing platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("--help") << "--help" << QStringList{"Usage: ", "--version", "--help", "[layout]", "Layout file (.ztl) to open."};
    // The version line is the application name, the build's KX_VERSION and a newline, matched as a
    // substring of stdout.
    QTest::newRow("--version") << "--version" << QStringList{"Kxdesigner " KX_VERSION "\n"};
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(editor(), {option});
    // waitForFinished returns false on a timeout or a failed start, so a hang fails here after 20
    // seconds.
    QVERIFY(process.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    for (const QString &text : expected)
        QVERIFY2(out.contains(text), qPrintable(out));
    // Any stderr output, even a warning, fails the test.
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestCommandLine::wrongCommandLineFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("two layouts") << QStringList{"a.ztl", "b.ztl"} << "Only one layout file can be opened at a time.";
}

void TestCommandLine::wrongCommandLineFails()
{
    // Fails before the window opens, saying why and where to look.
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform keeps the run free of a real display, yet the editor is still
    // expected to exit with code 1.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(editor(), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.contains(expected), qPrintable(err));
    // Every command-line error must also point the user to --help.
    QVERIFY2(err.contains("Try 'kxdesigner --help' for more information."), qPrintable(err));
}

void TestCommandLine::layoutArgumentOpensIt()
{
    // As the file manager starts it: the layout's name relative to the working folder.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The space in the file name checks that the argument reaches the editor as one name.
    const QString layout = home.path() + "/work/my layout.ztl";
    QVERIFY(QDir().mkpath(home.path() + "/work"));
    {
        // The scope destroys the document once it is written, before the editor starts.
        LayoutDocument doc;
        QString error;
        QVERIFY2(WriteLayout(doc, layout, &error), qPrintable(error));
    }
    QProcess process;
    // The environment is built around the temporary home, whose config folder is read back below.
    process.setProcessEnvironment(editorShownOnceEnvironment(home.path()));
    // The working directory makes the relative argument resolve to the file written above.
    process.setWorkingDirectory(home.path() + "/work");
    process.start(editor(), {"my layout.ztl"});
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    // Opening a layout puts it at the head of the recent files.
    QSettings settings(home.path() + "/config/Zephrotec/Kxdesigner.conf", QSettings::IniFormat);
    // There is exactly one entry, and it is the absolute path even though a relative name was
    // passed.
    QCOMPARE(settings.value("recentFileList").toStringList(), QStringList{layout});
    // Start-up's diagnostics stay off the terminal unless their logging category is enabled.
    QVERIFY2(!err.contains("home:"), qPrintable(err));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
