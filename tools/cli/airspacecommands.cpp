// Airspace commands: the upload list and the memory budget of OpenAir files,
// the planner's fit to the instrument's memory, and the planner's map as a picture.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspaceselection.h"
#include "airspace/airspacesentences.h"
#include "link/instrumentmodels.h"
#include "planner/airspacefit.h"
#include "planner/airspacemap.h"
#include "planner/homeposition.h"
#include "planner/plannerinput.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

// Reads the files into the selection, every airspace chosen, as the airspace
// dialog does when they are opened there.
bool loadAirspaceFiles(CliContext &cli, const QStringList &paths, AirspaceSelection &selection, bool bEachHoldsAirspace)
{
    // An empty list is a usage fault rather than a file fault; the callers tell the two apart
    // afterwards by checking whether args is empty.
    if (paths.isEmpty()) {
        cli.fail(ExitUsage, QStringLiteral("at least one OpenAir file is needed (see --help)"));
        return false;
    }
    for (const QString &path : paths) {
        // Catches a missing path, a folder, something that is neither a regular file nor a pipe,
        // and an unreadable file before the reader sees it; an empty string means no problem.
        const QString problem = CliContext::inputProblem(path, QStringLiteral("an OpenAir file"));
        if (!problem.isEmpty()) {
            cli.fail(ExitBadFile, problem);
            return false;
        }
        // A fresh reader for each file, so one file's error state never carries into the next.
        AirSpace reader;
        AirspaceFile read = reader.LoadFromFile(path);
        // The first unreadable file stops the run; files already added stay in the selection, but
        // every caller exits on false.
        if (reader.error() != AirSpace::ReadError::None) {
            cli.fail(ExitBadFile, QStringLiteral("%1: %2").arg(path, reader.errorString()));
            return false;
        }
        // The read file is moved into the selection, so the reference is taken back from the
        // selection by the index addFile returns, not from the moved-from local.
        const AirspaceFile &file = selection.file(selection.addFile(std::move(read)));
        // Set-aside airspaces are named on stderr; stdout carries only the result.
        for (const Airspace &space : file.airspaces) {
            if (space.isSetAside())
                cli.err << QStringLiteral("%1:%2: %3").arg(path).arg(space.problemLine).arg(airspaceProblemText(space.problem))
                        << '\n';
        }
        // Flushed per file, so these lines appear before any later failure message for the same
        // run.
        cli.err.flush();
        // At least one airspace with a geometry, set aside or not: anything else is not an OpenAir file.
        if (bEachHoldsAirspace && !file.holdsGeometry()) {
            // Only checked when the caller asks; send-airspace passes false and reports an empty
            // result through its zero byte count instead.
            cli.fail(ExitBadFile, QStringLiteral("%1: no OpenAir airspace in this file").arg(path));
            return false;
        }
    }
    return true;
}

// The planner's options: --fit, --home, --preset, --classes, --max-floor.
struct FitOptions {
    // Both flags are set by takeFitOptions; home is only meaningful when bHome is true.
    bool bFit = false;
    bool bHome = false;
    GeoPoint home;
    // Starts as the default filter, which is also what "--preset everything" leaves; --preset
    // replaces it whole and --max-floor then adjusts one field.
    FitFilter filter;
    bool bClasses = false;
    QStringList keptClasses;   // --classes: the classes or types kept, every other left out
    // Filled only by applyFit, so it is read only when bFit is set.
    FitResult result;
};

