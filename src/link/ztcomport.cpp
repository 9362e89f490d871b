#include "link/ztcomport.h"

#include "link/instrumentmodels.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QSerialPortInfo>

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

ZTcomPort::ZTcomPort()
    : port(new QSerialPort), parser(strModel, strSerial)
{
}

ZTcomPort::~ZTcomPort()
{
    if (port->isOpen())
        port->close();
    delete port;
}

bool ZTcomPort::isOpen() const
{
    return port->isOpen();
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
    if (port->open(QIODevice::ReadWrite))
        return true;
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
    SendSentence("PZTSNP");
    if (ReadReply(10) == ReplyIdentified && !strModel.isEmpty()) {
        iModelCode = modelCodeForReportedName(strModel);
        strUsbIds = QStringLiteral("%1:%2").arg(entry.uVendorId, 4, 16, QLatin1Char('0'))
                        .arg(entry.uProductId, 4, 16, QLatin1Char('0'));
        return true;
    }
    if (port->isOpen())
        port->close();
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
    if (openPort(entry))
        return true;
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
    clearIdentity();
    problem = NoProblem;
    strProblemPort.clear();
    for (const SerialPortEntry &entry : entries) {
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
    if (port->isOpen())
        port->write(line);
    ParseChar('$');
}

int ZTcomPort::ReadReply(int iWait)
{
    const int waitMs = qMax(0, iWait) * 100;
    QElapsedTimer total;
    total.start();
    const qint64 limitMs = qint64(waitMs) * ReplyTotalWaitFactor;
    char chunk[64];
    for (;;) {
        if (!port->isOpen())
            return 0;
        // Bytes already buffered are read at once: an answer that arrived together
        // with earlier bytes must not wait for further bytes that never come.
        if (port->bytesAvailable() <= 0) {
            const qint64 left = limitMs - total.elapsed();
            if (left <= 0 || !port->waitForReadyRead(int(qMin<qint64>(waitMs, left))))
                return 0;
        }
        const qint64 got = port->read(chunk, sizeof chunk);
        if (got < 0)
            return 0;
        for (qint64 i = 0; i < got; ++i) {
            const char c = chunk[i];
            const int code = ParseChar(c);
            if ((c == '\r' || c == '\n') && code != 0)
                return code;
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
