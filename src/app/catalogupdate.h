// Fetching a newer field catalog at start-up, and loading the catalog with the
// pilot told when it cannot be read.
#pragma once

#include "catalog/fieldcatalog.h"

#include <QNetworkRequest>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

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

// The whole handling of the finished download reply: an error (network or HTTP
// status) only writes "neterror:%1"; a good body replaces the home directory's
// catalog and reloads fieldCatalog from catalogDatabase, at once, or when the
// element properties dialog is open, once it closes (its lists are rebuilt then).
// Schedules the reply for deletion. Returns true when the catalog was replaced and
// reloaded at once (the caller then rebuilds what shows the fields).
bool handleCatalogReply(QNetworkReply *reply);

// Loads fieldCatalog from catalogDatabase for the chosen model and language. A
// database that cannot be opened keeps the previous records and says
// "could not access DB!" in front of the main window (once it is shown).
CatalogLoad loadFieldCatalog();
