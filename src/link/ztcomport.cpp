#include "link/ztcomport.h"

#include "link/instrumentmodels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSet>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcLink, "kx.link", QtInfoMsg)

QList<SerialPortEntry> parseSerialPortList(const QString &strList)
{
    QList<SerialPortEntry> entries;
    const QStringList parts = strList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        SerialPortEntry entry;
        const int at = part.lastIndexOf(QLatin1Char('@'));
        entry.strPath = (at < 0 ? part : part.left(at)).trimmed();
        if (entry.strPath.isEmpty())
            continue;
        if (at >= 0) {
            const QStringList ids = part.mid(at + 1).split(QLatin1Char(':'));
            bool ok = false;
            const uint vid = ids.value(0).trimmed().toUInt(&ok, 16);
            if (ok && vid <= 0xFFFF) {
                entry.bHasVendor = true;
                entry.uVendorId = quint16(vid);
            }
            const uint pid = ids.value(1).trimmed().toUInt(&ok, 16);
            if (ids.size() > 1 && ok && pid <= 0xFFFF) {
                entry.bHasProduct = true;
                entry.uProductId = quint16(pid);
            }
        }
        entries << entry;
    }
    return entries;
}

QList<SerialPortEntry> listSerialPorts()
{
    if (qEnvironmentVariableIsSet("KXDESIGNER_SERIAL_PORTS"))
        return parseSerialPortList(qEnvironmentVariable("KXDESIGNER_SERIAL_PORTS"));
    QList<SerialPortEntry> entries;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry entry;
        entry.strPath = info.systemLocation();
        entry.bHasVendor = info.hasVendorIdentifier();
        entry.uVendorId = info.vendorIdentifier();
        entry.bHasProduct = info.hasProductIdentifier();
        entry.uProductId = info.productIdentifier();
        entries << entry;
    }
    return entries;
}

namespace {
// The devices that links of this program hold open. Another link (a firmware
// upload during a layout upload) must neither open one of them nor blame
// another program for it.
QMutex heldMutex;
QSet<QString> heldDevices;

QString devicePath(const QString &strPath)
{
    const QString path = strPath.startsWith(QLatin1Char('/')) ? strPath : QStringLiteral("/dev/") + strPath;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}
}

ZTcomPort::ZTcomPort()
    : port(new QSerialPort), parser(strModel, strSerial)
{
}

ZTcomPort::~ZTcomPort()
{
    closePort();
    delete port;
}

bool ZTcomPort::isOpen() const
{
    return port->isOpen();
}

bool ZTcomPort::isLineLost() const
{
    return bLineLost;
}

bool ZTcomPort::interrupted()
{
    if (!bInterrupted && interruptCheck && interruptCheck())
        bInterrupted = true;
    return bInterrupted;
}

void ZTcomPort::closePort()
{
    if (port->isOpen())
        port->close();
    if (!strHeldPath.isEmpty()) {
        QMutexLocker lock(&heldMutex);
        heldDevices.remove(strHeldPath);
        strHeldPath.clear();
    }
}

void ZTcomPort::discardInput(int iSettleMs)
{
    if (!port->isOpen())
        return;
    port->clear(QSerialPort::Input);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < iSettleMs && !interrupted()) {
        const int left = int(iSettleMs - settle.elapsed());
        if (port->waitForReadyRead(qBound(1, left, WaitSliceMs)))
            port->readAll();
        else if (port->error() != QSerialPort::NoError && port->error() != QSerialPort::TimeoutError)
            break;
    }
    port->clearError();
}

void ZTcomPort::clearIdentity()
{
    // Nothing a port before this one said may name the instrument on this one.
    strModel.clear();
    strSerial.clear();
    iModelCode = 0;
    strUsbIds.clear();
}

