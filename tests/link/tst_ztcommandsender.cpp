/*
 * Runs ZtCommandSender on the thread of a CommandSenderHost against SimHarness instruments, and
 * checks what an owner is told and what the instrument receives. SendOwner connects to the sender
 * the way the upload controller does and records each signal as a line in events. runUpload queues
 * bodies with AddCommand, emits startSend and waits for ended. Each test then compares the events,
 * lastOutcome and commands with the lines or bodies the SimHarness logged. The cases cover
 * success, refusal, time-outs, unsupported models, cancelling, an empty list and the owner being
 * deleted mid-run.
 */
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "document/layoutsentences.h"
#include "link/commandsenderhost.h"
#include "link/sentenceframing.h"
#include "link/ztcommandsender.h"
#include "link/ztcomport.h"
#include "simharness.h"

#include <QtTest>

// The sender's owner, wired as UploadController wires it: startSend and the four
// slots, here recording what the sender reported.
class SendOwner : public QObject
{
    Q_OBJECT
public:
    // iEndPauseMs is passed to setEndPause; emptyListOpensNoPort and ownerGoingAwayStopsAndJoins
    // pass their own values to time the end.
    explicit SendOwner(int iEndPauseMs = 50)
    {
        // Emitting startSend is what starts doWork, so bodies must be queued with AddCommand
        // before it is emitted.
        connect(this, &SendOwner::startSend, host.sender(), &ZtCommandSender::doWork);
        connect(host.sender(), &ZtCommandSender::started, this, &SendOwner::onSendStarted);
        connect(host.sender(), &ZtCommandSender::progress, this, &SendOwner::onSendProgress);
        connect(host.sender(), &ZtCommandSender::message, this, &SendOwner::onSendMessage);
        connect(host.sender(), &ZtCommandSender::ended, this, &SendOwner::onSendEnded);
        host.sender()->setEndPause(iEndPauseMs);
    }
    ZtCommandSender *sender() const { return host.sender(); }
    QThread *thread() const { return host.thread(); }

    QStringList events;
    // Counts ended signals; runUpload compares it with the count taken before a run to tell when
    // that run has finished.
    int iEnded = 0;

signals:
    void startSend();

public slots:
    void onSendStarted(int iProgressMax) { events << QStringLiteral("started %1").arg(iProgressMax); }
    void onSendProgress(int iCur) { events << QStringLiteral("progress %1").arg(iCur); }
    void onSendMessage(QString strMessage) { events << strMessage; }
    void onSendEnded() { events << QStringLiteral("ended"); ++iEnded; }

private:
    // Holds the sender and its thread. Deleting the owner destroys the host, and
    // ownerGoingAwayStopsAndJoins relies on that to stop and join the thread.
    CommandSenderHost host;
};

// Whole runs of the sender on its own thread against the stand-in: the signals an
// owner sees, the lines the instrument receives, failures and the owner going away.
class TestZtCommandSender : public QObject
{
    Q_OBJECT
private slots:
    void fullLayoutUpload();
    void refusalStopsTheRun();
    void listIsClearedAfterAFailedRun();
    void silenceTimesOut();
    void modelAcceptance_data();
    void modelAcceptance();
    void noInstrument();
    void unidentifiedPortLendsNoName();
    void cancelStopsAfterTheSentenceInFlight();
    void emptyListOpensNoPort();
    void streamingDeviceTimesOut();
    void ownerGoingAwayStopsAndJoins();

private:
    static bool runUpload(SendOwner &owner, const QStringList &bodies, int iTimeoutMs);
};

// Queues the bodies, starts the sender and polls every 10 ms until one more ended arrives or
// iTimeoutMs passes. It returns true only if exactly one run ended, so no end or a second end
// fails the caller's check.
bool TestZtCommandSender::runUpload(SendOwner &owner, const QStringList &bodies, int iTimeoutMs)
{
    const int before = owner.iEnded;
    for (const QString &body : bodies)
        owner.sender()->AddCommand(body);
    emit owner.startSend();
    QElapsedTimer timer;
    timer.start();
    while (owner.iEnded == before && timer.elapsed() < iTimeoutMs)
        QTest::qWait(10);
    return owner.iEnded == before + 1;
}


// Builds "progress 1" up to "progress iCount": the events expected when every sentence is
// acknowledged in turn.
static QStringList expectedProgress(int iCount)
{
    QStringList events;
    for (int i = 1; i <= iCount; ++i)
        events << QStringLiteral("progress %1").arg(i);
    return events;
}

