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
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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
    return ok;
}

// The number of fields of every model (FirstModelId first), read with the very
// query the editor loads its fields with. False, with error saying why, when the
// file is no database or the query fails; a model without fields counts 0.
bool countFields(const QString &path, QVector<int> *counts, QString *error)
{
    counts->clear();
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
            FieldCatalog probe;
            ok = true;
            for (int model = FirstModelId; ok && model <= LastModelId; ++model) {
                QString failure;
                ok = probe.Query(&db, model, EnglishLanguageId, &failure);
                if (ok)
                    counts->append(probe.count());
                else
                    *error = QStringLiteral("not a field catalog: %1").arg(failure);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The first model (FirstModelId on) without fields, or 0 when every one has some.
int modelWithoutFields(const QVector<int> &counts)
{
    for (int i = 0; i < counts.size(); ++i)
        if (counts.at(i) == 0)
            return FirstModelId + i;
    return 0;
}

// Flushes the file's data and size to the disk: after a crash the renamed name
// must not stand for a file whose contents never got there.
bool syncToDisk(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
}

bool catalogFileHasFields(const QString &path, QString *error)
{
    QString reason;
    if (!error)
        error = &reason;
    QVector<int> counts;
    if (!countFields(path, &counts, error))
        return false;
    if (const int model = modelWithoutFields(counts)) {
        *error = QStringLiteral("no fields for model %1").arg(model);
        return false;
    }
    return true;
}

CatalogInstallResult installDownloadedCatalog(const QByteArray &body, const QString &targetPath, const QString &inUsePath)
{
    CatalogInstallResult result;
    if (body.size() > CatalogMaxBytes) {
        result.outcome = CatalogInstall::TooLarge;
        result.error = QStringLiteral("%1 bytes is no catalog").arg(body.size());
        return result;
    }
    const QFileInfo target(targetPath);
    QString temporaryPath;
    {
        QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.Kxstrings-download-XXXXXX.sqlite"));
        if (!temporary.open()) {
            result.error = QStringLiteral("cannot write beside %1: %2").arg(targetPath, temporary.errorString());
            return result;
        }
        if (temporary.write(body) != body.size() || !temporary.flush()) {
            result.error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), temporary.errorString());
            return result;
        }
        temporary.setAutoRemove(false);   // removed below together with its companions
        temporaryPath = temporary.fileName();
    }
    const auto refuse = [&](CatalogInstall outcome) {
        removeWithCompanions(temporaryPath);
        result.outcome = outcome;
        return result;
    };
    QVector<int> downloaded;
    if (!prepareAndCheck(temporaryPath, &result.error) || !countFields(temporaryPath, &downloaded, &result.error))
        return refuse(CatalogInstall::NotACatalog);
    if (const int model = modelWithoutFields(downloaded)) {
        result.error = QStringLiteral("no fields for model %1").arg(model);
        return refuse(CatalogInstall::NotACatalog);
    }
    // A catalog that cannot be read gives way to any sound one; a readable one
    // only to one that offers the pilot no fewer fields for any model.
    QVector<int> inUse;
    QString unreadable;
    if (countFields(inUsePath, &inUse, &unreadable)) {
        for (int i = 0; i < inUse.size(); ++i) {
            if (downloaded.at(i) < inUse.at(i)) {
                result.model = FirstModelId + i;
                result.fieldsInUse = inUse.at(i);
                result.fieldsDownloaded = downloaded.at(i);
                result.error = QStringLiteral("%1 fields for model %2 where %3 has %4")
                                   .arg(result.fieldsDownloaded).arg(result.model).arg(inUsePath).arg(result.fieldsInUse);
                return refuse(CatalogInstall::Smaller);
            }
        }
    }
    QFile::setPermissions(temporaryPath,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!syncToDisk(temporaryPath, O_RDWR)) {
        result.error = QStringLiteral("cannot sync %1: %2").arg(temporaryPath, QString::fromLocal8Bit(std::strerror(errno)));
        return refuse(CatalogInstall::NotWritten);
    }
    // rename() replaces the old file in one step: a reader sees either the old or the new catalog.
    if (std::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        result.error = QStringLiteral("cannot replace %1: %2").arg(targetPath, QString::fromLocal8Bit(std::strerror(errno)));
        return refuse(CatalogInstall::NotWritten);
    }
    removeWithCompanions(temporaryPath);   // the file itself is gone; any companion left goes too
    // The rename itself lasts only once the folder is on disk; where the folder
    // cannot be synced, the catalog is in place all the same.
    syncToDisk(target.absolutePath(), O_RDONLY | O_DIRECTORY);
    result.outcome = CatalogInstall::Installed;
    return result;
}

