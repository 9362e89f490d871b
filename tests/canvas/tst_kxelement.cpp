// The element record: kind table, outlines, setters and the undo steps their
// changes make in a document, clamping, and canvas <-> instrument geometry at
// the zooms the window picks.
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "render/canvasitem.h"

#include "../document/catalogfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// A zoom that is not a whole number: int(float(v) * 1.9f) gives each instrument pixel a span of
// one or two canvas pixels (v = 1 covers canvas 1 and 2, v = 2 starts at 3), which is where
// rounding between the two grids can go wrong.
const float zoomLaptop = 1.9f;         // 768-pixel screens
// Another uneven zoom; with it an instrument pixel spans one or two canvas pixels, in a different
// pattern from 1.9.
const float zoomOffscreen = 1.3666667f; // the offscreen platform's 800 x 600

// A free element owned by the caller and kept in no document. The true flag makes it a page
// element whose position is clamped to the screen (see clampToScreen), and Refit gives it its
// kind's size. Changes to it leave no undo step.
std::unique_ptr<Kxelement> pageElement(int kind)
{
    auto e = std::make_unique<Kxelement>(kind, true);
    e->Refit();
    return e;
}

// What a canvas does with an element during a drag and at its end: its item,
// changed, then turned back into the element's size and position.
void commit(Kxelement *e, const CanvasItem &item)
{
    // Size goes first: SetSize raises it to the kind's minimum, and SetPosi then clamps the
    // position against that committed size. With width 80 the right-most x is 240 - 80 = 160.
    const QSize size = item.committedSize();
    e->SetSize(size.width(), size.height());
    e->SetPosi(item.committedPosition());
}
}

// Checks the element record and its canvas geometry. Most tests build an element with pageElement
// or in a LayoutDocument, change it, and compare sizes, positions, outlines or undo counts.
class TestKxelement : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test; the catalog tests need the fixture's field ids.
    void initTestCase();

    void kindTable_data();
    void kindTable();
    void unknownKindKeepsItsSize();
    void outlines_data();
    void outlines();
    void outlineBoxNeedsNoMerge_data();
    void outlineBoxNeedsNoMerge();

    void sizeRaisedToMinimum_data();
    void sizeRaisedToMinimum();
    void refitDialSquareAndScaleHeight();

    void clampToScreen_data();
    void clampToScreen();

    void undoSteps_data();
    void undoSteps();
    void noUndoOutsideDocument();

    void fieldIdFromCatalog();
    void effectiveCapsNoLargeFont();

    void selectionAndRefreshOrder();

    void conversionsRoundTrip_data();
    void conversionsRoundTrip();
    void geometryStableAtZoom_data();
    void geometryStableAtZoom();
    void dragLandsUnderPointer_data();
    void dragLandsUnderPointer();
    void resizeCommitsToDraggedSize_data();
    void resizeCommitsToDraggedSize();

private:
    // Lives as long as the test object, so the catalog files loaded from it stay present for every
    // test.
    QTemporaryDir dir;
};

void TestKxelement::initTestCase()
{
    QVERIFY(dir.isValid());
    // A failure here stops the whole run, since the field-id rows would otherwise fail for an
    // unrelated reason.
    QVERIFY(CatalogFixture::load(dir.path()));
}

