#include "link/sentenceframing.h"
#include "link/uploadcontroller.h"
#include "simharness.h"
#include "uploaddialogs/progress.h"

#include <QPushButton>
#include <QtTest>

// The progress dialog following real runs against the stand-in: what it says
// from a run's start to its end, and after the pilot's Cancel.
class TestUploadProgress : public QObject
{
    Q_OBJECT
public:
    enum CancelPoint {
        WhileLooking,       // the instrument has only been asked who it is
        HalfWay,            // some sentences acknowledged
        AwaitingLastReply,  // every sentence sent, the last one's answer still to come
    };
    Q_ENUM(CancelPoint)

private slots:
    void startsWithoutTheLastRunsWords();
    void cancelSaysWhatTheInstrumentHolds_data();
    void cancelSaysWhatTheInstrumentHolds();
};

namespace {
}

// A second run must not show the first run's "All data sent." while it is
// still looking for the instrument.
void TestUploadProgress::startsWithoutTheLastRunsWords()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayMs = 300;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    UploadController upload;
    upload.sender()->setEndPause(0);
    Progress progress;
    progress.follow(&upload);
    QStringList textsAtStart;
    // After the dialog's own connection: what it shows once the run has started.
    connect(&upload, &UploadController::started, this, [&] { textsAtStart << progress.messageText(); });
    int finished = 0;
    connect(&upload, &UploadController::finished, this, [&] { ++finished; });

    for (int run = 1; run <= 2; ++run) {
        QVERIFY(upload.start(numberedLayoutBodies(2), LayoutModelMask));
        QTRY_COMPARE_WITH_TIMEOUT(finished, run, 10000);
        QCOMPARE(progress.messageText(), QStringLiteral("All data sent."));
    }
    QCOMPARE(textsAtStart, (QStringList{"Looking for the instrument...", "Looking for the instrument..."}));
}

void TestUploadProgress::cancelSaysWhatTheInstrumentHolds_data()
{
    QTest::addColumn<CancelPoint>("point");
    QTest::addColumn<ZtCommandSender::Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("while looking for the instrument")
        << WhileLooking << ZtCommandSender::CancelledBeforeSending
        << "Upload cancelled before anything was sent: the instrument keeps what it held before.";
    QTest::newRow("half-way") << HalfWay << ZtCommandSender::Cancelled
                              << "Upload cancelled: the instrument now holds an incomplete set.";
    QTest::newRow("awaiting the last reply")
        << AwaitingLastReply << ZtCommandSender::CancelledAfterAll
        << "All data sent: the instrument had acknowledged every sentence before the cancel.";
}

void TestUploadProgress::cancelSaysWhatTheInstrumentHolds()
{
    QFETCH(CancelPoint, point);
    QFETCH(ZtCommandSender::Outcome, outcome);
    QFETCH(QString, message);
    const QStringList bodies = numberedLayoutBodies(8);
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    if (point == WhileLooking)
        config.iDelayMs = 800;   // the answer to the identification too
    if (point == HalfWay)
        config.iDelayMs = 150;
    if (point == AwaitingLastReply) {
        config.iDelayOnceAt = bodies.size();
        config.iDelayOnceMs = 800;
    }
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    UploadController upload;
    upload.sender()->setEndPause(100);
    Progress progress;
    progress.follow(&upload);
    QVERIFY(upload.start(bodies, LayoutModelMask));
    QTRY_VERIFY(progress.isVisible());

    switch (point) {
    case WhileLooking:
        QVERIFY(sim.sim().waitForLines(1, 5000));
        break;
    case HalfWay:
        QTRY_VERIFY_WITH_TIMEOUT(progress.value() >= 2, 10000);
        break;
    case AwaitingLastReply:
        QVERIFY(sim.sim().waitForLines(1 + bodies.size(), 10000));
        QTest::qWait(100);
        break;
    }
    auto *button = progress.findChild<QPushButton *>(QStringLiteral("buttonCancel"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!upload.isRunning(), 10000);

    QCOMPARE(upload.outcome(), outcome);
    QCOMPARE(progress.messageText(), message);
    // The pilot acted: the answer stays on screen until read.
    QTest::qWait(200);
    QVERIFY(progress.isVisible());
    QCOMPARE(button->text(), QStringLiteral("Close"));
    QCOMPARE(progress.value(), upload.acknowledgedCount());
    if (point == WhileLooking)
        QCOMPARE(sim.receivedLines(), QList<QByteArray>{frameSentence("PZTSNP").chopped(1)});
    if (point == AwaitingLastReply)
        QCOMPARE(upload.acknowledgedCount(), bodies.size());
}

QTEST_MAIN(TestUploadProgress)
#include "tst_uploadprogress.moc"
