// The firmware upload against the stand-in's boot loader, through a real serial
// port: what the boot loader received, what the thread reported, and how it
// starts over.
#include "bootloaderharness.h"
#include "firmware/firmwaretodevice.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Progress = QPair<int, int>;

// Collects what the upload thread reports, on the test's own thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(firmwareToDevice *upload)
    {
        connect(upload, &firmwareToDevice::resultReady, this, [this](const QString &m) { messages << m; });
        connect(upload, &firmwareToDevice::progressPercentage, this,
                [this](int v, int m) { progress << Progress(v, m); });
    }
    // The texts without the waiting count, which a slow machine may add anywhere.
    QStringList withoutWaiting() const
    {
        QStringList kept;
        for (const QString &m : messages)
            if (!m.startsWith("Waiting..."))
                kept << m;
        return kept;
    }
    QStringList messages;
    QList<Progress> progress;
};

// The image the boot loader should hold: each received block in its place, zeros elsewhere.
QByteArray expectedImage(const QByteArray &image, int iBlocks, const QList<quint32> &received)
{
    QByteArray expected(iBlocks * 1028, '\0');
    for (quint32 b : received)
        if (int(b) < iBlocks)
            expected.replace(int(b) * 1028, 1028, image.mid(int(b) * 1028, 1028));
    return expected;
}

} // namespace

Q_DECLARE_METATYPE(QList<quint32>)
Q_DECLARE_METATYPE(QList<Progress>)

class TestFirmwareToDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void upload_data();
    void upload();
    void endsBeforeTheTransfer_data();
    void endsBeforeTheTransfer();
    void wrongReadyDigitStartsAgain();
    void silentInstrumentIsAskedAgainUntilClosed();
    void givesUp_data();
    void givesUp();
    void instrumentGoneMidUpload();
    void packets();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFirmwareToDevice::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestFirmwareToDevice::upload_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("tail");
    QTest::addColumn<QString>("order");      // "default": 0 .. n-1
    QTest::addColumn<int>("stallAfter");
    QTest::addColumn<int>("splitMs");        // answers arrive in two pieces this far apart
    QTest::addColumn<QByteArray>("stray");   // line noise once before the first READY
    QTest::addColumn<QList<quint32>>("received");
    QTest::addColumn<QList<Progress>>("progress");
    QTest::addColumn<QStringList>("messages");

    const QStringList once = {"Starting...", "Programing...", "Done"};
    const QStringList twice = {"Starting...", "Programing...", "Starting...", "Programing...", "Done"};
    // The missing request is said on the status line, not written to the terminal.
    const QStringList afterTimeout = {"Starting...", "Programing...", "Data timeout...4", "Starting...", "Programing...",
                                      "Done"};
    QTest::newRow("whole image in turn")
        << 5 << 100 << "default" << 0 << 0 << QByteArray() << QList<quint32>{0, 1, 2, 3, 4}
        << QList<Progress>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}} << once;
    QTest::newRow("0, 1, 0, 2")
        << 3 << 0 << "0,1,0,2" << 0 << 0 << QByteArray() << QList<quint32>{0, 1, 0, 2}
        << QList<Progress>{{0, 3}, {1, 3}, {0, 3}, {2, 3}, {3, 3}} << once;
    QTest::newRow("END before any request")
        << 4 << 0 << "" << 0 << 0 << QByteArray() << QList<quint32>{} << QList<Progress>{{4, 4}} << once;
    QTest::newRow("header only")
        << 0 << 0 << "default" << 0 << 0 << QByteArray() << QList<quint32>{} << QList<Progress>{{0, 0}} << once;
    // Never served from outside the image: the editor starts over instead and
    // the boot loader goes on with its next request.
    QTest::newRow("request beyond the count")
        << 3 << 500 << "0,3,1,2" << 0 << 0 << QByteArray() << QList<quint32>{0, 1, 2}
        << QList<Progress>{{0, 3}, {1, 3}, {2, 3}, {3, 3}} << twice;
    QTest::newRow("request far beyond the count")
        << 2 << 0 << "4294967295,0,1" << 0 << 0 << QByteArray() << QList<quint32>{0, 1}
        << QList<Progress>{{0, 2}, {1, 2}, {2, 2}} << twice;
    // Pieces are waited for: a ready answer or request cut in two is no reason to start over.
    QTest::newRow("answers in pieces")
        << 3 << 0 << "0,2,1" << 0 << 150 << QByteArray() << QList<quint32>{0, 2, 1}
        << QList<Progress>{{0, 3}, {2, 3}, {1, 3}, {3, 3}} << once;
    QTest::newRow("instrument stalls, editor starts over")
        << 4 << 0 << "default" << 2 << 0 << QByteArray() << QList<quint32>{0, 1, 2, 3}
        << QList<Progress>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}} << afterTimeout;
    // A byte that begins no message is dropped: the messages behind it stay whole.
    for (const QByteArray &stray : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("xyz"), QByteArray("RE")})
        QTest::addRow("stray %s before READY", stray.toHex().constData())
            << 3 << 0 << "default" << 0 << 0 << stray << QList<quint32>{0, 1, 2}
            << QList<Progress>{{0, 3}, {1, 3}, {2, 3}, {3, 3}} << once;
}

