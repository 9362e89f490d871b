// Runs one of our programs to its end, the way a script would, and keeps what
// it said: the command-line tests compare exit codes and both output streams.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;   // -2: the program crashed
    QByteArray out;
    QByteArray err;      // "timed out" when it had to be killed
};

// A program that has not ended after timeoutMs is killed.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment, int timeoutMs = 60000);
