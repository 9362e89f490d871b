// The resource tree: every picture the program loads by name is there and
// readable, the instrument icons have the sizes the preview draws them at,
// the commands' icons come in the sizes menus and toolbars ask for, and the
// catalog copy is carried along.

#include "app/resourceicon.h"
#include "document/resourceimage.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleOption>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cstring>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void imageLoads_data();
    void imageLoads();
    void instrumentIcons_data();
    void instrumentIcons();
    void applicationIcon();
    void commandIconSizes_data();
    void commandIconSizes();
    void commandIconPicture_data();
    void commandIconPicture();
    void catalogCopy();
    void packedImagesComeBackWhole_data();
    void packedImagesComeBackWhole();
    void damagedPackIsRefused_data();
    void damagedPackIsRefused();
};

void TestResources::initTestCase()
{
    // Nothing else in this test calls into the editor's library, so the
    // linker would leave it out and its tree would never register; naming
    // the tree pulls the library in. A second registration is ignored.
    Q_INIT_RESOURCE(kxresources);
}

void TestResources::imageLoads_data()
{
    QTest::addColumn<QString>("name");
    // Every name the program asks for, spelled as the code spells it.
    const char *const names[] = {
        "Arrow-Rotate-Anticlockwise.png", "Cross.png", "Disk.png", "Folder-Page-White.png",
        "France.png", "Germany.png", "Icon1.ico", "Italy.png", "Page-White.png", "Portugal.png",
        "Properties Icon.png", "Russia.png", "Save-As.png", "Shape-Align-Bottom-32.png",
        "Shape-Align-Center-32.png", "Shape-Align-Height-32.png", "Shape-Align-Join-32.png",
        "Shape-Align-JoinV-32.png", "Shape-Align-Left-32.png", "Shape-Align-Middle-32.png",
        "Shape-Align-Right-32.png", "Shape-Align-Top-32.png", "Shape-Align-Width-32.png",
        "Spain.png", "Text-Align-Center.png", "Text-Align-Left.png", "Text-Align-Right.png",
        "United-Kingdom.png", "Update.png", "airspace.ico", "airspace.png", "battery.png",
        "cellinfo.png", "firmwareinstall.png", "main_design_iconSQ.png", "sats.png",
        "speaker.png",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::imageLoads()
{
    QFETCH(QString, name);
    const QString path = ":/images/" + name;
    QVERIFY2(QFile::exists(path), qPrintable(path + " is not in the resource tree"));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not decode"));

    // A picture that came out blank (a drawing the renderer could not read)
    // has no visible pixel.
    bool anyInk = false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height() && !anyInk; ++y)
        for (int x = 0; x < argb.width() && !anyInk; ++x)
            anyInk = qAlpha(argb.pixel(x, y)) > 0;
    QVERIFY2(anyInk, qPrintable(path + " is fully transparent"));

    // A PNG picture is read from its copy decoded by the build: it must be the
    // very image the PNG reader makes, down to the colour table and resolution.
    if (!name.endsWith(".png"))
        return;
    QVERIFY2(QFile::exists(":/predecoded/" + name), qPrintable(name + " has no decoded copy"));
    QImageReader reader(path, "PNG");
    const QImage decodedNow = reader.read();
    const QImage fromCopy = readResourceImage(path, "PNG");
    QCOMPARE(fromCopy.format(), decodedNow.format());
    QCOMPARE(fromCopy.size(), decodedNow.size());
    QCOMPARE(fromCopy.colorTable(), decodedNow.colorTable());
    QCOMPARE(fromCopy.dotsPerMeterX(), decodedNow.dotsPerMeterX());
    QCOMPARE(fromCopy.dotsPerMeterY(), decodedNow.dotsPerMeterY());
    QCOMPARE(fromCopy.devicePixelRatio(), decodedNow.devicePixelRatio());
    for (int y = 0; y < decodedNow.height(); ++y)
        QVERIFY2(std::memcmp(fromCopy.constScanLine(y), decodedNow.constScanLine(y),
                             size_t(decodedNow.bytesPerLine())) == 0,
                 qPrintable(QStringLiteral("%1 differs in line %2").arg(name).arg(y)));
}

void TestResources::instrumentIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("speaker") << "speaker.png" << QSize(25, 16);
    QTest::newRow("cellinfo") << "cellinfo.png" << QSize(82, 12);
    QTest::newRow("battery") << "battery.png" << QSize(32, 16);
    QTest::newRow("sats") << "sats.png" << QSize(28, 16);
}

