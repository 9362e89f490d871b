// Unsaved changes outlive an editor that stops without saving: a real editor
// process (this program in its editing role) is killed with SIGKILL after its
// copy was kept, or asked to stop by a signal before any copy was due, and the
// next window offers the copy back.
#include "editorenvironment.h"

#include "fullfilesystem.h"
#include "app/usermessage.h"
#include "document/layoutfile.h"
#include "document/layoutrecovery.h"
#include "editing/documentfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

namespace {

const char *const editingRole = "--edit-and-wait";
const char *const signalRole = "--edit-and-await-signal";

QByteArray fileBytes(const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kept copies in the recovery folder, whoever holds them.
QStringList keptCopies()
{
    const QDir dir(LayoutRecovery::defaultFolder());
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.ztl")}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

// The one kept copy's bytes; empty unless there is exactly one.
QByteArray theKeptCopy()
{
    const QStringList copies = keptCopies();
    return copies.size() == 1 ? fileBytes(copies.first()) : QByteArray();
}

// Two page edits a pilot makes in the page properties: each one undo step.
void editPages(LayoutDocument &doc, const QString &name)
{
    doc.SetPageAttributes(4, name, 0x10, 0);
    doc.SetPageAttributes(9, QStringLiteral("Spare"), 0, 1);
}

// What both editing roles set up before their window: the test's folders and
// settings, and the field catalog. False when the editor cannot start.
bool prepareRole()
{
    QStandardPaths::setTestModeEnabled(true);
    setApplicationIdentity();
    appSettings = new QSettings(QDir::homePath() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    if (!prepareEditor())
        return false;
    fieldCatalog.RunDeferredLoad();
    MainWindow::setScreenHeightsSource([] { return QList<int>{1000}; });
    return true;
}

// The editing role: opens the layout named (or starts a new one), edits it,
// waits until its copy is kept, prints "kept" and waits to be killed.
int editAndWait(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!prepareRole())
        return 3;
    MainWindow window;
    window.setKeepInterval(20);
    window.show();
    const QString layout = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!layout.isEmpty() && !window.Load(layout))
        return 4;
    editPages(window.document(), QStringLiteral("Final glide"));
    const QByteArray expected = LayoutBytes(window.document());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        QCoreApplication::processEvents();
        if (theKeptCopy() == expected) {
            std::fputs("kept\n", stdout);
            std::fflush(stdout);
            for (;;) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(10);
            }
        }
        QThread::msleep(5);
    }
    return 5;
}

// The role an outside stop ends: the editor as it starts (its copy due only
// after an hour), the layout named opened and edited, "edited" printed, then
// the event loop until a signal ends it. A signal number after the layout is
// ignored from the start, as under nohup.
int editAndAwaitSignal(int argc, char *argv[])
{
    // Started as from a desktop or a terminal, whatever the test runner ignores.
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, SIG_DFL);
    if (argc > 3)
        std::signal(std::atoi(argv[3]), SIG_IGN);
    QApplication app(argc, argv);
    if (argc < 3 || !prepareRole())
        return 3;
    // What the window says goes to the test, on standard output.
    setUserMessageObserver([](const UserMessage &message) {
        std::fputs(qPrintable(QStringLiteral("message: %1\n").arg(message.text)), stdout);
        std::fflush(stdout);
        return QMessageBox::NoButton;
    });
    MainWindow window;
    window.setKeepInterval(3600 * 1000);
    endOnTerminationSignals(&window);
    window.show();
    if (!window.Load(QString::fromLocal8Bit(argv[2])))
        return 4;
    editPages(window.document(), QStringLiteral("Final glide"));
    std::fputs("edited\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

// Waits until the editing role started and printed word; false (with a
// warning) when it ended first or took over a minute.
bool startedAndSaid(QProcess &editor, const char *word)
{
    if (!editor.waitForStarted(10000))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!editor.readAllStandardOutput().contains(word)) {
        if (editor.state() != QProcess::Running || waited.elapsed() > 60000) {
            qWarning() << "the editor ended with" << editor.exitCode() << "before it said" << word;
            return false;
        }
        editor.waitForReadyRead(100);
    }
    return true;
}

} // namespace

class TestLayoutRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void killedEditorsChangesAreOffered_data();
    void killedEditorsChangesAreOffered();
    void stoppedEditorKeepsItsLastChange_data();
    void stoppedEditorKeepsItsLastChange();
    void copyFollowsTheLayout();
    void lockWithoutCopyIsCleared();
    void fullDiskKeepsTheLastCopy_data();
    void fullDiskKeepsTheLastCopy();
    void stopWithoutRoomForACopyWaits();

private:
    // Starts the editing role on layout (empty: a new layout), waits for its
    // copy, checks that a running editor's copy is not offered, then kills it.
    // The bytes of the layout as the killed editor held it.
    QByteArray killedEditor(const QString &layout);

    EditorEnvironment env;
};

void TestLayoutRecovery::initTestCase()
{
    QVERIFY(env.setUp());
}

void TestLayoutRecovery::init()
{
    env.resetSettings();
    QDir(LayoutRecovery::defaultFolder()).removeRecursively();
}

QByteArray TestLayoutRecovery::killedEditor(const QString &layout)
{
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromLatin1(editingRole)};
    if (!layout.isEmpty())
        arguments << layout;
    editor.start(QCoreApplication::applicationFilePath(), arguments);
    if (!startedAndSaid(editor, "kept"))
        return QByteArray();
    const QByteArray held = theKeptCopy();

    // While its editor runs, a copy is that editor's alone.
    {
        MessageRecorder recorder;
        std::unique_ptr<MainWindow> other(newShownWindow());
        other->OfferLeftLayouts();
        if (!recorder.seen.isEmpty() || keptCopies().size() != 1) {
            qWarning() << "a running editor's copy was offered:" << recorder.texts();
            return QByteArray();
        }
    }

    editor.kill();   // SIGKILL: no destructor, no close prompt
    editor.waitForFinished(10000);
    if (editor.exitStatus() != QProcess::CrashExit)
        return QByteArray();
    return held;
}

void TestLayoutRecovery::killedEditorsChangesAreOffered_data()
{
    QTest::addColumn<bool>("saved");   // the layout had a file
    QTest::addColumn<int>("answer");
    QTest::newRow("restored") << true << int(QMessageBox::Yes);
    QTest::newRow("restored, never saved") << false << int(QMessageBox::Yes);
    QTest::newRow("discarded") << true << int(QMessageBox::Discard);
    QTest::newRow("kept for the next start") << true << int(QMessageBox::Cancel);
}