bool ZTcomPort::openPort(const SerialPortEntry &entry)
{
    const QString device = devicePath(entry.strPath);
    {
        QMutexLocker lock(&heldMutex);
        if (heldDevices.contains(device)) {
            // Not even tried: the system may let root open it twice, and a second
            // link on the line would break the upload under way.
            qCDebug(lcLink) << entry.strPath << "is held by an upload of this program";
            if (problem == NoProblem || problem == PortBusy) {
                problem = PortInUseHere;
                strProblemPort = device;
            }
            return false;
        }
        if (port->open(QIODevice::ReadWrite)) {
            heldDevices.insert(device);
            strHeldPath = device;
            bLineLost = false;
            return true;
        }
    }
    qCDebug(lcLink) << "could not open" << entry.strPath << port->errorString();
    if (port->error() != QSerialPort::PermissionError || problem != NoProblem)
        return false;
    // The toolkit reports a port we may not open and one that another program
    // holds (its lock file, or an exclusive open) alike; the file's own access
    // rights tell them apart.
    const QByteArray path = QFile::encodeName(entry.strPath.startsWith(QLatin1Char('/'))
                                                  ? entry.strPath
                                                  : QStringLiteral("/dev/") + entry.strPath);
    problem = ::access(path.constData(), R_OK | W_OK) == 0 ? PortBusy : PortDenied;
    strProblemPort = QString::fromLocal8Bit(path);
    return false;
}