void TestFirmwareToDevice::upload()
{
    QFETCH(int, blocks);
    QFETCH(int, tail);
    QFETCH(QString, order);
    QFETCH(int, stallAfter);
    QFETCH(int, splitMs);
    QFETCH(QByteArray, stray);
    QFETCH(QList<quint32>, received);
    QFETCH(QList<Progress>, progress);
    QFETCH(QStringList, messages);

    const QByteArray image = firmwareImage(blocks, tail, 7);
    const QString path = writeTestFile(dir->filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + image);
    QVERIFY(!path.isEmpty());

    BootLoaderConfig config;
    if (order != "default")
        QVERIFY(config.setOrder(order));
    config.iStallAfter = stallAfter;
    config.iSplitDelayMs = splitMs;
    config.strayBeforeReady = stray;
    config.strImagePath = dir->filePath("received.bin");
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());

    firmwareToDevice upload;
    upload.strFileName = path;
    upload.iTransferRetries = 3;   // a stall costs 0.4 s instead of 2 s
    Recorder recorder(&upload);
    upload.start();
    QVERIFY(upload.wait(20000));
    QCoreApplication::processEvents();

    QCOMPARE(recorder.withoutWaiting(), messages);
    QCOMPARE(upload.outcome(), firmwareToDevice::Done);
    QCOMPARE(recorder.progress, progress);
    QCOMPARE(harness.loader().receivedBlocks(), received);
    QCOMPARE(harness.loader().badCheckCount(), 0);
    QVERIFY(harness.loader().isFinished());
    const QByteArray expected = expectedImage(image, blocks, received);
    QCOMPARE(harness.loader().receivedImage(), expected);
    QFile written(config.strImagePath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

void TestFirmwareToDevice::endsBeforeTheTransfer_data()
{
    QTest::addColumn<QString>("instrument");   // empty: no instrument at all
    QTest::addColumn<bool>("older");
    QTest::addColumn<int>("productId");       // 0: the model's own
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("firmware for another model")
        << "KEL QX" << false << 0 << firmwareHeader("Ky", "Orla") + firmwareImage(2)
        << QStringList{"This firmware is not for the KEL QX"};
    // Without a model name the instrument is named by its USB ids.
    QTest::newRow("unlisted newer instrument")
        << "QX PROTOTYPE" << false << 0xBEEF << firmwareHeader("Ky", "Orla") + firmwareImage(2)
        << QStringList{"This firmware is not for the instrument 1209:beef"};
    const QStringList older{"Firmware for the older instruments cannot be sent over USB."};
    QTest::newRow("older-family file, newer instrument")
        << "SOREL QX" << false << 0 << firmwareHeader("Kx", "Sorel") + firmwareImage(2) << older;
    QTest::newRow("image at the limit")
        << "SOREL QX" << false << 0 << firmwareHeader("Ky", "Sorel") + QByteArray(512000, 'x')
        << QStringList{"Firmware file too large."};
    // Identified over its sentences, then nothing more: older firmware goes another way.
    QTest::newRow("older-family file, older instrument")
        << "Sorel" << true << 0 << firmwareHeader("Kx", "Sorel") + firmwareImage(2) << older;
    QTest::newRow("no instrument")
        << "" << false << 0 << firmwareHeader("Ky", "Sorel") + firmwareImage(2)
        << QStringList{"No instrument is connected!"};
    QTest::newRow("unknown model, checked before the port")
        << "" << false << 0 << firmwareHeader("Ky", "SOREL") << QStringList{"unknown model!"};
}

// Every end before the start packet: nothing reaches the boot loader.
void TestFirmwareToDevice::endsBeforeTheTransfer()
{
    QFETCH(QString, instrument);
    QFETCH(bool, older);
    QFETCH(int, productId);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);

    const QString path = writeTestFile(dir->filePath("fw.ztf"), file);
    QVERIFY(!path.isEmpty());
    std::unique_ptr<BootLoaderHarness> harness;
    if (instrument.isEmpty()) {
        qputenv("KXDESIGNER_SERIAL_PORTS", "");
    } else {
        harness.reset(new BootLoaderHarness(instrument, BootLoaderConfig(), older, quint16(productId)));
        QVERIFY(harness->start());
    }

    firmwareToDevice upload;
    upload.strFileName = path;
    Recorder recorder(&upload);
    upload.start();
    QVERIFY(upload.wait(30000));
    QCoreApplication::processEvents();

    QCOMPARE(recorder.messages, messages);
    QVERIFY(recorder.progress.isEmpty());
    if (harness)
        QCOMPARE(harness->loader().startCount(), 0);
    if (older)
        QCOMPARE(harness->sim().receivedBodies(), QList<QByteArray>{"PZTSNP"});
    qunsetenv("KXDESIGNER_SERIAL_PORTS");
}

