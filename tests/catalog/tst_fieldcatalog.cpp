// Checks FieldCatalog: the one query on the catalog database, the records it
// builds (against the shipped catalog and a small hand-made fixture), the
// lookups, and what happens with files that are not a usable catalog.

#include "app/appstate.h"
#include "app/usermessage.h"
#include "catalog/fieldcatalog.h"
#include "model1names.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// The catalog the build ships, at a path fixed at compile time through KX_BUILD_DIR; most tests
// compare against its counts, such as 85 fields for model 1 and 29 for model 4.
const QString shippedPath = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");

// Display names in the order the catalog returns its records, so a whole load can be compared with
// model1Names or checked for byte order in one step.
QStringList namesOf(const FieldCatalog &catalog)
{
    QStringList names;
    for (const FieldRecord &record : catalog.records())
        names << record.FieldName;
    return names;
}

// Linear search by display name, returning the address of an element of records(), or null when no
// name matches, as when an English name is looked up in a German load; reloadReplacesRecords
// copies the Id out before reloading instead of keeping the pointer.
const FieldRecord *findByName(const FieldCatalog &catalog, const QString &name)
{
    for (const FieldRecord &record : catalog.records())
        if (record.FieldName == name)
            return &record;
    return nullptr;
}

// SQLite's default collation compares UTF-8 bytes; for texts without
// surrogate pairs that is the order of QString's code units.
bool inByteOrder(const QStringList &names)
{
    // std::is_sorted accepts equal neighbours, so two fields with the same name still count as
    // ordered.
    return std::is_sorted(names.begin(), names.end(),
                          [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
}
}

// Each test opens its own read-only connection through connect(), and messages collects whatever
// reaches the user-message observer, so a test can check that the catalog only reports and never
// tells the pilot.
class TestFieldCatalog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shippedModels_data();
    void shippedModels();
    void model1EnglishOrder();
    void germanResortsByTranslatedNames();
    void processWideModelAndLanguage();
    void reloadReplacesRecords();
    void lookups();
    void deferredLoadRunsOnFirstRead_data();
    void deferredLoadRunsOnFirstRead();

    void conversions_data();
    void conversions();
    void translationWithoutHelpText();

    void badFiles_data();
    void badFiles();
    void noDatabaseKeepsRecords();

private:
    // Shadows QObject::connect inside this class; it returns a named connection that is set up but
    // not opened.
    QSqlDatabase connect(const QString &path);
    // The hand-made catalog, written once in initTestCase inside dir and read by conversions and
    // translationWithoutHelpText.
    QString fixturePath;
    // Kept for the whole run so that fixturePath stays valid for every test.
    QTemporaryDir dir;
    // Filled by the observer set in init and cleared before each test.
    QList<UserMessage> messages;
    // Numbers the connection names so that no two calls use the same one; adding a connection
    // under a name already in use would replace that connection.
    int connections = 0;
};

QSqlDatabase TestFieldCatalog::connect(const QString &path)
{
    // The same kind of connection start-up makes: read-only QSQLITE.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QStringLiteral("fieldcatalog%1").arg(++connections));
    // Read-only, so a load cannot change the shipped file or the fixture, and a missing path fails
    // to open instead of being created as an empty database, which badFiles relies on.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(path);
    return db;
}

