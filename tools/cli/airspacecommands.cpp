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

// Reads the files into file rows under root, every airspace ticked, as the
// airspace dialog does when they are opened there.
bool loadAirspaceFiles(CliContext &cli, const QStringList &paths, QTreeWidgetItem *root)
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
        root->addChild(loadAirspaceFileRow(path));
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
    if (!loadAirspaceFiles(cli, args, &root))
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
    if (cli.bJson)
        return cli.fail(ExitUsage, QStringLiteral("--json goes with --budget"));
    cli.printBodies(airspaceUploadBodies(&root));
    return ExitOk;
}

int runSendAirspace(CliContext &cli, QStringList args)
{
    if (!cli.rejectUnknownOptions(args))
        return ExitUsage;
    QTreeWidgetItem root;
    if (!loadAirspaceFiles(cli, args, &root))
        return args.isEmpty() ? ExitUsage : ExitBadFile;
    if (airspaceMemoryUsed(&root) == 0)
        return cli.fail(ExitNothingToSend, QStringLiteral("the files hold no airspace with a geometry"));
    return uploadBodies(cli, airspaceUploadBodies(&root), AirspaceModelMask);
}
