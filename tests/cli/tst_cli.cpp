// kxdesigner-cli against the editor's own code: the same sentences, the same
// drawing, the same messages, and clear failures for what it cannot use.
#include "airspace/airspace.h"
#include "airspace/airspacesentences.h"
#include "../airspace/airspacefixture.h"
#include "app/appstate.h"
#include "canvas/screenlayout.h"
#include "catalog/fieldcatalog.h"
#include "editing/layoutdocument.h"
#include "document/layoutfile.h"
#include "editing/documentfile.h"
#include "document/layoutsentences.h"
#include "link/sentenceframing.h"
#include "planner/airspacefit.h"
#include "planner/airspacemap.h"
#include "planner/plannerinput.h"
#include "uploaddialogs/airspaceplanner.h"
#include "uploaddialogs/aspacelist.h"
#include "bootloaderharness.h"
#include "simharness.h"
#include "programrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using Run = ProgramRun;

// Path of the field catalog database in the build folder. It is handed to the program with
// --catalog, and initTestCase opens the same file in-process, so the program and the editor
// classes read one catalog.
const QString catalogFile = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");

// OpenAir fixtures of our own making, kept in the repository.
QString airspaceFixture(const QString &name)
{
    // Resolved against the source tree at compile time, so the fixtures are read where they are
    // kept rather than copied into the build folder.
    return QStringLiteral(KX_SOURCE_DIR "/tests/airspace/data/") + name;
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills a table, and QTest runs the
// slot of the same name once per row. Most cases run the built program as a child process through
// cli() and compare its output with what the editor's own classes produce in this process from the
// same input.
class TestCli : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other case. It fills the shared fieldCatalog that writeSampleLayout
    // and several cases index into, so its checks must pass first.
    void initTestCase();
    void help_data();
    void help();
    void badArguments_data();
    void badArguments();
    void version();
    void badFiles_data();
    void badFiles();
    void readsANamedPipe_data();
    void readsANamedPipe();
    void layoutSentencesMatchTheEditor();
    void airspaceSentencesMatchTheDialog_data();
    void airspaceSentencesMatchTheDialog();
    void nationalFilesMatchTheDialog_data();
    void nationalFilesMatchTheDialog();
    void airspaceSentencesNeedAnAirspace_data();
    void airspaceSentencesNeedAnAirspace();
    void setAsideAirspacesAreListedOnStderr();
    void sentenceCommandsTakeJsonAlike_data();
    void sentenceCommandsTakeJsonAlike();
    void airspaceBudget();
    void fitChoosesAsTheDialog_data();
    void fitChoosesAsTheDialog();
    void renderAirspaceDrawsTheMap();
    void renderEqualsTheCanvas();
    void renderSheet();
    void catalogListsTheModel();
    void checkFindsWhatToFix();
    void checkOfACleanLayout();
    void loadWarningsGoToStandardError();
    void sendLayoutReachesTheInstrumentAsTheEditorSends();
    void sendAirspaceReachesTheInstrument();
    void sendAirspaceFitted();
    void uploadFailures_data();
    void uploadFailures();
    void refusedPort_data();
    void refusedPort();
    void firmwareExitCodes_data();
    void firmwareExitCodes();
    void portsListsTheInstrument();

private:
    // bUnprivileged: as the user "nobody", as a pilot outside the dialout group runs it.
    Run cli(const QStringList &arguments, int timeoutMs = 60000, bool bUnprivileged = false);
    // Loads an OpenAir file as the upload dialog does, with every airspace chosen. It then
    // requires the program's airspace-sentences output to be exactly those bodies, one per line.
    void compareWithDialog(const QString &path);
    // Writes the sample layout into dir under the given name and returns its full path.
    QString writeSampleLayout(const QString &name);
    // Serves as HOME for every program run and as the folder for every file a case writes. It is
    // deleted with the test object.
    QTemporaryDir home;
    // Copy of home.path(), set in initTestCase. It is empty until then, so no case may use it
    // earlier.
    QString dir;
};

// Every run gets a fresh copy of the current environment with HOME replaced. Variables set with
// qputenv before the call, such as KXDESIGNER_SERIAL_PORTS in uploadFailures, therefore reach the
// child.
Run TestCli::cli(const QStringList &arguments, int timeoutMs, bool bUnprivileged)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());   // no settings of the machine's user
    // setpriv switches the user and group ids to 65534 and drops every supplementary group before
    // starting the program. This needs root, which is why refusedPort skips the unprivileged rows
    // otherwise.
    if (bUnprivileged)
        return runProgram("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                                 KX_BUILD_DIR "/kxdesigner-cli"} + arguments,
                          env, timeoutMs);
    return runProgram(KX_BUILD_DIR "/kxdesigner-cli", arguments, env, timeoutMs);
}

void TestCli::initTestCase()
{
    // Without the built program and catalog, every later case would fail for a reason unrelated to
    // what it tests, so both are checked once here.
    QVERIFY(QFileInfo::exists(KX_BUILD_DIR "/kxdesigner-cli"));
    QVERIFY(QFileInfo::exists(catalogFile));
    dir = home.path();
    catalogDatabase = QSqlDatabase::addDatabase("QSQLITE");
    // Read-only, so nothing the tests do in-process can change the catalog file the program also
    // reads.
    catalogDatabase.setConnectOptions("QSQLITE_OPEN_READONLY");
    catalogDatabase.setDatabaseName(catalogFile);
    // The arguments are model 1 and language 1. catalogListsTheModel asks the program for --model
    // 1 --language 1 and expects the same 85 fields, and loads language 5 the same way with
    // LoadCatalog(&catalogDatabase, 1, 5).
    fieldCatalog.LoadCatalog(&catalogDatabase, 1, 1);
    // Pins the catalog's size. catalogListsTheModel, the record indexes used below and the
    // sentence count of the sample layout all depend on it.
    QCOMPARE(fieldCatalog.count(), 85);
}

// A layout with a data field, a dial, an icon, a named page and triggers.
QString TestCli::writeSampleLayout(const QString &name)
{
    LayoutDocument doc;
    // Takes the record at index 8 of the catalog's own order, then looks it up again by its Id.
    // The element therefore carries an id that FindById knows.
    const FieldRecord &altitude = *fieldCatalog.FindById(fieldCatalog.records().at(8).Id);
    // NewElement returns an index into elementList, so the element is reached through that list.
    Kxelement *field = doc.elementList.at(doc.NewElement(DataField));
    field->SetFieldId(altitude.Id);
    field->SetPosi(QPoint(10, 20));
    // Screens is a bit mask over the sixteen pages. 0x3 sets bits 0 and 1, putting the field on
    // pages 0 and 1, while the 0xFFFF below puts the battery icon on all sixteen pages.
    field->SetScreens(0x3);
    Kxelement *dial = doc.elementList.at(doc.NewElement(Dial));
    dial->SetPosi(QPoint(100, 150));
    dial->SetScreens(0x1);
    // A range of -5 to 5 gives the dial values that appear in its sentence.
    dial->SetRangeMin(-5);
    dial->SetRangeMax(5);
    Kxelement *battery = doc.elementList.at(doc.NewElement(BatteryIcon));
    battery->SetPosi(QPoint(200, 0));
    battery->SetScreens(0xFFFF);
    // These two settings add three sentences. layoutSentencesMatchTheEditor counts one for the
    // name of page 0 and two for trigger mask 0x5, which is binary 101, so triggers 1 and 3 of
    // page 3.
    doc.page(0).strPageName = "Thermal";
    doc.page(3).iTrigger = 0x5;
    const QString path = dir + "/" + name;
    QString error;
    // A write failure is only logged and the path is still returned. The program run that follows
    // then fails on the missing file, which shows the cause.
    if (!WriteLayout(doc, path, &error))
        qWarning() << error;
    return path;
}

