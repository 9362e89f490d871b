// Element drawing, checked on offscreen images by the colour of chosen pixels
// (fonts differ between machines, so no picture is compared whole).
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "render/elementpainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

const QRgb white = qRgb(255, 255, 255);

// An element of the document at the zoom, on the pages of the mask, at (x, y).
Kxelement *addElement(LayoutDocument &doc, int kind, unsigned uMask, QPoint posi = QPoint(0, 0))
{
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    e->SetScreens(uMask);
    e->SetPosi(posi);
    e->Refit();
    return e;
}

// Paints one element as the canvas does, with its selection mark: white page,
// near-black pen first.
QImage renderAt(const LayoutDocument *doc, Kxelement *e, unsigned uPageMask, QSize size = QSize(300, 300),
                int iSelection = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    painter.setPen(QColor(10, 10, 10));
    const float zoom = doc ? doc->Zoom() : 1.0f;
    paintElement(&painter, *e, ElementView::onCanvas(CanvasItem(*e, zoom), iSelection), uPageMask);
    return image;
}

// At zoom 1.
QImage render(Kxelement *e, unsigned uPageMask, QSize size = QSize(300, 300))
{
    return renderAt(nullptr, e, uPageMask, size);
}

QImage renderSelected(Kxelement *e, unsigned uPageMask, int iSelection)
{
    return renderAt(nullptr, e, uPageMask, QSize(300, 300), iSelection);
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

// The smallest rectangle holding every pixel in the area that is not white.
QRect inkedBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != white)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Darkest grey level in the 3 x 3 pixels around a point.
int darkestAround(const QImage &image, QPointF p)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = qMin(darkest, qGray(image.pixel(int(p.x()) + dx, int(p.y()) + dy)));
    return darkest;
}

// Darkest grey level at x in the rows around y: a horizontal line drawn
// smoothly at y covers half of row y - 1 and half of row y.
int darkestInColumn(const QImage &image, int x, int y)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        darkest = qMin(darkest, qGray(image.pixel(x, y + dy)));
    return darkest;
}

} // namespace

class TestElementPaint : public QObject
{
    Q_OBJECT

private slots:
    void offPageDrawsNothing_data();
    void offPageDrawsNothing();
    void dataFieldTitleBand_data();
    void dataFieldTitleBand();
    void dataFieldWithoutTitleOrBorder_data();
    void dataFieldWithoutTitleOrBorder();
    void paletteTemplateHasTitleBand();
    void paletteSampleStaysInItsTemplate_data();
    void paletteSampleStaysInItsTemplate();
    void dialTicksFollowDirection_data();
    void dialTicksFollowDirection();
    void numberedScaleTickLengths();
    void traceStaysInsideFrame_data();
    void traceStaysInsideFrame();
    void referenceSelectionIsSolid();
    void previewFaceIsWhatArialGets();
    void thumbnailNumberWhereItsOwnSizePutsIt_data();
    void thumbnailNumberWhereItsOwnSizePutsIt();
    void thumbnailMarksFollowSizeAndResolution_data();
    void thumbnailMarksFollowSizeAndResolution();

private:
    void addKindRows();
};

void TestElementPaint::addKindRows()
{
    QTest::newRow("DataField") << int(DataField);
    QTest::newRow("Dial") << int(Dial);
    QTest::newRow("CapsuleBar") << int(CapsuleBar);
    QTest::newRow("NotchScale") << int(NotchScale);
    QTest::newRow("NumberedScale") << int(NumberedScale);
    QTest::newRow("TraceGraph") << int(TraceGraph);
    QTest::newRow("CompassRose") << int(CompassRose);
    QTest::newRow("SpeakerIcon") << int(SpeakerIcon);
    QTest::newRow("CellInfoIcon") << int(CellInfoIcon);
    QTest::newRow("BatteryIcon") << int(BatteryIcon);
    QTest::newRow("SatsIcon") << int(SatsIcon);
    QTest::newRow("MapView") << int(MapView);
    QTest::newRow("PointerGauge") << int(PointerGauge);
}

void TestElementPaint::offPageDrawsNothing_data()
{
    QTest::addColumn<int>("kind");
    addKindRows();
}

