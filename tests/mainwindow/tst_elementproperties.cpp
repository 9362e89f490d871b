/*
 * Drives the element properties dialog, KxelementProp, through Qt Test. Each test builds an
 * element in a fresh LayoutDocument and hands it over with SetElement. It then reads the dialog's
 * controls by object name, or works them, and checks the attribute word, field, range, pages,
 * geometry and signals the dialog reports back. init and cleanup give every test a new recorder,
 * document and dialog. Only the global fieldCatalog outlives a test, and toolTipsAreEscaped swaps
 * it and then restores it.
 */
#include "editorenvironment.h"

#include "canvas/kxelementprop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTranslator>

#include <memory>

// Test fixture; its members are rebuilt for each test function, so a dialog never sees elements
// from an earlier test.
class TestElementProperties : public QObject
{
    Q_OBJECT
private slots:
    // Runs once; every later test relies on the built field catalog holding more than ten records.
    void initTestCase();
    void init();
    void cleanup();

    void rowsPerKind_data();
    void rowsPerKind();
    void fontListFollowsNoLargeFont_data();
    void fontListFollowsNoLargeFont();
    void dialListsOnlyDialFields();
    void choosingFieldCopiesCatalogRange();
    void controlsShowElement();
    void controlsEditAttributes_data();
    void controlsEditAttributes();
    void hiddenControlsKeepBits();
    void mapWithoutContentShowsNeither();
    void okWithoutFieldStaysOpen();
    void pagesAndGeometry();
    void toolTipsAreEscaped();
    void followsLanguageKeepingChoices_data();
    void followsLanguageKeepingChoices();

private:
    // Builds an element in doc; see the definition for the fixed position and page mask every test
    // starts from.
    Kxelement *element(int kind, int fieldId = 0, unsigned attrib = Attrib::Default);
    QStringList rowLabels() const;
    QStringList listTexts(const char *name) const;

    EditorEnvironment env;
    // Collects the message boxes shown during a test; okWithoutFieldStaysOpen reads their texts
    // and icons.
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<LayoutDocument> doc;
    std::unique_ptr<KxelementProp> dialog;
};

void TestElementProperties::initTestCase()
{
    QVERIFY(env.setUp());
    QVERIFY2(fieldCatalog.count() > 10, "the built field catalog is needed");
}

void TestElementProperties::init()
{
    // Settings are reset before the dialog is created, so each dialog starts from the same stored
    // state.
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    doc = std::make_unique<LayoutDocument>();
    dialog = std::make_unique<KxelementProp>();
}

void TestElementProperties::cleanup()
{
    // Torn down in reverse order of creation, so the dialog, which was handed elements of doc,
    // goes before the document.
    dialog.reset();
    doc.reset();
    messages.reset();
}

// Every element sits at (12, 34) with page mask 0x5, values pagesAndGeometry reads back. A fieldId
// of 0 leaves the field unset, and the attribute word is always written, Attrib::Default unless
// given.
Kxelement *TestElementProperties::element(int kind, int fieldId, unsigned attrib)
{
    Kxelement *e = addElement(*doc, kind, QPoint(12, 34), 0x5);
    if (fieldId)
        e->SetFieldId(fieldId);
    e->SetAttrib(attrib);
    return e;
}

QStringList TestElementProperties::rowLabels() const
{
    auto *form = dialog->findChild<QFormLayout *>("dataForm");
    QStringList labels;
    for (int row = 0; row < form->rowCount(); ++row) {
        // A row with a label yields its text. A row holding a spanning radio button yields the
        // button text in brackets, as in "[Task map]". Rows with neither are skipped.
        if (QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole)) {
            labels.append(qobject_cast<QLabel *>(label->widget())->text());
        } else if (QLayoutItem *span = form->itemAt(row, QFormLayout::SpanningRole)) {
            labels.append(QStringLiteral("[%1]").arg(qobject_cast<QRadioButton *>(span->widget())->text()));
        }
    }
    return labels;
}

