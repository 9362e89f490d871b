#include "firmware/firmwaretodevice.h"

#include "firmware/firmwarefile.h"
#include "link/ztcomport.h"

#include <QDebug>
#include <QtEndian>

#include <cstdio>
#include <cstring>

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

void firmwareToDevice::run()
{
    FirmwareFile file;
    const FirmwareFile::HeaderResult header = file.OpenHeader(strFileName);
    if (header != FirmwareFile::HeaderOk) {
        emit resultReady(FirmwareFile::messageFor(header));
        return;
    }

    ZTcomPort link;
    if (!link.ConnectToInstrument()) {
        emit resultReady(QStringLiteral("No instrument is connected!"));
        return;
    }
    // Older instruments take their firmware another way: never send it to them.
    if (!file.isNewerFamily())
        return;
    if (file.modelCode() != link.iModelCode) {
        emit resultReady(QStringLiteral("This firmware is not for the %1").arg(link.strModel));
        return;
    }
    if (!file.LoadImage())
        return;

    transfer(link, file, readyAnswer(file.modelIndex()));
    file.Close();
}

bool firmwareToDevice::pollMessage(ZTcomPort &link)
{
    if (!link.HasData(iPollWait))
        return false;
    const qint32 iRead = link.Read(message + iMessageFill, MessageSize - iMessageFill);
    // A port that claims data but yields none counts as silent, so that a
    // vanished device still runs into the restart instead of spinning here.
    if (iRead <= 0)
        return false;
    iMessageFill += iRead;
    return true;
}

void firmwareToDevice::transfer(ZTcomPort &link, const FirmwareFile &file, const QByteArray &expectedReady)
{
    const quint32 uBlockCount = file.blockCount();
    const QByteArray start = startPacket(uBlockCount);
    uchar packet[Firmware::PacketSize];
    int iState = 0;
    int iRetry = 0;
    bool bRunning = true;

    while (bRunning) {
        switch (iState) {
        case 0:
            if (isInterruptionRequested()) {
                bRunning = false;
                break;
            }
            // Pieces of a message from before the restart must not prefix the next one.
            iMessageFill = 0;
            link.Flush();
            emit resultReady(QStringLiteral("Starting..."));
            link.Write(start.constData(), start.size());
            if (!link.WaitWritten(iStartWriteWait)) {
                emit resultReady(QStringLiteral("Instrument not responding."));
                bRunning = false;
                break;
            }
            iRetry = 0;
            iState = 1;
            break;

        case 1:
            if (!pollMessage(link)) {
                ++iRetry;
                qDebug().noquote() << QStringLiteral("Timeout...%1").arg(iRetry);
                emit resultReady(QStringLiteral("Waiting...%1").arg(iRetry));
                if (iRetry > iReadyRetries)
                    iState = 0;
                break;
            }
            iRetry = 0;
            // The rest of a message split on its way is waited for, not taken
            // for a wrong answer.
            if (iMessageFill < MessageSize)
                break;
            iMessageFill = 0;
            emit resultReady(QStringLiteral("Programing..."));
            qDebug().noquote() << QStringLiteral("Data...[%1]").arg(QString::fromLatin1(message, MessageSize));
            if (std::memcmp(message, expectedReady.constData(), MessageSize) == 0) {
                qDebug() << "move to state 3";
                iState = 3;
            } else {
                iState = 0;
            }
            break;

        case 3: {
            if (!pollMessage(link)) {
                ++iRetry;
                if (iRetry > iTransferRetries) {
                    std::printf("Data timeout...%u\n", unsigned(iRetry));
                    std::fflush(stdout);
                    iState = 0;
                }
                break;
            }
            qDebug() << "reading...";
            iRetry = 0;
            if (iMessageFill < MessageSize)
                break;
            iMessageFill = 0;

            if (message[0] == 'R' && message[1] == 'Q') {
                const quint32 uIndex = qFromLittleEndian<quint32>(message + 2);
                qDebug().noquote() << QStringLiteral("Requested...%1\n").arg(uIndex);
                const uchar *pRecord = file.blockRecord(uIndex);
                if (!pRecord) {
                    // Beyond the image: nothing of ours can answer it, so start over
                    // and let the boot loader decide again.
                    qDebug().noquote() << QStringLiteral("unexpected...[%1] beyond %2 blocks").arg(uIndex).arg(uBlockCount);
                    iState = 0;
                    break;
                }
                std::memcpy(packet, pRecord, Firmware::BlockSize);
                const quint16 uCheck = firmwareBlockCheck(pRecord);
                qToLittleEndian<quint16>(uCheck, packet + Firmware::BlockSize);
                qDebug().noquote() << QStringLiteral("CRC...%1\n").arg(uCheck);
                const qint32 iWritten = link.Write(reinterpret_cast<const char *>(packet), Firmware::PacketSize);
                link.WaitWritten(iBlockWriteWait);
                emit progressPercentage(int(uIndex), int(uBlockCount));
                const quint32 uAddress = qFromLittleEndian<quint32>(pRecord);
                if (uAddress & Firmware::SecondaryTarget)
                    qDebug() << "secondary:";
                qDebug().noquote() << QStringLiteral("wrote %1 for address [%2]\n")
                                          .arg(iWritten).arg(uAddress & ~Firmware::SecondaryTarget);
            } else if (std::memcmp(message, "END", 3) == 0) {
                qDebug() << "Done";
                emit progressPercentage(int(uBlockCount), int(uBlockCount));
                emit resultReady(QStringLiteral("Done"));
                bRunning = false;
            } else {
                qDebug().noquote() << QStringLiteral("unexpected...[%2]").arg(qFromLittleEndian<quint16>(message));
                iState = 0;
            }
            break;
        }
        }
    }
}
