// The Help menu's windows: the short manual and the list of keyboard
// shortcuts. The list is built from the window's actions, so it always shows
// the keys the menus really answer to.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAction;
class QTextBrowser;

// One line of the shortcut list: the command as the menu names it, without
// its mnemonic, and its keys in the platform's own words.
struct ShortcutRow {
    QString command;
    QString keys;
};

// Every action that has a shortcut, in the order given; all of an action's
// shortcuts go on its one line.
QList<ShortcutRow> shortcutRows(const QList<QAction *> &actions);

class HelpDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Content { Manual, Shortcuts };

    // Shortcuts lists the given actions; Manual ignores them.
    HelpDialog(Content content, const QList<QAction *> &actions, QWidget *parent = nullptr);

    Content content() const { return kind; }
    // Title and text again, in the current language and from the actions as they are now.
    void Refresh(const QList<QAction *> &actions);
    QTextBrowser *browser() const { return pBrowser; }

    static QString manualHtml();
    static QString shortcutsHtml(const QList<ShortcutRow> &rows);

private:
    Content kind;
    QTextBrowser *pBrowser = nullptr;
};
