// The catalog download as the program sees it: what to fetch and how it
// ended, apart from the network stack that does it (app/networkfetch.cpp).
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

// The download over the toolkit's network stack. Its network access manager
// is made by the first fetch. Never null; error is left as it is (no reason
// to give).
std::unique_ptr<CatalogFetcher> loadCatalogFetcher(QString *error = nullptr);
