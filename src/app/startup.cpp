#include "app/startup.h"

#include "catalog/cataloglocation.h"
#include "common/applicationidentity.h"

#include "app/appstate.h"
#include "common/settingskeys.h"
#include "app/usermessage.h"
#include "app/catalogupdate.h"
#include "app/terminationsignals.h"
#include "catalog/catalogdownload.h"
#include "catalog/fieldcatalog.h"
#include "link/instrumentmodels.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <functional>

// Start-up's diagnostics; silent unless QT_LOGGING_RULES enables "kx.app.debug".
Q_LOGGING_CATEGORY(lcApp, "kx.app", QtInfoMsg)

// Said once per start, on the terminal: the pilot keeps a working field list either way.
Q_LOGGING_CATEGORY(lcStartupCatalog, "kx.catalog.startup", QtInfoMsg)

TranslationFileNames translationFilesFor(int iLanguageId)
{
    switch (iLanguageId) {
    case 5: return {QStringLiteral("qt_de.qm"), QStringLiteral("kxdesigner_de_DE")};
    case 4: return {QStringLiteral("qt_fr"), QStringLiteral("kxdesigner_fr_FR")};
    case 6: return {QStringLiteral("qt_it"), QStringLiteral("kxdesigner_it_IT")};
    case 3: return {QStringLiteral("qt_es"), QStringLiteral("kxdesigner_es_ES")};
    case 2: return {QStringLiteral("qt_pt_PT"), QStringLiteral("kxdesigner_pt_PT")};
    default: return {};
    }
}

InstalledTranslations installTranslations(int iLanguageId, const QString &appDir, QObject *owner)
{
    InstalledTranslations installed;
    const TranslationFileNames files = translationFilesFor(iLanguageId);
    if (!files.toolkit.isEmpty()) {
        auto *toolkitTranslator = new QTranslator(owner);
        // Beside the program first (a copy shipped with it wins), then the
        // toolkit's own folder, where the distribution installs its translations.
        const QString toolkitDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (toolkitTranslator->load(appDir + QLatin1Char('/') + files.toolkit))
            installed.toolkit = TranslationSource::BesideProgram;
        else if (toolkitTranslator->load(files.toolkit, toolkitDir))
            installed.toolkit = TranslationSource::ToolkitFolder;
        else if (files.toolkit.startsWith(QLatin1String("qt_"))
                 && toolkitTranslator->load(QStringLiteral("qtbase_") + files.toolkit.mid(3), toolkitDir))
            installed.toolkit = TranslationSource::ToolkitFolder;
        if (installed.toolkit != TranslationSource::None)
            QCoreApplication::installTranslator(toolkitTranslator);
        else
            qCDebug(lcApp) << QStringLiteral("Failded to load translation file :%1/%2").arg(appDir, files.toolkit);
    }
    if (!files.program.isEmpty()) {
        auto *programTranslator = new QTranslator(owner);
        // The build embeds the program's translations; a file beside the program overrides them.
        if (programTranslator->load(appDir + QLatin1Char('/') + files.program))
            installed.program = TranslationSource::BesideProgram;
        else if (programTranslator->load(files.program, QStringLiteral(":/translations")))
            installed.program = TranslationSource::Embedded;
        if (installed.program != TranslationSource::None)
            QCoreApplication::installTranslator(programTranslator);
    }
    return installed;
}

InstalledTranslations switchTranslations(int iLanguageId, const QString &appDir)
{
    static QPointer<QObject> current;
    // The old ones go first: a text missing from the new language must fall
    // back to English, not to the language before.
    delete current;
    current = new QObject(QCoreApplication::instance());
    current->setObjectName(QStringLiteral("languageTranslators"));
    return installTranslations(iLanguageId, appDir, current);
}

QLocale localeForLanguage(int iLanguageId)
{
    const QString program = translationFilesFor(iLanguageId).program;
    const QLocale language = program.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                               : QLocale(program.mid(program.indexOf(QLatin1Char('_')) + 1));
    const QLocale system = QLocale::system();
    return system.language() == language.language() ? system : language;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Designs the screen pages of Zephrotec soaring instruments."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("layout"),
                                 QCoreApplication::translate("CommandLine", "Layout file (.ztl) to open."),
                                 QStringLiteral("[layout]"));
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLineAction::Error;
        result.message = parser.errorText();
        return result;
    }
    // --help-all is the toolkit's longer help; ours says the same as --help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLineAction::Help;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLineAction::Version;
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = CommandLineAction::Error;
        result.message = QCoreApplication::translate("CommandLine", "Only one layout file can be opened at a time.");
        return result;
    }
    if (!files.isEmpty())
        result.layoutFile = QFileInfo(files.first()).absoluteFilePath();
    return result;
}

QString commandLineAnswer(const CommandLine &commandLine)
{
    switch (commandLine.action) {
    case CommandLineAction::Help:
        return commandLine.message;
    case CommandLineAction::Version:
        return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
    case CommandLineAction::Error:
        return commandLine.message + QLatin1Char('\n')
            + QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                  .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            + QLatin1Char('\n');
    case CommandLineAction::Run:
        break;
    }
    return QString();
}

