// The page canvas driven by real mouse events: hit order, selection, moving,
// resizing, the rubber band, double click and tool tips.
#include "app/appstate.h"
#include "document/kxelement.h"
#include "canvas/screenlayout.h"
#include "paintcounter.h"
#include "render/canvasitem.h"
#include "catalog/fieldcatalog.h"
#include "editing/layoutdocument.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A document at zoom 2 with one canvas for page 0, as the main window sizes it.
struct CanvasFixture {
    LayoutDocument doc;
    ScreenLayout canvas{&doc, 0, nullptr};

    CanvasFixture()
    {
        doc.selectedElements.clear();
        doc.SetZoom(2.0f);
        canvas.resize(482, 642);
    }

    Kxelement *add(int kind, QPoint posi, unsigned uMask = 1)
    {
        Kxelement *e = doc.elementList.at(doc.NewElement(kind));
        e->SetScreens(uMask);
        e->SetPosi(posi);
        e->Refit();
        return e;
    }
};

// Where the fixture's canvas (zoom 2) draws an element at rest.
QPoint canvasPos(const Kxelement *e)
{
    return CanvasItem(*e, 2.0f).screenPos();
}

// Canvas point inside an element, offset from its top-left corner in canvas pixels.
QPoint inside(const Kxelement *e, int dx = 20, int dy = 15)
{
    return canvasPos(e) + QPoint(dx, dy);
}

// QTest moves the cursor rather than sending a move; the canvas needs the
// event itself, with the buttons held.
void moveTo(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    moveTo(w, (from + to) / 2);
    moveTo(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Kxelement *>(); }
    void overlapHitsTheElementDrawnUnderneath();
    void edgesAreGrabbedFromInsideOnly_data();
    void edgesAreGrabbedFromInsideOnly();
    void dragMovesPressedOrSelection_data();
    void dragMovesPressedOrSelection();
    void bandSelectsAndClickOnEmptyCanvasClears();
    void leavingTheAreaEndsTheMove_data();
    void leavingTheAreaEndsTheMove();
    void resizeFromLeftStopsAtMinimum();
    void resizeFromRightEdge_data();
    void resizeFromRightEdge();
    void shiftClickBuildsSelectionWithReference();
    void doubleClickAsksForProperties();
    void selectDroppedAndFindSelected();
    void updateLayoutOnlyForOwnPage();
    void toolTipsFromCatalog();
};

void TestScreenLayout::overlapHitsTheElementDrawnUnderneath()
{
    CanvasFixture f;
    Kxelement *e0 = f.add(DataField, QPoint(20, 20));
    Kxelement *e1 = f.add(DataField, QPoint(40, 25));
    e0->SetAttrib(Attrib::FontTiny);   // small text, far from the spot we look at
    e1->SetAttrib(Attrib::FontTiny);
    const QPoint overlap(2 * 95, 2 * 40);

    QCOMPARE(f.canvas.HitTest(overlap), 1);
    // Pressing there and dragging takes element 1, though element 0 is drawn over it.
    drag(&f.canvas, overlap, overlap + QPoint(20, 40));
    QCOMPARE(e1->GetPosi(), QPoint(50, 45));
    QCOMPARE(e0->GetPosi(), QPoint(20, 20));

    // Drawn from the last element to the first: element 0 ends on top.
    f.add(DataField, QPoint(0, 200), 2);   // on another page: neither drawn nor hit
    e1->SetPosi(QPoint(40, 25));
    f.doc.SetSelectionMark(e0, 2);
    f.doc.SetSelectionMark(e1, 1);
    QImage image(f.canvas.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    f.canvas.render(&image);
    QCOMPARE(image.pixel(overlap), qRgb(100, 100, 200));
    QCOMPARE(image.pixel(overlap + QPoint(1, 0)), qRgb(100, 100, 200));
    QCOMPARE(f.canvas.HitTest(QPoint(20, 420)), -1);
}

void TestScreenLayout::edgesAreGrabbedFromInsideOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("offset");   // canvas pixels from the element's corner
    QTest::addColumn<int>("hit");
    QTest::addColumn<unsigned>("edges");
    // A DataField 80 x 29 is 160 x 58 at zoom 2.
    QTest::newRow("middle") << int(DataField) << QPoint(80, 29) << 0 << 0u;
    QTest::newRow("left edge") << int(DataField) << QPoint(2, 29) << 0 << 1u;
    QTest::newRow("3 px from left: too far") << int(DataField) << QPoint(3, 29) << 0 << 0u;
    QTest::newRow("right edge") << int(DataField) << QPoint(158, 29) << 0 << 2u;
    QTest::newRow("top edge") << int(DataField) << QPoint(80, 1) << 0 << 4u;
    QTest::newRow("bottom edge") << int(DataField) << QPoint(80, 57) << 0 << 8u;
    QTest::newRow("top-left corner") << int(DataField) << QPoint(1, 1) << 0 << 5u;
    QTest::newRow("bottom-left corner") << int(DataField) << QPoint(1, 56) << 0 << 9u;
    QTest::newRow("outside, 1 px left") << int(DataField) << QPoint(-1, 29) << -1 << 0u;
    // Mode 0: moved, never resized.
    QTest::newRow("speaker left edge") << int(SpeakerIcon) << QPoint(1, 10) << 0 << 0u;
    QTest::newRow("dial right edge") << int(Dial) << QPoint(119, 60) << 0 << 2u;
}