void TestFieldCatalog::initTestCase()
{
    // The message names the path, so a build without the shipped catalog fails here, once, with
    // its location.
    QVERIFY2(QFile::exists(shippedPath), qPrintable(shippedPath));
    QVERIFY(dir.isValid());

    // A fixture with the flag and NULL spellings that the shipped file does not use.
    // CanBeDial has the file's numeric affinity (the text '0' is stored as 0);
    // NoLargeFont is declared TEXT here so that the same values stay texts.
    fixturePath = dir.filePath(QStringLiteral("fixture.sqlite"));
    {
        // A writable connection under its own name, used only while the fixture is built.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixturewriter"));
        db.setDatabaseName(fixturePath);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE BaseStrings (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, String VARCHAR,"
                       " stringID VARCHAR, DataField BOOL, DataType INTEGER, Availability INTEGER,"
                       " Description VARCHAR, NoLargeFont TEXT, CanBeDial BOOL DEFAULT false,"
                       " MinRange FLOAT, MaxRange FLOAT)"));
        QVERIFY(q.exec("CREATE TABLE ModelStrings (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, BaseId INTEGER,"
                       " Sequence INTEGER, FromVersion INTEGER, ToVersion INTEGER, ModelId INTEGER)"));
        QVERIFY(q.exec("CREATE TABLE LanguageStrings (Id INTEGER PRIMARY KEY NOT NULL, BaseId INTEGER,"
                       " LanguageId INTEGER, String VARCHAR, Description VARCHAR)"));
        struct Row { const char *name; QVariant flag; };
        // Each row becomes a data field named after its flag spelling, with Ids 1 to 14 in this
        // order; conversions_data lists what each flag must read as in each column.
        const Row rows[] = {
            {"int0", QVariant(0)}, {"int1", QVariant(1)}, {"int7", QVariant(7)},
            {"false", QVariant("false")}, {"FALSE", QVariant("FALSE")}, {"False", QVariant("False")},
            {"empty", QVariant("")}, {"zerotext", QVariant("0")}, {"null", QVariant()},
            {"true", QVariant("true")}, {"TRUE", QVariant("TRUE")}, {"yes", QVariant("yes")},
            {"real0", QVariant(0.0)}, {"real05", QVariant(0.5)}};
        // Row k gets Id k and Sequence 10k, so "true" is Id 10 with Sequence 100, and after the
        // loop id is 15 for the ranged field.
        int id = 1;
        for (const Row &row : rows) {
            // DataType, MinRange and MaxRange go in as NULL, so every flag field must load with 0
            // there, as conversions checks.
            q.prepare("INSERT INTO BaseStrings (Id, String, stringID, DataField, DataType, Description,"
                      " NoLargeFont, CanBeDial, MinRange, MaxRange) VALUES (?, ?, ?, 'true', NULL, ?, ?, ?, NULL, NULL)");
            q.addBindValue(id);
            q.addBindValue(QString::fromLatin1(row.name));
            q.addBindValue(QStringLiteral("strid_%1").arg(id));
            q.addBindValue(QStringLiteral("help %1").arg(row.name));
            // The same value is bound twice, first for NoLargeFont and then for CanBeDial,
            // following the column order of the statement.
            q.addBindValue(row.flag);
            q.addBindValue(row.flag);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            // Model 1 only, with versions 100 to 999.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO ModelStrings (BaseId, Sequence, FromVersion, ToVersion, ModelId)"
                                          " VALUES (%1, %2, 100, 999, 1)").arg(id).arg(id * 10)));
            ++id;
        }
        // A ranged field, a field left to the default flag, and a menu text that is no data field.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO BaseStrings (Id, String, DataField, DataType, Description, MinRange, MaxRange)"
                                      " VALUES (%1, 'ranged', 'true', 3, 'climb', -2.5, 7.25)").arg(id)));
        // This row leaves FromVersion and ToVersion NULL, yet conversions counts the ranged field
        // among the 15 that load.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ModelStrings (BaseId, Sequence, ModelId) VALUES (%1, %2, 1)").arg(id).arg(id * 10)));
        ++id;
        // DataField is '' rather than 'true', so the query must leave this row out; the count of
        // 15 is 14 flag fields plus the ranged one.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO BaseStrings (Id, String, DataField) VALUES (%1, 'Settings', '')").arg(id)));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ModelStrings (BaseId, Sequence, ModelId) VALUES (%1, %2, 1)").arg(id).arg(id * 10)));
        // A translation that names the field but leaves its help text to English.
        QVERIFY(q.exec("INSERT INTO LanguageStrings (Id, BaseId, LanguageId, String, Description)"
                       " VALUES (1, 10, 5, 'wahr', NULL)"));
        db.close();
    }
    // Removed only after the inner scope has destroyed db, since removeDatabase expects no
    // QSqlDatabase object to still refer to the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("fixturewriter"));
}

