#include "editorenvironment.h"
#include "simharness.h"

#include "document/layoutsentences.h"
#include "mainwindow/layoutcheckpanel.h"
#include "link/commandsenderhost.h"
#include "uploaddialogs/progress.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <QElapsedTimer>

#include <atomic>
#include <memory>

namespace {
// What the stand-in received after identifying itself: the layout sentences.
QList<QByteArray> layoutBodies(const SimHarness &sim)
{
    QList<QByteArray> bodies;
    for (const QByteArray &body : sim.receivedBodies())
        if (body.startsWith("PZTFLO"))
            bodies.append(body);
    return bodies;
}
}

class TestLayoutUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void uploadFromWindow();
    void noInstrumentIsReported();
    void closingDuringUploadJoinsThread();
    void failureStaysUntilDismissed_data();
    void failureStaysUntilDismissed();
    void cancelFromTheDialog();

private:
    void fillLayout(int iElements);
    // Send to device; the page name with sentence characters in it makes the
    // check before sending speak up, and the pilot sends anyway.
    void sendAnyway();

    EditorEnvironment env;
    std::unique_ptr<MessageRecorder> messages;
    MainWindow *window = nullptr;
};

void TestLayoutUpload::initTestCase()
{
    QVERIFY(env.setUp());
}

void TestLayoutUpload::init()
{
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    window = newShownWindow();
    QVERIFY(window);
    // No pause after the run: the tests wait for ended.
    window->senderHost()->sender()->setEndPause(0);
}

void TestLayoutUpload::cleanup()
{
    delete window;
    window = nullptr;
    messages.reset();
}

void TestLayoutUpload::sendAnyway()
{
    window->sendAction->trigger();
    if (window->checkPanel()->isVisible())
        QTest::mouseClick(window->checkPanel()->sendButton(), Qt::LeftButton);
}

void TestLayoutUpload::fillLayout(int iElements)
{
    LayoutDocument &doc = window->document();
    // A layout the check before sending finds nothing in: dials show a field that can be a dial.
    int fieldId = 0;
    int dialFieldId = 0;
    for (const FieldRecord &record : fieldCatalog.records()) {
        if (!fieldId)
            fieldId = record.Id;
        if (!dialFieldId && record.CanBeDial)
            dialFieldId = record.Id;
    }
    for (int i = 0; i < iElements; ++i) {
        Kxelement *element = addElement(doc, i % 2 ? Dial : DataField, QPoint(i * 7 % 200, i * 13 % 280), 1u << (i % 3));
        element->SetFieldId(i % 2 ? dialFieldId : fieldId);
    }
    // A name with sentence characters in it, and two triggers.
    doc.page(2).strPageName = QStringLiteral("Thermal$*,1");
    doc.page(1).iTrigger = 0x5;
}

void TestLayoutUpload::uploadFromWindow()
{
    SimHarness sim(SimHarness::older(QStringLiteral("Orla")));
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    fillLayout(4);
    const QStringList expected = layoutSentences(window->document());
    QVERIFY(expected.contains(QStringLiteral("PZTFLO,NAME,2,Thermal  ,1)")));

    QSignalSpy started(window->senderHost()->sender(), &ZtCommandSender::started);
    sendAnyway();
    QVERIFY(!window->sendAction->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toInt(), expected.size());

    QList<QByteArray> sent;
    for (const QString &body : expected)
        sent.append(body.toLatin1());
    QCOMPARE(sim.receivedBodies().first(), QByteArray("PZTSNP"));
    QCOMPARE(layoutBodies(sim), sent);
    QCOMPARE(sim.badChecksumCount(), 0);
    QCOMPARE(window->progressDialog()->maximum(), expected.size());
    QCOMPARE(window->progressDialog()->value(), expected.size());
    QCOMPARE(window->progressDialog()->messageText(), QStringLiteral("All data sent."));
    QVERIFY(!window->progressDialog()->isVisible());
    QVERIFY(messages->seen.isEmpty());

    // A second upload sends the same list again, nothing left over from the first.
    sendAnyway();
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
    QCOMPARE(layoutBodies(sim), sent + sent);
}

