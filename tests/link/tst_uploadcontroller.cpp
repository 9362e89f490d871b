#include "link/uploadcontroller.h"
#include "simharness.h"

#include <QtTest>

#include <memory>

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
        Cancelled,       // the pilot's Cancel during the run
        OwnerGoesAway,   // the window closes during the run
    };
    Q_ENUM(Ending)

private slots:
    void runEndsWithItsOutcome_data();
    void runEndsWithItsOutcome();
    void cancelWhileIdleLeavesTheNextRunAlone();
};

namespace {

QStringList numbered(int iCount)
{
    QStringList bodies{QStringLiteral("PZTFLO,START")};
    for (int i = 1; i < iCount - 1; ++i)
        bodies << QStringLiteral("PZTFLO,1,%1,0,%2,80,29,44,1,0.00,0.00").arg(i).arg(i * 10);
    bodies << QStringLiteral("PZTFLO,END");
    return bodies;
}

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
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("sent") << RunsThrough << ZtCommandSender::Sent << "All data sent.";
    QTest::newRow("port gone") << PortGone << ZtCommandSender::NoInstrument << "Could not connect to device.";
    QTest::newRow("cable pulled") << CablePulled << ZtCommandSender::TimedOut << "Time out while sending to device.";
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
    if (ending != RunsThrough && ending != PortGone)
        config.iDelayMs = 150;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    if (ending == PortGone)
        sim.sim().stop();

    UploadController upload;
    upload.sender()->setEndPause(ending == OwnerGoesAway ? 5000 : 50);
    Seen seen(upload);
    const QStringList bodies = numbered(20);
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
    QCOMPARE(seen.messages.last(), lastMessage);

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
    const QStringList bodies = numbered(3);
    QVERIFY(upload.start(bodies, AirspaceModelMask));
    QTRY_COMPARE_WITH_TIMEOUT(seen.finished.size(), 1, 20000);
    QCOMPARE(seen.finished.first(), ZtCommandSender::Sent);
    QCOMPARE(sentBodies(sim), bodies);
}

QTEST_MAIN(TestUploadController)
#include "tst_uploadcontroller.moc"
