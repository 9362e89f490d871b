#include "catalog/catalogdownload.h"

#include "catalog/fieldcatalog.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>

#include <cstdio>

namespace {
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

