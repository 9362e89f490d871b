// What a pilot waits for with a national OpenAir file, and what it costs in
// memory: the reader and the upload list on France.txt in CPU time (each also
// against a plain read of the same file, which holds on a noisy machine), the
// dialog's tick and budget, the memory of a file of 80 000 DB arcs, and the peak
// memory of a process that shows France.txt in the airspace dialog. Each line
// prints its figure and its goal. Memory is measured in a fresh child process
// (this program started again with a --child option), so nothing the timing
// runs left behind counts.
#include "cputime.h"
#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspaceselection.h"
#include "airspace/airspacesentences.h"
#include "uploaddialogs/aspacelist.h"
#include "airspace/cgeo.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Median CPU time of several runs, in milliseconds.
double medianMs(int runs, const std::function<void()> &fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        fn();
        times.push_back(cpuMs() - start);
    }
    return median(times);
}

// A field of /proc/self/status in KiB (VmRSS, VmHWM).
qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// An OpenAir file of `arcs` DB arcs, eight to an airspace, 10 km around their
// centres, sweeping from 30 to 330 degrees.
QByteArray endPointArcFile(int arcs)
{
    auto text = [](const GeoPoint &p) {
        return QByteArray::number(p.latDeg(), 'f', 5) + " N " + QByteArray::number(p.lonDeg(), 'f', 5) + " E";
    };
    QByteArray out;
    out.reserve(arcs * 52);
    CGeo geo;
    for (int i = 0; i < arcs; ++i) {
        const double latDeg = 45.0 + (i / 8) % 100 * 0.05;
        const double lonDeg = 5.0 + (i / 800) * 0.05;
        if (i % 8 == 0)
            out += "AC R\nAN Arcs " + QByteArray::number(i / 8) + "\nV X=" + QByteArray::number(latDeg, 'f', 5) + " N "
                   + QByteArray::number(lonDeg, 'f', 5) + " E\n";
        geo.SetPoint1(GeoPoint::fromDegrees(latDeg, lonDeg));
        const double from = (i * 37) % 360;
        const double to = from + 30 + (i * 53) % 300;
        geo.Direct(from / GeoPoint::DegreesPerRadian, 10.0);
        const GeoPoint a = geo.Point2();
        geo.Direct(to / GeoPoint::DegreesPerRadian, 10.0);
        out += "DB " + text(a) + "," + text(geo.Point2()) + "\n";
    }
    return out;
}

// Child: reads the file alone and prints the resident memory before and the peak after.
int childReadArcs(const QString &path)
{
    const qint64 before = statusKiB("VmRSS:");
    AirSpace reader;
    const AirspaceFile file = reader.LoadFromFile(path);
    const qint64 peak = statusKiB("VmHWM:");
    std::printf("%lld %lld %d\n", before, peak, file.totalBytes);
    return 0;
}

// Child: shows the dialog with the file opened and prints the peak of the process.
int childDialog(const QString &path)
{
    ASpaceList dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.LoadData(path);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const qint64 opened = statusKiB("VmHWM:");
    // Every airspace opened as well: all geometry rows made and shown.
    dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->expandAll();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    std::printf("%lld %lld %d\n", opened, statusKiB("VmHWM:"), dialog.GetMemoryUsed());
    return 0;
}

QStringList runChild(const QStringList &args)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(600000);
    return QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
}

