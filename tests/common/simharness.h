// Test helper: the instrument stand-in for a test, with the link pointed at it.
//
//     SimHarness sim(SimHarness::older("Orla"));     // or SimHarness::newer(0xA805)
//     QVERIFY2(sim.start(), qPrintable(sim.error()));// sets KXDESIGNER_SERIAL_PORTS
//     ... run the upload ...
//     QCOMPARE(sim.receivedBodies(), expectedBodies);
//
// The stand-in runs in-process on its own thread; the destructor stops it and
// restores KXDESIGNER_SERIAL_PORTS. For several devices on one port list, start
// each with start(false) and set the list with ScopedPortList. SimProcess runs the
// built program instead, as ./run --simulator does.
#pragma once

#include "instrumentsim.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Sets KXDESIGNER_SERIAL_PORTS to the entries (";"-joined) for its lifetime.
class ScopedPortList
{
public:
    explicit ScopedPortList(const QStringList &entries);
    ~ScopedPortList();
    ScopedPortList(const ScopedPortList &) = delete;
    ScopedPortList &operator=(const ScopedPortList &) = delete;

private:
    bool bHadValue;
    QByteArray previous;
};

class SimHarness
{
public:
    // An older-family instrument reporting strModel (any text) and strSerial.
    static InstrumentSimConfig older(const QString &strModel, const QString &strSerial = QStringLiteral("10001"));
    // A newer-family instrument with this USB product id.
    static InstrumentSimConfig newer(quint16 uProductId);

    explicit SimHarness(const InstrumentSimConfig &config = older(QStringLiteral("Orla")));
    ~SimHarness();
    SimHarness(const SimHarness &) = delete;
    SimHarness &operator=(const SimHarness &) = delete;

    // Starts the stand-in; with bSetPortList the link sees it as the only port.
    bool start(bool bSetPortList = true);
    QString error() const { return strError; }

    InstrumentSim &sim() { return engine; }
    QString portEntry() const { return engine.portEntry(); }
    QList<QByteArray> receivedLines() const { return engine.receivedLines(); }
    QList<QByteArray> receivedBodies() const { return engine.receivedBodies(); }
    int badChecksumCount() const { return engine.badChecksumCount(); }

private:
    InstrumentSim engine;
    ScopedPortList *pPorts = nullptr;
    QString strError;
};

// The built kxinstrument-sim program (from KX_BUILD_DIR or the given path).
class SimProcess
{
public:
    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts the program with these arguments and waits (up to 5 s) for its line.
    bool start(const QString &strProgram, const QStringList &arguments);
    // The value after "KXDESIGNER_SERIAL_PORTS=" as printed.
    QString portEntry() const { return strEntry; }
    QString errorOutput();
    // Asks the program to stop (SIGTERM) and waits for it; its exit code.
    int stop();
    QProcess &process() { return proc; }

private:
    QProcess proc;
    QString strEntry;
};

// A layout upload of iCount bodies (iCount >= 2): START, numbered data-field
// sentences, END; each sentence can be told from the others in the stand-in's log.
QStringList numberedLayoutBodies(int iCount);
