// Fetching a newer field catalog at start-up and putting it in place safely.
#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Where the catalog is fetched from: KXDESIGNER_CATALOG_URL when set, else our server.
QUrl catalogUpdateUrl();

// The plain GET for catalogUpdateUrl(), with a transfer time-out so that a server
// that stalls cannot keep a request open for the whole session.
QNetworkRequest catalogUpdateRequest();

// Writes body to a temporary file beside targetPath, checks that it is an SQLite
// database holding the tables the catalog query reads, and only then renames it
// over targetPath. On failure the old file is left as it was and error says why.
bool installDownloadedCatalog(const QByteArray &body, const QString &targetPath, QString *error = nullptr);

// The whole handling of the finished download reply: an error (network or HTTP
// status) only writes "neterror:%1"; a good body replaces the home directory's
// catalog and reloads fieldCatalog from catalogDatabase. Schedules the reply for
// deletion. Returns true when the catalog was replaced and reloaded.
bool handleCatalogReply(QNetworkReply *reply);