void TestScreenLayout::edgesAreGrabbedFromInsideOnly()
{
    QFETCH(int, kind);
    QFETCH(QPoint, offset);
    QFETCH(int, hit);
    QFETCH(unsigned, edges);
    CanvasFixture f;
    Kxelement *e = f.add(kind, QPoint(50, 50));
    unsigned uEdges = 99;
    QCOMPARE(f.canvas.HitTest(canvasPos(e) + offset, &uEdges), hit);
    QCOMPARE(uEdges, edges);
}

void TestScreenLayout::dragMovesPressedOrSelection_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QList<int>>("moved");
    QTest::newRow("unselected element: only it") << 2 << QList<int>{2};
    QTest::newRow("selected element: the selection") << 0 << QList<int>{0, 1};
}

void TestScreenLayout::dragMovesPressedOrSelection()
{
    QFETCH(int, pressed);
    QFETCH(QList<int>, moved);
    CanvasFixture f;
    const QList<QPoint> start{QPoint(10, 10), QPoint(100, 40), QPoint(10, 150)};
    for (const QPoint &p : start)
        f.add(DataField, p);
    // Elements 0 and 1 selected by a rectangle over both.
    QCOMPARE(f.canvas.SelectInRect(QRect(QPoint(30, 30), QPoint(210, 90)), nullptr), 2);

    Kxelement *e = f.doc.elementList.at(pressed);
    drag(&f.canvas, inside(e), inside(e) + QPoint(30, 16));   // 15 x 8 instrument pixels

    for (int i = 0; i < start.size(); ++i) {
        const QPoint expected = moved.contains(i) ? start.at(i) + QPoint(15, 8) : start.at(i);
        QCOMPARE(f.doc.elementList.at(i)->GetPosi(), expected);
    }
    // One change record per element that moved, so each move can be undone.
    QCOMPARE(f.doc.UndoCount(), moved.size());
    f.doc.UnDo();
    f.doc.UnDo();
    for (int i = 0; i < start.size(); ++i)
        QCOMPARE(f.doc.elementList.at(i)->GetPosi(), start.at(i));
}

