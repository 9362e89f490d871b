// Checking a downloaded field catalog and putting it in place safely. No
// network and no window here: the editor fetches, this decides and installs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The most a catalog download may bring: the real catalog is a few hundred
// kilobytes, and anything beyond this is not a catalog and must not fill memory.
constexpr qint64 CatalogMaxBytes = 16 * 1024 * 1024;

// Whether the file at path opens as a sound SQLite database whose catalog query
// gives fields for every instrument model in English; error says why not.
bool catalogFileHasFields(const QString &path, QString *error = nullptr);

// Writes body to a temporary file beside targetPath, checks that it is an SQLite
// database with fields for every model (catalogFileHasFields), and only then renames
// it over targetPath. On failure the old file is left as it was and error says why;
// either way nothing but targetPath remains beside it.
bool installDownloadedCatalog(const QByteArray &body, const QString &targetPath, QString *error = nullptr);
