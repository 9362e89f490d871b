#include "firmware/firmwaretodevice.h"

#include "firmware/firmwarefile.h"
#include "link/instrumentmodels.h"
#include "link/ztcomport.h"

#include <QBitArray>
#include <QLoggingCategory>
#include <QtEndian>

#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcFirmware, "kx.firmware", QtInfoMsg)

namespace {
constexpr int MessageSize = 6;
// The heads every boot loader message starts with.
const char *const MessageHeads[] = {"READY", "RQ", "END"};
// More than any boot loader says between two polls; junk beyond it is dropped.
constexpr int InboxLimit = 4096;

QString modelWord(int iIndex)
{
    int count = 0;
    const InstrumentModel *models = instrumentModels(&count);
    for (int i = 0; i < count; ++i)
        if (models[i].iIndex == iIndex)
            return QString::fromLatin1(models[i].strName);
    return QString();
}
} // namespace

firmwareToDevice::firmwareToDevice(QObject *parent)
    : QThread(parent)
{
}

QByteArray firmwareToDevice::startPacket(quint32 uBlockCount)
{
    QByteArray packet("!ZA!", 4);
    packet.resize(8);
    qToLittleEndian<quint32>(uBlockCount, packet.data() + 4);
    return packet;
}

QByteArray firmwareToDevice::readyAnswer(int iModelIndex)
{
    return QByteArray("READY") + char('0' + iModelIndex);
}

void firmwareToDevice::report(const QString &strMessage)
{
    // A boot loader that answers at once must not flood the dialog with the
    // same text thousands of times a second.
    if (strMessage == strLastReport)
        return;
    strLastReport = strMessage;
    emit resultReady(strMessage);
}

bool firmwareToDevice::progressAllowed()
{
    constexpr double Burst = 64;
    constexpr double PerMs = 0.1;
    if (!progressClock.isValid()) {
        progressClock.start();
        dProgressTokens = Burst;
    }
    dProgressTokens = qMin(Burst, dProgressTokens + double(progressClock.restart()) * PerMs);
    if (dProgressTokens < 1)
        return false;
    dProgressTokens -= 1;
    return true;
}

void firmwareToDevice::finish(Outcome outcome, const QString &strMessage)
{
    if (!strMessage.isEmpty())
        report(strMessage);
    iOutcome.storeRelease(outcome);
}

void firmwareToDevice::run()
{
    iOutcome.storeRelease(Running);
    strLastReport.clear();
    inbox.clear();
    progressClock.invalidate();
    FirmwareFile file;
    const FirmwareFile::HeaderResult header = file.OpenHeader(strFileName);
    if (header != FirmwareFile::HeaderOk) {
        finish(FileRejected, FirmwareFile::messageFor(header));
        return;
    }

    ZTcomPort link;
    if (!link.ConnectToInstrument()) {
        QString strMessage = tr("No instrument is connected!");
        Outcome outcome = NoInstrument;
        if (link.connectProblem() != ZTcomPort::NoProblem) {
            strMessage += QLatin1Char(' ') + link.problemText();
            outcome = link.connectProblem() == ZTcomPort::PortDenied ? PortDenied : PortBusy;
        }
        finish(outcome, strMessage);
        return;
    }
    // Older instruments take their firmware another way: never send it to them.
    if (!file.isNewerFamily()) {
        finish(OlderFamily, tr("Firmware for the older instruments cannot be sent over USB."));
        return;
    }
    if (file.modelCode() != link.iModelCode) {
        finish(NotForInstrument, tr("This firmware is not for the %1").arg(link.instrumentName()));
        return;
    }
    switch (file.LoadImage()) {
    case FirmwareFile::ImageOk:
        break;
    case FirmwareFile::ImageTooLarge:
        finish(ImageTooLarge, tr("Firmware file too large."));
        return;
    case FirmwareFile::ImageUnreadable:
        finish(ImageUnreadable, tr("The firmware file cannot be read."));
        return;
    }

    transfer(link, file);
    file.Close();
}

bool firmwareToDevice::poll(ZTcomPort &link)
{
    if (!link.HasData(iPollWait))
        return false;
    char chunk[256];
    const qint32 iRead = link.Read(chunk, sizeof chunk);
    // A port that claims data but yields none counts as silent, so that a
    // vanished device still runs into the restart instead of spinning here.
    if (iRead <= 0)
        return false;
    inbox.append(chunk, iRead);
    if (inbox.size() > InboxLimit)
        inbox.remove(0, inbox.size() - MessageSize);
    return true;
}

