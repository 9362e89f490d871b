#include "link/sentenceframing.h"
#include "link/uploadcontroller.h"
#include "simharness.h"

#include <QtTest>

#include <memory>
#include <vector>

// Whole runs through the controller against the stand-in, as the main window,
// the airspace dialog and the command-line program see them: the typed signals
// in the owner's thread, the outcome, and whether a run is under way.
class TestUploadController : public QObject
{
    Q_OBJECT
public:
    enum Ending {
        RunsThrough,
        PortGone,        // the port listed is gone before the run
        CablePulled,     // the instrument goes away during the run
        HangsUp,         // the instrument hangs up after the fifth sentence
        FallsSilent,     // the instrument does not answer the third sentence
        Cancelled,       // the pilot's Cancel during the run
        OwnerGoesAway,   // the window closes during the run
    };
    Q_ENUM(Ending)

private slots:
    void runEndsWithItsOutcome_data();
    void runEndsWithItsOutcome();
    void cancelWhileIdleLeavesTheNextRunAlone();
    void lateReplyDoesNotBreakTheRetry_data();
    void lateReplyDoesNotBreakTheRetry();
    void closingWhileLookingIsPrompt_data();
    void closingWhileLookingIsPrompt();
    void portHeldByAnotherUpload();
};

namespace {


QStringList sentBodies(const SimHarness &sim)
{
    QStringList bodies;
    for (const QByteArray &body : sim.receivedBodies())
        if (body != "PZTSNP")
            bodies << QString::fromLatin1(body);
    return bodies;
}

// What the owner's side saw of the runs.
struct Seen {
    explicit Seen(UploadController &upload)
    {
        QObject::connect(&upload, &UploadController::started, [this](int iMax) { maxima << iMax; });
        QObject::connect(&upload, &UploadController::progress, [this](int iValue) { values << iValue; });
        QObject::connect(&upload, &UploadController::message, [this](const QString &text) { messages << text; });
        QObject::connect(&upload, &UploadController::outcomeKnown, [this, &upload](ZtCommandSender::Outcome result) {
            known << result;
            bRunningWhenKnown = upload.isRunning();
        });
        QObject::connect(&upload, &UploadController::finished,
                         [this](ZtCommandSender::Outcome result) { finished << result; });
    }
    QList<int> maxima;
    QList<int> values;
    QStringList messages;
    QList<ZtCommandSender::Outcome> known;
    QList<ZtCommandSender::Outcome> finished;
    bool bRunningWhenKnown = false;
};

} // namespace

void TestUploadController::runEndsWithItsOutcome_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<ZtCommandSender::Outcome>("outcome");
    QTest::addColumn<QString>("lastMessage");   // %1: the sentence after the last acknowledged one
    QTest::newRow("sent") << RunsThrough << ZtCommandSender::Sent << "All data sent.";
    QTest::newRow("port gone") << PortGone << ZtCommandSender::NoInstrument << "Could not connect to device.";
    QTest::newRow("cable pulled") << CablePulled << ZtCommandSender::HungUp
                                  << "The connection to the device was lost: check the cable and send again. "
                                     "(sentence %1 of 20)";
    QTest::newRow("hang-up") << HangsUp << ZtCommandSender::HungUp
                             << "The connection to the device was lost: check the cable and send again. "
                                "(sentence 6 of 20)";
    QTest::newRow("time-out") << FallsSilent << ZtCommandSender::TimedOut
                              << "Time out while sending to device. (sentence 3 of 20)";
    QTest::newRow("cancelled") << Cancelled << ZtCommandSender::Cancelled
                               << "Upload cancelled: the instrument now holds an incomplete set.";
    QTest::newRow("owner goes away") << OwnerGoesAway << ZtCommandSender::Stopped << "Connected to Orla.";
}

