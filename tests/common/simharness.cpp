#include "simharness.h"

#include <QElapsedTimer>

ScopedPortList::ScopedPortList(const QStringList &entries)
    : bHadValue(qEnvironmentVariableIsSet("KXDESIGNER_SERIAL_PORTS")),
      previous(qgetenv("KXDESIGNER_SERIAL_PORTS"))
{
    qputenv("KXDESIGNER_SERIAL_PORTS", entries.join(QLatin1Char(';')).toLocal8Bit());
}

ScopedPortList::~ScopedPortList()
{
    // bHadValue tells an unset variable from one set to empty, so either state comes back.
    if (bHadValue)
        qputenv("KXDESIGNER_SERIAL_PORTS", previous);
    else
        qunsetenv("KXDESIGNER_SERIAL_PORTS");
}

InstrumentSimConfig SimHarness::older(const QString &strModel, const QString &strSerial)
{
    InstrumentSimConfig config;
    config.family = InstrumentSimConfig::Older;
    config.strModel = strModel;
    config.strSerial = strSerial;
    return config;
}

InstrumentSimConfig SimHarness::newer(quint16 uProductId)
{
    InstrumentSimConfig config;
    config.family = InstrumentSimConfig::Newer;
    config.uProductId = uProductId;
    config.strSerial.clear();
    return config;
}

SimHarness::SimHarness(const InstrumentSimConfig &config)
    : engine(config)
{
}

SimHarness::~SimHarness()
{
    delete pPorts;
    engine.stop();
}

bool SimHarness::start(bool bSetPortList)
{
    if (!engine.start(&strError))
        return false;
    if (bSetPortList) {
        // Deleting the old list first restores the variable, so the new list saves the value from
        // before the harness.
        delete pPorts;
        pPorts = new ScopedPortList({engine.portEntry()});
    }
    return true;
}

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QString &strProgram, const QStringList &arguments)
{
    proc.start(strProgram, arguments);
    if (!proc.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    // Output builds up over 100 ms reads, so a line split across reads is still found; 24 is the
    // length of the marker, and at >= 0 keeps a missing marker from matching some newline.
    while (timer.elapsed() < 5000) {
        proc.waitForReadyRead(100);
        out += proc.readAllStandardOutput();
        const int at = out.indexOf("KXDESIGNER_SERIAL_PORTS=");
        const int end = out.indexOf('\n', at);
        if (at >= 0 && end > at) {
            strEntry = QString::fromLocal8Bit(out.mid(at + 24, end - at - 24)).trimmed();
            return true;
        }
        if (proc.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QString SimProcess::errorOutput()
{
    return QString::fromLocal8Bit(proc.readAllStandardError());
}

int SimProcess::stop()
{
    if (proc.state() == QProcess::NotRunning)
        return proc.exitCode();
    proc.terminate();
    if (!proc.waitForFinished(5000)) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
}

QStringList numberedLayoutBodies(int iCount)
{
    QStringList bodies{QStringLiteral("PZTFLO,START")};
    for (int i = 1; i < iCount - 1; ++i)
        bodies << QStringLiteral("PZTFLO,1,%1,0,%2,80,29,44,1,0.00,0.00").arg(i).arg(i * 10);
    bodies << QStringLiteral("PZTFLO,END");
    // For iCount 4: START, sentences 1 and 2 (with 10 and 20), END; mid() keeps the first iCount,
    // so 1 gives START alone and 0 gives nothing.
    return bodies.mid(0, iCount);
}
