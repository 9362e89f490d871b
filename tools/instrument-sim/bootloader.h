// The stand-in's firmware boot loader: the instrument's side of the block-request
// upload. It takes the start packet ("!ZA!" + block count), answers "READY" and a
// model digit, asks for blocks in a chosen order, checks every block it gets,
// keeps the received image (and writes it to a file) and ends with "END".
// On demand it answers with a wrong digit, never answers, goes quiet once to
// force a restart, or asks for blocks beyond the count.
//
// BootLoader::feed() is the whole protocol on bytes, with no port; attach() puts
// it on an InstrumentSim's raw-byte extension point.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

class InstrumentSim;

struct BootLoaderConfig {
    char cModelDigit = 0;            // digit after READY; 0: the model index of the stand-in's product id
    bool bOrderGiven = false;        // false: blocks 0 .. count-1 in turn
    QList<quint32> order;            // block indexes to ask for (repeats, beyond the count, or none)
    QString strImagePath;            // the received image is written here at END
    int iStallAfter = 0;             // > 0: after this many received blocks go quiet once
    bool bMute = false;              // never answers the start packet
    int iSplitDelayMs = 0;           // > 0: every answer in two writes, the second this much later
    QByteArray strayBeforeReady;     // sent once, before the first READY (line noise at power-up)
    bool bNeverEnd = false;          // after the last block, asks for the first again instead of END

    // Reads "0,1,0,2" (or "" for no requests at all) into order; false on a bad number.
    bool setOrder(const QString &strOrder);
};

// The check the boot loader expects after each 1028-byte block, worked out
// byte-wise here on purpose, apart from the editor's word-wise code.
quint16 bootLoaderBlockCheck(const QByteArray &record);

class BootLoader
{
public:
    static constexpr int BlockSize = 1028;
    static constexpr int PacketSize = BlockSize + 2;

    explicit BootLoader(const BootLoaderConfig &config = BootLoaderConfig());
    ~BootLoader();
    BootLoader(const BootLoader &) = delete;
    BootLoader &operator=(const BootLoader &) = delete;

    // Diverts the stand-in's received bytes here; the digit defaults to its product id's model index.
    // bOnRequest: the stand-in answers sentences until a start packet comes,
    // serves that upload, and answers sentences again after END.
    void attach(InstrumentSim &sim, bool bOnRequest = false);
    void detach();

    // The protocol: bytes from the editor in, the bytes to answer out.
    QByteArray feed(const QByteArray &bytes);

    // What happened, in order: "start 3", "ready 5", "request 0", "block 0",
    // "bad check 2", "restart", "stall", "end". Safe from any thread.
    QStringList events() const;
    int startCount() const;              // start packets received
    QList<quint32> receivedBlocks() const; // indexes of the blocks that passed the check, in order
    int badCheckCount() const;
    QByteArray receivedImage() const;    // count * 1028 bytes; blocks never received stay zero
    bool isFinished() const;             // "END" sent and no new start since

private:
    enum State { AwaitStart, AwaitBlock, Quiet };
    void handleStart(quint32 uCount, QByteArray &out);
    void handleBlock(const QByteArray &packet, QByteArray &out);
    void askNext(QByteArray &out);
    void note(const QString &event);

    BootLoaderConfig cfg;
    InstrumentSim *pSim = nullptr;
    QByteArray pending;
    State state = AwaitStart;
    bool bSession = false;
    bool bStalled = false;
    bool bStraySent = false;
    bool bUpdating = false;      // on request: an upload runs
    quint32 uBlockCount = 0;
    QList<quint32> sessionOrder; // the order of this upload (the default one spelled out)
    int iNextOrder = 0;          // next entry of sessionOrder to ask for
    quint32 uRequestedBlock = 0; // the block asked for last
    int iBlocksReceived = 0;

    mutable QMutex mutex;        // guards the observations below
    QStringList eventList;
    int iStarts = 0;
    QList<quint32> blocks;
    int iBadChecks = 0;
    QByteArray image;
    bool bFinished = false;
};
