#include "uploaddialogs/firmwaresender.h"
#include "app/resourceicon.h"

#include "app/appstate.h"
#include "app/usermessage.h"
#include "firmware/firmwaretodevice.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolButton>

#include <memory>

Q_LOGGING_CATEGORY(lcFirmwareDialog, "kx.firmware.dialog", QtInfoMsg)

namespace {

const char *const LastFirmwareKey = "LastFW";

// Distances that keep the file row, the progress bar and the buttons tied to the right edge.
constexpr int BaseWidth = 637;
constexpr int RowMargin = BaseWidth - 591;          // splitter and progress bar
constexpr int SendRightMargin = BaseWidth - (372 + 151); // right edge of "buttonSend"
constexpr int CloseRightOffset = BaseWidth - 530;   // left edge of "buttonClose"
// The form's height, with a message of one line; a longer one makes room below it.
constexpr int BaseHeight = 194;
constexpr int MessageHeight = 31;
constexpr int ButtonTop = 140;

// The settings store of the editor; tests and tools without start-up get the default one.
template <typename F>
void withSettings(F f)
{
    if (appSettings) {
        f(*appSettings);
        return;
    }
    QSettings settings;
    f(settings);
}

} // namespace

firmwareSender::firmwareSender(QWidget *parent)
    : QDialog(parent)
{
    setupForm();

    QString strPath;
    withSettings([&](QSettings &s) { strPath = s.value(LastFirmwareKey, QString()).toString(); });
    if (strPath.isEmpty())
        strPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    firmwareFile->setText(strPath);

    connect(buttonSend, &QPushButton::clicked, this, &firmwareSender::onSend);
    connect(buttonBrowse, &QToolButton::clicked, this, &firmwareSender::onBrowseFiles);
    connect(buttonClose, &QPushButton::clicked, this, &QWidget::close);
}

firmwareSender::~firmwareSender()
{
    const QString strPath = firmwareFile->text();
    withSettings([&](QSettings &s) { s.setValue(LastFirmwareKey, strPath); });

    // The upload talks to this dialog and to the port: it must not outlive us
    // running. It stops at its next start state; its own deferred deletion
    // (queued from "finished") still frees the object.
    if (pThread) {
        pThread->requestInterruption();
        pThread->wait();
    }
}

firmwareToDevice *firmwareSender::uploadThread() const
{
    return pThread;
}

