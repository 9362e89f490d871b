// Opening large layouts: 12 500 to 100 000 elements, under a plain core
// application (no window system). Prints the time of each size, the growth
// from one size to the next (2.0 is linear), and the goal for 100 000.
#include "cputime.h"
#include "editing/documentfile.h"
#include "editing/layoutdocument.h"
#include "document/layoutfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

// A layout of n data fields spread over the screen and the pages.
QByteArray layoutOf(int n)
{
    QByteArray xml("<ZephrotecLayout>\n");
    for (int p = 0; p < 16; ++p)
        xml += QByteArray("    <Page PageID=\"") + QByteArray::number(p) + "\" Name=\"\" PageTrig=\"0\" Disabled=\"0\"/>\n";
    for (int i = 0; i < n; ++i)
        xml += QByteArray("    <Object ID=\"1\" X=\"") + QByteArray::number(i % 120) + "\" Y=\""
               + QByteArray::number(i % 290) + "\" W=\"120\" H=\"30\" Screens=\""
               + QByteArray::number((i % 0xFFFF) + 1) + "\" FieldID=\"" + QByteArray::number(i % 60 + 1)
               + "\" Attrib=\"44\" RangeMin=\"0\" RangeMax=\"0\"/>\n";
    xml += "</ZephrotecLayout>\n";
    return xml;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int sizes[] = {12500, 25000, 50000, 100000};
    double previous = 0;
    double last = 0;
    std::printf("%-10s %10s %10s %8s\n", "elements", "wall ms", "cpu ms", "growth");
    for (int n : sizes) {
        const QString path = dir.filePath(QStringLiteral("big-%1.ztl").arg(n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(layoutOf(n)) < 0)
            return 1;
        file.close();
        LayoutDocument doc;
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuMs();
        QString error;
        if (!LoadLayout(doc, path, &error) || doc.elementList.size() != n) {
            std::fprintf(stderr, "could not open %d elements: %s\n", n, qPrintable(error));
            return 1;
        }
        const double cpu = cpuMs() - cpu0;
        const double ms = wall.nsecsElapsed() / 1e6;
        std::printf("%-10d %10.1f %10.1f %8s\n", n, ms, cpu,
                    previous > 0 ? qPrintable(QString::number(cpu / previous, 'f', 2)) : "");
        previous = cpu;
        last = cpu;
    }
    std::printf("100 000 elements open in %.0f ms of CPU; goal under 1000 ms: %s\n", last,
                last < 1000 ? "met" : "NOT met");
    return 0;
}
