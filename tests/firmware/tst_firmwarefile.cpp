// The firmware file's header checks, its blocks and the block check.
#include "bootloaderharness.h"
#include "firmware/firmwarefile.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks FirmwareFile. OpenHeader reads and judges a header of at least 64 bytes, LoadImage splits
// what follows into fixed-size blocks, and blockRecord hands out each block; firmwareBlockCheck
// gives a 16-bit check for one block. Each test writes bytes built with the harness helpers into a
// file in the shared temporary folder, opens it, and compares the header result, its message, the
// model code and the block count. After a failed open, LoadImage reports ImageUnreadable, and
// Close empties the blocks again. The macro lets HeaderResult serve as a data-table column.
Q_DECLARE_METATYPE(FirmwareFile::HeaderResult)

namespace {

// The block check worked out another way: XOR of the word indices 0..513 is 1,
// so the check is the XOR of all even bytes (low) and all odd bytes (high), then XOR 1.
quint16 checkByBytes(const QByteArray &record)
{
    // The loop reads two bytes per step, so the record size must be even; a block of 1028 bytes is
    // 514 words.
    uchar lo = 0, hi = 0;
    for (int i = 0; i < record.size(); i += 2) {
        lo ^= uchar(record[i]);
        hi ^= uchar(record[i + 1]);
    }
    // Example: only byte 0 set to 0xFF gives lo 0xFF and hi 0, and 0x00FF ^ 1 = 0x00FE, the value
    // the "low byte" row expects.
    return quint16((hi << 8 | lo) ^ 1);
}

// Builds an all-zero block and sets only the listed byte offsets, so each row shows which bytes
// move which half of the check.
QByteArray recordWith(std::initializer_list<std::pair<int, uchar>> bytes)
{
    QByteArray record(Firmware::BlockSize, '\0');
    for (const auto &b : bytes)
        record[b.first] = char(b.second);
    return record;
}

} // namespace

class TestFirmwareFile : public QObject
{
    Q_OBJECT
private slots:
    void blockCheck_data();
    void blockCheck();
    void headerAndImage_data();
    void headerAndImage();
    void blocksAreTheFileBytes();
    void unopenable_data();
    void unopenable();

private:
    // One folder serves the whole test object; each row's file is named after its data tag, so
    // rows never overwrite each other.
    QTemporaryDir dir;
};

void TestFirmwareFile::blockCheck_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("expected");
    // An all-zero block still checks to 1, the XOR of the word indices.
    QTest::newRow("all zero") << QByteArray(Firmware::BlockSize, '\0') << 0x0001;
    QTest::newRow("low byte of the first word") << recordWith({{0, 0xFF}}) << 0x00FE;
    QTest::newRow("high byte of the first word") << recordWith({{1, 0x80}}) << 0x8001;
    // Bytes 1026 and 1027 form the last word, 0xBEEF, and XOR 1 gives 0xBEEE.
    QTest::newRow("last word") << recordWith({{1026, 0xEF}, {1027, 0xBE}}) << 0xBEEE;
    QTest::newRow("secondary address") << recordWith({{0, 0x10}, {3, 0x80}}) << 0x8011;
    // Two equal words cancel in the XOR. 514 words of 0xFFFF, an even count, cancel the same way,
    // so both rows leave 1.
    QTest::newRow("equal words cancel") << recordWith({{2, 0x34}, {3, 0x12}, {700, 0x34}, {701, 0x12}}) << 0x0001;
    QTest::newRow("all ones") << QByteArray(Firmware::BlockSize, char(0xFF)) << 0x0001;
    const QByteArray mixed = firmwareImage(0, Firmware::BlockSize, 3);
    // For arbitrary bytes, the expected value comes from checkByBytes, a separate route to the
    // same result.
    QTest::newRow("mixed bytes") << mixed << int(checkByBytes(mixed));
}

void TestFirmwareFile::blockCheck()
{
    QFETCH(QByteArray, record);
    QFETCH(int, expected);
    QCOMPARE(int(firmwareBlockCheck(reinterpret_cast<const uchar *>(record.constData()))), expected);
}

