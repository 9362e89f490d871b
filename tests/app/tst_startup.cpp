#include "app/catalogupdate.h"
#include "app/appstate.h"
#include "app/startup.h"
#include "app/usermessage.h"
#include "catalog/fieldcatalog.h"
#include "link/commandsenderhost.h"
#include "mainwindow/mainwindow.h"
#include "render/elementpainter.h"

#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>


class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void catalogPathPrefersHome();
    void installedCatalogAfterTheOthers_data();
    void installedCatalogAfterTheOthers();
    void installedCatalogDirsStartBesideTheProgram();
    void translationsInstalled_data();
    void translationsInstalled();
    void translationsBesideTheProgramWin();
    void switchingLeavesOnlyTheNewLanguage_data();
    void switchingLeavesOnlyTheNewLanguage();
    void languageIds_data();
    void languageIds();
    void translationFiles_data();
    void translationFiles();
    void settingsChooseModelAndLanguage_data();
    void settingsChooseModelAndLanguage();
    void windowOpensWithoutACatalog();
    void windowShowsBeforeTheCatalogIsRead_data();
    void windowShowsBeforeTheCatalogIsRead();
    void layoutOpenedAtStartFindsItsFields();
    void unusableHomeCatalogIsSaidInTheWindow_data();
    void unusableHomeCatalogIsSaidInTheWindow();
    void startMakesOneFaceOfThePreviewFamily();
    void buildingTheWindowStartsNoThread();
    // Start-up installs its translators for the life of the program; every
    // test begins in English again.
    void cleanup();
};

void TestStartup::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly))
        delete translator;
    switchTranslations(1, QString());
}

void TestStartup::catalogPathPrefersHome()
{
    QTemporaryDir home, app;
    QVERIFY(home.isValid() && app.isValid());
    // Neither has a file: the application directory's name is given all the same.
    QCOMPARE(chooseCatalogPath(home.path(), app.path()), app.path() + "/Kxstrings.sqlite");
    QFile appCopy(app.path() + "/Kxstrings.sqlite");
    QVERIFY(appCopy.open(QIODevice::WriteOnly));
    appCopy.close();
    QCOMPARE(chooseCatalogPath(home.path(), app.path()), app.path() + "/Kxstrings.sqlite");
    QFile homeCopy(home.path() + "/Kxstrings.sqlite");
    QVERIFY(homeCopy.open(QIODevice::WriteOnly));
    homeCopy.close();
    QCOMPARE(chooseCatalogPath(home.path(), app.path()), home.path() + "/Kxstrings.sqlite");
}

static void touch(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestStartup::installedCatalogAfterTheOthers_data()
{
    // Which files exist (chosen = the home or program-folder name start-up chose,
    // first / second = two installed data folders) and which one is opened.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen exists") << QStringList{"chosen", "first", "second"} << "chosen";
    QTest::newRow("only installed") << QStringList{"first", "second"} << "first";
    QTest::newRow("second data folder") << QStringList{"second"} << "second";
    QTest::newRow("none: the chosen name") << QStringList{} << "chosen";
}

void TestStartup::installedCatalogAfterTheOthers()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto pathOf = [&root](const QString &name) {
        return name == "chosen" ? root.path() + "/bin/Kxstrings.sqlite"
                                : root.path() + "/" + name + "/kxdesigner/Kxstrings.sqlite";
    };
    for (const QString &name : existing)
        touch(pathOf(name));
    const QStringList dirs{root.path() + "/first/kxdesigner", root.path() + "/second/kxdesigner"};
    QCOMPARE(withInstalledCatalog(pathOf("chosen"), dirs), pathOf(expected));
}

void TestStartup::installedCatalogDirsStartBesideTheProgram()
{
    // An installed program in PREFIX/bin finds PREFIX/share/kxdesigner first,
    // then the desktop's data folders (XDG_DATA_DIRS).
    QTemporaryDir root;
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QString(root.path() + "/xdg").toUtf8());
    const QStringList dirs = installedCatalogDirs(root.path() + "/prefix/bin");
    qputenv("XDG_DATA_DIRS", saved);
    QVERIFY(dirs.size() >= 2);
    QCOMPARE(dirs.first(), root.path() + "/prefix/share/kxdesigner");
    QVERIFY2(dirs.contains(root.path() + "/xdg/kxdesigner"), qPrintable(dirs.join(' ')));

    // The real thing: an installed layout, the catalog only in the data folder.
    touch(root.path() + "/prefix/share/kxdesigner/Kxstrings.sqlite");
    QCOMPARE(withInstalledCatalog(chooseCatalogPath(root.path() + "/home", root.path() + "/prefix/bin"),
                                  installedCatalogDirs(root.path() + "/prefix/bin")),
             root.path() + "/prefix/share/kxdesigner/Kxstrings.sqlite");
}

