#include "catalog/catalogdownload.h"

#include "app/appstate.h"
#include "canvas/kxelementprop.h"
#include "catalog/fieldcatalog.h"
#include "mainwindow/mainwindow.h"

#include <QAtomicInt>
#include <QDebug>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>

// The download's outcome lines ("neterror:..."): quiet unless asked for.
Q_LOGGING_CATEGORY(lcCatalogDownload, "kx.catalog.download", QtInfoMsg)

namespace {
constexpr int TransferTimeoutMs = 60000;

// The instrument models that the preferences offer; each needs its fields.
constexpr int FirstModelId = 1;
constexpr int LastModelId = 4;
constexpr int EnglishLanguageId = 1;

// SQLite keeps a write-ahead log and its index beside a database in WAL mode
// (and a journal beside others): they must go with the file they belong to.
void removeWithCompanions(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// Opens path read-write (it is our own temporary copy) so that a database in WAL
// mode can be switched back to a plain journal: the home copy is then opened by the
// editor without creating companion files beside it.
bool prepareAndCheck(const QString &path, QString *error)
{
    static QAtomicInt serial;
    const QString connection = QStringLiteral("kx-catalog-check-%1").arg(serial.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = QStringLiteral("cannot open as a database: %1").arg(db.lastError().text());
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
                || query.value(0).toString() != QLatin1String("ok")) {
                *error = QStringLiteral("not a sound SQLite database: %1")
                             .arg(query.lastError().isValid() ? query.lastError().text() : query.value(0).toString());
            } else if (!query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !query.next()
                       || query.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
                *error = QStringLiteral("cannot leave WAL mode: %1").arg(query.lastError().text());
            } else {
                ok = true;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok && catalogFileHasFields(path, error);
}
}

namespace {
// Reloads the catalog and rebuilds the dialog's lists when the dialog is hidden.
class ReloadWhenHidden : public QObject
{
public:
    explicit ReloadWhenHidden(KxelementProp *dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == parent()) {
            watched->removeEventFilter(this);
            // After the event: OK hides the dialog first and then applies what it shows.
            QTimer::singleShot(0, this, [this] {
                fieldCatalog.LoadCatalog(&catalogDatabase);
                static_cast<KxelementProp *>(parent())->RebuildControls();
                deleteLater();
            });
        }
        return false;
    }
};
}

bool catalogFileHasFields(const QString &path, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no file %1").arg(path);
        return false;
    }
    static QAtomicInt serial;
    const QString connection = QStringLiteral("kx-catalog-fields-%1").arg(serial.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (!db.open()) {
            *error = QStringLiteral("cannot open as a database: %1").arg(db.lastError().text());
        } else {
            // The very query the editor loads its fields with, for every model.
            FieldCatalog probe;
            ok = true;
            for (int model = FirstModelId; ok && model <= LastModelId; ++model) {
                QString failure;
                if (!probe.Query(&db, model, EnglishLanguageId, &failure)) {
                    *error = QStringLiteral("not a field catalog: %1").arg(failure);
                    ok = false;
                } else if (probe.isEmpty()) {
                    *error = QStringLiteral("no fields for model %1").arg(model);
                    ok = false;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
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

QNetworkReply *startCatalogUpdate(QNetworkAccessManager *manager)
{
    QNetworkReply *reply = manager->get(catalogUpdateRequest());
    watchCatalogReply(reply);
    return reply;
}

void watchCatalogReply(QNetworkReply *reply)
{
    if (!reply)
        return;
    // The reply buffers what arrives until it finishes: it stops once more than the
    // cap has come, and its buffer is bounded besides (the network is then read no
    // faster than the buffer drains). The bound leaves room above the cap, since the
    // reply stops filling a little short of it.
    reply->setReadBufferSize(2 * CatalogMaxBytes);
    const auto stopBeyondCap = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if ((reply->bytesAvailable() > CatalogMaxBytes || announced > CatalogMaxBytes) && reply->isRunning()) {
            qCDebug(lcCatalogDownload) << "catalog download stopped beyond" << CatalogMaxBytes << "bytes";
            reply->abort();
        }
    };
    // Progress signals are spaced out in time; these two come with every change.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopBeyondCap);
    QObject::connect(reply, &QIODevice::readyRead, reply, stopBeyondCap);
}

bool installDownloadedCatalog(const QByteArray &body, const QString &targetPath, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    if (body.size() > CatalogMaxBytes) {
        *error = QStringLiteral("%1 bytes is no catalog").arg(body.size());
        return false;
    }
    const QFileInfo target(targetPath);
    QString temporaryPath;
    {
        QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.Kxstrings-download-XXXXXX.sqlite"));
        if (!temporary.open()) {
            *error = QStringLiteral("cannot write beside %1: %2").arg(targetPath, temporary.errorString());
            return false;
        }
        if (temporary.write(body) != body.size() || !temporary.flush()) {
            *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), temporary.errorString());
            return false;
        }
        temporary.setAutoRemove(false);   // removed below together with its companions
        temporaryPath = temporary.fileName();
    }
    if (!prepareAndCheck(temporaryPath, error)) {
        removeWithCompanions(temporaryPath);
        return false;
    }
    // rename() replaces the old file in one step: a reader sees either the old or the new catalog.
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        *error = QStringLiteral("cannot replace %1").arg(targetPath);
        removeWithCompanions(temporaryPath);
        return false;
    }
    removeWithCompanions(temporaryPath);   // the file itself is gone; any companion left goes too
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
        qCDebug(lcCatalogDownload) << QStringLiteral("neterror:%1").arg(reply->errorString());
        return false;
    }
    if (status >= 400) {
        qCDebug(lcCatalogDownload) << QStringLiteral("neterror:%1").arg(QStringLiteral("HTTP status %1").arg(status));
        return false;
    }
    const QString target = QDir::homePath() + QStringLiteral("/Kxstrings.sqlite");
    QString error;
    if (!installDownloadedCatalog(reply->read(CatalogMaxBytes + 1), target, &error)) {
        qCDebug(lcCatalogDownload) << "catalog download not used:" << error;
        return false;
    }
    catalogPath = target;
    // An open properties dialog keeps what the pilot sees and may apply: its lists
    // follow the new catalog once it closes.
    KxelementProp *dialog = theMainWindow ? theMainWindow->propertiesDialog() : nullptr;
    if (dialog && dialog->isVisible()) {
        qCDebug(lcCatalogDownload) << "catalog reload waits for the properties dialog";
        new ReloadWhenHidden(dialog);
        return false;
    }
    fieldCatalog.LoadCatalog(&catalogDatabase);
    return true;
}
