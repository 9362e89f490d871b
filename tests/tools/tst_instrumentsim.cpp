/*
 * Exercises the instrument simulator two ways: in process through SimHarness, talking to its pty
 * with QSerialPort or ZTcomPort, and as the kxinstrument-sim program, whose printed port entry is
 * installed with ScopedPortList so ZTcomPort::ConnectToInstrument reaches it. The checks cover
 * sentence replies and checksum refusals, the received-line log, a raw-byte handler that replaces
 * the sentence parser, a hang-up after n sentences, a one-off late reply, output while the port is
 * closed, option handling, and firmware uploads between sentence sessions. Most in-process tests
 * talk through exchange, which writes bytes and gathers a reply until a newline or a deadline.
 */
#include "bootloaderharness.h"
#include "firmware/firmwaretodevice.h"
#include "link/instrumentmodels.h"
#include "link/sentenceframing.h"
#include "link/ztcomport.h"
#include "simharness.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

// The stand-in itself: what it accepts and answers on the raw line, its log,
// its raw-byte mode for other protocols, and the program as ./run starts it.
class TestInstrumentSim : public QObject
{
    Q_OBJECT
private slots:
    void answersAndChecksChecksums_data();
    void answersAndChecksChecksums();
    void logsEveryReceivedLine();
    void rawModeDivertsBytes();
    void programPrintsPortLine_data();
    void programPrintsPortLine();
    void programRejectsBadOptions_data();
    void programRejectsBadOptions();
    void hangUpCutsTheLineAtFullSpeed();
    void lateReplyHoldsBackTheNext();
    void outputWhileClosed_data();
    void outputWhileClosed();
    void programServesEveryUpload();

private:
    static QByteArray exchange(QSerialPort &port, const QByteArray &bytes, int iWaitMs = 500);
};

// Waits up to 500 ms for the bytes to leave, then polls in 50 ms steps until the gathered data
// ends in a newline or iWaitMs has passed; it returns whatever arrived, so no reply gives an empty
// array and a split one is joined.
QByteArray TestInstrumentSim::exchange(QSerialPort &port, const QByteArray &bytes, int iWaitMs)
{
    port.write(bytes);
    port.waitForBytesWritten(500);
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < iWaitMs && !reply.endsWith('\n')) {
        if (port.waitForReadyRead(50))
            reply += port.readAll();
    }
    return reply;
}

// Opens with QSerialPort's default line settings; false when the path cannot be opened.
static bool openRaw(QSerialPort &port, const QString &path)
{
    port.setPortName(path);
    return port.open(QIODevice::ReadWrite);
}

void TestInstrumentSim::answersAndChecksChecksums_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("reply");
    // bad is how many sentences the simulator must count as having a wrong checksum.
    QTest::addColumn<int>("bad");
    QTest::newRow("identification") << frameSentence("PZTSNP") << frameSentence("PZTSNP,Kel,2.10,K-9") << 0;
    QTest::newRow("layout sentence") << frameSentence("PZTFLO,START") << frameSentence("PZTFLO,ACK") << 0;
    QTest::newRow("airspace sentence") << frameSentence("PZTCTR,1,CTR Bern") << frameSentence("PZTCTR,ACK") << 0;
    // A refused sentence is answered with its first field and NAK, framed with a checksum of its
    // own.
    QTest::newRow("wrong checksum") << QByteArray("$PZTFLO,START,*78\n") << frameSentence("PZTFLO,NAK") << 1;
    QTest::newRow("zero-padded checksum") << QByteArray("$ab,*03\n") << frameSentence("ab,NAK") << 1;
    // Right checksum, but the editor must end its lines in LF alone.
    QTest::newRow("CR LF from the editor") << QByteArray("$PZTFLO,END,*78\r\n") << frameSentence("PZTFLO,NAK") << 1;
}

void TestInstrumentSim::answersAndChecksChecksums()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, reply);
    QFETCH(int, bad);
    SimHarness sim(SimHarness::older(QStringLiteral("Kel"), QStringLiteral("K-9")));
    QVERIFY(sim.start());
    QSerialPort port;
    QVERIFY(openRaw(port, sim.sim().ptyPath()));
    QCOMPARE(exchange(port, sent), reply);
    QCOMPARE(sim.badChecksumCount(), bad);
    // Every line is recorded, refused ones too, without its LF; for the CR LF row the recorded
    // line keeps its CR.
    QCOMPARE(sim.receivedLines(), QList<QByteArray>{sent.left(sent.indexOf('\n'))});
}

