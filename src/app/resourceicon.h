// Icons from the program's resources, read with the format their name says:
// a plain QIcon(file) asks every image plugin whether it can read the file,
// loading them all at start-up.
#pragma once

#include <QIcon>
#include <QString>

QIcon resourceIcon(const QString &path);
