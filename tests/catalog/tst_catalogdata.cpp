// Checks the shipped field catalog "Kxstrings.sqlite" as the build produces it:
// the format the editor and the instruments read, and the facts of its content.

#include "model1names.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtTest>

namespace {
// Naming the connection keeps it apart from the default one, and cleanupTestCase removes it by
// this same name.
const char *const connectionName = "catalogdata";
}

// initTestCase opens the built catalog once; every other slot queries it through db and the two
// helpers, and cleanupTestCase closes it last.
class TestCatalogData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void columns_data();
    void columns();
    void uniqueIndexes_data();
    void uniqueIndexes();
    void uniqueIndexesRejectDuplicates();
    void fixedRows_data();
    void fixedRows();
    void otherTablesAndViews();

    void rowCounts_data();
    void rowCounts();
    void languageRows_data();
    void languageRows();
    void dataFieldsPerModel_data();
    void dataFieldsPerModel();
    void sequencesStepByTenPerModel();
    void referencesResolve();

    void model1NamesInByteOrder();
    void fieldOutsideModel1();
    void dataTypes_data();
    void dataTypes();
    void rangesAndDials();
    void dataFieldTexts();
    void translations();

private:
    QSqlDatabase db;
    QVariant scalar(const QString &sql);
    QStringList column(const QString &sql);
};

// scalar gives the first column of the first row; a failed query, or one with no rows, logs the
// SQL and the error and yields an invalid QVariant, which reads as 0 through toInt.
QVariant TestCatalogData::scalar(const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        qWarning() << sql << query.lastError().text();
        return QVariant();
    }
    return query.value(0);
}

// column gathers the first column of every row as text, in the query's order; a failed exec is
// logged, and since next() then finds no row, the result is an empty list.
QStringList TestCatalogData::column(const QString &sql)
{
    QStringList out;
    QSqlQuery query(db);
    if (!query.exec(sql))
        qWarning() << sql << query.lastError().text();
    while (query.next())
        out << query.value(0).toString();
    return out;
}

void TestCatalogData::initTestCase()
{
    // KX_BUILD_DIR comes from the build, so the test reads the catalog as it was generated there.
    const QString path = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");
    // Checking that the file exists first reports the missing path, not just an open error.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // Because the database is opened read-only, no test query can change the catalog it checks.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(path);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TestCatalogData::cleanupTestCase()
{
    db.close();
    // The handle is dropped before removeDatabase so that no QSqlDatabase still refers to the
    // connection when it is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

void TestCatalogData::columns_data()
{
    QTest::addColumn<QString>("table");
    // Each entry joins table_info's name, type, notnull, default and pk; a NULL default becomes an
    // empty string, which gives the double space in "Id INTEGER 1  1", while CanBeDial shows its
    // default of false.
    QTest::addColumn<QStringList>("expected");   // "name type notnull default pk"
    QTest::newRow("BaseStrings") << "BaseStrings" << QStringList{
        "Id INTEGER 1  1", "String VARCHAR 0  0", "stringID VARCHAR 0  0",
        "DataField BOOL 0  0", "DataType INTEGER 0  0", "Availability INTEGER 0  0",
        "Description VARCHAR 0  0", "NoLargeFont BOOL 0  0", "CanBeDial BOOL 0 false 0",
        "MinRange FLOAT 0  0", "MaxRange FLOAT 0  0", "GPSFIX INTEGER 0 0 0",
        "GPS3D INTEGER 0 0 0", "StartFlight INTEGER 0 0 0", "TaskActive INTEGER 0 0 0"};
    QTest::newRow("ModelStrings") << "ModelStrings" << QStringList{
        "Id INTEGER 1  1", "BaseId INTEGER 0  0", "Sequence INTEGER 0  0",
        "FromVersion INTEGER 0  0", "ToVersion INTEGER 0  0", "ModelId INTEGER 0  0"};
    QTest::newRow("LanguageStrings") << "LanguageStrings" << QStringList{
        "Id INTEGER 1  1", "BaseId INTEGER 0  0", "LanguageId INTEGER 0  0",
        "String VARCHAR 0  0", "Description VARCHAR 0  0"};
    QTest::newRow("Models") << "Models" << QStringList{"Id INTEGER 1  1", "Name VARCHAR 0  0"};
    QTest::newRow("Languages") << "Languages" << QStringList{"Id INTEGER 1  1", "Name VARCHAR 0  0"};
}

void TestCatalogData::columns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    QSqlQuery query(db);
    // value(0) is the column number and is skipped; values 1 to 5 build the entry in the order
    // columns_data expects.
    QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
    QStringList actual;
    while (query.next())
        actual << QStringLiteral("%1 %2 %3 %4 %5").arg(query.value(1).toString(), query.value(2).toString(),
                                                      query.value(3).toString(), query.value(4).toString(),
                                                      query.value(5).toString());
    QCOMPARE(actual, expected);
}

void TestCatalogData::uniqueIndexes_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("Sequence") << "Sequence" << "ModelStrings" << QStringList{"Sequence", "ModelId"};
    QTest::newRow("uniquemodelstr") << "uniquemodelstr" << "ModelStrings" << QStringList{"BaseId", "ModelId"};
    QTest::newRow("BaseLangIds") << "BaseLangIds" << "LanguageStrings" << QStringList{"BaseId", "LanguageId"};
}