// A real layout: every framed body reaches the instrument, one line each, in order.
void TestZtCommandSender::fullLayoutUpload()
{
    LayoutDocument doc;
    const int field = doc.NewElement(DataField);
    doc.elementList[field]->SetPosi(QPoint(10, 20));
    doc.elementList[field]->SetSizeUnchecked(80, 29);
    doc.elementList[field]->SetAttrib(0x2C);
    doc.elementList[field]->SetScreens(0x3);
    const int dial = doc.NewElement(Dial);
    doc.elementList[dial]->SetScreens(0x8001);
    doc.elementList[dial]->SetRangeMin(-12.5f);
    doc.elementList[dial]->SetRangeMax(5.0f);
    const int compass = doc.NewElement(CompassRose);
    doc.elementList[compass]->SetScreens(0x4);
    // A name from a hostile file must not become a second line on the wire.
    doc.page(2).strPageName = QStringLiteral("Thermal, climb\n$PZTFLO,END*00");
    doc.page(3).iTrigger = 0x5;
    doc.page(5).iDisabled = 1;
    // layoutSentences gives the bodies; three elements and the page settings must give at least
    // eight.
    const QStringList bodies = layoutSentences(doc);
    QVERIFY(bodies.size() >= 8);

    // Older instruments are asked PZTSNP, so the identification is the first line received.
    SimHarness sim(SimHarness::older(QStringLiteral("Orla"), QStringLiteral("A-17")));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    SendOwner owner;
    QVERIFY(runUpload(owner, bodies, 10000));

    // The model name read during identification appears in the connect message.
    QStringList expected{QStringLiteral("started %1").arg(bodies.size()), QStringLiteral("Connected to Orla.")};
    expected << expectedProgress(bodies.size()) << QStringLiteral("All data sent.") << QStringLiteral("ended");
    QCOMPARE(owner.events, expected);

    // chopped(1) drops the LF, because received lines are compared without it. An equal list also
    // shows that the page name's LF and '$' made no extra line.
    QList<QByteArray> lines{frameSentence("PZTSNP").chopped(1)};
    for (const QString &body : bodies)
        lines << frameSentence(body.toLatin1()).chopped(1);
    QCOMPARE(sim.receivedLines(), lines);
    // No line reached the instrument with a wrong sum.
    QCOMPARE(sim.badChecksumCount(), 0);
    // A successful run leaves the command list empty.
    QVERIFY(owner.sender()->commands().isEmpty());
}

void TestZtCommandSender::refusalStopsTheRun()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    // The second sentence is refused, so one progress event comes before the refusal message.
    config.iNakAt = 2;
    SimHarness sim(config);
    QVERIFY(sim.start());
    SendOwner owner;
    const QStringList bodies = numberedLayoutBodies(3);
    QVERIFY(runUpload(owner, bodies, 10000));
    QCOMPARE(owner.events, (QStringList{"started 3", "Connected to ORLA QX.", "progress 1",
                                        "Device did not confirm final message! (sentence 2 of 3)", "ended"}));
    QCOMPARE(owner.sender()->lastOutcome(), ZtCommandSender::Refused);
    // Newer instruments are not asked PZTSNP, so only the two bodies sent appear; the third never
    // left.
    QCOMPARE(sim.receivedBodies(), (QList<QByteArray>{bodies[0].toLatin1(), bodies[1].toLatin1()}));
}

// Bodies left over from a failed run are discarded: the next run sends only its own.
void TestZtCommandSender::listIsClearedAfterAFailedRun()
{
    InstrumentSimConfig config = SimHarness::newer(0xA802);
    config.iNakAt = 1;
    SimHarness sim(config);
    QVERIFY(sim.start());
    SendOwner owner;
    // The first sentence is refused at once, yet all four queued bodies must still be discarded.
    QVERIFY(runUpload(owner, numberedLayoutBodies(4), 10000));
    QVERIFY(owner.sender()->commands().isEmpty());
    owner.events.clear();
    QVERIFY(runUpload(owner, {"PZTFLO,START", "PZTFLO,END"}, 10000));
    QCOMPARE(owner.events, (QStringList{"started 2", "Connected to KEL QX.", "progress 1", "progress 2",
                                        "All data sent.", "ended"}));
    // The first START is the one refused in the failed run. The other two lines are the second
    // run's bodies, and nothing else from the first run was sent.
    QCOMPARE(sim.receivedBodies(),
             (QList<QByteArray>{"PZTFLO,START", "PZTFLO,START", "PZTFLO,END"}));
}

void TestZtCommandSender::silenceTimesOut()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Kel"));
    config.iSilentAt = 1;
    SimHarness sim(config);
    QVERIFY(sim.start());
    SendOwner owner;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(runUpload(owner, numberedLayoutBodies(3), 10000));
    // ReplyWait times 100 is used here as milliseconds: the time-out cannot come before that wait
    // has passed.
    QVERIFY2(timer.elapsed() >= ZtCommandSender::ReplyWait * 100, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(owner.events, (QStringList{"started 3", "Connected to Kel.",
                                        "Time out while sending to device. (sentence 1 of 3)", "ended"}));
    QCOMPARE(sim.receivedBodies().size(), 2);   // PZTSNP and the first sentence only
}

