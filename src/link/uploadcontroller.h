// One upload to the instrument at a time, for whoever shows it: the main window
// (layouts), the airspace dialog and the command-line program. Owns the sender
// and its thread, starts a run with its bodies and model mask, reports the run
// through typed signals in the owner's thread, and stops and joins the thread
// when it goes away, so that closing a window during an upload is safe.
//
//     auto *upload = new UploadController(this);     // or a member
//     progress->follow(upload);                       // the editor's dialog
//     connect(upload, &UploadController::finished, ...);  // enable the control again
//     upload->start(bodies, LayoutModelMask);
//
// Qt Core only: the command-line program has no widgets.
#pragma once

#include "link/commandsenderhost.h"
#include "link/ztcommandsender.h"

#include <QObject>
#include <QStringList>

class UploadController : public QObject
{
    Q_OBJECT
public:
    explicit UploadController(QObject *parent = nullptr);
    // Stops a run under way after the sentence in flight and joins the thread.
    ~UploadController() override;

    // Starts a run with these bodies for the models in the mask. Refused (false,
    // nothing sent) while a run is under way or after shutdown().
    bool start(const QStringList &bodies, int iModelMask);
    // True from start() until finished is emitted.
    bool isRunning() const { return bRunning; }
    // How the last run ended (Sent before any run), and how many sentences of its
    // list the instrument acknowledged; both known from outcomeKnown on.
    ZtCommandSender::Outcome outcome() const { return lastResult; }
    int acknowledgedCount() const { return iLastAcknowledged; }

    // The sender and its thread, for the end pause and for tests.
    ZtCommandSender *sender() const { return host.sender(); }
    CommandSenderHost *senderHost() { return &host; }

public slots:
    // The pilot's Cancel: the run under way stops at once while it looks for the
    // instrument, else after the sentence in flight, and ends as one of the
    // Cancelled outcomes. Nothing happens when no run is under way.
    void cancel();
    // The owner is going away: the run stops (Stopped, without the end pause)
    // and the thread is joined, within half a second whatever the run is doing.
    // No later run.
    void shutdown();

signals:
    void started(int iMaximum);
    void progress(int iValue);
    void message(const QString &strMessage);
    // How the run ended, as soon as it is known; its last message then stays
    // readable for the sender's end pause before finished.
    void outcomeKnown(ZtCommandSender::Outcome result);
    // The run is over: a new one may start.
    void finished(ZtCommandSender::Outcome result);

private:
    CommandSenderHost host;
    bool bRunning = false;
    ZtCommandSender::Outcome lastResult = ZtCommandSender::Sent;
    int iLastAcknowledged = 0;
};
