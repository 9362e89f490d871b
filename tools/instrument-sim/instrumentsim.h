// Stand-in for an instrument on a pseudo-terminal, so that the link can be tested
// through a real QSerialPort without hardware. It answers identification and
// acknowledges every sentence, checks each received line's checksum, keeps (and can
// log) every received line, and misbehaves on demand: refusals, silence, delays,
// junk, split replies, CR LF line ends, hang-ups, a device that only streams.
//
// The engine runs on its own thread with its own event loop: start() returns once
// the pseudo-terminal exists, stop() (or the destructor) joins the thread. Point
// the link at it with portEntry() in KXDESIGNER_SERIAL_PORTS.
//
// Extension point for other protocols (the firmware boot loader): setRawHandler()
// diverts every received byte chunk to a handler instead of the sentence parser;
// writeRaw() sends bytes back; runLater() runs a callback on the engine's thread
// after a delay (stalls, timed answers). The handler and callbacks run on the
// engine's thread; writeRaw() may be called from any thread.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <functional>

class QObject;
class QSocketNotifier;
class QThread;
class QTimer;
class QFile;

// What the stand-in plays: which instrument, and which faults it shows.
struct InstrumentSimConfig {
    enum Family { Older, Newer };

    Family family = Older;            // Older: FTDI vendor id, answers PZTSNP
    QString strModel = QStringLiteral("Orla");    // name reported to PZTSNP (any text)
    QString strSerial = QStringLiteral("10001");  // serial number reported to PZTSNP
    bool bNoSerialField = false;      // the PZTSNP answer stops before the serial field
    quint16 uProductId = 0;           // 0: 0x6001 for the older family, the model's id for the newer
    QString strLogPath;               // every received line is appended here when set

    // Faults. Sentences are counted from 1; identification requests do not count.
    int iNakAt = 0;                   // refuse the n-th sentence
    int iSilentAt = 0;                // no answer at all to the n-th sentence
    int iDelayMs = 0;                 // every reply this late
    int iDelayOnceAt = 0;             // the reply to the n-th sentence comes iDelayOnceMs later
    int iDelayOnceMs = 0;             // (replies stay in order: the ones after it wait behind it)
    int iJunkBytes = 0;               // this many junk bytes before every reply
    bool bSplitReplies = false;       // each reply in two writes, 30 ms apart
    bool bCrLf = false;               // replies end in CR LF instead of LF
    int iHangUpAfter = 0;             // close the line after answering the n-th sentence
    bool bMute = false;               // never answers anything (another device)
    int iStreamIntervalMs = 0;        // > 0: streams other sentences, never answers
    // What the device sends while no one has the port open waits in its own buffer
    // and goes out when the port is opened again, as a USB instrument holds it.
    // Otherwise it is lost, as on a plain serial line.
    bool bKeepOutput = false;

    quint16 vendorId() const;
    quint16 productId() const;
};

// Newer-family product id of a native model name ("SOREL QX"), 0 if none.
quint16 nativeProductIdForName(const QString &strModel);

class InstrumentSim
{
public:
    explicit InstrumentSim(const InstrumentSimConfig &config = InstrumentSimConfig());
    ~InstrumentSim();
    InstrumentSim(const InstrumentSim &) = delete;
    InstrumentSim &operator=(const InstrumentSim &) = delete;

    bool start(QString *pstrError = nullptr);
    void stop();
    bool isRunning() const;

    const InstrumentSimConfig &config() const { return cfg; }
    QString ptyPath() const { return strPtyPath; }
    // "path@vid:pid" for KXDESIGNER_SERIAL_PORTS.
    QString portEntry() const;

    // Every line received so far (without its line end), in order.
    QList<QByteArray> receivedLines() const;
    // Bodies of the received lines whose framing and checksum were correct.
    QList<QByteArray> receivedBodies() const;
    int badChecksumCount() const;
    bool isHungUp() const;
    // Blocks until at least iCount lines were received or iTimeoutMs passed.
    bool waitForLines(int iCount, int iTimeoutMs) const;

    // Raw-byte mode (see the class comment). An empty handler restores sentences.
    void setRawHandler(std::function<void(const QByteArray &)> handler);
    void writeRaw(const QByteArray &bytes);
    void runLater(int iDelayMs, std::function<void()> callback);
    // From a raw handler only (the engine's thread): bytes for the sentence side,
    // so that a handler can serve sentences and another protocol on one line.
    void feedSentences(const QByteArray &bytes) { handleBytes(bytes); }
    QThread *engineThread() const { return pThread; }

private:
    void runOnEngine(std::function<void()> fn, bool bWait);
    void onReadable();
    void onWritable();
    void pollForSlave();
    void handleBytes(const QByteArray &bytes);
    void handleLine(const QByteArray &line);
    // Returns how many milliseconds from now the reply goes out.
    int reply(const QByteArray &body, int iExtraDelayMs = 0);
    void sendReplyBytes(const QByteArray &bytes);
    void queueWrite(const QByteArray &bytes);
    void streamOne();
    void hangUp();
    void closeFds();

    InstrumentSimConfig cfg;
    QString strPtyPath;
    int iMasterFd = -1;
    QThread *pThread = nullptr;
    QObject *pContext = nullptr;           // lives on the engine thread; parent of its objects
    QSocketNotifier *pReadNotifier = nullptr;
    QSocketNotifier *pWriteNotifier = nullptr;
    QTimer *pSlavePoll = nullptr;          // while no one has the port open
    QTimer *pStreamTimer = nullptr;
    QFile *pLog = nullptr;
    QByteArray lineBuffer;
    QByteArray outBuffer;
    int iSentences = 0;
    int iStreamCount = 0;
    QElapsedTimer replyClock;              // started with the engine
    qint64 iReplyFreeAtMs = 0;             // on replyClock: when the last reply has gone out
    bool bHangUpPending = false;           // the line is being cut: nothing more is taken
    std::function<void(const QByteArray &)> rawHandler;

    mutable QMutex mutex;                  // guards the fields below
    mutable QWaitCondition linesArrived;
    QList<QByteArray> lines;
    QList<QByteArray> bodies;
    int iBadChecksums = 0;
    bool bHungUp = false;
};
