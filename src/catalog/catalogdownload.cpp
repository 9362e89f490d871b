#include "catalog/catalogdownload.h"

#include "app/appstate.h"
#include "catalog/fieldcatalog.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cstdio>

namespace {
constexpr int TransferTimeoutMs = 60000;

// Every table and column the catalog query reads; a file missing any of them
// would leave the editor without fields, so it must not replace a good one.
const char *const catalogProbe =
    "SELECT coalesce(LanguageStrings.String,BaseStrings.String),BaseStrings.stringID,Sequence,FromVersion,ToVersion,"
    "BaseStrings.Id,BaseStrings.DataType,coalesce(LanguageStrings.Description,BaseStrings.Description),"
    "NoLargeFont,CanBeDial,MinRange,MaxRange,ModelId,BaseStrings.DataField"
    " FROM ModelStrings, BaseStrings LEFT OUTER JOIN LanguageStrings on LanguageStrings.BaseId=BaseStrings.Id"
    " and LanguageStrings.LanguageId=1 where BaseStrings.Id=ModelStrings.BaseId LIMIT 1";

bool checkCatalogFile(const QString &path, QString *error)
{
    static QAtomicInt serial;
    const QString connection = QStringLiteral("kx-catalog-check-%1").arg(serial.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = QStringLiteral("cannot open as a database: %1").arg(db.lastError().text());
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
                || query.value(0).toString() != QLatin1String("ok")) {
                *error = QStringLiteral("not a sound SQLite database: %1")
                             .arg(query.lastError().isValid() ? query.lastError().text() : query.value(0).toString());
            } else if (!query.exec(QString::fromLatin1(catalogProbe))) {
                *error = QStringLiteral("not a field catalog: %1").arg(query.lastError().text());
            } else {
                ok = true;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
}

QUrl catalogUpdateUrl()
{
    const QByteArray custom = qgetenv("KXDESIGNER_CATALOG_URL");
    if (!custom.isEmpty())
        return QUrl(QString::fromUtf8(custom), QUrl::TolerantMode);
    return QUrl(QStringLiteral("https://www.zephrotec.com/Portals/0/Downloads/Kxstrings.sqlite"), QUrl::TolerantMode);
}

QNetworkRequest catalogUpdateRequest()
{
    QNetworkRequest request(catalogUpdateUrl());
    request.setTransferTimeout(TransferTimeoutMs);
    return request;
}

bool installDownloadedCatalog(const QByteArray &body, const QString &targetPath, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    const QFileInfo target(targetPath);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.Kxstrings-download-XXXXXX.sqlite"));
    if (!temporary.open()) {
        *error = QStringLiteral("cannot write beside %1: %2").arg(targetPath, temporary.errorString());
        return false;
    }
    if (temporary.write(body) != body.size() || !temporary.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), temporary.errorString());
        return false;
    }
    temporary.close();
    if (!checkCatalogFile(temporary.fileName(), error))
        return false;
    // rename() replaces the old file in one step: a reader sees either the old or the new catalog.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        *error = QStringLiteral("cannot replace %1").arg(targetPath);
        return false;
    }
    temporary.setAutoRemove(false);
    QFile::setPermissions(target.absoluteFilePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

bool handleCatalogReply(QNetworkReply *reply)
{
    if (!reply)
        return false;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << QStringLiteral("neterror:%1").arg(reply->errorString());
        return false;
    }
    if (status >= 400) {
        qDebug() << QStringLiteral("neterror:%1").arg(QStringLiteral("HTTP status %1").arg(status));
        return false;
    }
    const QString target = QDir::homePath() + QStringLiteral("/Kxstrings.sqlite");
    QString error;
    if (!installDownloadedCatalog(reply->readAll(), target, &error)) {
        qDebug() << "catalog download not used:" << error;
        return false;
    }
    catalogPath = target;
    fieldCatalog.LoadCatalog(&catalogDatabase);
    return true;
}
