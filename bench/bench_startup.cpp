// Start-up time of the editor: from process start to the main window shown
// (offscreen), against the goal of 100 ms, and for reference against a bare Qt
// program that shows an empty QMainWindow, both started the same way in the
// same run. Prints the medians and their ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {
int runBare(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(830, 720);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

// For reference only: the bare window draws no text at all, so it never loads a
// font. The same window with a menu bar and a status bar shows what the first
// text on screen costs any program.
int runBareWithText(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : {"&File", "&Edit", "&View", "&Page", "F&ormat", "&Tools", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Page 0")));
    window.resize(830, 720);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

// Milliseconds from start to exit of one run, -1 on failure.
double timeRun(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Only the figures are printed: the programs' own diagnostics are dropped.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--bare-with-text") == 0)
        return runBareWithText(argc, argv);

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A single round's ratio moves by a tenth or more on a shared machine; the
    // median of this many rounds moves by a few hundredths, and they take a few seconds.
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 41;

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("KXDESIGNER_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    // The start-up download must not depend on a network: a refused loopback port.
    environment.insert(QStringLiteral("KXDESIGNER_CATALOG_URL"), QStringLiteral("http://127.0.0.1:9/Kxstrings.sqlite"));

    // Every start after the first download finds the catalog in the home folder.
    QTemporaryDir downloadedHome;
    QProcessEnvironment withDownload = environment;
    withDownload.insert(QStringLiteral("HOME"), downloadedHome.path());
    withDownload.insert(QStringLiteral("XDG_CONFIG_HOME"), downloadedHome.path() + QStringLiteral("/config"));
    if (!QFile::copy(QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite"), downloadedHome.path() + QStringLiteral("/Kxstrings.sqlite"))) {
        out << "could not copy the catalog into the home folder\n";
        return 1;
    }

    const QString editor = QStringLiteral(KX_BUILD_DIR "/kxdesigner");
    const QString self = QCoreApplication::applicationFilePath();
    // One warm-up of each, then alternate so that both see the same machine load.
    if (timeRun(editor, {}, environment) < 0 || timeRun(self, {QStringLiteral("--bare")}, environment) < 0) {
        out << "could not run " << editor << " or the bare program\n";
        return 1;
    }
    // Each round runs the four one after the other, so that each round's ratios
    // compare starts made under the same load: the machine's load drifts over a
    // run, and the median of the rounds' own ratios follows the drift less than
    // a ratio of medians taken over the whole run.
    QList<double> editorTimes, bareTimes, textTimes, downloadTimes;
    QList<double> editorRatios, downloadRatios, textRatios;
    for (int i = 0; i < runs; ++i) {
        const double bare = timeRun(self, {QStringLiteral("--bare")}, environment);
        const double ours = timeRun(editor, {}, environment);
        const double text = timeRun(self, {QStringLiteral("--bare-with-text")}, environment);
        const double downloaded = timeRun(editor, {}, withDownload);
        if (bare < 0 || ours < 0 || text < 0 || downloaded < 0) {
            out << "a run failed\n";
            return 1;
        }
        bareTimes.append(bare);
        editorTimes.append(ours);
        textTimes.append(text);
        downloadTimes.append(downloaded);
        editorRatios.append(ours / bare);
        downloadRatios.append(downloaded / bare);
        textRatios.append(ours / text);
    }
    const double editorRatio = median(editorRatios);
    const double downloadRatio = median(downloadRatios);
    const double textRatio = median(textRatios);
    const double bareMedian = median(bareTimes);
    const double editorMedian = median(editorTimes);
    const double textMedian = median(textTimes);
    const double downloadMedian = median(downloadTimes);
    out << "runs: " << runs << "\n"
        << "bare QMainWindow shown:             " << QString::number(bareMedian, 'f', 1) << " ms (median)\n"
        << "the same with menu and status bar:  " << QString::number(textMedian, 'f', 1) << " ms (median)\n"
        << "kxdesigner shown:                   " << QString::number(editorMedian, 'f', 1) << " ms (median)\n"
        << "the same with a downloaded catalog: " << QString::number(downloadMedian, 'f', 1) << " ms (median)\n"
        << "ratio of these medians: " << QString::number(editorMedian / bareMedian, 'f', 2) << "\n"
        << "start-up to window shown, against a bare QMainWindow (median of the rounds' ratios): "
        << QString::number(editorRatio, 'f', 2) << " times\n"
        << "the same with a downloaded catalog in the home folder: "
        << QString::number(downloadRatio, 'f', 2) << " times\n"
        << "kxdesigner shown from a warm cache: " << QString::number(editorMedian, 'f', 1)
        << " ms, goal 100 ms: " << (editorMedian <= 100 ? "met" : "NOT MET") << "\n"
        << "the same with a downloaded catalog: " << QString::number(downloadMedian, 'f', 1)
        << " ms, goal 100 ms: " << (downloadMedian <= 100 ? "met" : "NOT MET") << "\n"
        << "for reference, against a QMainWindow with a menu and a status bar: "
        << QString::number(textRatio, 'f', 2) << " times, no goal\n";
    return 0;
}
