/*
 * Checks the instrument model table through its free lookup functions, most of them driven by data
 * rows that pair an input with the expected answer. Acceptance tests a model name against a bit
 * mask. Reported names, product ids and firmware header names each map to a model code or index,
 * and unknown inputs give zero or leave the outputs as they were. The last test matches the
 * target-device list against the catalog ids the table holds.
 */
#include "link/instrumentmodels.h"

#include <QtTest>

// The model table as its users see it: acceptance of uploads, model codes of
// reported names, product ids and firmware names, the target-device list.
class TestInstrumentModels : public QObject
{
    Q_OBJECT
private slots:
    void acceptance_data();
    void acceptance();
    void reportedNames_data();
    void reportedNames();
    void nativeProducts_data();
    void nativeProducts();
    void firmwareNames_data();
    void firmwareNames();
    void targetDevices();
};

void TestInstrumentModels::acceptance_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("layout Orla") << "Orla" << LayoutModelMask << true;
    QTest::newRow("layout SOREL QX") << "SOREL QX" << LayoutModelMask << true;
    QTest::newRow("layout BRI QX+") << "BRI QX+" << LayoutModelMask << true;
    // The layout mask refuses KwKEL, yet the row below accepts it with bit 0x200 alone, so that
    // bit lies outside the layout mask.
    QTest::newRow("layout KwKEL") << "KwKEL" << LayoutModelMask << false;
    // Names are matched exactly, so case matters and an empty name is refused.
    QTest::newRow("layout orla") << "orla" << LayoutModelMask << false;
    QTest::newRow("layout empty name") << "" << LayoutModelMask << false;
    QTest::newRow("layout Bri+ (no such link name)") << "Bri+" << LayoutModelMask << false;
    QTest::newRow("airspace Kel") << "Kel" << AirspaceModelMask << true;
    QTest::newRow("airspace BRI QX") << "BRI QX" << AirspaceModelMask << true;
    QTest::newRow("airspace Sorel") << "Sorel" << AirspaceModelMask << false;
    QTest::newRow("airspace SOREL QX") << "SOREL QX" << AirspaceModelMask << false;
    QTest::newRow("KwKEL with its bit") << "KwKEL" << 0x200 << true;
    QTest::newRow("bit of another model") << "Kel" << 0x001 << false;
}

void TestInstrumentModels::acceptance()
{
    QFETCH(QString, model);
    QFETCH(int, mask);
    QFETCH(bool, accepted);
    QCOMPARE(isModelAccepted(model, mask), accepted);
}

void TestInstrumentModels::reportedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Orla") << "Orla" << 0xA701;
    QTest::newRow("Kel") << "Kel" << 0xA702;
    // Older codes are 0xA700 plus the model index, so Bri gets 0xA704 from its index 4, not from
    // its catalog id.
    QTest::newRow("Bri") << "Bri" << 0xA704;
    QTest::newRow("Sorel") << "Sorel" << 0xA705;
    // Any name other than the four older ones gives 0, whether it is a newer name, another
    // family's name or a known name with a trailing blank.
    QTest::newRow("no name gives A703") << "Bri+" << 0;
    QTest::newRow("KwKEL") << "KwKEL" << 0;
    QTest::newRow("newer name") << "ORLA QX" << 0;
    QTest::newRow("trailing blank") << "Kel " << 0;
}

void TestInstrumentModels::reportedNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(modelCodeForReportedName(name), code);
}

void TestInstrumentModels::nativeProducts_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("name");
    QTest::newRow("A801") << 0xA801 << true << "ORLA QX";
    QTest::newRow("A803") << 0xA803 << true << "BRI QX+";
    QTest::newRow("A805") << 0xA805 << true << "SOREL QX";
    // These two ids sit on either side of the listed ids shown, and an older-family code is not
    // accepted as a product id.
    QTest::newRow("A800") << 0xA800 << false << "";
    QTest::newRow("A806") << 0xA806 << false << "";
    QTest::newRow("older code") << 0xA701 << false << "";
}

void TestInstrumentModels::nativeProducts()
{
    QFETCH(int, pid);
    QFETCH(bool, listed);
    QFETCH(QString, name);
    // These sentinels show that an unlisted id writes neither output, while a listed one stores
    // the id itself as the code and the model's name.
    int code = -1;
    QString model = QStringLiteral("untouched");
    QCOMPARE(lookupNativeProduct(quint16(pid), &code, &model), listed);
    QCOMPARE(code, listed ? pid : -1);
    QCOMPARE(model, listed ? name : QStringLiteral("untouched"));
}

void TestInstrumentModels::firmwareNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("Orla") << QByteArray("Orla") << 1;
    QTest::newRow("BriP") << QByteArray("BriP") << 3;
    QTest::newRow("Bri") << QByteArray("Bri") << 4;
    QTest::newRow("Sorel") << QByteArray("Sorel") << 5;
    QTest::newRow("Bri+ is not a header name") << QByteArray("Bri+") << 0;
    QTest::newRow("case matters") << QByteArray("ORLA") << 0;
    QTest::newRow("prefix is not enough") << QByteArray("Briq") << 0;
    // The name ends at the first NUL byte, so "Kel" followed by NUL and other bytes still gives
    // index 2.
    QTest::newRow("ends at NUL") << QByteArray("Kel\0xx", 6) << 2;
}

void TestInstrumentModels::firmwareNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, index);
    QCOMPARE(modelIndexForFirmwareName(name), index);
    // Index 0 means no model and has no code; Sorel's index 5, for example, gives 0xA705 for the
    // older family and 0xA805 for the newer one.
    if (index) {
        QCOMPARE(modelCode(OlderFamilyBase, index), 0xA700 + index);
        QCOMPARE(modelCode(NewerFamilyBase, index), 0xA800 + index);
    }
}

// The preference list holds the four older names; Bri is catalog model 3 while
// its model index is 4, and catalog model 5 (Bri+) is never offered.
void TestInstrumentModels::targetDevices()
{
    QCOMPARE(targetDeviceNames(), (QStringList{"Orla", "Kel", "Bri", "Sorel"}));
    QCOMPARE(catalogModelIdForTargetDevice(2), 3);
    QCOMPARE(catalogModelIdForTargetDevice(3), 4);
    // Entry 2 holds catalog id 5 (Bri+) and entry 3 holds catalog id 3 (Bri), so target index 2
    // maps past Bri+ to Bri.
    int count = 0;
    const InstrumentModel *models = instrumentModels(&count);
    QCOMPARE(count, 5);
    QCOMPARE(models[2].iCatalogModelId, 5);
    QCOMPARE(models[3].iCatalogModelId, 3);
}

QTEST_APPLESS_MAIN(TestInstrumentModels)
#include "tst_instrumentmodels.moc"
