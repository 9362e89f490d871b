/*
 * Sends each message to the installed observer when there is one; otherwise shows a QMessageBox,
 * waiting for and returning its button when modal, or leaving a self-deleting box open and
 * returning NoButton.
 */
#include "app/usermessage.h"

namespace {
UserMessageObserver &observer()
{
    // One observer for the whole process, made on first use.
    static UserMessageObserver instance;
    return instance;
}
}

void setUserMessageObserver(UserMessageObserver o)
{
    observer() = std::move(o);
}

QMessageBox::StandardButton showUserMessage(QWidget *parent, const UserMessage &message)
{
    if (observer())
        return observer()(message);

    auto *box = new QMessageBox(message.icon, message.title, message.text, message.buttons, parent);
    box->setInformativeText(message.informativeText);
    if (message.defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(message.defaultButton);
    if (!message.modal) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return QMessageBox::NoButton;
    }
    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    delete box;
    return answer;
}
