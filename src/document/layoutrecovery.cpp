#include "document/layoutrecovery.h"

#include "common/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString copySuffix = QStringLiteral(".ztl");
const QString originSuffix = QStringLiteral(".origin");
const QString lockSuffix = QStringLiteral(".lock");

// A lock of a running editor is never taken from it, however long it has
// held it; one whose process is gone is.
std::unique_ptr<QLockFile> lockFor(const QString &stem)
{
    auto lock = std::make_unique<QLockFile>(stem + lockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

LayoutRecovery::LayoutRecovery(const QString &folder)
    : folder(folder)
{
}

LayoutRecovery::~LayoutRecovery() = default;

QString LayoutRecovery::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

bool LayoutRecovery::claim(QString *reason)
{
    if (lock)
        return true;
    if (!QDir().mkpath(folder)) {
        *reason = QCoreApplication::translate("LayoutRecovery", "The folder %1 cannot be made")
                      .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString base = folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = attempt == 0 ? base : base + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(candidate + copySuffix))
            continue;
        std::unique_ptr<QLockFile> candidateLock = lockFor(candidate);
        if (candidateLock->tryLock(0)) {
            stem = candidate;
            lock = std::move(candidateLock);
            return true;
        }
        if (candidateLock->error() != QLockFile::LockFailedError)
            break;
    }
    // The lock says only that it failed; a write beside it tells the system's
    // reason (a full disk, a folder made read-only).
    const QString probe = folder + QStringLiteral("/.probe");
    if (writeWholeFile(probe, QByteArrayLiteral("\n"), reason)) {
        QFile::remove(probe);
        *reason = QCoreApplication::translate("LayoutRecovery", "No copy can be kept in %1")
                      .arg(QDir::toNativeSeparators(folder));
    }
    return false;
}

bool LayoutRecovery::keep(const QByteArray &bytes, const QString &documentPath, QString *reason)
{
    if (!claim(reason))
        return false;
    // Where the pilot's file is goes first: a copy is never there without it.
    if (!bOriginKept || keptOrigin != documentPath) {
        if (!writeWholeFile(stem + originSuffix, documentPath.toUtf8(), reason))
            return false;
        keptOrigin = documentPath;
        bOriginKept = true;
    }
    return writeWholeFile(stem + copySuffix, bytes, reason);
}

void LayoutRecovery::discard()
{
    if (stem.isEmpty())
        return;
    QFile::remove(stem + copySuffix);
    QFile::remove(stem + originSuffix);
    bOriginKept = false;
}

QList<LeftLayout> LayoutRecovery::leftBehind(const QString &folder)
{
    QList<LeftLayout> left;
    const QDir dir(folder);
    // Every name of the folder's copies, locks and origins: an editor stopped
    // between taking its lock and keeping its first copy left no copy.
    QStringList stems;
    for (const QString &name : dir.entryList({QLatin1Char('*') + copySuffix, QLatin1Char('*') + originSuffix,
                                              QLatin1Char('*') + lockSuffix},
                                             QDir::Files)) {
        const QString stem = dir.filePath(name.left(name.lastIndexOf(QLatin1Char('.'))));
        if (!stems.contains(stem))
            stems << stem;
    }
    for (const QString &stem : stems) {
        std::shared_ptr<QLockFile> lock = lockFor(stem);
        if (!lock->tryLock(0))
            continue;   // its editor is running
        LeftLayout layout;
        layout.copyPath = stem + copySuffix;
        layout.lock = std::move(lock);
        if (!QFileInfo::exists(layout.copyPath)) {
            forget(layout);   // nothing to offer: only the lock and where the file was
            continue;
        }
        QFile origin(stem + originSuffix);
        if (origin.open(QIODevice::ReadOnly))
            layout.documentPath = QString::fromUtf8(origin.readAll());
        layout.keptAt = QFileInfo(layout.copyPath).lastModified();
        left.append(layout);
    }
    std::sort(left.begin(), left.end(), [](const LeftLayout &a, const LeftLayout &b) { return a.keptAt > b.keptAt; });
    return left;
}

void LayoutRecovery::forget(const LeftLayout &left)
{
    const QString stem = left.copyPath.chopped(copySuffix.size());
    QFile::remove(left.copyPath);
    QFile::remove(stem + originSuffix);
    if (left.lock)
        left.lock->unlock();
}