// One row per kind: the size and minimum after Refit, the resize mode and the capability bits.
void TestKxelement::kindTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("resizeMode");
    QTest::addColumn<uint>("caps");

    QTest::newRow("DataField") << int(DataField) << QSize(80, 29) << QSize(10, 10) << 3 << 0x3FFu;
    QTest::newRow("Dial") << int(Dial) << QSize(60, 60) << QSize(40, 40) << 7 << 0x1837u;
    QTest::newRow("CapsuleBar") << int(CapsuleBar) << QSize(30, 130) << QSize(0, 0) << 0 << 0x7u;
    QTest::newRow("NotchScale") << int(NotchScale) << QSize(70, 200) << QSize(0, 0) << 0 << 0x0u;
    QTest::newRow("NumberedScale") << int(NumberedScale) << QSize(99, 168) << QSize(55, 168) << 3 << 0x7u;
    QTest::newRow("TraceGraph") << int(TraceGraph) << QSize(120, 120) << QSize(50, 30) << 3 << 0xFu;
    QTest::newRow("CompassRose") << int(CompassRose) << QSize(110, 110) << QSize(0, 0) << 0 << 0x7u;
    QTest::newRow("SpeakerIcon") << int(SpeakerIcon) << QSize(25, 16) << QSize(25, 16) << 0 << 0x3u;
    QTest::newRow("CellInfoIcon") << int(CellInfoIcon) << QSize(82, 16) << QSize(80, 16) << 1 << 0x3u;
    QTest::newRow("BatteryIcon") << int(BatteryIcon) << QSize(32, 16) << QSize(32, 16) << 0 << 0x3u;
    QTest::newRow("SatsIcon") << int(SatsIcon) << QSize(28, 16) << QSize(28, 16) << 0 << 0x3u;
    QTest::newRow("MapView") << int(MapView) << QSize(120, 120) << QSize(50, 30) << 3 << 0x210Fu;
    QTest::newRow("PointerGauge") << int(PointerGauge) << QSize(40, 40) << QSize(20, 20) << 7 << 0x0u;
    // A kind outside the table gets an 80 x 29 size, no minimum, resize mode 0 and no
    // capabilities.
    QTest::newRow("unknown kind") << 0x1234 << QSize(80, 29) << QSize(0, 0) << 0 << 0x0u;
}

// Also checks what every new element starts with: attribute 44, no pages, position (0, 0).
void TestKxelement::kindTable()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(int, resizeMode);
    QFETCH(uint, caps);

    // As every caller does: construct, then refit.
    Kxelement e(kind, true);
    e.Refit();
    QCOMPARE(e.GetSize(), size);
    QCOMPARE(QSize(e.GetMinWidth(), e.GetMinHeight()), minimum);
    QCOMPARE(e.GetResizeMode(), resizeMode);
    QCOMPARE(e.GetCaps(), caps);
    // 44 is 0x2C; the alignment rows in undoSteps show it already holds the right-alignment bits.
    QCOMPARE(e.GetAttrib(), 44u);
    QCOMPARE(e.GetScreens(), 0u);
    QCOMPARE(e.GetPosi(), QPoint(0, 0));
    // An unknown kind too has an outline: the placeholder box it is drawn and hit in.
    QVERIFY(!CanvasItem(e, 1.0f).shape().isEmpty());
}

// Here Refit is called only after SetSizeUnchecked, so the stored 50 x 40 survives. The outline at
// zoom 2 is then the plain 100 x 80 box.
void TestKxelement::unknownKindKeepsItsSize()
{
    // A kind from a newer instrument must not lose its stored size on a refit.
    Kxelement e(0x7777, true);
    e.SetSizeUnchecked(50, 40);
    e.Refit();
    QCOMPARE(e.GetSize(), QSize(50, 40));
    QCOMPARE(CanvasItem(e, 2.0f).shape().boundingRect(), QRectF(0, 0, 100, 80));
}