void TestFirmwareToDevice::packets()
{
    QCOMPARE(firmwareToDevice::startPacket(498), QByteArray("!ZA!\xF2\x01\x00\x00", 8));
    QCOMPARE(firmwareToDevice::startPacket(0x01020304), QByteArray("!ZA!\x04\x03\x02\x01", 8));
    QCOMPARE(firmwareToDevice::readyAnswer(5), QByteArray("READY5"));
}

void TestFirmwareToDevice::wrongReadyDigitStartsAgain()
{
    const QString path = writeTestFile(dir->filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + firmwareImage(3));
    BootLoaderConfig config;
    config.cModelDigit = '2';
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());

    firmwareToDevice upload;
    upload.strFileName = path;
    Recorder recorder(&upload);
    upload.start();
    QTRY_VERIFY_WITH_TIMEOUT(harness.loader().startCount() >= 2, 20000);
    upload.requestInterruption();
    QVERIFY(upload.wait(30000));
    QCoreApplication::processEvents();

    const QStringList seen = recorder.withoutWaiting();
    QVERIFY2(seen.mid(0, 3) == (QStringList{"Starting...", "Programing...", "Starting..."}), qPrintable(seen.join('|')));
    QVERIFY(!seen.contains("Done"));
    QVERIFY(recorder.progress.isEmpty());
    QVERIFY(harness.loader().receivedBlocks().isEmpty());
    QCOMPARE(harness.loader().badCheckCount(), 0);
}