void TestElementPaint::offPageDrawsNothing()
{
    QFETCH(int, kind);
    LayoutDocument doc;
    doc.SetZoom(1.0f);
    Kxelement *e = addElement(doc, kind, 0x0A, QPoint(5, 5));   // pages 1 and 3
    QCOMPARE(inkedPixels(renderSelected(e, 1u << 0, 1), QRect(0, 0, 300, 300)), 0);
    QCOMPARE(inkedPixels(renderSelected(e, 1u << 2, 1), QRect(0, 0, 300, 300)), 0);
    // The same element on one of its own pages does draw.
    QVERIFY(inkedPixels(renderSelected(e, 1u << 3, 1), QRect(0, 0, 300, 300)) > 0);
}

void TestElementPaint::dataFieldTitleBand_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("bandBottom");
    QTest::newRow("zoom 1") << 1.0f << 9;
    QTest::newRow("zoom 2") << 2.0f << 18;
}

void TestElementPaint::dataFieldTitleBand()
{
    QFETCH(float, zoom);
    QFETCH(int, bandBottom);
    LayoutDocument doc;
    doc.SetZoom(zoom);
    Kxelement *e = addElement(doc, DataField, 1);   // 80 x 29, title and border on by default
    QCOMPARE(e->GetAttrib(), Attrib::Default);
    const QImage image = renderAt(&doc, e, 1);
    const int width = int(80 * zoom);

    // No title text (no field chosen): the band is plain grey from row 1 to its
    // bottom, and the value text below never reaches into it.
    const QRgb grey = qRgb(150, 150, 150);
    for (int y = 1; y <= bandBottom; ++y)
        for (int x = 2; x <= width - 3; ++x)
            QVERIFY2(image.pixel(x, y) == grey, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    QVERIFY(image.pixel(width / 2, bandBottom + 1) != grey);
    // The sample value is drawn under the band.
    QVERIFY(inkedPixels(image, QRect(2, bandBottom + 2, width - 4, int(29 * zoom) - bandBottom - 4)) > 0);
    // The frame is there.
    QVERIFY(qGray(image.pixel(0, int(20 * zoom))) < 200);
}

void TestElementPaint::dataFieldWithoutTitleOrBorder_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QRgb>("edgeColour");
    QTest::newRow("not selected") << 0 << white;
    QTest::newRow("reference") << 2 << qRgb(100, 100, 200);
}

void TestElementPaint::dataFieldWithoutTitleOrBorder()
{
    QFETCH(int, selection);
    QFETCH(QRgb, edgeColour);
    LayoutDocument doc;
    doc.SetZoom(1.0f);
    Kxelement *e = addElement(doc, DataField, 1);
    e->SetAttrib(Attrib::AlignCenter);
    const QImage image = renderSelected(e, 1, selection);

    // No frame line and no band: the edges and the top rows show only the fill.
    for (int y = 0; y < 29; ++y) {
        QCOMPARE(image.pixel(0, y), edgeColour);
        QCOMPARE(image.pixel(79, y), edgeColour);
    }
    for (int x = 0; x < 80; ++x)
        QCOMPARE(image.pixel(x, 0), edgeColour);
    // Only the sample text besides.
    QVERIFY(inkedPixels(image, QRect(1, 1, 78, 27)) > 0);
    QCOMPARE(inkedPixels(image, QRect(81, 0, 219, 300)), 0);
    QCOMPARE(inkedPixels(image, QRect(0, 30, 300, 270)), 0);
}

void TestElementPaint::paletteTemplateHasTitleBand()
{
    // A template shows the titled look whatever its attribute bits say.
    Kxelement templ(DataField, false);
    templ.Refit();
    templ.SetScreens(0xFFFF);
    templ.SetAttrib(0);
    const QImage image = render(&templ, 0xFFFF);
    QCOMPARE(image.pixel(3, 5), qRgb(150, 150, 150));
    QCOMPARE(image.pixel(76, 9), qRgb(150, 150, 150));
    QVERIFY(qGray(image.pixel(0, 20)) < 200);   // framed
}

void TestElementPaint::paletteSampleStaysInItsTemplate_data()
{
    QTest::addColumn<float>("zoom");
    // The palette draws the template at a quarter of the page zoom: small
    // windows and scaled screens give it less room than its sample needs.
    QTest::newRow("1") << 1.0f;
    QTest::newRow("0.5") << 0.5f;
    QTest::newRow("0.35") << 0.35f;
}

