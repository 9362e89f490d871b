// The firmware dialog: its remembered path, browsing, resizing, and the close
// that an upload refuses.
#include "app/appstate.h"
#include "app/usermessage.h"
#include "bootloaderharness.h"
#include "uploaddialogs/firmwaresender.h"
#include "firmware/firmwaretodevice.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Drives the firmwareSender dialog through its named child widgets, with a fresh settings file and
// no serial ports for each test, and a BootLoaderHarness as the instrument's boot loader where one
// is needed. The firmwareFile field starts from the LastFW setting and goes back into it on close.
// Send disables both buttons and starts an upload thread reachable through uploadThread; the
// buttons return once that thread is gone. Questions go through the user-message observer, which
// the tests replace to record and answer them, and QTRY keeps the event loop running while the
// thread works.
class TestFirmwareSender : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstOpeningShowsDownloads();
    void typedPathIsStoredOnClose();
    void browsing_data();
    void browsing();
    void widening();
    void threadMessagesAndButtons_data();
    void threadMessagesAndButtons();
    void uploadShowsProgress();
    void nextRunStartsClean_data();
    void nextRunStartsClean();
    void closeDuringUpload_data();
    void closeDuringUpload();
    void hangUpShowsHowFarItGot();
    void goingAwayDuringUpload();

private:
    template <typename T>
    static T *child(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QString writeFile(const QString &name, const QByteArray &content);

    // Made in init and destroyed in cleanup, so each test starts with an empty folder and an empty
    // settings file.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QSettings> settings;
};

void TestFirmwareSender::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    settings.reset(new QSettings(dir->filePath("settings.ini"), QSettings::IniFormat));
    // The dialog reads and writes LastFW through this global, so it sees only this test's file.
    appSettings = settings.get();
    // No port at all unless a test plugs a stand-in in.
    qputenv("KXDESIGNER_SERIAL_PORTS", "");
}

void TestFirmwareSender::cleanup()
{
    // Drops any observer a test installed, so lambdas capturing that test's locals are never
    // called after it returns.
    setUserMessageObserver({});
    // The global is cleared before the settings object it points to is destroyed, and the folder
    // holding the settings file goes last.
    appSettings = nullptr;
    settings.reset();
    dir.reset();
}

QString TestFirmwareSender::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    // qFatal instead of QVERIFY, because QVERIFY can only return from a void function and this
    // helper returns a path.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestFirmwareSender::firstOpeningShowsDownloads()
{
    // init made a new settings file, so no path is remembered yet and the field falls back to the
    // download folder.
    QVERIFY(!appSettings->contains("LastFW"));
    firmwareSender dialog;
    QCOMPARE(child<QLineEdit>(&dialog, "firmwareFile")->text(),
             QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    QCOMPARE(child<QProgressBar>(&dialog, "progressBar")->value(), 0);
    QVERIFY(child<QLabel>(&dialog, "messageOut")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&dialog, "firmwareFile")->completer() != nullptr);
}

