// Repaint cost of the page canvas: one page holding 60 elements of every kind at
// zoom 2, and a change on all sixteen pages: the visible page and sixteen thumbnails drawn. Each figure
// is also given as a ratio to the same work on an empty page, so it holds on a
// busy machine. Each figure is the median of blocks of rounds: a burst of load
// on the shared machine spoils a block or two, not the figure. With "--png DIR"
// it also writes two sample pages as pictures.
#include "cputime.h"
#include "document/kxelement.h"
#include "canvas/screenlayout.h"
#include "catalog/fieldcatalog.h"
#include "app/appstate.h"
#include "editing/layoutdocument.h"
#include "mainwindow/screenthumb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Cost {
    double wall;   // ms per round
    double cpu;    // ms per round
};

const int allKinds[] = {DataField, Dial, CapsuleBar, NotchScale, NumberedScale, TraceGraph,
                        CompassRose, SpeakerIcon, CellInfoIcon, BatteryIcon, SatsIcon, MapView,
                        PointerGauge};

struct Pages {
    std::vector<std::unique_ptr<ScreenLayout>> canvases;
    std::vector<std::unique_ptr<ScreenThumb>> thumbs;
};

// Sixteen canvases and thumbnails wired as the main window wires them.
void buildPages(LayoutDocument &doc, Pages &pages)
{
    const float z = doc.Zoom();
    for (int i = 0; i < PageCount; ++i) {
        auto canvas = std::make_unique<ScreenLayout>(&doc, i, nullptr);
        canvas->resize(int(z * 240 + 2), int(z * 320 + 2));
        auto thumb = std::make_unique<ScreenThumb>(&doc, i, nullptr);
        thumb->resize(48, 64);
        pages.canvases.push_back(std::move(canvas));
        pages.thumbs.push_back(std::move(thumb));
    }
}

void fillBusyPage(LayoutDocument &doc)
{
    for (int n = 0; n < 60; ++n) {
        const int iIndex = doc.NewElement(allKinds[n % 13]);
        Kxelement *e = doc.elementList.at(iIndex);
        e->SetScreens(AllPagesMask);
        e->SetPosi(QPoint((n * 37) % 200, (n * 53) % 280));
        e->SetAttrib(Attrib::Default | unsigned(n % 3));
        doc.SetSelectionMark(e, n % 7 == 0 ? 1 : 0);
    }
}

Cost msPerRepaint(ScreenLayout &canvas, int iRounds)
{
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    const double cpu0 = cpuMs();
    timer.start();
    for (int r = 0; r < iRounds; ++r) {
        target.fill(Qt::white);
        canvas.render(&target);
    }
    return {double(timer.nsecsElapsed()) / 1e6 / iRounds, (cpuMs() - cpu0) / iRounds};
}