// The start packet goes out again after the 31st empty poll; a close request
// ends the run at once, not only at the next start.
void TestFirmwareToDevice::silentInstrumentIsAskedAgainUntilClosed()
{
    const QString path = writeTestFile(dir->filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + firmwareImage(3));
    BootLoaderConfig config;
    config.bMute = true;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());

    firmwareToDevice upload;
    upload.strFileName = path;
    Recorder recorder(&upload);
    upload.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.messages.contains("Waiting...3") && harness.loader().startCount() == 2, 20000);
    QElapsedTimer timer;
    timer.start();
    upload.requestInterruption();
    QVERIFY(upload.wait(2000));
    QVERIFY2(timer.elapsed() <= 300, qPrintable(QString::number(timer.elapsed())));
    QCoreApplication::processEvents();

    QStringList round = {"Starting..."};
    for (int i = 1; i <= 31; ++i)
        round << QString("Waiting...%1").arg(i);
    QCOMPARE(recorder.messages.mid(0, 33), round + QStringList{"Starting..."});
    QCOMPARE(harness.loader().startCount(), 2);
    QCOMPARE(upload.outcome(), firmwareToDevice::Stopped);
}

// Uploads that can never succeed end by themselves, after a bounded time, saying
// what was seen and what to do; restarts are paced and the texts stay few.
void TestFirmwareToDevice::givesUp_data()
{
    QTest::addColumn<char>("digit");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<bool>("neverEnd");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("minMs");     // the run may not end before this
    QTest::addColumn<int>("streamMs");  // > 0: the line carries other sentences this often
    QTest::newRow("wrong model digit at once")
        << '2' << false << false << int(firmwareToDevice::WrongModel)
        << "The instrument in update mode reports model 2 (Kel); this firmware is for the Sorel." << 2 * 300 << 0;
    // The character is shown, never its code.
    QTest::newRow("digit of no model")
        << '9' << false << false << int(firmwareToDevice::WrongModel)
        << "The instrument in update mode reports model 9, which is no known model (1 to 5); this firmware is for "
           "the Sorel." << 2 * 300 << 0;
    QTest::newRow("letter for a digit")
        << 'x' << false << false << int(firmwareToDevice::WrongModel)
        << "The instrument in update mode answers \"x\" where its model digit (1 to 5) belongs; this firmware is "
           "for the Sorel." << 2 * 300 << 0;
    QTest::newRow("control byte for a digit")
        << '\x07' << false << false << int(firmwareToDevice::WrongModel)
        << "The instrument in update mode answers the byte 0x07 where its model digit (1 to 5) belongs; this "
           "firmware is for the Sorel." << 2 * 300 << 0;
    QTest::newRow("silent boot loader")
        << char(0) << true << false << int(firmwareToDevice::NoBootLoader)
        << "No boot loader answered for 2 s: switch the instrument on in update mode and press Send again." << 2000
        << 0;
    // An instrument in normal use streams its sentences: that is an answer, but no boot loader's.
    QTest::newRow("sentences instead of a boot loader")
        << char(0) << true << false << int(firmwareToDevice::NotBootLoader)
        << "Something answered for 2 s, but not as a boot loader does (BYTES bytes such as \"SAMPLE\"): switch "
           "the instrument on in update mode and press Send again." << 2000 << 20;
    QTest::newRow("boot loader that never finishes")
        << char(0) << false << true << int(firmwareToDevice::NeverFinished)
        << "The boot loader asked for no new block for 2 s: switch the instrument off and on in update mode "
           "and press Send again." << 2000 << 0;
}

