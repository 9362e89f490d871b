// The sender's thread: creates the worker thread and the sender on it, and on
// destruction stops the upload after the sentence in flight and joins the
// thread. UploadController is its owner and wires the sender's signals.
//
// Only AddCommand/SetModelMask (while idle) and RequestStop/RequestCancel (any
// time) are called on the sender from outside its thread.
#pragma once

#include "link/ztcommandsender.h"

#include <QThread>

class CommandSenderHost
{
public:
    CommandSenderHost();
    ~CommandSenderHost();
    CommandSenderHost(const CommandSenderHost &) = delete;
    CommandSenderHost &operator=(const CommandSenderHost &) = delete;

    ZtCommandSender *sender() const { return pSender; }
    QThread *thread() const { return pThread; }

    // Asks a running upload to stop after the sentence in flight, then joins the
    // thread. Called by the destructor; idempotent.
    void shutdown();

private:
    QThread *pThread;
    ZtCommandSender *pSender;
};
