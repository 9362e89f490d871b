// Sends a list of sentence bodies to the instrument on a worker thread, each
// acknowledged before the next, and reports the run through queued signals.
// Each upload's owner (main window, airspace dialog, command-line program) has
// its own sender and thread through an UploadController (uploadcontroller.h).
#pragma once

#include "link/instrumentmodels.h"

#include <QObject>
#include <QStringList>
#include <atomic>

class ZtCommandSender : public QObject
{
    Q_OBJECT
public:
    // How a run ended. Sent is the only success; CancelledAfterAll delivered
    // everything too. acknowledgedCount() says how far a run got.
    enum Outcome {
        Sent,
        NoInstrument,
        PortDenied,     // the instrument's port may not be opened by this user
        PortBusy,       // another program holds the port
        Unsupported,    // the connected model is not among the accepted ones
        TimedOut,       // no answer to sentence acknowledgedCount() + 1
        Refused,        // sentence acknowledgedCount() + 1 was refused
        Cancelled,      // the user pressed Cancel after some, not all, sentences were acknowledged
        Stopped,        // the owner is going away
        CancelledBeforeSending,  // Cancel before any sentence of the list went out: nothing changed
        CancelledAfterAll,       // Cancel came when every sentence was acknowledged
        HungUp,         // the line went away at sentence acknowledgedCount() + 1 (cable pulled)
        UploadInProgress,        // another upload of this program holds the port
    };
    Q_ENUM(Outcome)

    // Wait for each acknowledgement, in tenths of a second.
    static constexpr int ReplyWait = 20;
    // The owner going away waits this long at most for the sentence in flight to
    // be answered (a prompt answer is still counted), so that closing stays quick.
    static constexpr int StopGraceMs = 300;

    // The message for how a run ended, for the outcomes that need no more than
    // the count of acknowledged sentences and the length of the list (the port
    // and model outcomes name their port or model and are composed where known).
    static QString outcomeText(Outcome result, int iAcknowledged, int iCount);

    explicit ZtCommandSender(QObject *parent = nullptr);

    // Owner side, only while no run is under way (the owner's upload control is
    // disabled from the run's start to ended, so the list needs no lock).
    void AddCommand(const QString &strCommand);
    void SetModelMask(int iMask);
    int ModelMask() const { return iModelMask; }
    QStringList commands() const { return commandList; }

    // Pause between the last message and ended, so that the user can read it.
    // Tests and benchmarks shorten it; 2000 ms otherwise.
    void setEndPause(int iMilliseconds) { iEndPauseMs = iMilliseconds; }

    // Callable from any thread: the running upload stops at once while it looks
    // for the instrument, else after the sentence in flight (its reply, waited for
    // StopGraceMs at most), skips the end pause and still emits ended.
    // Stays in force for later runs: meant for an owner that is going away.
    void RequestStop() { bStopRequested = true; }

    // Callable from any thread: the running upload stops at once while it looks
    // for the instrument, else after the sentence in flight (its reply or
    // time-out), and says what the instrument now holds (CancelledBeforeSending,
    // Cancelled or CancelledAfterAll). Only this run: the next one starts afresh.
    void RequestCancel() { bCancelRequested = true; }

    // How the last run ended (Sent before any run), and how many sentences of
    // its list the instrument acknowledged. Safe from any thread once ended has
    // been received.
    Outcome lastOutcome() const { return outcome.load(); }
    int acknowledgedCount() const { return iAcknowledged.load(); }

public slots:
    // One run: connect, check the model, send every body, report; clears the list.
    void doWork();

signals:
    void started(int iProgressMax);
    void progress(int iCurrent);
    void message(QString strMessage);
    // Just before ended: how the run ended.
    void finishedWith(ZtCommandSender::Outcome result);
    void ended();

private:
    Outcome sendAll(int iCount);
    bool stopNow() const { return bStopRequested || bCancelRequested; }

    int iModelMask = LayoutModelMask;
    QStringList commandList;
    int iEndPauseMs = 2000;
    std::atomic<bool> bStopRequested{false};
    std::atomic<bool> bCancelRequested{false};
    std::atomic<Outcome> outcome{Sent};
    std::atomic<int> iAcknowledged{0};
};
