// One firmware upload on a thread of its own. The instrument's boot loader
// drives it: the editor announces the block count, the boot loader answers
// that it is ready, asks for blocks by index in any order and says when it is
// done. Status texts and progress reach the dialog through queued signals.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

class FirmwareFile;
class ZTcomPort;

class firmwareToDevice : public QThread
{
    Q_OBJECT
public:
    explicit firmwareToDevice(QObject *parent = nullptr);

    QString strFileName;   // the firmware file to upload

    // Waits of the protocol, in tenths of a second, and the empty polls allowed
    // before starting over. Tests shorten them; the defaults are the instrument's.
    int iPollWait = 1;          // one poll for a message
    int iStartWriteWait = 5;    // the start packet must leave within this
    int iBlockWriteWait = 10;   // a block packet is given this long to leave
    int iReadyRetries = 30;     // empty polls for the ready answer before a restart
    int iTransferRetries = 20;  // empty polls for the next request before a restart

    // The 8-byte start packet "!ZA!" + the block count, little-endian.
    static QByteArray startPacket(quint32 uBlockCount);
    // The ready answer expected from a boot loader for a model index 1..5.
    static QByteArray readyAnswer(int iModelIndex);

signals:
    void resultReady(const QString &result);
    void progressPercentage(int Value, int Maximum);

protected:
    void run() override;

private:
    void transfer(ZTcomPort &link, const FirmwareFile &file, const QByteArray &expectedReady);
    // Adds whatever has arrived, up to a whole 6-byte message, to the message
    // buffer. Returns false when nothing arrived within one poll.
    bool pollMessage(ZTcomPort &link);

    static constexpr int MessageSize = 6;
    char message[MessageSize + 1] = {};
    int iMessageFill = 0;
};