// A change on the pages of the mask as the pilot sees it: the visible page
// (page 0) is drawn again, and the thumbnail of every page in the mask.
Cost msPerRefresh(LayoutDocument &doc, Pages &pages, unsigned uMask, int iRounds)
{
    QImage visible(pages.canvases[0]->size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    const double cpu0 = cpuMs();
    timer.start();
    for (int r = 0; r < iRounds; ++r) {
        doc.RefreshPages(uMask);
        QCoreApplication::processEvents();
        visible.fill(Qt::white);
        pages.canvases[0]->render(&visible);
        for (int i = 0; i < PageCount; ++i)
            if (uMask & (1u << i))
                pages.thumbs[size_t(i)]->picture();
    }
    return {double(timer.nsecsElapsed()) / 1e6 / iRounds, (cpuMs() - cpu0) / iRounds};
}

// The median over blocks of the cost per round of each block, wall and CPU apart.
Cost medianOfBlocks(const std::function<Cost(int)> &measure, int iBlocks, int iRoundsPerBlock)
{
    std::vector<double> walls, cpus;
    for (int b = 0; b < iBlocks; ++b) {
        const Cost cost = measure(iRoundsPerBlock);
        walls.push_back(cost.wall);
        cpus.push_back(cost.cpu);
    }
    return {median(walls), median(cpus)};
}

Kxelement *place(LayoutDocument &doc, int kind, int x, int y, unsigned uMask)
{
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    e->SetScreens(uMask);
    e->SetPosi(QPoint(x, y));
    e->Refit();
    return e;
}

// Two pages that between them show every kind, as a pilot might lay them out.
void writeSamplePages(const QString &strDir)
{
    LayoutDocument doc;
    doc.SetZoom(2.0f);
    Kxelement *e = place(doc, DataField, 0, 0, 1);
    e->SetFieldId(fieldCatalog.records().value(0).Id);
    e = place(doc, DataField, 79, 0, 1);
    e->SetFieldId(fieldCatalog.records().value(1).Id);
    e->SetAttrib(Attrib::Default | Attrib::FontTiny);
    e = place(doc, DataField, 158, 0, 1);
    e->SetAttrib(Attrib::Border | Attrib::AlignCenter | Attrib::FontLarge);
    e->SetSizeUnchecked(82, 45);
    e->Refit();
    doc.SetSelectionMark(e, 1);
    place(doc, Dial, 0, 50, 1);
    place(doc, PointerGauge, 70, 60, 1);
    place(doc, CapsuleBar, 125, 50, 1);
    place(doc, CompassRose, 0, 120, 1);
    place(doc, TraceGraph, 115, 190, 1);
    place(doc, SpeakerIcon, 0, 300, 1);
    doc.SetSelectionMark(place(doc, CellInfoIcon, 30, 302, 1), 2);
    place(doc, BatteryIcon, 150, 300, 1);
    place(doc, SatsIcon, 190, 300, 1);
    place(doc, NotchScale, 0, 10, 2);
    doc.SetSelectionMark(place(doc, NumberedScale, 75, 10, 2), 1);
    place(doc, MapView, 110, 190, 2);

    for (int iPage = 0; iPage < 2; ++iPage) {
        ScreenLayout canvas(&doc, iPage, nullptr);
        canvas.resize(482, 642);
        const QString strPath = QStringLiteral("%1/canvas_page%2.png").arg(strDir).arg(iPage);
        canvas.grab().save(strPath);
        std::printf("wrote %s\n", qPrintable(strPath));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (QFile::exists(db.databaseName()) && db.open())
        fieldCatalog.LoadCatalog(&db, 1, 1);

    const QStringList args = app.arguments();
    const int iPng = args.indexOf(QStringLiteral("--png"));
    if (iPng >= 0 && iPng + 1 < args.size()) {
        writeSamplePages(args.at(iPng + 1));
        return 0;
    }

    constexpr int iRounds = 200;
    LayoutDocument emptyDoc;
    emptyDoc.SetZoom(2.0f);
    Pages emptyPages;
    buildPages(emptyDoc, emptyPages);

    LayoutDocument busyDoc;
    busyDoc.SetZoom(2.0f);
    fillBusyPage(busyDoc);
    Pages busyPages;
    buildPages(busyDoc, busyPages);

    // Warm up fonts and pixmap caches before timing.
    msPerRepaint(*busyPages.canvases[0], 5);
    msPerRefresh(busyDoc, busyPages, AllPagesMask, 2);

    // 200 repaints and 20 refreshes of all pages each, in blocks of a few milliseconds.
    const auto repaints = [](ScreenLayout &canvas) {
        return medianOfBlocks([&canvas](int n) { return msPerRepaint(canvas, n); }, iRounds / 10, 10);
    };
    const auto refreshes = [](LayoutDocument &doc, Pages &pages, unsigned uMask, int iBlocks, int iPerBlock) {
        return medianOfBlocks([&](int n) { return msPerRefresh(doc, pages, uMask, n); }, iBlocks, iPerBlock);
    };
    const Cost emptyRepaint = repaints(*emptyPages.canvases[0]);
    const Cost busyRepaint = repaints(*busyPages.canvases[0]);
    const Cost emptyRefresh = refreshes(emptyDoc, emptyPages, AllPagesMask, iRounds / 20, 2);
    const Cost busyRefresh = refreshes(busyDoc, busyPages, AllPagesMask, iRounds / 20, 2);
    const Cost busyThumb = refreshes(busyDoc, busyPages, 1, iRounds / 10, 10);

    std::printf("times per round, wall clock / CPU of this process (ms)\n");
    std::printf("one page of 60 elements, zoom 2: %.2f ms CPU, goal 4 ms: %s\n", busyRepaint.cpu,
                busyRepaint.cpu <= 4.0 ? "met" : "NOT MET");
    std::printf("a change on all 16 pages (visible page and 16 thumbnails): %.2f ms CPU, goal 16.7 ms: %s\n",
                busyRefresh.cpu, busyRefresh.cpu <= 16.7 ? "met" : "NOT MET");
    std::printf("repaint of one page, 60 elements, zoom 2: %8.3f / %8.3f  (empty page %.3f / %.3f; CPU ratio %.2f)\n",
                busyRepaint.wall, busyRepaint.cpu, emptyRepaint.wall, emptyRepaint.cpu,
                busyRepaint.cpu / emptyRepaint.cpu);
    std::printf("refresh of 16 pages with thumbnails:      %8.3f / %8.3f  (empty pages %.3f / %.3f; CPU ratio %.2f)\n",
                busyRefresh.wall, busyRefresh.cpu, emptyRefresh.wall, emptyRefresh.cpu,
                busyRefresh.cpu / emptyRefresh.cpu);
    // Where the time goes: one page of 60 elements of a single kind each.
    for (int kind : allKinds) {
        LayoutDocument kindDoc;
        kindDoc.SetZoom(2.0f);
        for (int n = 0; n < 60; ++n) {
            Kxelement *e = kindDoc.elementList.at(kindDoc.NewElement(kind));
            e->SetScreens(1);
            e->SetPosi(QPoint((n * 37) % 200, (n * 53) % 280));
            kindDoc.SetSelectionMark(e, n % 7 == 0 ? 1 : 0);
        }
        ScreenLayout canvas(&kindDoc, 0, nullptr);
        canvas.resize(482, 642);
        const Cost cost = msPerRepaint(canvas, iRounds / 10);
        std::printf("  60 x kind 0x%04X:                       %8.3f / %8.3f\n", kind, cost.wall, cost.cpu);
    }
    // A drag repaints the page on every move; its end repaints the page and
    // refreshes the thumbnail.
    std::printf("one page and its thumbnail:               %8.3f / %8.3f  (a 60 Hz frame is 16.7)\n",
                busyRepaint.wall + busyThumb.wall, busyRepaint.cpu + busyThumb.cpu);
    return 0;
}
