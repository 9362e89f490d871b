// Another language chosen in Preferences shows at once in the open window:
// menus, commands, toolbars, status bar, help windows and the element
// properties dialog, with the program's real embedded translations.
#include "editorenvironment.h"

#include <QMap>
#include "uploaddialogs/progress.h"

#include "app/preferencesdialog.h"
#include "canvas/kxelementprop.h"
#include "mainwindow/helpdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <functional>

using ShownText = std::function<QString(MainWindow *)>;
// Registered as a metatype so a QTest data column can carry it; each row's function reads, from
// the live window, the one text that row checks.
Q_DECLARE_METATYPE(ShownText)

namespace {
// Positions in the Preferences language list, handed to QComboBox::setCurrentIndex. The tests then
// expect languageId 5 after German is accepted and 1 after English.
constexpr int EnglishIndex = 0;
constexpr int GermanIndex = 1;

// Searches only the menus hanging directly off the menu bar, not submenus, and returns the first
// one listing entry. Returns nullptr when none does, which choosePreferredLanguage checks with
// QVERIFY.
QMenu *menuHolding(MainWindow *window, QAction *entry)
{
    for (QAction *title : window->menuBar()->actions())
        if (title->menu() && title->menu()->actions().contains(entry))
            return title->menu();
    return nullptr;
}

// Finds a child of the properties dialog by both type and objectName. It returns nullptr when no
// child matches both.
template <class T>
T *propertiesChild(MainWindow *window, const char *name)
{
    return window->propertiesDialog()->findChild<T *>(QLatin1String(name));
}

// A menu text as shown, without its mnemonic.
QString withoutMnemonic(QString text)
{
    // Removes every '&', so "&New" becomes "New" and "&&" vanishes entirely. It is used only for
    // rows compared by containment.
    return text.remove(QLatin1Char('&'));
}

// Opens Preferences from the Edit menu with the mouse, picks the language
// (its place in the list) and closes the dialog with OK or Cancel.
void choosePreferredLanguage(MainWindow *window, int iLanguage, QDialogButtonBox::StandardButton button)
{
    // Set from inside the timer's lambda, which runs in the modal dialog's nested event loop; the
    // QTRY_VERIFY at the end waits for it.
    bool bAnswered = false;
    // The menu click does not return while the dialog's exec() runs. A timer started before the
    // click therefore polls every 10 ms until the dialog becomes the active modal widget, and
    // answers it from there.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first so the dialog is answered once, even if another timeout fires before
        // exec() returns.
        timer.stop();
        dialog->languageComboBox->setCurrentIndex(iLanguage);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>("buttonBox")->button(button), Qt::LeftButton);
        bAnswered = true;
    });
    timer.start();
    QMenu *edit = menuHolding(window, window->preferencesAction);
    // A failed QVERIFY returns from this helper only; QTest still records the failure for the
    // running test.
    QVERIFY(edit);
    edit->popup(window->mapToGlobal(QPoint(10, 30)));
    // The click lands at the action's geometry centre, so the popup must be exposed before its
    // geometry can be hit.
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(window->preferencesAction).center());
    QTRY_VERIFY(bAnswered);
}
}

// Each test gets a freshly shown window and message recorder from init. cleanup switches back to
// English before deleting the window, because languageId outlives it.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsFollowTheChosenLanguage_data();
    void textsFollowTheChosenLanguage();
    void cancelKeepsTheLanguage();
    void canvasNamesFieldsInTheChosenLanguage();

private:
    EditorEnvironment env;
    // Recreated per test, so seen and answers hold only that test's messages.
    std::unique_ptr<MessageRecorder> messages;
    // Owned here: created in init, deleted in cleanup.
    MainWindow *window = nullptr;
};

void TestLanguageSwitch::initTestCase()
{
    QVERIFY(env.setUp());
    // The fixture is the real translation: a text long translated must read German.
    QCOMPARE(germanText("MainWindow", "&File"), QStringLiteral("&Datei"));
}

void TestLanguageSwitch::init()
{
    // Reset before the window is created, so the window starts from default settings.
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    window = newShownWindow();
    QVERIFY(window);
}

void TestLanguageSwitch::cleanup()
{
    // Runs after a test that left German active, for example one that failed between its two
    // switches. It goes through the real dialog, so the global language is English again for the
    // next test.
    if (window && languageId != 1)
        choosePreferredLanguage(window, EnglishIndex, QDialogButtonBox::Ok);
    delete window;
    window = nullptr;
    messages.reset();
}