void TestStartup::translationsInstalled_data()
{
    // A text of the toolkit's and its translation in the file Debian ships
    // (Portuguese has only the older file, with the older button texts).
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("toolkitContext");
    QTest::addColumn<QString>("toolkitText");
    QTest::addColumn<QString>("toolkitTranslated");
    QTest::newRow("German") << 5 << "QPlatformTheme" << "Cancel" << "Abbrechen";
    QTest::newRow("French") << 4 << "QPlatformTheme" << "Cancel" << "Annuler";
    QTest::newRow("Italian") << 6 << "QPlatformTheme" << "Cancel" << "Annulla";
    QTest::newRow("Spanish") << 3 << "QPlatformTheme" << "Cancel" << "Cancelar";
    QTest::newRow("Portuguese") << 2 << "QDialogButtonBox" << "&Yes" << "&Sim";
}

void TestStartup::translationsInstalled()
{
    QFETCH(int, language);
    QFETCH(QString, toolkitContext);
    QFETCH(QString, toolkitText);
    QFETCH(QString, toolkitTranslated);
    // An empty program folder, as for an installed program: nothing lies beside it.
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    const QByteArray context = toolkitContext.toLatin1();
    const QByteArray text = toolkitText.toLatin1();
    QCOMPARE(QCoreApplication::translate(context, text), toolkitText);
    {
        QObject owner;
        const InstalledTranslations installed = installTranslations(language, appDir.path(), &owner);
        QCOMPARE(installed.program, TranslationSource::Embedded);
        QCOMPARE(installed.toolkit, TranslationSource::ToolkitFolder);
        QCOMPARE(QCoreApplication::translate(context, text), toolkitTranslated);
        const QString program = translationFilesFor(language).program;
        QVERIFY2(QFile::exists(":/translations/" + program + ".qm"), qPrintable(program));
    }
    // The translators leave with their owner.
    QCOMPARE(QCoreApplication::translate(context, text), toolkitText);
}

void TestStartup::translationsBesideTheProgramWin()
{
    // Copies beside the program are taken before the embedded and the toolkit's own.
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    const QString toolkitDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QVERIFY(QFile::copy(toolkitDir + "/qtbase_de.qm", appDir.path() + "/qt_de.qm"));
    QVERIFY(QFile::copy(":/translations/kxdesigner_de_DE.qm", appDir.path() + "/kxdesigner_de_DE.qm"));
    QObject owner;
    const InstalledTranslations installed = installTranslations(5, appDir.path(), &owner);
    QCOMPARE(installed.toolkit, TranslationSource::BesideProgram);
    QCOMPARE(installed.program, TranslationSource::BesideProgram);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));

    // English loads nothing.
    QObject englishOwner;
    const InstalledTranslations english = installTranslations(1, appDir.path(), &englishOwner);
    QCOMPARE(english.toolkit, TranslationSource::None);
    QCOMPARE(english.program, TranslationSource::None);
}

void TestStartup::switchingLeavesOnlyTheNewLanguage_data()
{
    QTest::addColumn<QList<int>>("languages");   // chosen one after the other
    QTest::addColumn<QString>("file");           // what "&File" reads then
    QTest::addColumn<QString>("toolkitContext");
    QTest::addColumn<QString>("toolkitText");
    QTest::addColumn<QString>("toolkitTranslated");
    QTest::newRow("German thrice, then English") << QList<int>{5, 5, 5, 1} << "&File" << "QPlatformTheme"
                                                 << "Cancel" << "Cancel";
    QTest::newRow("German, then French") << QList<int>{5, 4} << "&Fichier" << "QPlatformTheme" << "Cancel"
                                         << "Annuler";
    QTest::newRow("French, then Portuguese") << QList<int>{4, 2} << "&Ficheiro" << "QDialogButtonBox" << "&Yes"
                                             << "&Sim";
    QTest::newRow("French, then Polish (none)") << QList<int>{4, 7} << "&File" << "QPlatformTheme" << "Cancel"
                                                << "Cancel";
}

