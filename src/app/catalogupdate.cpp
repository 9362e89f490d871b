#include "app/catalogupdate.h"

#include "app/appstate.h"
#include "app/usermessage.h"
#include "canvas/kxelementprop.h"
#include "catalog/catalogdownload.h"
#include "link/instrumentmodels.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

// The download's outcome lines ("neterror:..."): quiet unless asked for.
Q_LOGGING_CATEGORY(lcCatalogDownload, "kx.catalog.download", QtInfoMsg)

namespace {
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

namespace {
// The model's name as the preferences offer it, else its catalog number.
QString catalogModelName(int catalogModelId)
{
    const QStringList devices = targetDeviceNames();
    for (int i = 0; i < devices.size(); ++i)
        if (catalogModelIdForTargetDevice(i) == catalogModelId)
            return devices.at(i);
    return QString::number(catalogModelId);
}

// The pilot would lose fields: say so, without stopping the work in progress.
void tellSmallerCatalog(const CatalogInstallResult &refused)
{
    UserMessage message;
    message.icon = QMessageBox::Warning;
    message.title = QObject::tr("Kxdesigner");
    message.text = QObject::tr("The downloaded field catalog was not installed because it has fewer fields for the %1"
                               " than the one in use (%2 instead of %3).")
                       .arg(catalogModelName(refused.model))
                       .arg(refused.fieldsDownloaded)
                       .arg(refused.fieldsInUse);
    message.modal = false;
    showUserMessage(theMainWindow, message);
}
}

QUrl catalogUpdateUrl()
{
    const QByteArray custom = qgetenv("KXDESIGNER_CATALOG_URL");
    if (!custom.isEmpty())
        return QUrl(QString::fromUtf8(custom), QUrl::TolerantMode);
    return QUrl(QStringLiteral("https://www.zephrotec.com/Portals/0/Downloads/Kxstrings.sqlite"), QUrl::TolerantMode);
}

void startCatalogUpdate(CatalogFetcher *fetcher, std::function<void(bool)> reloaded)
{
    if (!fetcher)
        return;
    fetcher->fetch(catalogUpdateUrl(), CatalogMaxBytes, CatalogTransferTimeoutMs,
                   [reloaded = std::move(reloaded)](const CatalogFetchOutcome &outcome) {
                       const bool bReloaded = handleCatalogOutcome(outcome);
                       if (reloaded)
                           reloaded(bReloaded);
                   });
}

bool handleCatalogOutcome(const CatalogFetchOutcome &outcome)
{
    if (outcome.status != CatalogFetchOutcome::Status::Received) {
        qCDebug(lcCatalogDownload) << QStringLiteral("neterror:%1").arg(outcome.error);
        return false;
    }
    const QString target = QDir::homePath() + QStringLiteral("/Kxstrings.sqlite");
    // The fields are read through the connection when there is one: that file is the one in use.
    const QString inUse = catalogDatabase.isValid() ? catalogDatabase.databaseName() : catalogPath;
    const CatalogInstallResult installed = installDownloadedCatalog(outcome.body, target, inUse);
    if (installed.outcome != CatalogInstall::Installed) {
        qCDebug(lcCatalogDownload) << "catalog download not used:" << installed.error;
        if (installed.outcome == CatalogInstall::Smaller)
            tellSmallerCatalog(installed);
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