QByteArray firmwareToDevice::takeMessage()
{
    int iFirst = -1;
    for (const char *head : MessageHeads) {
        const int at = inbox.indexOf(head);
        if (at >= 0 && (iFirst < 0 || at < iFirst))
            iFirst = at;
    }
    if (iFirst < 0) {
        // Keep only an end that may still grow into a head ("RE", "EN", "R").
        int keep = 0;
        for (const char *head : MessageHeads) {
            const QByteArray h(head);
            for (int n = qMin(h.size() - 1, inbox.size()); n > keep; --n)
                if (inbox.endsWith(h.left(n))) {
                    keep = n;
                    break;
                }
        }
        if (inbox.size() > keep)
            qCDebug(lcFirmware) << "dropped" << inbox.left(inbox.size() - keep).toHex();
        inbox = inbox.right(keep);
        return QByteArray();
    }
    if (iFirst > 0) {
        qCDebug(lcFirmware) << "dropped" << inbox.left(iFirst).toHex();
        inbox.remove(0, iFirst);
    }
    if (inbox.size() < MessageSize)
        return QByteArray();
    const QByteArray message = inbox.left(MessageSize);
    inbox.remove(0, MessageSize);
    return message;
}

void firmwareToDevice::discardInput(ZTcomPort &link)
{
    char chunk[256];
    // Bounded: a device that never stops talking must not hold the restart.
    for (int i = 0; i < 64 && link.HasData(0); ++i)
        if (link.Read(chunk, sizeof chunk) <= 0)
            break;
    inbox.clear();
}