void TestLanguageSwitch::textsFollowTheChosenLanguage_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    // Applied to both texts before comparing: "Page %1" with "0" reads "Page 0".
    QTest::addColumn<QString>("argument");   // for %1, when the text has one
    // When false, both texts lose their mnemonics and the shown text only has to contain them. The
    // shortcut list, for example, must contain "New".
    QTest::addColumn<bool>("whole");         // false: the text is one part of what is shown
    QTest::addColumn<ShownText>("shown");

    // The menu is found through newAction, not by title, so the lookup works in either language.
    const ShownText fileMenu = [](MainWindow *w) { return menuHolding(w, w->newAction)->title(); };
    QTest::newRow("File menu") << QByteArray("MainWindow") << QByteArray("&File") << QString() << true << fileMenu;
    QTest::newRow("command") << QByteArray("MainWindow") << QByteArray("&Open...") << QString() << true
                             << ShownText([](MainWindow *w) { return w->openAction->text(); });
    QTest::newRow("status tip") << QByteArray("MainWindow") << QByteArray("Open an existing layout") << QString()
                                << true << ShownText([](MainWindow *w) { return w->openAction->statusTip(); });
    QTest::newRow("toolbar command") << QByteArray("MainWindow") << QByteArray("Align &top") << QString() << true
                                     << ShownText([](MainWindow *w) { return w->alignTopAction->text(); });
    QTest::newRow("toolbar title") << QByteArray("MainWindow") << QByteArray("Formating") << QString() << true
                                   << ShownText([](MainWindow *w) { return w->formatToolBar->windowTitle(); });
    QTest::newRow("page label") << QByteArray("MainWindow") << QByteArray("Page %1") << QStringLiteral("0") << true
                                << ShownText([](MainWindow *w) { return w->pageLabel()->text(); });
    QTest::newRow("manual title") << QByteArray("HelpDialog") << QByteArray("Manual") << QString() << true
                                  << ShownText([](MainWindow *w) { return w->manualDialog()->windowTitle(); });
    QTest::newRow("redo") << QByteArray("MainWindow") << QByteArray("&Redo") << QString() << true
                          << ShownText([](MainWindow *w) { return w->redoAction->text(); });
    QTest::newRow("upload progress") << QByteArray("Progress") << QByteArray("Sending:") << QString() << true
                                     << ShownText([](MainWindow *w) {
                                            return w->progressDialog()->findChild<QLabel *>("label")->text();
                                        });
    // The list is written again from the commands as they read now.
    QTest::newRow("shortcut list") << QByteArray("MainWindow") << QByteArray("&New") << QString() << false
                                   << ShownText([](MainWindow *w) {
                                          return w->shortcutsDialog()->browser()->toPlainText();
                                      });
    QTest::newRow("properties tab") << QByteArray("KxelementProp") << QByteArray("Data field") << QString() << true
                                    << ShownText([](MainWindow *w) {
                                           return propertiesChild<QTabWidget>(w, "tabs")->tabText(0);
                                       });
    QTest::newRow("properties label") << QByteArray("KxelementProp") << QByteArray("Width") << QString() << true
                                      << ShownText([](MainWindow *w) {
                                             auto *form = propertiesChild<QFormLayout>(w, "geometryForm");
                                             // The label is reached through the form's
                                             // labelForField for widthEdit rather than by a name
                                             // of its own, then cast to QLabel.
                                             auto *label = form->labelForField(propertiesChild<QLineEdit>(w, "widthEdit"));
                                             return qobject_cast<QLabel *>(label)->text();
                                         });
    QTest::newRow("properties list entry") << QByteArray("KxelementProp") << QByteArray("Down") << QString() << true
                                           << ShownText([](MainWindow *w) {
                                                  return propertiesChild<QComboBox>(w, "directionList")->itemText(1);
                                              });
    QTest::newRow("properties button") << QByteArray("KxelementProp") << QByteArray("Cancel") << QString() << true
                                       << ShownText([](MainWindow *w) {
                                              return propertiesChild<QPushButton>(w, "cancelButton")->text();
                                          });
    QTest::newRow("properties choice") << QByteArray("KxelementProp") << QByteArray("Airspace map") << QString()
                                       << true << ShownText([](MainWindow *w) {
                                              return propertiesChild<QRadioButton>(w, "airspaceMapButton")->text();
                                          });
}

