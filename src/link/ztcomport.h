// The editor's one connection to an instrument: finds the instrument among the
// serial ports, opens and identifies it, frames and writes sentences, parses the
// replies, and offers raw byte access for the firmware upload.
//
// Blocking throughout: create it on the stack of a worker thread (command sender,
// firmware upload), never on the GUI thread. Destroying it closes the port.
// Every wait is given in tenths of a second.
#pragma once

#include "link/sentenceframing.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSerialPort;

// One entry of the port list: the system's ports, or KXDESIGNER_SERIAL_PORTS.
struct SerialPortEntry {
    QString strPath;            // port name or absolute device path
    bool bHasVendor = false;
    quint16 uVendorId = 0;
    bool bHasProduct = false;
    quint16 uProductId = 0;
};

// Parses "path@vid:pid;path@vid:pid" (hexadecimal ids, in order). An entry without
// "@" or with an unreadable vendor id counts as a port without a vendor.
QList<SerialPortEntry> parseSerialPortList(const QString &strList);

// KXDESIGNER_SERIAL_PORTS when set (even empty: then no ports), else the system's
// ports from QSerialPortInfo in the order the system gives them.
QList<SerialPortEntry> listSerialPorts();

class ZTcomPort : public QObject
{
    Q_OBJECT
public:
    // Total bound of one ReadReply call, as a multiple of its wait: a device that
    // keeps sending lines without ever answering cannot hold the caller for ever.
    static constexpr int ReplyTotalWaitFactor = 2;

    ZTcomPort();
    ~ZTcomPort() override;

    // Longest single wait of the link: every wait is cut into slices this long,
    // so that an interruption (see setInterruptCheck) ends it promptly.
    static constexpr int WaitSliceMs = 50;
    // After a native port opens, input is discarded for this long: replies the
    // device kept from an earlier, abandoned run come in just after the open.
    static constexpr int NativeSettleMs = 100;

    // Why the last ConnectToInstrument found nothing to talk to.
    enum ConnectProblem {
        NoProblem,        // connected, or simply no instrument on the list
        PortDenied,       // a port exists but the user may not open it
        PortBusy,         // a port exists but another program holds it
        PortInUseHere,    // an upload of this program holds the port
    };

    // Walks the port list: FTDI ports are opened at 57600 baud, their input is
    // discarded and they are asked "PZTSNP" (1 s for the answer); the first
    // native-vendor port ends the search. 1 connected.
    int ConnectToInstrument();
    // The same walk over a given list (the companion program asks port by port).
    int ConnectToInstrument(const QList<SerialPortEntry> &entries);

    // Frames and writes one body (at most 255 characters, cut at a NUL), then resets
    // the reply parser for the reply to come. Not waited for.
    void SendSentence(const char *body);
    void SendSentence(const QByteArray &body);

    // Reads in chunks of 64 bytes until a line ends with a reply code, until no byte
    // arrives within iWait tenths, or until iWait * ReplyTotalWaitFactor tenths have
    // passed in all. Returns the code (0 none, 1 identified, 15 ACK, 16 NAK).
    // Only a reply to the last sentence sent counts (its tag, see replyKindForBody):
    // a late reply to an earlier one is passed over.
    int ReadReply(int iWait);

    // Called during every wait, about every WaitSliceMs; once it returns true the
    // wait ends as if nothing came, and wasInterrupted() tells so. Lets the
    // owner of a blocking link stop it from another thread.
    void setInterruptCheck(std::function<bool()> check) { interruptCheck = std::move(check); }
    // True when the last ConnectToInstrument or ReadReply ended on the interrupt check.
    bool wasInterrupted() const { return bInterrupted; }
    // True when the line went away under the open port (the cable pulled, the
    // device gone): nothing more can be sent or read.
    bool isLineLost() const;

    // One step of the reply parser.
    int ParseChar(char c);

    // 1 when bytes can be read now or arrive within iWait tenths.
    int HasData(int iWait);
    // True when every written byte left within iWait tenths.
    bool WaitWritten(int iWait);
    void Flush();
    qint32 Read(char *buffer, qint32 iCount);
    qint32 Write(const char *buffer, qint32 iCount);

    bool isOpen() const;

    QString strModel;    // reported (older) or derived (newer) model name
    QString strSerial;   // serial number from the identification reply (older only)
    int iModelCode = 0;  // model code, 0 when not determined
    QString strUsbIds;   // "vvvv:pppp" of the connected port, for instruments without a name

    ConnectProblem connectProblem() const { return problem; }
    // The connected instrument as messages name it: its model name, or its USB
    // ids when it has none ("instrument 1209:beef").
    QString instrumentName() const;
    // What to do about connectProblem(), for the user; empty when there is none.
    QString problemText() const;

private:
    bool openOlderFamily(const SerialPortEntry &entry);
    bool openNewerFamily(const SerialPortEntry &entry);
    void clearIdentity();
    // Opens the port; a refusal is kept as the reason to give the user.
    bool openPort(const SerialPortEntry &entry);
    void closePort();
    // Drops whatever the port has received so far, and what arrives within iSettleMs.
    void discardInput(int iSettleMs = 0);
    bool interrupted();

    ConnectProblem problem = NoProblem;
    QString strProblemPort;
    QString strHeldPath;      // the device this link holds open, for PortInUseHere
    int iExpectedKind = 0;    // reply kind of the last sentence sent
    std::function<bool()> interruptCheck;
    bool bInterrupted = false;
    bool bLineLost = false;

    QSerialPort *port;
    ReplyParser parser;
};