void TestFirmwareSender::typedPathIsStoredOnClose()
{
    // The path need not exist; it is stored exactly as typed, space included.
    const QString typed = dir->filePath("typed/by hand.ztf");
    {
        auto *dialog = new firmwareSender;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QLineEdit *edit = child<QLineEdit>(dialog, "firmwareFile");
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(child<QPushButton>(dialog, "buttonClose"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        delete dialog;
    }
    // The setting holds the typed text unchanged, and the next dialog opens on it.
    QCOMPARE(appSettings->value("LastFW").toString(), typed);

    // The next opening starts from it.
    firmwareSender again;
    QCOMPARE(child<QLineEdit>(&again, "firmwareFile")->text(), typed);
}

void TestFirmwareSender::browsing_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("cancelled") << false;
    QTest::newRow("picked") << true;
}

void TestFirmwareSender::browsing()
{
    QFETCH(bool, pick);
    const QString start = dir->filePath("current.ztf");
    const QString picked = writeFile("picked.ztf", "ZTF_");
    appSettings->setValue("LastFW", start);

    firmwareSender dialog;
    dialog.show();
    QString caption, filter;
    bool answered = false;
    // onBrowseFiles blocks in the file dialog's own event loop, so this zero-delay timer fires
    // inside it and answers that dialog. If the modal window is not a QFileDialog, answered stays
    // false and the test fails.
    QTimer::singleShot(0, [&]() {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return;
        answered = true;
        caption = files->windowTitle();
        filter = files->nameFilters().join(";");
        if (pick) {
            files->selectFile(picked);
            // QFileDialog::accept is protected, so the call goes through QDialog's public accept.
            // Virtual dispatch still reaches QFileDialog's override, which takes the selected
            // file.
            static_cast<QDialog *>(files)->accept();
        } else {
            files->reject();
        }
    });
    dialog.onBrowseFiles();
    QVERIFY(answered);
    QCOMPARE(caption, QString("Firmware files"));
    QCOMPARE(filter, QString("firmware files (*.ztf)"));
    // Cancelling leaves the field on the start path, even though no file exists there.
    QCOMPARE(child<QLineEdit>(&dialog, "firmwareFile")->text(), pick ? picked : start);
}

void TestFirmwareSender::widening()
{
    firmwareSender dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(637, 194));

    QWidget *row = child<QSplitter>(&dialog, "splitter");
    QWidget *edit = child<QLineEdit>(&dialog, "firmwareFile");
    QWidget *browse = child<QToolButton>(&dialog, "buttonBrowse");
    QWidget *bar = child<QProgressBar>(&dialog, "progressBar");
    QWidget *send = child<QPushButton>(&dialog, "buttonSend");
    QWidget *close = child<QPushButton>(&dialog, "buttonClose");
    QWidget *label = child<QLabel>(&dialog, "label");
    QWidget *message = child<QLabel>(&dialog, "messageOut");
    const QRect rowBefore = row->geometry(), barBefore = bar->geometry();
    const QRect sendBefore = send->geometry(), closeBefore = close->geometry();
    const QRect labelBefore = label->geometry(), messageBefore = message->geometry();
    const int editBefore = edit->width(), browseBefore = browse->width();
    // The row starts 20 pixels from the left and is 591 wide, ending at 611 in the 637-wide
    // dialog.
    QCOMPARE(rowBefore, QRect(20, 40, 591, 23));
    // The send button keeps its right edge and is never narrower than its label.
    QCOMPARE(sendBefore.right(), 372 + 151 - 1);
    QVERIFY(sendBefore.width() >= 151 && sendBefore.width() >= send->sizeHint().width());
    QCOMPARE(barBefore, QRect(20, 80, 591, 23));

    // With 100 more pixels of width, the full-width row and bar grow by 100 and the right-hand
    // buttons move by 100. The label and message stay where they were.
    dialog.resize(737, 194);
    QTRY_COMPARE(dialog.width(), 737);
    QCOMPARE(row->geometry(), rowBefore.adjusted(0, 0, 100, 0));
    QCOMPARE(bar->geometry(), barBefore.adjusted(0, 0, 100, 0));
    QCOMPARE(send->geometry(), sendBefore.translated(100, 0));
    QCOMPARE(close->geometry(), closeBefore.translated(100, 0));
    QCOMPARE(label->geometry(), labelBefore);
    QCOMPARE(message->geometry(), messageBefore);
    // The path takes the extra room, not the browse button.
    QTRY_COMPARE(edit->width(), editBefore + 100);
    QCOMPARE(browse->width(), browseBefore);

    // Back to where it was, and the height stays fixed.
    dialog.resize(637, 400);
    QTRY_COMPARE(dialog.width(), 637);
    // Asked for a height of 400, the dialog stays 194 high.
    QCOMPARE(dialog.height(), 194);
    QCOMPARE(row->geometry(), rowBefore);
    QCOMPARE(close->geometry(), closeBefore);
}

// Ends that come before any exchange with an instrument: the thread's text is
// shown and the buttons come back.
void TestFirmwareSender::threadMessagesAndButtons_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");   // FOLDER: the test's folder
    QTest::newRow("missing file") << QByteArray() << "File does not exist!";
    // The first opening offers the download folder: Send then names it as a folder.
    QTest::newRow("folder") << QByteArray("/") << "FOLDER is a folder: choose a firmware file (.ztf) in it.";
    // "ZTF_Kz" has a family that fails the header check. "ZTF_KyKel" is a good header with no
    // image; with no port configured, it fails only at finding an instrument.
    QTest::newRow("corrupt header") << QByteArray("ZTF_Kz").leftJustified(64, '\0') << "Corrupt firmware file!";
    QTest::newRow("no instrument") << QByteArray("ZTF_KyKel").leftJustified(64, '\0') << "No instrument is connected!";
}