void firmwareSender::setupForm()
{
    setObjectName(QStringLiteral("firmwareSender"));
    setModal(true);
    resize(BaseWidth, BaseHeight);
    setMinimumSize(BaseWidth, BaseHeight);
    setMaximumSize(QWIDGETSIZE_MAX, BaseHeight);
    setWindowIcon(resourceIcon(QStringLiteral(":/images/firmwareinstall.png")));
    setWindowTitle(tr("Firmware upload"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(20, 15, 571, 21);
    QFont labelFont = label->font();
    labelFont.setPointSize(12);
    label->setFont(labelFont);
    label->setText(tr("Firmware file name:"));

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setGeometry(20, 40, 591, 23);
    QSizePolicy splitterPolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    splitterPolicy.setHorizontalStretch(20);
    splitter->setSizePolicy(splitterPolicy);
    splitter->setMinimumSize(591, 0);
    splitter->setHandleWidth(8);
    splitter->setLineWidth(1);
    splitter->setMidLineWidth(23);

    const QSizePolicy rowPolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    firmwareFile = new QLineEdit(splitter);
    firmwareFile->setObjectName(QStringLiteral("firmwareFile"));
    firmwareFile->setSizePolicy(rowPolicy);
    firmwareFile->setFrame(true);
    firmwareFile->setInputMask(QString());
    firmwareFile->setPlaceholderText(QString());
    firmwareFile->setClearButtonEnabled(true);
    auto *fileModel = new QFileSystemModel(this);
    fileModel->setRootPath(QString());
    auto *completer = new QCompleter(fileModel, this);
    firmwareFile->setCompleter(completer);

    buttonBrowse = new QToolButton(splitter);
    buttonBrowse->setObjectName(QStringLiteral("buttonBrowse"));
    buttonBrowse->setSizePolicy(rowPolicy);
    buttonBrowse->setText(tr("..."));

    splitter->addWidget(firmwareFile);
    splitter->addWidget(buttonBrowse);
    splitter->setStretchFactor(0, 10);
    splitter->setStretchFactor(1, 1);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(20, 80, 591, 23);
    progressBar->setTextVisible(false);
    progressBar->setValue(0);

    messageOut = new QLabel(this);
    messageOut->setObjectName(QStringLiteral("messageOut"));
    messageOut->setGeometry(30, 105, 581, MessageHeight);
    QFont messageFont = messageOut->font();
    messageFont.setPointSize(13);
    messageOut->setFont(messageFont);

    buttonSend = new QPushButton(this);
    buttonSend->setObjectName(QStringLiteral("buttonSend"));
    buttonSend->setText(tr("Send to Instrument"));
    // Fonts wider than the form was drawn with must not cut the label: the button
    // grows to the left from its right edge.
    const int iSendWidth = qMax(151, buttonSend->sizeHint().width());
    buttonSend->setGeometry(BaseWidth - SendRightMargin - iSendWidth, ButtonTop, iSendWidth, 32);

    buttonClose = new QPushButton(this);
    buttonClose->setObjectName(QStringLiteral("buttonClose"));
    buttonClose->setGeometry(530, ButtonTop, 81, 32);
    buttonClose->setText(tr("Close"));
    buttonClose->setAutoDefault(false);
    buttonClose->setDefault(true);
}

void firmwareSender::onSend()
{
    if (pThread)   // one upload at a time; the button is disabled meanwhile anyway
        return;
    qCDebug(lcFirmwareDialog) << "Send firmware";
    buttonClose->setEnabled(false);
    buttonSend->setEnabled(false);
    // Nothing of the previous run may pass for this one's result.
    sendMsgs(QString());
    progressBar->setMaximum(100);
    progressBar->setValue(0);
    bCloseWhenStopped = false;

    pThread = new firmwareToDevice();
    pThread->strFileName = firmwareFile->text();
    connect(pThread, &firmwareToDevice::resultReady, this, &firmwareSender::sendMsgs);
    connect(pThread, &firmwareToDevice::progressPercentage, this, &firmwareSender::showProgress);
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    connect(pThread, &QThread::finished, this, &firmwareSender::onThreadEnd);
    pThread->start();
}

void firmwareSender::onBrowseFiles()
{
    const QString strPath = QFileDialog::getOpenFileName(this, tr("Firmware files"), firmwareFile->text(),
                                                         tr("firmware files (*.ztf)"));
    if (!strPath.isEmpty())
        firmwareFile->setText(strPath);
}

void firmwareSender::sendMsgs(const QString &szMessage)
{
    qCDebug(lcFirmwareDialog).noquote() << szMessage;
    // The status texts fit one line at the form's size; a message that says what
    // to do may not, and then wraps in a smaller size instead of being cut.
    QFont font = messageOut->font();
    font.setPointSize(13);
    const bool bLong = QFontMetrics(font).horizontalAdvance(szMessage) > messageOut->width();
    if (bLong)
        font.setPointSize(10);
    messageOut->setFont(font);
    messageOut->setWordWrap(bLong);
    messageOut->setText(szMessage);
    // What to do after an upload that ended half-way takes more lines than the
    // form has: the dialog grows below the message rather than cut it off.
    const int iExtra = bLong ? qMax(0, messageOut->heightForWidth(messageOut->width()) - MessageHeight) : 0;
    messageOut->resize(messageOut->width(), MessageHeight + iExtra);
    buttonSend->move(buttonSend->x(), ButtonTop + iExtra);
    buttonClose->move(buttonClose->x(), ButtonTop + iExtra);
    setMinimumHeight(BaseHeight + iExtra);
    setMaximumHeight(BaseHeight + iExtra);
}

void firmwareSender::showProgress(int Value, int Maximum)
{
    progressBar->setMaximum(Maximum);
    progressBar->setValue(Value);
}

void firmwareSender::onThreadEnd()
{
    buttonClose->setEnabled(true);
    buttonSend->setEnabled(true);
    pThread = nullptr;
    // The user asked to close while the upload ran: it has stopped now, so go.
    if (bCloseWhenStopped) {
        bCloseWhenStopped = false;
        QDialog::reject();
    }
}

bool firmwareSender::refuseClose()
{
    if (bAskingToStop)
        return true;
    if (!pThread || !pThread->isRunning())
        return false;
    if (!pThread->transferStarted()) {
        // Nothing of the instrument's firmware has been replaced yet: the upload
        // stops within one poll, and the dialog closes as soon as it has.
        pThread->requestInterruption();
        bCloseWhenStopped = true;
        return true;
    }
    // The boot loader is replacing the firmware: stopping now leaves the
    // instrument without a whole one, so the pilot decides.
    UserMessage question;
    question.icon = QMessageBox::Warning;
    question.title = tr("Firmware upload");
    question.text = tr("Stop the firmware upload?");
    question.informativeText = tr("%1 of %2 blocks have been sent. If you stop now, the instrument's firmware is "
                                  "incomplete: restart the instrument into its boot loader (update mode) and send "
                                  "the firmware again.").arg(pThread->blocksSent()).arg(pThread->blockCount());
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::No;
    bAskingToStop = true;
    const QMessageBox::StandardButton answer = showUserMessage(this, question);
    bAskingToStop = false;
    // Stopped, the dialog stays open: its message says what the instrument now
    // needs. An upload that ended while the question was open shows its end too.
    if (answer == QMessageBox::Yes && pThread && pThread->isRunning())
        pThread->requestInterruption();
    return true;
}

void firmwareSender::reject()
{
    if (refuseClose())
        return;
    QDialog::reject();
}

void firmwareSender::closeEvent(QCloseEvent *event)
{
    if (refuseClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void firmwareSender::setFixedWidthOf(QWidget *widget, int iWidth)
{
    widget->setMinimumWidth(iWidth);
    widget->setMaximumWidth(iWidth);
    widget->resize(iWidth, widget->height());
}

void firmwareSender::resizeEvent(QResizeEvent *event)
{
    // Only the width can change. Everything is placed from the new width, so
    // the row stays RowMargin narrower than the dialog whatever size it opened at.
    const int iWidth = event->size().width();
    setFixedWidthOf(splitter, iWidth - RowMargin);
    setFixedWidthOf(progressBar, iWidth - RowMargin);
    buttonSend->move(iWidth - SendRightMargin - buttonSend->width(), buttonSend->y());
    buttonClose->move(iWidth - CloseRightOffset, buttonClose->y());
    QDialog::resizeEvent(event);
}