void TestFieldCatalog::init()
{
    // Each test sees only the messages it caused.
    messages.clear();
    // Records each message and answers NoButton, so nothing waits on a dialog.
    setUserMessageObserver([this](const UserMessage &message) {
        messages << message;
        return QMessageBox::NoButton;
    });
}

void TestFieldCatalog::cleanup()
{
    // Replaces the recording observer with an empty one after each test.
    setUserMessageObserver(UserMessageObserver());
}

void TestFieldCatalog::shippedModels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");   // empty: not checked
    QTest::addColumn<QString>("last");
    // Counts are those of the shipped file; first and last follow byte order, so model 1 starts
    // with "A.OverGoal" while model 4, which lacks it, starts with "Above Toff", because '.' is
    // below 'b'.
    QTest::newRow("model 1 English") << 1 << 1 << 85 << "A.OverGoal" << "Wind Speed";
    QTest::newRow("model 2 English") << 2 << 1 << 84 << "A.OverGoal" << "Wind Speed";
    QTest::newRow("model 3 English") << 3 << 1 << 61 << "" << "";
    QTest::newRow("model 4 English") << 4 << 1 << 29 << "Above Toff" << "Wind Speed";
    QTest::newRow("model 5 English") << 5 << 1 << 62 << "" << "";
    QTest::newRow("model 4 Polish") << 4 << 7 << 29 << "" << "";
    // A language id with no translations gives the English names and the full model 1 list.
    QTest::newRow("language the file lacks") << 1 << 42 << 85 << "A.OverGoal" << "Wind Speed";
    // A model with no rows gives an empty catalog and no message.
    QTest::newRow("model the file lacks") << 6 << 1 << 0 << "" << "";
}

void TestFieldCatalog::shippedModels()
{
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, model, language);
    QVERIFY(messages.isEmpty());
    // LoadCatalog opens the connection itself and closes it again before returning.
    QVERIFY2(!db.isOpen(), "the connection stays open only during a load");
    QCOMPARE(catalog.count(), count);
    if (!first.isEmpty()) {
        QCOMPARE(catalog.records().first().FieldName, first);
        QCOMPARE(catalog.records().last().FieldName, last);
    }
    const QStringList names = namesOf(catalog);
    // For every model and language the records come back sorted by displayed name in SQLite's byte
    // order.
    QVERIFY(inByteOrder(names));
    QSet<int> ids;
    for (const FieldRecord &record : catalog.records()) {
        QVERIFY2(!record.FieldName.isEmpty() && !record.Description.isEmpty(), qPrintable(record.FieldName));
        // Every shipped Sequence is a positive multiple of ten.
        QVERIFY(record.Sequence > 0 && record.Sequence % 10 == 0);
        ids.insert(record.Id);
    }
    QCOMPARE(ids.size(), count);   // every field once, whatever the translations
}

void TestFieldCatalog::model1EnglishOrder()
{
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, 1, 1);
    QCOMPARE(namesOf(catalog), model1Names);

    const FieldRecord *vario = findByName(catalog, "Vario");
    QVERIFY(vario);
    QCOMPARE(vario->DataType, 3);
    QVERIFY(vario->CanBeDial);
    QVERIFY(vario->MinRange < 0 && vario->MaxRange > 0);
    // Id and Sequence come from their own columns, not from a neighbour.
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec("SELECT BaseStrings.Id, Sequence FROM BaseStrings JOIN ModelStrings ON BaseId = BaseStrings.Id"
                       " WHERE ModelId = 1 AND stringID = 'strid_Vario'"));
    QVERIFY(query.next());
    QCOMPARE(vario->Id, query.value(0).toInt());
    QCOMPARE(vario->Sequence, query.value(1).toInt());
    // Without this, the two comparisons above would also pass if Id and Sequence were swapped.
    QVERIFY(vario->Id != vario->Sequence);
    // The statement is released before close, so the connection closes without an active query.
    query.finish();
    db.close();
    const FieldRecord *latitude = findByName(catalog, "Latitude");
    QVERIFY(latitude);
    QCOMPARE(latitude->DataType, 0);   // NULL in the file
    QVERIFY(latitude->NoLargeFont);
    QVERIFY(!latitude->CanBeDial);
    QCOMPARE(latitude->MinRange, 0.0f);
    QCOMPARE(latitude->MaxRange, 0.0f);
    int dials = 0, ranged = 0;
    for (const FieldRecord &record : catalog.records()) {
        dials += record.CanBeDial;
        ranged += (record.MinRange != 0 || record.MaxRange != 0);
    }
    // Upper bounds are the shipped file's figures; the lower bounds keep a load that never reads
    // these columns from passing.
    QVERIFY(dials > 0 && dials <= 17);
    QVERIFY(ranged > 0 && ranged <= 16);
}

