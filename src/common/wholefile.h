// Writing a file so that nothing half-written ever takes the place of what
// was there: the layout save and the companion program's pictures.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path. A file is written as a temporary copy beside it,
// synced and renamed over it only once every byte is on disk, so a full disk
// or a size limit leaves the old file as it was and no copy behind. A named
// pipe or a device (a script's /dev/stdout) is written into instead: a file
// of its name in its place would answer no one. False with the system's
// reason otherwise.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);
