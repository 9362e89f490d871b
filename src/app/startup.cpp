#include "app/startup.h"

#include "app/appstate.h"
#include "app/usermessage.h"
#include "catalog/catalogdownload.h"
#include "catalog/fieldcatalog.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

// Said once per start, on the terminal: the pilot keeps a working field list either way.
Q_LOGGING_CATEGORY(lcStartupCatalog, "kx.catalog.startup", QtInfoMsg)

QString chooseCatalogPath(const QString &homeDir, const QString &appDir)
{
    const QString home = homeDir + QStringLiteral("/Kxstrings.sqlite");
    if (QFileInfo::exists(home))
        return home;
    return appDir + QStringLiteral("/Kxstrings.sqlite");
}

QString chooseUsableCatalogPath(const QString &homeDir, const QString &appDir, QString *notice)
{
    const QString chosen = chooseCatalogPath(homeDir, appDir);
    const QString installed = appDir + QStringLiteral("/Kxstrings.sqlite");
    QString why;
    if (chosen == installed || catalogFileHasFields(chosen, &why) || !catalogFileHasFields(installed))
        return chosen;
    if (notice)
        *notice = QStringLiteral("%1 is not used (%2); reading %3").arg(chosen, why, installed);
    return installed;
}

TranslationFileNames translationFilesFor(int iLanguageId)
{
    switch (iLanguageId) {
    case 5: return {QStringLiteral("qt_de.qm"), QStringLiteral("kxdesigner_de_DE")};
    case 4: return {QStringLiteral("qt_fr"), QStringLiteral("kxdesigner_fr_FR")};
    case 6: return {QStringLiteral("qt_it"), QStringLiteral("kxdesigner_it_IT")};
    case 3: return {QStringLiteral("qt_es"), QStringLiteral("kxdesigner_es_ES")};
    default: return {};
    }
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zephrotec"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zephrotec.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Kxdesigner"));
}

bool prepareEditor()
{
    if (!appSettings)
        appSettings = new QSettings(qApp);
    const QString home = QDir::homePath();
    qDebug() << QStringLiteral("home:%1").arg(home);
    const QString appDir = QCoreApplication::applicationDirPath();
    QString notice;
    catalogPath = chooseUsableCatalogPath(home, appDir, &notice);
    if (!notice.isEmpty())
        qCWarning(lcStartupCatalog).noquote() << notice;

    // The process-wide translators live as long as the application object.
    auto *toolkitTranslator = new QTranslator(qApp);
    auto *programTranslator = new QTranslator(qApp);
    auto *unicodeTranslator = new QTranslator(qApp);
    unicodeTranslator->load(QStringLiteral("kxdesigner_unicode"), appDir);
    QCoreApplication::installTranslator(unicodeTranslator);

    targetModelId = appSettings->value(QStringLiteral("TargetDevice"), 0).toInt() + 1;
    languageId = languageIdForIndex(appSettings->value(QStringLiteral("SelectedLanguage"), 0).toInt());

    const TranslationFileNames files = translationFilesFor(languageId);
    if (!files.toolkit.isEmpty()) {
        if (toolkitTranslator->load(appDir + QLatin1Char('/') + files.toolkit))
            QCoreApplication::installTranslator(toolkitTranslator);
        else
            qDebug() << QStringLiteral("Failded to load translation file :%1/%2").arg(appDir, files.toolkit);
    }
    if (!files.program.isEmpty()) {
        if (programTranslator->load(appDir + QLatin1Char('/') + files.program))
            QCoreApplication::installTranslator(programTranslator);
    }

    catalogDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    catalogDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!catalogDatabase.isValid()) {
        UserMessage message;
        message.icon = QMessageBox::Critical;
        message.title = QStringLiteral("Kxdesigner");
        message.text = QObject::tr("no sql driver!");
        showUserMessage(nullptr, message);
        return false;
    }
    catalogDatabase.setDatabaseName(catalogPath);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    return true;
}

int runEditor(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    if (!prepareEditor())
        return 0;

    int exitCode = 0;
    {
        MainWindow window;   // stores itself in theMainWindow while it is built
        window.show();
        // Hook for bench/bench_startup: leave as soon as the shown window's events are through.
        if (qEnvironmentVariableIsSet("KXDESIGNER_EXIT_WHEN_SHOWN"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        exitCode = app.exec();
    }
    theMainWindow = nullptr;
    if (catalogDatabase.isOpen())
        catalogDatabase.close();
    return exitCode;
}
