/*
 * Tests the preferences dialog: what its lists hold, how stored settings choose their entries,
 * what Save writes back to appSettings and to the globals targetModelId and languageId, and
 * whether accepting through the main window reloads fieldCatalog at once. The EditorEnvironment is
 * set up once, and settings are reset before every row, so each row starts from empty settings.
 * Triggering the menu action runs the dialog modally and returns only once it is answered, so
 * answerPreferences arms a timer beforehand that finds and answers the dialog from the event loop.
 */
#include "../mainwindow/editorenvironment.h"

#include "app/preferencesdialog.h"
#include "canvas/kxelementprop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace {
// Answers the preferences dialog that the window is about to run modally.
void answerPreferences(int iDevice, int iLanguage, bool bAccept)
{
    // The timer has no parent and deletes itself through deleteLater once it has found the dialog.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget());
        // Ticks that come before the dialog opens find no modal widget and simply wait for the
        // next one.
        if (!dialog)
            return;
        // Stopping before answering means the dialog gets exactly one answer, even if another tick
        // is already queued.
        timer->stop();
        timer->deleteLater();
        // A negative index leaves that list at the entry the dialog loaded from the settings.
        if (iDevice >= 0)
            dialog->targetDeviceComboBox->setCurrentIndex(iDevice);
        if (iLanguage >= 0)
            dialog->languageComboBox->setCurrentIndex(iLanguage);
        if (bAccept)
            dialog->accept();
        else
            dialog->reject();
    });
    timer->start();
}

// The names keep the catalog's order, so comparing two lists checks their order as well as their
// contents.
QStringList fieldNames(const FieldCatalog &catalog)
{
    QStringList names;
    for (const FieldRecord &record : catalog.records())
        names.append(record.FieldName);
    return names;
}
}
#include <QDialogButtonBox>
#include <QLabel>

class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listsInOrder();
    void loadsStoredChoices_data();
    void loadsStoredChoices();
    void saveStoresAndUpdatesIds_data();
    void saveStoresAndUpdatesIds();
    void acceptedChoiceAppliesAtOnce_data();
    void acceptedChoiceAppliesAtOnce();

private:
    EditorEnvironment env;
};

void TestPreferences::initTestCase()
{
    QVERIFY(env.setUp());
}

void TestPreferences::init()
{
    // This runs before every data row, so a value stored by one row never reaches the next.
    env.resetSettings();
}

void TestPreferences::listsInOrder()
{
    PreferencesDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("PreferencesDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    const QStringList languages{"English", "German", "French", "Italian", "Spanish", "Russian (field names only, menus in English)",
                                 "Portuguese"};
    QCOMPARE(dialog.languageComboBox->count(), languages.size());
    for (int i = 0; i < languages.size(); ++i)
        QCOMPARE(dialog.languageComboBox->itemText(i), languages.at(i));
    const QStringList devices{"Orla", "Kel", "Bri", "Sorel"};
    QCOMPARE(dialog.targetDeviceComboBox->count(), devices.size());
    for (int i = 0; i < devices.size(); ++i)
        QCOMPARE(dialog.targetDeviceComboBox->itemText(i), devices.at(i));
    QVERIFY(dialog.findChild<QDialogButtonBox *>("buttonBox"));
    QVERIFY(dialog.findChild<QLabel *>("languageLabel"));
    QVERIFY(dialog.findChild<QLabel *>("targetDeviceLabel"));
}

void TestPreferences::loadsStoredChoices_data()
{
    QTest::addColumn<QVariant>("storedDevice");
    QTest::addColumn<QVariant>("storedLanguage");
    QTest::addColumn<int>("deviceIndex");
    QTest::addColumn<int>("languageIndex");
    QTest::newRow("absent") << QVariant() << QVariant() << 0 << 0;
    QTest::newRow("Sorel, Portuguese") << QVariant(3) << QVariant(6) << 3 << 6;
    // The language list has seven entries, indices 0 to 6, so a stored 9 leaves no current item
    // and the index reads -1.
    QTest::newRow("language 9 selects nothing") << QVariant(1) << QVariant(9) << 1 << -1;
    QTest::newRow("not a number reads 0") << QVariant("x") << QVariant("y") << 0 << 0;
}

void TestPreferences::loadsStoredChoices()
{
    QFETCH(QVariant, storedDevice);
    QFETCH(QVariant, storedLanguage);
    QFETCH(int, deviceIndex);
    QFETCH(int, languageIndex);
    if (storedDevice.isValid())
        appSettings->setValue("TargetDevice", storedDevice);
    if (storedLanguage.isValid())
        appSettings->setValue("SelectedLanguage", storedLanguage);
    PreferencesDialog dialog;
    QCOMPARE(dialog.targetDeviceComboBox->currentIndex(), deviceIndex);
    QCOMPARE(dialog.languageComboBox->currentIndex(), languageIndex);
}