void TestInstrumentSim::logsEveryReceivedLine()
{
    QTemporaryDir dir;
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    config.strLogPath = dir.filePath(QStringLiteral("received.log"));
    config.iHangUpAfter = 2;
    QList<QByteArray> expected;
    {
        SimHarness sim(config);
        QVERIFY(sim.start());
        ZTcomPort link;
        QCOMPARE(link.ConnectToInstrument(), 1);
        for (const QByteArray &body : {QByteArray("PZTFLO,START"), QByteArray("PZTFLO,END")}) {
            link.SendSentence(body);
            QCOMPARE(link.ReadReply(10), int(ReplyAck));
            // chopped(1) drops the LF, matching how receivedLines stores a line.
            expected << frameSentence(body).chopped(1);
        }
        // Hung up after the second sentence: the line is gone for the editor.
        QTRY_VERIFY(sim.sim().isHungUp());
        // After the hang-up ReadReply gives 0 and the sentence is not recorded, so the list still
        // holds just the two.
        link.SendSentence("PZTFLO,START");
        QCOMPARE(link.ReadReply(5), 0);
        QCOMPARE(sim.receivedLines(), expected);
    }
    // The log is read after the harness's scope has ended; it must hold each line followed by LF.
    QFile log(config.strLogPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), expected.join('\n') + '\n');
}

// Another protocol on the same line: bytes go to the handler, answers go back raw,
// and delayed callbacks run on the engine's thread.
void TestInstrumentSim::rawModeDivertsBytes()
{
    SimHarness sim(SimHarness::newer(0xA804));
    QVERIFY(sim.start());
    QThread *engine = sim.sim().engineThread();
    QThread *handlerThread = nullptr;
    QByteArray seen;
    InstrumentSim *pSim = &sim.sim();
    // The handler collects bytes on the engine thread; once a LF has arrived it schedules the
    // answer 100 ms later through runLater.
    sim.sim().setRawHandler([&, pSim](const QByteArray &bytes) {
        handlerThread = QThread::currentThread();
        seen += bytes;
        if (seen.contains('\n'))
            pSim->runLater(100, [pSim] { pSim->writeRaw(QByteArrayLiteral("READY4\n")); });
    });
    QSerialPort port;
    QVERIFY(openRaw(port, sim.sim().ptyPath()));
    QElapsedTimer timer;
    timer.start();
    // The explicit length 4 keeps the 0x00 byte, where the char-pointer constructor alone would
    // stop; 2000 ms covers the 100 ms delay.
    QCOMPARE(exchange(port, QByteArray("\x02\x00\xff\n", 4), 2000), QByteArray("READY4\n"));
    // 90 rather than 100 ms leaves slack for timer granularity.
    QVERIFY(timer.elapsed() >= 90);
    QCOMPARE(seen, QByteArray("\x02\x00\xff\n", 4));
    QCOMPARE(handlerThread, engine);
    // Raw bytes bypass the sentence parser, so nothing is recorded as a line.
    QVERIFY(sim.receivedLines().isEmpty());

    // An empty handler restores the sentence parser.
    sim.sim().setRawHandler({});
    QCOMPARE(exchange(port, frameSentence("PZTFLO,END")), frameSentence("PZTFLO,ACK"));
}

void TestInstrumentSim::programPrintsPortLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("model");
    // ids is the suffix the printed entry must end with, vendor and product in lower-case hex;
    // model is what ConnectToInstrument must report, empty for the unlisted product id.
    QTest::newRow("older by default") << QStringList{"--model", "Orla"} << "@0403:6001" << "Orla";
    QTest::newRow("newer by name") << QStringList{"--model", "SOREL QX"} << "@1209:a805" << "SOREL QX";
    QTest::newRow("newer, unlisted id") << QStringList{"--family", "newer", "--pid", "A8F0"} << "@1209:a8f0" << "";
    QTest::newRow("any reported name") << QStringList{"--model", "KwKEL", "--serial", "x1"} << "@0403:6001" << "KwKEL";
}

