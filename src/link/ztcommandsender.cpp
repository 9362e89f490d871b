#include "link/ztcommandsender.h"

#include "link/ztcomport.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcSender, "kx.link.sender", QtInfoMsg)

ZtCommandSender::ZtCommandSender(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ZtCommandSender::Outcome>();
}

void ZtCommandSender::AddCommand(const QString &strCommand)
{
    commandList.append(strCommand);
}

void ZtCommandSender::SetModelMask(int iMask)
{
    iModelMask = iMask;
}

// Sends the list on an open, accepted link.
ZtCommandSender::Outcome ZtCommandSender::sendAll(int iCount)
{
    ZTcomPort link;
    if (!link.ConnectToInstrument()) {
        const ZTcomPort::ConnectProblem problem = link.connectProblem();
        if (problem == ZTcomPort::NoProblem) {
            emit message(tr("Could not connect to device."));
            return NoInstrument;
        }
        emit message(tr("Could not connect to device.") + QLatin1Char(' ') + link.problemText());
        return problem == ZTcomPort::PortDenied ? PortDenied : PortBusy;
    }
    if (!isModelAccepted(link.strModel, iModelMask)) {
        // An instrument without a model name is named by its USB ids.
        if (link.strModel.isEmpty() && !link.strUsbIds.isEmpty())
            emit message(tr("Instrument %1 is not supported.").arg(link.strUsbIds));
        else
            emit message(tr("%1 not supported.").arg(link.strModel));
        return Unsupported;
    }
    emit message(tr("Connected to %1.").arg(link.strModel));
    qCDebug(lcSender).noquote() << QStringLiteral("Connected to %1 sn:%2.").arg(link.strModel, link.strSerial);

    while (!commandList.isEmpty()) {
        if (stopNow())
            break;
        const QString body = commandList.takeFirst();
        const int iSentence = iCount - commandList.size();
        link.SendSentence(body.toLatin1());
        const int code = link.ReadReply(ReplyWait);
        if (code == ReplyNone) {
            emit message(tr("Time out while sending to device."));
            return TimedOut;
        }
        if (code != ReplyAck) {
            emit message(tr("Device did not confirm final message!") + QLatin1Char(' ')
                         + tr("(sentence %1 of %2)").arg(iSentence).arg(iCount));
            return Refused;
        }
        emit progress(iSentence);
    }
    if (bStopRequested)
        return Stopped;
    if (bCancelRequested) {
        emit message(tr("Upload cancelled: the instrument now holds an incomplete set."));
        return Cancelled;
    }
    return Sent;
}

void ZtCommandSender::doWork()
{
    const int count = commandList.size();
    emit started(count);
    Outcome result = Sent;
    if (bStopRequested)
        result = Stopped;
    else if (count > 0)
        result = sendAll(count);
    // Bodies not sent are discarded: a failed upload is never resumed half-way.
    commandList.clear();
    if (result == Sent)
        emit message(tr("All data sent."));
    outcome = result;
    emit finishedWith(result);

    QElapsedTimer pause;
    pause.start();
    while (!bStopRequested && pause.elapsed() < iEndPauseMs)
        QThread::msleep(qBound<qint64>(1, iEndPauseMs - pause.elapsed(), 20));
    bCancelRequested = false;
    emit ended();
}