// Bounds are the size doubled, except where an outline is not the element's box. Inside and
// outside points sit just either side of an edge, or in a cut-away corner or notch.
void TestKxelement::outlines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");     // set before the zoom
    QTest::addColumn<QRectF>("bounds");  // at zoom 2
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");

    // The points straddle the right edge at 160 by half a pixel, so the rectangle's outline is
    // exact to the pixel.
    QTest::newRow("DataField rectangle") << int(DataField) << QSize(80, 29) << QRectF(0, 0, 160, 58)
                                         << QPointF(159.5, 57.5) << QPointF(160.5, 10);
    QTest::newRow("Dial square by width") << int(Dial) << QSize(60, 60) << QRectF(0, 0, 120, 120)
                                          << QPointF(119, 119) << QPointF(121, 60);
    QTest::newRow("NumberedScale 168 high") << int(NumberedScale) << QSize(99, 168)
                                            << QRectF(0, 0, 198, 336) << QPointF(5, 335) << QPointF(5, 337);
    // The capsule's corners are rounded off.
    QTest::newRow("CapsuleBar") << int(CapsuleBar) << QSize(30, 130) << QRectF(0, 0, 60, 260)
                                << QPointF(30, 130) << QPointF(2, 2);
    // The V notch is cut into the left side, reaching x = 50 at mid height.
    QTest::newRow("NotchScale notch") << int(NotchScale) << QSize(70, 200) << QRectF(0, 0, 140, 400)
                                      << QPointF(120, 200) << QPointF(20, 200);
    QTest::newRow("CompassRose circle") << int(CompassRose) << QSize(110, 110) << QRectF(0, 0, 220, 220)
                                        << QPointF(110, 110) << QPointF(5, 5);
    // The cell-info outline is 12 high although the element is 16 high.
    QTest::newRow("CellInfoIcon") << int(CellInfoIcon) << QSize(82, 16) << QRectF(0, 0, 164, 24)
                                  << QPointF(100, 23) << QPointF(100, 25);
    QTest::newRow("SpeakerIcon fixed") << int(SpeakerIcon) << QSize(25, 16) << QRectF(0, 0, 50, 32)
                                       << QPointF(49, 31) << QPointF(51, 10);
}

// Refit after the unchecked size applies the kind's rules before the outline is built at zoom 2.
void TestKxelement::outlines()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);

    auto e = pageElement(kind);
    e->SetSizeUnchecked(size.width(), size.height());
    e->Refit();
    const QPainterPath shape = CanvasItem(*e, 2.0f).shape();
    QCOMPARE(shape.boundingRect(), bounds);
    QVERIFY(shape.contains(inside));
    QVERIFY(!shape.contains(outside));
}

// The palette measures its templates from their outlines' boxes without
// merging the outlines' parts; the boxes must be the merged shapes' ones.
void TestKxelement::outlineBoxNeedsNoMerge_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("zoom");
    for (int kind : {int(DataField), int(Dial), int(CapsuleBar), int(NotchScale), int(NumberedScale), int(TraceGraph),
                     int(CompassRose), int(SpeakerIcon), int(CellInfoIcon), int(BatteryIcon), int(SatsIcon),
                     int(MapView), int(PointerGauge)})
        for (float zoom : {1.0f, 0.5f, 0.3f, 1.3666667f})
            QTest::addRow("kind %x at %g", kind, double(zoom)) << kind << zoom;
}

void TestKxelement::outlineBoxNeedsNoMerge()
{
    QFETCH(int, kind);
    QFETCH(float, zoom);
    // false makes it a template, as in the palette, so its position is never clamped.
    Kxelement element(kind, false);
    element.Refit();
    const CanvasItem item(element, zoom);
    // OutlineAt builds the unmerged parts from the already scaled size; their box must equal the
    // box of the item's merged shape.
    const QPainterPath parts = Kxelement::OutlineAt(kind, item.scaledWidth(), item.scaledHeight(), zoom);
    QVERIFY(!parts.isEmpty());
    QCOMPARE(parts.boundingRect(), item.shape().boundingRect());
}

// Each dimension is raised to its minimum on its own: Dial 30 x 90 becomes 40 x 90. NumberedScale
// also has a fixed height of 168, so a height of 100 becomes 168.
void TestKxelement::sizeRaisedToMinimum_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("DataField 5x5") << int(DataField) << QSize(5, 5) << QSize(10, 10);
    QTest::newRow("Dial 30x90") << int(Dial) << QSize(30, 90) << QSize(40, 90);
    QTest::newRow("NumberedScale") << int(NumberedScale) << QSize(20, 100) << QSize(55, 168);
    QTest::newRow("MapView large") << int(MapView) << QSize(200, 300) << QSize(200, 300);
}

