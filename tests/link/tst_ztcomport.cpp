/*
 * Tests ZTcomPort's port search and serial exchange against simulated instruments on
 * pseudo-terminals. Each test builds one or more SimHarness instances and, where it needs a set
 * order, lists their ports through ScopedPortList. It then calls ConnectToInstrument before any
 * SendSentence and ReadReply pair. Port entries are strings of a path with optional hex vendor and
 * product ids after '@'; parseSerialPortList reads them and describe prints the result back. The
 * tests pin the search order: ports without the searched vendor are passed over, adapters are
 * asked to identify themselves and given a bounded wait, and the first native port ends the
 * search. Timing checks compare QElapsedTimer readings with ZTcomPort's wait constants.
 */
#include "link/instrumentmodels.h"
#include "link/ztcomport.h"
#include "simharness.h"

#include <QtTest>

#include <memory>

// The serial link against the stand-in, through a real QSerialPort on a
// pseudo-terminal: the port search, identification and replies under faults.
class TestZTcomPort : public QObject
{
    Q_OBJECT
private slots:
    void portList_data();
    void portList();
    void emptyListConnectsNothing();
    void identifiesOlderModels_data();
    void identifiesOlderModels();
    void namesNewerModels_data();
    void namesNewerModels();
    void silentFtdiAdapterIsSkipped();
    void searchEndsAtFirstNativePort();
    void unopenableNativePortEndsSearch();
    void portsWithoutOrOtherVendorAreSkipped();
    void streamingFtdiDeviceIsLeftInTime();
    void repliesUnderFaults_data();
    void repliesUnderFaults();
    void consecutiveCrLfReplies();
    void streamingDeviceBoundsReadReply();
    void hangUpEndsReadReply();
    void lateReplyToAnotherSentenceIsPassedOver();
    void keptReplyIsNotTakenForTheIdentification();
    void portHeldHereIsNotOpenedAgain();
    void interruptEndsTheSearch_data();
    void interruptEndsTheSearch();
};

// Prints each entry as its path, then " v" and the vendor in lower-case hex or " -", then " p" and
// the product or " -", and joins entries with '|', so a whole parse compares as one string; vendor
// 0x403 and product 0x6001 on /dev/pts/4 give "/dev/pts/4 v403 p6001", and product 0xA805 prints
// as "a805".
static QString describe(const QList<SerialPortEntry> &entries)
{
    QStringList out;
    for (const SerialPortEntry &e : entries) {
        QString s = e.strPath;
        s += e.bHasVendor ? QStringLiteral(" v%1").arg(e.uVendorId, 0, 16) : QStringLiteral(" -");
        s += e.bHasProduct ? QStringLiteral(" p%1").arg(e.uProductId, 0, 16) : QStringLiteral(" -");
        out << s;
    }
    return out.join(QLatin1Char('|'));
}

void TestZTcomPort::portList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("parsed");
    // Entries are split at ';' and empty ones are dropped. Each id is parsed on its own, so a bad
    // or too large vendor, as in "zz" or 0x10403, is lost while the path and product survive.
    QTest::newRow("two in order") << "/dev/pts/4@0403:6001;/dev/pts/7@1209:A805"
                                  << "/dev/pts/4 v403 p6001|/dev/pts/7 v1209 pa805";
    QTest::newRow("no ids") << "/dev/ttyS0" << "/dev/ttyS0 - -";
    QTest::newRow("bad vendor") << "/dev/x@zz:1" << "/dev/x - p1";
    QTest::newRow("vendor only") << "/dev/x@403" << "/dev/x v403 -";
    QTest::newRow("id too large") << "/dev/x@10403:1" << "/dev/x - p1";
    QTest::newRow("empty entries skipped") << ";;/dev/a@403:6001;" << "/dev/a v403 p6001";
    QTest::newRow("empty") << "" << "";
}

void TestZTcomPort::portList()
{
    QFETCH(QString, list);
    QFETCH(QString, parsed);
    QCOMPARE(describe(parseSerialPortList(list)), parsed);
    // The same string is fed through ScopedPortList, so listSerialPorts, the list the search uses,
    // must yield the identical parse.
    ScopedPortList ports({list});
    QCOMPARE(describe(listSerialPorts()), parsed);
}

void TestZTcomPort::emptyListConnectsNothing()
{
    ScopedPortList ports({});
    ZTcomPort link;
    QElapsedTimer timer;
    timer.start();
    // With no ports the search returns 0, and the 500 ms bound shows that no identification wait
    // was spent.
    QCOMPARE(link.ConnectToInstrument(), 0);
    QVERIFY(timer.elapsed() < 500);
    QVERIFY(!link.isOpen());
    QVERIFY(link.strModel.isEmpty());
}