void TestStartup::switchingLeavesOnlyTheNewLanguage()
{
    QFETCH(QList<int>, languages);
    QFETCH(QString, file);
    QFETCH(QString, toolkitContext);
    QFETCH(QString, toolkitText);
    QFETCH(QString, toolkitTranslated);
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    InstalledTranslations last;
    for (int language : languages)
        last = switchTranslations(language, appDir.path());
    QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), file);
    QCOMPARE(QCoreApplication::translate(toolkitContext.toLatin1(), toolkitText.toLatin1()), toolkitTranslated);
    // Only the last language's translators are left; the earlier ones are gone, not just out of use.
    const int iInstalled = int(last.toolkit != TranslationSource::None) + int(last.program != TranslationSource::None);
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), iInstalled);
}

void TestStartup::languageIds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("English") << 0 << 1;
    QTest::newRow("German") << 1 << 5;
    QTest::newRow("French") << 2 << 4;
    QTest::newRow("Italian") << 3 << 6;
    QTest::newRow("Spanish") << 4 << 3;
    QTest::newRow("Russian") << 5 << 1;
    QTest::newRow("Portuguese") << 6 << 2;
    QTest::newRow("nine") << 9 << 1;
    QTest::newRow("negative") << -1 << 1;
}

void TestStartup::languageIds()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(languageIdForIndex(index), expected);
}

void TestStartup::translationFiles_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<QString>("program");
    QTest::newRow("English") << 1 << QString() << QString();
    QTest::newRow("Portuguese") << 2 << "qt_pt_PT" << "kxdesigner_pt_PT";
    QTest::newRow("Spanish") << 3 << "qt_es" << "kxdesigner_es_ES";
    QTest::newRow("French") << 4 << "qt_fr" << "kxdesigner_fr_FR";
    QTest::newRow("German") << 5 << "qt_de.qm" << "kxdesigner_de_DE";
    QTest::newRow("Italian") << 6 << "qt_it" << "kxdesigner_it_IT";
    QTest::newRow("Polish has none") << 7 << QString() << QString();
}

void TestStartup::translationFiles()
{
    QFETCH(int, language);
    QFETCH(QString, toolkit);
    QFETCH(QString, program);
    const TranslationFileNames files = translationFilesFor(language);
    QCOMPARE(files.toolkit, toolkit);
    QCOMPARE(files.program, program);
}

void TestStartup::settingsChooseModelAndLanguage_data()
{
    QTest::addColumn<QVariant>("targetDevice");
    QTest::addColumn<QVariant>("selectedLanguage");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 1 << 1;
    QTest::newRow("Bri in German") << QVariant(2) << QVariant(1) << 3 << 5;
    QTest::newRow("Sorel in Portuguese") << QVariant(3) << QVariant(6) << 4 << 2;
    QTest::newRow("language 9 reads as English") << QVariant(0) << QVariant(9) << 1 << 1;
    QTest::newRow("not numbers read as 0") << QVariant("Orla") << QVariant("de") << 1 << 1;
    // A device the list does not hold would ask the catalog for a model it lacks.
    QTest::newRow("device 7 reads as Orla") << QVariant(7) << QVariant(0) << 1 << 1;
    QTest::newRow("no device chosen (-1) reads as Orla") << QVariant(-1) << QVariant(0) << 1 << 1;
}

void TestStartup::settingsChooseModelAndLanguage()
{
    QFETCH(QVariant, targetDevice);
    QFETCH(QVariant, selectedLanguage);
    QFETCH(int, model);
    QFETCH(int, language);
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    setUserMessageObserver([](const UserMessage &) { return QMessageBox::Ok; });
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    if (targetDevice.isValid())
        settings.setValue("TargetDevice", targetDevice);
    if (selectedLanguage.isValid())
        settings.setValue("SelectedLanguage", selectedLanguage);
    appSettings = &settings;
    const bool prepared = prepareEditor();
    appSettings = nullptr;
    qputenv("HOME", savedHome);
    QVERIFY(prepared);
    QCOMPARE(targetModelId, model);
    QCOMPARE(languageId, language);
    // The database is read when the fields are first wanted, and then holds them.
    QVERIFY(fieldCatalog.HasDeferredLoad());
    QVERIFY(!fieldCatalog.isEmpty());
    QVERIFY(!fieldCatalog.HasDeferredLoad());
    // No home copy: the catalog beside the program is the one opened.
    QCOMPARE(catalogPath, QCoreApplication::applicationDirPath() + "/Kxstrings.sqlite");
    QCOMPARE(catalogDatabase.databaseName(), catalogPath);
    QCOMPARE(catalogDatabase.connectOptions(), QString("QSQLITE_OPEN_READONLY"));
}

