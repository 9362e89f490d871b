// Times the planner's map and fit on France (1 646 airspaces, 77 000 points):
// one frame of the map, the whole country and zoomed in, in CPU time against the
// goal of 16 ms, and the fit from a home position. With --png DIR it also writes the map
// from Paris and from Annecy, at scale 1 and 2, for a look.
#include "planner/airspacefit.h"
#include "planner/airspacemap.h"

#include "airspace/airspace.h"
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

// CPU time of this thread in milliseconds: the machine is shared, and wall time
// would count the other programs' turns too.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500 000 ns give 2000.5 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median CPU time of several runs, in milliseconds.
double medianMs(int runs, const std::function<void()> &fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        fn();
        times.push_back(threadCpuMs() - start);
    }
    // Sorting and taking index size/2 gives the middle run when the count is odd, as in every call
    // here (3, 5 and 21). With an even count it would take the upper of the two middle values: 1,
    // 2, 3 and 4 ms give 3 ms.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Builds the drawing state for one fit. fit.chosen holds indices into the airspace list, and
// map.positionOf turns each into the map's own order. That is why the flags are sized by
// map.count() before the loop.
AirspaceMapState stateFor(const AirspaceMap &map, const FitResult &fit, const GeoPoint &home)
{
    AirspaceMapState state;
    state.chosen = QVector<bool>(map.count(), false);
    for (int index : fit.chosen)
        state.chosen[map.positionOf(index)] = true;
    // The home and the distance the fit reached are drawn with the chosen airspaces.
    state.hasHome = true;
    state.home = home;
    state.reachedKm = fit.reachedKm;
    return state;
}

// Only Base, Text and Highlight are set; every other role keeps the default of QPalette.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(35, 38, 41));
    p.setColor(QPalette::Text, QColor(239, 240, 241));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return p;
}

void writePng(const QString &path, const AirspaceMap &map, const AirspaceMapState &state, const QRectF &area,
              const QSize &size, qreal scale, const QPalette &palette)
{
    // The buffer has scale times the pixels, and the device pixel ratio lets painting stay in
    // logical size: at scale 2 a 900x720 frame becomes 1800x1440 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    // The viewport fits the given area into the logical size, so the same call draws the whole
    // country or a close-up.
    map.paint(painter, size, AirspaceMapViewport::fitting(area, size), state, palette);
    painter.end();
    image.save(path);
    std::printf("wrote %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen lets the bench run without a display, unless the caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString pngDir;
    QString path = QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    // "--png DIR" takes the following argument. Any other argument replaces the file path, so the
    // last one wins. A trailing "--png" with nothing after it is taken as the path.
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
    // The file is read and converted once, before any timing, so the reader's cost is not in these
    // figures.
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(AirSpace().LoadFromFile(path));
    int points = 0;
    for (const PlannerAirspace &a : airspaces)
        points += a.vertices.size() + a.circles.size();

    AirspaceMap map;
    // Each of the three runs sets the same list again; the map keeps the last one for the frames
    // below.
    const double build = medianMs(3, [&] { map.setAirspaces(airspaces); });

    const GeoPoint paris = GeoPoint::fromDegrees(48.8566, 2.3522);
    const GeoPoint annecy = GeoPoint::fromDegrees(45.9, 6.1);
    FitResult fit;
    // Five runs of the same fit; fit keeps the last result, which the drawing state is built from.
    const double fitMs = medianMs(5, [&] { fit = fitAirspaces(airspaces, paris, FitFilter()); });
    const AirspaceMapState state = stateFor(map, fit, paris);

    const QPalette palette = app.style()->standardPalette();
    QSize frame;
    QImage image;
    // Paints into the shared image at the current frame size. The loop sets both before each call,
    // and the image is not cleared between runs.
    const auto frameMs = [&](const AirspaceMapViewport &viewport) {
        return medianMs(21, [&] {
            QPainter painter(&image);
            map.paint(painter, frame, viewport, state, palette);
        });
    };
    struct Figure { QSize size; double whole, zoomed; };
    std::vector<Figure> figures;
    for (const QSize &s : {QSize(800, 600), QSize(1280, 1024)}) {
        frame = s;
        image = QImage(frame, QImage::Format_ARGB32_Premultiplied);
        // The whole-country viewport fits the map bounds into the frame. The near one keeps it but
        // centres on Paris and multiplies pixels per unit by 6, a zoom of six.
        const AirspaceMapViewport all = AirspaceMapViewport::fitting(map.bounds(), frame);
        AirspaceMapViewport near = all;
        near.centre = map.project(paris);
        near.pixelsPerUnit *= 6;
        figures.push_back({s, frameMs(all), frameMs(near)});
    }

    std::printf("airspaces %d, points %d (%s)\n", int(airspaces.size()), points, qPrintable(path));
    std::printf("map set-up (projection, once per file)   %8.2f ms\n", build);
    for (const Figure &f : figures) {
        const QString size = QStringLiteral("%1x%2").arg(f.size.width()).arg(f.size.height());
        std::printf("map frame %-9s whole file            %8.2f ms   goal < 16 ms  %s\n", qPrintable(size), f.whole,
                    f.whole < 16 ? "met" : "MISSED");
        std::printf("map frame %-9s zoomed x6 on Paris    %8.2f ms   goal < 16 ms  %s\n", qPrintable(size), f.zoomed,
                    f.zoomed < 16 ? "met" : "MISSED");
    }
    std::printf("fit from Paris                          %8.2f ms   (%d airspaces, %d bytes, %.0f %%, within %.1f km)\n",
                fitMs, int(fit.chosen.size()), fit.bytes, fit.percent, fit.reachedKm);

    if (!pngDir.isEmpty()) {
        QDir().mkpath(pngDir);
        // The Annecy fit is only for the pictures and is not timed.
        const FitResult fromAnnecy = fitAirspaces(airspaces, annecy, FitFilter());
        const AirspaceMapState annecyState = stateFor(map, fromAnnecy, annecy);
        std::printf("fit from Annecy: %d airspaces, %d bytes, %.0f %%, within %.1f km\n",
                    int(fromAnnecy.chosen.size()), fromAnnecy.bytes, fromAnnecy.percent, fromAnnecy.reachedKm);
        const QSize size(900, 720);
        for (qreal scale : {1.0, 2.0}) {
            const QString s = QString::number(int(scale));
            writePng(pngDir + "/france-paris-x" + s + ".png", map, state, map.bounds(), size, scale, palette);
            writePng(pngDir + "/france-annecy-x" + s + ".png", map, annecyState, map.bounds(), size, scale, palette);
        }
        // Close up around each home, and once on a dark palette.
        const auto around = [&](const GeoPoint &home, double km) {
            // Turns kilometres into map units at 111 km per unit, so 50 km gives a half-side of
            // about 0.45. The result is a square centred on the home.
            const QPointF c = map.project(home);
            const double r = km / 111.0;
            return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
        };
        // 1.3 times the reached distance leaves a margin around the reached radius.
        writePng(pngDir + "/paris-near-x1.png", map, state, around(paris, fit.reachedKm * 1.3), size, 1.0, palette);
        writePng(pngDir + "/annecy-near-x2.png", map, annecyState, around(annecy, fromAnnecy.reachedKm * 1.3), size, 2.0, palette);
        writePng(pngDir + "/annecy-near-dark-x1.png", map, annecyState, around(annecy, fromAnnecy.reachedKm * 1.3), size, 1.0, darkPalette());
    }
    return 0;
}