void TestInstrumentSim::programPrintsPortLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, ids);
    QFETCH(QString, model);
    // NativeVendorId must print as the four hex digits the newer-family rows expect.
    QCOMPARE(QStringLiteral("%1").arg(NativeVendorId, 4, 16, QLatin1Char('0')), QStringLiteral("1209"));
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("sim.log"));
    SimProcess program;
    QVERIFY2(program.start(QStringLiteral(KX_BUILD_DIR "/kxinstrument-sim"),
                           arguments + QStringList{"--log", logPath}),
             qPrintable(program.errorOutput()));
    QVERIFY(program.portEntry().startsWith(QLatin1String("/dev/")));
    QVERIFY(program.portEntry().endsWith(ids));
    {
        // The port list and the link live only in this block, which ends before stop().
        ScopedPortList ports({program.portEntry()});
        ZTcomPort link;
        QCOMPARE(link.ConnectToInstrument(), 1);
        QCOMPARE(link.strModel, model);
        link.SendSentence("PZTFLO,START");
        QCOMPARE(link.ReadReply(10), int(ReplyAck));
    }
    const int exitCode = program.stop();
    QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(exitCode).arg(program.errorOutput())));
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Only the end of the log is checked: the START sentence as framed on the line.
    QVERIFY(log.readAll().endsWith("$PZTFLO,START,*77\n"));
}

// By these rows, --delay-once takes sentence:milliseconds, with a sentence of at least 1 and a
// time not negative.
void TestInstrumentSim::programRejectsBadOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("family") << QStringList{"--family", "middle"};
    QTest::newRow("pid") << QStringList{"--pid", "xyz"};
    QTest::newRow("negative count") << QStringList{"--nak-at", "-1"};
    QTest::newRow("unknown option") << QStringList{"--explode"};
    QTest::newRow("delay-once without time") << QStringList{"--delay-once", "2"};
    QTest::newRow("delay-once sentence 0") << QStringList{"--delay-once", "0:500"};
    QTest::newRow("delay-once negative time") << QStringList{"--delay-once", "1:-5"};
}

// Each row must end the program within 5 s with a non-zero code and without a
// KXDESIGNER_SERIAL_PORTS line on standard output.
void TestInstrumentSim::programRejectsBadOptions()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    program.start(QStringLiteral(KX_BUILD_DIR "/kxinstrument-sim"), arguments);
    QVERIFY(program.waitForFinished(5000));
    QVERIFY(program.exitCode() != 0);
    QVERIFY(!program.readAllStandardOutput().contains("KXDESIGNER_SERIAL_PORTS"));
}

// Sentences written back to back, faster than any reply: the line goes dead
// after the n-th all the same, and the ones behind it are neither taken nor answered.
void TestInstrumentSim::hangUpCutsTheLineAtFullSpeed()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    config.iHangUpAfter = 2;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QSerialPort port(sim.sim().ptyPath());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QByteArray burst;
    for (int i = 1; i <= 4; ++i)
        burst += frameSentence("PZTFLO," + QByteArray::number(i));
    // The replies may come one write at a time: everything that arrives before
    // the line drops counts.
    port.write(burst);
    QVERIFY(port.waitForBytesWritten(500));
    QByteArray replies;
    QElapsedTimer timer;
    timer.start();
    // Reading stops at the hang-up or after 3 s; the readAll after the loop takes bytes that
    // arrived since the last poll.
    while (timer.elapsed() < 3000 && !sim.sim().isHungUp()) {
        if (port.waitForReadyRead(50))
            replies += port.readAll();
    }
    replies += port.readAll();
    // NAK does not contain ACK, so exactly two ACKs means sentences 3 and 4 went unanswered.
    QCOMPARE(replies.count("ACK"), 2);
    QTRY_VERIFY(sim.sim().isHungUp());
    // receivedBodies holds bodies without framing; the sentences behind the second were never
    // taken.
    QCOMPARE(sim.receivedBodies(), (QList<QByteArray>{"PZTFLO,1", "PZTFLO,2"}));
}

