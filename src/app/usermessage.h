// One door for every message box the editor shows, so that tests can watch
// (and answer) them instead of being blocked by a modal dialog.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

struct UserMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = true;   // false: shown and left open, the caller goes on at once
};

// An observer sees every message instead of the screen and returns the button "pressed".
using UserMessageObserver = std::function<QMessageBox::StandardButton(const UserMessage &)>;

// Shows the message (modal: waits and returns the button; non-modal: returns NoButton).
QMessageBox::StandardButton showUserMessage(QWidget *parent, const UserMessage &message);

// Installs an observer (an empty function restores the real message boxes).
void setUserMessageObserver(UserMessageObserver observer);