void TestFieldCatalog::germanResortsByTranslatedNames()
{
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog english, german;
    english.LoadCatalog(&db, 1, 1);
    // The same connection serves two loads in a row, each opening and closing it.
    german.LoadCatalog(&db, 1, 5);
    QCOMPARE(german.count(), 85);

    const QStringList names = namesOf(german);
    QVERIFY(inByteOrder(names));
    QVERIFY(names != model1Names);

    const FieldRecord *altitude = findByName(english, "Altitude");
    QVERIFY(altitude);
    // Lookup by Id works across languages, because translations keep the Id of the English record.
    const FieldRecord *hoehe = german.FindById(altitude->Id);
    QVERIFY(hoehe);
    QCOMPARE(hoehe->FieldName, QString::fromUtf8("Höhe"));
    QVERIFY2(hoehe->Description.startsWith("Barometrische"), qPrintable(hoehe->Description));
    QCOMPARE(hoehe->Sequence, altitude->Sequence);
    QCOMPARE(hoehe->DataType, altitude->DataType);
    QCOMPARE(hoehe->MaxRange, altitude->MaxRange);
    // Moved: English sorts it among the A's, German after the G's.
    QVERIFY(names.indexOf(hoehe->FieldName) != model1Names.indexOf("Altitude"));

    // Untranslated fields keep their English name and help text.
    const FieldRecord *udf = findByName(english, "UDF 1");
    QVERIFY(udf);
    QCOMPARE(german.FindById(udf->Id)->FieldName, udf->FieldName);
    QCOMPARE(german.FindById(udf->Id)->Description, udf->Description);

    int translated = 0;
    for (const FieldRecord &record : english.records()) {
        const FieldRecord *other = german.FindById(record.Id);
        QVERIFY(other);
        translated += other->FieldName != record.FieldName;
    }
    // At least 30 of the 85 model 1 fields must differ in German.
    QVERIFY2(translated >= 30, qPrintable(QString::number(translated)));
}

void TestFieldCatalog::processWideModelAndLanguage()
{
    // targetModelId and languageId are process-wide and feed a LoadCatalog given only the
    // database; they are restored before any comparison, so a failing check cannot leave them
    // changed for later tests.
    const int savedModel = targetModelId, savedLanguage = languageId;
    targetModelId = 4;
    languageId = 5;
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    // With the globals at 4 and 5 this load gives model 4 in German: 29 fields, among them "Höhe".
    catalog.LoadCatalog(&db);
    targetModelId = savedModel;
    languageId = savedLanguage;
    QCOMPARE(catalog.count(), 29);
    QVERIFY(findByName(catalog, QString::fromUtf8("Höhe")));
}

void TestFieldCatalog::reloadReplacesRecords()
{
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, 1, 1);
    QCOMPARE(catalog.count(), 85);
    const FieldRecord *fuel = findByName(catalog, "Fuel");
    QVERIFY(fuel);
    const int fuelId = fuel->Id;

    // A second load on the same catalog replaces the model 1 records rather than adding to them.
    catalog.LoadCatalog(&db, 4, 1);
    QCOMPARE(catalog.count(), 29);
    QVERIFY(!catalog.FindById(fuelId));   // the vario-only model has no fuel gauge
    QVERIFY(inByteOrder(namesOf(catalog)));

    // Loading model 1 again gives exactly the first list, so nothing of model 4 lingers.
    catalog.LoadCatalog(&db, 1, 1);
    QCOMPARE(namesOf(catalog), model1Names);
}

