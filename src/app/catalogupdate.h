// Fetching a newer field catalog at start-up, and loading the catalog with the
// pilot told when it cannot be read.
#pragma once

#include "app/catalogfetch.h"
#include "catalog/fieldcatalog.h"

#include <QUrl>

#include <functional>

// Where the catalog is fetched from: KXDESIGNER_CATALOG_URL when set, else our server.
QUrl catalogUpdateUrl();

// A server that stalls cannot keep the download open for the whole session.
constexpr int CatalogTransferTimeoutMs = 60000;

// Fetches catalogUpdateUrl() with fetcher, with the size cap and the time-out
// above, and hands the outcome to handleCatalogOutcome(); reloaded then gets
// its answer.
void startCatalogUpdate(CatalogFetcher *fetcher, std::function<void(bool reloaded)> reloaded = {});

// The whole handling of a finished download: a failure (network, time-out,
// HTTP status, size cap) only writes "neterror:%1"; a catalog with fewer fields
// for some model than the one in use is not installed, and the pilot is told
// so in a message that does not wait; a good body replaces the
// home directory's catalog and reloads fieldCatalog from catalogDatabase, at
// once, or when the element properties dialog is open, once it closes (its
// lists are rebuilt then). Returns true when the catalog was replaced and
// reloaded at once (the caller then rebuilds what shows the fields).
bool handleCatalogOutcome(const CatalogFetchOutcome &outcome);

// Loads fieldCatalog from catalogDatabase for the chosen model and language. A
// database that cannot be opened keeps the previous records and says
// "could not access DB!" in front of the main window (once it is shown).
CatalogLoad loadFieldCatalog();
