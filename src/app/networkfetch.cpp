// The catalog download over the toolkit's network stack.
#include "app/catalogfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

class NetworkCatalogFetcher : public CatalogFetcher
{
public:
    ~NetworkCatalogFetcher() override
    {
        // The manager takes its replies with it, and an aborted reply still
        // says it has finished: nothing may be reported from then on.
        *alive = false;
    }

    void fetch(const QUrl &url, qint64 maxBytes, int timeoutMs, Done done) override
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        QNetworkReply *reply = manager->get(request);
        // The reply buffers what arrives until it finishes: it stops once more
        // than the cap has come, and its buffer is bounded besides (the network
        // is then read no faster than the buffer drains). The bound leaves room
        // above the cap, since the reply stops filling a little short of it.
        reply->setReadBufferSize(2 * maxBytes);
        auto tooLarge = std::make_shared<bool>(false);
        const auto stopBeyondCap = [reply, maxBytes, tooLarge] {
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if ((reply->bytesAvailable() > maxBytes || announced > maxBytes) && reply->isRunning()) {
                *tooLarge = true;
                reply->abort();
            }
        };
        // Progress signals are spaced out in time; these two come with every change.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopBeyondCap);
        QObject::connect(reply, &QIODevice::readyRead, reply, stopBeyondCap);
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [reply, maxBytes, tooLarge, done = std::move(done), alive = alive] {
                             reply->deleteLater();
                             if (!*alive)
                                 return;
                             CatalogFetchOutcome outcome;
                             outcome.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                             if (*tooLarge) {
                                 outcome.status = CatalogFetchOutcome::Status::TooLarge;
                                 outcome.error = QStringLiteral("more than %1 bytes").arg(maxBytes);
                             } else if (reply->error() != QNetworkReply::NoError) {
                                 outcome.error = reply->errorString();
                             } else if (outcome.httpStatus >= 400) {
                                 outcome.error = QStringLiteral("HTTP status %1").arg(outcome.httpStatus);
                             } else {
                                 outcome.status = CatalogFetchOutcome::Status::Received;
                                 outcome.body = reply->read(maxBytes + 1);
                             }
                             done(outcome);
                         });
    }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<QNetworkAccessManager> manager;
};

} // namespace

std::unique_ptr<CatalogFetcher> loadCatalogFetcher(QString *)
{
    return std::make_unique<NetworkCatalogFetcher>();
}