void TestFieldCatalog::lookups()
{
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, 1, 1);
    QVERIFY(!catalog.isEmpty());
    for (const FieldRecord &record : catalog.records()) {
        // For each record, IdForSequence and FindById agree with it, and FindById returns the
        // element in records() itself, compared by address.
        QCOMPARE(catalog.IdForSequence(record.Sequence), record.Id);
        QCOMPARE(catalog.FindById(record.Id), &record);
    }

    // A sequence that model 1 gives to a menu text is no data field of the catalog.
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec("SELECT Sequence FROM ModelStrings JOIN BaseStrings ON BaseStrings.Id = BaseId"
                       " WHERE ModelId = 1 AND coalesce(DataField, '') <> 'true' ORDER BY Sequence LIMIT 1"));
    QVERIFY(query.next());
    const int menuSequence = query.value(0).toInt();
    query.finish();
    db.close();
    QCOMPARE(catalog.IdForSequence(menuSequence), -1);
    // 15 falls between two multiples of ten; 0, negative and far-out sequences must also answer
    // -1.
    QCOMPARE(catalog.IdForSequence(15), -1);
    QCOMPARE(catalog.IdForSequence(0), -1);
    QCOMPARE(catalog.IdForSequence(-10), -1);
    QCOMPARE(catalog.IdForSequence(100000), -1);

    QVERIFY(!catalog.FindById(0));
    QVERIFY(!catalog.FindById(-1));
    QVERIFY(!catalog.FindById(100000));

    // A catalog that was never loaded answers -1 and null.
    FieldCatalog empty;
    QCOMPARE(empty.IdForSequence(10), -1);
    QVERIFY(!empty.FindById(1));
}

void TestFieldCatalog::deferredLoadRunsOnFirstRead_data()
{
    // What is done with the catalog after the load was put off; whether the put-off load runs.
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("runs");
    QTest::newRow("FindById") << "FindById" << true;
    QTest::newRow("IdForSequence (a layout opened early)") << "IdForSequence" << true;
    QTest::newRow("records") << "records" << true;
    QTest::newRow("count") << "count" << true;
    QTest::newRow("isEmpty") << "isEmpty" << true;
    // A load called directly drops the put-off one, leaving model 4's 29 fields.
    QTest::newRow("a load asked for at once") << "LoadCatalog" << false;
    // clear also drops the put-off load, leaving 0 fields.
    QTest::newRow("clear") << "clear" << false;
}

void TestFieldCatalog::deferredLoadRunsOnFirstRead()
{
    QFETCH(QString, first);
    QFETCH(bool, runs);
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    int loads = 0;
    // The load reads the catalog itself, as the editor's does (through its messages).
    catalog.DeferLoad([&] {
        ++loads;
        // This nested LoadCatalog must not run the put-off load again: the checks below expect
        // loads to stay 1.
        QCOMPARE(catalog.LoadCatalog(&db, 1, 1), CatalogLoad::Loaded);
        QCOMPARE(catalog.count(), 85);
    });
    // DeferLoad alone runs nothing.
    QCOMPARE(loads, 0);
    if (first == "FindById")
        QVERIFY(catalog.FindById(catalog.records().first().Id));
    else if (first == "IdForSequence")
        QVERIFY(catalog.IdForSequence(10) > 0);
    else if (first == "records")
        QCOMPARE(namesOf(catalog), model1Names);
    else if (first == "count")
        QCOMPARE(catalog.count(), 85);
    else if (first == "isEmpty")
        QVERIFY(!catalog.isEmpty());
    else if (first == "LoadCatalog")
        QCOMPARE(catalog.LoadCatalog(&db, 4, 1), CatalogLoad::Loaded);
    else if (first == "clear")
        catalog.clear();
    // Exactly one run when a read came first, none when a load or clear did.
    QCOMPARE(loads, runs ? 1 : 0);
    QVERIFY(!catalog.HasDeferredLoad());
    // Once only, and what the first step left stays.
    const int count = first == "clear" ? 0 : first == "LoadCatalog" ? 29 : 85;
    // count() is itself a read, so a load still pending would run here and change loads, which the
    // next check would catch.
    QCOMPARE(catalog.count(), count);
    QCOMPARE(loads, runs ? 1 : 0);
}