void TestUploadController::runEndsWithItsOutcome()
{
    QFETCH(Ending, ending);
    QFETCH(ZtCommandSender::Outcome, outcome);
    QFETCH(QString, lastMessage);
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    // Slow enough to act half-way through.
    if (ending == CablePulled || ending == Cancelled || ending == OwnerGoesAway)
        config.iDelayMs = 150;
    if (ending == HangsUp)
        config.iHangUpAfter = 5;
    if (ending == FallsSilent)
        config.iSilentAt = 3;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    if (ending == PortGone)
        sim.sim().stop();

    UploadController upload;
    upload.sender()->setEndPause(ending == OwnerGoesAway ? 5000 : 50);
    Seen seen(upload);
    const QStringList bodies = numberedLayoutBodies(20);
    QVERIFY(upload.start(bodies, LayoutModelMask));
    QVERIFY(upload.isRunning());
    // One run at a time: a second start is refused and sends nothing.
    QVERIFY(!upload.start({QStringLiteral("PZTFLO,SECOND")}, LayoutModelMask));

    if (ending == CablePulled || ending == Cancelled || ending == OwnerGoesAway) {
        QTRY_VERIFY_WITH_TIMEOUT(seen.values.size() >= 2, 10000);
        QVERIFY(upload.isRunning());
    }
    if (ending == CablePulled)
        sim.sim().stop();
    if (ending == Cancelled)
        upload.cancel();
    if (ending == OwnerGoesAway) {
        upload.shutdown();
        // Joined on return, after the sentence in flight and without the end pause.
        QVERIFY(upload.senderHost()->thread()->isFinished());
        QVERIFY(!upload.start(bodies, LayoutModelMask));
    }

    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), 1, 20000);
    QCOMPARE(seen.finished.first(), outcome);
    QCOMPARE(seen.known, QList<ZtCommandSender::Outcome>{outcome});
    QVERIFY(seen.bRunningWhenKnown);   // the end pause still belongs to the run
    QCOMPARE(upload.outcome(), outcome);
    QVERIFY(!upload.isRunning());
    QCOMPARE(seen.maxima, QList<int>{bodies.size()});
    QCOMPARE(seen.messages.last(), QString(lastMessage).replace("%1", QString::number(seen.values.size() + 1)));
    QCOMPARE(upload.acknowledgedCount(), seen.values.size());

    // Progress counts the acknowledged sentences one by one; what went out is
    // the start of the list, in order, and nothing of the refused second start.
    for (int i = 0; i < seen.values.size(); ++i)
        QCOMPARE(seen.values.at(i), i + 1);
    const QStringList sent = sentBodies(sim);
    QCOMPARE(sent, bodies.mid(0, sent.size()));
    if (outcome == ZtCommandSender::Sent) {
        QCOMPARE(seen.values.last(), bodies.size());
        QCOMPARE(sent, bodies);
    } else if (ending == PortGone) {
        QVERIFY(seen.values.isEmpty());
        QVERIFY(sent.isEmpty());
    } else {
        QVERIFY2(sent.size() < bodies.size(), qPrintable(QString::number(sent.size())));
    }
    // Stopped in order: every sentence that left was answered and counted.
    if (ending == Cancelled || ending == OwnerGoesAway)
        QCOMPARE(sent.size(), seen.values.last());
}

// A Cancel that comes when no run is under way (the run ended while the pilot
// reached for the button) must not cancel the next run.
void TestUploadController::cancelWhileIdleLeavesTheNextRunAlone()
{
    SimHarness sim(SimHarness::newer(0xA801));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    UploadController upload;
    upload.sender()->setEndPause(0);
    Seen seen(upload);
    upload.cancel();
    const QStringList bodies = numberedLayoutBodies(3);
    QVERIFY(upload.start(bodies, AirspaceModelMask));
    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), 1, 20000);
    QCOMPARE(seen.finished.first(), ZtCommandSender::Sent);
    QCOMPARE(sentBodies(sim), bodies);
}