void TestZTcomPort::identifiesOlderModels_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("code");
    // Only these exact spellings get a code. A name in another case or with extra text is still
    // stored in strModel, but iModelCode stays 0.
    QTest::newRow("Orla") << "Orla" << 0xA701;
    QTest::newRow("Kel") << "Kel" << 0xA702;
    QTest::newRow("Bri") << "Bri" << 0xA704;
    QTest::newRow("Sorel") << "Sorel" << 0xA705;
    QTest::newRow("Bri+ is never reported") << "Bri+" << 0;
    QTest::newRow("KwKEL") << "KwKEL" << 0;
    QTest::newRow("orla lower case") << "orla" << 0;
}

void TestZTcomPort::identifiesOlderModels()
{
    QFETCH(QString, reported);
    QFETCH(int, code);
    SimHarness sim(SimHarness::older(reported, QStringLiteral("SN-4711")));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ZTcomPort link;
    // Returns 1 once an instrument is found and the port stays open.
    QCOMPARE(link.ConnectToInstrument(), 1);
    QVERIFY(link.isOpen());
    QCOMPARE(link.strModel, reported);
    QCOMPARE(link.strSerial, QStringLiteral("SN-4711"));
    QCOMPARE(link.iModelCode, code);
    // The older-model path sends exactly one identification sentence during the connection and
    // nothing more.
    QCOMPARE(sim.receivedLines(), QList<QByteArray>{QByteArray("$PZTSNP,*13")});
}

void TestZTcomPort::namesNewerModels_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    // For native instruments the model and code come from the port's product id alone. An id
    // outside the table leaves the model empty and the code 0, yet the connection still succeeds.
    QTest::newRow("ORLA QX") << 0xA801 << "ORLA QX" << 0xA801;
    QTest::newRow("KEL QX") << 0xA802 << "KEL QX" << 0xA802;
    QTest::newRow("BRI QX+") << 0xA803 << "BRI QX+" << 0xA803;
    QTest::newRow("BRI QX") << 0xA804 << "BRI QX" << 0xA804;
    QTest::newRow("SOREL QX") << 0xA805 << "SOREL QX" << 0xA805;
    QTest::newRow("unlisted product id") << 0xA8F0 << "" << 0;
}

void TestZTcomPort::namesNewerModels()
{
    QFETCH(int, productId);
    QFETCH(QString, model);
    QFETCH(int, code);
    SimHarness sim(SimHarness::newer(quint16(productId)));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    QCOMPARE(link.strModel, model);
    QCOMPARE(link.iModelCode, code);
    // No identification exchange takes place, so there is no serial to read.
    QVERIFY(link.strSerial.isEmpty());
    // No identification exchange with a native instrument.
    QVERIFY(!sim.sim().waitForLines(1, 100));
}

void TestZTcomPort::silentFtdiAdapterIsSkipped()
{
    InstrumentSimConfig other = SimHarness::older(QStringLiteral("Orla"));
    other.bMute = true;
    SimHarness first(other);
    SimHarness second(SimHarness::older(QStringLiteral("Kel"), QStringLiteral("77")));
    QVERIFY(first.start(false));
    QVERIFY(second.start(false));
    // Both entries go into one list in this order, so the mute adapter is asked first.
    ScopedPortList ports({first.portEntry(), second.portEntry()});

    ZTcomPort link;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.ConnectToInstrument(), 1);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(link.strModel, QStringLiteral("Kel"));
    QCOMPARE(link.iModelCode, 0xA702);
    // The first adapter was asked and given its full second before moving on.
    QCOMPARE(first.receivedLines().size(), 1);
    // The lower bound of 950 ms shows the mute adapter was given about a full second before the
    // search moved on. The 3000 ms upper bound leaves room for the second adapter's exchange.
    QVERIFY2(elapsed >= 950 && elapsed < 3000, qPrintable(QString::number(elapsed)));
}

void TestZTcomPort::searchEndsAtFirstNativePort()
{
    SimHarness native(SimHarness::newer(0xA804));
    SimHarness ftdi(SimHarness::older(QStringLiteral("Orla")));
    QVERIFY(native.start(false));
    QVERIFY(ftdi.start(false));
    ScopedPortList ports({native.portEntry(), ftdi.portEntry()});

    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    QCOMPARE(link.strModel, QStringLiteral("BRI QX"));
    // The ftdi entry comes after the native one and is never asked: no line reaches it within 200
    // ms.
    QVERIFY(!ftdi.sim().waitForLines(1, 200));
}

