// Times the basemap under the planner's map on France's frame: reading the
// built-in file once, and one frame of the basemap alone and of the basemap
// with the airspace over it, whole country and zoomed in on Paris, in CPU time
// against the goal of 16 ms for the whole frame. With --png DIR it also writes
// those frames for a look.
#include "planner/airspacemap.h"
#include "planner/basemap.h"
#include "planner/basemapdrawing.h"

#include "airspace/airspace.h"
#include "planner/airspacefit.h"
#include "planner/plannerinput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds of this thread's CPU time are joined into milliseconds.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double medianMs(int runs, const std::function<void()> &fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        fn();
        times.push_back(threadCpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    // The middle run of the sorted times; every call here passes an odd count.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString pngDir;
    QString path = QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--png" && i + 1 < argc)
            pngDir = QString::fromLocal8Bit(argv[++i]);
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(path));
        return 1;
    }
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(AirSpace().LoadFromFile(path));
    AirspaceMap map;
    map.setAirspaces(airspaces);
    const GeoPoint paris = GeoPoint::fromDegrees(48.8566, 2.3522);
    const FitResult fit = fitAirspaces(airspaces, paris, FitFilter());
    AirspaceMapState state;
    // Flags follow the map's order, not the airspace list: positionOf maps each fit index to its
    // place, so the vector is sized by map.count() first.
    state.chosen = QVector<bool>(map.count(), false);
    for (int index : fit.chosen)
        state.chosen[map.positionOf(index)] = true;
    state.hasHome = true;
    state.home = paris;
    state.reachedKm = fit.reachedKm;

    QFile file(QStringLiteral(":/basemap/basemap.bin"));
    // The QFile is only constructed above; it is opened after this call, once the resource is
    // there to open.
    Basemap::builtIn();   // registers the resource
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // Each run reads into a fresh Basemap from bytes already in memory, so file access is not
    // counted.
    const double readMs = medianMs(3, [&] {
        Basemap b;
        b.read(bytes);
    });
    const Basemap &basemap = Basemap::builtIn();

    // The airspace over the basemap, as the map draws it once the basemap is
    // hooked in: its own background left out.
    QPalette palette = app.style()->standardPalette();
    // The basemap style is chosen from the standard palette's Base colour. The airspace then draws
    // with a copy whose Base alone is transparent.
    const BasemapStyle style = BasemapStyle::forBackground(palette.color(QPalette::Base));
    QPalette clear = palette;
    clear.setColor(QPalette::Base, Qt::transparent);
    // Basemap first, airspace over it. airspaceMapLonLatToPixels gives the basemap the same
    // projection as the map for this viewport and size, so the two layers line up.
    const auto drawFrame = [&](QPainter &painter, const QSizeF &size, const AirspaceMapViewport &viewport, bool airspace) {
        drawBasemap(painter, basemap, airspaceMapLonLatToPixels(map, viewport, size), size, style);
        if (airspace)
            map.paint(painter, size, viewport, state, clear);
    };

    struct Figure { QSize size; double basemapWhole, basemapNear, bothWhole, bothNear; };
    std::vector<Figure> figures;
    for (const QSize &s : {QSize(800, 600), QSize(1280, 1024)}) {
        // One image per frame size; every timed run paints over the previous one without clearing.
        QImage image(s, QImage::Format_ARGB32_Premultiplied);
        const AirspaceMapViewport all = AirspaceMapViewport::fitting(map.bounds(), s);
        AirspaceMapViewport near = all;
        near.centre = map.project(paris);
        near.pixelsPerUnit *= 6;
        const auto time = [&](const AirspaceMapViewport &v, bool airspace) {
            return medianMs(21, [&] {
                QPainter painter(&image);
                drawFrame(painter, s, v, airspace);
            });
        };
        // The four timings must be listed in the field order of Figure: basemap alone whole and
        // near, then both layers whole and near.
        figures.push_back({s, time(all, false), time(near, false), time(all, true), time(near, true)});
        if (!pngDir.isEmpty()) {
            QDir().mkpath(pngDir);
            // Pictures are written after the timings for this size, so saving them adds nothing to
            // the figures. Names come out like basemap-whole-800x600-airspace.png.
            for (const auto &[name, v] : {std::pair<const char *, AirspaceMapViewport>{"whole", all}, {"paris", near}}) {
                for (bool airspace : {false, true}) {
                    QPainter painter(&image);
                    drawFrame(painter, s, v, airspace);
                    // The painter is ended before save so the image holds the finished frame.
                    painter.end();
                    const QString out = QStringLiteral("%1/basemap-%2-%3x%4%5.png")
                                            .arg(pngDir, QLatin1String(name)).arg(s.width()).arg(s.height())
                                            .arg(airspace ? QStringLiteral("-airspace") : QString());
                    image.save(out);
                    std::printf("wrote %s\n", qPrintable(out));
                }
            }
        }
    }

    std::printf("basemap file %d bytes, %d towns\n", int(bytes.size()), int(basemap.towns().size()));
    std::printf("basemap read (once, on the first frame)        %8.2f ms\n", readMs);
    for (const Figure &f : figures) {
        const QString size = QStringLiteral("%1x%2").arg(f.size.width()).arg(f.size.height());
        std::printf("basemap alone %-9s France                %8.2f ms\n", qPrintable(size), f.basemapWhole);
        std::printf("basemap alone %-9s zoomed x6 on Paris    %8.2f ms\n", qPrintable(size), f.basemapNear);
        // Only the frames with both layers are held to the 16 ms goal; the basemap alone is
        // printed for comparison.
        std::printf("map+basemap %-9s France                  %8.2f ms   goal < 16 ms  %s\n", qPrintable(size),
                    f.bothWhole, f.bothWhole < 16 ? "met" : "MISSED");
        std::printf("map+basemap %-9s zoomed x6 on Paris      %8.2f ms   goal < 16 ms  %s\n", qPrintable(size),
                    f.bothNear, f.bothNear < 16 ? "met" : "MISSED");
    }
    return 0;
}