void TestCatalogData::uniqueIndexes()
{
    QFETCH(QString, index);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QSqlQuery list(db);
    // index_list gives one row per index of the table, with the index name in value(1) and its
    // unique flag in value(2).
    QVERIFY(list.exec(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table)));
    bool found = false;
    while (list.next()) {
        if (list.value(1).toString() == index) {
            found = true;
            QCOMPARE(list.value(2).toInt(), 1);   // unique
        }
    }
    QVERIFY2(found, qPrintable(index));
    QCOMPARE(column(QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(index)), columns);
}

void TestCatalogData::uniqueIndexesRejectDuplicates()
{
    // The indexes must hold on the content too: no model numbers two texts
    // alike, lists a text twice, or translates a text twice into one language.
    QCOMPARE(scalar("SELECT count(*) FROM (SELECT 1 FROM ModelStrings GROUP BY Sequence, ModelId HAVING count(*) > 1)").toInt(), 0);
    QCOMPARE(scalar("SELECT count(*) FROM (SELECT 1 FROM ModelStrings GROUP BY BaseId, ModelId HAVING count(*) > 1)").toInt(), 0);
    QCOMPARE(scalar("SELECT count(*) FROM (SELECT 1 FROM LanguageStrings GROUP BY BaseId, LanguageId HAVING count(*) > 1)").toInt(), 0);
}

void TestCatalogData::fixedRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Models") << "Models"
                            << QStringList{"1 Kxorla", "2 Kxkel", "3 Kxbri", "4 Kxsorel", "5 Bri+"};
    // fromUtf8 keeps the accented names exact, so they match the UTF-8 text stored in the catalog.
    QTest::newRow("Languages") << "Languages"
                               << QStringList{QString::fromUtf8("1 English"), QString::fromUtf8("2 Português"),
                                              QString::fromUtf8("3 Español"), QString::fromUtf8("4 Francais"),
                                              QString::fromUtf8("5 Deutsch"), QString::fromUtf8("6 Italiano"),
                                              QString::fromUtf8("7 Polski"), QString::fromUtf8("8 Turkce"),
                                              QString::fromUtf8("9 Slovenščina")};
}

void TestCatalogData::fixedRows()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    // Id || ' ' || Name turns each row into text such as "1 Kxorla", ordered by id, so an added,
    // missing or renumbered row changes the list.
    QCOMPARE(column(QStringLiteral("SELECT Id || ' ' || Name FROM \"%1\" ORDER BY Id").arg(table)), expected);
}