void TestFirmwareSender::threadMessagesAndButtons()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Empty content means a path to nothing and "/" means the test's folder itself; any other
    // content is written to a file.
    const QString path = content.isEmpty() ? dir->filePath("absent.ztf")
                         : content == "/"   ? dir->path()
                                            : writeFile("f.ztf", content);
    message.replace("FOLDER", dir->path());
    appSettings->setValue("LastFW", path);

    firmwareSender dialog;
    dialog.show();
    auto *send = child<QPushButton>(&dialog, "buttonSend");
    auto *close = child<QPushButton>(&dialog, "buttonClose");
    QTest::mouseClick(send, Qt::LeftButton);
    // Right after the click, both buttons are off and the thread exists. The thread then ends on
    // its own, uploadThread returns null, its message is shown and the buttons come back.
    QVERIFY(!send->isEnabled());
    QVERIFY(!close->isEnabled());
    QVERIFY(dialog.uploadThread() != nullptr);
    QTRY_VERIFY(dialog.uploadThread() == nullptr);
    QCOMPARE(child<QLabel>(&dialog, "messageOut")->text(), message);
    QVERIFY(send->isEnabled());
    QVERIFY(close->isEnabled());
}

void TestFirmwareSender::uploadShowsProgress()
{
    const QByteArray image = firmwareImage(3, 10);
    appSettings->setValue("LastFW", writeFile("fw.ztf", firmwareHeader("Ky", "Kel") + image));
    BootLoaderHarness harness("KEL QX");
    QVERIFY(harness.start());

    firmwareSender dialog;
    dialog.show();
    auto *bar = child<QProgressBar>(&dialog, "progressBar");
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonSend"), Qt::LeftButton);
    // The long timeout covers a full exchange with the harness's boot loader.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread() == nullptr, 30000);
    QCOMPARE(child<QLabel>(&dialog, "messageOut")->text(), QString("Done"));
    // Only whole blocks reach the boot loader: the bar counts 3, and the received image equals the
    // first 3 * 1028 bytes.
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(harness.loader().receivedImage(), image.left(3 * 1028));
    QVERIFY(child<QPushButton>(&dialog, "buttonClose")->isEnabled());
}

// A run after a finished one shows nothing of it: the bar starts empty, and a run
// that ends before any transfer says why instead of leaving "Done" on screen.
void TestFirmwareSender::nextRunStartsClean_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("message");
    // Each second file is refused before any transfer: an older-family header, or an image of
    // 512000 bytes, the size FirmwareFile rejects.
    QTest::newRow("older-family file") << firmwareHeader("Kx", "Kel") + firmwareImage(2)
                                       << "Firmware for the older instruments cannot be sent over USB.";
    QTest::newRow("image too large") << firmwareHeader("Ky", "Kel") + QByteArray(512000, 'x')
                                     << "Firmware file too large.";
}

void TestFirmwareSender::nextRunStartsClean()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, message);
    appSettings->setValue("LastFW", writeFile("fw.ztf", firmwareHeader("Ky", "Kel") + firmwareImage(3)));
    BootLoaderHarness harness("KEL QX");
    QVERIFY(harness.start());

    firmwareSender dialog;
    dialog.show();
    auto *bar = child<QProgressBar>(&dialog, "progressBar");
    auto *text = child<QLabel>(&dialog, "messageOut");
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonSend"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread() == nullptr, 30000);
    // The first run is a full transfer that ends with Done and a full bar.
    QCOMPARE(text->text(), QString("Done"));
    QCOMPARE(bar->value(), bar->maximum());

    child<QLineEdit>(&dialog, "firmwareFile")->setText(writeFile("second.ztf", second));
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonSend"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread() == nullptr, 30000);
    QCOMPARE(text->text(), message);
    // The bar is back at 0 although the first run left it full. The boot loader saw only the first
    // run's start, so the second run never reached it.
    QCOMPARE(bar->value(), 0);
    QCOMPARE(harness.loader().startCount(), 1);
}