QStringList TestElementProperties::listTexts(const char *name) const
{
    // Returns every item text of the named combo box in list order, so whole lists compare in one
    // QCOMPARE.
    auto *list = dialog->findChild<QComboBox *>(name);
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

void TestElementProperties::rowsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("dataTabEnabled");
    // The data tab is enabled only for kinds with data rows; the icon kinds get an empty form and
    // a disabled first tab.
    QTest::newRow("DataField") << int(DataField) << QStringList{"Field", "Font", "Align", "Units", "Title", "Border"}
                               << true;
    QTest::newRow("Dial") << int(Dial) << QStringList{"Field", "Direction", "Minimum", "Maximum", "Title"} << true;
    QTest::newRow("MapView") << int(MapView) << QStringList{"Border", "[Airspace map]", "[Task map]"} << true;
    QTest::newRow("BatteryIcon") << int(BatteryIcon) << QStringList{} << false;
    QTest::newRow("CompassRose") << int(CompassRose) << QStringList{} << false;
}

void TestElementProperties::rowsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, rows);
    QFETCH(bool, dataTabEnabled);
    // A data field first, so that every control has been shown once before.
    dialog->SetElement(element(DataField));
    // The second SetElement is the one checked; the dialog must rebuild its form instead of adding
    // to the data field's rows.
    dialog->SetElement(element(kind));
    QVERIFY(dialog->isVisible());
    QCOMPARE(rowLabels(), rows);
    auto *tabs = dialog->findChild<QTabWidget *>("tabs");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Data field"));
    QCOMPARE(tabs->isTabEnabled(0), dataTabEnabled);
    QVERIFY(tabs->isTabEnabled(1) && tabs->isTabEnabled(2));
    // Controls not in the form are hidden.
    for (const char *name : {"directionList", "fontList", "alignList", "unitsList", "minimumEdit", "borderCheck"}) {
        auto *control = dialog->findChild<QWidget *>(name);
        // A control must be visible exactly when the form holds it. For a Dial, fontList is hidden
        // while directionList shows.
        QCOMPARE(control->isVisibleTo(dialog.get()), dialog->findChild<QFormLayout *>("dataForm")->indexOf(control) >= 0);
    }
}

void TestElementProperties::fontListFollowsNoLargeFont_data()
{
    QTest::addColumn<bool>("noLargeFont");
    QTest::addColumn<QStringList>("fonts");
    QTest::newRow("large allowed") << false << QStringList{"Tiny", "Normal", "Large"};
    QTest::newRow("no large font") << true << QStringList{"Tiny", "Normal"};
}

void TestElementProperties::fontListFollowsNoLargeFont()
{
    QFETCH(bool, noLargeFont);
    QFETCH(QStringList, fonts);
    int fieldId = 0;
    // Takes the first catalog record whose NoLargeFont flag matches the row, so both cases use a
    // real field.
    for (const FieldRecord &record : fieldCatalog.records())
        if (record.NoLargeFont == noLargeFont) {
            fieldId = record.Id;
            break;
        }
    QVERIFY(fieldId);
    // Stored as Large: without "Large" in the list it shows "Normal".
    dialog->SetElement(element(DataField, fieldId, Attrib::Default | Attrib::FontLarge));
    QCOMPARE(listTexts("fontList"), fonts);
    // With "Large" absent the stored Large font shows as "Normal" rather than leaving the list
    // without a current item.
    QCOMPARE(dialog->findChild<QComboBox *>("fontList")->currentText(), noLargeFont ? "Normal" : "Large");
}

void TestElementProperties::dialListsOnlyDialFields()
{
    QStringList dialFields;
    QStringList allFields;
    for (const FieldRecord &record : fieldCatalog.records()) {
        allFields.append(record.FieldName);
        if (record.CanBeDial)
            dialFields.append(record.FieldName);
    }
    // Guards the test itself: it only means something if the dial subset is non-empty and strictly
    // smaller than the whole catalog.
    QVERIFY(!dialFields.isEmpty() && dialFields.size() < allFields.size());
    dialog->SetElement(element(Dial));
    QCOMPARE(listTexts("fieldList"), dialFields);
    dialog->SetElement(element(DataField));
    QCOMPARE(listTexts("fieldList"), allFields);
    // Switching back to a data field with no field id leaves nothing selected, index -1.
    QCOMPARE(dialog->findChild<QComboBox *>("fieldList")->currentIndex(), -1);
}