void TestCatalogData::otherTablesAndViews()
{
    // At least ten operator rows must carry an APN, an operator name and a positive MCC.
    QVERIFY(scalar("SELECT count(*) FROM OperatorAPN WHERE APN <> '' AND Operator <> '' AND MCC > 0").toInt() >= 10);
    // No credentials are shipped in the APN table.
    QCOMPARE(scalar("SELECT count(*) FROM OperatorAPN WHERE coalesce(User, '') <> '' OR coalesce(Password, '') <> ''").toInt(), 0);
    const QStringList views = column("SELECT name FROM sqlite_master WHERE type = 'view'");
    QVERIFY(views.size() >= 3);
    // Every view must still compile against the tables.
    for (const QString &view : views) {
        QSqlQuery query(db);
        // Selecting everything from a view fails if a table or column it names is gone, and at
        // least one row must come back.
        QVERIFY2(query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(view)), qPrintable(view + query.lastError().text()));
        QVERIFY2(query.next(), qPrintable(view));
    }
}

void TestCatalogData::rowCounts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("expected");
    QTest::newRow("BaseStrings") << "SELECT count(*) FROM BaseStrings" << 311;
    // DataField is stored as the text 'true'; these 86 fields plus the 225 rows in the next check
    // make up all 311 rows.
    QTest::newRow("data fields") << "SELECT count(*) FROM BaseStrings WHERE DataField = 'true'" << 86;
    // Every other row leaves the flag NULL or empty, never another value.
    QTest::newRow("other texts") << "SELECT count(*) FROM BaseStrings WHERE DataField IS NULL OR DataField = ''" << 225;
    QTest::newRow("ModelStrings") << "SELECT count(*) FROM ModelStrings" << 1075;
    QTest::newRow("LanguageStrings") << "SELECT count(*) FROM LanguageStrings" << 1009;
    // The window from 100 to 999 must cover all 1075 model rows, so no model row is limited to a
    // narrower version span.
    QTest::newRow("version range") << "SELECT count(*) FROM ModelStrings WHERE FromVersion = 100 AND ToVersion = 999" << 1075;
    QTest::newRow("ranged fields") << "SELECT count(*) FROM BaseStrings WHERE DataField = 'true' AND MinRange IS NOT NULL AND MaxRange IS NOT NULL" << 16;
    // (MinRange IS NULL) <> (MaxRange IS NULL) holds when exactly one bound is set, so a range
    // always has both bounds or neither.
    QTest::newRow("half ranges") << "SELECT count(*) FROM BaseStrings WHERE (MinRange IS NULL) <> (MaxRange IS NULL)" << 0;
    QTest::newRow("dial fields") << "SELECT count(*) FROM BaseStrings WHERE DataField = 'true' AND CanBeDial = 'true'" << 17;
}

void TestCatalogData::rowCounts()
{
    QFETCH(QString, sql);
    QFETCH(int, expected);
    QCOMPARE(scalar(sql).toInt(), expected);
}

void TestCatalogData::languageRows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("expected");
    // counts[id - 1] belongs to language id; language 1 expects no rows, and the other eight add
    // up to 1009, the LanguageStrings total from rowCounts.
    const int counts[] = {0, 162, 95, 121, 149, 106, 179, 121, 76};
    for (int id = 1; id <= 9; ++id)
        QTest::addRow("language %d", id) << id << counts[id - 1];
}

void TestCatalogData::languageRows()
{
    QFETCH(int, language);
    QFETCH(int, expected);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM LanguageStrings WHERE LanguageId = %1").arg(language)).toInt(), expected);
}

void TestCatalogData::dataFieldsPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("expected");
    // Model 1 holds 85 of the 86 data fields, the same 85 names as model1Names, and
    // fieldOutsideModel1 finds the remaining one.
    const int counts[] = {85, 84, 61, 29, 62};
    for (int id = 1; id <= 5; ++id)
        QTest::addRow("model %d", id) << id << counts[id - 1];
}

void TestCatalogData::dataFieldsPerModel()
{
    QFETCH(int, model);
    QFETCH(int, expected);
    // The join keeps only the model rows whose base text is a data field.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM ModelStrings JOIN BaseStrings ON BaseStrings.Id = ModelStrings.BaseId"
                                   " WHERE DataField = 'true' AND ModelId = %1").arg(model)).toInt(), expected);
}

