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

// How the install of a downloaded catalog ended.
enum class CatalogInstall {
    Installed,     // renamed over the target
    TooLarge,      // beyond CatalogMaxBytes: not even written
    NotWritten,    // the temporary file could not be written, synced or renamed
    NotACatalog,   // not a sound SQLite database with fields for every model
    Smaller        // fewer fields for some model than the catalog in use
};

struct CatalogInstallResult {
    CatalogInstall outcome = CatalogInstall::NotWritten;
    int model = 0;              // Smaller: the first catalog model with fewer fields
    int fieldsInUse = 0;        // Smaller: that model's fields in the catalog in use
    int fieldsDownloaded = 0;   // Smaller: and in the download
    QString error;              // why it was not installed, for the log
};

// Writes body to a temporary file beside targetPath, checks that it is an SQLite
// database with fields for every model (catalogFileHasFields) and, for every
// model, at least as many as the catalog at inUsePath (when that one can be
// read: an unreadable one gives way to any sound catalog), and only then syncs it
// to disk and renames it over targetPath. On failure the old file is left as it
// was; either way nothing but targetPath remains beside it.
CatalogInstallResult installDownloadedCatalog(const QByteArray &body, const QString &targetPath,
                                              const QString &inUsePath);