// Takes the planner's options out of args; false after a usage message.
bool takeFitOptions(CliContext &cli, QStringList &args, FitOptions *o, bool bHomeAlone = false)
{
    // Reused by every takeValue call below; takeValue resets both on entry, so each check sees
    // only its own option.
    bool present = false, missing = false;
    o->bFit = CliContext::takeFlag(args, QStringLiteral("--fit"));
    bool bFilter = false;
    // takeValue removes every occurrence of the option, so when it is repeated, the last value
    // wins.
    const QString home = CliContext::takeValue(args, QStringLiteral("--home"), &present, &missing);
    if (present) {
        const HomeParseResult parsed = parseHomePosition(home);
        // The value is parsed even when it is missing (an empty string); missing is tested
        // alongside, so a bare "--home" at the end gets the same message.
        if (missing || parsed.status != HomeParseStatus::Ok) {
            cli.fail(ExitUsage, QStringLiteral("--home takes a position such as 45.9,6.1 or \"N45 54.0 E006 07.0\""));
            return false;
        }
        o->bHome = true;
        o->home = parsed.position;
    }
    // Lowercased, so "Glider" also matches. A missing value is empty and matches none of the three
    // names, so it ends in the usage message.
    const QString preset = CliContext::takeValue(args, QStringLiteral("--preset"), &present, &missing).toLower();
    if (present) {
        bFilter = true;
        // "everything" falls through and leaves the default filter unchanged.
        if (preset == QLatin1String("glider"))
            o->filter = fitFilterPreset(FitPreset::Glider);
        else if (preset == QLatin1String("paraglider"))
            o->filter = fitFilterPreset(FitPreset::Paraglider);
        else if (preset != QLatin1String("everything")) {
            cli.fail(ExitUsage, QStringLiteral("--preset takes glider, paraglider or everything"));
            return false;
        }
    }
    const QString classes = CliContext::takeValue(args, QStringLiteral("--classes"), &present, &missing);
    if (present) {
        bFilter = true;
        if (missing) {
            cli.fail(ExitUsage, QStringLiteral("--classes takes a list of classes or types such as R,Q,P,D,CTR"));
            return false;
        }
        o->bClasses = true;
        // SkipEmptyParts and trimmed() make "R,,Q" and "R, Q" both give R and Q.
        for (const QString &c : classes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            o->keptClasses << c.trimmed();
    }
    const QString floor = CliContext::takeValue(args, QStringLiteral("--max-floor"), &present, &missing);
    if (present) {
        bFilter = true;
        const FloorLimitText limit = parseFloorLimitText(floor);
        if (missing || !limit.bOk) {
            cli.fail(ExitUsage, QStringLiteral("--max-floor takes metres (3500, 3500 m), feet (10000 ft) or a flight level (FL95)"));
            return false;
        }
        // --preset is taken before this, so --max-floor replaces any floor limit the preset put
        // into the filter.
        o->filter.maxFloorMetres = limit.metres;
    }
    // Combinations are checked only after every option is taken, so a malformed value is reported
    // before a missing partner option.
    if (o->bFit && !o->bHome) {
        cli.fail(ExitUsage, QStringLiteral("--fit needs --home LAT,LON"));
        return false;
    }
    // bHomeAlone lets render-airspace mark home on the map without running a fit.
    if (o->bHome && !o->bFit && !bHomeAlone) {
        cli.fail(ExitUsage, QStringLiteral("--home goes with --fit"));
        return false;
    }
    // Filter options without --fit would have no effect, so they are refused rather than silently
    // ignored.
    if (bFilter && !o->bFit) {
        cli.fail(ExitUsage, QStringLiteral("--preset, --classes and --max-floor go with --fit"));
        return false;
    }
    return true;
}

// Runs the fit on the loaded files, as the dialog's "Fit" does, and says on
// standard error what it chose. False after a usage message for a class or
// type that no airspace of the files has.
bool applyFit(CliContext &cli, AirspaceSelection &selection, FitOptions &o)
{
    // Class names can only be checked against loaded files, which is why this is done here and not
    // in takeFitOptions.
    if (o.bClasses) {
        // The classes and types present in the files; used both to validate each name and to list
        // the choices in the message.
        const QStringList known = plannerClasses(selection);
        for (const QString &c : qAsConst(o.keptClasses)) {
            if (!isAirspaceClassName(c, known)) {
                cli.fail(ExitUsage, QStringLiteral("--classes: \"%1\" is no airspace class or type (the files have %2)")
                                        .arg(c, known.join(QLatin1Char(','))));
                return false;
            }
        }
        // An explicit keep list replaces the preset's exclusions; clearing them stops the two
        // rules from combining.
        o.filter.excludedClasses.clear();
        o.filter.keptClasses = QSet<QString>(o.keptClasses.cbegin(), o.keptClasses.cend());
    }
    o.result = fitSelection(selection, o.home, o.filter);
    // stdout is flushed before writing to stderr, so the two streams keep their order when they
    // share a terminal.
    cli.out.flush();
    // For example: "fit: 40 of 52 eligible airspaces, 12000 bytes, 95.3%, everything within 120.0
    // km of home (all fit)".
    cli.err << QStringLiteral("fit: %1 of %2 eligible airspaces, %3 bytes, %4%, everything within %5 km of home%6")
                   .arg(o.result.chosen.size())
                   .arg(o.result.eligible)
                   .arg(o.result.bytes)
                   .arg(QString::number(o.result.percent, 'f', 1), QString::number(o.result.reachedKm, 'f', 1),
                        o.result.everythingFits ? QStringLiteral(" (all fit)") : QString())
            << '\n';
    cli.err.flush();
    return true;
}

// The same figures as the stderr line, plus home as [latitude, longitude] in degrees.
QJsonObject fitJson(const FitOptions &o)
{
    return QJsonObject{{"chosen", o.result.chosen.size()},
                       {"eligible", o.result.eligible},
                       {"bytes", o.result.bytes},
                       {"percent", o.result.percent},
                       {"reachedKm", o.result.reachedKm},
                       {"everythingFits", o.result.everythingFits},
                       {"home", QJsonArray{o.home.latDeg(), o.home.lonDeg()}}};
}

} // namespace

