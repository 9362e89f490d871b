// Owner side of a command sender: creates the worker thread and the sender, wires
// them to the owner, and on destruction stops the upload after the sentence in
// flight and joins the thread, so that closing a window during an upload is safe.
//
// Use (the owner declares the signal startSend() and the four slots):
//
//     class MyOwner : public QWidget {
//         Q_OBJECT
//     signals:
//         void startSend();
//     private slots:
//         void onSendStarted(int iProgressMax);  // progress->setMaximum, setValue(0), show()
//         void onSendProgress(int iCur);         // progress->setValue
//         void onSendMessage(QString strMessage);// progress->setMessage
//         void onSendEnded();                    // enable the control, progress->hide()
//     private:
//         Progress *progress;                    // new Progress(this), then progress->follow(sender())
//         CommandSenderHost senderHost;          // stopped and joined with the owner
//     };
//
//     MyOwner::MyOwner(QWidget *parent) : QWidget(parent), progress(new Progress(this))
//     {
//         senderHost.attach(this);
//         senderHost.sender()->SetModelMask(LayoutModelMask);
//     }
//
//     // to upload: sender()->AddCommand(...) for each body, disable the control,
//     // emit startSend();
//
// The sender lives on the host's thread; only AddCommand/SetModelMask (while idle)
// and RequestStop (any time) are called from the owner's thread. The host must be
// destroyed while the owner still exists (a member or a child-lifetime object).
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

    // Connects owner.startSend -> doWork and the sender's four signals to the
    // owner's slots (automatic connections: queued across the two threads).
    template <class Owner>
    void attach(Owner *pOwner)
    {
        QObject::connect(pOwner, &Owner::startSend, pSender, &ZtCommandSender::doWork);
        QObject::connect(pSender, &ZtCommandSender::started, pOwner, &Owner::onSendStarted);
        QObject::connect(pSender, &ZtCommandSender::ended, pOwner, &Owner::onSendEnded);
        QObject::connect(pSender, &ZtCommandSender::message, pOwner, &Owner::onSendMessage);
        QObject::connect(pSender, &ZtCommandSender::progress, pOwner, &Owner::onSendProgress);
    }

    // Asks a running upload to stop after the sentence in flight, then joins the
    // thread. Called by the destructor; idempotent.
    void shutdown();

private:
    QThread *pThread;
    ZtCommandSender *pSender;
};
