/*
 * Runs one upload on the sender's thread. doWork resets the count, calls sendAll unless a stop is
 * standing or the list is empty, then drops the list, stores and signals the outcome, holds the
 * end pause and emits ended. sendAll connects through a ZTcomPort on its own stack, checks the
 * model, then sends each body and waits for its acknowledgement before the next. Cancel and stop
 * arrive from other threads as atomic flags. The link's interrupt check changes once connected:
 * the search ends at once, but a sentence in flight keeps its reply.
 */
#include "link/ztcommandsender.h"

#include "link/ztcomport.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcSender, "kx.link.sender", QtInfoMsg)

ZtCommandSender::ZtCommandSender(QObject *parent)
    : QObject(parent)
{
    // Registered so that Outcome can travel through queued connections to the owner's thread.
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

QString ZtCommandSender::outcomeText(Outcome result, int iAcknowledged, int iCount)
{
    // Sentence numbers are one-based: with 3 of 10 acknowledged, the failing one reads "(sentence
    // 4 of 10)".
    const QString where = tr("(sentence %1 of %2)").arg(iAcknowledged + 1).arg(iCount);
    switch (result) {
    case Sent:
        return tr("All data sent.");
    case NoInstrument:
        return tr("Could not connect to device.");
    case TimedOut:
        return tr("Time out while sending to device.") + QLatin1Char(' ') + where;
    case Refused:
        return tr("Device did not confirm final message!") + QLatin1Char(' ') + where;
    case HungUp:
        return tr("The connection to the device was lost: check the cable and send again.")
            + QLatin1Char(' ') + where;
    case Cancelled:
        return tr("Upload cancelled: the instrument now holds an incomplete set.");
    case CancelledBeforeSending:
        return tr("Upload cancelled before anything was sent: the instrument keeps what it held before.");
    case CancelledAfterAll:
        return tr("All data sent: the instrument had acknowledged every sentence before the cancel.");
    case PortDenied:
    case PortBusy:
    case UploadInProgress:
    case Unsupported:
    // These outcomes get an empty text here; sendAll composes the port messages itself, and
    // Unsupported and Stopped are not given this text.
    case Stopped:
        break;
    }
    return QString();
}

// Sends the list on an open, accepted link.
ZtCommandSender::Outcome ZtCommandSender::sendAll(int iCount)
{
    ZTcomPort link;
    // Looking for the instrument ends at once on Cancel or stop: nothing of the
    // list has gone out yet (at most the identification question).
    link.setInterruptCheck([this] { return stopNow(); });
    if (!link.ConnectToInstrument()) {
        if (link.wasInterrupted()) {
            if (bStopRequested)
                return Stopped;
            emit message(outcomeText(CancelledBeforeSending, 0, iCount));
            return CancelledBeforeSending;
        }
        switch (link.connectProblem()) {
        case ZTcomPort::NoProblem:
            emit message(outcomeText(NoInstrument, 0, iCount));
            return NoInstrument;
        case ZTcomPort::PortDenied:
            emit message(tr("Could not connect to device.") + QLatin1Char(' ') + link.problemText());
            return PortDenied;
        case ZTcomPort::PortBusy:
            emit message(tr("Could not connect to device.") + QLatin1Char(' ') + link.problemText());
            return PortBusy;
        case ZTcomPort::PortInUseHere:
            emit message(tr("Could not connect to device.") + QLatin1Char(' ') + link.problemText());
            return UploadInProgress;
        }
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

    // From here a Cancel lets the sentence in flight be answered, so that the run
    // can say what the instrument holds; the owner going away waits for that
    // answer StopGraceMs at most.
    QElapsedTimer stopSeen;
    // Only a stop interrupts a wait from here: the first check after it starts the timer, and the
    // wait goes on until StopGraceMs has passed. A cancel alone is seen between sentences by
    // stopNow.
    link.setInterruptCheck([this, &stopSeen] {
        if (!bStopRequested)
            return false;
        if (!stopSeen.isValid())
            stopSeen.start();
        return stopSeen.elapsed() >= StopGraceMs;
    });
    while (!commandList.isEmpty()) {
        if (stopNow())
            break;
        const QString body = commandList.takeFirst();
        // One-based number of the body just taken: with iCount 5 and 3 left after takeFirst, it is
        // 2.
        const int iSentence = iCount - commandList.size();
        link.SendSentence(body.toLatin1());
        const int code = link.ReadReply(ReplyWait);
        if (code == ReplyNone) {
            // Only a stop past its grace interrupts here, so the run ends Stopped without a
            // message.
            if (link.wasInterrupted())
                return Stopped;
            // A wait that ended on a line error means the cable or device went away, not a silent
            // instrument.
            const Outcome failure = link.isLineLost() ? HungUp : TimedOut;
            emit message(outcomeText(failure, iAcknowledged, iCount));
            return failure;
        }
        if (code != ReplyAck) {
            emit message(outcomeText(Refused, iAcknowledged, iCount));
            return Refused;
        }
        // Counted only on an ACK, so a failure's message names the sentence after the last
        // acknowledged one.
        iAcknowledged = iSentence;
        emit progress(iSentence);
    }
    if (bStopRequested)
        return Stopped;
    if (bCancelRequested) {
        // With iCount 4, a cancel after 4 acknowledgements gives CancelledAfterAll, after 2
        // Cancelled, before any CancelledBeforeSending.
        const Outcome cancelled = iAcknowledged == 0 ? CancelledBeforeSending
            : iAcknowledged == iCount                ? CancelledAfterAll
                                                     : Cancelled;
        emit message(outcomeText(cancelled, iAcknowledged, iCount));
        return cancelled;
    }
    return Sent;
}

void ZtCommandSender::doWork()
{
    const int count = commandList.size();
    iAcknowledged = 0;
    emit started(count);
    Outcome result = Sent;
    // A stop standing from an earlier request skips connecting; an empty list skips it too and
    // still ends Sent.
    if (bStopRequested)
        result = Stopped;
    else if (count > 0)
        result = sendAll(count);
    // Bodies not sent are discarded: a failed upload is never resumed half-way.
    commandList.clear();
    if (result == Sent)
        emit message(outcomeText(Sent, count, count));
    // Stored before finishedWith, so lastOutcome already holds this run's result when that signal
    // arrives.
    outcome = result;
    emit finishedWith(result);

    QElapsedTimer pause;
    pause.start();
    while (!bStopRequested && pause.elapsed() < iEndPauseMs)
        QThread::msleep(qBound<qint64>(1, iEndPauseMs - pause.elapsed(), 20));
    // Cleared only here, so a cancel made during the run or its end pause never reaches the next
    // run, while a stop stays in force.
    bCancelRequested = false;
    emit ended();
}
