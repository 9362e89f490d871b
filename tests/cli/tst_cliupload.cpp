// kxdesigner-cli's uploads as a pilot or a script sees them: interrupted by a
// signal, refused beyond the instrument's memory, drawn on a real terminal and
// written through a pipe. The program runs as a child process against the
// stand-in, as it would against an instrument.
#include "bootloaderharness.h"
#include "programrun.h"
#include "simharness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QString cliProgram = QStringLiteral(KX_BUILD_DIR "/kxdesigner-cli");
const QString catalogFile = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// count square airspaces of points corners each, on a grid over the Alps.
QByteArray openAirFile(int count, int points)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const double lat = 44.0 + (i / 40) * 0.05, lon = 5.0 + (i % 40) * 0.05;
        text += "AC R\nAN Area " + QByteArray::number(i) + "\nAL GND\nAH 2000m\n";
        for (int p = 0; p < points; ++p) {
            const double a = 2 * M_PI * p / points;
            const double y = lat + 0.02 * std::sin(a), x = lon + 0.02 * std::cos(a);
            text += QStringLiteral("DP %1:%2:00 N %3:%4:00 E\n")
                        .arg(int(y), 2, 10, QLatin1Char('0')).arg(int((y - int(y)) * 60), 2, 10, QLatin1Char('0'))
                        .arg(int(x), 3, 10, QLatin1Char('0')).arg(int((x - int(x)) * 60), 2, 10, QLatin1Char('0'))
                        .toLatin1();
        }
    }
    return text;
}

// What a terminal shows of each line: a line redrawn in place ("\r") shows its last drawing.
QStringList visibleLines(const QByteArray &output)
{
    QStringList lines;
    for (QByteArray line : output.split('\n')) {
        while (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromLocal8Bit(line.mid(line.lastIndexOf('\r') + 1));
    }
    return lines;
}

struct TerminalRun {
    int exitCode = -1;
    QByteArray output;   // standard output and error, as the terminal received them
};

// Runs the program with a pseudo-terminal as its standard input, output and
// error, as from a pilot's shell, and reads all it writes until it ends.
TerminalRun runOnTerminal(const QStringList &arguments, const QProcessEnvironment &environment, int timeoutMs)
{
    // Everything the child needs is made before the fork.
    QList<QByteArray> argStrings{QFile::encodeName(cliProgram)};
    for (const QString &a : arguments)
        argStrings << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QList<QByteArray> envStrings;
    for (const QString &e : environment.toStringList())
        envStrings << e.toLocal8Bit();
    std::vector<char *> envp;
    for (QByteArray &e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    TerminalRun run;
    int master = -1;
    winsize size{24, 120, 0, 0};
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0)
        return run;
    if (pid == 0) {
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 200) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                run.output.append(buffer, int(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;   // EIO: the program and its children closed the terminal
        }
        if (timer.elapsed() > timeoutMs) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(master);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    return run;
}

} // namespace

class TestCliUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void interruptStopsTheUpload_data();
    void interruptStopsTheUpload();
    void airspaceBeyondTheMemory_data();
    void airspaceBeyondTheMemory();
    void terminalLinesStayWhole_data();
    void terminalLinesStayWhole();
    void pipedWaitingIsWrittenOnce();
    void firmwarePathProblems_data();
    void firmwarePathProblems();

private:
    QProcessEnvironment environment() const;
    ProgramRun cli(const QStringList &arguments, int timeoutMs = 120000) const;
    QTemporaryDir home;
};

void TestCliUpload::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(QFileInfo::exists(cliProgram));
}

QProcessEnvironment TestCliUpload::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());   // no settings of the machine's user
    return env;
}

ProgramRun TestCliUpload::cli(const QStringList &arguments, int timeoutMs) const
{
    return runProgram(cliProgram, arguments, environment(), timeoutMs);
}

// Ctrl+C or SIGTERM mid-upload: the upload stops cleanly, standard error says
// how far it got and what the instrument now holds, and the exit code is
// 128 + the signal's number.
void TestCliUpload::interruptStopsTheUpload_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("send-airspace, SIGINT") << false << int(SIGINT);
    QTest::newRow("send-airspace, SIGTERM") << false << int(SIGTERM);
    QTest::newRow("send-firmware, SIGINT") << true << int(SIGINT);
    QTest::newRow("send-firmware, SIGTERM") << true << int(SIGTERM);
}

