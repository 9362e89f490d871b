#include "link/commandsenderhost.h"

CommandSenderHost::CommandSenderHost()
    : pThread(new QThread), pSender(new ZtCommandSender)
{
    pThread->setObjectName(QStringLiteral("CommandSender"));
    pSender->moveToThread(pThread);
    pThread->start();
}

CommandSenderHost::~CommandSenderHost()
{
    shutdown();
    // The thread has finished: nothing runs on it that could still touch the sender.
    delete pSender;
    delete pThread;
}

void CommandSenderHost::shutdown()
{
    if (!pThread->isRunning())
        return;
    pSender->RequestStop();
    pThread->quit();
    pThread->wait();
}

void CommandSenderHost::bindProgress(Progress *pProgress)
{
    ZtCommandSender *pTarget = pSender;
    // The request is an atomic flag: set it at once, not behind the running run.
    QObject::connect(pProgress, &Progress::cancelRequested, pProgress, [pTarget] { pTarget->RequestCancel(); });
    QObject::connect(pSender, &ZtCommandSender::started, pProgress, &Progress::onRunStarted);
    QObject::connect(pSender, &ZtCommandSender::finishedWith, pProgress, &Progress::onRunFinished);
}