void TestLayoutRecovery::killedEditorsChangesAreOffered()
{
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QTemporaryDir folder;
    const QString path = saved ? folder.filePath(QStringLiteral("cross country.ztl")) : QString();
    if (saved)
        QVERIFY(QFile::copy(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl"), path));
    const QByteArray onDisk = saved ? fileBytes(path) : QByteArray();

    const QByteArray held = killedEditor(path);
    QVERIFY2(!held.isEmpty(), "the editing role kept no copy, or did not die");
    QVERIFY(held != onDisk);
    QCOMPARE(keptCopies().size(), 1);

    MessageRecorder recorder;
    recorder.answers << QMessageBox::StandardButton(answer);
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    window->OfferLeftLayouts();
    QCOMPARE(recorder.seen.size(), 1);
    const UserMessage &offer = recorder.seen.first();
    QVERIFY2(offer.text.contains(saved ? QStringLiteral("cross country.ztl") : QStringLiteral("a new layout were saved")),
             qPrintable(offer.text));
    QCOMPARE(offer.defaultButton, QMessageBox::Yes);
    LayoutDocument &doc = window->document();

    if (answer == QMessageBox::Yes) {
        // The pilot's layout as it was, unsaved, aimed at its own file.
        QCOMPARE(LayoutBytes(doc), held);
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.strDocPath, path);
        QCOMPARE(window->windowTitle(), saved ? path + QStringLiteral("[*]") : QStringLiteral("Zephrotec Designer[*]"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(doc.page(4).strPageName, QStringLiteral("Final glide"));
        // Nothing was written to the pilot's file.
        QCOMPARE(fileBytes(path), onDisk);
        // The window holds its own copy; the left one is gone.
        QCOMPARE(theKeptCopy(), held);
        QVERIFY(LayoutRecovery::leftBehind().isEmpty());
        // Given up at the close prompt, the changes leave no copy.
        recorder.answers << QMessageBox::Discard;
        QVERIFY(window->close());
        QVERIFY(keptCopies().isEmpty());
        return;
    }

    QVERIFY(!doc.IsModified());
    QVERIFY(doc.strDocPath.isEmpty());
    window->OfferLeftLayouts();
    if (answer == QMessageBox::Discard) {
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(recorder.seen.size(), 1);
    } else {
        QCOMPARE(theKeptCopy(), held);
        QCOMPARE(recorder.seen.size(), 2);   // asked again
    }
}

void TestLayoutRecovery::stoppedEditorKeepsItsLastChange_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("ignoredAtStart");
    QTest::newRow("SIGTERM: the computer shuts down, or kill") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP: its terminal closed") << int(SIGHUP) << false;
    QTest::newRow("SIGINT: Ctrl+C in its terminal") << int(SIGINT) << false;
    QTest::newRow("SIGHUP under nohup, then SIGTERM") << int(SIGHUP) << true;
}

// Stopped from outside before its next copy was due, the editor keeps the
// layout as it held it, ends with the shell's code for the signal, and the
// next window offers the change back: nothing of the last minute is lost.
void TestLayoutRecovery::stoppedEditorKeepsItsLastChange()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, ignoredAtStart);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("flight.ztl"));
    QVERIFY(QFile::copy(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl"), path));
    LayoutDocument expected;
    QVERIFY(LoadLayout(expected, path));
    editPages(expected, QStringLiteral("Final glide"));

    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromLatin1(signalRole), path};
    if (ignoredAtStart)
        arguments << QString::number(signalNumber);
    editor.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(startedAndSaid(editor, "edited"));
    QVERIFY(keptCopies().isEmpty());   // no copy was due yet

    const auto pid = pid_t(editor.processId());
    QCOMPARE(::kill(pid, signalNumber), 0);
    if (ignoredAtStart) {
        QVERIFY(!editor.waitForFinished(500));
        QVERIFY(keptCopies().isEmpty());
        signalNumber = SIGTERM;
        QCOMPARE(::kill(pid, signalNumber), 0);
    }
    QVERIFY(editor.waitForFinished(20000));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 128 + signalNumber);
    QCOMPARE(theKeptCopy(), LayoutBytes(expected));

    MessageRecorder recorder;
    recorder.answers << QMessageBox::Yes;
    std::unique_ptr<MainWindow> window(newShownWindow());
    window->OfferLeftLayouts();
    QCOMPARE(recorder.seen.size(), 1);
    QCOMPARE(window->document().page(4).strPageName, QStringLiteral("Final glide"));
    QCOMPARE(window->document().strDocPath, path);
    QVERIFY(window->document().IsModified());
    recorder.answers << QMessageBox::Discard;
    QVERIFY(window->close());
}

// Stopped from outside while the recovery folder is full, the editor cannot
// keep the change: it says so in the window and waits for the pilot to save;
// asked a second time, it ends.
void TestLayoutRecovery::stopWithoutRoomForACopyWaits()
{
    FullFilesystem full(LayoutRecovery::defaultFolder());
    if (!full.mounted())
        QSKIP(qPrintable(full.whyNot()));
    QVERIFY(full.fill());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("flight.ztl"));
    QVERIFY(QFile::copy(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl"), path));

    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(signalRole), path});
    QVERIFY(startedAndSaid(editor, "edited"));
    const auto pid = pid_t(editor.processId());
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(!editor.waitForFinished(1000));
    const QString said = QString::fromLocal8Bit(editor.readAllStandardOutput());
    QVERIFY2(said.contains(QStringLiteral("message: ")) && said.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(said));
    QVERIFY(keptCopies().isEmpty());

    QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(editor.waitForFinished(20000));
    QCOMPARE(editor.exitCode(), 128 + SIGTERM);
}

// An editor killed after taking its lock but before its copy landed leaves a
// lock and an origin: nothing to offer, and nothing left lying about.
void TestLayoutRecovery::lockWithoutCopyIsCleared()
{
    QVERIFY(!killedEditor(QString()).isEmpty());
    QVERIFY(QFile::remove(keptCopies().value(0)));
    const QDir dir(LayoutRecovery::defaultFolder());
    QCOMPARE(dir.entryList(QDir::Files).size(), 2);   // the lock and the origin

    MessageRecorder recorder;
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    window->OfferLeftLayouts();
    QVERIFY(recorder.seen.isEmpty());
    QCOMPARE(dir.entryList(QDir::Files), QStringList());
}