void TestCatalogData::sequencesStepByTenPerModel()
{
    // Ordered per model, the i-th sequence (counting from 0) must be 10 * (i + 1), so a model with
    // three rows holds exactly 10, 20 and 30, with no gap, repeat or other start.
    for (int model = 1; model <= 5; ++model) {
        const QStringList sequences = column(QStringLiteral("SELECT Sequence FROM ModelStrings WHERE ModelId = %1"
                                                            " ORDER BY Sequence").arg(model));
        // An empty model would pass the inner loop without a check, so it is rejected here.
        QVERIFY(!sequences.isEmpty());
        for (int i = 0; i < sequences.size(); ++i)
            QCOMPARE(sequences.at(i).toInt(), 10 * (i + 1));
    }
    // Together with the loop, this limits model rows to models 1 to 5.
    QCOMPARE(scalar("SELECT count(*) FROM ModelStrings WHERE ModelId NOT BETWEEN 1 AND 5").toInt(), 0);
}

void TestCatalogData::referencesResolve()
{
    QCOMPARE(scalar("SELECT count(*) FROM ModelStrings WHERE BaseId NOT IN (SELECT Id FROM BaseStrings)").toInt(), 0);
    QCOMPARE(scalar("SELECT count(*) FROM LanguageStrings WHERE BaseId NOT IN (SELECT Id FROM BaseStrings)").toInt(), 0);
    // LanguageId 1 never appears, which matches the zero row count for language 1.
    QCOMPARE(scalar("SELECT count(*) FROM LanguageStrings WHERE LanguageId NOT BETWEEN 2 AND 9").toInt(), 0);
    // Every text belongs to some model; an orphan would never reach an instrument.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE Id NOT IN (SELECT BaseId FROM ModelStrings)").toInt(), 0);
}

void TestCatalogData::model1NamesInByteOrder()
{
    // ORDER BY String uses SQLite's default binary collation, so uppercase sorts before lowercase
    // and punctuation sorts by byte: "CTR Status" precedes "Ceiling", and "Ave.Vario" precedes
    // "AveROT".
    QCOMPARE(column("SELECT String FROM ModelStrings JOIN BaseStrings ON BaseStrings.Id = ModelStrings.BaseId"
                    " WHERE DataField = 'true' AND ModelId = 1 ORDER BY String"),
             model1Names);
}

void TestCatalogData::fieldOutsideModel1()
{
    // Exactly one data field lies outside model 1 (86 minus 85), and it must still belong to some
    // other model.
    const QStringList others = column("SELECT Id FROM BaseStrings WHERE DataField = 'true' AND Id NOT IN"
                                      " (SELECT BaseId FROM ModelStrings WHERE ModelId = 1)");
    QCOMPARE(others.size(), 1);
    QVERIFY(scalar(QStringLiteral("SELECT count(*) FROM ModelStrings WHERE BaseId = %1").arg(others.first().toInt())).toInt() > 0);
}