void TestElementPaint::paletteSampleStaysInItsTemplate()
{
    QFETCH(float, zoom);
    Kxelement templ(DataField, false);
    templ.Refit();
    templ.SetScreens(0xFFFF);
    CanvasItem item(templ, zoom);
    const QPoint at(60, 10);
    item.setScreenPos(at);
    QImage image(QSize(200, 60), QImage::Format_RGB32);
    // A screen's 96 dots per inch, where 8 points are 10.7 pixels (an image's
    // default of 72 would make the text smaller than the pilot sees it).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(white);
    {
        QPainter painter(&image);
        painter.setPen(QColor(10, 10, 10));
        paintElement(&painter, templ, ElementView::onCanvas(item), 0xFFFF);
    }
    // The whole sample shows: below the title band no dark glyph pixel lies on
    // the columns just inside the frame, where a cut-off sample would end.
    const int w = int(item.scaledWidth());
    const int h = int(item.scaledHeight());
    const int bandBottom = at.y() + Kxelement::ToCanvas(9, zoom);
    QVERIFY(inkedPixels(image, QRect(at.x() + 2, bandBottom + 1, w - 4, h - (bandBottom - at.y()) - 2)) > 0);
    for (int y = bandBottom + 1; y < at.y() + h - 1; ++y)
        for (int x : {at.x() + 1, at.x() + w - 2})
            QVERIFY2(qGray(image.pixel(x, y)) >= 128, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void TestElementPaint::dialTicksFollowDirection_data()
{
    QTest::addColumn<unsigned>("direction");
    QTest::addColumn<double>("degrees");    // clockwise from straight up
    QTest::addColumn<bool>("tick");
    QTest::newRow("right: first tick at -45") << Attrib::DirRight << -45.0 << true;
    QTest::newRow("right: tick straight up") << Attrib::DirRight << 0.0 << true;
    QTest::newRow("right: last tick at 225") << Attrib::DirRight << 225.0 << true;
    QTest::newRow("right: gap at 270") << Attrib::DirRight << 270.0 << false;
    QTest::newRow("down: first tick at 45") << Attrib::DirDown << 45.0 << true;
    QTest::newRow("down: last tick at 315") << Attrib::DirDown << 315.0 << true;
    QTest::newRow("down: tick at 270") << Attrib::DirDown << 270.0 << true;
    QTest::newRow("down: gap straight up") << Attrib::DirDown << 0.0 << false;
    QTest::newRow("down: gap at 330") << Attrib::DirDown << 330.0 << false;
    QTest::newRow("left: gap at 90") << Attrib::DirLeft << 90.0 << false;
    QTest::newRow("left: first tick at 135") << Attrib::DirLeft << 135.0 << true;
    QTest::newRow("up: gap at 180") << Attrib::DirUp << 180.0 << false;
    QTest::newRow("up: last tick at 135") << Attrib::DirUp << 135.0 << true;
}

void TestElementPaint::dialTicksFollowDirection()
{
    QFETCH(unsigned, direction);
    QFETCH(double, degrees);
    QFETCH(bool, tick);
    LayoutDocument doc;
    doc.SetZoom(2.0f);
    Kxelement *e = addElement(doc, Dial, 1, QPoint(10, 10));   // 60 x 60: 120 canvas pixels
    e->SetAttrib(direction);
    const QImage image = renderAt(&doc, e, 1);

    // Every tick covers the radius c - 5 (short ones run from c - 6 to c - 4).
    const double c = 60;
    const double a = degrees * M_PI / 180;
    const QPointF at(20 + c + std::sin(a) * (c - 5), 20 + c - std::cos(a) * (c - 5));
    if (tick)
        QVERIFY2(darkestAround(image, at) < 160, qPrintable(QString::number(darkestAround(image, at))));
    else
        QVERIFY2(darkestAround(image, at) > 230, qPrintable(QString::number(darkestAround(image, at))));
}

void TestElementPaint::numberedScaleTickLengths()
{
    // Every fourth row a long tick, half-way between them a middle one, short
    // ones between: on the left scale growing leftwards from x = 18, on the
    // right one rightwards from x0 = 81 for the default width of 99.
    LayoutDocument doc;
    doc.SetZoom(1.0f);
    Kxelement *e = addElement(doc, NumberedScale, 1);
    QCOMPARE(e->GetSize(), QSize(99, 168));
    const QImage image = render(e, 1);
    const int x0 = 81;
    for (int k = 1; k < 40; ++k) {
        if (k % 8 == 0)
            continue;   // rows with numbers beside the ticks
        const int y = 4 + 4 * k;
        const int length = k % 4 == 0 ? 6 : (k % 4 == 2 ? 4 : 2);
        const QString row = QStringLiteral("row %1").arg(k);
        QVERIFY2(darkestInColumn(image, 17, y) < 160, qPrintable(row));
        QVERIFY2(darkestInColumn(image, x0 + 1, y) < 160, qPrintable(row));
        QVERIFY2((darkestInColumn(image, 15, y) < 160) == (length >= 4), qPrintable(row));
        QVERIFY2((darkestInColumn(image, x0 + 3, y) < 160) == (length >= 4), qPrintable(row));
        QVERIFY2((darkestInColumn(image, 13, y) < 160) == (length == 6), qPrintable(row));
        QVERIFY2((darkestInColumn(image, x0 + 5, y) < 160) == (length == 6), qPrintable(row));
    }
}

void TestElementPaint::traceStaysInsideFrame_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default, zoom 1") << 1.0f << QSize(120, 120);
    QTest::newRow("minimum height, zoom 1") << 1.0f << QSize(50, 30);
    QTest::newRow("low and wide, zoom 2") << 2.0f << QSize(200, 30);
}

void TestElementPaint::traceStaysInsideFrame()
{
    QFETCH(float, zoom);
    QFETCH(QSize, size);
    LayoutDocument doc;
    doc.SetZoom(zoom);
    Kxelement *e = addElement(doc, TraceGraph, 1, QPoint(10, 10));
    e->SetSizeUnchecked(size.width(), size.height());
    e->Refit();
    const QImage image = renderAt(&doc, e, 1, QSize(500, 400));

    const int left = int(10 * zoom);
    const int top = int(10 * zoom);
    const int w = int(size.width() * zoom);
    const int h = int(size.height() * zoom);
    // The frame line straddles the outline's edges by half a pixel; nothing may
    // go beyond it.
    const QRect frame(left - 1, top - 1, w + 2, h + 2);
    QCOMPARE(inkedPixels(image, image.rect()), inkedPixels(image, frame));
    // And there is a trace inside the frame, not just the frame.
    QVERIFY(inkedPixels(image, frame.adjusted(3, 3, -3, -3)) > w / 2);
}

void TestElementPaint::referenceSelectionIsSolid()
{
    // The reference of a multiple selection is filled solid blue-grey; an
    // ordinary selected element with the half-tone.
    LayoutDocument doc;
    doc.SetZoom(1.0f);
    Kxelement *e = addElement(doc, MapView, 1);
    QCOMPARE(renderSelected(e, 1, 2).pixel(100, 15), qRgb(100, 100, 200));
    const QImage image = renderSelected(e, 1, 1);
    QVERIFY(image.pixel(100, 15) == qRgb(0, 0, 0) || image.pixel(100, 15) == white);
    QVERIFY(image.pixel(100, 15) != image.pixel(101, 15));
}

// The preview names its face directly; it must be the face, drawn alike, that
// the system's own substitution gives a request for Arial.
void TestElementPaint::previewFaceIsWhatArialGets()
{
    const auto drawn = [](const QString &family) {
        QFont font(family);
        font.setPointSize(16);
        font.setWeight(75);
        QImage image(260, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("H\u00f6he 1234.56"));
        painter.end();
        return std::make_pair(QFontInfo(font).family(), image);
    };
    const auto asked = drawn(QStringLiteral("Arial"));
    const auto named = drawn(previewFamily());
    QCOMPARE(named.first, asked.first);
    QVERIFY(named.second == asked.second);
}

void TestElementPaint::thumbnailNumberWhereItsOwnSizePutsIt_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("page");
    // The thumbnails' zoom at scale 1 and 2, and a larger one.
    QTest::newRow("scale 1, one digit") << 38.0f / 240.0f << 7;
    QTest::newRow("scale 1, two digits") << 38.0f / 240.0f << 15;
    QTest::newRow("scale 2, two digits") << 76.0f / 240.0f << 12;
    QTest::newRow("half size, one digit") << 0.5f << 0;
}

