// Small non-modal dialog that shows an upload's progress bar and its last status
// message, following an UploadController: it shows itself when a run starts
// (saying that it looks for the instrument) and hides when the run is over. While a run goes on, Cancel stops it after the
// sentence in flight; a run that failed stays on screen until the user
// dismisses it.
#pragma once

#include "link/ztcommandsender.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class UploadController;

class Progress : public QDialog
{
    Q_OBJECT
public:
    explicit Progress(QWidget *parent = nullptr);

    void setMaximum(int iMaximum);
    void setValue(int iValue);
    void setMessage(const QString &strMessage);

    int value() const;
    int maximum() const;
    QString messageText() const;

    void setVisible(bool bVisible) override;
    // Sets every text of the dialog (at construction and on a language change).
    void RetranslateUi();

public slots:
    // Shows every run of the controller from its start to its end; Cancel
    // cancels the run. One controller per dialog.
    void follow(UploadController *upload);

    void onRunStarted(int iMaximum);
    void onRunFinished(ZtCommandSender::Outcome result);
    // Escape and the window's close: during a run a cancel request, after a
    // failure the dismissal.
    void reject() override;

signals:
    void cancelRequested();

private:
    void onButton();

    QProgressBar *progressBar;
    QLabel *label;
    QLabel *label_2;
    QPushButton *button;
    void changeEvent(QEvent *event) override;

    bool bRunning = false;
    bool bShownRun = false;   // a run has started since the dialog was made
    bool bHoldFailure = false;
    bool bDismissing = false;
    bool bLooking = false;    // the run shows that it looks for the instrument

};
