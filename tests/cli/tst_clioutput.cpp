// What a command prints has to reach whoever reads it. When standard output
// cannot take it (a full disk under a redirection), the command says so and
// ends with exit code 10, never 0 over a cut-off result.
#include "fullfilesystem.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

const QString cliProgram = QStringLiteral(KX_BUILD_DIR "/kxdesigner-cli");
const QString catalogFile = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestCliOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullOutputFails_data();
    void fullOutputFails();
    void pictureOnAFullDisk_data();
    void pictureOnAFullDisk();

private:
    // The program with its standard output sent to target by the shell, as a
    // script's redirection does.
    ProgramRun runInto(const QString &target, const QStringList &arguments);

    QTemporaryDir home;
    QString layout;
    QString openair;
    std::unique_ptr<FullFilesystem> full;   // where a pilot's script writes when the disk is full
};

void TestCliOutput::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(QFileInfo::exists(cliProgram));
    layout = home.filePath("clean.ztl");
    QVERIFY(writeFile(layout, "<ZephrotecLayout>\n"
                              "    <Page PageID=\"0\" Name=\"Cruise\" PageTrig=\"0\" Disabled=\"0\"/>\n"
                              "    <Object ID=\"1\" X=\"0\" Y=\"0\" W=\"120\" H=\"40\" Screens=\"1\" FieldID=\"5\""
                              " Attrib=\"44\" RangeMin=\"0\" RangeMax=\"0\"/>\n"
                              "</ZephrotecLayout>\n"));
    openair = home.filePath("one.txt");
    QVERIFY(writeFile(openair, "AC R\nAN TEST\nAL GND\nAH 1000m\nDP 45:00:00 N 006:00:00 E\n"
                               "DP 45:10:00 N 006:00:00 E\nDP 45:10:00 N 006:10:00 E\n"));

    full = std::make_unique<FullFilesystem>(home.filePath("tmpfs"));
    if (full->mounted())
        QVERIFY(full->fill());
}

void TestCliOutput::cleanupTestCase()
{
    full.reset();
}

ProgramRun TestCliOutput::runInto(const QString &target, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // "$0" is the program, "$1" the target, the rest its arguments: nothing is parsed by the shell.
    return runProgram(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), QStringLiteral("t=$1; shift; exec \"$0\" \"$@\" >\"$t\""),
                                  cliProgram, target} + arguments,
                      env);
}

void TestCliOutput::fullOutputFails_data()
{
    QTest::addColumn<QString>("target");   // "full device" or "full filesystem"
    QTest::addColumn<QStringList>("arguments");
    const struct {
        const char *name;
        QStringList arguments;
    } commands[] = {
        {"layout-sentences", {"layout-sentences", layout}},
        {"check --json", {"check", layout, "--json"}},
        {"catalog", {"catalog", "--catalog", catalogFile}},
        {"airspace-sentences", {"airspace-sentences", openair}},
        {"airspace-sentences --budget --json", {"airspace-sentences", openair, "--budget", "--json"}},
        {"--help", {"--help"}},
        {"--version", {"--version"}},
    };
    for (const char *target : {"full device", "full filesystem"})
        for (const auto &command : commands)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(target), QLatin1String(command.name))))
                << QString::fromLatin1(target) << command.arguments;
}

void TestCliOutput::fullOutputFails()
{
    QFETCH(QString, target);
    QFETCH(QStringList, arguments);
    QString into;
    if (target == "full device") {
        // The kernel's device that refuses every write for want of room.
        if (!QFileInfo("/dev/full").exists())
            QSKIP("this system has no /dev/full");
        into = QStringLiteral("/dev/full");
    } else {
        if (!full->mounted())
            QSKIP(qPrintable(full->whyNot() + QStringLiteral("; the full device rows cover the same failure")));
        into = home.filePath("tmpfs/out.txt");
    }

    // Written somewhere with room, the same command succeeds and prints something.
    const ProgramRun fine = runInto(home.filePath("fine.txt"), arguments);
    QCOMPARE(fine.exitCode, 0);
    QVERIFY(QFileInfo(home.filePath("fine.txt")).size() > 0);

    const ProgramRun run = runInto(into, arguments);
    QCOMPARE(run.exitCode, 10);
    QVERIFY2(run.err.startsWith("kxdesigner-cli: standard output: "), run.err.constData());
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), run.err.constData());
}

void TestCliOutput::pictureOnAFullDisk_data()
{
    QTest::addColumn<QString>("target");   // "full device", "full filesystem" or "missing folder"
    QTest::addColumn<QStringList>("arguments");
    const QStringList page{"render", layout, "--page", "0"};
    const QStringList map{"render-airspace", openair, "--size", "320x240"};
    for (const char *target : {"full device", "full filesystem", "missing folder"}) {
        QTest::newRow(qPrintable(QStringLiteral("render, %1").arg(QLatin1String(target)))) << QString::fromLatin1(target) << page;
        QTest::newRow(qPrintable(QStringLiteral("render-airspace, %1").arg(QLatin1String(target))))
            << QString::fromLatin1(target) << map;
    }
}

void TestCliOutput::pictureOnAFullDisk()
{
    QFETCH(QString, target);
    QFETCH(QStringList, arguments);
    QString output;
    QByteArray before;
    if (target == "full device") {
        if (!QFileInfo("/dev/full").exists())
            QSKIP("this system has no /dev/full");
        output = QStringLiteral("/dev/full");
    } else if (target == "missing folder") {
        output = home.filePath("no-such-folder/picture.png");
    } else {
        if (!full->mounted())
            QSKIP(qPrintable(full->whyNot() + QStringLiteral("; the full device rows cover the same failure")));
        // The picture of an earlier run, made while there was room.
        output = home.filePath("tmpfs/picture.png");
        QFile::remove(output);
        const ProgramRun made = runInto(home.filePath("made.txt"), arguments + QStringList{"-o", home.filePath("made.png")});
        QCOMPARE(made.exitCode, 0);
        QFile earlier(home.filePath("made.png"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        before = earlier.readAll().left(600);   // a small file still fits in the filler's last block
        QFile::remove(home.filePath("tmpfs/filler"));
        QVERIFY(FullFilesystem::writeUnbuffered(output, before));
        QVERIFY(full->fill());
    }

    const ProgramRun run = runInto(home.filePath("out.txt"), arguments + QStringList{"-o", output});
    QCOMPARE(run.exitCode, 10);
    // The PNG library may say its own line first.
    QVERIFY2(("\n" + run.err).contains("\nkxdesigner-cli: " + QFile::encodeName(output) + ": cannot write the picture: "),
             run.err.constData());
    if (target == "full device") {
        // Written into, never replaced by a file of its own name.
        struct stat status {};
        QCOMPARE(::stat("/dev/full", &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    } else if (target == "full filesystem") {
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), run.err.constData());
        // The earlier picture is untouched and nothing of the new one is left beside it.
        QFile kept(output);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        const QStringList left = QDir(home.filePath("tmpfs")).entryList({"picture*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{"picture.png"});
    }
}

QTEST_APPLESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