void row(const char *what, double figure, const char *unit, const char *goal, bool bMet)
{
    std::printf("%-44s %10.2f %-6s goal %-12s %s\n", what, figure, unit, goal, bMet ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--child-arcs"))
        return childReadArcs(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--child-dialog"))
        return childDialog(args.at(2));

    const QString path = args.size() > 1 ? args.at(1) : QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(path));
        return 1;
    }
    const int runs = 7;

    qint64 size = 0;
    const double plain = medianMs(runs, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        size = file.readAll().size();
    });

    AirspaceSelection selection;
    const double reader = medianMs(runs, [&] {
        AirSpace airspace;
        const AirspaceFile file = airspace.LoadFromFile(path);
        if (selection.fileCount() == 0)
            selection.addFile(file);
    });

    int bodies = 0;
    const double upload = medianMs(runs, [&] { bodies = airspaceUploadBodies(selection).size(); });
    const double budget = medianMs(runs, [&] { airspaceMemoryUsed(selection); });

    // The dialog: opening, ticking the largest airspace and the whole file.
    std::vector<std::unique_ptr<ASpaceList>> dialogs;
    const double dialogLoad = medianMs(runs, [&] {
        dialogs.emplace_back(new ASpaceList);
        dialogs.back()->LoadData(path);
    });
    dialogs.resize(1);
    QTreeWidget *tree = dialogs.front()->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QTreeWidgetItem *fileRow = tree->topLevelItem(0);
    const std::vector<Airspace> &spaces = dialogs.front()->selection().file(0).airspaces;
    size_t iLargest = 0;
    for (size_t a = 0; a < spaces.size(); ++a) {
        if (spaces[a].records.size() > spaces[iLargest].records.size())
            iLargest = a;
    }
    QTreeWidgetItem *largest = fileRow->child(int(iLargest));
    tree->expandItem(largest);   // its rows are there to tick too
    bool bTick = false;
    const double tickAirspace = medianMs(runs * 2, [&] {
        largest->setCheckState(0, bTick ? Qt::Checked : Qt::Unchecked);   // the dialog spreads it and recounts
        bTick = !bTick;
    });
    bTick = false;
    const double tickFile = medianMs(runs * 2, [&] {
        fileRow->setCheckState(0, bTick ? Qt::Checked : Qt::Unchecked);
        bTick = !bTick;
    });
    dialogs.clear();

    // Memory, each in a fresh process.
    QTemporaryDir dir;
    const QString arcsPath = dir.filePath(QStringLiteral("arcs.txt"));
    qint64 arcsSize = 0;
    {
        QFile out(arcsPath);
        out.open(QIODevice::WriteOnly);
        arcsSize = out.write(endPointArcFile(80000));
    }
    const QStringList arcs = runChild({QStringLiteral("--child-arcs"), arcsPath});
    const double arcsMiB = (arcs.value(1).toLongLong() - arcs.value(0).toLongLong()) / 1024.0;
    const QStringList shown = runChild({QStringLiteral("--child-dialog"), path});
    const double dialogMiB = shown.value(0).toLongLong() / 1024.0;
    const double expandedMiB = shown.value(1).toLongLong() / 1024.0;

    const double mb = size / 1e6;
    std::printf("file: %s (%lld bytes, %d bodies); CPU time, median of %d\n", qPrintable(path), size, bodies, runs);
    std::printf("plain read of the file %.2f ms\n", plain);
    row("reader", reader, "ms", "<= 30 ms", reader <= 30.0);
    row("reader speed", mb / (reader / 1e3), "MB/s", ">= 70 MB/s", mb / (reader / 1e3) >= 70.0);
    std::printf("  reader against the plain read: %.1f x\n", reader / plain);
    row("upload bodies", upload, "ms", "<= 20 ms", upload <= 20.0);
    std::printf("  upload bodies against the plain read: %.1f x\n", upload / plain);
    row("budget recount", budget, "ms", "-", true);
    row("open in the dialog", dialogLoad, "ms", "-", true);
    std::printf("  open in the dialog against the reader: %.1f x\n", dialogLoad / reader);
    row("tick the largest airspace", tickAirspace, "ms", "-", true);
    row("tick the whole file", tickFile, "ms", "-", true);
    std::printf("80 000 DB arcs: %lld bytes, read into %.1f MiB more (%d bytes on the instrument)\n", arcsSize, arcsMiB,
                arcs.value(2).toInt());
    const double ratio = arcsMiB * 1024 * 1024 / double(arcsSize);
    row("memory of 80 000 DB arcs, x file size", ratio, "x", "<= 20 x", ratio <= 20.0);
    row("peak memory, France.txt in the dialog", dialogMiB, "MiB", "<= 80 MB", dialogMiB * 1.048576 <= 80.0);
    row("  the same with every airspace opened", expandedMiB, "MiB", "-", true);
    return 0;
}
