// The firmware dialog: the pilot picks a ".ztf" file and sends it to the
// connected instrument. The dialog holds no upload logic: each press of the
// send button starts a new upload thread and shows what it reports.
#pragma once

#include "firmware/firmwaretodevice.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolButton;

class firmwareSender : public QDialog
{
    Q_OBJECT
public:
    explicit firmwareSender(QWidget *parent = nullptr);
    // Stores the path as "LastFW"; an upload still running is stopped and joined first.
    ~firmwareSender() override;

    // The running upload, none when idle (for tests and the main window).
    firmwareToDevice *uploadThread() const;

public slots:
    void onSend();
    void onBrowseFiles();
    void sendMsgs(const QString &szMessage);
    void showProgress(int Value, int Maximum);
    void onThreadEnd();
    // Escape during an upload is a close request like any other: the dialog
    // must not go away while its upload goes on unseen, nor leave the
    // instrument half-programmed without asking.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // True when an upload is running. Before the transfer it is asked to stop
    // and the dialog closes once it has; during the transfer the pilot is asked
    // first, and a stopped upload leaves the dialog open with what to do.
    bool refuseClose();
    void setupForm();
    static void setFixedWidthOf(QWidget *widget, int iWidth);

    QLabel *label = nullptr;
    QSplitter *splitter = nullptr;
    QLineEdit *firmwareFile = nullptr;
    QToolButton *buttonBrowse = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *messageOut = nullptr;
    QPushButton *buttonSend = nullptr;
    QPushButton *buttonClose = nullptr;

    QPointer<firmwareToDevice> pThread;
    bool bCloseWhenStopped = false;
    bool bAskingToStop = false;
};
