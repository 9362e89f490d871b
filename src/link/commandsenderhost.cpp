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