void TestFirmwareFile::headerAndImage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FirmwareFile::HeaderResult>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("blocks");

    const auto ok = FirmwareFile::HeaderOk;
    // The model code's low byte follows the model name and its high byte the family: Sorel gives
    // 05 under both Kx (0xA705) and Ky (0xA805). modelIndex is that low byte.
    QTest::newRow("header only") << firmwareHeader("Ky", "Kel") << ok << QString() << 0xA802 << true << 0;
    QTest::newRow("Orla newer") << firmwareHeader("Ky", "Orla") + QByteArray(1028, 'x') << ok << QString() << 0xA801 << true << 1;
    QTest::newRow("BriP newer") << firmwareHeader("Ky", "BriP") << ok << QString() << 0xA803 << true << 0;
    QTest::newRow("Sorel older") << firmwareHeader("Kx", "Sorel") << ok << QString() << 0xA705 << true << 0;
    QByteArray briWithTail = firmwareHeader("Ky", "Bri");
    // After "ZTF_KyBri" the NUL at byte 9 ends the name. Bytes 10 to 17 are overwritten with other
    // text, another model name included, and the model stays Bri.
    briWithTail.replace(10, 8, QByteArray("Sorel\0Kl", 8));
    QTest::newRow("Bri, NUL, other bytes") << briWithTail << ok << QString() << 0xA804 << true << 0;
    // A trailing part shorter than 1028 bytes is no block, so 3 * 1028 + 100 bytes give 3.
    QTest::newRow("three blocks and a tail") << firmwareHeader("Ky", "Kel") + firmwareImage(0, 3 * 1028 + 100, 1)
                                             << ok << QString() << 0xA802 << true << 3;
    // The image must stay below 512000 bytes. 511999 bytes hold 498 whole blocks (498 * 1028 =
    // 511944), while 512000 bytes fail LoadImage and leave 0 blocks.
    QTest::newRow("image just under the limit") << firmwareHeader("Ky", "Sorel") + firmwareImage(0, 511999, 2)
                                                << ok << QString() << 0xA805 << true << 498;
    QTest::newRow("image at the limit") << firmwareHeader("Ky", "Sorel") + firmwareImage(0, 512000, 2)
                                        << ok << QString() << 0xA805 << false << 0;

    const QString unknown = "unknown model!";
    // Model names match exactly and with case. An empty name is unknown, and so are 58 name bytes
    // with no NUL before the header's 64 bytes end.
    QTest::newRow("BRI") << firmwareHeader("Ky", "BRI") << FirmwareFile::ModelUnknown << unknown << 0 << false << 0;
    QTest::newRow("bri") << firmwareHeader("Kx", "bri") << FirmwareFile::ModelUnknown << unknown << 0 << false << 0;
    QTest::newRow("Bri+") << firmwareHeader("Ky", "Bri+") << FirmwareFile::ModelUnknown << unknown << 0 << false << 0;
    QTest::newRow("empty name") << firmwareHeader("Ky", "") << FirmwareFile::ModelUnknown << unknown << 0 << false << 0;
    QTest::newRow("name without NUL") << QByteArray("ZTF_KyKel") + QByteArray(55, 'l')
                                      << FirmwareFile::ModelUnknown << unknown << 0 << false << 0;

    const QString corrupt = "Corrupt firmware file!";
    // A wrong-case or unknown family, and a magic differing only in case or punctuation, make the
    // header corrupt rather than an unknown model.
    QTest::newRow("family KY") << firmwareHeader("KY", "Kel") << FirmwareFile::HeaderCorrupt << corrupt << 0 << false << 0;
    QTest::newRow("family Kz") << firmwareHeader("Kz", "Kel") << FirmwareFile::HeaderCorrupt << corrupt << 0 << false << 0;
    QTest::newRow("magic ztf_") << "ztf_" + firmwareHeader("Ky", "Kel").mid(4) << FirmwareFile::HeaderCorrupt << corrupt << 0 << false << 0;
    QTest::newRow("magic ZTF-") << "ZTF-" + firmwareHeader("Ky", "Kel").mid(4) << FirmwareFile::HeaderCorrupt << corrupt << 0 << false << 0;

    // Fewer than 64 bytes is HeaderShort, even when the bytes present are the start of a valid
    // header.
    QTest::newRow("63 bytes") << firmwareHeader("Ky", "Kel").left(63) << FirmwareFile::HeaderShort << "Invalid file!" << 0 << false << 0;
    QTest::newRow("empty file") << QByteArray() << FirmwareFile::HeaderShort << "Invalid file!" << 0 << false << 0;
}