void TestFirmwareToDevice::givesUp()
{
    QFETCH(char, digit);
    QFETCH(bool, mute);
    QFETCH(bool, neverEnd);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(int, minMs);
    QFETCH(int, streamMs);
    const QString path = writeTestFile(dir->filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + firmwareImage(3));
    BootLoaderConfig config;
    config.cModelDigit = digit;
    config.bMute = mute;
    config.bNeverEnd = neverEnd;
    InstrumentSimConfig line;
    line.family = InstrumentSimConfig::Newer;
    line.strModel = "SOREL QX";
    line.iStreamIntervalMs = streamMs;
    BootLoaderHarness harness(line, config);
    QVERIFY(harness.start());

    firmwareToDevice upload;
    upload.strFileName = path;
    upload.iRestartGapMs = 300;
    upload.iSilentLimitMs = 2000;
    upload.iStuckLimitMs = 2000;
    Recorder recorder(&upload);
    QElapsedTimer timer;
    timer.start();
    upload.start();
    QVERIFY(upload.wait(15000));
    const qint64 elapsed = timer.elapsed();
    QCoreApplication::processEvents();

    QCOMPARE(int(upload.outcome()), outcome);
    if (message.contains("BYTES")) {
        // How many arrived, and where in a sentence the first began, depend on the
        // machine's pace; what is said around them does not.
        static const QRegularExpression seen("\\((\\d+) bytes such as \"([^\"]{24})\"\\)");
        const QRegularExpressionMatch m = seen.match(recorder.messages.last());
        QVERIFY2(m.hasMatch() && m.captured(1).toInt() > 100, qPrintable(recorder.messages.last()));
        message.replace("BYTES", m.captured(1)).replace("SAMPLE", m.captured(2));
    }
    QCOMPARE(recorder.messages.last(), message);
    QVERIFY2(elapsed >= minMs, qPrintable(QString::number(elapsed)));
    QVERIFY(!recorder.messages.contains("Done"));
    // Progress reports stay few enough for the dialog to draw, however fast the
    // boot loader asks: a burst, then about one per 10 ms.
    QVERIFY2(recorder.progress.size() <= 64 + elapsed / 10 + 1, qPrintable(QString::number(recorder.progress.size())));
    if (digit != 0) {
        // One start per ready answer, the same text never twice in a row.
        QCOMPARE(harness.loader().startCount(), upload.iWrongModelLimit);
        QVERIFY2(recorder.messages.size() <= 3 * upload.iWrongModelLimit, qPrintable(recorder.messages.join('|')));
        QVERIFY(harness.loader().receivedBlocks().isEmpty());
    }
}

// The boot loader hangs up during the transfer (the instrument restarts, the
// cable is pulled): the editor starts over, the start packet cannot leave, and
// the run ends as a hang-up, with the blocks sent on the bar and what to do.
void TestFirmwareToDevice::instrumentGoneMidUpload()
{
    const QString path = writeTestFile(dir->filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + firmwareImage(7));
    BootLoaderConfig config;
    config.iStallAfter = 4;
    BootLoaderHarness harness("SOREL QX", config);
    QVERIFY(harness.start());

    firmwareToDevice upload;
    upload.strFileName = path;
    Recorder recorder(&upload);
    upload.start();
    // The stall leaves 2 s to pull the cable before the editor would start over.
    QTRY_VERIFY_WITH_TIMEOUT(harness.loader().receivedBlocks().size() == 4, 20000);
    harness.sim().stop();
    QVERIFY(upload.wait(30000));
    QCoreApplication::processEvents();

    QCOMPARE(upload.outcome(), firmwareToDevice::HungUp);
    QCOMPARE(upload.blocksSent(), 4);
    QStringList seen = recorder.withoutWaiting();
    seen.removeAll("Data timeout...21");
    QCOMPARE(seen, (QStringList{"Starting...", "Programing...", "Starting...",
                                "The instrument hung up after 4 of 7 blocks. The instrument's firmware is now "
                                "incomplete: restart the instrument into its boot loader (update mode) and send "
                                "the firmware again."}));
    QCOMPARE(recorder.progress.last(), Progress(4, 7));
}

QTEST_GUILESS_MAIN(TestFirmwareToDevice)
#include "tst_firmwaretodevice.moc"