void TestCli::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("program") << QStringList{"--help"};
    for (const char *command : {"layout-sentences", "airspace-sentences", "render", "catalog", "ports",
                                "send-layout", "send-airspace", "send-firmware", "check", "render-airspace"})
        QTest::newRow(command) << QStringList{command, "--help"};
}

// Every help text must start with the usage line on standard output, exit with 0 and print nothing
// on standard error.
void TestCli::help()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("Usage: kxdesigner-cli"));
    QVERIFY(run.err.isEmpty());
}

void TestCli::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"upload"};
    QTest::newRow("unknown option") << QStringList{"catalog", "--fast"};
    QTest::newRow("model out of range") << QStringList{"catalog", "--model", "7"};
    QTest::newRow("language not a number") << QStringList{"catalog", "--language", "de"};
    QTest::newRow("no layout file") << QStringList{"layout-sentences"};
    QTest::newRow("two layout files") << QStringList{"check", "a.ztl", "b.ztl"};
    QTest::newRow("render without output") << QStringList{"render", "a.ztl", "--page", "0"};
    // Pages are numbered 0 to 15, so page 16 is one past the end.
    QTest::newRow("render page 16") << QStringList{"render", "a.ztl", "--page", "16", "-o", "x.png"};
    QTest::newRow("render zoom 0.5") << QStringList{"render", "a.ztl", "--page", "1", "--zoom", "0.5", "-o", "x.png"};
    QTest::newRow("no airspace file") << QStringList{"airspace-sentences", "--budget"};
    QTest::newRow("fit without home") << QStringList{"airspace-sentences", "a.txt", "--fit"};
    QTest::newRow("home not a position") << QStringList{"send-airspace", "a.txt", "--fit", "--home", "Annecy"};
    QTest::newRow("home without fit") << QStringList{"airspace-sentences", "a.txt", "--home", "45.9,6.1"};
    QTest::newRow("floor limit not a height") << QStringList{"airspace-sentences", "a.txt", "--fit", "--home", "45,6",
                                                             "--max-floor", "high"};
    QTest::newRow("classes without fit") << QStringList{"send-airspace", "a.txt", "--classes", "R,Q"};
    QTest::newRow("unknown preset") << QStringList{"airspace-sentences", "a.txt", "--fit", "--home", "45,6",
                                                   "--preset", "balloon"};
    QTest::newRow("map without output") << QStringList{"render-airspace", "a.txt", "--home", "45,6"};
    // The height of 99999 pixels is the out-of-range part. The 10 is kept small so that only the
    // size check can fail.
    QTest::newRow("map of absurd size") << QStringList{"render-airspace", "a.txt", "--size", "10x99999", "-o", "m.png"};
}

void TestCli::badArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    // Exit code 1 is the usage-error code, apart from the file and upload codes tested elsewhere.
    QCOMPARE(run.exitCode, 1);
    // The error on one line, then the usage, all on standard error: nothing for a
    // script to read by mistake (the bare program call prints only the usage).
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    // Only the call with no arguments at all prints the usage without an error line before it.
    if (!arguments.isEmpty()) {
        QVERIFY2(run.err.startsWith("kxdesigner-cli: "), run.err.constData());
        // The first line end must come before the usage text, so the error message takes up
        // exactly one line of its own.
        QVERIFY2(run.err.indexOf('\n') < run.err.indexOf("Usage: kxdesigner-cli"), run.err.constData());
    } else {
        QVERIFY2(run.err.startsWith("Usage: kxdesigner-cli"), run.err.constData());
    }
}

void TestCli::version()
{
    // KX_VERSION is a build macro, so the expected text follows whatever version the build
    // defines.
    const Run run = cli({"--version"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("kxdesigner-cli " KX_VERSION "\n"));
    QVERIFY(run.err.isEmpty());
}

void TestCli::badFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty content leaves no file at all, which is what the MISSING rows need.
    QTest::addColumn<QByteArray>("content");   // written to the file named BAD, when not empty
    // An empty says passes for any message, because every byte array contains the empty one. Those
    // rows check only the error prefix.
    QTest::addColumn<QByteArray>("says");      // in the message, when not empty
    // 64 KiB of a fixed byte pattern, the low eight bits of i times a constant. The binary-input
    // row gets the same bytes on every run.
    QByteArray junk(64 * 1024, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) & 0xFF);
    QTest::newRow("missing layout") << QStringList{"layout-sentences", "MISSING"} << QByteArray() << QByteArray("no such file");
    QTest::newRow("folder as layout") << QStringList{"layout-sentences", "FOLDER"} << QByteArray() << QByteArray("a folder");
    QTest::newRow("binary layout") << QStringList{"check", "BAD"} << junk << QByteArray();
    QTest::newRow("truncated layout") << QStringList{"layout-sentences", "BAD"}
                                      << QByteArray("<ZephrotecLayout><Page PageID=\"0\"/><Object ID=\"1\" X=") << QByteArray();
    QTest::newRow("missing airspace") << QStringList{"airspace-sentences", "MISSING"} << QByteArray() << QByteArray("no such file");
    QTest::newRow("folder as airspace") << QStringList{"airspace-sentences", "FOLDER"} << QByteArray() << QByteArray("a folder");
    // A device never ends: it is refused before anything is read.
    QTest::newRow("device as layout") << QStringList{"layout-sentences", "/dev/zero"} << QByteArray() << QByteArray("not a file");
    QTest::newRow("device as airspace") << QStringList{"airspace-sentences", "/dev/zero"} << QByteArray() << QByteArray("not a file");
    // The firmware and catalog rows leave says empty. The test does not pin their wording, only
    // the prefix and the exit code.
    QTest::newRow("missing firmware") << QStringList{"send-firmware", "MISSING"} << QByteArray() << QByteArray();
    QTest::newRow("firmware that is text") << QStringList{"send-firmware", "BAD"} << QByteArray("hello, not firmware at all, but long enough to be read as a header ....") << QByteArray();
    QTest::newRow("catalog that is not a database") << QStringList{"catalog", "--catalog", "BAD"} << QByteArray("SQLite? no.") << QByteArray();
}

void TestCli::badFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, says);
    const QString bad = dir + "/bad-input";
    // Removed first so that no earlier row's content is left behind. A row with empty content then
    // really finds no file.
    QFile::remove(bad);
    if (!content.isEmpty()) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Placeholders become paths: BAD the file just written, MISSING a name never created in dir,
    // FOLDER the dir itself.
    arguments.replaceInStrings("BAD", bad);
    arguments.replaceInStrings("MISSING", dir + "/no-such-file");
    arguments.replaceInStrings("FOLDER", dir);
    // Each row gets the built catalog unless it names its own, so a layout row fails on its layout
    // file and not on a missing catalog.
    if (!arguments.contains("--catalog"))
        arguments << "--catalog" << catalogFile;
    const Run run = cli(arguments);
    // Either of the two file-error exit codes passes. Argument errors exit with 1 and would fail
    // here.
    QVERIFY2(run.exitCode == 2 || run.exitCode == 9, run.err.constData());
    QVERIFY2(run.err.contains("kxdesigner-cli: "), run.err.constData());
    QVERIFY2(run.err.contains(says), run.err.constData());
}