void TestFirmwareFile::headerAndImage()
{
    QFETCH(QByteArray, content);
    QFETCH(FirmwareFile::HeaderResult, result);
    QFETCH(QString, message);
    QFETCH(int, modelCode);
    QFETCH(bool, loaded);
    QFETCH(int, blocks);

    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString("%1.ztf").arg(QTest::currentDataTag()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(content), qint64(content.size()));
    out.close();

    FirmwareFile file;
    QCOMPARE(file.OpenHeader(path), result);
    QCOMPARE(FirmwareFile::messageFor(result), message);
    // Model, image and blocks are checked only after a good header; every other result ends the
    // row here.
    if (result != FirmwareFile::HeaderOk)
        return;
    QCOMPARE(file.modelCode(), modelCode);
    QCOMPARE(file.modelIndex(), modelCode & 0xFF);
    QCOMPARE(file.LoadImage() == FirmwareFile::ImageOk, loaded);
    QCOMPARE(int(file.blockCount()), blocks);
    // The index equal to the block count is already past the end and gives null.
    QVERIFY(file.blockRecord(quint32(blocks)) == nullptr);
}

void TestFirmwareFile::blocksAreTheFileBytes()
{
    QVERIFY(dir.isValid());
    const QByteArray image = firmwareImage(0, 3 * 1028 + 100, 5);
    const QString path = dir.filePath("blocks.ztf");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(firmwareHeader("Ky", "Kel") + image);
    out.close();

    FirmwareFile file;
    QCOMPARE(file.OpenHeader(path), FirmwareFile::HeaderOk);
    QCOMPARE(file.LoadImage(), FirmwareFile::ImageOk);
    for (quint32 i = 0; i < 3; ++i) {
        const uchar *record = file.blockRecord(i);
        QVERIFY(record != nullptr);
        // Each record must be exactly the image bytes at i * BlockSize, that is, the file bytes
        // that follow the header.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(record), Firmware::BlockSize),
                 image.mid(int(i) * Firmware::BlockSize, Firmware::BlockSize));
    }
    // The 100-byte tail is no block, and nothing far beyond is either.
    QVERIFY(file.blockRecord(3) == nullptr);
    // Indices far past the end, up to the largest quint32, give null as well.
    QVERIFY(file.blockRecord(0x80000000u) == nullptr);
    QVERIFY(file.blockRecord(0xFFFFFFFFu) == nullptr);

    // Close drops the loaded blocks: the count returns to 0 and even index 0 gives null.
    file.Close();
    QCOMPARE(file.blockCount(), 0u);
    QVERIFY(file.blockRecord(0) == nullptr);
}

void TestFirmwareFile::unopenable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<FirmwareFile::HeaderResult>("result");
    QTest::addColumn<QString>("message");
    QVERIFY(dir.isValid());
    const QString missing = "File does not exist!";
    QTest::newRow("missing") << dir.filePath("nothing-here.ztf") << FirmwareFile::FileMissing << missing;
    // An empty path counts as missing, just like a path to nothing.
    QTest::newRow("empty path") << QString() << FirmwareFile::FileMissing << missing;
    // The dialog opens on the download folder: sending it must not call it missing.
    QTest::newRow("directory") << dir.path() << FirmwareFile::FileIsFolder
                               << dir.path() + " is a folder: choose a firmware file (.ztf) in it.";
}

void TestFirmwareFile::unopenable()
{
    QFETCH(QString, path);
    QFETCH(FirmwareFile::HeaderResult, result);
    QFETCH(QString, message);
    FirmwareFile file;
    QCOMPARE(file.OpenHeader(path), result);
    // The three-argument messageFor puts the path into the folder message; the missing message is
    // fixed text.
    QCOMPARE(FirmwareFile::messageFor(result, path, file.openError()), message);
    // After any failed open, LoadImage reports ImageUnreadable.
    QCOMPARE(file.LoadImage(), FirmwareFile::ImageUnreadable);
}

// Appless main: these tests show no widgets and need no application object.
QTEST_APPLESS_MAIN(TestFirmwareFile)
#include "tst_firmwarefile.moc"
