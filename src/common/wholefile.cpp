#include "common/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Writes every byte and says so; on failure the reason is the system's own
// (a short write leaves the toolkit's "Unknown error").
bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *reason)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0) {
        const char *data = bytes.constData();
        size_t left = size_t(bytes.size());
        while (left > 0) {
            const ssize_t n = ::write(fd, data, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                *reason = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
                return false;
            }
            data += n;
            left -= size_t(n);
        }
        return true;
    }
#endif
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

// Some filesystems report a lack of space only when the data is forced out:
// the file is synced before it may replace the old one.
bool syncedToDisk(QSaveFile &file, QString *reason)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(reason);
#endif
    return true;
}

// Why the file cannot be written, in the system's words, when the system
// refuses it outright (a read-only filesystem, no permission); empty
// otherwise. The toolkit's own texts for these say only "not writable".
QString refusalReason(const QString &path)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (::access(name.constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(path);
#endif
    return QString();
}

// There, but neither a file nor a folder: a named pipe, a device, a socket.
bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (isSpecialFile(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *reason = file.errorString();
            return false;
        }
        return writeAll(file, bytes, reason);
    }
    // Unbuffered: a write that fails only in the flush inside commit() would
    // not stop the commit, and an empty file would replace the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = refusalReason(path);
        if (reason->isEmpty())
            *reason = file.errorString();
        return false;
    }
    if (!writeAll(file, bytes, reason) || !syncedToDisk(file, reason)) {
        // The temporary copy is dropped and the system's reason given.
        if (reason->isEmpty())
            *reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