void TestElementProperties::choosingFieldCopiesCatalogRange()
{
    const FieldRecord *ranged = nullptr;
    // No break here, so ranged ends up as the last dial-capable record whose range spans zero.
    for (const FieldRecord &record : fieldCatalog.records())
        if (record.CanBeDial && record.MinRange < 0 && record.MaxRange > 0)
            ranged = &record;
    QVERIFY(ranged);
    Kxelement *dial = element(Dial, ranged->Id);
    dial->SetRangeMin(-2.5f);
    dial->SetRangeMax(7.25f);
    dialog->SetElement(dial);
    // The element's own range wins over the catalog's when the dialog opens.
    QCOMPARE(dialog->findChild<QLineEdit *>("minimumEdit")->text(), QStringLiteral("-2.5"));
    QCOMPARE(dialog->findChild<QLineEdit *>("maximumEdit")->text(), QStringLiteral("7.25"));
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    // QComboBox signals only real changes of index, so moving to index 0 first makes the next call
    // a real change of selection.
    fields->setCurrentIndex(0);
    fields->setCurrentIndex(fields->findData(ranged->Id));
    // Picking the field through the list replaces the element's -2.5 and 7.25 with the catalog's
    // range.
    QCOMPARE(dialog->EnteredMinimum(), ranged->MinRange);
    QCOMPARE(dialog->EnteredMaximum(), ranged->MaxRange);
    QCOMPARE(dialog->SelectedFieldId(), ranged->Id);
}

void TestElementProperties::controlsShowElement()
{
    // Field id 0 is enough here; only the attribute controls are read.
    dialog->SetElement(element(DataField, 0, Attrib::FontTiny | Attrib::AlignCenter | Attrib::Units | Attrib::UnitsBelow));
    QCOMPARE(dialog->findChild<QComboBox *>("fontList")->currentText(), QStringLiteral("Tiny"));
    QCOMPARE(dialog->findChild<QComboBox *>("alignList")->currentText(), QStringLiteral("Center"));
    QCOMPARE(dialog->findChild<QComboBox *>("unitsList")->currentText(), QStringLiteral("Bellow"));
    QVERIFY(!dialog->findChild<QCheckBox *>("titleCheck")->isChecked());
    QVERIFY(!dialog->findChild<QCheckBox *>("borderCheck")->isChecked());
    // Both alignment bits: right wins.
    dialog->SetElement(element(DataField, 0, Attrib::Border | Attrib::AlignCenter | Attrib::AlignRight | Attrib::Units));
    QCOMPARE(dialog->findChild<QComboBox *>("alignList")->currentText(), QStringLiteral("Right"));
    // Units without UnitsBelow shows as "Right". No font bit shows as "Normal", and Border checks
    // the border box.
    QCOMPARE(dialog->findChild<QComboBox *>("unitsList")->currentText(), QStringLiteral("Right"));
    QCOMPARE(dialog->findChild<QComboBox *>("fontList")->currentText(), QStringLiteral("Normal"));
    QVERIFY(dialog->findChild<QCheckBox *>("borderCheck")->isChecked());
    dialog->SetElement(element(Dial, 0, Attrib::DirLeft | Attrib::Title));
    QCOMPARE(dialog->findChild<QComboBox *>("directionList")->currentText(), QStringLiteral("Left"));
    QVERIFY(dialog->findChild<QCheckBox *>("titleCheck")->isChecked());
    // Loading a dial must not add any bits: the working word equals what was stored.
    QCOMPARE(dialog->WorkingAttrib(), Attrib::DirLeft | Attrib::Title);
}

void TestElementProperties::controlsEditAttributes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("attrib");
    QTest::addColumn<QString>("control");
    // The numbers are whole attribute words; each row gives the word before and the exact word
    // expected after one control change.
    QTest::addColumn<int>("value");   // list index, or 0/1 for a box or button
    QTest::addColumn<unsigned>("expected");
    QTest::newRow("font large") << int(DataField) << 44u << "fontList" << 2 << 45u;
    QTest::newRow("font tiny") << int(DataField) << 45u << "fontList" << 0 << 46u;
    QTest::newRow("align left") << int(DataField) << 44u << "alignList" << 0 << 12u;
    QTest::newRow("align center") << int(DataField) << 44u << "alignList" << 1 << 76u;
    // Choosing list item 2 for units adds 0x90 to 44 (giving 188), and the next row removes the
    // same 0x90.
    QTest::newRow("units below") << int(DataField) << 44u << "unitsList" << 2 << 44u + 0x90u;
    QTest::newRow("units none") << int(DataField) << 44u + 0x90u << "unitsList" << 0 << 44u;
    QTest::newRow("title off") << int(DataField) << 44u << "titleCheck" << 0 << 36u;
    QTest::newRow("border off") << int(DataField) << 44u << "borderCheck" << 0 << 40u;
    QTest::newRow("dial up") << int(Dial) << 8u << "directionList" << 3 << 11u;
    QTest::newRow("task map") << int(MapView) << 5u << "taskMapButton" << 1 << 6u;
}

