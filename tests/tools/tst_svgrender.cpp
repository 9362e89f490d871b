// svgrender, the build's picture maker: a picture it cannot write whole must
// fail the build step and leave the earlier picture as it was, never put an
// empty or cut-off one in its place for the build to take as done.
#include "fullfilesystem.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString tool = QStringLiteral(KX_BUILD_DIR "/svgrender");
const QString drawing = QStringLiteral(KX_SOURCE_DIR "/src/resources/images/Disk.svg");

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSvgRender : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldPicture_data();
    void failedWriteKeepsTheOldPicture();
};

void TestSvgRender::failedWriteKeepsTheOldPicture_data()
{
    QTest::addColumn<QString>("where");    // "full filesystem" (a filled tmpfs) or "file size limit"
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("predecoded");
    // Small pictures: the whole file fits in a write buffer, so the failure
    // comes only when the file is closed.
    QTest::addColumn<QString>("size");
    QTest::newRow("ico on a full filesystem") << "full filesystem" << "icon.ico" << false << "16x16";
    QTest::newRow("png and its decoded copy on a full filesystem") << "full filesystem" << "picture.png" << true << "64x64";
    // Without root: files may not grow beyond 4 KiB (a 32 x 32 icon is a little
    // more), the signal ignored so that the write fails.
    QTest::newRow("ico beyond a file size limit") << "file size limit" << "icon.ico" << false << "32x32";
}

void TestSvgRender::failedWriteKeepsTheOldPicture()
{
    QFETCH(QString, where);
    QFETCH(QString, output);
    QFETCH(bool, predecoded);
    QFETCH(QString, size);
    QVERIFY(QFileInfo::exists(tool));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    std::unique_ptr<FullFilesystem> full;
    QString folder = dir.path();
    if (where == "full filesystem") {
        full = std::make_unique<FullFilesystem>(dir.filePath("tmpfs"));
        if (!full->mounted())
            QSKIP(qPrintable(full->whyNot() + QStringLiteral("; the file size limit row runs without it")));
        folder = full->path();
    }

    // The pictures of an earlier build.
    const QString path = folder + '/' + output;
    const QString raw = folder + "/decoded.raw";
    const QByteArray before = "an earlier picture";
    QVERIFY(FullFilesystem::writeUnbuffered(path, before));
    if (predecoded)
        QVERIFY(FullFilesystem::writeUnbuffered(raw, before));
    if (full)
        QVERIFY(full->fill());

    QStringList arguments{"--size", size};
    if (predecoded)
        arguments << "--predecoded" << raw;
    arguments << drawing << path;
    QString prefix;
    if (where == "file size limit")
        prefix = QStringLiteral("ulimit -f 4; trap '' XFSZ; ");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // "$0" is the tool, "$@" its arguments: nothing is parsed by the shell.
    const ProgramRun run = runProgram("bash", QStringList{"-c", prefix + "exec \"$0\" \"$@\"", tool} + arguments, env);

    QVERIFY2(run.exitCode > 0, run.err.constData());
    QCOMPARE(fileBytes(path), before);
    if (predecoded)
        QCOMPARE(fileBytes(raw), before);
    // No temporary copy is left beside them.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(name == output || name == "decoded.raw" || name == "filler", qPrintable(name));
}

QTEST_APPLESS_MAIN(TestSvgRender)
#include "tst_svgrender.moc"