void TestZTcomPort::unopenableNativePortEndsSearch()
{
    SimHarness ftdi(SimHarness::older(QStringLiteral("Orla")));
    QVERIFY(ftdi.start(false));
    // A native-vendor entry whose path cannot be opened still ends the search with 0, and the
    // adapter listed after it is not tried.
    ScopedPortList ports({QStringLiteral("/nonexistent/ttyACM9@%1:a805").arg(NativeVendorId, 0, 16),
                          ftdi.portEntry()});
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 0);
    QVERIFY(link.strModel.isEmpty());
    QCOMPARE(link.iModelCode, 0);
    QVERIFY(!ftdi.sim().waitForLines(1, 200));
}

void TestZTcomPort::portsWithoutOrOtherVendorAreSkipped()
{
    SimHarness other(SimHarness::older(QStringLiteral("Orla")));
    SimHarness ftdi(SimHarness::older(QStringLiteral("Sorel")));
    QVERIFY(other.start(false));
    QVERIFY(ftdi.start(false));
    // The same pseudo-terminal as a port without vendor and behind a foreign bridge.
    const QString path = other.sim().ptyPath();
    // The bare path has no vendor, and the second entry carries a vendor the search does not take,
    // so neither is written to. Only the third entry answers.
    ScopedPortList ports({path, path + QStringLiteral("@067b:2303"), ftdi.portEntry()});
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    QCOMPARE(link.strModel, QStringLiteral("Sorel"));
    QVERIFY(other.receivedLines().isEmpty());
}

void TestZTcomPort::streamingFtdiDeviceIsLeftInTime()
{
    InstrumentSimConfig gps = SimHarness::older(QStringLiteral("Orla"));
    gps.iStreamIntervalMs = 50;
    SimHarness first(gps);
    SimHarness second(SimHarness::older(QStringLiteral("Bri")));
    QVERIFY(first.start(false));
    QVERIFY(second.start(false));
    ScopedPortList ports({first.portEntry(), second.portEntry()});

    ZTcomPort link;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.ConnectToInstrument(), 1);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(link.strModel, QStringLiteral("Bri"));
    // A device streaming every 50 ms must not stretch the identification wait. The elapsed time
    // stays under 1000 ms times ReplyTotalWaitFactor plus 1500 ms of slack, which would be 4500 ms
    // if the factor were 3.
    QVERIFY2(elapsed < 10 * 100 * ZTcomPort::ReplyTotalWaitFactor + 1500, qPrintable(QString::number(elapsed)));
}

void TestZTcomPort::repliesUnderFaults_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("junk");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<int>("nakAt");
    QTest::addColumn<int>("code");
    // Code 15 is the answer ReadReply returns for an accepted sentence and 16 for a refused one;
    // nakAt 1 makes the simulator refuse the first sentence.
    QTest::newRow("plain") << 0 << 0 << false << false << 0 << 15;
    QTest::newRow("refused") << 0 << 0 << false << false << 1 << 16;
    QTest::newRow("split across reads") << 0 << 0 << true << false << 0 << 15;
    QTest::newRow("cr lf") << 0 << 0 << false << true << 0 << 15;
    QTest::newRow("short junk") << 0 << 10 << false << false << 0 << 15;
    // The reply arrives in the same burst as more than one 64-byte chunk of noise.
    QTest::newRow("junk over a chunk") << 0 << 150 << false << false << 0 << 15;
    // ReadReply's argument counts 100 ms units scaled by ReplyTotalWaitFactor, as the bounds in
    // the streaming tests use, so ReadReply(10) allows at least 1000 ms and a 600 ms delay fits.
    QTest::newRow("late within the wait") << 600 << 0 << false << false << 0 << 15;
    QTest::newRow("everything") << 300 << 70 << true << true << 0 << 15;
}

void TestZTcomPort::repliesUnderFaults()
{
    QFETCH(int, delayMs);
    QFETCH(int, junk);
    QFETCH(bool, split);
    QFETCH(bool, crlf);
    QFETCH(int, nakAt);
    QFETCH(int, code);
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    config.iDelayMs = delayMs;
    config.iJunkBytes = junk;
    config.bSplitReplies = split;
    config.bCrLf = crlf;
    config.iNakAt = nakAt;
    SimHarness sim(config);
    QVERIFY(sim.start());
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    link.SendSentence("PZTFLO,START");
    QCOMPARE(link.ReadReply(10), code);
    // The sentence goes out with '$' in front and a suffix after the trailing comma. Only one line
    // reaches the simulator, so ReadReply sends nothing of its own.
    QCOMPARE(sim.receivedLines(), QList<QByteArray>{QByteArray("$PZTFLO,START,*77")});
}

