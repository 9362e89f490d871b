// An icon element whose picture is missing from the program's resources draws
// only its selection. Its own program: the pictures are taken out of the
// resource tree before anything loads them, as in a build that lacks them.
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "render/elementpainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

const QRgb white = qRgb(255, 255, 255);

Kxelement *addElement(LayoutDocument &doc, int kind, unsigned uMask, QPoint posi)
{
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    e->SetScreens(uMask);
    e->SetPosi(posi);
    e->Refit();
    return e;
}

QImage render(Kxelement *e, unsigned uPageMask, int iSelection = 0)
{
    QImage image(QSize(300, 300), QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    painter.setPen(QColor(10, 10, 10));
    paintElement(&painter, *e, ElementView::onCanvas(CanvasItem(*e, 1.0f), iSelection), uPageMask);
    return image;
}

int inkedPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != white)
                ++n;
    return n;
}

} // namespace

class TestMissingIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingIconDrawsOnlySelection_data();
    void missingIconDrawsOnlySelection();
};

void TestMissingIcons::initTestCase()
{
    QVERIFY(QFile::exists(":/images/speaker.png"));
    // The picture must exist first, so its absence afterwards shows the cleanup removed it and not
    // that it was never registered.
    Q_CLEANUP_RESOURCE(kxresources);
    // From here on, no element in this program can load its picture.
    QVERIFY(!QFile::exists(":/images/speaker.png"));
}

void TestMissingIcons::missingIconDrawsOnlySelection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("outline");   // zoom 1
    QTest::newRow("SpeakerIcon") << int(SpeakerIcon) << QSize(25, 16);
    QTest::newRow("CellInfoIcon") << int(CellInfoIcon) << QSize(82, 12);
    QTest::newRow("BatteryIcon") << int(BatteryIcon) << QSize(32, 16);
    QTest::newRow("SatsIcon") << int(SatsIcon) << QSize(28, 16);
}

void TestMissingIcons::missingIconDrawsOnlySelection()
{
    QFETCH(int, kind);
    QFETCH(QSize, outline);
    LayoutDocument doc;
    doc.SetZoom(1.0f);
    Kxelement *e = addElement(doc, kind, 1, QPoint(4, 4));
    // With the resources gone, the new element holds no icon at all.
    QVERIFY(e->GetIcon().isNull());

    // Unselected, the element draws nothing anywhere on the 300 x 300 image.
    QCOMPARE(inkedPixels(render(e, 1), QRect(0, 0, 300, 300)), 0);

    // Selection mark 1 makes only the selection outline appear.
    const QImage image = render(e, 1, 1);
    // The half-tone fill of the outline, in black and white only, and nothing else.
    const QRect area(4, 4, outline.width(), outline.height());
    int black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(p == white || p == qRgb(0, 0, 0));
            black += p == qRgb(0, 0, 0);
        }
    // About half the outline's pixels are black, within one row's width; for SpeakerIcon, 25 x 16
    // = 400 pixels, so 200 black give or take 25.
    QVERIFY(qAbs(black - area.width() * area.height() / 2) <= area.width());
    // Every inked pixel in the image lies inside the outline, so nothing is drawn outside it.
    QCOMPARE(inkedPixels(image, image.rect()), black);
}

QTEST_MAIN(TestMissingIcons)
#include "tst_missingicons.moc"