// The copy is always the layout as it is now, and goes once the layout is
// saved, undone to what was saved, or given up.
void TestLayoutRecovery::copyFollowsTheLayout()
{
    MessageRecorder recorder;
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    window->setKeepInterval(20);
    LayoutDocument &doc = window->document();
    QTest::qWait(100);
    QVERIFY2(!QFileInfo::exists(LayoutRecovery::defaultFolder()), "a window never edited writes nothing");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("flight.ztl"));
    QVERIFY(QFile::copy(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl"), path));
    QVERIFY(window->Load(path));
    const QByteArray saved = fileBytes(path);

    editPages(doc, QStringLiteral("Final glide"));
    QTRY_COMPARE(theKeptCopy(), LayoutBytes(doc));
    doc.SetPageAttributes(5, QStringLiteral("Ridge"), 0, 0);
    QTRY_COMPARE(theKeptCopy(), LayoutBytes(doc));

    // Undone to the file as saved: nothing to recover.
    for (int i = 0; i < 3; ++i)
        window->UnDo();
    QVERIFY(!doc.IsModified());
    QCOMPARE(LayoutBytes(doc), saved);
    QVERIFY(keptCopies().isEmpty());

    editPages(doc, QStringLiteral("Thermal"));
    QTRY_COMPARE(theKeptCopy(), LayoutBytes(doc));
    window->SaveLayouts();
    QCOMPARE(fileBytes(path), LayoutBytes(doc));
    QVERIFY(keptCopies().isEmpty());

    editPages(doc, QStringLiteral("Cruise"));
    QTRY_COMPARE(theKeptCopy(), LayoutBytes(doc));
    recorder.answers << QMessageBox::Discard;
    QVERIFY(window->close());
    QVERIFY(keptCopies().isEmpty());
    QCOMPARE(recorder.seen.size(), 1);
}

void TestLayoutRecovery::fullDiskKeepsTheLastCopy_data()
{
    QTest::addColumn<bool>("keptBefore");   // a copy was kept before the disk filled
    QTest::newRow("full after a first copy") << true;
    QTest::newRow("full before any copy") << false;
}

// A keep onto a full disk fails where a real one fails, at the write of the
// copy or of the lock beside it: the copy kept before stays whole, and the
// pilot is told once, in the status bar, with the system's reason.
void TestLayoutRecovery::fullDiskKeepsTheLastCopy()
{
    QFETCH(bool, keptBefore);
    FullFilesystem full(LayoutRecovery::defaultFolder());
    if (!full.mounted())
        QSKIP(qPrintable(full.whyNot()));
    MessageRecorder recorder;
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    window->setKeepInterval(20);
    LayoutDocument &doc = window->document();
    QByteArray first;
    if (keptBefore) {
        // Pages named to the length a file of some size needs.
        for (int page = 0; page < 16; ++page)
            doc.SetPageAttributes(page, QStringLiteral("Page named at length %1 ").arg(page).repeated(3), page, 0);
        first = LayoutBytes(doc);
        QTRY_COMPARE(theKeptCopy(), first);
    }

    QVERIFY(full.fill());
    doc.SetPageAttributes(2, QStringLiteral("Final glide ").repeated(5), 0, 0);
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTRY_VERIFY2(window->statusBar()->currentMessage().contains(reason),
                 qPrintable(window->statusBar()->currentMessage()));
    QCOMPARE(theKeptCopy(), first);
    QVERIFY(doc.IsModified());
    QVERIFY(recorder.seen.isEmpty());

    // Saving elsewhere still works, and the copy then goes.
    QTemporaryDir elsewhere;
    QVERIFY(window->WriteTo(elsewhere.filePath(QStringLiteral("saved.ztl"))));
    QVERIFY(keptCopies().isEmpty());
    window.reset();   // its lock must be closed before the folder is unmounted
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], editingRole) == 0)
        return editAndWait(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], signalRole) == 0)
        return editAndAwaitSignal(argc, argv);
    QApplication app(argc, argv);
    TestLayoutRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutrecovery.moc"