void TestCliUpload::interruptStopsTheUpload()
{
    QFETCH(bool, firmware);
    QFETCH(int, signalNumber);
    QProcess process;
    QByteArray expected;
    if (!firmware) {
        const QString path = home.filePath("many.txt");
        QVERIFY(writeFile(path, openAirFile(150, 6)));
        const ProgramRun bodies = cli({"airspace-sentences", path});
        QCOMPARE(bodies.exitCode, 0);
        const int total = bodies.out.count('\n');
        // Each reply a little late: the upload takes seconds, as on a slow instrument.
        InstrumentSimConfig config = SimHarness::newer(0xA801);
        config.iDelayMs = 25;
        SimHarness sim(config);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        process.setProcessEnvironment(environment());   // with the stand-in's port
        process.start(cliProgram, {"send-airspace", path});
        QTRY_VERIFY_WITH_TIMEOUT(sim.receivedBodies().size() >= 10, 30000);
        QCOMPARE(::kill(process.processId(), signalNumber), 0);
        QVERIFY(process.waitForFinished(20000));
        const int arrived = sim.receivedBodies().size();
        QVERIFY2(arrived < total, qPrintable(QString("%1 of %2").arg(arrived).arg(total)));
        expected = QStringLiteral("kxdesigner-cli: interrupted after %1 of %2 sentences: the instrument holds an "
                                  "incomplete set\n").arg(arrived).arg(total).toUtf8();
    } else {
        const QString path = home.filePath("slow.ztf");
        QVERIFY(writeFile(path, firmwareHeader("Ky", "Sorel") + firmwareImage(30)));
        BootLoaderConfig config;
        config.iSplitDelayMs = 150;   // every request comes in two pieces, the second late
        BootLoaderHarness harness("SOREL QX", config);
        QVERIFY(harness.start());
        process.setProcessEnvironment(environment());
        process.start(cliProgram, {"send-firmware", path});
        QTRY_VERIFY_WITH_TIMEOUT(harness.loader().receivedBlocks().size() >= 3, 30000);
        QCOMPARE(::kill(process.processId(), signalNumber), 0);
        QVERIFY(process.waitForFinished(20000));
        const QByteArray err = process.readAllStandardError();
        static const QRegularExpression after("interrupted after (\\d+) of 30 blocks");
        const QRegularExpressionMatch m = after.match(QString::fromUtf8(err));
        QVERIFY2(m.hasMatch(), err.constData());
        // Every block the program counts reached the boot loader, none more.
        QTRY_COMPARE(harness.loader().receivedBlocks().size(), m.captured(1).toInt());
        QVERIFY(!harness.loader().isFinished());
        QCOMPARE(err, "kxdesigner-cli: interrupted after " + m.captured(1).toUtf8()
                          + " of 30 blocks. The instrument's firmware is now incomplete: restart the instrument into "
                            "its boot loader (update mode) and send the firmware again.\n");
        expected = err;
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signalNumber);
    if (!firmware)
        QCOMPARE(process.readAllStandardError(), expected);
}

// More airspace than the instrument holds is refused before anything is sent,
// saying how much it is and what to do; --force sends it even so.
void TestCliUpload::airspaceBeyondTheMemory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("sendForced");
    QTest::newRow("generated, 1100 airspaces") << home.filePath("big.txt") << true;
    QTest::newRow("France") << QStringLiteral(KX_SHARED_DIR "/openair/France.txt") << false;
}

void TestCliUpload::airspaceBeyondTheMemory()
{
    QFETCH(QString, file);
    QFETCH(bool, sendForced);
    if (file.endsWith("big.txt"))
        QVERIFY(writeFile(file, openAirFile(1100, 12)));
    else if (!QFileInfo::exists(file))
        QSKIP("no shared OpenAir files on this machine");
    const ProgramRun budget = cli({"airspace-sentences", "--budget", "--json", file});
    QCOMPARE(budget.exitCode, 0);
    const int used = QJsonDocument::fromJson(budget.out).object()["used"].toInt();
    QVERIFY2(used > 131068, qPrintable(QString::number(used)));

    InstrumentSimConfig config = SimHarness::newer(0xA801);
    config.strLogPath = home.filePath("instrument.log");
    QFile::remove(config.strLogPath);
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const ProgramRun refused = cli({"send-airspace", file});
    QCOMPARE(refused.exitCode, 11);
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.err, QStringLiteral("kxdesigner-cli: the airspaces need %1% of the instrument's memory (%2 of "
                                         "131068 bytes): keep the nearest to home with --fit --home POSITION, or "
                                         "send them anyway with --force\n")
                              .arg(QString::number(used * 100.0 / 131068, 'f', 1)).arg(used).toUtf8());
    QFile log(config.strLogPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray());
    QVERIFY(sim.receivedLines().isEmpty());
    if (!sendForced)
        return;

    const ProgramRun forced = cli({"send-airspace", file, "--force"}, 300000);
    QCOMPARE(forced.exitCode, 0);
    QVERIFY2(forced.out.endsWith("All data sent.\n"), forced.out.right(300).constData());
    const ProgramRun bodies = cli({"airspace-sentences", file});
    QList<QByteArray> expected = bodies.out.split('\n');
    expected.removeAll(QByteArray());
    QCOMPARE(sim.receivedBodies(), expected);
}

