// Airspace commands: the upload list and the memory budget of OpenAir files.
#include "clicontext.h"
#include "commands.h"
#include "upload.h"

#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspacesentences.h"
#include "link/instrumentmodels.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QTreeWidgetItem>

namespace {

// At least one airspace with a geometry, set aside or not: anything else is not an OpenAir file.
bool holdsAirspace(const QTreeWidgetItem *file)
{
    for (int a = 0; a < file->childCount(); ++a) {
        if (file->child(a)->childCount() > 0)
            return true;
    }
    return false;
}

// Reads the files into file rows under root, every airspace ticked, as the
// airspace dialog does when they are opened there.
bool loadAirspaceFiles(CliContext &cli, const QStringList &paths, QTreeWidgetItem *root, bool bEachHoldsAirspace)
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
        QTreeWidgetItem *file = loadAirspaceFileRow(path);
        root->addChild(file);
        // Set-aside airspaces are named on stderr; stdout carries only the result.
        for (int a = 0; a < file->childCount(); ++a) {
            const QTreeWidgetItem *space = file->child(a);
            if (isSetAside(space)) {
                cli.err << QStringLiteral("%1:%2: %3")
                               .arg(path)
                               .arg(space->data(0, ProblemLineRole).toInt())
                               .arg(airspaceProblemText(AirspaceProblem(space->data(0, ProblemRole).toInt())))
                        << '\n';
            }
        }
        cli.err.flush();
        if (bEachHoldsAirspace && !holdsAirspace(file)) {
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
    QTreeWidgetItem root;
    if (!loadAirspaceFiles(cli, args, &root, true))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (bBudget) {
        const int used = airspaceMemoryUsed(&root);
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
    cli.printBodies(airspaceUploadBodies(&root));
    return ExitOk;
}

int runSendAirspace(CliContext &cli, QStringList args)
{
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    QTreeWidgetItem root;
    // A file without airspace is told by the empty selection below (exit 7).
    if (!loadAirspaceFiles(cli, args, &root, false))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (airspaceMemoryUsed(&root) == 0)
        return cli.fail(ExitNothingToSend, QStringLiteral("the files hold no airspace with a geometry"));
    return uploadBodies(cli, airspaceUploadBodies(&root), AirspaceModelMask);
}