void TestKxelement::sizeRaisedToMinimum()
{
    QFETCH(int, kind);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    auto e = pageElement(kind);
    // The checked setter applies the minimum; the unchecked one below stores the request as it is.
    e->SetSize(requested.width(), requested.height());
    QCOMPARE(e->GetSize(), expected);
    // The unchecked setter stores what it is given (a file's value).
    e->SetSizeUnchecked(requested.width(), requested.height());
    QCOMPARE(e->GetSize(), requested);
}

// A dial set to 70 x 50 is squared to its width, giving 70 x 70. A numbered scale keeps width 60
// but its height falls back to 168. The speaker returns to its fixed 25 x 16.
void TestKxelement::refitDialSquareAndScaleHeight()
{
    // The kind's rules, whatever zoom a canvas shows the element at.
    auto dial = pageElement(Dial);
    dial->SetSize(70, 50);
    dial->Refit();
    QCOMPARE(dial->GetSize(), QSize(70, 70));

    auto scale = pageElement(NumberedScale);
    scale->SetSizeUnchecked(60, 200);
    scale->Refit();
    QCOMPARE(scale->GetSize(), QSize(60, 168));

    auto speaker = pageElement(SpeakerIcon);
    speaker->SetSizeUnchecked(40, 40);
    speaker->Refit();
    QCOMPARE(speaker->GetSize(), QSize(25, 16));
}

// The screen is 240 x 320: x = 230 with width 80 becomes 240 - 80 = 160, and y = 300 with height
// 29 becomes 320 - 29 = 291.
void TestKxelement::clampToScreen_data()
{
    QTest::addColumn<bool>("onPage");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("requested");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("right edge") << true << QSize(80, 29) << QPoint(230, 10) << QPoint(160, 10);
    QTest::newRow("template keeps") << false << QSize(80, 29) << QPoint(230, 10) << QPoint(230, 10);
    QTest::newRow("negative") << true << QSize(80, 29) << QPoint(-3, -7) << QPoint(0, 0);
    QTest::newRow("bottom edge") << true << QSize(80, 29) << QPoint(0, 300) << QPoint(0, 291);
    QTest::newRow("exactly fits") << true << QSize(80, 29) << QPoint(160, 291) << QPoint(160, 291);
    // When the element is larger than the screen, the right and bottom clamp wins over the clamp
    // at zero: 240 - 300 = -60 and 320 - 400 = -80.
    QTest::newRow("wider than screen") << true << QSize(300, 400) << QPoint(5, 5) << QPoint(-60, -80);
    // Hostile sizes from a file must not overflow the arithmetic.
    QTest::newRow("huge size") << true << QSize(INT_MAX, INT_MAX) << QPoint(INT_MAX, 0)
                               << QPoint(240 - INT_MAX, 320 - INT_MAX);
}

// Refit comes before SetSizeUnchecked, so the row's size, even INT_MAX, is the one the clamp works
// with. SetPosi is called twice to show that clamping an already clamped point changes nothing.
void TestKxelement::clampToScreen()
{
    QFETCH(bool, onPage);
    QFETCH(QSize, size);
    QFETCH(QPoint, requested);
    QFETCH(QPoint, expected);

    Kxelement e(DataField, onPage);
    e.Refit();
    e.SetSizeUnchecked(size.width(), size.height());
    e.SetPosi(requested);
    QCOMPARE(e.GetPosi(), expected);
    // The item's on-screen position is taken from the clamped instrument position, not from the
    // request.
    QCOMPARE(CanvasItem(e, 2.0f).screenPos(), QPoint(Kxelement::ToCanvas(expected.x(), 2.0f),
                                      Kxelement::ToCanvas(expected.y(), 2.0f)));
    e.SetPosi(requested);
    QCOMPARE(e.GetPosi(), expected);
}