void firmwareToDevice::transfer(ZTcomPort &link, const FirmwareFile &file)
{
    const quint32 uBlockCount = file.blockCount();
    const QByteArray start = startPacket(uBlockCount);
    const QByteArray expectedReady = readyAnswer(file.modelIndex());
    uchar packet[Firmware::PacketSize];
    QBitArray sent(int(qMin<quint32>(uBlockCount, Firmware::ImageLimit / Firmware::BlockSize + 1)));
    int iState = 0;
    int iRetry = 0;
    int iWrongModel = 0;
    bool bAnswered = false;
    QElapsedTimer sinceFirstStart;   // for the silent bound
    QElapsedTimer sinceLastStart;    // for the pace of restarts
    QElapsedTimer sinceNewBlock;     // for the bound on a boot loader that never finishes

    while (iOutcome.loadAcquire() == Running) {
        // The dialog's close must act at once, whatever the boot loader does.
        if (isInterruptionRequested()) {
            finish(Stopped);
            break;
        }
        if (!bAnswered && sinceFirstStart.isValid() && sinceFirstStart.elapsed() >= iSilentLimitMs) {
            finish(NoBootLoader, tr("No boot loader answered for %1 s: switch the instrument on in update "
                                    "mode and press Send again.").arg(iSilentLimitMs / 1000));
            break;
        }
        if (bAnswered && sinceNewBlock.elapsed() >= iStuckLimitMs) {
            finish(NeverFinished, tr("The boot loader asked for no new block for %1 s: switch the instrument "
                                     "off and on in update mode and press Send again.").arg(iStuckLimitMs / 1000));
            break;
        }

        switch (iState) {
        case 0: {
            if (sinceLastStart.isValid() && sinceLastStart.elapsed() < iRestartGapMs) {
                msleep(ulong(qBound<qint64>(1, iRestartGapMs - sinceLastStart.elapsed(), 20)));
                break;
            }
            // Whatever arrived before the restart belongs to the previous attempt.
            discardInput(link);
            link.Flush();
            report(tr("Starting..."));
            link.Write(start.constData(), start.size());
            if (!link.WaitWritten(iStartWriteWait)) {
                finish(NotResponding, tr("Instrument not responding."));
                break;
            }
            sinceLastStart.start();
            if (!sinceFirstStart.isValid())
                sinceFirstStart.start();
            iRetry = 0;
            iState = 1;
            break;
        }

        case 1: {
            QByteArray message = takeMessage();
            bool bArrived = false;
            if (message.isEmpty()) {
                bArrived = poll(link);
                message = takeMessage();
            }
            if (message.isEmpty()) {
                // Bytes that make no message count as no answer, or junk would hold us here.
                ++iRetry;
                if (!bArrived) {
                    qCDebug(lcFirmware).noquote() << QStringLiteral("Timeout...%1").arg(iRetry);
                    report(tr("Waiting...%1").arg(iRetry));
                }
                if (iRetry > iReadyRetries)
                    iState = 0;
                break;
            }
            iRetry = 0;
            if (!bAnswered) {
                bAnswered = true;
                sinceNewBlock.start();
            }
            report(tr("Programing..."));
            qCDebug(lcFirmware).noquote() << QStringLiteral("Data...[%1]").arg(QString::fromLatin1(message));
            if (message == expectedReady) {
                qCDebug(lcFirmware) << "move to state 3";
                iWrongModel = 0;
                iState = 3;
            } else if (message.startsWith("READY")) {
                const int iIndex = message.at(5) - '0';
                if (++iWrongModel >= iWrongModelLimit) {
                    const QString strFor = modelWord(file.modelIndex());
                    const QString strSeen = modelWord(iIndex);
                    finish(WrongModel, strSeen.isEmpty()
                               ? tr("The instrument in update mode reports model %1; this firmware is for the %2.")
                                     .arg(QString::fromLatin1(message.mid(5).toHex()), strFor)
                               : tr("The instrument in update mode reports model %1 (%2); this firmware is for the %3.")
                                     .arg(iIndex).arg(strSeen, strFor));
                    break;
                }
                iState = 0;
            } else {
                iState = 0;
            }
            break;
        }

        case 3: {
            QByteArray message = takeMessage();
            if (message.isEmpty()) {
                poll(link);
                message = takeMessage();
            }
            if (message.isEmpty()) {
                ++iRetry;
                if (iRetry > iTransferRetries) {
                    std::printf("Data timeout...%u\n", unsigned(iRetry));
                    std::fflush(stdout);
                    iState = 0;
                }
                break;
            }
            qCDebug(lcFirmware) << "reading...";
            iRetry = 0;

            if (message.startsWith("RQ")) {
                const quint32 uIndex = qFromLittleEndian<quint32>(message.constData() + 2);
                qCDebug(lcFirmware).noquote() << QStringLiteral("Requested...%1\n").arg(uIndex);
                const uchar *pRecord = file.blockRecord(uIndex);
                if (!pRecord) {
                    // Beyond the image: nothing of ours can answer it, so start over
                    // and let the boot loader decide again.
                    qCDebug(lcFirmware).noquote() << QStringLiteral("unexpected...[%1] beyond %2 blocks").arg(uIndex).arg(uBlockCount);
                    iState = 0;
                    break;
                }
                std::memcpy(packet, pRecord, Firmware::BlockSize);
                const quint16 uCheck = firmwareBlockCheck(pRecord);
                qToLittleEndian<quint16>(uCheck, packet + Firmware::BlockSize);
                qCDebug(lcFirmware).noquote() << QStringLiteral("CRC...%1\n").arg(uCheck);
                const qint32 iWritten = link.Write(reinterpret_cast<const char *>(packet), Firmware::PacketSize);
                link.WaitWritten(iBlockWriteWait);
                if (progressAllowed())
                    emit progressPercentage(int(uIndex), int(uBlockCount));
                if (int(uIndex) < sent.size() && !sent.testBit(int(uIndex))) {
                    sent.setBit(int(uIndex));
                    sinceNewBlock.start();
                }
                const quint32 uAddress = qFromLittleEndian<quint32>(pRecord);
                if (uAddress & Firmware::SecondaryTarget)
                    qCDebug(lcFirmware) << "secondary:";
                qCDebug(lcFirmware).noquote() << QStringLiteral("wrote %1 for address [%2]\n")
                                                     .arg(iWritten).arg(uAddress & ~Firmware::SecondaryTarget);
            } else if (message.startsWith("END")) {
                qCDebug(lcFirmware) << "Done";
                emit progressPercentage(int(uBlockCount), int(uBlockCount));
                finish(Done, tr("Done"));
            } else {
                qCDebug(lcFirmware).noquote() << QStringLiteral("unexpected...[%2]").arg(qFromLittleEndian<quint16>(message.constData()));
                iState = 0;
            }
            break;
        }
        }
    }
}