void TestFieldCatalog::conversions_data()
{
    // The same value bound into a BOOL column (CanBeDial) and a TEXT column (NoLargeFont).
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<bool>("asText");
    QTest::newRow("integer 0") << "int0" << false << false;
    QTest::newRow("integer 1") << "int1" << true << true;
    QTest::newRow("integer 7") << "int7" << true << true;
    QTest::newRow("'false'") << "false" << false << false;
    QTest::newRow("'FALSE'") << "FALSE" << false << false;
    QTest::newRow("'False'") << "False" << false << false;
    QTest::newRow("''") << "empty" << false << false;
    // The text '0' is stored as the number 0 in the BOOL column but stays text in the TEXT column;
    // both must read false.
    QTest::newRow("'0'") << "zerotext" << false << false;
    QTest::newRow("NULL") << "null" << false << false;
    QTest::newRow("'true'") << "true" << true << true;
    QTest::newRow("'TRUE'") << "TRUE" << true << true;
    // Any text other than the false spellings counts as true.
    QTest::newRow("other text") << "yes" << true << true;
    // A real 0 is the number 0 in the BOOL column but the text "0.0" in the TEXT one.
    QTest::newRow("real 0") << "real0" << false << true;
    QTest::newRow("real 0.5") << "real05" << true << true;
}

void TestFieldCatalog::conversions()
{
    QFETCH(QString, field);
    QFETCH(bool, asBool);
    QFETCH(bool, asText);
    QSqlDatabase db = connect(fixturePath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, 1, 1);
    // 14 flag fields plus the ranged one; the Settings row is no data field.
    QCOMPARE(catalog.count(), 15);   // the menu text is left out
    const FieldRecord *record = findByName(catalog, field);
    QVERIFY(record);
    QCOMPARE(record->CanBeDial, asBool);
    QCOMPARE(record->NoLargeFont, asText);
    QCOMPARE(record->DataType, 0);
    QCOMPARE(record->MinRange, 0.0f);
    QCOMPARE(record->MaxRange, 0.0f);
    QCOMPARE(record->Description, "help " + field);

    const FieldRecord *ranged = findByName(catalog, "ranged");
    QVERIFY(ranged);
    QCOMPARE(ranged->DataType, 3);
    QCOMPARE(ranged->MinRange, -2.5f);
    QCOMPARE(ranged->MaxRange, 7.25f);
    // The ranged field was inserted without CanBeDial, so it takes the column's default, false;
    // its NoLargeFont is NULL, also false.
    QVERIFY(!ranged->CanBeDial);   // the column's default
    QVERIFY(!ranged->NoLargeFont);
    // Id 15 gives Sequence 150.
    QCOMPARE(ranged->Sequence, 150);
}

void TestFieldCatalog::translationWithoutHelpText()
{
    QSqlDatabase db = connect(fixturePath);
    FieldCatalog catalog;
    // Language 5 over the fixture: only Id 10, named "true" in English, has a translation.
    catalog.LoadCatalog(&db, 1, 5);
    const FieldRecord *record = catalog.FindById(10);
    QVERIFY(record);
    QCOMPARE(record->FieldName, QString("wahr"));
    // The translation's Description is NULL, so the English help text "help true" stays.
    QCOMPARE(record->Description, QString("help true"));
    // Re-sorted under its new name.
    const QStringList names = namesOf(catalog);
    QVERIFY(inByteOrder(names));
    // Renamed, the field moves from between "real05" and "yes" to just before "yes", as "wahr"
    // sorts after "real05".
    QCOMPARE(names.indexOf("wahr") + 1, names.indexOf("yes"));
}

