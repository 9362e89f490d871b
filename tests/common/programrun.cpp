/*
 * Runs a program with a given environment to its end, collecting its exit code and both output
 * streams, and builds the environment for an editor a test starts.
 */
#include "programrun.h"

#include <QProcess>

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    // A program that cannot start also lands here, as waitForFinished() returns false at once;
    // exitCode then stays -1.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = "timed out";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QProcessEnvironment editorShownOnceEnvironment(const QString &home)
{
    // Built on the caller's environment, with only these keys replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("KXDESIGNER_EXIT_WHEN_SHOWN", "1");
    env.insert("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:9/Kxstrings.sqlite");
    return env;
}
