// A full disk for the tests: a small tmpfs mounted on a folder and filled to
// its last block, so that a write fails where it fails on a real system (in
// the middle or at the last flush), not early at open() as a missing folder
// would. Mounting needs root; without it the tests that need one skip.
#pragma once

#include <QByteArray>
#include <QString>

class FullFilesystem
{
public:
    // Makes the folder and mounts 64 KiB there; see mounted().
    explicit FullFilesystem(const QString &folder);
    ~FullFilesystem();
    FullFilesystem(const FullFilesystem &) = delete;
    FullFilesystem &operator=(const FullFilesystem &) = delete;

    bool mounted() const { return !point.isEmpty(); }
    // Why it could not be mounted, for QSKIP.
    QString whyNot() const { return reason; }
    QString path() const { return folder; }
    // Takes what room is left with a file named "filler"; false when the
    // filler could not be made.
    bool fill();

    // Remounts the filesystem read-only, as a write-protected card or a
    // filesystem the kernel turned read-only after an error would be.
    bool makeReadOnly();

    // Writes a file whole, unbuffered: an earlier picture or layout put beside
    // the filler must be seen to arrive, not fail later at a hidden flush.
    static bool writeUnbuffered(const QString &path, const QByteArray &bytes);

private:
    QString folder;
    QByteArray point;
    QString reason;
};
