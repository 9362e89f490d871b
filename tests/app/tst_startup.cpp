#include "app/appstate.h"
#include "app/startup.h"

#include <QFile>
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

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