// The alignment bits are bits 0x60: 0x00 for left (0x6C becomes 0x0C), 0x40 for center (44 becomes
// 0x4C), 0x20 for right. Font 2 turns 44 into 46, and font 6 lands on the same 46.
void TestKxelement::undoSteps_data()
{
    QTest::addColumn<uint>("startAttrib");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<uint>("expectedAttrib");
    QTest::addColumn<int>("steps");

    QTest::newRow("position twice") << 44u << "posi twice" << 44u << 1;
    QTest::newRow("same position") << 44u << "posi same" << 44u << 0;
    QTest::newRow("x then y") << 44u << "x and y" << 44u << 2;
    QTest::newRow("size twice") << 44u << "size twice" << 44u << 1;
    QTest::newRow("size to minimum twice") << 44u << "size below minimum" << 44u << 1;
    QTest::newRow("width same") << 44u << "width same" << 44u << 0;
    QTest::newRow("attrib same") << 44u << "attrib 44" << 44u << 0;
    QTest::newRow("attrib new") << 44u << "attrib 7" << 7u << 1;
    QTest::newRow("font tiny") << 44u << "font 2" << 46u << 1;
    QTest::newRow("font bits masked") << 44u << "font 6" << 46u << 1;
    QTest::newRow("font same") << 46u << "font 2" << 46u << 0;
    QTest::newRow("align left") << 0x6Cu << "left" << 0x0Cu << 1;
    QTest::newRow("align center") << 44u << "center" << 0x4Cu << 1;
    QTest::newRow("align right again") << 44u << "right" << 44u << 0;
}

// A document-owned DataField whose starting attribute and position are set directly, outside
// ChangeElement; the "posi same" row, with 0 steps, shows those calls record no step.
void TestKxelement::undoSteps()
{
    QFETCH(uint, startAttrib);
    QFETCH(QString, operation);
    QFETCH(uint, expectedAttrib);
    QFETCH(int, steps);

    // Each setter call is one edit through the document: a step only when it changed something.
    LayoutDocument doc;
    doc.SetZoom(2.0f);
    Kxelement *e = doc.elementList.at(doc.NewElement(DataField));
    e->SetAttrib(startAttrib);
    e->SetPosi(QPoint(10, 10));
    // Each call of edit is one ChangeElement, which is the unit an undo step is counted in.
    const auto edit = [&](const std::function<void(Kxelement *)> &change) { doc.ChangeElement(e, change); };

    if (operation == "posi twice") {
        edit([](Kxelement *x) { x->SetPosi(QPoint(20, 30)); });
        // The second move to the same point changes nothing, so only one step is made.
        edit([](Kxelement *x) { x->SetPosi(QPoint(20, 30)); });
    } else if (operation == "posi same") {
        edit([](Kxelement *x) { x->SetPosi(QPoint(10, 10)); });
    } else if (operation == "x and y") {
        // Two edits that each change one coordinate make two steps, though together they set one
        // point.
        edit([](Kxelement *x) { x->SetX(11); });
        edit([](Kxelement *x) { x->SetY(12); });
        QCOMPARE(e->GetPosi(), QPoint(11, 12));
    } else if (operation == "size twice") {
        edit([](Kxelement *x) { x->SetSize(90, 40); });
        edit([](Kxelement *x) { x->SetSize(90, 40); });
    } else if (operation == "size below minimum") {
        // 5 x 5 is raised to 10 x 10, and 6 x 2 is raised to 10 x 10 again, so the second edit
        // changes nothing and makes no step.
        edit([](Kxelement *x) { x->SetSize(5, 5); });
        edit([](Kxelement *x) { x->SetSize(6, 2); });
    } else if (operation == "width same") {
        // The default width is already 80.
        edit([](Kxelement *x) { x->SetWidth(80); });
    } else if (operation == "attrib 44") {
        edit([](Kxelement *x) { x->SetAttrib(44); });
    } else if (operation == "attrib 7") {
        edit([](Kxelement *x) { x->SetAttrib(7); });
    } else if (operation == "font 2") {
        edit([](Kxelement *x) { x->SetFontBits(2); });
    } else if (operation == "font 6") {
        edit([](Kxelement *x) { x->SetFontBits(6); });
    } else if (operation == "left") {
        edit([](Kxelement *x) { x->SetTextAlignLeft(); });
    } else if (operation == "center") {
        edit([](Kxelement *x) { x->SetTextAlignCenter(); });
    } else if (operation == "right") {
        edit([](Kxelement *x) { x->SetTextAlignRight(); });
    } else {
        // Guards against a data row whose operation string matches no branch.
        QFAIL("unknown operation");
    }
    QCOMPARE(e->GetAttrib(), expectedAttrib);
    QCOMPARE(doc.UndoCount(), steps);
    // One Undo per step, back to where the element started.
    for (int i = 0; i < steps; ++i)
        doc.UnDo();
    QCOMPARE(e->GetAttrib(), startAttrib);
    QCOMPARE(e->GetPosi(), QPoint(10, 10));
    QCOMPARE(e->GetSize(), QSize(80, 29));
}

