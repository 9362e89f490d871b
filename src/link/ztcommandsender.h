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
    // How a run ended. Sent is the only success.
    enum Outcome {
        Sent,
        NoInstrument,
        PortDenied,     // the instrument's port may not be opened by this user
        PortBusy,       // another program holds the port
        Unsupported,    // the connected model is not among the accepted ones
        TimedOut,
        Refused,
        Cancelled,      // the user pressed Cancel
        Stopped,        // the owner is going away
    };
    Q_ENUM(Outcome)

    // Wait for each acknowledgement, in tenths of a second.
    static constexpr int ReplyWait = 20;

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
    int endPause() const { return iEndPauseMs; }

    // Callable from any thread: the running upload stops after the sentence in
    // flight (its reply or time-out), skips the end pause and still emits ended.
    // Stays in force for later runs: meant for an owner that is going away.
    void RequestStop() { bStopRequested = true; }
    bool isStopRequested() const { return bStopRequested; }

    // Callable from any thread: the running upload stops after the sentence in
    // flight and says that the instrument now holds an incomplete set. Only
    // this run: the next one starts afresh.
    void RequestCancel() { bCancelRequested = true; }

    // How the last run ended (Sent before any run). Safe from any thread once
    // ended has been received.
    Outcome lastOutcome() const { return outcome.load(); }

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
};