// The instrument answers the first sentence 2.2 s late, once: the run times out,
// and the pilot's retry on the same stand-in must go through (or fail for its
// own reason) with every sentence sent once, in order, the late reply taken for
// nobody's answer. The device either keeps the reply until the port is opened
// again, or sends it while the retry is under way.
void TestUploadController::lateReplyDoesNotBreakTheRetry_data()
{
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("airspace");       // sentences of several kinds, else a layout's
    QTest::addColumn<bool>("keptByDevice");   // else the retry starts at once
    QTest::addColumn<int>("unanswered");      // the retry's sentence that gets no answer, 0 none
    QTest::addColumn<ZtCommandSender::Outcome>("retryOutcome");
    QTest::newRow("older, kept") << false << false << true << 0 << ZtCommandSender::Sent;
    QTest::newRow("older, during the retry") << false << false << false << 0 << ZtCommandSender::Sent;
    QTest::newRow("newer, kept") << true << false << true << 0 << ZtCommandSender::Sent;
    // The late reply must not pass for the answer to a sentence that got none.
    QTest::newRow("newer, kept, start unanswered") << true << false << true << 1 << ZtCommandSender::TimedOut;
    QTest::newRow("newer airspaces, during the retry, start unanswered")
        << true << true << false << 1 << ZtCommandSender::TimedOut;
}

void TestUploadController::lateReplyDoesNotBreakTheRetry()
{
    QFETCH(bool, newer);
    QFETCH(bool, airspace);
    QFETCH(bool, keptByDevice);
    QFETCH(int, unanswered);
    QFETCH(ZtCommandSender::Outcome, retryOutcome);
    const QStringList bodies = airspace
        ? QStringList{"PZTCTR,", "PZTCTD,1,CTR Bern,0,1000,0,", "PZTCTP,46.91,7.50", "PZTCTP,46.95,7.41", "PZTCTT,"}
        : numberedLayoutBodies(6);
    QTemporaryDir dir;
    InstrumentSimConfig config = newer ? SimHarness::newer(0xA801) : SimHarness::older(QStringLiteral("Orla"));
    config.strLogPath = dir.filePath("received.log");
    // A reply of another kind than the retry's first sentence's, when there are kinds.
    config.iDelayOnceAt = airspace ? 2 : 1;
    config.iDelayOnceMs = 2200;
    config.bKeepOutput = keptByDevice;
    if (unanswered)
        config.iSilentAt = config.iDelayOnceAt + unanswered;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));

    UploadController upload;
    upload.sender()->setEndPause(0);
    Seen seen(upload);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(upload.start(bodies, airspace ? AirspaceModelMask : LayoutModelMask));
    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), 1, 20000);
    QCOMPARE(seen.finished.first(), ZtCommandSender::TimedOut);
    if (keptByDevice)
        QTest::qWait(int(qMax<qint64>(0, 2700 - timer.elapsed())));   // the reply is due meanwhile

    seen.values.clear();
    QVERIFY(upload.start(bodies, airspace ? AirspaceModelMask : LayoutModelMask));
    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), 2, 20000);
    QVERIFY2(seen.finished.last() == retryOutcome, qPrintable(seen.messages.join('|')));
    if (unanswered)
        QCOMPARE(seen.messages.last(),
                 QStringLiteral("Time out while sending to device. (sentence %1 of %2)").arg(unanswered).arg(bodies.size()));
    const int sentOnRetry = unanswered ? unanswered : bodies.size();
    QCOMPARE(seen.values.size(), unanswered ? unanswered - 1 : bodies.size());

    // The log: the first run's identification and sentences up to the late one,
    // then the retry's identification and its sentences, each once, in order.
    QList<QByteArray> expected;
    for (int run = 0; run < 2; ++run) {
        if (!newer)
            expected << frameSentence("PZTSNP").chopped(1);
        for (int i = 0; i < (run == 0 ? config.iDelayOnceAt : sentOnRetry); ++i)
            expected << frameSentence(bodies.at(i).toLatin1()).chopped(1);
    }
    QFile log(config.strLogPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), expected.join('\n') + '\n');
}

// Closing the owner or pressing Cancel while the run still looks for the
// instrument behind mute USB adapters ends the run within half a second: the
// instrument got at most an identification question, and keeps what it had.
void TestUploadController::closingWhileLookingIsPrompt_data()
{
    QTest::addColumn<int>("muteAdapters");
    QTest::addColumn<bool>("cancel");   // else the owner goes away
    QTest::addColumn<int>("actAfterMs");
    QTest::newRow("one adapter, owner goes away") << 1 << false << 300;
    QTest::newRow("three adapters, owner goes away") << 3 << false << 1400;
    QTest::newRow("one adapter, cancel") << 1 << true << 300;
    QTest::newRow("three adapters, cancel") << 3 << true << 2200;
}