bool ZTcomPort::openOlderFamily(const SerialPortEntry &entry)
{
    clearIdentity();
    port->setPortName(entry.strPath);
    port->setBaudRate(QSerialPort::Baud57600, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setFlowControl(QSerialPort::NoFlowControl);
    // A port that does not open simply gives no reply below.
    openPort(entry);
    // What the device still had to say to an earlier, abandoned run is not its
    // answer to this question.
    discardInput();
    SendSentence("PZTSNP");
    if (ReadReply(10) == ReplyIdentified && !strModel.isEmpty()) {
        iModelCode = modelCodeForReportedName(strModel);
        strUsbIds = QStringLiteral("%1:%2").arg(entry.uVendorId, 4, 16, QLatin1Char('0'))
                        .arg(entry.uProductId, 4, 16, QLatin1Char('0'));
        return true;
    }
    closePort();
    clearIdentity();
    return false;
}

bool ZTcomPort::openNewerFamily(const SerialPortEntry &entry)
{
    clearIdentity();
    port->setPortName(entry.strPath);
    if (entry.bHasProduct)
        lookupNativeProduct(entry.uProductId, &iModelCode, &strModel);
    strUsbIds = QStringLiteral("%1:%2").arg(entry.uVendorId, 4, 16, QLatin1Char('0'))
                    .arg(entry.uProductId, 4, 16, QLatin1Char('0'));
    if (openPort(entry)) {
        // A reply kept from an earlier, abandoned run would be taken for the
        // answer to the first sentence: there is no question to tell them apart.
        discardInput(NativeSettleMs);
        if (!bInterrupted)
            return true;
        closePort();
    }
    clearIdentity();
    return false;
}

QString ZTcomPort::instrumentName() const
{
    if (!strModel.isEmpty() || strUsbIds.isEmpty())
        return strModel;
    return QCoreApplication::translate("ZTcomPort", "instrument %1").arg(strUsbIds);
}

QString ZTcomPort::problemText() const
{
    switch (problem) {
    case PortDenied:
        return QCoreApplication::translate("ZTcomPort",
                                           "You may not open %1: add your user to the dialout group: "
                                           "sudo usermod -aG dialout $USER, then log in again.")
            .arg(strProblemPort);
    case PortBusy:
        return QCoreApplication::translate("ZTcomPort",
                                           "%1 is in use by another program: close that program and try again.")
            .arg(strProblemPort);
    case PortInUseHere:
        return QCoreApplication::translate("ZTcomPort",
                                           "An upload to the instrument on %1 is in progress: "
                                           "wait until it has ended and try again.")
            .arg(strProblemPort);
    case NoProblem:
        break;
    }
    return QString();
}

int ZTcomPort::ConnectToInstrument()
{
    return ConnectToInstrument(listSerialPorts());
}

int ZTcomPort::ConnectToInstrument(const QList<SerialPortEntry> &entries)
{
    closePort();
    clearIdentity();
    problem = NoProblem;
    strProblemPort.clear();
    bInterrupted = false;
    for (const SerialPortEntry &entry : entries) {
        if (interrupted())
            return 0;
        if (!entry.bHasVendor) {
            qCDebug(lcLink) << "no vendor!!";
            continue;
        }
        if (entry.uVendorId == FtdiVendorId) {
            if (openOlderFamily(entry)) {
                problem = NoProblem;   // a refused port before it no longer matters
                strProblemPort.clear();
                return 1;
            }
        } else if (entry.uVendorId == NativeVendorId) {
            // The first native instrument ends the search, whether it opens or not.
            return openNewerFamily(entry) ? 1 : 0;
        }
    }
    return 0;
}

void ZTcomPort::SendSentence(const char *body)
{
    SendSentence(QByteArray(body ? body : ""));
}

void ZTcomPort::SendSentence(const QByteArray &body)
{
    const QByteArray line = frameSentence(body);
    const int nul = body.indexOf('\0');
    iExpectedKind = replyKindForBody(nul < 0 ? body : body.left(nul));
    if (port->isOpen()) {
        port->write(line);
        // Out now: the wait for the reply may begin with bytes already buffered.
        port->flush();
    }
    ParseChar('$');
}

// A failed wait or read that is not a time-out: the line went away under the port.
static bool isLineGone(QSerialPort::SerialPortError error)
{
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

int ZTcomPort::ReadReply(int iWait)
{
    bInterrupted = false;
    const qint64 waitMs = qint64(qMax(0, iWait)) * 100;
    const qint64 limitMs = waitMs * ReplyTotalWaitFactor;
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;   // since the last byte
    quiet.start();
    char chunk[64];
    for (;;) {
        if (!port->isOpen())
            return 0;
        // Bytes already buffered are read at once: an answer that arrived together
        // with earlier bytes must not wait for further bytes that never come.
        if (port->bytesAvailable() <= 0) {
            const qint64 left = qMin(limitMs - total.elapsed(), waitMs - quiet.elapsed());
            if (left <= 0 || interrupted())
                return 0;
            if (!port->waitForReadyRead(int(qMin<qint64>(left, WaitSliceMs)))) {
                if (isLineGone(port->error())) {
                    bLineLost = true;
                    return 0;
                }
                continue;
            }
            quiet.restart();
        }
        const qint64 got = port->read(chunk, sizeof chunk);
        if (got < 0) {
            bLineLost = isLineGone(port->error());
            return 0;
        }
        for (qint64 i = 0; i < got; ++i) {
            const char c = chunk[i];
            const int code = ParseChar(c);
            if ((c == '\r' || c == '\n') && code != 0) {
                // A reply of another kind answers an earlier sentence (or a question
                // of an earlier run): passed over, it is not this sentence's answer.
                if (iExpectedKind != 0 && parser.sentenceKind() != iExpectedKind)
                    continue;
                return code;
            }
        }
        if (total.elapsed() >= limitMs)
            return 0;
    }
}

int ZTcomPort::ParseChar(char c)
{
    return parser.ParseChar(c);
}

int ZTcomPort::HasData(int iWait)
{
    if (!port->isOpen())
        return 0;
    const qint64 available = port->bytesAvailable();
    if (available > 0) {
        qCDebug(lcLink) << QStringLiteral("have data %1").arg(available);
        return 1;
    }
    return port->waitForReadyRead(qMax(0, iWait) * 100) ? 1 : 0;
}

bool ZTcomPort::WaitWritten(int iWait)
{
    if (!port->isOpen())
        return false;
    if (port->bytesToWrite() == 0)
        return true;
    return port->waitForBytesWritten(qMax(0, iWait) * 100);
}

void ZTcomPort::Flush()
{
    if (port->isOpen())
        port->flush();
}

qint32 ZTcomPort::Read(char *buffer, qint32 iCount)
{
    if (!port->isOpen() || iCount <= 0)
        return 0;
    return qint32(port->read(buffer, iCount));
}

qint32 ZTcomPort::Write(const char *buffer, qint32 iCount)
{
    if (!port->isOpen() || iCount <= 0)
        return 0;
    return qint32(port->write(buffer, iCount));
}