void TestScreenLayout::bandSelectsAndClickOnEmptyCanvasClears()
{
    CanvasFixture f;
    Kxelement *e = f.add(DataField, QPoint(10, 10));
    Kxelement *far = f.add(DataField, QPoint(10, 250));
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, inside(far));
    QCOMPARE(f.doc.selectedElements, QList<Kxelement *>{far});

    QSignalSpy multi(&f.canvas, &ScreenLayout::MultiSelect);
    // A band over the first element, drawn and then removed: it selects what it
    // touches, in place of what was selected, and moves nothing.
    const QPoint empty(300, 400);
    QTest::mousePress(&f.canvas, Qt::LeftButton, Qt::NoModifier, empty);
    moveTo(&f.canvas, QPoint(5, 5));
    QVERIFY(f.canvas.isBanding());
    QTest::mouseRelease(&f.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!f.canvas.isBanding());
    QCOMPARE(f.doc.SelectionMark(e), 1);
    QCOMPARE(f.doc.SelectionMark(far), 0);
    QCOMPARE(f.doc.selectedElements, QList<Kxelement *>{e});
    QCOMPARE(multi.count(), 1);
    QCOMPARE(e->GetPosi(), QPoint(10, 10));

    // A plain click on empty canvas clears the selection.
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, empty);
    QCOMPARE(f.doc.SelectionMark(e), 0);
    QVERIFY(f.doc.selectedElements.isEmpty());
    QCOMPARE(multi.count(), 2);
    QCOMPARE(multi.last().at(0).toInt(), 0);
}

void TestScreenLayout::leavingTheAreaEndsTheMove_data()
{
    QTest::addColumn<QPoint>("exit");
    QTest::addColumn<QPoint>("landed");
    // The element 80 x 29 at (80, 100) is pressed at canvas (200, 215).
    QTest::newRow("left") << QPoint(-1, 215) << QPoint(0, 100);
    QTest::newRow("top") << QPoint(200, -1) << QPoint(80, 0);
    QTest::newRow("right") << QPoint(481, 215) << QPoint(160, 100);
    QTest::newRow("bottom") << QPoint(200, 641) << QPoint(80, 291);
}

void TestScreenLayout::leavingTheAreaEndsTheMove()
{
    QFETCH(QPoint, exit);
    QFETCH(QPoint, landed);
    CanvasFixture f;
    Kxelement *e = f.add(DataField, QPoint(80, 100));
    const QPoint press(200, 215);
    QTest::mousePress(&f.canvas, Qt::LeftButton, Qt::NoModifier, press);
    moveTo(&f.canvas, QPoint(240, 320));
    QVERIFY(f.canvas.isMoving());
    moveTo(&f.canvas, exit);
    // The move ended there and then, clamped onto the screen.
    QVERIFY(!f.canvas.isMoving());
    QCOMPARE(e->GetPosi(), landed);
    // The pointer going on outside and the release change nothing more.
    moveTo(&f.canvas, exit * 2);
    QTest::mouseRelease(&f.canvas, Qt::LeftButton, Qt::NoModifier, exit * 2);
    QCOMPARE(e->GetPosi(), landed);
    // What was dragged is the selection, and is shown so.
    QCOMPARE(f.doc.selectedElements, QList<Kxelement *>{e});
    QCOMPARE(f.doc.SelectionMark(e), 1);
}

void TestScreenLayout::resizeFromLeftStopsAtMinimum()
{
    CanvasFixture f;
    Kxelement *e = f.add(DataField, QPoint(50, 50));   // canvas (100, 100), 160 wide
    const QPoint leftEdge(101, 110);
    QTest::mousePress(&f.canvas, Qt::LeftButton, Qt::NoModifier, leftEdge);
    QVERIFY(f.canvas.isResizing());
    QCOMPARE(f.canvas.cursor().shape(), Qt::SizeHorCursor);
    moveTo(&f.canvas, leftEdge + QPoint(100, 0));
    moveTo(&f.canvas, leftEdge + QPoint(200, 0));
    // The width holds at 10 instrument pixels while the position still follows.
    QCOMPARE(f.canvas.ItemOf(e).scaledWidth(), 20.0);
    QCOMPARE(f.canvas.ItemOf(e).screenPos().x(), 300);
    QCOMPARE(f.canvas.ItemOf(e).scaledHeight(), 58.0);
    QTest::mouseRelease(&f.canvas, Qt::LeftButton, Qt::NoModifier, leftEdge + QPoint(200, 0));
    QVERIFY(!f.canvas.isResizing());
    QCOMPARE(e->GetSize(), QSize(10, 29));
    QCOMPARE(e->GetPosi(), QPoint(150, 50));
}

