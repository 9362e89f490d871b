// Firmware upload speed: a 498-block image to the stand-in's boot loader, which
// answers at once. Prints the editor's own time per block (CPU time of the
// upload thread) beside the wall time per block, whose rest is the port and
// the stand-in.
#include "bootloader.h"
#include "firmware/firmwaretodevice.h"
#include "instrumentsim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The upload as the dialog runs it, with the CPU time its thread spent.
class TimedUpload : public firmwareToDevice
{
public:
    double dCpuSeconds = 0;

protected:
    void run() override
    {
        const double start = threadCpuSeconds();
        firmwareToDevice::run();
        dCpuSeconds = threadCpuSeconds() - start;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int Blocks = 498;

    QTemporaryDir dir;
    QByteArray content("ZTF_KySorel", 11);
    content.append(QByteArray(64 - content.size(), '\0'));
    QByteArray image(Blocks * 1028, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 131 + i / 1028) & 0xFF);
    content += image;
    const QString path = dir.filePath("bench.ztf");
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    InstrumentSimConfig simConfig;
    simConfig.family = InstrumentSimConfig::Newer;
    simConfig.strModel = QStringLiteral("SOREL QX");
    InstrumentSim sim(simConfig);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(error));
        return 1;
    }
    BootLoader loader;
    loader.attach(sim);
    qputenv("KXDESIGNER_SERIAL_PORTS", sim.portEntry().toLocal8Bit());

    TimedUpload upload;
    upload.strFileName = path;
    QElapsedTimer wall;
    wall.start();
    upload.start();
    upload.wait();
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    loader.detach();

    const bool intact = loader.isFinished() && loader.badCheckCount() == 0
                        && loader.receivedBlocks().size() == Blocks && loader.receivedImage() == image;
    sim.stop();
    std::printf("blocks:                      %d (%s)\n", Blocks, intact ? "received intact" : "NOT received intact");
    std::printf("editor's own time per block: %.3f ms (upload thread CPU)\n", upload.dCpuSeconds * 1000 / Blocks);
    std::printf("wall time per block:         %.3f ms\n", wallSeconds * 1000 / Blocks);
    std::printf("editor's share of the wall:  %.1f %%\n", 100 * upload.dCpuSeconds / wallSeconds);
    return intact ? 0 : 1;
}