// The reply to the n-th sentence comes late once, and the replies behind it
// wait for it: the device answers in order, as one that works through its input.
void TestInstrumentSim::lateReplyHoldsBackTheNext()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    // Only the reply to the second sentence is held, for 400 ms.
    config.iDelayOnceAt = 2;
    config.iDelayOnceMs = 400;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QSerialPort port;
    QVERIFY(openRaw(port, sim.sim().ptyPath()));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(exchange(port, frameSentence("PZTCTR,1")), frameSentence("PZTCTR,ACK"));
    // 300 ms bounds a prompt reply, well under the 400 ms delay.
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
    // The second and third sentence back to back: nothing for 400 ms, then both in order.
    timer.restart();
    // Within 250 ms nothing arrives: the reply to sentence 2 is held, and the one to sentence 3
    // waits behind it.
    QCOMPARE(exchange(port, frameSentence("PZTCTD,2") + frameSentence("PZTCTT,3"), 250), QByteArray());
    QByteArray replies;
    while (timer.elapsed() < 2000 && replies.count('\n') < 2) {
        if (port.waitForReadyRead(50))
            replies += port.readAll();
    }
    // The timer restarted before the pair was sent, so 380 leaves 20 ms slack on the 400 ms delay;
    // the replies must come in sending order.
    QVERIFY2(timer.elapsed() >= 380, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(replies, frameSentence("PZTCTD,ACK") + frameSentence("PZTCTT,ACK"));
    // Once only: the next reply is prompt again.
    timer.restart();
    QCOMPARE(exchange(port, frameSentence("PZTCTT,4")), frameSentence("PZTCTT,ACK"));
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
}

// A reply due while no one has the port open is lost on a plain line, and kept
// for the next open by a device that buffers its output.
void TestInstrumentSim::outputWhileClosed_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("lost") << false;
    QTest::newRow("kept for the next open") << true;
}

// The reply to the first sentence is delayed 200 ms, and the port is closed as soon as the
// sentence is taken, so the reply falls due while no one holds the line.
void TestInstrumentSim::outputWhileClosed()
{
    QFETCH(bool, keep);
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayOnceAt = 1;
    config.iDelayOnceMs = 200;
    config.bKeepOutput = keep;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    {
        QSerialPort port;
        QVERIFY(openRaw(port, sim.sim().ptyPath()));
        port.write(frameSentence("PZTFLO,START"));
        QVERIFY(port.waitForBytesWritten(500));
        // Waiting for the line before closing makes sure the delay began while the port was open.
        QVERIFY(sim.sim().waitForLines(1, 2000));
    }
    // 500 ms passes the 200 ms delay; a further 500 ms of listening on the reopened port then
    // tells lost from kept.
    QTest::qWait(500);
    QSerialPort port;
    QVERIFY(openRaw(port, sim.sim().ptyPath()));
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500) {
        if (port.waitForReadyRead(50))
            received += port.readAll();
    }
    QCOMPARE(received, keep ? frameSentence("PZTFLO,ACK") : QByteArray());
}

// One stand-in for everything the window offers: sentences, then a firmware
// upload when one starts, then sentences again.
void TestInstrumentSim::programServesEveryUpload()
{
    QTemporaryDir dir;
    const QByteArray image = firmwareImage(3, 0, 4);
    // The file is header plus image, and the program must write exactly the image to received.bin.
    const QString firmware = writeTestFile(dir.filePath("fw.ztf"), firmwareHeader("Ky", "Sorel") + image);
    const QString received = dir.filePath("received.bin");
    SimProcess program;
    QVERIFY2(program.start(QStringLiteral(KX_BUILD_DIR "/kxinstrument-sim"),
                           {"--model", "SOREL QX", "--bootloader-on-request", "--fw-image", received}),
             qPrintable(program.errorOutput()));
    ScopedPortList ports({program.portEntry()});
    for (int round = 0; round < 2; ++round) {
        {
            ZTcomPort link;
            QCOMPARE(link.ConnectToInstrument(), 1);
            link.SendSentence("PZTFLO,START");
            QCOMPARE(link.ReadReply(10), int(ReplyAck));
        }
        // Removing the output first keeps the first round's image from passing the second round.
        QFile::remove(received);
        firmwareToDevice upload;
        upload.strFileName = firmware;
        upload.start();
        // The upload runs on its own and is awaited for up to 20 s before its outcome is read.
        QVERIFY(upload.wait(20000));
        QCOMPARE(upload.outcome(), firmwareToDevice::Done);
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), image);
    }
    // The program must exit with code 0 after serving both rounds.
    QCOMPARE(program.stop(), 0);
}

QTEST_GUILESS_MAIN(TestInstrumentSim)
#include "tst_instrumentsim.moc"
