// The resource tree: every picture the program loads by name is there and
// readable, the instrument icons have the sizes the preview draws them at,
// and the catalog copy is carried along.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QtTest>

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
    void catalogCopy();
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

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
