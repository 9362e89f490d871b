// Test helpers for firmware uploads: firmware files made to measure, and a
// newer-family stand-in with its boot loader that the link finds through
// KXDESIGNER_SERIAL_PORTS.
#pragma once

#include "bootloader.h"
#include "instrumentsim.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A 64-byte header: "ZTF_", the family bytes, the NUL-terminated model name, zero padding.
QByteArray firmwareHeader(const QByteArray &family, const QByteArray &name);
// iBlocks whole 1028-byte records plus iTail bytes, varied so that a block
// sent at the wrong place or with a wrong byte shows.
QByteArray firmwareImage(int iBlocks, int iTail = 0, int iSeed = 1);
// Writes a file and returns its path (empty when it could not be written).
QString writeTestFile(const QString &strPath, const QByteArray &content);

class BootLoaderHarness
{
public:
    // strModel: the newer model the stand-in plays ("SOREL QX"), or an older one with bOlder.
    // uProductId: another USB product id than the model's (newer family).
    explicit BootLoaderHarness(const QString &strModel = QStringLiteral("SOREL QX"),
                               const BootLoaderConfig &config = BootLoaderConfig(), bool bOlder = false,
                               quint16 uProductId = 0);
    // A stand-in of one's own making (faults of the line itself, such as a
    // device that streams sentences), with the boot loader on it.
    BootLoaderHarness(const InstrumentSimConfig &simConfig, const BootLoaderConfig &config);
    ~BootLoaderHarness();

    // Starts the stand-in, attaches the boot loader (newer family only) and sets
    // KXDESIGNER_SERIAL_PORTS to it alone.
    bool start();

    InstrumentSim &sim() { return *pSim; }
    BootLoader &loader() { return *pLoader; }

private:
    std::unique_ptr<InstrumentSim> pSim;
    std::unique_ptr<BootLoader> pLoader;
    bool bOlderFamily;
};