void TestResources::instrumentIcons()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = QImage(":/images/" + name).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);

    // A monochrome screen has no grey: every pixel is clear, black or white,
    // so the preview shows the icon as the instrument would.
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            QVERIFY2(qAlpha(p) == 255, qPrintable(QString("half-transparent pixel at %1,%2").arg(x).arg(y)));
            const int grey = qGray(p);
            QVERIFY2(grey == 0 || grey == 255, qPrintable(QString("grey pixel at %1,%2").arg(x).arg(y)));
            black += grey == 0;
        }
    }
    // Enough ink to be seen, not a filled block.
    const int area = size.width() * size.height();
    QVERIFY2(black > area / 10 && black < area * 3 / 4,
             qPrintable(QString("%1 black pixels of %2").arg(black).arg(area)));
}

void TestResources::applicationIcon()
{
    const QIcon icon(":/images/main_design_iconSQ.png");
    QVERIFY(!icon.isNull());
    // The window manager asks for small sizes; the icon must scale down to them.
    QVERIFY(!icon.pixmap(16, 16).isNull());
    QVERIFY(!icon.pixmap(64, 64).isNull());
}

namespace {
// Every command's icon, as the main window names them.
const char *const CommandIcons[] = {
    "Arrow-Rotate-Anticlockwise.png", "Cross.png", "Disk.png", "Folder-Page-White.png", "Page-White.png",
    "Properties Icon.png", "Save-As.png", "Shape-Align-Bottom-32.png", "Shape-Align-Center-32.png",
    "Shape-Align-Height-32.png", "Shape-Align-Join-32.png", "Shape-Align-JoinV-32.png",
    "Shape-Align-Left-32.png", "Shape-Align-Middle-32.png", "Shape-Align-Right-32.png",
    "Shape-Align-Top-32.png", "Shape-Align-Width-32.png", "Text-Align-Center.png", "Text-Align-Left.png",
    "Text-Align-Right.png", "Update.png", "airspace.png", "firmwareinstall.png",
};

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}
}

void TestResources::commandIconSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char *name : CommandIcons) {
        QTest::addRow("%s, 32", name) << QStringLiteral(":/images/%1").arg(QLatin1String(name)) << 32;
        for (int size : {16, 24, 48})
            QTest::addRow("%s, %d", name, size) << QStringLiteral(":/images/%1/%2").arg(size).arg(QLatin1String(name)) << size;
    }
}

void TestResources::commandIconSizes()
{
    // The program takes each picture for the size its place names, unread.
    QFETCH(QString, path);
    QFETCH(int, size);
    QCOMPARE(readResourceImageSize(path, "PNG"), QSize(size, size));
    const QImage image = readResourceImage(path, "PNG").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(inked > size, qPrintable(QStringLiteral("%1 inked pixels").arg(inked)));
}

void TestResources::commandIconPicture_data()
{
    // Asked size, the picture drawn for it, and the size it is shown at.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("shown");
    const QString disk = QStringLiteral("Disk.png");
    QTest::newRow("menu") << disk << 16 << ":/images/16/Disk.png" << 16;
    QTest::newRow("toolbar") << disk << 24 << ":/images/24/Disk.png" << 24;
    QTest::newRow("toolbar at 100 dpi: a pixel short, unscaled") << disk << 25 << ":/images/24/Disk.png" << 24;
    QTest::newRow("two pixels short, unscaled") << disk << 26 << ":/images/24/Disk.png" << 24;
    QTest::newRow("three short: the next larger, scaled") << disk << 27 << ":/images/Disk.png" << 27;
    QTest::newRow("smaller than a picture: scaled down") << disk << 22 << ":/images/24/Disk.png" << 22;
    QTest::newRow("menu scaled by two") << disk << 32 << ":/images/Disk.png" << 32;
    QTest::newRow("toolbar scaled by two at 100 dpi") << disk << 50 << ":/images/48/Disk.png" << 48;
    QTest::newRow("larger than all: the largest, not enlarged") << disk << 64 << ":/images/48/Disk.png" << 48;
    QTest::newRow("tiny") << disk << 8 << ":/images/16/Disk.png" << 8;
}