// While an upload runs, the window's close control and Escape are close
// requests. Before the boot loader takes the firmware they stop it and the
// dialog goes within half a second. Once blocks flow they ask first: kept, the
// upload goes on; stopped, it ends at once and the dialog stays, saying how far
// it got, that the firmware is incomplete and what to do.
void TestFirmwareSender::closeDuringUpload_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("mute");          // never answers the start packet
    QTest::addColumn<bool>("neverEnd");      // asks for blocks for ever
    QTest::addColumn<int>("stallAfter");     // goes quiet after this many blocks
    QTest::addColumn<bool>("asks");
    QTest::addColumn<int>("answer");         // QMessageBox::Yes: stop
    for (bool escape : {false, true}) {
        const char *key = escape ? "escape" : "close control";
        // Ten rows in all. For each key there is one row where the loader never answers and
        // nothing is asked, then rows with blocks flowing for ever or stalled after 4 of 7, each
        // answered both ways. The answer column is 0 in the waiting rows, where no question comes.
        QTest::addRow("%s, waiting for the boot loader", key) << escape << true << false << 0 << false << 0;
        for (int answer : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
            const char *what = answer == QMessageBox::Yes ? "stopped" : "kept";
            QTest::addRow("%s, blocks flowing, %s", key, what) << escape << false << true << 0 << true << answer;
            QTest::addRow("%s, boot loader stalled after 4 of 7, %s", key, what)
                << escape << false << false << 4 << true << answer;
        }
    }
}

void TestFirmwareSender::closeDuringUpload()
{
    QFETCH(bool, escape);
    QFETCH(bool, mute);
    QFETCH(bool, neverEnd);
    QFETCH(int, stallAfter);
    QFETCH(bool, asks);
    QFETCH(int, answer);
    // The file holds 7 blocks, as the bar maximum and both messages confirm.
    appSettings->setValue("LastFW", writeFile("fw.ztf", firmwareHeader("Ky", "Sorel") + firmwareImage(7)));
    BootLoaderConfig config;
    config.bMute = mute;
    config.bNeverEnd = neverEnd;
    config.iStallAfter = stallAfter;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());
    QList<UserMessage> asked;
    // Each question is recorded and answered with the row's button instead of showing a box, so
    // the list's size counts the questions asked.
    setUserMessageObserver([&](const UserMessage &m) {
        asked << m;
        return QMessageBox::StandardButton(answer);
    });

    firmwareSender dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *message = child<QLabel>(&dialog, "messageOut");
    auto *bar = child<QProgressBar>(&dialog, "progressBar");
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonSend"), Qt::LeftButton);
    // Waits until the upload is where the row needs it: still at "Waiting..." for the mute loader,
    // at least 6 blocks when blocks never end, or 4 when the loader stalls after 4.
    if (mute)
        QTRY_VERIFY(message->text().startsWith("Waiting..."));
    else
        QTRY_VERIFY_WITH_TIMEOUT(harness.loader().receivedBlocks().size() >= (neverEnd ? 6 : stallAfter), 10000);
    // A QPointer, so the thread can still be checked, or seen gone, after the dialog lets go of
    // it.
    QPointer<firmwareToDevice> upload = dialog.uploadThread();
    QVERIFY(upload);

    QElapsedTimer timer;
    timer.start();
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QCOMPARE(asked.size(), asks ? 1 : 0);
    // With no blocks sent yet, nothing is asked: the dialog hides within 500 ms and no thread is
    // left.
    if (!asks) {
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QVERIFY2(timer.elapsed() <= 500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(dialog.uploadThread() == nullptr);
        return;
    }
    QCOMPARE(asked.first().text, QString("Stop the firmware upload?"));
    // The question names how many of the 7 blocks went out and what a stop leaves the instrument
    // with.
    QVERIFY2(asked.first().informativeText.contains(" of 7 blocks have been sent. If you stop now, the instrument's "
                                                    "firmware is incomplete: restart the instrument into its boot "
                                                    "loader (update mode) and send the firmware again."),
             qPrintable(asked.first().informativeText));
    // The question defaults to No, which keeps the upload.
    QCOMPARE(asked.first().defaultButton, QMessageBox::No);
    if (answer == QMessageBox::No) {
        // Kept: the upload goes on behind the open dialog.
        QTest::qWait(300);
        // After 300 ms the dialog is still open and the thread still running with outcome Running;
        // the dialog is then destroyed at the end of the scope with the upload under way.
        QVERIFY(dialog.isVisible());
        QVERIFY(upload && upload->isRunning());
        QVERIFY(upload->outcome() == firmwareToDevice::Running);
        return;
    }
    // When stopped, the thread is gone within 500 ms of the close request, yet the dialog stays
    // open to show the result.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread() == nullptr, 5000);
    QVERIFY2(timer.elapsed() <= 500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(dialog.isVisible());
    const int sent = bar->value();
    QCOMPARE(bar->maximum(), 7);
    // With a stalled loader the bar stops exactly at 4. With blocks flowing, it stops wherever the
    // upload had got to, and the message must name that same number.
    if (stallAfter)
        QCOMPARE(sent, stallAfter);
    QCOMPARE(message->text(), QString("Upload stopped after %1 of 7 blocks. The instrument's firmware is now "
                                      "incomplete: restart the instrument into its boot loader (update mode) and "
                                      "send the firmware again.").arg(sent));
    // The whole of it can be read, and the buttons stay below it.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    // The close button sits below the message and the dialog reaches past the button, so the
    // longer text hides neither.
    QVERIFY(child<QPushButton>(&dialog, "buttonClose")->geometry().top() >= message->geometry().bottom());
    QVERIFY(dialog.height() >= child<QPushButton>(&dialog, "buttonClose")->geometry().bottom());
    // Closed again, it goes.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // No upload runs now, so this close goes at once without asking, and the question count stays
    // 1.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(asked.size(), 1);
}

// A boot loader that hangs up mid-transfer is reported as such: the bar stays
// where the upload got to, and the message says what the instrument needs.
void TestFirmwareSender::hangUpShowsHowFarItGot()
{
    appSettings->setValue("LastFW", writeFile("fw.ztf", firmwareHeader("Ky", "Sorel") + firmwareImage(7)));
    BootLoaderConfig config;
    config.iStallAfter = 4;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());

    firmwareSender dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QPushButton>(&dialog, "buttonSend"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(harness.loader().receivedBlocks().size() == 4, 10000);
    // Stopping harness.sim() once 4 blocks have arrived cuts the exchange mid-transfer, which the
    // dialog must report as a hang-up.
    harness.sim().stop();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread() == nullptr, 30000);
    auto *bar = child<QProgressBar>(&dialog, "progressBar");
    QCOMPARE(bar->maximum(), 7);
    QCOMPARE(bar->value(), 4);
    auto *message = child<QLabel>(&dialog, "messageOut");
    QCOMPARE(message->text(), QString("The instrument hung up after 4 of 7 blocks. The instrument's firmware is now "
                                      "incomplete: restart the instrument into its boot loader (update mode) and "
                                      "send the firmware again."));
    // The label must be tall enough for all of its wrapped text at its current width.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    QVERIFY(child<QPushButton>(&dialog, "buttonClose")->isEnabled());
}

