// The catalog download as the program sees it: a plain interface to the
// network module, a shared library beside the program. The network stack
// (QtNetwork and what it loads in turn, Kerberos among it) is mapped only when
// the download starts, after the window is on screen, instead of at every
// start before anything shows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// How a download ended.
struct CatalogFetchOutcome {
    enum class Status {
        Received,   // the whole body, with no error status
        Failed,     // no connection, a time-out, an HTTP error status
        TooLarge,   // stopped once more than the cap had come
    };
    Status status = Status::Failed;
    int httpStatus = 0;   // 0 for a scheme without one
    QString error;        // what went wrong, for the log
    QByteArray body;      // only when Received
};

class CatalogFetcher
{
public:
    virtual ~CatalogFetcher() = default;
    using Done = std::function<void(const CatalogFetchOutcome &)>;
    // GETs url without blocking. Gives up after timeoutMs without progress and
    // stops once more than maxBytes have come, so that an endless body neither
    // grows memory nor reaches the disk. done runs once, from the event loop,
    // unless the fetcher is destroyed first.
    virtual void fetch(const QUrl &url, qint64 maxBytes, int timeoutMs, Done done) = 0;
};

// The module's one entry point, looked up by this name.
extern "C" {
using NewCatalogFetcher = CatalogFetcher *(*)();
}
constexpr char NewCatalogFetcherSymbol[] = "kxNewCatalogFetcher";

// The module's file name, in the build tree beside the programs and installed
// in the program's library folder.
constexpr char NetworkModuleName[] = "kxnetwork.so";

// Loads the network module from its installed place relative to the program,
// else from beside the program (the build tree). Null, with the reason in
// *error, when neither holds a usable module.
std::unique_ptr<CatalogFetcher> loadCatalogFetcher(QString *error = nullptr);