void TestStartup::windowOpensWithoutACatalog()
{
    QTemporaryDir home;
    QStringList messages;
    setUserMessageObserver([&messages](const UserMessage &m) {
        messages << m.text;
        return QMessageBox::Ok;
    });
    qputenv("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:9/Portals/0/Downloads/Kxstrings.sqlite");
    if (!catalogDatabase.isValid())
        catalogDatabase = QSqlDatabase::addDatabase("QSQLITE");
    catalogDatabase.setDatabaseName(home.path() + "/Kxstrings.sqlite");
    fieldCatalog.clear();
    loadFieldCatalog();   // what start-up calls
    QCOMPARE(messages, QStringList{"could not access DB!"});
    QVERIFY(fieldCatalog.isEmpty());
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    appSettings = &settings;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("Zephrotec Designer[*]"));
    }
    appSettings = nullptr;
    setUserMessageObserver({});
}

// A home copy of the catalog as a data row names it: none (null), the built
// catalog (empty), or these bytes.
static bool writeHomeCopy(const QString &homeDir, const QByteArray &homeCopy)
{
    const QString path = homeDir + "/Kxstrings.sqlite";
    if (homeCopy.isNull())
        return true;
    if (homeCopy.isEmpty())
        return QFile::copy(QCoreApplication::applicationDirPath() + "/Kxstrings.sqlite", path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(homeCopy) == homeCopy.size();
}

// Start-up's preparation with homeDir as the home folder and settings as the stored settings.
static bool prepareEditorWithHome(const QString &homeDir, QSettings &settings)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", homeDir.toUtf8());
    appSettings = &settings;
    const bool prepared = prepareEditor();
    qputenv("HOME", savedHome);
    return prepared;
}

void TestStartup::windowShowsBeforeTheCatalogIsRead_data()
{
    QTest::addColumn<QByteArray>("homeCopy");   // null: none; empty: the built catalog
    QTest::addColumn<bool>("said");
    QTest::newRow("no home copy") << QByteArray() << false;
    QTest::newRow("a downloaded home copy") << QByteArray("") << false;
    QTest::newRow("a home copy that is not a database") << QByteArray("<html>not found</html>") << true;
}

void TestStartup::windowShowsBeforeTheCatalogIsRead()
{
    // Checking a home copy and opening the database (its driver plugin, the
    // queries) wait for the first paint: the pilot sees the window sooner, and
    // the fields, or word of an unusable copy, come right after.
    QFETCH(QByteArray, homeCopy);
    QFETCH(bool, said);
    QTemporaryDir home;
    const QString homePath = home.path() + "/Kxstrings.sqlite";
    const QString appPath = QCoreApplication::applicationDirPath() + "/Kxstrings.sqlite";
    QVERIFY(writeHomeCopy(home.path(), homeCopy));
    qputenv("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:9/Kxstrings.sqlite");
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    QVERIFY(prepareEditorWithHome(home.path(), settings));
    QVERIFY(fieldCatalog.HasDeferredLoad());
    {
        MainWindow window;
        window.show();
        QVERIFY(fieldCatalog.HasDeferredLoad());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!fieldCatalog.HasDeferredLoad());
        QVERIFY(!fieldCatalog.isEmpty());
        // The window's icon comes with the same step.
        QVERIFY(!window.windowIcon().availableSizes().isEmpty());
        QCOMPARE(window.windowIcon().availableSizes().first(), QSize(128, 128));
        QCOMPARE(catalogDatabase.databaseName(), homeCopy.isNull() || said ? appPath : homePath);
        QCOMPARE(window.statusBar()->currentMessage().contains("catalog cannot be used"), said);
    }
    appSettings = nullptr;
}

void TestStartup::layoutOpenedAtStartFindsItsFields()
{
    // A layout named on the command line is opened before the first paint; its
    // elements name their fields by number, which only the catalog turns into ids.
    QTemporaryDir home;
    const QString path = home.path() + "/start.ztl";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<ZephrotecLayout>\n"
                   "    <Object ID=\"1\" X=\"0\" Y=\"20\" W=\"120\" H=\"50\" Screens=\"1\" Field=\"10\""
                   " Attrib=\"44\" RangeMin=\"0\" RangeMax=\"0\"/>\n"
                   "</ZephrotecLayout>\n");
    }
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    QVERIFY(prepareEditorWithHome(home.path(), settings));
    QVERIFY(fieldCatalog.HasDeferredLoad());
    {
        MainWindow window;
        window.show();
        QVERIFY(window.Load(path));
        QCOMPARE(window.document().elementList.size(), 1);
        const int id = window.document().elementList.first()->GetFieldId();
        QVERIFY2(id > 0, qPrintable(QString::number(id)));
        QCOMPARE(id, fieldCatalog.IdForSequence(10));
    }
    appSettings = nullptr;
}