void TestCli::readsANamedPipe_data()
{
    // The input path is inserted right after the command, so the same row can be run directly and
    // through a pipe.
    QTest::addColumn<QStringList>("arguments");   // the command and its options; the input goes after the command
    QTest::addColumn<QString>("input");
    const QString layout = writeSampleLayout("piped.ztl");
    QTest::newRow("layout-sentences") << QStringList{"layout-sentences"} << layout;
    QTest::newRow("check") << QStringList{"check", "--json"} << layout;
    QTest::newRow("airspace-sentences") << QStringList{"airspace-sentences"} << airspaceFixture("mixed.txt");
}

// A script hands over what it makes as <(...): read like the file itself.
void TestCli::readsANamedPipe()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    arguments << "--catalog" << catalogFile;
    // The direct run gives the reference output. Its output must not be empty, or comparing it
    // with the piped run would prove nothing.
    const Run direct = cli(QStringList{arguments.first(), input} + arguments.mid(1));
    QVERIFY(!direct.out.isEmpty());

    // Built the same way as in cli(), because here bash starts the program rather than runProgram.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    // "$0" is the program, "$1" the input, "$2" the command, the rest its options.
    const QString script = QStringLiteral("in=$1; command=$2; shift 2; exec \"$0\" \"$command\" <(cat \"$in\") \"$@\"");
    // bash turns <(cat "$in") into a /dev/fd path backed by a pipe. The program must read that
    // non-regular file as it reads the real one, while still refusing /dev/zero as badFiles
    // requires.
    const Run piped = runProgram("bash", QStringList{"-c", script, KX_BUILD_DIR "/kxdesigner-cli", input} + arguments, env);
    QCOMPARE(piped.exitCode, direct.exitCode);
    // 8 is the exit code of check when it has findings, as checkFindsWhatToFix shows. Only the
    // same code on both runs is required of the sample layout.
    QVERIFY2(piped.exitCode == 0 || piped.exitCode == 8, piped.err.constData());
    // The JSON also holds the name of the file read, which differs between the real path and the
    // /dev/fd path, so only the findings are compared.
    if (arguments.contains("--json"))   // the check names the file it read
        QCOMPARE(QJsonDocument::fromJson(piped.out).object()["findings"], QJsonDocument::fromJson(direct.out).object()["findings"]);
    else
        QCOMPARE(piped.out, direct.out);
}