void TestElementProperties::controlsEditAttributes()
{
    QFETCH(int, kind);
    QFETCH(unsigned, attrib);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(unsigned, expected);
    dialog->SetElement(element(kind, 0, attrib));
    QCOMPARE(dialog->WorkingAttrib(), attrib);
    // The spy is attached after SetElement, so only the control change below can fill it.
    QSignalSpy changed(dialog.get(), &KxelementProp::ChangedProperties);
    QWidget *widget = dialog->findChild<QWidget *>(control);
    // Combo boxes take the value as an index; check boxes and radio buttons take it as on or off.
    if (auto *list = qobject_cast<QComboBox *>(widget))
        list->setCurrentIndex(value);
    else if (auto *box = qobject_cast<QAbstractButton *>(widget))
        box->setChecked(value != 0);
    QCOMPARE(dialog->WorkingAttrib(), expected);
    QVERIFY(!changed.isEmpty());
}

void TestElementProperties::hiddenControlsKeepBits()
{
    // A data field without border leaves the (hidden) border box unchecked;
    // a dial stored with the border bit must keep it when its direction changes.
    dialog->SetElement(element(DataField, 0, Attrib::Title));
    dialog->SetElement(element(Dial, 0, Attrib::Border | Attrib::Units));
    // Index 2 of the direction list is Left. Border and Units survive even though no visible
    // control for them was touched.
    dialog->findChild<QComboBox *>("directionList")->setCurrentIndex(2);
    QCOMPARE(dialog->WorkingAttrib(), Attrib::Border | Attrib::Units | Attrib::DirLeft);
}

void TestElementProperties::mapWithoutContentShowsNeither()
{
    dialog->SetElement(element(MapView, 0, Attrib::Border | Attrib::MapAirspace));
    // MapSelection reports just the map bit, not the rest of the attribute word.
    QCOMPARE(dialog->MapSelection(), Attrib::MapAirspace);
    dialog->SetElement(element(MapView, 0, Attrib::Border));
    QVERIFY(!dialog->findChild<QRadioButton *>("airspaceMapButton")->isChecked());
    QVERIFY(!dialog->findChild<QRadioButton *>("taskMapButton")->isChecked());
    // An element with neither map bit leaves both radio buttons unchecked and reports 0.
    QCOMPARE(dialog->MapSelection(), 0u);
    // The buttons stay exclusive once one is chosen.
    dialog->findChild<QRadioButton *>("airspaceMapButton")->click();
    dialog->findChild<QRadioButton *>("taskMapButton")->click();
    QCOMPARE(dialog->MapSelection(), Attrib::MapTask);
    QVERIFY(!dialog->findChild<QRadioButton *>("airspaceMapButton")->isChecked());
}

void TestElementProperties::okWithoutFieldStaysOpen()
{
    QSignalSpy applied(dialog.get(), &KxelementProp::ApplyProperties);
    auto *tabs = dialog->findChild<QTabWidget *>("tabs");
    dialog->SetElement(element(DataField));
    // Leaving tab 2 current lets the test see that a rejected OK brings the data tab, index 0,
    // back to the front.
    tabs->setCurrentIndex(2);
    dialog->findChild<QPushButton *>("okButton")->click();
    // The element has no field, so OK shows exactly one warning and leaves the dialog open without
    // emitting ApplyProperties.
    QCOMPARE(messages->texts(), QStringList{"Field is invalid."});
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    QVERIFY(dialog->isVisible());
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(applied.isEmpty());

    // An icon needs no field.
    dialog->SetElement(element(BatteryIcon));
    dialog->findChild<QPushButton *>("okButton")->click();
    // The same spy keeps counting, so the one ApplyProperties comes from the battery icon's OK,
    // which also closes the dialog.
    QCOMPARE(applied.size(), 1);
    QVERIFY(!dialog->isVisible());
}

