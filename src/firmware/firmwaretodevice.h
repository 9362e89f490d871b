// One firmware upload on a thread of its own. The instrument's boot loader
// drives it: the editor announces the block count, the boot loader answers
// that it is ready, asks for blocks by index in any order and says when it is
// done. Status texts and progress reach the dialog through queued signals.
#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

class FirmwareFile;
class ZTcomPort;

class firmwareToDevice : public QThread
{
    Q_OBJECT
public:
    // How a run ended; every end but Done and Stopped comes with a message.
    enum Outcome {
        Running,
        Done,
        FileRejected,      // missing, short, corrupt or unknown model
        NoInstrument,
        PortDenied,        // the port exists but may not be opened
        PortBusy,          // another program holds the port
        NotForInstrument,  // the file is for another model
        OlderFamily,       // older instruments take their firmware another way
        ImageTooLarge,
        ImageUnreadable,
        NotResponding,     // the start packet could not leave
        NoBootLoader,      // nothing answered the start packets
        NotBootLoader,     // something answered, but with bytes that are no boot loader message
        WrongModel,        // the boot loader keeps naming another model
        NeverFinished,     // the boot loader stopped asking for new blocks
        HungUp,            // the line went dead after the boot loader had answered
        Stopped,           // asked to stop (the dialog's close, the program's time-out or a signal)
    };
    Q_ENUM(Outcome)

    explicit firmwareToDevice(QObject *parent = nullptr);

    QString strFileName;   // the firmware file to upload

    // Waits of the protocol, in tenths of a second, and the empty polls allowed
    // before starting over. Tests shorten them; the defaults are the instrument's.
    int iPollWait = 1;          // one poll for a message
    int iStartWriteWait = 5;    // the start packet must leave within this
    int iBlockWriteWait = 10;   // a block packet is given this long to leave
    int iReadyRetries = 30;     // empty polls for the ready answer before a restart
    int iTransferRetries = 20;  // empty polls for the next request before a restart
    // Bounds that end an upload that can never succeed.
    int iRestartGapMs = 400;        // start packets are at least this far apart
    int iSilentLimitMs = 30000;     // no answer at all for this long
    int iWrongModelLimit = 3;       // ready answers in a row naming another model
    int iStuckLimitMs = 30000;      // no block not sent before for this long

    // The 8-byte start packet "!ZA!" + the block count, little-endian.
    static QByteArray startPacket(quint32 uBlockCount);
    // The ready answer expected from a boot loader for a model index 1..5.
    static QByteArray readyAnswer(int iModelIndex);

    // How the run ended; Running until then. Safe from any thread.
    Outcome outcome() const { return Outcome(iOutcome.loadAcquire()); }
    // True once the boot loader has answered the start packet: from then on the
    // instrument's firmware is being replaced, and a run that ends before END
    // leaves it incomplete. Safe from any thread.
    bool transferStarted() const { return bTransferStarted.loadAcquire() != 0; }
    // Distinct blocks written so far, and the image's block count. Safe from any thread.
    int blocksSent() const { return iBlocksSent.loadAcquire(); }
    int blockCount() const { return iBlockCount.loadAcquire(); }

    // What a pilot must do after a run that ended during the transfer.
    static QString incompleteFirmwareAdvice();

signals:
    void resultReady(const QString &result);
    void progressPercentage(int Value, int Maximum);
    // Each empty poll for the boot loader's ready answer, just before its
    // "Waiting..." text: a reader that draws no live status can leave it out.
    void waiting(int iPoll);

protected:
    void run() override;

private:
    void transfer(ZTcomPort &link, const FirmwareFile &file);
    // Reads what has arrived into the inbox; false when nothing arrived within one poll.
    bool poll(ZTcomPort &link);
    // Takes the next whole message off the inbox: "READY"+digit, "RQ"+index or
    // "END"+3. Bytes that begin no message are dropped, so a stray byte never
    // shifts the messages behind it. Empty when no whole message is there yet.
    QByteArray takeMessage();
    // Keeps count (and the first few) of bytes that began no message.
    void noteForeign(const QByteArray &bytes);
    // Drops whatever the port holds and what was half received.
    void discardInput(ZTcomPort &link);
    void finish(Outcome outcome, const QString &strMessage = QString());
    // Ends a run that the boot loader had started: the bar shows the blocks sent,
    // and the message is followed by what to do about the incomplete firmware.
    void finishIncomplete(Outcome outcome, const QString &strMessage);
    void report(const QString &strMessage);
    // A boot loader that asks for blocks faster than the dialog can draw them must
    // not pile up progress reports: a burst passes, then about 100 a second.
    bool progressAllowed();

    QByteArray inbox;
    qint64 iForeignBytes = 0;   // bytes that began no boot loader message
    QByteArray foreignSample;   // the first of them, to show what answered
    QString strLastReport;
    QElapsedTimer progressClock;
    double dProgressTokens = 0;
    QAtomicInt iOutcome {Running};
    QAtomicInt bTransferStarted {0};
    QAtomicInt iBlocksSent {0};
    QAtomicInt iBlockCount {0};
};