void TestCli::layoutSentencesMatchTheEditor()
{
    const QString path = writeSampleLayout("sample.ztl");
    LayoutDocument doc;
    // Loaded the way the editor opens the file, so the sentences below are the editor's own for
    // that file.
    QVERIFY(LoadLayout(doc, path));
    const QStringList bodies = layoutSentences(doc);
    // START, three elements, the name of page 0, triggers 1 and 3 of page 3, DISABLED, END.
    QCOMPARE(bodies.size(), 9);
    Run run = cli({"layout-sentences", path, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    // Without --framed the program prints the bare bodies one per line, so the joined list plus a
    // final line end must match byte for byte.
    QCOMPARE(QString::fromLatin1(run.out), bodies.join('\n') + '\n');

    run = cli({"layout-sentences", "--framed", path, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    QByteArray framed;
    for (const QString &body : bodies)
        framed += frameSentence(body.toLatin1());
    QCOMPARE(run.out, framed);
}

// Standard output holds the dialog's upload bodies and nothing else.
void TestCli::compareWithDialog(const QString &path)
{
    // Read as the dialog reads a file it opens, every airspace chosen.
    AirspaceSelection selection;
    // The freshly loaded file goes straight into the selection, and the dialog's upload bodies are
    // computed from that selection.
    selection.addFile(AirSpace().LoadFromFile(path));
    const QStringList bodies = airspaceUploadBodies(selection);
    // At least three bodies are required, so the comparison cannot pass with both sides producing
    // an almost empty list.
    QVERIFY(bodies.size() > 2);
    const Run run = cli({"airspace-sentences", path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromLatin1(run.out), bodies.join('\n') + '\n');
}

void TestCli::airspaceSentencesMatchTheDialog_data()
{
    QTest::addColumn<QString>("file");
    // Each row is an OpenAir fixture that stresses one part of reading: line ends, a byte-order
    // mark with UTF-8 names, an arc round a pole, and airspaces that must be set aside.
    QTest::newRow("LF") << "mixed.txt";
    QTest::newRow("CR line ends") << "mixed-cr.txt";
    QTest::newRow("UTF-8 names after a byte-order mark") << "utf8-names.txt";
    QTest::newRow("arc round a pole") << "pole-arc.txt";
    QTest::newRow("malformed airspaces") << "malformed.txt";
}

void TestCli::airspaceSentencesMatchTheDialog()
{
    QFETCH(QString, file);
    compareWithDialog(airspaceFixture(file));
}

void TestCli::nationalFilesMatchTheDialog_data()
{
    // Placed before any column is added, so the rows exist only when the national files can be
    // found.
    KX_SKIP_WITHOUT_NATIONAL_FILES();
    QTest::addColumn<QString>("file");
    QTest::newRow("Germany border") << "Germany_Border.txt";
    QTest::newRow("Switzerland") << "Switzerland.txt";
    QTest::newRow("Germany") << "Germany.txt";
    QTest::newRow("France") << "France.txt";
}

void TestCli::nationalFilesMatchTheDialog()
{
    QFETCH(QString, file);
    compareWithDialog(nationalOpenAirDir() + '/' + file);
}

void TestCli::airspaceSentencesNeedAnAirspace_data()
{
    QTest::addColumn<QByteArray>("content");
    // The second term, i >> 7, makes this pattern different from the one in badFiles. The input is
    // still deterministic.
    QByteArray junk(64 * 1024, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + (i >> 7)) & 0xFF);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("binary") << junk;
    // Comment lines only. The file parses but yields no airspace, which must fail just like the
    // empty and binary cases.
    QTest::newRow("text without airspace") << QByteArray("* OpenAir comments only\r\n* nothing else\r\n");
}

void TestCli::airspaceSentencesNeedAnAirspace()
{
    QFETCH(QByteArray, content);
    const QString path = dir + "/no-airspace.txt";
    QFile file(path);
    // Truncate is needed because every row writes the same path, and a longer earlier row must not
    // leave bytes behind.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    // The second run puts a good file first. One file without airspace must still fail the whole
    // command, and the message must name that file and not the good one.
    for (const QStringList &arguments : {QStringList{"airspace-sentences", path},
                                         QStringList{"airspace-sentences", airspaceFixture("mixed.txt"), path}}) {
        const Run run = cli(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // Exactly one line on standard error, and nothing on standard output, for a script to
        // read.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("kxdesigner-cli: " + path.toUtf8() + ": "), run.err.constData());
    }
}

void TestCli::setAsideAirspacesAreListedOnStderr()
{
    const QString path = airspaceFixture("malformed.txt");
    // The set-aside airspaces are reported, yet the command still succeeds with 0 and prints the
    // rest.
    const Run run = cli({"airspace-sentences", path});
    QCOMPARE(run.exitCode, 0);
    // One line for each set-aside airspace, in file order. Each line has the path, the line number
    // in the file and the reason.
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("%1:14: coordinate without N/S or E/W letter\n"
                                                        "%1:22: arc (DB) without two end points\n"
                                                        "%1:26: altitude out of range\n").arg(path));
    QList<QByteArray> headers;
    // As sendAirspaceFitted also relies on, each PZTCTD sentence ends with the airspace's name
    // after its last comma. This collects the names of the airspaces that were kept.
    for (const QByteArray &line : run.out.split('\n'))
        if (line.startsWith("PZTCTD,"))
            headers << line.mid(line.lastIndexOf(',') + 1);
    // Of the malformed fixture's airspaces, only the one named SOUND survives.
    QCOMPARE(headers, QList<QByteArray>{"SOUND"});
}

void TestCli::sentenceCommandsTakeJsonAlike_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("layout-sentences") << "layout-sentences";
    QTest::newRow("airspace-sentences") << "airspace-sentences";
}

void TestCli::sentenceCommandsTakeJsonAlike()
{
    QFETCH(QString, command);
    // Each command gets its own kind of input: the sample layout for layout sentences, an OpenAir
    // fixture for airspace sentences.
    const QString file = command == "layout-sentences" ? writeSampleLayout("json.ztl") : airspaceFixture("mixed.txt");
    const Run plain = cli({command, file, "--catalog", catalogFile});
    const Run json = cli({command, "--json", file, "--catalog", catalogFile});
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(json.exitCode, plain.exitCode);
    // --json leaves the sentence output as it is. Both runs must print the same bytes and exit the
    // same way.
    QCOMPARE(json.out, plain.out);
    // Guards against both runs agreeing on empty output.
    QVERIFY(plain.out.startsWith("PZT"));
}

void TestCli::airspaceBudget()
{
    const QString border = airspaceFixture("mixed.txt");
    // Six hundred airspaces of twenty points: more than the instrument holds.
    const QString france = dir + "/large.txt";
    {
        QFile large(france);
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each airspace's points run from 47:10 to 47:29 N. The longitude repeats every 40
        // airspaces, 008:10 to 008:49 E, so the file is well-formed but far too large.
        for (int a = 0; a < 600; ++a) {
            large.write("AC R\nAN LARGE " + QByteArray::number(a) + "\nAL SFC\nAH FL100\n");
            for (int p = 0; p < 20; ++p)
                large.write("DP 47:" + QByteArray::number(10 + p) + ":00 N 008:" + QByteArray::number(10 + a % 40) + ":00 E\n");
        }
    }
    Run run = cli({"airspace-sentences", "--budget", "--json", border});
    QCOMPARE(run.exitCode, 0);
    QJsonObject o = QJsonDocument::fromJson(run.out).object();
    // The capacity figure the program reports, against which used and the percentage are measured.
    QCOMPARE(o["capacity"].toInt(), 131068);
    QVERIFY(o["used"].toInt() > 0 && o["used"].toInt() < 131068);
    // The text is used*100/capacity in integer division. For example, used = 6554 gives
    // 655400/131068 = 5, so "5%".
    QCOMPARE(o["text"].toString(), QString("%1%").arg(o["used"].toInt() * 100 / 131068));
    // The same file twice costs twice as much.
    run = cli({"airspace-sentences", "--budget", "--json", border, border});
    // Naming the file twice costs exactly twice as much, so the budget counts each file's
    // airspaces again without merging duplicates.
    QCOMPARE(QJsonDocument::fromJson(run.out).object()["used"].toInt(), 2 * o["used"].toInt());
    run = cli({"airspace-sentences", "--budget", france});
    QCOMPARE(run.exitCode, 0);
    // Overflow is reported in the plain text, but the budget command still succeeds with 0.
    QVERIFY2(run.out.contains("Overflow!! "), run.out.constData());
}

void TestCli::fitChoosesAsTheDialog_data()
{
    // The command line's planner options and the same choice made in the dialog:
    // the filter set in the planner panel and the home typed there.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<double>("maxFloor");
    // Infinity means no floor limit in the FitFilter.
    const double none = std::numeric_limits<double>::infinity();
    QTest::newRow("row, no filter") << "ROW" << "45,6" << QStringList{} << QStringList{} << none;
    // The home is written in degrees and minutes with N and E letters. Both the program and the
    // dialog's home field must read this form as well as the decimal one.
    QTest::newRow("row, only class R kept") << "ROW" << "45 0 N 6 0 E" << QStringList{"--classes", "R"} << QStringList{"E"}
                                            << none;
    QTest::newRow("row, floors up to FL 100") << "ROW" << "45,6" << QStringList{"--max-floor", "FL100"} << QStringList{}
                                              << 3048.0;
    // The test holds the paraglider preset equal to leaving out classes E, F, G and W with floors
    // up to 3500 m.
    QTest::newRow("row, paraglider") << "ROW" << "45.5,6" << QStringList{"--preset", "paraglider"}
                                     << QStringList{"E", "F", "G", "W"} << 3500.0;
    if (haveNationalOpenAirFiles()) {
        const QString france = nationalOpenAirDir() + "/France.txt";
        QTest::newRow("France from Paris") << france << "48.8566,2.3522" << QStringList{} << QStringList{} << none;
        QTest::newRow("France from Annecy, glider") << france << "45.9,6.1" << QStringList{"--preset", "glider"}
                                                    << QStringList{"FIR", "FIS"} << 195 * 30.48;
    }
}

void TestCli::fitChoosesAsTheDialog()
{
    QFETCH(QString, file);
    QFETCH(QString, home);
    QFETCH(QStringList, options);
    QFETCH(QStringList, excluded);
    QFETCH(double, maxFloor);
    // ROW stands for a generated file, written fresh for each row into dir from
    // plannerRowFixture(700).
    if (file == "ROW") {
        file = dir + "/row.txt";
        QFile row(file);
        QVERIFY(row.open(QIODevice::WriteOnly | QIODevice::Truncate));
        row.write(plannerRowFixture(700));
    }
    // The dialog is driven in this process as a pilot would drive it. The widgets are found by the
    // object names plannerHome and plannerFit, so renaming either breaks this test.
    ASpaceList dialog;
    dialog.LoadData(file);
    FitFilter filter;
    filter.excludedClasses = QSet<QString>(excluded.begin(), excluded.end());
    filter.maxFloorMetres = maxFloor;
    dialog.planner()->setFilter(filter);
    auto *homeEdit = dialog.findChild<QLineEdit *>("plannerHome");
    // Cleared before typing, since keyClicks adds to whatever text the field already holds.
    homeEdit->clear();
    QTest::keyClicks(homeEdit, home);
    QTest::mouseClick(dialog.findChild<QPushButton *>("plannerFit"), Qt::LeftButton);
    const FitResult fit = dialog.lastFit();
    // The fit must choose some but not all eligible airspaces. Otherwise the program and dialog
    // could agree simply by both taking everything or nothing.
    QVERIFY(fit.chosen.size() > 0 && fit.chosen.size() < fit.eligible);
    const QStringList bodies = airspaceUploadBodies(dialog.selection());

    const QStringList fitArguments = QStringList{"--fit", "--home", home} + options;
    Run run = cli(QStringList{"airspace-sentences", file} + fitArguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromLatin1(run.out), bodies.join('\n') + '\n');
    // What was chosen, on standard error after any set-aside airspace.
    const QString said = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts).last();
    // The percentage and the distance are printed with one decimal. The counts and bytes are
    // printed as whole numbers taken straight from the dialog's FitResult.
    QCOMPARE(said, QString("fit: %1 of %2 eligible airspaces, %3 bytes, %4%, everything within %5 km of home")
                       .arg(fit.chosen.size())
                       .arg(fit.eligible)
                       .arg(fit.bytes)
                       .arg(QString::number(fit.percent, 'f', 1), QString::number(fit.reachedKm, 'f', 1)));

    run = cli(QStringList{"airspace-sentences", "--budget", "--json", file} + fitArguments);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject budget = QJsonDocument::fromJson(run.out).object();
    // With --fit, the budget's used figure is the fitted selection's size and must equal the
    // dialog's own memory count.
    QCOMPARE(budget["used"].toInt(), dialog.GetMemoryUsed());
    QCOMPARE(budget["overflow"].toBool(), false);
    const QJsonObject chosen = budget["fit"].toObject();
    QCOMPARE(chosen["chosen"].toInt(), fit.chosen.size());
    QCOMPARE(chosen["eligible"].toInt(), fit.eligible);
    QCOMPARE(chosen["bytes"].toInt(), fit.bytes);
    QCOMPARE(chosen["reachedKm"].toDouble(), fit.reachedKm);
    // Because chosen < eligible was required above, the fit cannot report that everything fits.
    QCOMPARE(chosen["everythingFits"].toBool(), false);
}

void TestCli::renderAirspaceDrawsTheMap()
{
    const QString path = dir + "/three.txt";
    // Two squares of 10 arc-minutes a side, West at 6°E of class R and East at 7°E of class D. The
    // home at 46.05, 6.3 lies just east of West.
    const QByteArray three = "AC R\nAN West\nDP 46:00:00 N 006:00:00 E\nDP 46:00:00 N 006:10:00 E\n"
                             "DP 46:10:00 N 006:10:00 E\nDP 46:10:00 N 006:00:00 E\n"
                             "AC D\nAN East\nDP 46:00:00 N 007:00:00 E\nDP 46:00:00 N 007:10:00 E\n"
                             "DP 46:10:00 N 007:10:00 E\nDP 46:10:00 N 007:00:00 E\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(three);
    }
    // Only class R kept: the west square is chosen, the east one (class D) is left out.
    const QString png = dir + "/map.png";
    Run run = cli({"render-airspace", path, "--fit", "--home", "46.05,6.3", "--classes", "R", "--size", "640x480",
                   "-o", png});
    QCOMPARE(run.exitCode, 0);
    // East is left out by --classes R before the fit, so only one airspace is eligible and it is
    // chosen.
    QVERIFY2(run.err.startsWith("fit: 1 of 1 eligible airspaces"), run.err.constData());
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(640, 480));
    // Where the squares are, as the map lays them out in a picture of this size.
    AirspaceSelection selection;
    // The map is laid out from every airspace in the file, not only the chosen one. The program is
    // expected to frame the picture the same way, with both squares in view.
    selection.addFile(AirSpace().LoadFromFile(path));
    AirspaceMap map;
    map.setAirspaces(plannerAirspaces(selection));
    // The viewport fitting the map's bounds into 640 × 480 gives the same pixel for a position
    // that the program used.
    const AirspaceMapViewport viewport = AirspaceMapViewport::fitting(map.bounds(), QSizeF(image.size()));
    const auto pixelAt = [&](double lat, double lon) {
        return image.pixel(viewport.toPixels(map.project(GeoPoint::fromDegrees(lat, lon)), QSizeF(image.size())).toPoint());
    };
    const QRgb background = image.pixel(2, 2);
    // The centre of each square, 5 arc-minutes in from its south-west corner at 46°05'.
    const QRgb west = pixelAt(46 + 5 / 60.0, 6 + 5 / 60.0);
    const QRgb east = pixelAt(46 + 5 / 60.0, 7 + 5 / 60.0);
    // The kept square is filled in its class's colour (red for R), the other is not filled.
    QVERIFY2(qRed(west) > qGreen(west) + 40 && qRed(west) > qBlue(west) + 40, qPrintable(QString::number(west, 16)));
    // Sampled at its centre, the left-out square must show the background, so it is not filled.
    QCOMPARE(east, background);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background;
    // 640 × 480 / 50 = 6144. More pixels than that must differ from the background, so the fill
    // covers a real area and not a few stray marks.
    QVERIFY2(drawn > 640 * 480 / 50, qPrintable(QString::number(drawn)));

    // Without a size, a picture of 1024 x 768 with every airspace filled.
    run = cli({"render-airspace", path, "-o", png});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(QImage(png).size(), QSize(1024, 768));
    // A picture that cannot be written.
    run = cli({"render-airspace", path, "-o", dir + "/no-such-folder/map.png"});
    // Exit code 10 when the picture cannot be written, here because its folder does not exist.
    QCOMPARE(run.exitCode, 10);
    QVERIFY2(run.err.startsWith("kxdesigner-cli: "), run.err.constData());
}

