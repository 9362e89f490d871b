#include "link/uploadcontroller.h"

UploadController::UploadController(QObject *parent)
    : QObject(parent)
{
    // The sender lives on the host's thread: these connections are queued, so
    // every signal below reaches the owner in its own thread.
    ZtCommandSender *pSender = host.sender();
    connect(pSender, &ZtCommandSender::started, this, &UploadController::started);
    connect(pSender, &ZtCommandSender::progress, this, &UploadController::progress);
    connect(pSender, &ZtCommandSender::message, this, &UploadController::message);
    connect(pSender, &ZtCommandSender::finishedWith, this, [this, pSender](ZtCommandSender::Outcome result) {
        lastResult = result;
        // Set before finishedWith and kept through the end pause: this run's count.
        iLastAcknowledged = pSender->acknowledgedCount();
        emit outcomeKnown(result);
    });
    connect(pSender, &ZtCommandSender::ended, this, [this] {
        bRunning = false;
        emit finished(lastResult);
    });
}

UploadController::~UploadController()
{
    shutdown();
}

bool UploadController::start(const QStringList &bodies, int iModelMask)
{
    if (bRunning || !host.thread()->isRunning())
        return false;
    // The sender is idle (its ended has arrived): its list may be filled from here.
    ZtCommandSender *pSender = host.sender();
    pSender->SetModelMask(iModelMask);
    for (const QString &body : bodies)
        pSender->AddCommand(body);
    bRunning = true;
    QMetaObject::invokeMethod(pSender, &ZtCommandSender::doWork, Qt::QueuedConnection);
    return true;
}

void UploadController::cancel()
{
    // A request left standing while idle would cancel the next run at once.
    if (bRunning)
        host.sender()->RequestCancel();
}

void UploadController::shutdown()
{
    host.shutdown();
}
