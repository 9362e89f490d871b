#include "bootloaderharness.h"

#include <QFile>

QByteArray firmwareHeader(const QByteArray &family, const QByteArray &name)
{
    QByteArray header = "ZTF_" + family + name;
    header.append('\0');
    // Family "AB" and name "QX" give 9 bytes ("ZTF_ABQX" and the NUL) padded with 55 zeros; longer
    // ones are cut to 64 bytes, NUL included.
    if (header.size() < 64)
        header.append(QByteArray(64 - header.size(), '\0'));
    return header.left(64);
}

QByteArray firmwareImage(int iBlocks, int iTail, int iSeed)
{
    QByteArray image(iBlocks * 1028 + iTail, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 31 + (i / 1028) * 17 + iSeed * 101 + (i >> 9)) & 0xFF);
    return image;
}

QString writeTestFile(const QString &strPath, const QByteArray &content)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return strPath;
}

BootLoaderHarness::BootLoaderHarness(const QString &strModel, const BootLoaderConfig &config, bool bOlder,
                                     quint16 uProductId)
    : bOlderFamily(bOlder)
{
    InstrumentSimConfig simConfig;
    simConfig.uProductId = uProductId;
    simConfig.family = bOlder ? InstrumentSimConfig::Older : InstrumentSimConfig::Newer;
    simConfig.strModel = strModel;
    pSim.reset(new InstrumentSim(simConfig));
    pLoader.reset(new BootLoader(config));
}

BootLoaderHarness::BootLoaderHarness(const InstrumentSimConfig &simConfig, const BootLoaderConfig &config)
    : bOlderFamily(simConfig.family == InstrumentSimConfig::Older)
{
    pSim.reset(new InstrumentSim(simConfig));
    pLoader.reset(new BootLoader(config));
}

BootLoaderHarness::~BootLoaderHarness()
{
    // The boot loader leaves the stand-in before either goes.
    pLoader->detach();
    pSim->stop();
    qunsetenv("KXDESIGNER_SERIAL_PORTS");
}

bool BootLoaderHarness::start()
{
    if (!pSim->start())
        return false;
    if (!bOlderFamily)
        pLoader->attach(*pSim);
    qputenv("KXDESIGNER_SERIAL_PORTS", pSim->portEntry().toLocal8Bit());
    return true;
}