int runAirspaceSentences(CliContext &cli, QStringList args)
{
    // Every option is taken before the files are loaded; whatever is left in args afterwards is
    // treated as a file path.
    const bool bBudget = CliContext::takeFlag(args, QStringLiteral("--budget"));
    FitOptions fit;
    // takeFitOptions has to run first because it removes its own options; otherwise
    // rejectUnknownOptions would refuse them as unknown.
    if (!takeFitOptions(cli, args, &fit) || !cli.rejectUnknownOptions(args))
        return ExitUsage;
    AirspaceSelection selection;
    if (!loadAirspaceFiles(cli, args, selection, true))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (fit.bFit && !applyFit(cli, selection, fit))
        return ExitUsage;
    if (bBudget) {
        // Counted after any fit, so --budget with --fit reports the fitted selection.
        const int used = airspaceMemoryUsed(selection);
        const MemoryUseDisplay shown = memoryUseDisplay(used);
        if (cli.bJson) {
            QJsonObject budget{{"used", used}, {"capacity", AirspaceMemoryCapacity},
                               {"text", shown.text}, {"overflow", shown.bOverflow}};
            if (fit.bFit)
                budget.insert(QStringLiteral("fit"), fitJson(fit));
            cli.printJson(budget);
        } else {
            // Plain form: three lines, with the used bytes, the capacity, and the display text.
            cli.out << "used " << used << '\n' << "capacity " << AirspaceMemoryCapacity << '\n' << shown.text << '\n';
            cli.out.flush();
        }
        return ExitOk;
    }
    // Like layout-sentences, the bodies are plain lines with or without --json.
    cli.printBodies(airspaceUploadBodies(selection));
    return ExitOk;
}