// On a terminal the bar is redrawn in place and ends its line before any
// status: no status comes after the bar it preceded, none is glued to a bar.
void TestCliUpload::terminalLinesStayWhole_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<QStringList>("statuses");   // whole lines, in this order
    QTest::newRow("send-layout") << false << QStringList{"Connected to Orla.", "BAR", "All data sent."};
    // A boot loader that goes quiet once: the missing request is said on a line of its own.
    QTest::newRow("send-firmware, stalled once")
        << true << QStringList{"Starting...", "Programing...", "BAR", "Data timeout...21", "Starting...", "Done"};
}

void TestCliUpload::terminalLinesStayWhole()
{
    QFETCH(bool, firmware);
    QFETCH(QStringList, statuses);
    TerminalRun run;
    if (!firmware) {
        const QString layout = home.filePath("clean.ztl");
        QVERIFY(writeFile(layout, "<ZephrotecLayout>\n"
                                  "    <Page PageID=\"0\" Name=\"Cruise\" PageTrig=\"0\" Disabled=\"0\"/>\n"
                                  "    <Object ID=\"1\" X=\"0\" Y=\"0\" W=\"120\" H=\"40\" Screens=\"1\" FieldID=\"5\""
                                  " Attrib=\"44\" RangeMin=\"0\" RangeMax=\"0\"/>\n"
                                  "</ZephrotecLayout>\n"));
        InstrumentSimConfig config = SimHarness::older("Orla");
        config.iDelayMs = 20;
        SimHarness sim(config);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        run = runOnTerminal({"send-layout", layout, "--catalog", catalogFile}, environment(), 60000);
    } else {
        const QString path = home.filePath("stall.ztf");
        QVERIFY(writeFile(path, firmwareHeader("Ky", "Sorel") + firmwareImage(4)));
        BootLoaderConfig config;
        config.iStallAfter = 2;
        BootLoaderHarness harness("SOREL QX", config);
        QVERIFY(harness.start());
        run = runOnTerminal({"send-firmware", path}, environment(), 60000);
    }
    QCOMPARE(run.exitCode, 0);
    static const QRegularExpression bar("^\\[[#.]{30}\\] \\d+/\\d+$");
    static const QRegularExpression barGlued("\\[[#.]{30}\\] \\d+/\\d+.");
    int next = 0;
    for (const QString &line : visibleLines(run.output)) {
        QVERIFY2(!line.contains(barGlued), qPrintable("glued to a bar: " + line));
        const QString kind = line.contains(bar) ? QStringLiteral("BAR") : line;
        if (next < statuses.size() && kind == statuses.at(next))
            ++next;
    }
    QVERIFY2(next == statuses.size(), qPrintable(QString("missing \"%1\" in:\n%2")
                                                     .arg(statuses.value(next), QString::fromLocal8Bit(run.output))));
}

// Piped, a boot loader that never answers costs one "Waiting..." line, not
// one per poll; the restarts' "Starting..." is not repeated either.
void TestCliUpload::pipedWaitingIsWrittenOnce()
{
    const QString path = home.filePath("mute.ztf");
    QVERIFY(writeFile(path, firmwareHeader("Ky", "Sorel") + firmwareImage(3)));
    BootLoaderConfig config;
    config.bMute = true;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());
    const ProgramRun run = cli({"send-firmware", path, "--timeout", "5"});
    QCOMPARE(run.exitCode, 5);
    QVERIFY(harness.loader().startCount() >= 2);
    QCOMPARE(run.out, QByteArray("Starting...\nWaiting...\n"));
    QCOMPARE(run.err, QByteArray("kxdesigner-cli: the instrument did not finish within 5 s\n"));
}

// A firmware path that is a folder or that may not be read says so, not that it is missing.
void TestCliUpload::firmwarePathProblems_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("folder") << true;
    QTest::newRow("not readable") << false;
}

void TestCliUpload::firmwarePathProblems()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    // Open to every user: only the file itself is refused.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));
    QString path = dir.path();
    QStringList program{cliProgram};
    if (!folder) {
        path = dir.filePath("locked.ztf");
        QVERIFY(writeFile(path, firmwareHeader("Ky", "Sorel") + firmwareImage(1)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // The owner of every file reads it anyway: the pilot is someone else.
        if (::geteuid() == 0)
            program = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--", cliProgram};
    }
    const ProgramRun run = runProgram(program.first(), program.mid(1) + QStringList{"send-firmware", path},
                                      environment(), 60000);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, folder ? "kxdesigner-cli: " + path.toUtf8() + " is a folder: choose a firmware file (.ztf) in it.\n"
                             : "kxdesigner-cli: " + path.toUtf8() + " cannot be read: Permission denied\n");
}

QTEST_GUILESS_MAIN(TestCliUpload)
#include "tst_cliupload.moc"
