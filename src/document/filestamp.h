// What a layout file on disk held when the editor last read or wrote it, so
// that a file another program (or another editor window) has changed since is
// not replaced without asking.
#pragma once

#include <QByteArray>
#include <QString>

class FileStamp
{
public:
    // Nothing recorded: no file is ever taken for changed against it.
    FileStamp() = default;

    // The file as it is now; nothing recorded when it cannot be read.
    static FileStamp of(const QString &path);

    bool isKnown() const { return !digest.isEmpty(); }

    // True when the file at path holds other bytes than recorded. A file that
    // is gone, or that cannot be read, counts as unchanged: saving makes it
    // anew, or fails and says why.
    bool changedOnDisk(const QString &path) const;

private:
    qint64 size = -1;
    QByteArray digest;   // SHA-1 of the bytes
};