void TestScreenLayout::resizeFromRightEdge_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::addColumn<Qt::CursorShape>("cursor");
    // 20 canvas pixels to the right is 10 instrument pixels at zoom 2.
    QTest::newRow("Dial keeps square") << int(Dial) << QSize(60, 60) << QSize(70, 70) << Qt::SizeHorCursor;
    QTest::newRow("DataField keeps height") << int(DataField) << QSize(80, 29) << QSize(90, 29) << Qt::SizeHorCursor;
}

void TestScreenLayout::resizeFromRightEdge()
{
    QFETCH(int, kind);
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    QFETCH(Qt::CursorShape, cursor);
    CanvasFixture f;
    Kxelement *e = f.add(kind, QPoint(20, 20));
    QCOMPARE(e->GetSize(), before);
    const QPoint rightEdge = canvasPos(e) + QPoint(before.width() * 2 - 1, before.height());
    QTest::mousePress(&f.canvas, Qt::LeftButton, Qt::NoModifier, rightEdge);
    QCOMPARE(f.canvas.cursor().shape(), cursor);
    moveTo(&f.canvas, rightEdge + QPoint(20, 0));
    QCOMPARE(f.canvas.ItemOf(e).scaledHeight(), double(after.height() * 2));
    QTest::mouseRelease(&f.canvas, Qt::LeftButton, Qt::NoModifier, rightEdge + QPoint(20, 0));
    QCOMPARE(e->GetSize(), after);
    QCOMPARE(e->GetPosi(), QPoint(20, 20));
}

void TestScreenLayout::shiftClickBuildsSelectionWithReference()
{
    CanvasFixture f;
    Kxelement *a = f.add(DataField, QPoint(10, 10));
    Kxelement *b = f.add(DataField, QPoint(10, 100));
    QSignalSpy multi(&f.canvas, &ScreenLayout::MultiSelect);

    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, inside(a));
    // Shift-click adds; the press made the added element the whole list for a
    // moment, so it comes out as the reference.
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::ShiftModifier, inside(b));
    QCOMPARE(f.doc.SelectionMark(a), 1);
    QCOMPARE(f.doc.SelectionMark(b), 2);
    QCOMPARE(f.doc.selectedElements, (QList<Kxelement *>{a, b}));
    // Shift-click on a selected element of a multiple selection: the reference.
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::ShiftModifier, inside(a));
    QCOMPARE(f.doc.SelectionMark(a), 2);
    QCOMPARE(f.doc.SelectionMark(b), 1);
    // Again: an ordinary selected element.
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::ShiftModifier, inside(a));
    QCOMPARE(f.doc.SelectionMark(a), 1);
    QCOMPARE(f.doc.SelectionMark(b), 1);
    // A plain click starts afresh.
    QTest::mouseClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, inside(b));
    QCOMPARE(f.doc.SelectionMark(a), 0);
    QCOMPARE(f.doc.SelectionMark(b), 1);
    QCOMPARE(f.doc.selectedElements, QList<Kxelement *>{b});

    QList<int> counts;
    for (const QList<QVariant> &args : multi)
        counts << args.at(0).toInt();
    QCOMPARE(counts, (QList<int>{1, 2, 2, 2, 1}));
}

void TestScreenLayout::doubleClickAsksForProperties()
{
    CanvasFixture f;
    Kxelement *e = f.add(Dial, QPoint(10, 10));
    QSignalSpy asked(&f.canvas, &ScreenLayout::RightClickElement);
    QTest::mouseDClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 500));
    QCOMPARE(asked.count(), 0);
    QTest::mouseClick(&f.canvas, Qt::RightButton, Qt::NoModifier, inside(e));
    QCOMPARE(asked.count(), 0);
    QTest::mouseDClick(&f.canvas, Qt::LeftButton, Qt::NoModifier, inside(e));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).value<Kxelement *>(), e);
    QCOMPARE(f.doc.SelectionMark(e), 1);
    f.canvas.RequestProperties();
    QCOMPARE(asked.count(), 2);
}

