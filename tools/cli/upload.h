// Uploads through the editor's own command sender, with its status texts and a
// progress bar on the terminal.
#pragma once

#include <QStringList>

class CliContext;

// Sends the bodies as the editor's sender does and maps its last message to an exit code.
int uploadBodies(CliContext &cli, const QStringList &bodies, int iModelMask);