int runSendAirspace(CliContext &cli, QStringList args)
{
    // --force only lifts the capacity check below; every other check still applies.
    const bool bForce = CliContext::takeFlag(args, QStringLiteral("--force"));
    FitOptions fit;
    if (!takeFitOptions(cli, args, &fit) || !cli.rejectUnknownOptions(args))
        return ExitUsage;
    AirspaceSelection selection;
    // A file without airspace is told by the empty selection below (exit 7).
    if (!loadAirspaceFiles(cli, args, selection, false))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (fit.bFit && !applyFit(cli, selection, fit))
        return ExitUsage;
    // Measured after any fit. Above capacity, the percentage is used * 100 / capacity, so twice
    // the capacity shows as 200.0%.
    const int used = airspaceMemoryUsed(selection);
    // Also catches files that load but hold no geometry, because loadAirspaceFiles was told not to
    // check for them here.
    if (used == 0)
        return cli.fail(ExitNothingToSend, QStringLiteral("the files hold no airspace with a geometry"));
    // More than the instrument holds is refused before the port is opened, as
    // the dialog's overflow warns: nothing of it reaches the instrument.
    if (used > AirspaceMemoryCapacity && !bForce)
        return cli.fail(ExitTooLarge,
                        QStringLiteral("the airspaces need %1% of the instrument's memory (%2 of %3 bytes): keep the "
                                       "nearest to home with --fit --home POSITION, or send them anyway with --force")
                            .arg(QString::number(double(used) * 100.0 / AirspaceMemoryCapacity, 'f', 1))
                            .arg(used)
                            .arg(AirspaceMemoryCapacity));
    // Only reached with the bytes inside capacity, or with --force; the exit code comes from the
    // upload itself.
    return uploadBodies(cli, airspaceUploadBodies(selection), AirspaceModelMask);
}

int runRenderAirspace(CliContext &cli, QStringList args)
{
    bool present = false, missing = false;
    // The "-o=" form also goes through takeValue and can give an empty value, which isEmpty()
    // refuses.
    const QString output = CliContext::takeValue(args, QStringLiteral("-o"), &present, &missing);
    if (!present || missing || output.isEmpty())
        return cli.fail(ExitUsage, QStringLiteral("render-airspace needs -o OUT.png (see --help)"));
    // Used when --size is absent.
    QSize size(1024, 768);
    const QString sizeText = CliContext::takeValue(args, QStringLiteral("--size"), &present, &missing);
    if (present) {
        // Each side has 2 to 5 digits. A text that does not match gives an invalid QSize, which
        // fails the 50 check, so one message covers both cases. For example, "30x30" matches but
        // is refused, and "640X480" does not match.
        static const QRegularExpression form(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
        const QRegularExpressionMatch m = form.match(sizeText);
        size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
        if (missing || size.width() < 50 || size.height() < 50 || size.width() > 8000 || size.height() > 8000)
            return cli.fail(ExitUsage, QStringLiteral("--size takes WIDTHxHEIGHT from 50x50 to 8000x8000"));
    }
    FitOptions fit;
    // Here home alone is marked on the map, with every airspace ticked.
    if (!takeFitOptions(cli, args, &fit, true) || !cli.rejectUnknownOptions(args))
        return ExitUsage;
    AirspaceSelection selection;
    if (!loadAirspaceFiles(cli, args, selection, true))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (fit.bFit && !applyFit(cli, selection, fit))
        return ExitUsage;

    // What the dialog's map shows for the same files and ticks.
    QVector<PlannerSource> sources;
    // sources runs parallel to airspaces: sources[i] holds the file and airspace indices of
    // airspaces[i], which are used to read the ticks back.
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(selection, &sources);
    AirspaceMap map;
    map.setAirspaces(airspaces);
    AirspaceMapState state;
    // Sized to airspaces, so index i refers to the same airspace in both vectors.
    state.chosen.resize(airspaces.size());
    for (int i = 0; i < airspaces.size(); ++i)
        state.chosen[i] = selection.isChosen(sources[i].iFile, sources[i].iAirspace);
    state.hasHome = fit.bHome;
    state.home = fit.home;
    // The reached radius exists only after a fit; without one, 0 is passed.
    state.reachedKm = fit.bFit ? fit.result.reachedKm : 0.0;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    {
        // The painter lives in its own scope, so painting is finished before the image is encoded.
        QPainter painter(&picture);
        // Home stays in the picture even when the airspaces lie elsewhere.
        const AirspaceMapViewport viewport = fit.bHome ? map.fittingWithHome(fit.home, size)
                                                       : AirspaceMapViewport::fitting(map.bounds(), size);
        map.paint(painter, size, viewport, state, QGuiApplication::palette());
    }
    // Encodes to PNG, then writes the whole file; returns ExitOk, or ExitWriteFailed after a
    // message.
    return cli.writePicture(picture, output);
}