// The LF left over from one CR LF reply must not be taken for the next reply.
void TestZTcomPort::consecutiveCrLfReplies()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.bCrLf = true;
    // The second sentence is refused, so a stray LF read as an empty reply would surface as a
    // wrong code from the second ReadReply.
    config.iNakAt = 2;
    SimHarness sim(config);
    QVERIFY(sim.start());
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    link.SendSentence("PZTFLO,START");
    QCOMPARE(link.ReadReply(10), 15);
    link.SendSentence("PZTFLO,END");
    QCOMPARE(link.ReadReply(10), 16);
}

void TestZTcomPort::streamingDeviceBoundsReadReply()
{
    InstrumentSimConfig config = SimHarness::newer(0xA802);
    config.iStreamIntervalMs = 40;
    SimHarness sim(config);
    QVERIFY(sim.start());
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    link.SendSentence("PZTFLO,START");
    QElapsedTimer timer;
    timer.start();
    // A device that streams lines but never answers makes ReadReply return 0 only after its whole
    // wait. The elapsed time must fall between 50 ms under and 1000 ms over 500 ms times
    // ReplyTotalWaitFactor.
    QCOMPARE(link.ReadReply(5), 0);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 500 * ZTcomPort::ReplyTotalWaitFactor - 50
                 && elapsed < 500 * ZTcomPort::ReplyTotalWaitFactor + 1000,
             qPrintable(QString::number(elapsed)));
}

void TestZTcomPort::hangUpEndsReadReply()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    // The simulator hangs up after its first reply, so the second ReadReply meets a closed line.
    config.iHangUpAfter = 1;
    SimHarness sim(config);
    QVERIFY(sim.start());
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    link.SendSentence("PZTFLO,START");
    QCOMPARE(link.ReadReply(10), 15);
    QTRY_VERIFY(sim.sim().isHungUp());
    link.SendSentence("PZTFLO,END");
    QElapsedTimer timer;
    timer.start();
    // ReadReply returns 0 within 1.5 s instead of sitting out its full wait for ten units.
    QCOMPARE(link.ReadReply(10), 0);
    QVERIFY(timer.elapsed() < 1500);
    // Told apart from a silent instrument.
    QVERIFY(link.isLineLost());
}

// The reply to the first sentence comes after its wait, in front of the reply to
// the second: the second sentence's refusal must be what ReadReply returns.
void TestZTcomPort::lateReplyToAnotherSentenceIsPassedOver()
{
    InstrumentSimConfig config = SimHarness::newer(0xA801);
    // The first reply is held back 400 ms, past ReadReply(1)'s wait, so it arrives just before the
    // refusal of the second sentence.
    config.iDelayOnceAt = 1;
    config.iDelayOnceMs = 400;
    config.iNakAt = 2;
    SimHarness sim(config);
    QVERIFY(sim.start());
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    link.SendSentence("PZTCTR,1");
    QCOMPARE(link.ReadReply(1), 0);
    QVERIFY(!link.isLineLost());
    link.SendSentence("PZTCTD,2,0,0,1000,0,");
    // ReadReply must pass over the late acknowledgement and return the refusal meant for this
    // sentence.
    QCOMPARE(link.ReadReply(10), int(ReplyNak));
    QCOMPARE(sim.receivedBodies().size(), 2);
}

// An earlier run gave up on a reply that the device kept and sends when the port
// is opened again: the next identification must not take it for its answer.
void TestZTcomPort::keptReplyIsNotTakenForTheIdentification()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Kel"), QStringLiteral("K-3"));
    config.iDelayOnceAt = 1;
    config.iDelayOnceMs = 300;
    // bKeepOutput keeps the delayed reply while the port is closed, so the simulator sends it when
    // the next link opens the port.
    config.bKeepOutput = true;
    SimHarness sim(config);
    QVERIFY(sim.start());
    {
        ZTcomPort link;
        QCOMPARE(link.ConnectToInstrument(), 1);
        link.SendSentence("PZTCTP,4600000,700000");
        QCOMPARE(link.ReadReply(1), 0);
    }
    // 500 ms lets the reply delayed by 300 ms come out before the second connection starts its
    // identification.
    QTest::qWait(500);
    ZTcomPort link;
    QCOMPARE(link.ConnectToInstrument(), 1);
    QCOMPARE(link.strModel, QStringLiteral("Kel"));
    QCOMPARE(link.strSerial, QStringLiteral("K-3"));
    link.SendSentence("PZTFLO,START");
    QCOMPARE(link.ReadReply(10), int(ReplyAck));
}

