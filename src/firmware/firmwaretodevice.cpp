#include "firmware/firmwaretodevice.h"

#include "firmware/firmwarefile.h"
#include "link/instrumentmodels.h"
#include "link/ztcomport.h"

#include <QBitArray>
#include <QLoggingCategory>
#include <QtEndian>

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

// The wrong-model text for the character after READY: a digit of a model names
// the model; any other character is shown as what it is, never as its code.
QString wrongModelText(char cSeen, int iFor)
{
    const QString strFor = modelWord(iFor);
    if (cSeen >= '0' && cSeen <= '9') {
        const int iIndex = cSeen - '0';
        const QString strSeen = modelWord(iIndex);
        if (!strSeen.isEmpty())
            return firmwareToDevice::tr("The instrument in update mode reports model %1 (%2); this firmware is for the %3.")
                .arg(iIndex).arg(strSeen, strFor);
        return firmwareToDevice::tr("The instrument in update mode reports model %1, which is no known model (1 to 5); "
                                    "this firmware is for the %2.").arg(iIndex).arg(strFor);
    }
    const uchar uSeen = uchar(cSeen);
    const QString strShown = uSeen > 0x20 && uSeen < 0x7F
        ? QStringLiteral("\"%1\"").arg(QLatin1Char(cSeen))
        : firmwareToDevice::tr("the byte 0x%1").arg(uSeen, 2, 16, QLatin1Char('0'));
    return firmwareToDevice::tr("The instrument in update mode answers %1 where its model digit (1 to 5) belongs; "
                                "this firmware is for the %2.").arg(strShown, strFor);
}

// A few of the bytes that answered instead of a boot loader, printable as they
// came and the rest as dots, so that a pilot can tell what device it was.
QString sampleText(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes)
        text += uchar(c) >= 0x20 && uchar(c) < 0x7F ? QLatin1Char(c) : QLatin1Char('.');
    return text;
}
constexpr int SampleSize = 24;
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

QString firmwareToDevice::incompleteFirmwareAdvice()
{
    return tr("The instrument's firmware is now incomplete: restart the instrument into its boot loader "
              "(update mode) and send the firmware again.");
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

void firmwareToDevice::finishIncomplete(Outcome outcome, const QString &strMessage)
{
    // Not throttled: this is the bar the pilot is left with.
    emit progressPercentage(blocksSent(), blockCount());
    finish(outcome, strMessage + QLatin1Char(' ') + incompleteFirmwareAdvice());
}

void firmwareToDevice::run()
{
    iOutcome.storeRelease(Running);
    bTransferStarted.storeRelease(0);
    iBlocksSent.storeRelease(0);
    iBlockCount.storeRelease(0);
    strLastReport.clear();
    inbox.clear();
    iForeignBytes = 0;
    foreignSample.clear();
    progressClock.invalidate();
    FirmwareFile file;
    const FirmwareFile::HeaderResult header = file.OpenHeader(strFileName);
    if (header != FirmwareFile::HeaderOk) {
        finish(FileRejected, FirmwareFile::messageFor(header, strFileName, file.openError()));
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
    if (inbox.size() > InboxLimit) {
        noteForeign(inbox.left(inbox.size() - MessageSize));
        inbox.remove(0, inbox.size() - MessageSize);
    }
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
        if (inbox.size() > keep) {
            qCDebug(lcFirmware) << "dropped" << inbox.left(inbox.size() - keep).toHex();
            noteForeign(inbox.left(inbox.size() - keep));
        }
        inbox = inbox.right(keep);
        return QByteArray();
    }
    if (iFirst > 0) {
        qCDebug(lcFirmware) << "dropped" << inbox.left(iFirst).toHex();
        noteForeign(inbox.left(iFirst));
        inbox.remove(0, iFirst);
    }
    if (inbox.size() < MessageSize)
        return QByteArray();
    const QByteArray message = inbox.left(MessageSize);
    inbox.remove(0, MessageSize);
    return message;
}

void firmwareToDevice::noteForeign(const QByteArray &bytes)
{
    iForeignBytes += bytes.size();
    if (foreignSample.size() < SampleSize)
        foreignSample += bytes.left(SampleSize - foreignSample.size());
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
    iBlockCount.storeRelease(int(uBlockCount));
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
            if (transferStarted())
                finishIncomplete(Stopped, tr("Upload stopped after %1 of %2 blocks.").arg(blocksSent()).arg(uBlockCount));
            else
                finish(Stopped);
            break;
        }
        if (!bAnswered && sinceFirstStart.isValid() && sinceFirstStart.elapsed() >= iSilentLimitMs) {
            // Bytes came, but none made a boot loader message: another device, or
            // the instrument in normal use, talks on this port.
            if (iForeignBytes > 0)
                finish(NotBootLoader, tr("Something answered for %1 s, but not as a boot loader does (%2 bytes such "
                                         "as \"%3\"): switch the instrument on in update mode and press Send again.")
                                          .arg(iSilentLimitMs / 1000).arg(iForeignBytes).arg(sampleText(foreignSample)));
            else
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
                // A line that carried the boot loader's answers and now takes no
                // byte has been hung up: the instrument restarted or went away.
                if (bAnswered)
                    finishIncomplete(HungUp, tr("The instrument hung up after %1 of %2 blocks.")
                                                 .arg(blocksSent()).arg(uBlockCount));
                else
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
                    emit waiting(iRetry);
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
                bTransferStarted.storeRelease(1);
                iState = 3;
            } else if (message.startsWith("READY")) {
                if (++iWrongModel >= iWrongModelLimit) {
                    finish(WrongModel, wrongModelText(message.at(5), file.modelIndex()));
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
                    report(tr("Data timeout...%1").arg(iRetry));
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
                    iBlocksSent.fetchAndAddOrdered(1);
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