// An FTDI instrument that never completes its identification is passed over; the
// native port after it must not inherit its name, and is refused by its USB ids.
void TestZtCommandSender::unidentifiedPortLendsNoName()
{
    InstrumentSimConfig orla = SimHarness::older(QStringLiteral("Orla"));
    // Without a serial field the identification gives no reply code, so this port stays
    // unidentified.
    orla.bNoSerialField = true;
    SimHarness first(orla);
    SimHarness second(SimHarness::newer(0xBEEF));
    QVERIFY2(first.start(false), qPrintable(first.error()));
    QVERIFY2(second.start(false), qPrintable(second.error()));
    // Only these two ports are listed while ports is in scope, and the unidentified one comes
    // first.
    ScopedPortList ports({first.portEntry(), second.portEntry()});
    SendOwner owner;
    QVERIFY(runUpload(owner, {"PZTFLO,START", "PZTFLO,END"}, 10000));
    // The message names USB ids rather than "Orla", so the model read on the first port was not
    // carried over.
    QVERIFY2(owner.events == (QStringList{"started 2", "Instrument 1209:beef is not supported.", "ended"}),
             qPrintable(owner.events.join(QLatin1Char('|'))));
    QCOMPARE(owner.sender()->lastOutcome(), ZtCommandSender::Unsupported);
    QCOMPARE(first.receivedBodies(), QList<QByteArray>{"PZTSNP"});
    // The newer device is turned away by its ids before any sentence is sent.
    QVERIFY(second.receivedBodies().isEmpty());
}

// Cancel during a slow upload: the sentence in flight is answered, nothing after it
// is sent, and the run says that the instrument holds an incomplete set.
void TestZtCommandSender::cancelStopsAfterTheSentenceInFlight()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    config.iDelayMs = 150;
    SimHarness sim(config);
    QVERIFY(sim.start());
    SendOwner owner;
    const QStringList bodies = numberedLayoutBodies(20);
    for (const QString &body : bodies)
        owner.sender()->AddCommand(body);
    emit owner.startSend();
    // Waiting for two acknowledgements makes the cancel come mid-run, while the 150 ms reply delay
    // still leaves sentences to go.
    QTRY_VERIFY_WITH_TIMEOUT(owner.events.contains("progress 2"), 10000);
    owner.sender()->RequestCancel();
    QTRY_COMPARE_WITH_TIMEOUT(owner.iEnded, 1, 10000);
    // Every sentence that went out was answered and counted; the rest never left.
    const QStringList progress = owner.events.filter(QRegularExpression("^progress "));
    // mid(9) skips "progress " and leaves the count of the last acknowledged sentence.
    const int acknowledged = progress.last().mid(9).toInt();
    // Newer instruments get no PZTSNP, so equal counts show the sentence in flight was answered
    // and nothing went out after the cancel.
    QCOMPARE(sim.receivedBodies().size(), acknowledged);
    QVERIFY2(acknowledged < 20, qPrintable(owner.events.join('|')));
    // The last event is "ended", so the one before it holds the final message.
    QCOMPARE(owner.events.at(owner.events.size() - 2),
             QString("Upload cancelled: the instrument now holds an incomplete set."));
    QVERIFY(!owner.events.contains("All data sent."));
    QCOMPARE(owner.sender()->lastOutcome(), ZtCommandSender::Cancelled);

    // Only that run: the next one goes through.
    owner.events.clear();
    QVERIFY(runUpload(owner, {"PZTFLO,START", "PZTFLO,END"}, 10000));
    QVERIFY(owner.events.contains("All data sent."));
}

void TestZtCommandSender::modelAcceptance_data()
{
    QTest::addColumn<bool>("older");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("message");
    QTest::newRow("SOREL QX for a layout") << false << "" << 0xA805 << LayoutModelMask << "Connected to SOREL QX.";
    // The same product id is accepted for a layout and refused for airspaces, so acceptance
    // depends on the mask set with SetModelMask.
    QTest::newRow("SOREL QX for airspaces") << false << "" << 0xA805 << AirspaceModelMask << "SOREL QX not supported.";
    QTest::newRow("Sorel for airspaces") << true << "Sorel" << 0 << AirspaceModelMask << "Sorel not supported.";
    // Name matching is case-sensitive: "orla" and "KwKEL" are refused, though Orla and Kel are
    // accepted in other tests.
    QTest::newRow("orla") << true << "orla" << 0 << LayoutModelMask << "orla not supported.";
    QTest::newRow("KwKEL") << true << "KwKEL" << 0 << LayoutModelMask << "KwKEL not supported.";
    // Without a model name the message names the USB ids instead.
    QTest::newRow("unlisted product id") << false << "" << 0xBEEF << LayoutModelMask
                                         << "Instrument 1209:beef is not supported.";
}

