#include "link/ztcommandsender.h"

#include "link/ztcomport.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

ZtCommandSender::ZtCommandSender(QObject *parent)
    : QObject(parent)
{
}

void ZtCommandSender::AddCommand(const QString &strCommand)
{
    commandList.append(strCommand);
}

void ZtCommandSender::SetModelMask(int iMask)
{
    iModelMask = iMask;
}

// Sends the list on an open, accepted link; false when the run failed or was stopped.
bool ZtCommandSender::sendAll(int iCount)
{
    ZTcomPort link;
    if (!link.ConnectToInstrument()) {
        emit message(tr("Could not connect to device."));
        return false;
    }
    if (!isModelAccepted(link.strModel, iModelMask)) {
        emit message(tr("%1 not supported.").arg(link.strModel));
        return false;
    }
    emit message(tr("Connected to %1.").arg(link.strModel));
    qDebug().noquote() << QStringLiteral("Connected to %1 sn:%2.").arg(link.strModel, link.strSerial);

    while (!commandList.isEmpty()) {
        if (bStopRequested)
            return false;
        const QString body = commandList.takeFirst();
        link.SendSentence(body.toLatin1());
        const int code = link.ReadReply(ReplyWait);
        if (code == ReplyNone) {
            emit message(tr("Time out while sending to device."));
            return false;
        }
        if (code != ReplyAck) {
            emit message(tr("Device did not confirm final message!"));
            return false;
        }
        emit progress(iCount - commandList.size());
    }
    return true;
}

void ZtCommandSender::doWork()
{
    const int count = commandList.size();
    emit started(count);
    bool ok = true;
    if (count > 0 && !bStopRequested)
        ok = sendAll(count);
    else if (bStopRequested)
        ok = false;
    // Bodies not sent are discarded: a failed upload is never resumed half-way.
    commandList.clear();
    if (ok)
        emit message(tr("All data sent."));

    QElapsedTimer pause;
    pause.start();
    while (!bStopRequested && pause.elapsed() < iEndPauseMs)
        QThread::msleep(qBound<qint64>(1, iEndPauseMs - pause.elapsed(), 20));
    emit ended();
}
