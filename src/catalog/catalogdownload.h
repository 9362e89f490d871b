// Fetching a newer field catalog at start-up and putting it in place safely.
#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The most a catalog download may bring: the real catalog is a few hundred
// kilobytes, and anything beyond this is not a catalog and must not fill memory.
constexpr qint64 CatalogMaxBytes = 16 * 1024 * 1024;

// Where the catalog is fetched from: KXDESIGNER_CATALOG_URL when set, else our server.
QUrl catalogUpdateUrl();

// The plain GET for catalogUpdateUrl(), with a transfer time-out so that a server
// that stalls cannot keep a request open for the whole session.
QNetworkRequest catalogUpdateRequest();

// Issues the catalog request on manager with the size cap of watchCatalogReply().
QNetworkReply *startCatalogUpdate(QNetworkAccessManager *manager);

// Aborts the reply as soon as it announces or brings more than CatalogMaxBytes,
// so that an endless body neither grows memory nor reaches the disk.
void watchCatalogReply(QNetworkReply *reply);

// Whether the file at path opens as a sound SQLite database whose catalog query
// gives fields for every instrument model in English; error says why not.
bool catalogFileHasFields(const QString &path, QString *error = nullptr);

// Writes body to a temporary file beside targetPath, checks that it is an SQLite
// database with fields for every model (catalogFileHasFields), and only then renames
// it over targetPath. On failure the old file is left as it was and error says why;
// either way nothing but targetPath remains beside it.
bool installDownloadedCatalog(const QByteArray &body, const QString &targetPath, QString *error = nullptr);

// The whole handling of the finished download reply: an error (network or HTTP
// status) only writes "neterror:%1"; a good body replaces the home directory's
// catalog and reloads fieldCatalog from catalogDatabase, at once, or when the
// element properties dialog is open, once it closes (its lists are rebuilt then).
// Schedules the reply for deletion. Returns true when the catalog was replaced and
// reloaded at once (the caller then rebuilds what shows the fields).
bool handleCatalogReply(QNetworkReply *reply);