// The element belongs to no document: ChangeElement still returns true and applies every change,
// but records no step.
void TestKxelement::noUndoOutsideDocument()
{
    LayoutDocument doc;
    auto e = pageElement(DataField);
    QVERIFY(doc.ChangeElement(e.get(), [](Kxelement *x) {
        x->SetPosi(QPoint(40, 40));
        x->SetSize(100, 50);
        x->SetAttrib(1);
        x->SetFieldId(CatalogFixture::AltitudeId);
    }));
    QCOMPARE(e->GetPosi(), QPoint(40, 40));
    QCOMPARE(e->GetSize(), QSize(100, 50));
    QCOMPARE(doc.UndoCount(), 0);
}

// The fixture gives Altitude data type 1 and Vario data type 3.
void TestKxelement::fieldIdFromCatalog()
{
    auto e = pageElement(DataField);
    e->SetFieldId(CatalogFixture::AltitudeId);
    QCOMPARE(e->GetFieldName(), QStringLiteral("Altitude"));
    QCOMPARE(e->GetDataType(), 1);
    e->SetFieldId(CatalogFixture::VarioId);
    QCOMPARE(e->GetFieldName(), QStringLiteral("Vario"));
    QCOMPARE(e->GetDataType(), 3);
    // An id the catalog does not know is stored, name and type stay.
    e->SetFieldId(12345);
    QCOMPARE(e->GetFieldId(), 12345);
    QCOMPARE(e->GetFieldName(), QStringLiteral("Vario"));
    QCOMPARE(e->GetDataType(), 3);
}

// For the kind's caps 0x3FF, Vario adds CapNoLargeFont and Altitude does not; id -1 goes back to
// the plain caps.
void TestKxelement::effectiveCapsNoLargeFont()
{
    auto e = pageElement(DataField);
    e->SetFieldId(CatalogFixture::AltitudeId);
    QCOMPARE(e->EffectiveCaps(), 0x3FFu);
    e->SetFieldId(CatalogFixture::VarioId);
    QCOMPARE(e->EffectiveCaps(), 0x3FFu | CapNoLargeFont);
    e->SetFieldId(-1);
    QCOMPARE(e->EffectiveCaps(), 0x3FFu);
}

// SetSelectionMark returns the page mask to repaint: 0x8005, that is pages 0, 2 and 15, when the
// mark changes, and 0 when it is set to the value it already has.
void TestKxelement::selectionAndRefreshOrder()
{
    // A changed mark repaints the pages that show the element, in increasing order.
    LayoutDocument doc;
    Kxelement *e = doc.elementList.at(doc.NewElement(DataField));
    e->SetScreens(0x8005);
    QCOMPARE(doc.SetSelectionMark(e, 1), 0x8005u);
    QCOMPARE(doc.SetSelectionMark(e, 1), 0u);
    QCOMPARE(doc.SetSelectionMark(e, 2), 0x8005u);
    QCOMPARE(doc.SelectionMark(e), 2);

    // RefreshPages emits UpdateLayout once per set bit, from the lowest page up; RefreshPage then
    // adds page 9 after them.
    QSignalSpy refresh(&doc, &LayoutDocument::UpdateLayout);
    doc.RefreshPages(e->GetScreens());
    doc.RefreshPage(9);
    QList<int> pages;
    for (const QList<QVariant> &args : qAsConst(refresh))
        pages << args.at(0).toInt();
    QCOMPARE(pages, QList<int>({0, 2, 15, 9}));
}