// Compared without the page-number watermark: its 200-point glyph's edge shading
// can differ by one grey level between two processes, which says nothing of the layout.
void TestCli::renderEqualsTheCanvas()
{
    const QString path = writeSampleLayout("render.ztl");
    // Zoom 2 is whole. 1.3666667 makes sizes and positions fall between pixels, so the program's
    // rounding must match the canvas's.
    for (const float zoom : {2.0f, 1.3666667f}) {
        const QString png = dir + "/page0.png";
        // Printed with eight significant digits so the program parses the same float the canvas is
        // given below.
        const Run run = cli({"render", path, "--page", "0", "--zoom", QString::number(double(zoom), 'g', 8),
                             "-o", png, "--catalog", catalogFile, "--no-watermark"});
        QCOMPARE(run.exitCode, 0);
        const QImage printed(png);
        QVERIFY(!printed.isNull());

        LayoutDocument doc;
        // The zoom is set before the layout is loaded, the order the editor uses when it opens a
        // file at a zoom.
        doc.SetZoom(zoom);
        QVERIFY(LoadLayout(doc, path));
        ScreenLayout canvas(&doc, 0);
        canvas.setWatermarkVisible(false);
        // The widget size follows the printed page. At zoom 2 it is 482 × 642. At 1.3666667 it is
        // int(328.000008 + 2) × int(437.33 + 2) = 330 × 439.
        canvas.resize(int(zoom * 240 + 2), int(zoom * 320 + 2));
        // Both pictures are converted to ARGB32, so the comparison is of colours and not of
        // storage formats.
        const QImage drawn = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(printed.size(), drawn.size());
        const QImage printedArgb = printed.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (printedArgb.pixel(x, y) != drawn.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ, the first at %2,%3")
                                                .arg(differing).arg(first.x()).arg(first.y())));
    }
    // Without the watermark the page number's grey is gone from the middle of the page.
    const QString plain = dir + "/plain.png";
    // Page 5 holds only the battery icon of the sample layout, since the field and the dial are on
    // pages 0 and 1. The page is almost empty and the watermark would stand out if it were drawn.
    QCOMPARE(cli({"render", path, "--page", "5", "--no-watermark", "-o", plain, "--catalog", catalogFile}).exitCode, 0);
    const QImage image(plain);
    QSet<QRgb> colours;
    // Every third pixel in each direction is enough to find the watermark's wide grey shapes.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    QVERIFY(!colours.contains(qRgb(210, 210, 210) & 0xFFFFFF));
}

