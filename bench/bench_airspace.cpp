// Times what a pilot waits for with a national OpenAir file: opening it in the
// airspace dialog (reader and tree), the budget after a tick, and building the
// upload list, each against a plain read of the same file.
#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspacesentences.h"
#include "airspace/aspacelist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Median of several runs, in milliseconds.
double medianMs(int runs, const std::function<void()> &fn)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KX_SHARED_DIR "/openair/France.txt");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "no such file: %s\n", qPrintable(path));
        return 1;
    }
    const int runs = 5;

    qint64 size = 0;
    const double plain = medianMs(runs, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        size = file.readAll().size();
    });

    // What is loaded is freed after the clock stops: closing is not opening.
    int total = 0;
    std::vector<std::unique_ptr<QTreeWidgetItem>> rows;
    const double reader = medianMs(runs, [&] {
        rows.emplace_back(new QTreeWidgetItem);
        AirSpace airspace;
        total = airspace.LoadFromFile(rows.back().get(), path);
    });
    rows.clear();

    int airspaces = 0;
    std::vector<std::unique_ptr<ASpaceList>> dialogs;
    const double dialogLoad = medianMs(runs, [&] {
        dialogs.emplace_back(new ASpaceList);
        dialogs.back()->LoadData(path);
        airspaces = dialogs.back()->findChild<QTreeWidget *>("treeWidget")->topLevelItem(0)->childCount();
    });
    QElapsedTimer closing;
    closing.start();
    dialogs.pop_back();
    const double close = closing.nsecsElapsed() / 1e6;
    dialogs.clear();

    // One dialog kept for the changes and the upload list.
    ASpaceList dialog;
    dialog.LoadData(path);
    QTreeWidgetItem *file = dialog.findChild<QTreeWidget *>("treeWidget")->topLevelItem(0);
    QTreeWidgetItem *largest = file->child(0);
    for (int a = 0; a < file->childCount(); ++a) {
        if (file->child(a)->childCount() > largest->childCount())
            largest = file->child(a);
    }
    bool bTick = false;
    const double tickAirspace = medianMs(runs * 2, [&] {
        largest->setCheckState(0, bTick ? Qt::Checked : Qt::Unchecked);   // the dialog spreads it and recounts
        bTick = !bTick;
    });
    bTick = false;
    const double tickFile = medianMs(runs * 2, [&] {
        file->setCheckState(0, bTick ? Qt::Checked : Qt::Unchecked);
        bTick = !bTick;
    });
    const double budget = medianMs(runs, [&] { total = dialog.GetMemoryUsed(); });

    int bodies = 0;
    const double upload = medianMs(runs, [&] {
        bodies = airspaceUploadBodies(dialog.findChild<QTreeWidget *>("treeWidget")->invisibleRootItem()).size();
    });

    std::printf("file: %s (%lld bytes, %d airspaces, %d bytes on the instrument, %d bodies)\n",
                qPrintable(path), size, airspaces, total, bodies);
    std::printf("plain read of the file        %9.2f ms\n", plain);
    std::printf("reader alone                  %9.2f ms  (%.1f x plain read)\n", reader, reader / plain);
    std::printf("open in the dialog            %9.2f ms  (%.1f x plain read)\n", dialogLoad, dialogLoad / plain);
    std::printf("close the dialog              %9.2f ms  (%.1f x plain read)\n", close, close / plain);
    std::printf("tick the largest airspace (%d rows) %9.2f ms  (%.1f x plain read)\n", largest->childCount(), tickAirspace, tickAirspace / plain);
    std::printf("tick the whole file           %9.2f ms  (%.1f x plain read)\n", tickFile, tickFile / plain);
    std::printf("budget recount alone          %9.2f ms  (%.1f x plain read)\n", budget, budget / plain);
    std::printf("upload list                   %9.2f ms  (%.1f x plain read)\n", upload, upload / plain);
    return 0;
}