void TestKxelement::conversionsRoundTrip_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("2.0") << 2.0f;
    QTest::newRow("1.9") << zoomLaptop;
    QTest::newRow("1.3666667") << zoomOffscreen;
    QTest::newRow("1.0") << 1.0f;
}

// ToCanvas truncates v times zoom, and FromCanvas must invert it for every v from -500 to 1000,
// negative values included.
void TestKxelement::conversionsRoundTrip()
{
    QFETCH(float, zoom);
    for (int v = -500; v <= 1000; ++v) {
        const int c = Kxelement::ToCanvas(v, zoom);
        QCOMPARE(c, int(float(v) * zoom));
        QCOMPARE(Kxelement::FromCanvas(c, zoom), v);
        // Every canvas pixel belongs to the instrument pixel whose canvas span holds it.
        const int next = Kxelement::ToCanvas(v + 1, zoom);
        for (int p = c; p < next; ++p)
            QCOMPARE(Kxelement::FromCanvas(p, zoom), v);
        // A length equal to the exact product, before truncation, converts back to v.
        QCOMPARE(Kxelement::FromCanvasLength(double(float(v) * zoom), zoom), v);
    }
}

// The same four zooms as the round-trip test.
void TestKxelement::geometryStableAtZoom_data()
{
    conversionsRoundTrip_data();
}

// 10 kinds, widths 10 to 234 in steps of 7 and heights w / 2 + 20, with scattered positions: each
// is refitted and committed back twice through a fresh item.
void TestKxelement::geometryStableAtZoom()
{
    QFETCH(float, zoom);
    const int kinds[] = {DataField, Dial, NumberedScale, TraceGraph, MapView, PointerGauge,
                         CapsuleBar, CompassRose, SpeakerIcon, CellInfoIcon};
    for (int kind : kinds) {
        for (int w = 10; w <= 240; w += 7) {
            auto e = pageElement(kind);
            e->SetSize(w, w / 2 + 20);
            e->Refit();
            e->SetPosi(QPoint(w % 97, (w * 3) % 151));
            const QSize size = e->GetSize();
            const QPoint posi = e->GetPosi();
            // Refit and a click that does not move change nothing, so they
            // leave no undo step.
            e->Refit();
            // The item is rebuilt from the element each time, so any rounding loss in
            // committedSize or committedPosition would build up and show.
            commit(e.get(), CanvasItem(*e, zoom));
            e->Refit();
            commit(e.get(), CanvasItem(*e, zoom));
            QCOMPARE(e->GetSize(), size);
            QCOMPARE(e->GetPosi(), posi);
        }
    }
}

// 3 zooms times 4 moves in canvas pixels; the last move passes the screen's corner.
void TestKxelement::dragLandsUnderPointer_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");

    for (float zoom : {2.0f, zoomLaptop, zoomOffscreen}) {
        const QByteArray z = QByteArray::number(double(zoom));
        QTest::newRow(z + " small") << zoom << 1 << 1;
        QTest::newRow(z + " right") << zoom << 37 << 0;
        QTest::newRow(z + " left up") << zoom << -23 << -41;
        QTest::newRow(z + " past edge") << zoom << 500 << 700;
    }
}

