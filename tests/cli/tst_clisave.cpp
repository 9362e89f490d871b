// kxdesigner-cli save: the editor's Open and Save without a window, with the
// same mends, the same messages and an exit code for a write that fails.
#include "app/appstate.h"
#include "catalog/fieldcatalog.h"
#include "editing/layoutdocument.h"
#include "document/layoutfile.h"
#include "editing/documentfile.h"
#include "fullfilesystem.h"
#include "programrun.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using Run = ProgramRun;

const QString catalogFile = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");
const QString cliProgram = QStringLiteral(KX_BUILD_DIR "/kxdesigner-cli");

// Written by hand or by an older editor: the old trigger number, pages left
// out, a dial given a wrong height at the bottom, a scale far too high.
const QByteArray oldLayout =
    "<?xml version=\"1.0\"?>\n"
    "<ZephrotecLayout>\n"
    "  <Page PageID=\"0\" Name=\"Thermal\" Trigger=\"2\"/>\n"
    "  <Page PageID=\"4\" Name=\"Glide\" Disabled=\"1\"/>\n"
    "  <Object ID=\"1\" X=\"10\" Y=\"20\" W=\"80\" H=\"29\" Screens=\"3\" FieldID=\"33\" Attrib=\"44\"/>\n"
    "  <Object ID=\"53248\" X=\"10\" Y=\"300\" W=\"70\" H=\"20\" Screens=\"1\" FieldID=\"7\"/>\n"
    "  <Object ID=\"57347\" X=\"120\" Y=\"70\" W=\"99\" H=\"1681\" Screens=\"1\"/>\n"
    "</ZephrotecLayout>\n";

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A layout of n data fields, larger than a file size limit of a few KiB.
QByteArray bigLayout(int n)
{
    QByteArray xml = "<ZephrotecLayout>\n";
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<Object ID=\"1\" X=\"%1\" Y=\"%2\" W=\"80\" H=\"29\" Screens=\"%3\" FieldID=\"33\"/>\n")
                   .arg(i % 160).arg((i * 7) % 290).arg(1u << (i % 16)).toLatin1();
    return xml + "</ZephrotecLayout>\n";
}

} // namespace

class TestCliSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void help();
    void bringsAnOldFileUpToDate();
    void failures_data();
    void failures();

private:
    // Runs the program, through "bash -c" with the given prefix when there is one.
    Run cli(const QStringList &arguments, const QString &shellPrefix = QString());
    QTemporaryDir home;
};

Run TestCliSave::cli(const QStringList &arguments, const QString &shellPrefix)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    // The command first, then the catalog the tests use.
    QStringList full = arguments;
    if (!full.isEmpty() && !full.first().startsWith(QLatin1String("--")))
        full = QStringList{full.first(), QStringLiteral("--catalog"), catalogFile} + full.mid(1);
    if (shellPrefix.isEmpty())
        return runProgram(cliProgram, full, env);
    // "$0" is the program, "$@" its arguments: nothing is parsed by the shell.
    return runProgram(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), shellPrefix + QStringLiteral(" exec \"$0\" \"$@\""), cliProgram} + full,
                      env);
}

void TestCliSave::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY(QFileInfo::exists(cliProgram));
    QVERIFY(QFileInfo::exists(catalogFile));
    catalogDatabase = QSqlDatabase::addDatabase("QSQLITE");
    catalogDatabase.setConnectOptions("QSQLITE_OPEN_READONLY");
    catalogDatabase.setDatabaseName(catalogFile);
    fieldCatalog.LoadCatalog(&catalogDatabase, 1, 1);
    QVERIFY(fieldCatalog.count() > 10);
}