void TestPreferences::saveStoresAndUpdatesIds_data()
{
    QTest::addColumn<int>("storedLanguage");
    QTest::addColumn<int>("chooseDevice");      // -1: leave the list untouched
    QTest::addColumn<int>("chooseLanguage");    // -1: leave the list untouched
    QTest::addColumn<int>("savedDevice");
    QTest::addColumn<int>("savedLanguage");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("langId");
    // Device index 2 (Bri) becomes model id 3 and language index 1 (German) becomes language id 5,
    // while the settings keep the indices 2 and 1.
    QTest::newRow("Bri, German") << 0 << 2 << 1 << 2 << 1 << 3 << 5;
    // Russian is stored as index 5 but gives language id 1, the same id as English.
    QTest::newRow("Russian reads English") << 0 << 0 << 5 << 0 << 5 << 1 << 1;
    QTest::newRow("Portuguese") << 0 << 3 << 6 << 3 << 6 << 4 << 2;
    // A stored 9 leaves the language list at -1, which Save writes back unchanged; the untouched
    // device list stays at 0, and both ids come out as 1.
    QTest::newRow("stored 9 saves -1") << 9 << -1 << -1 << 0 << -1 << 1 << 1;
}

void TestPreferences::saveStoresAndUpdatesIds()
{
    QFETCH(int, storedLanguage);
    QFETCH(int, chooseDevice);
    QFETCH(int, chooseLanguage);
    QFETCH(int, savedDevice);
    QFETCH(int, savedLanguage);
    QFETCH(int, modelId);
    QFETCH(int, langId);
    appSettings->setValue("SelectedLanguage", storedLanguage);
    // 99 is a value no row expects, so a Save that left these globals alone would fail the
    // comparisons below.
    targetModelId = 99;
    languageId = 99;
    PreferencesDialog dialog;
    if (chooseDevice >= 0)
        dialog.targetDeviceComboBox->setCurrentIndex(chooseDevice);
    if (chooseLanguage >= 0)
        dialog.languageComboBox->setCurrentIndex(chooseLanguage);
    dialog.Save();
    QCOMPARE(appSettings->value("TargetDevice").toInt(), savedDevice);
    QCOMPARE(appSettings->value("SelectedLanguage").toInt(), savedLanguage);
    QCOMPARE(targetModelId, modelId);
    QCOMPARE(languageId, langId);
}

void TestPreferences::acceptedChoiceAppliesAtOnce_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("langId");
    QTest::newRow("Bri") << 2 << -1 << true << 3 << 1;
    QTest::newRow("German") << -1 << 1 << true << 1 << 5;
    // A cancelled dialog leaves both ids at 1 and writes no TargetDevice setting.
    QTest::newRow("Bri cancelled") << 2 << -1 << false << 1 << 1;
}

void TestPreferences::acceptedChoiceAppliesAtOnce()
{
    QFETCH(int, device);
    QFETCH(int, language);
    QFETCH(bool, accept);
    QFETCH(int, modelId);
    QFETCH(int, langId);
    FieldCatalog expected;
    expected.LoadCatalog(&catalogDatabase, modelId, langId);
    FieldCatalog english;
    english.LoadCatalog(&catalogDatabase, 1, 1);
    QVERIFY(!expected.isEmpty());
    // For a row that changes the model or the language, its catalog must differ from the English
    // one; otherwise the list comparisons below could pass without any reload.
    if (modelId != 1 || langId != 1)
        QVERIFY(fieldNames(expected) != fieldNames(english));

    MainWindow *window = newShownWindow();
    QVERIFY(window);
    // The properties dialog has been filled once with the old catalog.
    Kxelement *field = addElement(window->document(), DataField, QPoint(0, 0), 0x1);
    window->EditElement(field);
    window->propertiesDialog()->hide();

    // The answer has to be armed before trigger, because trigger does not return until the dialog
    // has been answered.
    answerPreferences(device, language, accept);
    window->preferencesAction->trigger();

    QCOMPARE(targetModelId, modelId);
    QCOMPARE(languageId, langId);
    QCOMPARE(fieldNames(fieldCatalog), fieldNames(expected));
    // Editing the same field again must list the new catalog's names rather than the ones filled
    // earlier.
    window->EditElement(field);
    auto *list = window->propertiesDialog()->findChild<QComboBox *>("fieldList");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed.append(list->itemText(i));
    QCOMPARE(listed, fieldNames(expected));
    // TargetDevice is written only when the dialog is accepted.
    QCOMPARE(appSettings->contains("TargetDevice"), accept);
    window->document().SetModified(false);
    delete window;
}

// Builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