// A DataField at (50, 60) is dragged by canvas pixels; commit must turn the dragged corner into
// the instrument pixel whose canvas span holds it.
void TestKxelement::dragLandsUnderPointer()
{
    QFETCH(float, zoom);
    QFETCH(int, dx);
    QFETCH(int, dy);

    auto e = pageElement(DataField);
    e->SetPosi(QPoint(50, 60));
    CanvasItem item(*e, zoom);
    const QPoint target = item.screenPos() + QPoint(dx, dy);
    item.moveBy(dx, dy);
    commit(e.get(), item);
    QCOMPARE(e->GetSize(), QSize(80, 29));
    // The instrument pixel whose canvas span holds the dragged corner, kept on screen.
    const QPoint p = e->GetPosi();
    // With the 80 x 29 size, the clamp stops x at 0 or 160 and y at 0 or 291; there the span check
    // does not hold.
    const bool clampedX = p.x() == 0 || p.x() == 160;
    const bool clampedY = p.y() == 0 || p.y() == 291;
    if (!clampedX) {
        QVERIFY(Kxelement::ToCanvas(p.x(), zoom) <= target.x());
        QVERIFY(target.x() < Kxelement::ToCanvas(p.x() + 1, zoom));
    }
    if (!clampedY) {
        QVERIFY(Kxelement::ToCanvas(p.y(), zoom) <= target.y());
        QVERIFY(target.y() < Kxelement::ToCanvas(p.y() + 1, zoom));
    }
    // At zoom 1.3666667 the corner starts at canvas 68, and moving it by 500 gives instrument x
    // 415, well past 160, so both axes end clamped.
    if (dx > 200)
        QCOMPARE(p, QPoint(160, 291));
    // An item rebuilt from the committed element lies exactly where the converted position puts
    // it.
    QCOMPARE(CanvasItem(*e, zoom).screenPos(), QPoint(Kxelement::ToCanvas(p.x(), zoom), Kxelement::ToCanvas(p.y(), zoom)));
}

void TestKxelement::resizeCommitsToDraggedSize_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("widthDelta");   // instrument pixels the right edge is dragged by
    for (float zoom : {2.0f, zoomLaptop, zoomOffscreen}) {
        const QByteArray z = QByteArray::number(double(zoom));
        QTest::newRow(z + " wider") << zoom << 13;
        QTest::newRow(z + " narrower") << zoom << -21;
        QTest::newRow(z + " none") << zoom << 0;
    }
}

// A TraceGraph starts at 120 x 120. The canvas delta is the distance between the drawn right
// edges: at zoom 2 and +13 that is ToCanvas(133) - ToCanvas(120) = 266 - 240 = 26.
void TestKxelement::resizeCommitsToDraggedSize()
{
    QFETCH(float, zoom);
    QFETCH(int, widthDelta);

    LayoutDocument doc;
    doc.SetZoom(zoom);
    Kxelement *e = doc.elementList.at(doc.NewElement(TraceGraph));
    e->SetPosi(QPoint(20, 20));
    // The canvas drags the edge by whole canvas pixels, to where the wanted
    // width's right edge is drawn.
    const int canvasDelta = Kxelement::ToCanvas(120 + widthDelta, zoom) - Kxelement::ToCanvas(120, zoom);
    CanvasItem item(*e, zoom);
    item.setScaledSize(item.scaledWidth() + canvasDelta, item.scaledHeight());
    // Commit and Refit run in one ChangeElement, so a resize is one undo step, and a resize that
    // changes nothing is none.
    doc.ChangeElement(e, [&item](Kxelement *x) {
        commit(x, item);
        x->Refit();
    });
    QCOMPARE(e->GetSize(), QSize(120 + widthDelta, 120));
    // Resizing the right edge must not shift the element's stored position.
    QCOMPARE(e->GetPosi(), QPoint(20, 20));
    QCOMPARE(doc.UndoCount(), widthDelta == 0 ? 0 : 1);
}

// QTEST_MAIN supplies main; the moc include builds the slots of this file's test class.
QTEST_MAIN(TestKxelement)
#include "tst_kxelement.moc"
