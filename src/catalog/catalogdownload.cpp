#include "catalog/catalogdownload.h"

#include <QNetworkReply>

QUrl catalogUpdateUrl()
{
    const QByteArray custom = qgetenv("KXDESIGNER_CATALOG_URL");
    if (!custom.isEmpty())
        return QUrl(QString::fromUtf8(custom), QUrl::TolerantMode);
    return QUrl(QStringLiteral("https://www.zephrotec.com/Portals/0/Downloads/Kxstrings.sqlite"), QUrl::TolerantMode);
}

bool installDownloadedCatalog(const QByteArray &, const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("not yet available");
    return false;
}

bool handleCatalogReply(QNetworkReply *reply)
{
    if (reply)
        reply->deleteLater();
    return false;
}
