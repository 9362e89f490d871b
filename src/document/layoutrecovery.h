// A copy of the layout being edited, kept while it has unsaved changes, so
// that a crash, a killed process or a power cut costs at most the last minute
// of work. Each running editor holds a lock beside its copy; a copy whose lock
// no running editor holds was left by one that stopped without saving, and is
// offered back at the next start. No dialogs here: the window asks.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

// A copy left by an editor that stopped with unsaved changes. Its lock is held
// by this process for as long as the value lives, so that two editors started
// at once never both take it.
struct LeftLayout {
    QString copyPath;       // the layout as it was kept
    QString documentPath;   // the pilot's file; empty for a layout never saved
    QDateTime keptAt;
    std::shared_ptr<QLockFile> lock;
};

class LayoutRecovery
{
public:
    // The copies live in folder, which is made when the first copy is kept.
    explicit LayoutRecovery(const QString &folder = defaultFolder());
    // The copy stays: only discard() removes it, and one left is what a
    // window closed without the pilot's word (a logout, a kill) leaves.
    ~LayoutRecovery();
    LayoutRecovery(const LayoutRecovery &) = delete;
    LayoutRecovery &operator=(const LayoutRecovery &) = delete;

    // The per-user folder of the copies.
    static QString defaultFolder();

    // Writes bytes as this editor's copy of the layout whose file is
    // documentPath (empty for a new layout). The copy on disk is replaced only
    // once every byte is there. False with the system's reason.
    bool keep(const QByteArray &bytes, const QString &documentPath, QString *reason);
    // Removes this editor's copy: the layout was saved, or its changes dropped.
    void discard();

    // The copies no running editor holds, newest first, each locked for this process.
    static QList<LeftLayout> leftBehind(const QString &folder = defaultFolder());
    // Removes a left copy for good.
    static void forget(const LeftLayout &left);

private:
    bool claim(QString *reason);

    QString folder;
    QString stem;   // folder/id, without the suffix
    QString keptOrigin;
    bool bOriginKept = false;
    std::unique_ptr<QLockFile> lock;
};