void TestCatalogData::dataTypes_data()
{
    QTest::addColumn<QStringList>("fields");
    // An invalid QVariant marks a row whose fields must have a NULL DataType.
    QTest::addColumn<QVariant>("type");   // invalid: NULL
    QTest::newRow("no unit") << QStringList{"Latitude", "Longitude", "Abs.Pressure", "UDF 1", "UDF 2", "UDF 3", "UDF 4", "UDF 5", "UDF 6"} << QVariant();
    QTest::newRow("altitudes") << QStringList{"Altitude", "Altitude2", "GPS Alti", "Above Toff", "Alt.Gain", "Alt.Gain/Loss",
                                              "Arrival Goal", "Arrival Next", "A.OverGoal", "Max.Alti", "Floor", "Ceiling"} << QVariant(1);
    QTest::newRow("speeds") << QStringList{"Speed", "TAS", "Ave.Speed", "Max.Speed", "SpeedToFly", "VMG", "Wind Speed"} << QVariant(2);
    QTest::newRow("vertical speeds") << QStringList{"Vario", "Ave.Vario", "Max.Climb", "Max.Sink"} << QVariant(3);
    QTest::newRow("distances") << QStringList{"Dist.Goal", "Dist.Next", "Dist.Toff", "Dist.CTR", "Dist.Thermal"} << QVariant(4);
    QTest::newRow("directions") << QStringList{"Heading", "Bearing", "Wind Dir."} << QVariant(5);
    QTest::newRow("glide ratios") << QStringList{"Cur.G.R.", "G.R.Goal", "G.R.Next", "G.R.Toff", "Trans.G.R."} << QVariant(6);
    QTest::newRow("times") << QStringList{"Time", "Dur.", "TTG", "Therm.Dur."} << QVariant(7);
    QTest::newRow("date") << QStringList{"Date"} << QVariant(8);
    QTest::newRow("temperatures") << QStringList{"AirTemp.", "Int.Temperature", "MotorTemp"} << QVariant(9);
    QTest::newRow("names and states") << QStringList{"Active waypoint", "CTR Name", "CTR Status"} << QVariant(10);
    QTest::newRow("voltage") << QStringList{"Voltage"} << QVariant(16);
    QTest::newRow("counts") << QStringList{"Flight Level", "Page Num.", "RPM", "Pulse", "Steps"} << QVariant(17);
    QTest::newRow("acceleration") << QStringList{"G-Force"} << QVariant(18);
    QTest::newRow("fuel") << QStringList{"Fuel"} << QVariant(19);
    QTest::newRow("battery") << QStringList{"Battery"} << QVariant(20);
}

void TestCatalogData::dataTypes()
{
    QFETCH(QStringList, fields);
    QFETCH(QVariant, type);
    for (const QString &field : fields) {
        QSqlQuery query(db);
        // Binding the field name keeps its dots, slashes and spaces out of the SQL text.
        query.prepare("SELECT DataType FROM BaseStrings WHERE DataField = 'true' AND String = ?");
        query.addBindValue(field);
        QVERIFY(query.exec());
        // Each listed name must match exactly one data field, with one row here and none after it.
        QVERIFY2(query.next(), qPrintable(field));
        if (type.isValid())
            QCOMPARE(query.value(0).toInt(), type.toInt());
        else
            QVERIFY2(query.value(0).isNull(), qPrintable(field));
        QVERIFY2(!query.next(), qPrintable(field + " twice"));
    }
    if (!type.isValid()) {
        // Only the fields without a unit leave the type empty.
        QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataField = 'true' AND DataType IS NULL").toInt(), fields.size());
    }
    // Each data row also rechecks the whole table, so any data field typed outside the listed
    // codes, for example 11 to 15, fails.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataField = 'true' AND DataType IS NOT NULL"
                    " AND DataType NOT IN (1,2,3,4,5,6,7,8,9,10,16,17,18,19,20)").toInt(), 0);
}

void TestCatalogData::rangesAndDials()
{
    // A range only makes sense on a dial, and it must be a real span.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE MinRange IS NOT NULL AND coalesce(CanBeDial, '') <> 'true'").toInt(), 0);
    // Rows without a range compare as NULL and are not counted, while a range such as 5 to 5 is.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE MinRange >= MaxRange").toInt(), 0);
    // Vertical speeds in m/s span zero within what a pilot meets; speeds in km/h start at 0.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataType = 3 AND MinRange IS NOT NULL"
                    " AND NOT (MinRange < 0 AND MaxRange > 0 AND MinRange >= -20 AND MaxRange <= 20)").toInt(), 0);
    // Each range rule is paired with a check that at least one such range exists, so the rule
    // cannot pass on zero rows.
    QVERIFY(scalar("SELECT count(*) FROM BaseStrings WHERE DataType = 3 AND MinRange IS NOT NULL").toInt() > 0);
    // A speed range must start at 0 and end between 50 and 400: 0 to 80 passes, while 10 to 80
    // fails.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataType = 2 AND MinRange IS NOT NULL"
                    " AND NOT (MinRange = 0 AND MaxRange BETWEEN 50 AND 400)").toInt(), 0);
    QVERIFY(scalar("SELECT count(*) FROM BaseStrings WHERE DataType = 2 AND MinRange IS NOT NULL").toInt() > 0);
    // A type 20 field with a range must span exactly 0 to 100; without a range the comparison is
    // NULL and the row is not counted.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataType = 20 AND NOT (MinRange = 0 AND MaxRange = 100)").toInt(), 0);
    // Text fields can never be dials.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE CanBeDial = 'true' AND (DataType IS NULL OR DataType IN (8, 10))").toInt(), 0);
}

