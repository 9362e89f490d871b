#include "app/catalogupdate.h"

#include "app/appstate.h"
#include "app/usermessage.h"
#include "canvas/kxelementprop.h"
#include "catalog/catalogdownload.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

// The download's outcome lines ("neterror:..."): quiet unless asked for.
Q_LOGGING_CATEGORY(lcCatalogDownload, "kx.catalog.download", QtInfoMsg)

namespace {
constexpr int TransferTimeoutMs = 60000;

void keepInFrontOfMainWindow(const QString &text)
{
    if (!theMainWindow)
        return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && !box->parentWidget() && box->isVisible() && box->text() == text) {
            box->setParent(theMainWindow, box->windowFlags());
            box->show();
            box->raise();
        }
    }
}
}

CatalogLoad loadFieldCatalog()
{
    // The connection is made when the catalog is first read: start-up leaves
    // that (and the driver plugin it loads) until the window is on screen.
    if (!catalogDatabase.isValid()) {
        catalogDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        catalogDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        catalogDatabase.setDatabaseName(catalogPath);
    }
    const CatalogLoad result = fieldCatalog.LoadCatalog(&catalogDatabase);
    if (result != CatalogLoad::CannotOpen)
        return result;
    UserMessage message;
    message.icon = QMessageBox::Warning;
    message.title = QObject::tr("Kxdesigner");
    message.text = QObject::tr("could not access DB!");
    message.modal = false;
    showUserMessage(theMainWindow, message);
    // At start-up the main window does not exist yet and the box would end up
    // behind it: once the window is there, the box becomes its child, in front.
    if (!theMainWindow && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QTimer::singleShot(0, qApp, [text = message.text] { keepInFrontOfMainWindow(text); });
    return result;
}

namespace {
// Reloads the catalog and rebuilds the dialog's lists when the dialog is hidden.
class ReloadWhenHidden : public QObject
{
public:
    explicit ReloadWhenHidden(KxelementProp *dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == parent()) {
            watched->removeEventFilter(this);
            // After the event: OK hides the dialog first and then applies what it shows.
            QTimer::singleShot(0, this, [this] {
                loadFieldCatalog();
                static_cast<KxelementProp *>(parent())->RebuildControls();
                deleteLater();
            });
        }
        return false;
    }
};
}


QUrl catalogUpdateUrl()
{
    const QByteArray custom = qgetenv("KXDESIGNER_CATALOG_URL");
    if (!custom.isEmpty())
        return QUrl(QString::fromUtf8(custom), QUrl::TolerantMode);
    return QUrl(QStringLiteral("https://www.zephrotec.com/Portals/0/Downloads/Kxstrings.sqlite"), QUrl::TolerantMode);
}

QNetworkRequest catalogUpdateRequest()
{
    QNetworkRequest request(catalogUpdateUrl());
    request.setTransferTimeout(TransferTimeoutMs);
    return request;
}

QNetworkReply *startCatalogUpdate(QNetworkAccessManager *manager)
{
    QNetworkReply *reply = manager->get(catalogUpdateRequest());
    watchCatalogReply(reply);
    return reply;
}

void watchCatalogReply(QNetworkReply *reply)
{
    if (!reply)
        return;
    // The reply buffers what arrives until it finishes: it stops once more than the
    // cap has come, and its buffer is bounded besides (the network is then read no
    // faster than the buffer drains). The bound leaves room above the cap, since the
    // reply stops filling a little short of it.
    reply->setReadBufferSize(2 * CatalogMaxBytes);
    const auto stopBeyondCap = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if ((reply->bytesAvailable() > CatalogMaxBytes || announced > CatalogMaxBytes) && reply->isRunning()) {
            qCDebug(lcCatalogDownload) << "catalog download stopped beyond" << CatalogMaxBytes << "bytes";
            reply->abort();
        }
    };
    // Progress signals are spaced out in time; these two come with every change.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, stopBeyondCap);
    QObject::connect(reply, &QIODevice::readyRead, reply, stopBeyondCap);
}

bool handleCatalogReply(QNetworkReply *reply)
{
    if (!reply)
        return false;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcCatalogDownload) << QStringLiteral("neterror:%1").arg(reply->errorString());
        return false;
    }
    if (status >= 400) {
        qCDebug(lcCatalogDownload) << QStringLiteral("neterror:%1").arg(QStringLiteral("HTTP status %1").arg(status));
        return false;
    }
    const QString target = QDir::homePath() + QStringLiteral("/Kxstrings.sqlite");
    QString error;
    if (!installDownloadedCatalog(reply->read(CatalogMaxBytes + 1), target, &error)) {
        qCDebug(lcCatalogDownload) << "catalog download not used:" << error;
        return false;
    }
    catalogPath = target;
    // From now on the home copy is the one read, also on the first start, when
    // the connection still names the program's own catalog.
    if (catalogDatabase.isValid())
        catalogDatabase.setDatabaseName(catalogPath);
    // An open properties dialog keeps what the pilot sees and may apply: its lists
    // follow the new catalog once it closes.
    KxelementProp *dialog = theMainWindow ? theMainWindow->builtPropertiesDialog() : nullptr;
    if (dialog && dialog->isVisible()) {
        qCDebug(lcCatalogDownload) << "catalog reload waits for the properties dialog";
        new ReloadWhenHidden(dialog);
        return false;
    }
    loadFieldCatalog();
    return true;
}