void TestLayoutUpload::noInstrumentIsReported()
{
    ScopedPortList noPorts({});
    fillLayout(1);
    sendAnyway();
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
    QCOMPARE(window->progressDialog()->messageText(), QStringLiteral("Could not connect to device."));
    QCOMPARE(window->progressDialog()->value(), 0);
}

void TestLayoutUpload::closingDuringUploadJoinsThread()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayMs = 300;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    fillLayout(20);
    const int total = layoutSentences(window->document()).size();

    std::atomic<bool> bThreadFinished{false};
    connect(window->senderHost()->thread(), &QThread::finished, window,
            [&bThreadFinished] { bThreadFinished = true; }, Qt::DirectConnection);
    sendAnyway();
    QTRY_VERIFY_WITH_TIMEOUT(window->progressDialog()->value() >= 2, 10000);

    // Quit (Ctrl+Q) asks first: No goes on sending, Yes quits.
    messages->answers = {QMessageBox::No};
    window->quitAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    QVERIFY(window->isVisible());
    QVERIFY(!bThreadFinished);
    messages->answers = {QMessageBox::Yes};
    QVERIFY(window->close());
    QCOMPARE(messages->seen.size(), 2);
    QElapsedTimer timer;
    timer.start();
    delete window;
    window = nullptr;
    QVERIFY(bThreadFinished);
    // At most the sentence in flight is finished: no 2 s pause, no full upload.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(layoutBodies(sim).size() < total);
    QTest::qWait(100);   // queued reports to the gone window must not be delivered anywhere
}


// A failed upload stays on screen after the run, for a pilot who looked away,
// until it is dismissed; the next run starts with the dialog as usual.
void TestLayoutUpload::failureStaysUntilDismissed_data()
{
    QTest::addColumn<int>("nakAt");
    QTest::addColumn<int>("silentAt");
    QTest::addColumn<bool>("noPorts");
    QTest::addColumn<bool>("escape");   // dismissed with Escape, else with the dialog's button
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << 2 << 0 << false << false << "Device did not confirm final message! (sentence 2 of 10)";
    QTest::newRow("timed out") << 0 << 1 << false << true << "Time out while sending to device. (sentence 1 of 10)";
    QTest::newRow("no instrument") << 0 << 0 << true << false << "Could not connect to device.";
}

void TestLayoutUpload::failureStaysUntilDismissed()
{
    QFETCH(int, nakAt);
    QFETCH(int, silentAt);
    QFETCH(bool, noPorts);
    QFETCH(bool, escape);
    QFETCH(QString, message);
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iNakAt = nakAt;
    config.iSilentAt = silentAt;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    std::unique_ptr<ScopedPortList> ports;
    if (noPorts)
        ports.reset(new ScopedPortList({}));
    fillLayout(4);
    window->senderHost()->sender()->setEndPause(100);
    Progress *progress = window->progressDialog();

    sendAnyway();
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
    QTest::qWait(200);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->messageText(), message);
    auto *button = progress->findChild<QPushButton *>("buttonCancel");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Close"));

    if (escape)
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!progress->isVisible());
}

// Cancel stops after the sentence in flight: what went out was acknowledged,
// the rest never leaves, and the dialog says the set is incomplete.
void TestLayoutUpload::cancelFromTheDialog()
{
    InstrumentSimConfig config = SimHarness::older(QStringLiteral("Orla"));
    config.iDelayMs = 200;
    SimHarness sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    fillLayout(20);
    const int total = layoutSentences(window->document()).size();
    Progress *progress = window->progressDialog();

    sendAnyway();
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 2, 10000);
    auto *button = progress->findChild<QPushButton *>("buttonCancel");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 5000);

    QCOMPARE(progress->messageText(), QStringLiteral("Upload cancelled: the instrument now holds an incomplete set."));
    QVERIFY(progress->isVisible());
    QCOMPARE(layoutBodies(sim).size(), progress->value());
    QVERIFY(progress->value() < total);
}

QTEST_MAIN(TestLayoutUpload)
#include "tst_layoutupload.moc"