void TestElementProperties::pagesAndGeometry()
{
    dialog->SetElement(element(DataField));
    QCOMPARE(dialog->EnteredPosition(), QPoint(12, 34));
    QCOMPARE(dialog->EnteredSize(), QSize(80, 29));
    QCOMPARE(dialog->PageMask(), 0x5u);
    auto *grid = dialog->findChild<QGridLayout *>("pagesGrid");
    // Sixteen pages in an eight-row grid, two per row: page 5 has its label at row 2, column 2,
    // and its check box at column 3.
    for (int page = 0; page < 16; ++page) {
        auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(page / 2, 2 * (page % 2))->widget());
        QCOMPARE(label->text(), QStringLiteral("%1:").arg(page));
        QCOMPARE(grid->itemAtPosition(page / 2, 2 * (page % 2) + 1)->widget(),
                 dialog->findChild<QCheckBox *>(QStringLiteral("pageCheck%1").arg(page)));
    }
    QSignalSpy pages(dialog.get(), &KxelementProp::ChangedPagePresence);
    dialog->findChild<QCheckBox *>("pageCheck15")->setChecked(true);
    dialog->findChild<QCheckBox *>("pageCheck0")->setChecked(false);
    // Starting mask 0x5 has pages 0 and 2. Checking page 15 gives 0x8005; unchecking page 0 gives
    // 0x8004.
    QCOMPARE(dialog->PageMask(), 0x8004u);
    QCOMPARE(pages.size(), 2);
    // Each check box change emits ChangedPagePresence once, carrying the page number; the first
    // was page 15.
    QCOMPARE(pages.at(0).at(0).toInt(), 15);

    QSignalSpy moved(dialog.get(), &KxelementProp::ChangedPositioning);
    // One typed key gives exactly one ChangedPositioning.
    QTest::keyClicks(dialog->findChild<QLineEdit *>("yEdit"), "5");
    QCOMPARE(moved.size(), 1);
    dialog->findChild<QLineEdit *>("xEdit")->setText("abc");
    dialog->findChild<QLineEdit *>("minimumEdit")->setText("");
    // Text that does not parse reads back as 0, and an empty minimum reads back as 0.0.
    QCOMPARE(dialog->EnteredPosition().x(), 0);
    QCOMPARE(dialog->EnteredMinimum(), 0.0f);
}

void TestElementProperties::toolTipsAreEscaped()
{
    // A small catalog whose texts look like markup.
    const QString path = env.path("markup.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE BaseStrings (Id INTEGER PRIMARY KEY, String VARCHAR, stringID VARCHAR,"
                       " DataField BOOL, DataType INTEGER, Description VARCHAR, NoLargeFont BOOL, CanBeDial BOOL,"
                       " MinRange FLOAT, MaxRange FLOAT)"));
        QVERIFY(q.exec("CREATE TABLE ModelStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER, Sequence INTEGER,"
                       " FromVersion INTEGER, ToVersion INTEGER, ModelId INTEGER)"));
        QVERIFY(q.exec("CREATE TABLE LanguageStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER, LanguageId INTEGER,"
                       " String VARCHAR, Description VARCHAR)"));
        QVERIFY(q.exec("INSERT INTO BaseStrings VALUES (7, 'Alt<b>', 's', 'true', 1, 'height & <i>x</i>', NULL,"
                       " NULL, NULL, NULL)"));
        // Record 8 has an empty description, so it should get no tool tip.
        QVERIFY(q.exec("INSERT INTO BaseStrings VALUES (8, 'Plain', 's', 'true', 1, '', NULL, NULL, NULL, NULL)"));
        QVERIFY(q.exec("INSERT INTO ModelStrings VALUES (1, 7, 10, 100, 999, 1)"));
        QVERIFY(q.exec("INSERT INTO ModelStrings VALUES (2, 8, 20, 100, 999, 1)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    // Copies the settings of the shared catalog connection and points the copy at the fixture
    // file.
    QSqlDatabase fixture = QSqlDatabase::cloneDatabase(catalogDatabase, "fixtureRead");
    fixture.setDatabaseName(path);
    fieldCatalog.LoadCatalog(&fixture, 1, 1);
    // Only the two fixture records are loaded, so list items 0 and 1 below are Alt<b> and Plain.
    QCOMPARE(fieldCatalog.count(), 2);

    dialog->SetElement(element(DataField));
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    // Both the name in the heading and the description are HTML-escaped, so markup in catalog text
    // shows as plain characters.
    QCOMPARE(fields->itemData(0, Qt::ToolTipRole).toString(),
             QStringLiteral("<h4 style=\"width: 140px;\">Alt&lt;b&gt;</h4>height &amp; &lt;i&gt;x&lt;/i&gt;"));
    QVERIFY(fields->itemData(1, Qt::ToolTipRole).isNull());   // no description, no tool tip
    // The item text itself stays unescaped; only the tool tip is rich text.
    QCOMPARE(fields->itemText(0), QStringLiteral("Alt<b>"));

    // The handle is dropped before removeDatabase, and the built catalog is loaded again so later
    // tests see the full field list.
    fixture = QSqlDatabase();
    QSqlDatabase::removeDatabase("fixtureRead");
    fieldCatalog.LoadCatalog(&catalogDatabase);   // the built catalog again
}

void TestElementProperties::followsLanguageKeepingChoices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("attrib");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("chosen");   // what each list shows in English
    QTest::newRow("data field") << int(DataField)
                                << (Attrib::Title | Attrib::FontTiny | Attrib::AlignCenter | Attrib::Units
                                    | Attrib::UnitsBelow)
                                << QStringList{"fontList", "alignList", "unitsList"}
                                << QStringList{"Tiny", "Center", "Bellow"};
    // A dial only has its direction list to follow; Border is included to check that language
    // changes leave hidden bits alone.
    QTest::newRow("dial") << int(Dial) << (Attrib::Border | Attrib::DirDown) << QStringList{"directionList"}
                          << QStringList{"Down"};
}

