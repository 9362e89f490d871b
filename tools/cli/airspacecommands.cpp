// Airspace commands: the upload list and the memory budget of OpenAir files.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspaceselection.h"
#include "airspace/airspacesentences.h"
#include "link/instrumentmodels.h"

#include <QFileInfo>
#include <QJsonObject>

namespace {

// Reads the files into the selection, every airspace chosen, as the airspace
// dialog does when they are opened there.
bool loadAirspaceFiles(CliContext &cli, const QStringList &paths, AirspaceSelection &selection, bool bEachHoldsAirspace)
{
    if (paths.isEmpty()) {
        cli.fail(ExitUsage, QStringLiteral("at least one OpenAir file is needed (see --help)"));
        return false;
    }
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            cli.fail(ExitBadFile, QStringLiteral("%1: no such file or not readable").arg(path));
            return false;
        }
        AirSpace reader;
        const AirspaceFile &file = selection.file(selection.addFile(reader.LoadFromFile(path)));
        // Set-aside airspaces are named on stderr; stdout carries only the result.
        for (const Airspace &space : file.airspaces) {
            if (space.isSetAside())
                cli.err << QStringLiteral("%1:%2: %3").arg(path).arg(space.problemLine).arg(airspaceProblemText(space.problem))
                        << '\n';
        }
        cli.err.flush();
        // At least one airspace with a geometry, set aside or not: anything else is not an OpenAir file.
        if (bEachHoldsAirspace && !file.holdsGeometry()) {
            cli.fail(ExitBadFile, QStringLiteral("%1: no OpenAir airspace in this file").arg(path));
            return false;
        }
    }
    return true;
}

} // namespace

int runAirspaceSentences(CliContext &cli, QStringList args)
{
    const bool bBudget = CliContext::takeFlag(args, QStringLiteral("--budget"));
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    AirspaceSelection selection;
    if (!loadAirspaceFiles(cli, args, selection, true))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (bBudget) {
        const int used = airspaceMemoryUsed(selection);
        const MemoryUseDisplay shown = memoryUseDisplay(used);
        if (cli.bJson) {
            cli.printJson(QJsonObject{{"used", used}, {"capacity", AirspaceMemoryCapacity},
                                      {"text", shown.text}, {"overflow", shown.bOverflow}});
        } else {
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
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    AirspaceSelection selection;
    // A file without airspace is told by the empty selection below (exit 7).
    if (!loadAirspaceFiles(cli, args, selection, false))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (airspaceMemoryUsed(selection) == 0)
        return cli.fail(ExitNothingToSend, QStringLiteral("the files hold no airspace with a geometry"));
    return uploadBodies(cli, airspaceUploadBodies(selection), AirspaceModelMask);
}