// A second link of this program (a firmware upload during a layout upload) does
// not open the port the first one holds, and says why.
void TestZTcomPort::portHeldHereIsNotOpenedAgain()
{
    SimHarness sim(SimHarness::older(QStringLiteral("Orla")));
    QVERIFY(sim.start());
    // Held through unique_ptr so the first link can be destroyed mid-test, freeing the port for
    // the third link.
    auto first = std::make_unique<ZTcomPort>();
    QCOMPARE(first->ConnectToInstrument(), 1);
    {
        ZTcomPort second;
        QCOMPARE(second.ConnectToInstrument(), 0);
        // A refusal because the port is held by this program is reported as PortInUseHere. Its
        // text names the canonical path, so the comparison resolves the pseudo-terminal path the
        // same way.
        QCOMPARE(second.connectProblem(), ZTcomPort::PortInUseHere);
        QCOMPARE(second.problemText(),
                 QStringLiteral("An upload to the instrument on %1 is in progress: wait until it has ended and try again.")
                     .arg(QFileInfo(sim.sim().ptyPath()).canonicalFilePath()));
    }
    // Nothing of the second reached the instrument, and the first still talks to it.
    QCOMPARE(sim.receivedLines().size(), 1);
    first->SendSentence("PZTFLO,START");
    QCOMPARE(first->ReadReply(10), int(ReplyAck));
    // Destroying the first link releases the port, so a new link in this program connects again.
    first.reset();
    ZTcomPort third;
    QCOMPARE(third.ConnectToInstrument(), 1);
}

// The search ends within a wait slice of the interrupt check turning true,
// whether it waits for an adapter's answer or for a native port to settle.
void TestZTcomPort::interruptEndsTheSearch_data()
{
    QTest::addColumn<int>("muteAdapters");
    QTest::addColumn<bool>("native");   // a native instrument after them
    QTest::addColumn<int>("interruptAt");
    // Each mute adapter takes about a second, so 1300 ms falls inside the wait for the second
    // adapter's answer.
    QTest::newRow("identifying at the second of three mute adapters") << 3 << false << 1300;
    // Half of NativeSettleMs puts the interrupt in the middle of the native port's settling wait.
    QTest::newRow("native port settling") << 0 << true << ZTcomPort::NativeSettleMs / 2;
}

void TestZTcomPort::interruptEndsTheSearch()
{
    QFETCH(int, muteAdapters);
    QFETCH(bool, native);
    QFETCH(int, interruptAt);
    InstrumentSimConfig mute = SimHarness::older(QStringLiteral("Orla"));
    mute.bMute = true;
    std::vector<std::unique_ptr<SimHarness>> sims;
    QStringList entries;
    for (int i = 0; i < muteAdapters + (native ? 1 : 0); ++i) {
        // The first muteAdapters entries are mute adapters; when native is set, one native
        // instrument is appended last.
        sims.push_back(std::make_unique<SimHarness>(i < muteAdapters ? mute : SimHarness::newer(0xA801)));
        QVERIFY(sims.back()->start(false));
        entries << sims.back()->portEntry();
    }
    ScopedPortList ports(entries);
    ZTcomPort link;
    QElapsedTimer timer;
    timer.start();
    // The check is read between wait slices, so the search ends no later than interruptAt plus
    // WaitSliceMs, with 100 ms of slack in the bound below.
    link.setInterruptCheck([&] { return timer.elapsed() >= interruptAt; });
    QCOMPARE(link.ConnectToInstrument(), 0);
    const qint64 elapsed = timer.elapsed();
    QVERIFY(link.wasInterrupted());
    QVERIFY(!link.isOpen());
    QVERIFY2(elapsed >= interruptAt && elapsed < interruptAt + ZTcomPort::WaitSliceMs + 100,
             qPrintable(QString::number(elapsed)));
    // Asked one after the other; the third adapter never.
    if (muteAdapters == 3) {
        QCOMPARE(sims[0]->receivedLines().size(), 1);
        QCOMPARE(sims[1]->receivedLines().size(), 1);
        QVERIFY(sims[2]->receivedLines().isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestZTcomPort)
#include "tst_ztcomport.moc"
