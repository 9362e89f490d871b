// Where the field catalog is looked for: the downloaded home copy, the copy
// beside the program, the installed one.
#pragma once

#include <QString>
#include <QStringList>

// Home copy first (the downloaded one), else the copy beside the program, existing or not.
QString chooseCatalogPath(const QString &homeDir, const QString &appDir);
// The same, but a home copy without fields (empty, broken, not a catalog) gives way
// to the installed copy when that one has fields; notice then says why.
QString chooseUsableCatalogPath(const QString &homeDir, const QString &appDir, QString *notice = nullptr);

// Where the installed catalog lies, relative to the program's folder (from the
// install layout), then the data folders of the desktop.
QStringList installedCatalogDirs(const QString &appDir);
// The chosen catalog when it exists; else the first installed one that does;
// else the chosen name unchanged (the catalog load then reports it missing).
QString withInstalledCatalog(const QString &chosen, const QStringList &installedDirs);
