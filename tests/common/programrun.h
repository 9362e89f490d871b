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

// The environment of an editor a test starts: offscreen, home in the given
// folder, leaving as soon as its window is shown, and the catalog download
// refused at once (a closed loopback port) instead of waiting on a network.
QProcessEnvironment editorShownOnceEnvironment(const QString &home);