void TestScreenLayout::selectDroppedAndFindSelected()
{
    CanvasFixture f;
    Kxelement *old = f.add(DataField, QPoint(10, 10));
    Kxelement *other = f.add(DataField, QPoint(10, 100), 2);
    Kxelement *dropped = f.add(Dial, QPoint(100, 100));
    f.doc.SetSelectionMark(old, 1);
    f.doc.SetSelectionMark(other, 1);
    f.doc.selectedElements = {old, other};
    QSignalSpy multi(&f.canvas, &ScreenLayout::MultiSelect);

    f.canvas.SelectDropped(dropped);
    QCOMPARE(f.doc.selectedElements, QList<Kxelement *>{dropped});
    QCOMPARE(f.doc.SelectionMark(old), 0);
    QCOMPARE(f.doc.SelectionMark(other), 0);
    QCOMPARE(f.doc.SelectionMark(dropped), 1);
    QCOMPARE(multi.count(), 1);
    QCOMPARE(multi.at(0).at(0).toInt(), 1);
    QCOMPARE(f.canvas.FindSelectedOnPage(), 2);

    // Highest index of a selected element on this page; page 1's element does not count.
    f.doc.SetSelectionMark(other, 1);
    f.doc.SetSelectionMark(old, 1);
    f.doc.SetSelectionMark(dropped, 0);
    QCOMPARE(f.canvas.FindSelectedOnPage(), 0);
    f.canvas.ClearSelectionList();
    QVERIFY(f.doc.selectedElements.isEmpty());
    QCOMPARE(f.doc.SelectionMark(old), 1);
}

void TestScreenLayout::updateLayoutOnlyForOwnPage()
{
    CanvasFixture f;
    f.canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.canvas));
    QCoreApplication::processEvents();
    PaintCounter paints(&f.canvas);
    f.doc.RefreshPages(0x2 | 0x4);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    f.doc.RefreshPages(0x1 | 0x4);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

void TestScreenLayout::toolTipsFromCatalog()
{
    const QString built = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");
    if (!QFile::exists(built))
        QSKIP("the field catalog has not been built");
    // A copy of the catalog whose first field carries markup in its texts.
    QTemporaryDir dir;
    int id = 0;
    const QString copy = dir.filePath(QStringLiteral("Kxstrings.sqlite"));
    QVERIFY(QFile::copy(built, copy));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tooltips"));
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        fieldCatalog.LoadCatalog(&db, 1, 1);
        QVERIFY(!fieldCatalog.isEmpty());
        id = fieldCatalog.records().first().Id;
        const QString name = fieldCatalog.records().first().FieldName;
        QVERIFY(db.open());   // loading closes the connection
        QSqlQuery query(db);
        for (const char *table : {"BaseStrings", "LanguageStrings"}) {
            query.prepare(QStringLiteral("UPDATE %1 SET String = 'Alt <b>&amp;', Description = '<img src=x>'"
                                         " WHERE String = ?").arg(QLatin1String(table)));
            query.addBindValue(name);
            QVERIFY(query.exec());
        }
        fieldCatalog.LoadCatalog(&db, 1, 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tooltips"));
    QVERIFY(fieldCatalog.FindById(id));
    const FieldRecord &field = *fieldCatalog.FindById(id);
    QCOMPARE(field.FieldName, QStringLiteral("Alt <b>&amp;"));

    CanvasFixture f;
    Kxelement *known = f.add(DataField, QPoint(10, 10));
    known->SetFieldId(field.Id);
    Kxelement *unknown = f.add(DataField, QPoint(10, 100));
    unknown->SetFieldId(999999);

    moveTo(&f.canvas, inside(known), Qt::NoButton);
    QCOMPARE(f.canvas.toolTip(), QStringLiteral("<h4 style=\"width: 140px;\">Alt &lt;b&gt;&amp;amp;</h4>"
                                                "&lt;img src=x&gt;"));
    moveTo(&f.canvas, inside(unknown), Qt::NoButton);
    QCOMPARE(f.canvas.toolTip(), QString());
    moveTo(&f.canvas, inside(known), Qt::NoButton);
    QVERIFY(!f.canvas.toolTip().isEmpty());
    moveTo(&f.canvas, QPoint(400, 600), Qt::NoButton);
    QCOMPARE(f.canvas.toolTip(), QString());
    fieldCatalog.clear();
}

QTEST_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