// The dialog going away mid-upload stops and joins the thread, which then frees itself.
void TestFirmwareSender::goingAwayDuringUpload()
{
    appSettings->setValue("LastFW", writeFile("fw.ztf", firmwareHeader("Ky", "Sorel") + firmwareImage(2)));
    BootLoaderConfig silent;
    // A mute loader keeps the upload waiting at its start, so the dialog is deleted while the
    // thread is still busy.
    silent.bMute = true;
    BootLoaderHarness harness("SOREL QX", silent);
    QVERIFY(harness.start());

    auto *dialog = new firmwareSender;
    dialog->show();
    QTest::mouseClick(dialog->findChild<QPushButton *>("buttonSend"), Qt::LeftButton);
    QPointer<firmwareToDevice> upload = dialog->uploadThread();
    QVERIFY(upload);
    // Waiting for the first start makes sure the thread is talking to the loader before the
    // delete.
    QTRY_VERIFY(harness.loader().startCount() == 1);
    delete dialog;
    QVERIFY(upload);
    // Right after the delete the thread object still exists but has finished, so the destructor
    // stopped and joined it. The object frees itself once the event loop runs, which QTRY allows.
    QVERIFY(upload->isFinished());
    QTRY_VERIFY(upload.isNull());
    // No second start was made while stopping.
    QCOMPARE(harness.loader().startCount(), 1);
}

QTEST_MAIN(TestFirmwareSender)
#include "tst_firmwaresender.moc"