void TestFieldCatalog::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("openFails");   // true: the message and the previous records; false: empty catalog
    // A missing path and a directory cannot be opened read-only; the other kinds open, and then
    // the query fails.
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("directory") << "directory" << true;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("text file") << "text" << false;
    QTest::newRow("binary junk") << "binary" << false;
    QTest::newRow("truncated catalog") << "truncated" << false;
    QTest::newRow("database without the tables") << "othertables" << false;
    QTest::newRow("tables without the columns") << "othercolumns" << false;
}

void TestFieldCatalog::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, openFails);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString path = scratch.filePath("Kxstrings.sqlite");
    QFile file(path);
    if (kind == "directory") {
        QVERIFY(QDir(scratch.path()).mkdir("Kxstrings.sqlite"));
    } else if (kind == "empty") {
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "text") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>404 Not Found</body></html>\n");
    } else if (kind == "binary") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray junk;
        for (int i = 0; i < 8192; ++i)
            junk.append(char((i * 131 + 7) & 0xff));
        file.write(junk);
    } else if (kind == "truncated") {
        QFile shipped(shippedPath);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A third of the shipped file: the connection opens, but the query fails.
        file.write(shipped.read(shipped.size() / 3));
    } else if (kind == "othertables" || kind == "othercolumns") {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "badwriter");
        writer.setDatabaseName(path);
        QVERIFY(writer.open());
        QSqlQuery q(writer);
        if (kind == "othertables")
            QVERIFY(q.exec("CREATE TABLE Flights (Id INTEGER, Pilot VARCHAR)"));
        else {
            QVERIFY(q.exec("CREATE TABLE BaseStrings (Id INTEGER, String VARCHAR)"));
            QVERIFY(q.exec("CREATE TABLE ModelStrings (Id INTEGER, BaseId INTEGER)"));
            QVERIFY(q.exec("CREATE TABLE LanguageStrings (Id INTEGER)"));
        }
        // Finished, closed and its handle dropped before removeDatabase, which expects nothing to
        // still refer to the connection.
        q.finish();
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase("badwriter");
    }
    file.close();

    QSqlDatabase good = connect(shippedPath);
    FieldCatalog catalog;
    // A good load first, so the open-fails cases can show that the earlier records survive.
    QCOMPARE(catalog.LoadCatalog(&good, 1, 1), CatalogLoad::Loaded);
    QCOMPARE(catalog.count(), 85);

    QSqlDatabase bad = connect(path);
    const CatalogLoad result = catalog.LoadCatalog(&bad, 1, 1);
    // The connection is closed after a failed load too.
    QVERIFY(!bad.isOpen());
    // The catalog only reports; telling the pilot is the editor's part.
    QVERIFY(messages.isEmpty());
    // CannotOpen keeps the previous 85 records; QueryFailed empties the catalog, so a lookup then
    // answers -1.
    if (openFails) {
        QCOMPARE(result, CatalogLoad::CannotOpen);
        QCOMPARE(namesOf(catalog), model1Names);
    } else {
        QCOMPARE(result, CatalogLoad::QueryFailed);
        QVERIFY(catalog.isEmpty());
        QCOMPARE(catalog.IdForSequence(10), -1);
    }

    // The catalog recovers with the next good load.
    catalog.LoadCatalog(&good, 4, 1);
    QCOMPARE(catalog.count(), 29);
}

void TestFieldCatalog::noDatabaseKeepsRecords()
{
    QSqlDatabase db = connect(shippedPath);
    FieldCatalog catalog;
    catalog.LoadCatalog(&db, 4, 1);
    // A null database counts as CannotOpen and keeps model 4's 29 records, without a message.
    QCOMPARE(catalog.LoadCatalog(nullptr, 1, 1), CatalogLoad::CannotOpen);
    QCOMPARE(catalog.count(), 29);
    QVERIFY(messages.isEmpty());
}

QTEST_MAIN(TestFieldCatalog)
#include "tst_fieldcatalog.moc"
