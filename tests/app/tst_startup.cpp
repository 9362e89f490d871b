#include "app/appstate.h"
#include "app/startup.h"
#include "app/usermessage.h"
#include "catalog/fieldcatalog.h"
#include "mainwindow/mainwindow.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void catalogPathPrefersHome();
    void languageIds_data();
    void languageIds();
    void translationFiles_data();
    void translationFiles();
    void settingsChooseModelAndLanguage_data();
    void settingsChooseModelAndLanguage();
    void windowOpensWithoutACatalog();
};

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
    QTest::newRow("Portuguese") << 2 << QString() << QString();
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
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(messages, QStringList{"could not access DB!"});
    QVERIFY(fieldCatalog.isEmpty());
    QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
    appSettings = &settings;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("Zephrotec Designer"));
    }
    appSettings = nullptr;
    setUserMessageObserver({});
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