void TestCliSave::help()
{
    const Run run = cli({"save", "--help"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith("Usage: kxdesigner-cli save FILE -o OUT.ztl"), run.out.constData());
    const Run program = cli({"--help"});
    QVERIFY2(program.out.contains("10 the output file could not be written"), program.out.constData());
}

void TestCliSave::bringsAnOldFileUpToDate()
{
    const QString in = home.filePath("old.ztl");
    const QString out = home.filePath("new.ztl");
    QVERIFY(writeFile(in, oldLayout));
    const Run run = cli({"save", in, "-o", out});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    // Exactly what the editor's Open and Save write.
    LayoutDocument doc;
    QVERIFY(LoadLayout(doc, in));
    const QByteArray saved = fileBytes(out);
    QCOMPARE(saved, LayoutBytes(doc));
    QVERIFY(saved.startsWith("<ZephrotecLayout>\n"));
    QVERIFY(saved.contains("<Page PageID=\"0\" Name=\"Thermal\" PageTrig=\"2\" Disabled=\"0\"/>"));
    QVERIFY(saved.contains("<Object ID=\"53248\" X=\"10\" Y=\"250\" W=\"70\" H=\"70\""));
    QVERIFY(saved.contains("<Object ID=\"57347\" X=\"120\" Y=\"70\" W=\"99\" H=\"168\""));

    // From the first save on the file no longer changes.
    const QString again = home.filePath("again.ztl");
    QCOMPARE(cli({"save", out, "-o", again}).exitCode, 0);
    QCOMPARE(fileBytes(again), saved);
}

void TestCliSave::failures_data()
{
    QTest::addColumn<QString>("input");      // "old", "big", "damaged" or "missing"
    QTest::addColumn<QString>("output");     // under the test's home; "tmpfs/..." on a full tmpfs
    QTest::addColumn<QString>("prefix");     // shell commands before the program
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");     // in the message on standard error

    QTest::newRow("input missing") << "missing" << "out.ztl" << "" << 2 << "missing.ztl";
    QTest::newRow("input damaged") << "damaged" << "out.ztl" << "" << 2 << "damaged.ztl";
    QTest::newRow("output folder missing") << "old" << "no-such-folder/out.ztl" << "" << 10
                                           << "no-such-folder";
    // A file size limit works without root; the signal is ignored so that the write fails with EFBIG.
    QTest::newRow("file size limit") << "big" << "out.ztl" << "ulimit -f 4; trap '' XFSZ;" << 10
                                     << QString::fromLocal8Bit(strerror(EFBIG));
    QTest::newRow("full filesystem") << "old" << "tmpfs/out.ztl" << "" << 10
                                     << QString::fromLocal8Bit(strerror(ENOSPC));
}

void TestCliSave::failures()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, prefix);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(input + ".ztl");
    if (input == "old")
        QVERIFY(writeFile(in, oldLayout));
    else if (input == "big")
        QVERIFY(writeFile(in, bigLayout(80)));
    else if (input == "damaged")
        QVERIFY(writeFile(in, "<ZephrotecLayout>\n<Object ID=\"1\" X=\"5\" Screens=\"1\"/>\n<Object <"));

    std::unique_ptr<FullFilesystem> full;
    if (output.startsWith("tmpfs/")) {
        full = std::make_unique<FullFilesystem>(dir.filePath("tmpfs"));
        if (!full->mounted())
            QSKIP(qPrintable(full->whyNot() + QStringLiteral("; the file size limit row covers a failed write without it")));
    }

    // The output already holds a layout that must survive byte for byte.
    const QString out = dir.filePath(output);
    const QByteArray before = "<ZephrotecLayout>\n    <Page PageID=\"0\" Name=\"kept\" PageTrig=\"0\" Disabled=\"0\"/>\n"
                              "</ZephrotecLayout>\n";
    const bool bOutputExists = QFileInfo(out).dir().exists();
    if (bOutputExists)
        QVERIFY(writeFile(out, before));
    if (full)
        QVERIFY(full->fill());

    const Run run = cli({"save", in, "-o", out}, prefix);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("kxdesigner-cli: "), run.err.constData());
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(reason), run.err.constData());
    QVERIFY2(!run.err.contains(".."), run.err.constData());
    if (bOutputExists)
        QCOMPARE(fileBytes(out), before);
    else
        QVERIFY(!QFileInfo::exists(out));
    // No temporary copy is left beside it.
    const QStringList left = QDir(QFileInfo(out).path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(!name.startsWith("out.ztl."), qPrintable(name));
}

QTEST_MAIN(TestCliSave)
#include "tst_clisave.moc"