// A thumbnail's page number is drawn from a smaller face, scaled; it must
// cover the box the number drawn in its own size covers. The smaller face's
// line metrics are whole pixels: scaled up, they may move the number a few
// pixels up or down, never sideways.
void TestElementPaint::thumbnailNumberWhereItsOwnSizePutsIt()
{
    QFETCH(float, zoom);
    QFETCH(int, page);
    const QSize size(int(zoom * 240 + 2), int(zoom * 320 + 2));
    const QRect screen(0, 0, int(zoom * 240 + 1), int(zoom * 320 + 1));
    // The grey of the number, inside the page's frame.
    const auto numberBox = [&screen](const QImage &image) {
        return inkedBox(image, QRect(QPoint(1, 1), QPoint(screen.right() - 1, screen.bottom() - 1)));
    };

    QImage thumbnail(size, QImage::Format_RGB32);
    thumbnail.fill(white);
    {
        QPainter painter(&thumbnail);
        paintPage(&painter, QList<Kxelement *>(), page, zoom, PageView::Thumbnail, true);
    }
    QImage ownSize(size, QImage::Format_RGB32);
    ownSize.fill(white);
    {
        QPainter painter(&ownSize);
        QFont font(previewFamily());
        font.setPointSizeF(100.0 * double(zoom));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(210, 210, 210));
        painter.drawText(screen, Qt::AlignCenter, QString::number(page));
    }
    const QRect drawn = numberBox(thumbnail);
    const QRect expected = numberBox(ownSize);
    QVERIFY(!expected.isEmpty());
    QVERIFY2(qAbs(drawn.left() - expected.left()) <= 1 && qAbs(drawn.right() - expected.right()) <= 1
                 && qAbs(drawn.top() - expected.top()) <= 3 && qAbs(drawn.bottom() - expected.bottom()) <= 3
                 && qAbs(drawn.height() - expected.height()) <= 2,
             qPrintable(QStringLiteral("drawn %1,%2 %3x%4, in its own size %5,%6 %7x%8")
                            .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                            .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
}

void TestElementPaint::thumbnailMarksFollowSizeAndResolution_data()
{
    QTest::addColumn<unsigned>("firstSize");
    QTest::addColumn<int>("firstDpi");
    QTest::addColumn<unsigned>("secondSize");
    QTest::addColumn<int>("secondDpi");
    QTest::addColumn<bool>("secondTaller");
    QTest::newRow("larger text") << Attrib::FontNormal << 96 << Attrib::FontLarge << 96 << true;
    QTest::newRow("finer screen") << Attrib::FontNormal << 96 << Attrib::FontNormal << 192 << true;
    QTest::newRow("smaller text, finer screen first") << Attrib::FontNormal << 192 << Attrib::FontTiny << 96 << false;
    QTest::newRow("the same again") << Attrib::FontNormal << 96 << Attrib::FontNormal << 96 << false;
}

// On a thumbnail a value's text is a grey mark; the box of each mark is
// measured once and kept, since every repaint marks the same labels. A kept
// box must still be the one its text's size and the screen's resolution
// give: drawn after another, a mark is as drawn alone.
void TestElementPaint::thumbnailMarksFollowSizeAndResolution()
{
    QFETCH(unsigned, firstSize);
    QFETCH(int, firstDpi);
    QFETCH(unsigned, secondSize);
    QFETCH(int, secondDpi);
    QFETCH(bool, secondTaller);

    LayoutDocument doc;
    Kxelement *field = addElement(doc, DataField, 1);
    // Room for the largest mark: a box larger than the field is cut to it.
    field->SetSizeUnchecked(200, 100);
    const auto thumbnail = [field](unsigned uSize, int iDpi) {
        field->SetAttrib(uSize);   // no border, no title: only the value's mark
        QImage image(140, 80, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(iDpi / 0.0254));
        image.setDotsPerMeterY(qRound(iDpi / 0.0254));
        image.fill(white);
        QPainter painter(&image);
        paintElement(&painter, *field, ElementView::atZoom(*field, 0.6f), 1);
        return image;
    };
    const QImage first = thumbnail(firstSize, firstDpi);
    const QImage second = thumbnail(secondSize, secondDpi);
    // Drawn again after the first, the second is what it is drawn alone: as
    // the first time it was measured, whatever was measured in between.
    const QImage secondAgain = thumbnail(secondSize, secondDpi);
    const QRect firstBox = inkedBox(first, first.rect());
    const QRect secondBox = inkedBox(second, second.rect());
    QVERIFY(!firstBox.isEmpty());
    QVERIFY(!secondBox.isEmpty());
    QCOMPARE(secondAgain, second);
    if (secondTaller)
        QVERIFY2(secondBox.height() > firstBox.height(),
                 qPrintable(QStringLiteral("first %1 px high, second %2").arg(firstBox.height()).arg(secondBox.height())));
    else if (firstSize == secondSize && firstDpi == secondDpi)
        QCOMPARE(second, first);
    else
        QVERIFY2(secondBox.height() < firstBox.height(),
                 qPrintable(QStringLiteral("first %1 px high, second %2").arg(firstBox.height()).arg(secondBox.height())));
}

QTEST_MAIN(TestElementPaint)
#include "tst_elementpaint.moc"