void TestLanguageSwitch::textsFollowTheChosenLanguage()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, argument);
    QFETCH(bool, whole);
    QFETCH(ShownText, shown);

    QString german = germanText(context.constData(), source.constData());
    // An empty translation means the fixture has no German for this source text, so the row is
    // skipped rather than failed.
    if (german.isEmpty())
        QSKIP(qPrintable(QStringLiteral("\"%1\" has no German text yet").arg(QString::fromUtf8(source))));
    QString english = QString::fromUtf8(source);
    if (!argument.isEmpty()) {
        english = english.arg(argument);
        german = german.arg(argument);
    }
    if (!whole) {
        english = withoutMnemonic(english);
        german = withoutMnemonic(german);
    }
    // Identical texts could not show that a switch happened.
    QVERIFY(german != english);
    auto reads = [&](const QString &expected) {
        const QString text = shown(window);
        return whole ? text == expected : text.contains(expected);
    };

    // The help windows are open beside the editor.
    window->manualAction->trigger();
    window->shortcutsAction->trigger();
    // The English baseline is checked first; on failure, the actual shown text is printed.
    QVERIFY2(reads(english), qPrintable(shown(window)));

    choosePreferredLanguage(window, GermanIndex, QDialogButtonBox::Ok);
    QCOMPARE(languageId, 5);
    // QTRY because the retranslation may arrive through posted events after Preferences closes.
    QTRY_VERIFY2(reads(german), qPrintable(shown(window)));

    choosePreferredLanguage(window, EnglishIndex, QDialogButtonBox::Ok);
    QCOMPARE(languageId, 1);
    QTRY_VERIFY2(reads(english), qPrintable(shown(window)));
}

void TestLanguageSwitch::cancelKeepsTheLanguage()
{
    // Widgets captured before any switch are read again afterwards, so the same objects must be
    // retranslated in place.
    QMenu *file = menuHolding(window, window->newAction);
    auto *tabs = propertiesChild<QTabWidget>(window, "tabs");
    const QString germanFile = germanText("MainWindow", "&File");
    const QString germanTab = germanText("KxelementProp", "Data field");

    choosePreferredLanguage(window, GermanIndex, QDialogButtonBox::Cancel);
    QCOMPARE(languageId, 1);
    // The settings were reset in init, so a cancelled dialog must leave the key absent.
    QVERIFY(!appSettings->contains("SelectedLanguage"));
    // Whatever was posted has been delivered: still English.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Data field"));

    choosePreferredLanguage(window, GermanIndex, QDialogButtonBox::Ok);
    QTRY_COMPARE(file->title(), germanFile);
    QTRY_COMPARE(tabs->tabText(0), germanTab);

    choosePreferredLanguage(window, EnglishIndex, QDialogButtonBox::Cancel);
    // Cancelling a move to English keeps the accepted German, and languageId stays 5.
    QCOMPARE(languageId, 5);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(file->title(), germanFile);
    QCOMPARE(tabs->tabText(0), germanTab);
}

void TestLanguageSwitch::canvasNamesFieldsInTheChosenLanguage()
{
    LayoutDocument &doc = window->document();
    QMap<int, QString> english;
    QList<Kxelement *> elements;
    for (const FieldRecord &record : fieldCatalog.records()) {
        // One data field per catalog record, all at the same point with flags 0x1. The English
        // name of each is recorded by field id.
        Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x1);
        element->SetFieldId(record.Id);
        english.insert(record.Id, element->GetFieldName());
        elements.append(element);
    }
    choosePreferredLanguage(window, GermanIndex, QDialogButtonBox::Ok);
    QCOMPARE(languageId, 5);
    // Every field on the canvas is named as the German catalog names it, at once.
    int renamed = 0;
    for (const Kxelement *element : qAsConst(elements)) {
        const FieldRecord *record = fieldCatalog.FindById(element->GetFieldId());
        QVERIFY(record);
        // Each element must carry the name the catalog gives now, looked up again after the
        // switch.
        QCOMPARE(element->GetFieldName(), record->FieldName);
        renamed += element->GetFieldName() != english.value(element->GetFieldId()) ? 1 : 0;
    }
    // If no field differed from its English name, the comparison above could not tell the
    // languages apart.
    QVERIFY2(renamed > 0, "the German catalog names some field otherwise");
    // Renaming fields on a language switch must not mark the layout as modified.
    QVERIFY(!doc.IsModified());
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
