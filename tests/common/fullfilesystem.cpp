/*
 * Mounts a 64 KiB tmpfs on a folder for tests that need a full or read-only disk, or records why
 * it could not; fill() and makeReadOnly() work only once mounted, and the destructor detaches the
 * mount.
 */
#include "fullfilesystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

FullFilesystem::FullFilesystem(const QString &where)
    : folder(where)
{
    if (::geteuid() != 0) {
        reason = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    if (!QDir().mkpath(folder)) {
        reason = QStringLiteral("cannot make %1").arg(folder);
        return;
    }
    const QByteArray name = QFile::encodeName(folder);
    if (::mount("tmpfs", name.constData(), "tmpfs", 0, "size=64k") != 0) {
        reason = QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set only on success, so every early return above leaves mounted() false with reason filled
    // in.
    point = name;
}

FullFilesystem::~FullFilesystem()
{
    if (mounted())
        ::umount2(point.constData(), MNT_DETACH);
}

bool FullFilesystem::fill()
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!mounted() || !filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    // Unbuffered, each block reaches the kernel, so the loop stops at the first block not taken
    // whole: the disk is full.
    while (filler.write(block) == block.size()) {
    }
    return true;
}

bool FullFilesystem::makeReadOnly()
{
    return mounted() && ::mount("tmpfs", point.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
}

bool FullFilesystem::writeUnbuffered(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size();
}