void TestCatalogData::dataFieldTexts()
{
    // Every data field explains itself in a sentence and carries its symbolic name.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE DataField = 'true'"
                    " AND (length(Description) < 20 OR String = Description OR Description NOT LIKE '%.')").toInt(), 0);
    // The backslash escapes '_', which LIKE would otherwise match against any single character, so
    // the prefix must be exactly strid_.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE stringID NOT LIKE 'strid\\_%' ESCAPE '\\'").toInt(), 0);
    // 311 distinct ids over 311 rows means every stringID is unique.
    QCOMPARE(scalar("SELECT count(DISTINCT stringID) FROM BaseStrings").toInt(), 311);
    // In the same way, the 86 data fields must have 86 different descriptions.
    QCOMPARE(scalar("SELECT count(DISTINCT Description) FROM BaseStrings WHERE DataField = 'true'").toInt(), 86);
    // Altitude pins one pairing of a title with its symbolic name.
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE String = 'Altitude' AND stringID = 'strid_Altitude'").toInt(), 1);
    QCOMPARE(scalar("SELECT count(*) FROM BaseStrings WHERE coalesce(String, '') = ''").toInt(), 0);
}

void TestCatalogData::translations()
{
    // Translated data fields carry both a short title and a help text of their own.
    QCOMPARE(scalar("SELECT count(*) FROM LanguageStrings JOIN BaseStrings ON BaseStrings.Id = LanguageStrings.BaseId"
                    " WHERE DataField = 'true' AND (coalesce(LanguageStrings.String, '') = ''"
                    " OR coalesce(LanguageStrings.Description, '') = '' OR length(LanguageStrings.String) > 15"
                    " OR LanguageStrings.Description = BaseStrings.Description)").toInt(), 0);
    QCOMPARE(scalar("SELECT count(*) FROM LanguageStrings WHERE coalesce(String, '') = ''").toInt(), 0);
    // Each language's help texts differ from every other language's.
    QCOMPARE(scalar("SELECT count(*) FROM (SELECT Description FROM LanguageStrings WHERE Description IS NOT NULL"
                    " GROUP BY Description HAVING count(*) > 1)").toInt(), 0);
    for (int language = 2; language <= 9; ++language) {
        // BaseId is unqualified, but only LanguageStrings has that column, so the join matches
        // each translation to its base text; every translated language must cover at least 20 data
        // fields.
        QVERIFY2(scalar(QStringLiteral("SELECT count(*) FROM LanguageStrings JOIN BaseStrings ON BaseStrings.Id = BaseId"
                                       " WHERE DataField = 'true' AND LanguageId = %1").arg(language)).toInt() >= 20,
                 qPrintable(QString::number(language)));
    }
    // Text stored as UTF-8: the German altitude is "Höhe", not its Latin-1 bytes.
    QCOMPARE(scalar("SELECT LanguageStrings.String FROM LanguageStrings JOIN BaseStrings ON BaseStrings.Id = BaseId"
                    " WHERE LanguageId = 5 AND BaseStrings.stringID = 'strid_Altitude'").toString(),
             QString::fromUtf8("Höhe"));
}

// QTEST_GUILESS_MAIN provides a QCoreApplication, which is enough for the SQL driver since no
// widgets are used.
QTEST_GUILESS_MAIN(TestCatalogData)
#include "tst_catalogdata.moc"