void TestStartup::unusableHomeCatalogIsSaidInTheWindow_data()
{
    QTest::addColumn<QByteArray>("homeCopy");   // empty: none
    QTest::addColumn<bool>("said");
    QTest::newRow("no home copy") << QByteArray() << false;
    QTest::newRow("home copy of 0 bytes") << QByteArray("") << true;
    QTest::newRow("home copy that is not a database") << QByteArray("<html>not found</html>") << true;
}

void TestStartup::unusableHomeCatalogIsSaidInTheWindow()
{
    QFETCH(QByteArray, homeCopy);
    QFETCH(bool, said);
    QTemporaryDir home;
    // An empty row here means a file of 0 bytes, not the built catalog.
    if (!homeCopy.isNull()) {
        QFile file(home.path() + "/Kxstrings.sqlite");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(homeCopy);
    }
    qputenv("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:9/Kxstrings.sqlite");
    QStringList messages;
    setUserMessageObserver([&messages](const UserMessage &m) {
        messages << m.text;
        return QMessageBox::Ok;
    });
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    QVERIFY(prepareEditorWithHome(home.path(), settings));
    // Whether the home copy is usable is found out when the catalog is first
    // read, not before the window shows.
    QCOMPARE(catalogPath, homeCopy.isNull() ? QCoreApplication::applicationDirPath() + "/Kxstrings.sqlite"
                                            : home.path() + "/Kxstrings.sqlite");
    // The pilot keeps a field list either way.
    QVERIFY(!fieldCatalog.isEmpty());
    QCOMPARE(catalogPath, QCoreApplication::applicationDirPath() + "/Kxstrings.sqlite");
    {
        MainWindow window;
        window.show();
        showStartupNotices(&window);
        QCOMPARE(window.statusBar()->currentMessage().contains("catalog cannot be used"), said);
        // Once: a second call has nothing more to say.
        window.statusBar()->clearMessage();
        showStartupNotices(&window);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }
    QVERIFY(messages.isEmpty());
    appSettings = nullptr;
    setUserMessageObserver({});
}

QTEST_MAIN(TestStartup)

void TestStartup::startMakesOneFaceOfThePreviewFamily()
{
    // Each size of a face the first paint draws is a look-up through the font
    // configuration and a face to load before the window shows. The canvas's
    // watermark needs one of the preview's family; the palette and the
    // thumbnails scale it instead of asking for sizes of their own.
    QTemporaryDir home;
    QProcessEnvironment env = editorShownOnceEnvironment(home.path());
    env.insert("QT_LOGGING_RULES", "qt.text.font.match.debug=true");
    const ProgramRun run = runProgram(QStringLiteral(KX_BUILD_DIR "/kxdesigner"), {}, env, 30000);
    QCOMPARE(run.exitCode, 0);
    // The toolkit logs each face it is asked for: the family, then the size.
    const QString log = QString::fromLocal8Bit(run.err);
    const QRegularExpression request(QStringLiteral("family: ([^\\[\\n]+?) \\[.*?pixelSize: (\\d+)"),
                                     QRegularExpression::DotMatchesEverythingOption);
    QSet<QString> previewSizes;
    int requests = 0;
    for (auto it = request.globalMatch(log); it.hasNext(); ++requests) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) == previewFamily())
            previewSizes.insert(match.captured(2));
    }
    QVERIFY2(requests > 0, qPrintable(log.left(2000)));
    QCOMPARE(previewSizes.size(), 1);
}

// The process's threads as the kernel lists them.
static int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

void TestStartup::buildingTheWindowStartsNoThread()
{
    // A second thread alive while the window is built makes every mapping the
    // start-up does (libraries, fonts, images) cost more: the layout sender's
    // thread waits for the first send.
    QTemporaryDir home;
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    appSettings = &settings;
    const int before = threadCount();
    QVERIFY(before > 0);
    {
        MainWindow window;
        QCOMPARE(threadCount(), before);
        // Asked for, it is there and running.
        QVERIFY(window.senderHost()->thread()->isRunning());
        QCOMPARE(threadCount(), before + 1);
    }
    appSettings = nullptr;
}

#include "tst_startup.moc"
