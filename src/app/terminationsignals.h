// A request to stop from outside (SIGTERM when the computer shuts down or a
// program kills the editor, SIGHUP when its terminal closes, SIGINT from
// Ctrl+C) arrives as a Qt signal in the event loop, where the editor can
// still keep its unsaved changes; the system's own handling would end the
// process at once and lose what changed since the last copy.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // One at a time in a process: the signals are the process's.
    explicit TerminationSignals(QObject *parent = nullptr);
    // The system's handling comes back.
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};