namespace {
// What start-up has to tell the pilot once the window is there.
QString startupNotice;
}

bool prepareEditor()
{
    if (!appSettings)
        appSettings = new QSettings(qApp);
    const QString home = QDir::homePath();
    qCDebug(lcApp) << QStringLiteral("home:%1").arg(home);
    const QString appDir = QCoreApplication::applicationDirPath();
    // Which file, without opening it: whether a downloaded home copy is usable is
    // found out when the catalog is first read (see below).
    catalogPath = withInstalledCatalog(chooseCatalogPath(home, appDir), installedCatalogDirs(appDir));
    startupNotice.clear();
    qCDebug(lcApp) << QStringLiteral("catalog:%1").arg(catalogPath);

    // The process-wide translators live as long as the application object.
    auto *unicodeTranslator = new QTranslator(qApp);
    unicodeTranslator->load(QStringLiteral("kxdesigner_unicode"), appDir);
    QCoreApplication::installTranslator(unicodeTranslator);

    targetModelId = catalogModelIdForTargetDevice(appSettings->value(SettingsKey::TargetDevice, 0).toInt());
    languageId = languageIdForIndex(appSettings->value(SettingsKey::SelectedLanguage, 0).toInt());

    switchTranslations(languageId, appDir);

    // The driver is only looked up here (its plugin is not loaded yet), so that a
    // machine without it is told before any window opens.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        UserMessage message;
        message.icon = QMessageBox::Critical;
        message.title = QStringLiteral("Kxdesigner");
        message.text = QObject::tr("no sql driver!");
        showUserMessage(nullptr, message);
        return false;
    }
    // Checking a home copy, opening and reading the database (the driver plugin,
    // a query per model) wait until the fields are first wanted: after the
    // window's first paint, or sooner when a layout is opened.
    fieldCatalog.DeferLoad([home, appDir] {
        QString notice;
        catalogPath = chooseUsableCatalogPath(home, appDir, &notice);
        if (!notice.isEmpty()) {
            qCWarning(lcStartupCatalog).noquote() << notice;
            startupNotice = QCoreApplication::translate(
                "Startup", "The downloaded field catalog cannot be used; the program's own catalog is used instead.");
            showStartupNotices(theMainWindow);
        }
        if (catalogDatabase.isValid())
            catalogDatabase.setDatabaseName(catalogPath);
        loadFieldCatalog();
    });
    return true;
}

// Prints the answer to --help, --version or a wrong command line; returns the exit code.
static int answerCommandLine(const CommandLine &commandLine)
{
    const QByteArray text = commandLineAnswer(commandLine).toLocal8Bit();
    FILE *stream = commandLine.action == CommandLineAction::Error ? stderr : stdout;
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fflush(stream);
    return commandLine.action == CommandLineAction::Error ? 1 : 0;
}

void showStartupNotices(MainWindow *window)
{
    if (startupNotice.isEmpty() || !window)
        return;
    // Said once, where the pilot looks, without stopping the start.
    window->statusBar()->showMessage(startupNotice, 30000);
    startupNotice.clear();
}

void endOnTerminationSignals(MainWindow *window)
{
    auto *termination = new TerminationSignals(window);
    QObject::connect(termination, &TerminationSignals::terminationRequested, window,
                     [window](int signalNumber) { window->EndFromOutside(128 + signalNumber); });
}

int runEditor(int argc, char *argv[])
{
    // The toolkit scales the interface on high-resolution screens; set before any application object.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // --help and --version are answered without a display: on a terminal
    // without one, the window system must not be touched. Only a command line
    // with an option can ask for them; the usual start (nothing, or a layout)
    // skips the extra application object.
    bool bHasOption = false;
    for (int i = 1; i < argc; ++i)
        bHasOption = bHasOption || (argv[i][0] == '-' && argv[i][1] != '\0');
    if (bHasOption) {
        QCoreApplication core(argc, argv);
        setApplicationIdentity();
        const CommandLine early = parseCommandLine(core.arguments());
        if (early.action == CommandLineAction::Help || early.action == CommandLineAction::Version)
            return answerCommandLine(early);
    }
    QApplication app(argc, argv);
    setApplicationIdentity();
    // The toolkit's own options (-platform, -style ...) are gone from the arguments now.
    const CommandLine commandLine = parseCommandLine(app.arguments());
    if (commandLine.action != CommandLineAction::Run)
        return answerCommandLine(commandLine);
    if (!prepareEditor())
        return 0;

    int exitCode = 0;
    {
        MainWindow window;   // stores itself in theMainWindow while it is built
        endOnTerminationSignals(&window);
        window.show();
        showStartupNotices(&window);
        // A layout named on the command line (a double-click in the file manager).
        if (!commandLine.layoutFile.isEmpty())
            window.Load(commandLine.layoutFile);
        // Layouts an editor left unsaved when it stopped, offered once the window is up.
        QTimer::singleShot(0, &window, &MainWindow::OfferLeftLayouts);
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