void TestCli::renderSheet()
{
    const QString path = writeSampleLayout("sheet.ztl");
    const QString png = dir + "/sheet.png";
    // --sheet draws every page onto one picture, here at zoom 1 where a single page is 242 × 322.
    const Run run = cli({"render", path, "--sheet", "--zoom", "1", "-o", png, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    const QImage sheet(png);
    // The picture must be wider than four pages and taller than four pages.
    QVERIFY(sheet.width() > 4 * 242 && sheet.height() > 4 * 322);
}

void TestCli::catalogListsTheModel()
{
    // --json gives an array with one object per field, in the catalog's order, checked by its size
    // and by its first and last names.
    Run run = cli({"catalog", "--json", "--model", "1", "--language", "1", "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    QJsonArray fields = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(fields.size(), 85);
    QCOMPARE(fields.first().toObject()["name"].toString(), QString("A.OverGoal"));
    QCOMPARE(fields.last().toObject()["name"].toString(), QString("Wind Speed"));
    run = cli({"catalog", "--model", "4", "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    // The plain listing for model 4 has 29 lines.
    QCOMPARE(run.out.count('\n'), 29);
    // German names, in the catalog's own order.
    run = cli({"catalog", "--json", "--language", "5", "--catalog", catalogFile});
    // The program run gives no --model and is compared with model 1 loaded here, so model 1 is the
    // program's default.
    FieldCatalog german;
    german.LoadCatalog(&catalogDatabase, 1, 5);
    fields = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(fields.size(), german.count());
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(fields.at(i).toObject()["name"].toString(), german.records().at(i).FieldName);
}

void TestCli::checkFindsWhatToFix()
{
    // Written by hand: the editor itself never saves an element on no page.
    const QString path = dir + "/check.ztl";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first object has an unknown field id. The second has Screens 0, so it is on no page. The
    // wide one is fitted to the screen on load. Page 2 has a trigger, page 4 has a $ in its name,
    // and page 6 is disabled but has a trigger.
    file.write(QStringLiteral(
        "<ZephrotecLayout>\n"
        "    <Page PageID=\"2\" PageTrig=\"2049\"/>\n"
        "    <Page PageID=\"4\" Name=\"Final$glide\"/>\n"
        "    <Page PageID=\"6\" PageTrig=\"8\" Disabled=\"1\"/>\n"
        "    <Object ID=\"1\" X=\"0\" Y=\"0\" W=\"80\" H=\"29\" Screens=\"1\" FieldID=\"99999\" Attrib=\"44\"/>\n"
        "    <Object ID=\"1\" X=\"0\" Y=\"40\" W=\"80\" H=\"29\" Screens=\"0\" FieldID=\"%1\" Attrib=\"44\"/>\n"
        "    <Object ID=\"57408\" X=\"0\" Y=\"0\" W=\"300\" H=\"100\" Screens=\"2\" FieldID=\"0\" Attrib=\"1\"/>\n"
        "</ZephrotecLayout>\n").arg(fieldCatalog.records().first().Id).toUtf8());
    file.close();

    const Run run = cli({"check", path, "--json", "--catalog", catalogFile, "--model", "1"});
    // 8 is the exit code of check when it has something to report.
    QCOMPARE(run.exitCode, 8);
    QStringList codes;
    QList<int> where;
    for (const QJsonValue &v : QJsonDocument::fromJson(run.out).object()["findings"].toArray()) {
        codes << v.toObject()["code"].toString();
        where << v.toObject()["element"].toInt(-1) * 100 + v.toObject()["page"].toInt(-1);
    }
    // The map 300 wide is fitted to the screen when the layout is opened: nothing off-screen is left.
    QCOMPARE(codes, (QStringList{"unknown-field", "no-page", "trigger-unsent", "name-characters",
                                 "trigger-disabled-page"}));
    // Elements are counted from 0 in file order. The unknown field is element 0 with no page: 0 -
    // 1 = -1. The element on no page is element 1: 100 - 1 = 99. The page findings have no
    // element: -100 + 2 = -98, -100 + 4 = -96, -100 + 6 = -94.
    QCOMPARE(where, (QList<int>{-1, 99, -98, -96, -94}));
}

void TestCli::checkOfACleanLayout()
{
    // One known data field on page 0, written by the editor's own writer, gives a layout with
    // nothing to report.
    LayoutDocument doc;
    Kxelement *e = doc.elementList.at(doc.NewElement(DataField));
    e->SetFieldId(fieldCatalog.records().first().Id);
    e->SetScreens(0x1);
    const QString path = dir + "/clean.ztl";
    QVERIFY(WriteLayout(doc, path));
    const Run run = cli({"check", path, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    // With no --json the clean result is a single line of text, and the exit code is 0.
    QCOMPARE(run.out, QByteArray("nothing to fix\n"));
}

void TestCli::loadWarningsGoToStandardError()
{
    // Abs.Pressure (id 6) forbids the Large font on model 1.
    QVERIFY(fieldCatalog.FindById(6) && fieldCatalog.FindById(6)->NoLargeFont);
    const QString path = dir + "/mended.ztl";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<ZephrotecLayout>\n"
               "    <Object ID=\"1\" X=\"0\" Y=\"0\" W=\"80\" H=\"29\" Screens=\"1\" FieldID=\"6\" Attrib=\"45\"/>\n"
               "    <Object ID=\"1\" X=\"0\" Y=\"40\" W=\"80\" H=\"29\" Screens=\"65536\" FieldID=\"1\"/>\n"
               "    <Object ID=\"53248\" X=\"20\" Y=\"80\" W=\"60\" H=\"60\" Screens=\"1\" FieldID=\"7\" Attrib=\"44\"\n"
               "            RangeMin=\"0\" RangeMax=\"1e38\"/>\n"
               "</ZephrotecLayout>\n");
    file.close();
    // Returns the line number of each warning on standard error. Any line not starting with
    // "path:" makes the result {-1}, so the comparison below fails.
    const auto warnedLines = [&path](const QByteArray &err) {
        QList<int> lines;
        for (const QByteArray &line : err.split('\n')) {
            if (line.isEmpty())
                continue;
            const QByteArray prefix = path.toUtf8() + ':';
            if (!line.startsWith(prefix))
                return QList<int>{-1};
            lines << line.mid(prefix.size()).split(':').first().toInt();
        }
        return lines;
    };

    // The element on no page of the sixteen is the check's only finding, and it says the truth.
    Run run = cli({"check", path, "--json", "--catalog", catalogFile, "--model", "1"});
    QCOMPARE(run.exitCode, 8);
    QCOMPARE(warnedLines(run.err), (QList<int>{2, 3, 5}));
    const QJsonArray findings = QJsonDocument::fromJson(run.out).object()["findings"].toArray();
    // Once the loader has changed the font and the range, the only finding left is the element
    // that sits on none of the sixteen pages.
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().toObject()["code"].toString(), QString("no-page"));
    QCOMPARE(findings.first().toObject()["element"].toInt(), 1);

    const QString saved = dir + "/mended-saved.ztl";
    // save writes the layout as it was changed on load and gives the same three warnings.
    run = cli({"save", path, "-o", saved, "--catalog", catalogFile, "--model", "1"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(warnedLines(run.err), (QList<int>{2, 3, 5}));
    QFile savedFile(saved);
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = savedFile.readAll();
    // Three objects were read and two are written: the element on no page is not saved.
    QCOMPARE(bytes.count("<Object"), 2);
    QVERIFY(bytes.contains("FieldID=\"6\" Attrib=\"44\""));
    // The loaded range of 1e38 is written as 1e+06.
    QVERIFY(bytes.contains("RangeMax=\"1e+06\""));

    run = cli({"layout-sentences", path, "--catalog", catalogFile, "--model", "1"});
    QCOMPARE(run.exitCode, 0);
    // Sentences come only from the two kept elements. The dial's range appears with two decimals
    // as 0.00 and 1000000.00.
    QCOMPARE(run.out, QByteArray("PZTFLO,START\n"
                                 "PZTFLO,1,6,0,0,80,29,44,1,0.00,0.00\n"
                                 "PZTFLO,53248,7,20,80,60,60,44,1,0.00,1000000.00\n"
                                 "PZTFLO,DISABLED,0\n"
                                 "PZTFLO,END\n"));
    // Once saved, the layout opens without a word.
    run = cli({"check", saved, "--catalog", catalogFile, "--model", "1"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
}

void TestCli::sendLayoutReachesTheInstrumentAsTheEditorSends()
{
    const QString path = writeSampleLayout("send.ztl");
    // The simulated instrument is started before the program, so its port is there when the
    // program looks for one.
    SimHarness sim(SimHarness::older("Orla"));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // The framed sentences of the same layout are the bytes the instrument must receive.
    const Run framed = cli({"layout-sentences", "--framed", path, "--catalog", catalogFile});
    QCOMPARE(framed.exitCode, 0);
    const Run run = cli({"send-layout", path, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("Connected to Orla.\n") && run.out.endsWith("All data sent.\n"), run.out.constData());
    // The upload starts with a framed PZTSNP. chopped(1) drops the '\n' that split('\n') also
    // drops from every other line, so both lists have the same form.
    QList<QByteArray> expected{frameSentence("PZTSNP").chopped(1)};
    for (const QByteArray &line : framed.out.split('\n'))
        if (!line.isEmpty())
            expected << line;
    QCOMPARE(sim.receivedLines(), expected);
}

void TestCli::sendAirspaceReachesTheInstrument()
{
    const QString path = airspaceFixture("mixed.txt");
    // A newer instrument, given by product id, instead of the older one chosen by name.
    SimHarness sim(SimHarness::newer(0xA801));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const Run bodies = cli({"airspace-sentences", path});
    // Twice the default time-out, since an airspace upload is much longer than a layout.
    const Run run = cli({"send-airspace", path}, 120000);
    QCOMPARE(run.exitCode, 0);
    // Not a terminal: no bar is drawn, and nothing else goes to standard error.
    QVERIFY2(run.err.isEmpty(), run.err.left(300).constData());
    // Exactly two lines on standard output, the last being the closing line.
    QVERIFY2(run.out.endsWith("All data sent.\n") && run.out.count('\n') == 2, run.out.constData());
    QList<QByteArray> expected = bodies.out.split('\n');
    expected.removeAll(QByteArray());
    // The bodies the instrument received must match the airspace-sentences output one for one and
    // in order.
    QCOMPARE(sim.receivedBodies(), expected);
}

// Only what the fit chose reaches the instrument, the same as airspace-sentences lists.
void TestCli::sendAirspaceFitted()
{
    const QString path = dir + "/fit-send.txt";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // West and Far are class R, East is class D, and Far lies about four degrees north of the
        // home.
        file.write("AC R\nAN West\nDP 46:00:00 N 006:00:00 E\nDP 46:00:00 N 006:10:00 E\nDP 46:10:00 N 006:10:00 E\n"
                   "AC D\nAN East\nDP 46:00:00 N 007:00:00 E\nDP 46:00:00 N 007:10:00 E\nDP 46:10:00 N 007:10:00 E\n"
                   "AC R\nAN Far\nDP 50:00:00 N 006:00:00 E\nDP 50:00:00 N 006:10:00 E\nDP 50:10:00 N 006:10:00 E\n");
    }
    // The same fit options are given to both commands, so the sentences and the upload come from
    // one choice.
    const QStringList fit{"--fit", "--home", "46.05,6.3", "--classes", "R"};
    SimHarness sim(SimHarness::newer(0xA801));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const Run bodies = cli(QStringList{"airspace-sentences", path} + fit);
    QCOMPARE(bodies.exitCode, 0);
    // Only East is left out, by its class. Both class R airspaces fit the budget, so Far is kept
    // despite its distance.
    QCOMPARE(bodies.out.count("PZTCTD,"), 2);
    QVERIFY(bodies.out.contains(",West\n") && bodies.out.contains(",Far\n") && !bodies.out.contains("East"));
    const Run run = cli(QStringList{"send-airspace", path} + fit, 120000);
    QCOMPARE(run.exitCode, 0);
    // 124 bytes out of 131068 is 0.0946%, printed with one decimal as 0.1%.
    QVERIFY2(run.err.startsWith("fit: 2 of 2 eligible airspaces, 124 bytes, 0.1%, everything within "),
             run.err.constData());
    QVERIFY2(run.out.endsWith("All data sent.\n"), run.out.constData());
    QList<QByteArray> expected = bodies.out.split('\n');
    expected.removeAll(QByteArray());
    QCOMPARE(sim.receivedBodies(), expected);
    // Every class left out: nothing to send.
    const Run nothing = cli({"send-airspace", path, "--fit", "--home", "46,6", "--classes", "Q"});
    // Exit code 7 when the fit leaves nothing to send.
    QCOMPARE(nothing.exitCode, 7);
}

void TestCli::uploadFailures_data()
{
    QTest::addColumn<QString>("model");     // older model name, or a newer product id "0x..."
    // The sentence number at which the simulator refuses. 0 means it never refuses.
    QTest::addColumn<int>("nakAt");
    // The sentence number at which the simulator stops answering. 0 means it never stops.
    QTest::addColumn<int>("silentAt");
    QTest::addColumn<bool>("noPorts");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << "Orla" << 2 << 0 << false << 6
                             << "Device did not confirm final message! (sentence 2 of 9)";
    QTest::newRow("time-out") << "Orla" << 0 << 1 << false << 5 << "Time out while sending to device. (sentence 1 of 9)";
    QTest::newRow("unsupported model") << "KwKEL" << 0 << 0 << false << 4 << "KwKEL not supported.";
    // A product id that is not in the program's list is reported with the vendor part and the id
    // in hexadecimal.
    QTest::newRow("unlisted instrument") << "0xbeef" << 0 << 0 << false << 4 << "Instrument 1209:beef is not supported.";
    QTest::newRow("no instrument") << "Orla" << 0 << 0 << true << 3 << "Could not connect to device.";
}

// The failure is the last word, on standard error only and on a line of its own.
void TestCli::uploadFailures()
{
    QFETCH(QString, model);
    QFETCH(int, nakAt);
    QFETCH(int, silentAt);
    QFETCH(bool, noPorts);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString path = writeSampleLayout("fail.ztl");
    // A model field starting with 0x is read as a newer instrument's product id in base 16. Any
    // other value is an older model's name.
    InstrumentSimConfig config = model.startsWith("0x") ? SimHarness::newer(quint16(model.toUInt(nullptr, 16)))
                                                        : SimHarness::older(model);
    config.iNakAt = nakAt;
    config.iSilentAt = silentAt;
    SimHarness sim(config);
    QVERIFY2(sim.start(!noPorts), qPrintable(sim.error()));
    // The port list is emptied for the whole case. When ports are wanted, KXDESIGNER_SERIAL_PORTS
    // then names only the simulator's port, and cli() passes it on because it copies the
    // environment at each call.
    ScopedPortList none(QStringList{});
    if (!noPorts)
        qputenv("KXDESIGNER_SERIAL_PORTS", sim.portEntry().toUtf8());
    const Run run = cli({"send-layout", path, "--catalog", catalogFile});
    QCOMPARE(run.exitCode, exitCode);
    // The failure text must not appear on standard output, even though upload progress goes there.
    QVERIFY2(!run.out.contains(message.toUtf8()), run.out.constData());
    // Standard error holds nothing but the failure, as one line with the program's prefix.
    QCOMPARE(run.err, "kxdesigner-cli: " + message.toUtf8() + "\n");
}

// A port that is there but cannot be opened says which and what to do, in every
// command that looks for the instrument.
void TestCli::refusedPort_data()
{
    QTest::addColumn<QStringList>("command");
    // true means another program holds the port open, false means the user running the program may
    // not open it.
    QTest::addColumn<bool>("busy");        // false: not readable for the user
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("before");   // the words before the reason
    const QString layout = "LAYOUT";
    for (bool busy : {false, true}) {
        // Each reason is paired with every command that looks for an instrument. The exit code is
        // 3 in all six rows.
        const char *why = busy ? "held by another program" : "no permission";
        QTest::addRow("ports, %s", why) << QStringList{"ports"} << busy << 3 << "no instrument found. ";
        QTest::addRow("send-layout, %s", why) << QStringList{"send-layout", layout, "--catalog", catalogFile} << busy
                                              << 3 << "Could not connect to device. ";
        QTest::addRow("send-firmware, %s", why) << QStringList{"send-firmware", "FIRMWARE"} << busy << 3
                                                << "No instrument is connected! ";
    }
}

void TestCli::refusedPort()
{
    QFETCH(QStringList, command);
    QFETCH(bool, busy);
    QFETCH(int, exitCode);
    QFETCH(QString, before);
    // The port belongs to whoever runs the tests: only root can become a user it refuses.
    if (!busy && ::geteuid() != 0)
        QSKIP("running the program as another user needs root; CI runs as root");
    // Files the unprivileged user may read: only the port is refused.
    QTemporaryDir open;
    // Others may read and enter this folder, so when the program runs as another user only the
    // port can be what it fails on.
    QVERIFY(QFile::setPermissions(open.path(), QFileDevice::Permissions(0x7755)));
    const QString layout = writeSampleLayout("refused.ztl");
    QVERIFY(QFile::copy(layout, open.filePath("refused.ztl")));
    command.replaceInStrings("LAYOUT", open.filePath("refused.ztl"));
    QFile firmware(open.filePath("refused.ztf"));
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    // A firmware file made by hand that lets send-firmware go on to look for the instrument. There
    // it must report the refused port.
    firmware.write(QByteArray("ZTF_KyKel").leftJustified(64, '\0') + QByteArray(1028, 'x'));
    firmware.close();
    command.replaceInStrings("FIRMWARE", firmware.fileName());

    SimHarness sim(SimHarness::newer(0xA802));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const QString pty = sim.sim().ptyPath();
    // Declared outside the if so that, in the busy case, the port stays held until the program has
    // finished.
    QSerialPort holder(pty);
    if (busy) {
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
    } else {
        // Limited to the owner, so the user the program runs as cannot open it.
        QVERIFY(QFile::setPermissions(pty, QFile::ReadOwner | QFile::WriteOwner));
    }
    // Only the permission case runs the program as another user. The busy case runs as the test's
    // own user, whom the port would let in.
    const Run run = cli(command, 60000, !busy);
    QCOMPARE(run.exitCode, exitCode);
    const QByteArray reason = busy
        ? pty.toUtf8() + " is in use by another program: close that program and try again."
        : "You may not open " + pty.toUtf8()
              + ": add your user to the dialout group: sudo usermod -aG dialout $USER, then log in again.";
    // The command's own message comes first, then the port's path and what the pilot can do about
    // it.
    QCOMPARE(run.err, "kxdesigner-cli: " + before.toUtf8() + reason + "\n");
}

// Exit codes follow how the upload ended, whatever the last text said.
void TestCli::firmwareExitCodes_data()
{
    // The model digit the boot loader simulator reports. Both rows use 0.
    QTest::addColumn<char>("digit");
    QTest::addColumn<bool>("cutMidway");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("boot loader gone mid-transfer") << char(0) << true << 5;
    QTest::newRow("done") << char(0) << false << 0;
}

void TestCli::firmwareExitCodes()
{
    QFETCH(char, digit);
    QFETCH(bool, cutMidway);
    QFETCH(int, exitCode);
    QFile firmware(dir + "/exit.ztf");
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    // A firmware file of four blocks, which is why the failure message says "of 4 blocks".
    firmware.write(firmwareHeader("Ky", "Sorel") + firmwareImage(4));
    firmware.close();
    BootLoaderConfig config;
    config.cModelDigit = digit;
    config.iStallAfter = cutMidway ? 1 : 0;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());
    // Started directly rather than through cli(), because cli() waits for the program, and this
    // case must act on the simulator while the upload is running.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    process.setProcessEnvironment(env);
    process.start(KX_BUILD_DIR "/kxdesigner-cli", {"send-firmware", firmware.fileName()});
    if (cutMidway) {
        // Waits up to 20 s for the first block. The simulator is stopped only after that, so the
        // transfer ends one block in.
        QTRY_VERIFY_WITH_TIMEOUT(harness.loader().receivedBlocks().size() == 1, 20000);
        harness.sim().stop();   // the cable is pulled while the boot loader is quiet
    }
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), exitCode);
    const QByteArray err = process.readAllStandardError();
    // A complete upload prints nothing on standard error. A cut one prints exactly the message
    // naming how many blocks arrived.
    if (exitCode == 0)
        QVERIFY2(err.isEmpty(), err.constData());
    else
        QCOMPARE(err, QByteArray("kxdesigner-cli: The instrument hung up after 1 of 4 blocks. The instrument's firmware "
                                 "is now incomplete: restart the instrument into its boot loader (update mode) and "
                                 "send the firmware again.\n"));
}

void TestCli::portsListsTheInstrument()
{
    // An older instrument with a serial number, which the listing must report.
    SimHarness sim(SimHarness::older("Bri", "4711"));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const Run run = cli({"ports", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray ports = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.first().toObject()["model"].toString(), QString("Bri"));
    QCOMPARE(ports.first().toObject()["serial"].toString(), QString("4711"));
    // The model code is reported as a lowercase hexadecimal string.
    QCOMPARE(ports.first().toObject()["modelCode"].toString(), QString("0xa704"));
    {
        // Inside this scope no port is listed, so ports finds no instrument and exits with 3. When
        // the scope ends, the list is no longer empty.
        ScopedPortList none(QStringList{});
        QCOMPARE(cli({"ports"}).exitCode, 3);
    }
}

// Not QTEST_MAIN: it fixes the font resolution at 96 dpi, which the editor does
// not, and the page drawn here must be drawn as the editor draws it.
int main(int argc, char *argv[])
{
    // A full QApplication, because several cases build widgets: the canvas, the airspace dialog
    // and its buttons.
    QApplication app(argc, argv);
    TestCli test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cli.moc"