void TestResources::commandIconPicture()
{
    QFETCH(QString, name);
    QFETCH(int, asked);
    QFETCH(QString, picture);
    QFETCH(int, shown);
    const QImage drawn = readResourceImage(picture, "PNG");
    QVERIFY(!drawn.isNull());
    const QSize fit = drawn.size().scaled(shown, shown, Qt::KeepAspectRatio);
    const auto shownAt = [&fit](const QImage &image) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        return pixmap.size() == fit ? pixmap : pixmap.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QPixmap expected = shownAt(drawn);

    const QIcon icon = commandIcon(name);
    QCOMPARE(icon.actualSize(QSize(asked, asked)), fit);
    QCOMPARE(argb(icon.pixmap(asked, asked)), argb(expected));
    // Greyed as the style greys a picture, from the same picture.
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    const QPixmap greyed = QApplication::style()->generatedIconPixmap(QIcon::Disabled, expected, &option);
    QCOMPARE(argb(icon.pixmap(QSize(asked, asked), QIcon::Disabled)), argb(greyed));
    // The redo arrow is the undo arrow turned, in every size, before any scaling.
    QCOMPARE(argb(commandIcon(name, true).pixmap(asked, asked)), argb(shownAt(drawn.mirrored(true, false))));
}

void TestResources::catalogCopy()
{
    const QString built = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");
    if (!QFile::exists(built))
        QSKIP("this build made no field catalog");
    QFile copy(":/Kxstrings.sqlite");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QFile original(built);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = copy.readAll();
    QVERIFY(bytes.startsWith(QByteArrayLiteral("SQLite format 3\0")));
    // The copy is the catalog this build made, byte for byte.
    QCOMPARE(bytes.size(), int(original.size()));
    QVERIFY(bytes == original.readAll());
}

void TestResources::packedImagesComeBackWhole_data()
{
    // The formats a PNG decodes to, with odd widths (padded lines) and a colour table.
    QTest::addColumn<QImage>("image");
    QImage argb(5, 3, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 40));
    argb.setPixel(4, 2, qRgba(255, 0, 0, 128));
    QTest::newRow("ARGB32") << argb;
    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(Qt::blue);
    QTest::newRow("RGB32") << rgb;
    QImage indexed(7, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgba(255, 255, 255, 0), qRgb(1, 2, 3)});
    indexed.fill(2);
    indexed.setPixel(6, 0, 1);
    indexed.setDotsPerMeterX(2835);
    indexed.setDotsPerMeterY(1417);
    QTest::newRow("Indexed8 with resolution") << indexed;
    QImage mono(9, 2, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(1);
    QTest::newRow("Mono (9 pixels in 4 bytes)") << mono;
}

void TestResources::packedImagesComeBackWhole()
{
    QFETCH(QImage, image);
    const QImage back = unpackImage(packImage(image));
    QCOMPARE(back.format(), image.format());
    QCOMPARE(back, image);
    QCOMPARE(back.colorTable(), image.colorTable());
    QCOMPARE(back.dotsPerMeterX(), image.dotsPerMeterX());
    QCOMPARE(back.dotsPerMeterY(), image.dotsPerMeterY());
}

void TestResources::damagedPackIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray whole = packImage(image);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a PNG file") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\0');
    QTest::newRow("cut short") << whole.left(whole.size() - 1);
    QTest::newRow("one byte too many") << whole + 'x';
    QByteArray huge = whole;
    huge[8] = '\xff';
    huge[9] = '\xff';   // a width of 65535
    QTest::newRow("width beyond reason") << huge;
    QByteArray badFormat = whole;
    badFormat[16] = '\x7f';
    QTest::newRow("no such format") << badFormat;
}

void TestResources::damagedPackIsRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(unpackImage(bytes).isNull());
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