void TestElementProperties::followsLanguageKeepingChoices()
{
    QFETCH(int, kind);
    QFETCH(unsigned, attrib);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, chosen);
    // The last catalog record serves as the field, so OK is accepted at the end.
    const int fieldId = fieldCatalog.records().last().Id;
    dialog->SetElement(element(kind, fieldId, attrib));
    QCOMPARE(dialog->WorkingAttrib(), attrib);
    QList<int> rows;
    for (int i = 0; i < lists.size(); ++i) {
        auto *list = dialog->findChild<QComboBox *>(lists.at(i));
        QCOMPARE(list->currentText(), chosen.at(i));
        // Indexes are recorded in English so the German pass can check that retranslation kept
        // each choice.
        rows.append(list->currentIndex());
    }
    const QStringList englishRows = rowLabels();
    QSignalSpy changed(dialog.get(), &KxelementProp::ChangedProperties);

    // The program's own German translation, installed while the dialog is open.
    auto german = std::make_unique<QTranslator>();
    QVERIFY(german->load(QStringLiteral(":/translations/kxdesigner_de_DE")));
    // installTranslator posts a LanguageChange event instead of retranslating at once, hence the
    // QTRY_COMPARE that waits for it.
    QVERIFY(QCoreApplication::installTranslator(german.get()));
    auto *tabs = dialog->findChild<QTabWidget *>("tabs");
    QTRY_COMPARE(tabs->tabText(1), germanText("KxelementProp", "Geometry"));
    QCOMPARE(dialog->windowTitle(), germanText("KxelementProp", "Element properties"));
    QStringList germanRows;
    for (const QString &row : englishRows)
        germanRows.append(germanText("KxelementProp", row.toUtf8().constData()));
    QCOMPARE(rowLabels(), germanRows);
    for (int i = 0; i < lists.size(); ++i) {
        auto *list = dialog->findChild<QComboBox *>(lists.at(i));
        QCOMPARE(list->currentIndex(), rows.at(i));
        QCOMPARE(list->currentText(), germanText("KxelementProp", chosen.at(i).toUtf8().constData()));
    }
    // Nothing the pilot chose has changed: not the field, not one bit.
    QCOMPARE(dialog->SelectedFieldId(), fieldId);
    QCOMPARE(dialog->WorkingAttrib(), attrib);
    // Retranslating must not re-run the edit handlers: no ChangedProperties, same field, same
    // attribute word.
    QVERIFY(changed.isEmpty());
    QVERIFY(dialog->isVisible());

    // Destroying the translator takes it out of the application, which brings English back through
    // another LanguageChange.
    german.reset();
    QTRY_COMPARE(tabs->tabText(1), QStringLiteral("Geometry"));
    QCOMPARE(rowLabels(), englishRows);
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(dialog->findChild<QComboBox *>(lists.at(i))->currentText(), chosen.at(i));
    QSignalSpy applied(dialog.get(), &KxelementProp::ApplyProperties);
    dialog->findChild<QPushButton *>("okButton")->click();
    // OK after two language switches still applies once and keeps the attribute word unchanged.
    QCOMPARE(applied.size(), 1);
    QCOMPARE(dialog->WorkingAttrib(), attrib);
}

QTEST_MAIN(TestElementProperties)
#include "tst_elementproperties.moc"
