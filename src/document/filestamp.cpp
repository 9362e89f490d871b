#include "document/filestamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
// Only a plain file is read back: a named pipe or a device that a layout was
// saved into would wait for a writer, or never end.
bool isPlainFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

// The digest of a file's bytes, empty when it cannot be read.
QByteArray digestOf(QFile &file)
{
    // A fingerprint against accidents, not a seal against an attacker: the
    // fast SHA-1 keeps a save of a huge layout quick.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}
}

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    QFile file(path);
    if (!isPlainFile(path) || !file.open(QIODevice::ReadOnly))
        return stamp;
    stamp.digest = digestOf(file);
    if (stamp.isKnown())
        stamp.size = file.size();
    return stamp;
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    if (!isKnown())
        return false;
    QFile file(path);
    if (!isPlainFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    // Another length is another file; the same length is compared by content,
    // as a time stamp can be old (a copy that keeps it) or coarse (two seconds
    // on a memory card).
    if (file.size() != size)
        return true;
    const QByteArray now = digestOf(file);
    return !now.isEmpty() && now != digest;
}
