/*
 * Decides which field catalog file to read: the home copy if it exists, else the copy beside the
 * program, and if that one does not exist either, the first existing copy in the installed data
 * folders. A chosen catalog that has no fields gives way to the installed one, but only when the
 * installed one has fields.
 */
#include "catalog/cataloglocation.h"

#include "catalog/catalogdownload.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KX_INSTALL_DATA_FROM_BIN
// A path relative to the program's folder. The build can set it to something else.
#define KX_INSTALL_DATA_FROM_BIN "../share/kxdesigner"
#endif

QString chooseCatalogPath(const QString &homeDir, const QString &appDir)
{
    const QString home = homeDir + QStringLiteral("/Kxstrings.sqlite");
    if (QFileInfo::exists(home))
        return home;
    return appDir + QStringLiteral("/Kxstrings.sqlite");
}

QStringList installedCatalogDirs(const QString &appDir)
{
    // With the default, an appDir of "/usr/bin" cleans to "/usr/share/kxdesigner". The desktop
    // data folders follow in the toolkit's order, and duplicates are skipped.
    QStringList dirs{QDir::cleanPath(appDir + QStringLiteral("/" KX_INSTALL_DATA_FROM_BIN))};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dir = QDir::cleanPath(data + QStringLiteral("/kxdesigner"));
        if (!dirs.contains(dir))
            dirs << dir;
    }
    return dirs;
}

QString withInstalledCatalog(const QString &chosen, const QStringList &installedDirs)
{
    if (QFileInfo::exists(chosen))
        return chosen;
    for (const QString &dir : installedDirs) {
        const QString installed = dir + QStringLiteral("/Kxstrings.sqlite");
        if (QFileInfo::exists(installed))
            return installed;
    }
    return chosen;
}

QString chooseUsableCatalogPath(const QString &homeDir, const QString &appDir, QString *notice)
{
    // An installed program has its catalog in the data folder, not beside it.
    const QString installed = withInstalledCatalog(appDir + QStringLiteral("/Kxstrings.sqlite"),
                                                   installedCatalogDirs(appDir));
    const QString chosen = withInstalledCatalog(chooseCatalogPath(homeDir, appDir), installedCatalogDirs(appDir));
    QString why;
    // Keeps the chosen catalog when it is the installed one, when it has fields, or when the
    // installed one has no fields either. In that last case the later load reports the problem.
    // The value of why is filled only when the chosen file fails its check.
    if (chosen == installed || catalogFileHasFields(chosen, &why) || !catalogFileHasFields(installed))
        return chosen;
    if (notice)
        *notice = QStringLiteral("%1 is not used (%2); reading %3").arg(chosen, why, installed);
    return installed;
}