void TestZtCommandSender::modelAcceptance()
{
    QFETCH(bool, older);
    QFETCH(QString, reported);
    QFETCH(int, productId);
    QFETCH(int, mask);
    QFETCH(QString, message);
    SimHarness sim(older ? SimHarness::older(reported) : SimHarness::newer(quint16(productId)));
    QVERIFY(sim.start());
    SendOwner owner;
    owner.sender()->SetModelMask(mask);
    QVERIFY(runUpload(owner, {"PZTFLO,START", "PZTFLO,END"}, 10000));
    // value(1) is the event after "started 2", which is the connect or refusal message.
    QCOMPARE(owner.events.value(1), message);
    const bool accepted = message.startsWith(QLatin1String("Connected"));
    QCOMPARE(owner.events.last(), QStringLiteral("ended"));
    QCOMPARE(owner.events.contains(QStringLiteral("All data sent.")), accepted);
    // A refused model is identified (older family) but sent nothing.
    QList<QByteArray> sent = sim.receivedBodies();
    // The identification is removed so that only sentence bodies are counted; older instruments
    // receive it even when refused.
    sent.removeAll("PZTSNP");
    QCOMPARE(sent.size(), accepted ? 2 : 0);
}

void TestZtCommandSender::noInstrument()
{
    // An empty port list leaves nothing to connect to.
    ScopedPortList ports({});
    SendOwner owner;
    QVERIFY(runUpload(owner, numberedLayoutBodies(3), 5000));
    QCOMPARE(owner.events, (QStringList{"started 3", "Could not connect to device.", "ended"}));
    // The queued bodies are discarded even when no port is found.
    QVERIFY(owner.sender()->commands().isEmpty());
}

void TestZtCommandSender::emptyListOpensNoPort()
{
    SimHarness sim(SimHarness::older(QStringLiteral("Orla")));
    QVERIFY(sim.start());
    SendOwner owner(400);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(runUpload(owner, {}, 5000));
    // At least 400 ms pass, so the end pause is kept even when nothing is sent.
    QVERIFY(timer.elapsed() >= 400);
    QCOMPARE(owner.events, (QStringList{"started 0", "All data sent.", "ended"}));
    // Not even an identification question arrives, so no port was opened.
    QVERIFY(sim.receivedLines().isEmpty());
}

void TestZtCommandSender::streamingDeviceTimesOut()
{
    InstrumentSimConfig config = SimHarness::newer(0xA803);
    // The device sends lines every 50 ms without being asked, so data keeps arriving while a reply
    // is awaited.
    config.iStreamIntervalMs = 50;
    SimHarness sim(config);
    QVERIFY(sim.start());
    SendOwner owner;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(runUpload(owner, numberedLayoutBodies(3), 10000));
    // The bound shows that the stream does not keep the wait open past ReplyWait scaled by
    // ReplyTotalWaitFactor, plus 1.5 s of margin.
    QVERIFY2(timer.elapsed() < ZtCommandSender::ReplyWait * 100 * ZTcomPort::ReplyTotalWaitFactor + 1500,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(owner.events, (QStringList{"started 3", "Connected to BRI QX+.",
                                        "Time out while sending to device. (sentence 1 of 3)", "ended"}));
}

// The owner goes away mid-upload (a window closed): the sentence in flight is
// finished, nothing more is sent, and the thread is joined before the owner dies.
void TestZtCommandSender::ownerGoingAwayStopsAndJoins()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayMs = 200;
    SimHarness sim(config);
    QVERIFY(sim.start());
    // A 2000 ms end pause that deleting the owner must not wait through; the owner is deleted by
    // hand below.
    auto *owner = new SendOwner(2000);
    for (const QString &body : numberedLayoutBodies(30))
        owner->sender()->AddCommand(body);
    bool finished = false;
    // DirectConnection runs the lambda in the emitting thread, so finished is set before delete
    // returns, without this thread's event loop running.
    connect(owner->thread(), &QThread::finished, this, [&] { finished = true; }, Qt::DirectConnection);
    emit owner->startSend();
    // Three lines, the identification and two sentences, show that the upload is under way.
    QVERIFY(sim.sim().waitForLines(3, 5000));

    QElapsedTimer timer;
    timer.start();
    // Deleting the owner must stop the sender after the sentence in flight and join its thread
    // before returning.
    delete owner;
    QVERIFY(finished);
    // At most the sentence in flight (200 ms reply), and no end pause.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    const int received = sim.receivedLines().size();
    QVERIFY(received < 30);
    // Half a second later the count is unchanged, so nothing was sent after the join.
    QTest::qWait(500);
    QCOMPARE(sim.receivedLines().size(), received);
}

QTEST_MAIN(TestZtCommandSender)
#include "tst_ztcommandsender.moc"
