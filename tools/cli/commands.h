// The commands of kxdesigner-cli; each returns the process's exit code.
#pragma once

#include <QStringList>

class CliContext;
class Layout;

// Takes the one layout file of args, loads the catalog and the layout into doc
// as the editor opens it; ExitOk, or the exit code after the message is printed.
int openLayoutArgument(CliContext &cli, const QStringList &args, Layout &doc);

int runLayoutSentences(CliContext &cli, QStringList args);
int runRender(CliContext &cli, QStringList args);
int runCheck(CliContext &cli, QStringList args);
int runSave(CliContext &cli, QStringList args);
int runAirspaceSentences(CliContext &cli, QStringList args);
int runRenderAirspace(CliContext &cli, QStringList args);
int runCatalog(CliContext &cli, QStringList args);
int runPorts(CliContext &cli, QStringList args);
int runSendLayout(CliContext &cli, QStringList args);
int runSendAirspace(CliContext &cli, QStringList args);
int runSendFirmware(CliContext &cli, QStringList args);
