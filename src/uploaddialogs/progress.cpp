#include "uploaddialogs/progress.h"
#include "app/resourceicon.h"
#include "link/uploadcontroller.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

Progress::Progress(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowIcon(resourceIcon(QStringLiteral(":/images/Icon1.ico")));
    resize(521, 150);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(20, 40, 481, 23);
    progressBar->setValue(0);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    // Two lines: a failure says what to do, which may not fit on one.
    label_2->setGeometry(20, 70, 481, 40);
    label_2->setWordWrap(true);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("buttonCancel"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &Progress::onButton);
    RetranslateUi();
}

void Progress::RetranslateUi()
{
    setWindowTitle(tr("Progress"));
    label->setText(tr("Sending:"));
    // As wide as its text needs, so that wider fonts and longer words do not cut it.
    label->setGeometry(20, 20, qMax(62, label->sizeHint().width()), 16);
    button->setText(bRunning || !bShownRun ? tr("Cancel") : tr("Close"));
    if (bLooking)
        label_2->setText(tr("Looking for the instrument..."));
    const int iWidth = qMax(90, button->sizeHint().width());
    button->setGeometry(501 - iWidth, 114, iWidth, 28);
}

void Progress::changeEvent(QEvent *event)
{
    // The dialog lives as long as its window: a language chosen meanwhile shows at once.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void Progress::setMaximum(int iMaximum)
{
    progressBar->setMaximum(iMaximum);
}

void Progress::setValue(int iValue)
{
    progressBar->setValue(iValue);
}

void Progress::setMessage(const QString &strMessage)
{
    bLooking = false;
    label_2->setText(strMessage);
}

int Progress::value() const
{
    return progressBar->value();
}

int Progress::maximum() const
{
    return progressBar->maximum();
}

QString Progress::messageText() const
{
    return label_2->text();
}

void Progress::onRunStarted(int iMaximum)
{
    setMaximum(iMaximum);
    setValue(0);
    bRunning = true;
    bShownRun = true;
    bHoldFailure = false;
    // Nothing of the last run's words: this one has not found the instrument yet.
    setMessage(tr("Looking for the instrument..."));
    bLooking = true;
    button->setText(tr("Cancel"));
    button->setEnabled(true);
    show();
}

void Progress::onRunFinished(ZtCommandSender::Outcome result)
{
    bRunning = false;
    // Stopped: the owner is going away and takes the dialog with it.
    bHoldFailure = result != ZtCommandSender::Sent && result != ZtCommandSender::Stopped;
    button->setText(tr("Close"));
    button->setEnabled(true);
}

void Progress::setVisible(bool bVisible)
{
    // The dialog hides when the run ends: a pilot who looked away must still
    // learn that nothing (or not everything) was sent.
    if (!bVisible && bHoldFailure && !bDismissing && isVisible())
        return;
    QDialog::setVisible(bVisible);
}

void Progress::onButton()
{
    if (bRunning) {
        button->setEnabled(false);
        emit cancelRequested();
        return;
    }
    reject();
}

void Progress::reject()
{
    if (bRunning) {
        if (button->isEnabled())
            onButton();
        return;
    }
    bHoldFailure = false;
    bDismissing = true;
    QDialog::reject();
    bDismissing = false;
}

void Progress::follow(UploadController *upload)
{
    // Both live in this thread: the request reaches the running sender at once.
    connect(this, &Progress::cancelRequested, upload, &UploadController::cancel);
    connect(upload, &UploadController::started, this, &Progress::onRunStarted);
    connect(upload, &UploadController::progress, this, &Progress::setValue);
    connect(upload, &UploadController::message, this, &Progress::setMessage);
    connect(upload, &UploadController::outcomeKnown, this, &Progress::onRunFinished);
    connect(upload, &UploadController::finished, this, &Progress::hide);
}