void TestUploadController::closingWhileLookingIsPrompt()
{
    QFETCH(int, muteAdapters);
    QFETCH(bool, cancel);
    QFETCH(int, actAfterMs);
    InstrumentSimConfig mute = SimHarness::older(QStringLiteral("Orla"));
    mute.bMute = true;
    std::vector<std::unique_ptr<SimHarness>> adapters;
    QStringList entries;
    for (int i = 0; i < muteAdapters; ++i) {
        adapters.push_back(std::make_unique<SimHarness>(mute));
        QVERIFY(adapters.back()->start(false));
        entries << adapters.back()->portEntry();
    }
    // The instrument behind them, never reached.
    SimHarness instrument(SimHarness::older(QStringLiteral("Kel")));
    QVERIFY(instrument.start(false));
    ScopedPortList ports(entries << instrument.portEntry());

    auto upload = std::make_unique<UploadController>();
    upload->sender()->setEndPause(2000);
    Seen seen(*upload);
    QElapsedTimer known;
    QObject::connect(upload.get(), &UploadController::outcomeKnown, [&known] { known.start(); });
    QVERIFY(upload->start(numberedLayoutBodies(10), LayoutModelMask));
    QVERIFY(adapters.front()->sim().waitForLines(1, 5000));
    QTest::qWait(actAfterMs);
    QVERIFY(seen.finished.isEmpty());

    QElapsedTimer timer;
    timer.start();
    if (cancel) {
        upload->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(known.isValid(), 5000);
        const qint64 elapsed = timer.elapsed() - known.elapsed();
        QVERIFY2(elapsed < 500, qPrintable(QString::number(elapsed)));
        QCOMPARE(upload->outcome(), ZtCommandSender::CancelledBeforeSending);
        QCOMPARE(seen.messages.value(seen.messages.size() - 1), QStringLiteral("Upload cancelled before anything was sent: "
                                                      "the instrument keeps what it held before."));
    } else {
        upload.reset();
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    }
    for (const auto &adapter : adapters)
        QVERIFY(adapter->receivedLines().size() <= 1);
    QVERIFY(instrument.receivedLines().isEmpty());
}

// A second upload of this program (the airspace dialog's, or a firmware upload)
// while the layout upload holds the port: told that an upload is in progress,
// and the upload under way goes on undisturbed.
void TestUploadController::portHeldByAnotherUpload()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayMs = 100;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    UploadController layout;
    layout.sender()->setEndPause(0);
    Seen seenLayout(layout);
    const QStringList bodies = numberedLayoutBodies(10);
    QVERIFY(layout.start(bodies, LayoutModelMask));
    QTRY_VERIFY_WITH_TIMEOUT(seenLayout.values.size() >= 2, 10000);

    UploadController airspace;
    airspace.sender()->setEndPause(0);
    Seen seenAirspace(airspace);
    QVERIFY(airspace.start({QStringLiteral("PZTCTR,"), QStringLiteral("PZTCTT,")}, AirspaceModelMask));
    QTRY_COMPARE_WITH_TIMEOUT(seenAirspace.finished.size(), 1, 10000);
    QCOMPARE(seenAirspace.finished.first(), ZtCommandSender::UploadInProgress);
    QCOMPARE(seenAirspace.messages.last(),
             QStringLiteral("Could not connect to device. An upload to the instrument on %1 is in progress: "
                            "wait until it has ended and try again.")
                 .arg(QFileInfo(sim.sim().ptyPath()).canonicalFilePath()));

    QTRY_COMPARE_WITH_TIMEOUT(seenLayout.finished.size(), 1, 20000);
    QCOMPARE(seenLayout.finished.first(), ZtCommandSender::Sent);
    QCOMPARE(sentBodies(sim), bodies);
    QCOMPARE(sim.receivedLines().size(), bodies.size() + 1);   // one identification only
}

QTEST_MAIN(TestUploadController)
#include "tst_uploadcontroller.moc"
