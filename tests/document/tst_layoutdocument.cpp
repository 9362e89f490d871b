// The layout document and its undo list: element list invariants, page
// refreshes, exclusive triggers, the selection rule of a page switch, and
// undo records that never reach a destroyed element.
#include "editing/layoutdocument.h"
#include "document/layoutfile.h"
#include "render/canvasitem.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {
// Each emission's first argument as an int, in emission order; for UpdateLayout the tests read it
// as the page repainted.
QList<int> pagesOf(const QSignalSpy &spy)
{
    QList<int> pages;
    for (const QList<QVariant> &args : spy)
        pages << args.at(0).toInt();
    return pages;
}

// The record Undo would put back next.
const Kxundo *newestRecord(const LayoutDocument &doc)
{
    // QUndoStack::index() counts the commands that can be undone, so the one just below it is the
    // newest; the cast takes every command on this stack to be a Kxundo, and an empty undo side
    // gives null.
    const QUndoStack *stack = doc.undoStack();
    return stack->index() > 0 ? static_cast<const Kxundo *>(stack->command(stack->index() - 1)) : nullptr;
}

// Lets the document free what it took out of the list.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents();
}

// An edit of the pilot's, through the document as the editor makes it.
void editElement(LayoutDocument &doc, Kxelement *e, const std::function<void(Kxelement *)> &change)
{
    // Going through ChangeElement is what records the undo snapshot; setup code calls setters such
    // as SetPosi directly so that only the edits under test leave records.
    doc.ChangeElement(e, change);
}

void moveTo(LayoutDocument &doc, Kxelement *e, const QPoint &p)
{
    editElement(doc, e, [p](Kxelement *x) { x->SetPosi(p); });
}
}

class TestLayoutDocument : public QObject
{
    Q_OBJECT

private slots:
    void newElementJoinsDocument();
    void refreshPagesByMask_data();
    void refreshPagesByMask();
    void clearLayoutAndNew();
    void exclusiveTriggers_data();
    void exclusiveTriggers();
    void selectionOnPageSwitch_data();
    void selectionOnPageSwitch();
    void zoomGivenToEveryElement();

    void undoEmptyListDoesNothing();
    void undoThreeMovesInReverse();
    void undoPageChangeRepaintsBothPages();
    void undoFieldAndPositionOfPropertiesApply();
    void undoCreationRemovesElement();
    void undoAfterClearLayoutTouchesNothingDestroyed();
    void undoRefitLeavesNoNewRecord();
    void redoPutsBackWhatUndoTookBack_data();
    void redoPutsBackWhatUndoTookBack();
    void nudgesOfTheSameElementsAreOneStep();
    void modifiedFollowsTheSavedState();
    void cancelledDropLeavesNoRedo();
};

// NewElement returns the index of the new element; the dial starts on a page at 60 x 60, and with
// no page mask set yet nothing asks for a repaint.
void TestLayoutDocument::newElementJoinsDocument()
{
    LayoutDocument doc;
    doc.SetZoom(1.9f);
    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    QCOMPARE(doc.NewElement(DataField), 0);
    QCOMPARE(doc.NewElement(Dial), 1);
    Kxelement *dial = doc.elementList.at(1);
    QVERIFY(dial->IsOnPage());
    QCOMPARE(dial->GetSize(), QSize(60, 60));
    QCOMPARE(update.count(), 0);  // no pages yet

    // Repaint requests for its pages reach the document's views.
    dial->SetScreens(0x6);
    // Mask 0x6 has bits 1 and 2, so pages 1 and 2 are refreshed, one signal each.
    doc.RefreshPages(dial->GetScreens());
    QCOMPARE(pagesOf(update), QList<int>({1, 2}));

    // Its edits record undo snapshots and mark the document modified.
    QSignalSpy modified(&doc, &LayoutDocument::modifiedChanged);
    moveTo(doc, dial, QPoint(10, 10));
    QCOMPARE(doc.UndoCount(), 1);
    QVERIFY(doc.IsModified());
    QCOMPARE(modified.count(), 1);
    // The record names the element by its index in the list and keeps the position before the
    // move, (0, 0) for a new element.
    QCOMPARE(newestRecord(doc)->elementsBefore().size(), 1);
    QCOMPARE(newestRecord(doc)->elementsBefore().first().iIndex, doc.elementList.indexOf(dial));
    QCOMPARE(newestRecord(doc)->elementsBefore().first().posi, QPoint(0, 0));
}

void TestLayoutDocument::refreshPagesByMask_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QList<int>>("pages");
    // Bit n of the mask is page n: 0x0005 has bits 0 and 2, 0x8000 is bit 15, and of 0xF0001 only
    // bit 0 lies within the 16 pages.
    QTest::newRow("0x0005") << 0x0005u << QList<int>({0, 2});
    QTest::newRow("none") << 0u << QList<int>();
    QTest::newRow("last page") << 0x8000u << QList<int>({15});
    QTest::newRow("bits above 16 ignored") << 0xF0001u << QList<int>({0});
}

void TestLayoutDocument::refreshPagesByMask()
{
    QFETCH(uint, mask);
    QFETCH(QList<int>, pages);
    LayoutDocument doc;
    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    doc.RefreshPages(mask);
    QCOMPARE(pagesOf(update), pages);
}

void TestLayoutDocument::clearLayoutAndNew()
{
    LayoutDocument doc;
    doc.strDocPath = QStringLiteral("/tmp/old.ztl");
    doc.page(4).strPageName = QStringLiteral("Final glide");
    doc.page(4).iTrigger = 0x10;
    for (int i = 0; i < 3; ++i)
        doc.NewElement(DataField);
    Kxelement *first = doc.elementList.first();
    doc.selectedElements << doc.elementList.at(1);
    moveTo(doc, doc.elementList.at(2), QPoint(5, 5));
    // A selection, a path, a recorded move and page 4's name and trigger are all set, so
    // NewDocument's reset of each, or its leaving it alone, can be seen.
    QCOMPARE(doc.UndoCount(), 1);

    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    QSignalSpy removed(&doc, &LayoutDocument::elementRemoved);
    // The last elementRemoved carries the first element, so the three go from the end of the list;
    // all 16 pages are asked to repaint.
    doc.NewDocument();
    QVERIFY(doc.elementList.isEmpty());
    QCOMPARE(removed.count(), 3);
    QCOMPARE(removed.last().at(0).value<Kxelement *>(), first);
    QVERIFY(doc.selectedElements.isEmpty());
    QCOMPARE(doc.UndoCount(), 0);
    QVERIFY(doc.strDocPath.isEmpty());
    QCOMPARE(update.count(), 16);
    // Page attributes are left alone; a new layout holds no edit yet.
    QCOMPARE(doc.page(4).strPageName, QStringLiteral("Final glide"));
    QCOMPARE(doc.page(4).iTrigger, 0x10);
    QVERIFY(!doc.IsModified());
}

void TestLayoutDocument::exclusiveTriggers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("otherPage");
    QTest::addColumn<int>("otherBefore");
    QTest::addColumn<int>("otherAfter");

    // Page 3 asking for 0x6 takes those bits from page 5's 0x7, leaving 0x1; 0x100 shares no bit
    // with 0x0FF; -1 has every bit, so page 0 loses all of 0x7FF.
    QTest::newRow("page 3 takes 0x6 from page 5") << 3 << 0x6 << 5 << 0x7 << 0x1;
    QTest::newRow("disjoint bits stay") << 0 << 0x100 << 15 << 0x0FF << 0x0FF;
    QTest::newRow("all bits") << 15 << -1 << 0 << 0x7FF << 0;
}

void TestLayoutDocument::exclusiveTriggers()
{
    QFETCH(int, page);
    QFETCH(int, trigger);
    QFETCH(int, otherPage);
    QFETCH(int, otherBefore);
    QFETCH(int, otherAfter);

    LayoutDocument doc;
    doc.page(otherPage).iTrigger = otherBefore;
    // The receiving page starts at 0x400 and the request adds 0x400, so the page still being 0x400
    // rather than trigger | 0x400 shows VerifyTriggers clears other pages without writing this
    // one; SetPageTrigger writes it.
    doc.page(page).iTrigger = 0x400;
    doc.VerifyTriggers(page, trigger | 0x400);
    QCOMPARE(doc.page(otherPage).iTrigger, otherAfter);
    QCOMPARE(doc.page(page).iTrigger, 0x400);   // the receiving page keeps its mask

    doc.SetPageTrigger(page, trigger);
    QCOMPARE(doc.page(page).iTrigger, trigger);
}

void TestLayoutDocument::selectionOnPageSwitch_data()
{
    QTest::addColumn<uint>("aScreens");   // a is selected first, b (pages 2 and 3) is the reference
    QTest::addColumn<int>("newPage");
    QTest::addColumn<int>("aAfter");      // selection states after the switch
    QTest::addColumn<int>("bAfter");

    // Page n is bit n. Page 3 (0x8) lies in both 0x0C and 0xC, so marks 1 and 2 stay; on page 2
    // only b shows, so a drops and b's mark becomes 1; on page 1 only a's 0x3 has the bit; a on no
    // page drops like one not shown.
    QTest::newRow("both shown on the new page") << 0x0Cu << 3 << 1 << 2;
    QTest::newRow("only b shown: a leaves, b is alone") << 0x1u << 2 << 0 << 1;
    QTest::newRow("only a shown: b leaves") << 0x3u << 1 << 1 << 0;
    QTest::newRow("neither shown") << 0x1u << 1 << 0 << 0;
    QTest::newRow("deleted selected element leaves") << 0x0u << 2 << 0 << 1;
}

void TestLayoutDocument::selectionOnPageSwitch()
{
    QFETCH(uint, aScreens);
    QFETCH(int, newPage);
    QFETCH(int, aAfter);
    QFETCH(int, bAfter);

    LayoutDocument doc;
    doc.NewElement(DataField);
    doc.NewElement(DataField);
    Kxelement *a = doc.elementList.at(0);
    Kxelement *b = doc.elementList.at(1);
    a->SetScreens(aScreens);
    b->SetScreens(0xC);
    doc.SetSelectionMark(a, 1);
    doc.SetSelectionMark(b, 2);
    doc.selectedElements << a << b;

    const unsigned repaint = doc.KeepSelectionShownOn(newPage);
    QCOMPARE(doc.SelectionMark(a), aAfter);
    QCOMPARE(doc.SelectionMark(b), bAfter);
    QList<Kxelement *> expected;
    if (aAfter)
        expected << a;
    if (bAfter)
        expected << b;
    QCOMPARE(doc.selectedElements, expected);
    // The returned mask joins the pages of each element whose mark changed: a unless it kept 1, b
    // unless it kept 2. In the second row a (0x1) drops and b goes from 2 to 1, giving 0x1 | 0xC =
    // 0xD.
    const unsigned changed = (aAfter != 1 ? aScreens : 0u) | (bAfter != 2 ? 0xCu : 0u);
    QCOMPARE(repaint, changed);
}

void TestLayoutDocument::zoomGivenToEveryElement()
{
    LayoutDocument doc;
    doc.NewElement(NumberedScale);
    doc.NewElement(DataField);
    moveTo(doc, doc.elementList.at(1), QPoint(33, 47));
    const int records = doc.UndoCount();
    // A new zoom changes how the canvases show the elements, not the elements.
    doc.SetZoom(1.3666667f);
    QCOMPARE(doc.elementList.at(1)->GetPosi(), QPoint(33, 47));
    // 33 × 1.3666667 ≈ 45.1 and 47 × 1.3666667 ≈ 64.2 give the canvas position (45, 64), while the
    // element keeps (33, 47), the scale keeps its 99 x 168 and no record is added.
    QCOMPARE(CanvasItem(*doc.elementList.at(1), doc.Zoom()).screenPos(), QPoint(45, 64));
    QCOMPARE(doc.elementList.at(0)->GetSize(), QSize(99, 168));
    QCOMPARE(doc.UndoCount(), records);
}

void TestLayoutDocument::undoEmptyListDoesNothing()
{
    LayoutDocument doc;
    doc.NewElement(DataField);
    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    // UnDo returns the mask of pages to repaint; with no record it is 0 and touches nothing,
    // though an element exists.
    QCOMPARE(doc.UnDo(), 0u);
    QCOMPARE(update.count(), 0);
    QCOMPARE(doc.elementList.size(), 1);
}

void TestLayoutDocument::undoThreeMovesInReverse()
{
    LayoutDocument doc;
    doc.SetZoom(1.9f);
    const QList<QPoint> start = {QPoint(10, 10), QPoint(100, 50), QPoint(7, 200)};
    for (const QPoint &p : start) {
        const int i = doc.NewElement(DataField);
        doc.elementList.at(i)->SetPosi(p);
        doc.elementList.at(i)->SetScreens(0x1);
    }
    // Three moves by (13, 9) canvas pixels, committed one by one.
    for (Kxelement *e : qAsConst(doc.elementList)) {
        CanvasItem item(*e, doc.Zoom());
        // The move is made on a canvas item at zoom 1.9 and brought back in layout units through
        // committedPosition(), as the end of a drag is.
        item.moveBy(13, 9);
        editElement(doc, e, [&item](Kxelement *x) { x->SetPosi(item.committedPosition()); });
    }
    QCOMPARE(doc.UndoCount(), 3);
    QList<QPoint> moved;
    for (Kxelement *e : qAsConst(doc.elementList))
        moved << e->GetPosi();

    // Undo takes the moves back newest first: after undoing step s the elements from s on are at
    // their start and the rest still moved; each undo returns 0x1, the page all three are on, and
    // the default 80 x 29 size stays.
    for (int step = 2; step >= 0; --step) {
        QCOMPARE(doc.UnDo(), 0x1u);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(doc.elementList.at(i)->GetPosi(), i >= step ? start.at(i) : moved.at(i));
        QCOMPARE(doc.elementList.at(step)->GetSize(), QSize(80, 29));
    }
    QCOMPARE(doc.UndoCount(), 0);
}

void TestLayoutDocument::undoPageChangeRepaintsBothPages()
{
    LayoutDocument doc;
    doc.NewElement(DataField);
    Kxelement *e = doc.elementList.first();
    e->SetScreens(0x2);
    // The properties dialog moves the element to page 2.
    editElement(doc, e, [](Kxelement *x) { x->SetScreens(0x4); });
    QCOMPARE(newestRecord(doc)->elementsBefore().first().iIndex, 0);

    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    // The returned mask joins the page before (0x2) and the page after (0x4), so both pages 1 and
    // 2 are repainted.
    QCOMPARE(doc.UnDo(), 0x6u);
    QCOMPARE(pagesOf(update), QList<int>({1, 2}));
    QCOMPARE(e->GetScreens(), 0x2u);
}

void TestLayoutDocument::undoFieldAndPositionOfPropertiesApply()
{
    LayoutDocument doc;
    doc.NewElement(DataField);
    Kxelement *e = doc.elementList.first();
    e->SetScreens(0x1);
    e->SetFieldId(7);
    e->SetPosi(QPoint(20, 30));
    e->SetAttrib(0x2C);

    // As the properties dialog's OK does it: an explicit record, the field
    // with it, then the new position as a step of its own.
    doc.RecordChange(e);
    e->SetFieldId(8);
    editElement(doc, e, [](Kxelement *x) { x->SetPosi(QPoint(60, 70)); });
    QCOMPARE(doc.UndoCount(), 2);

    // The move's snapshot was taken after SetFieldId(8), so undoing it keeps field 8; only the
    // earlier explicit record brings back field 7 and attributes 0x2C.
    doc.UnDo();
    QCOMPARE(e->GetPosi(), QPoint(20, 30));
    QCOMPARE(e->GetFieldId(), 8);
    doc.UnDo();
    QCOMPARE(e->GetFieldId(), 7);
    QCOMPARE(e->GetAttrib(), 0x2Cu);
    QCOMPARE(e->GetPosi(), QPoint(20, 30));
}

void TestLayoutDocument::undoCreationRemovesElement()
{
    LayoutDocument doc;
    doc.NewElement(DataField);
    moveTo(doc, doc.elementList.first(), QPoint(3, 3));
    const int before = doc.UndoCount();

    // A palette drop: new element, creation record, then Cancel.
    const int index = doc.NewElement(SpeakerIcon);
    Kxelement *dropped = doc.elementList.at(index);
    dropped->SetScreens(0x10);
    doc.selectedElements << dropped;
    doc.RecordCreation(dropped);

    QSignalSpy removed(&doc, &LayoutDocument::elementRemoved);
    // Undoing a creation removes the element, drops it from the selection, emits elementRemoved
    // and returns its page mask 0x10; the undo count goes back to what it was before the drop.
    QCOMPARE(doc.UnDo(), 0x10u);
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(doc.UndoCount(), before);
    QVERIFY(!doc.selectedElements.contains(dropped));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<Kxelement *>(), dropped);
    flushDeletes();

    // A creation record of an element that is not last removes only its own element.
    doc.NewElement(DataField);
    doc.NewElement(Dial);
    Kxelement *field = doc.elementList.at(1);
    Kxelement *dial = doc.elementList.at(2);
    // The creation record is of the middle element, so undo removes just that one and the dial
    // moves up to index 1.
    doc.RecordCreation(field);
    doc.UnDo();
    QCOMPARE(doc.elementList.size(), 2);
    QVERIFY(!doc.elementList.contains(field));
    QCOMPARE(doc.elementList.at(1), dial);
    flushDeletes();
}

void TestLayoutDocument::undoAfterClearLayoutTouchesNothingDestroyed()
{
    LayoutDocument doc;
    for (int i = 0; i < 3; ++i) {
        doc.NewElement(DataField);
        moveTo(doc, doc.elementList.at(i), QPoint(10 * i + 1, 5));
    }
    doc.RecordCreation(doc.elementList.at(2));
    // Three moves and a creation record of the last element make four.
    QCOMPARE(doc.UndoCount(), 4);
    doc.ClearLayout();
    doc.NewElement(DataField);
    Kxelement *fresh = doc.elementList.first();
    fresh->SetScreens(0x1);
    // Under the address sanitizer a stale record would show up here.
    QCOMPARE(doc.UnDo(), 0u);
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(fresh->GetPosi(), QPoint(0, 0));
    QCOMPARE(fresh->GetScreens(), 0x1u);

    // An element outside the list is changed, but leaves no record.
    moveTo(doc, fresh, QPoint(4, 4));
    Kxelement stray(DataField, true);
    // ChangeElement still applies the change and returns true for an element outside the list, but
    // only the move of fresh is recorded, so one undo puts fresh back at (0, 0).
    QVERIFY(doc.ChangeElement(&stray, [](Kxelement *x) { x->SetPosi(QPoint(9, 9)); }));
    QCOMPARE(stray.GetPosi(), QPoint(9, 9));
    QCOMPARE(doc.UndoCount(), 1);
    QCOMPARE(doc.UnDo(), 0x1u);   // the move undone
    QCOMPARE(fresh->GetPosi(), QPoint(0, 0));
}

void TestLayoutDocument::undoRefitLeavesNoNewRecord()
{
    LayoutDocument doc;
    doc.SetZoom(1.3666667f);
    doc.NewElement(Dial);
    Kxelement *dial = doc.elementList.first();
    dial->SetScreens(0x1);
    editElement(doc, dial, [](Kxelement *x) { x->SetSize(70, 50); });   // not square until refitted
    editElement(doc, dial, [](Kxelement *x) { x->SetSize(90, 90); });
    QCOMPARE(doc.UndoCount(), 2);
    doc.UnDo();
    // Restored 70 x 50, refitted square; the refit records nothing.
    QCOMPARE(dial->GetSize(), QSize(70, 70));
    QCOMPARE(doc.UndoCount(), 1);
    // Undoing the first size change brings back the dial's default 60 x 60 and empties the undo
    // list.
    doc.UnDo();
    QCOMPARE(dial->GetSize(), QSize(60, 60));
    QCOMPARE(doc.UndoCount(), 0);
}

namespace {
// Each value is one kind of edit that redo must rebuild exactly; Alignment is the one spread over
// two records.
enum class Edit { Move, FieldAndLook, RemoveFromPage, PageAttributes, Creation, Alignment };

// Makes one edit the way the editor's paths do.
void makeEdit(LayoutDocument &doc, Edit edit)
{
    // The test has already added a DataField and a Dial, so both indexes exist.
    Kxelement *first = doc.elementList.at(0);
    Kxelement *second = doc.elementList.at(1);
    switch (edit) {
    case Edit::Move:
        moveTo(doc, first, QPoint(40, 50));
        break;
    case Edit::FieldAndLook:
        editElement(doc, first, [](Kxelement *x) {
            x->SetFieldId(8);
            x->SetAttrib(Attrib::Units | Attrib::FontLarge);
            x->SetRangeMin(-3);
            x->SetRangeMax(7);
        });
        break;
    case Edit::RemoveFromPage:
        editElement(doc, second, [](Kxelement *x) { x->SetScreens(0); });
        break;
    case Edit::PageAttributes:
        // Page 2's name, trigger and last value change in one call, which the test counts as a
        // single record.
        QVERIFY(doc.SetPageAttributes(2, "Thermal", 0x3, 1));
        break;
    case Edit::Creation: {
        const int index = doc.NewElement(SpeakerIcon);
        Kxelement *dropped = doc.elementList.at(index);
        dropped->SetPosi(QPoint(100, 100));
        doc.RecordCreation(dropped);
        // The page is set after the creation record, yet redo must reproduce it, since LayoutBytes
        // after redo is compared with the state after this line.
        dropped->SetScreens(0x8);
        break;
    }
    case Edit::Alignment:
        // Two elements changed outside a group: two records.
        editElement(doc, first, [](Kxelement *x) { x->SetY(200); });
        editElement(doc, second, [](Kxelement *x) { x->SetY(200); });
        break;
    }
}
} // namespace
// Registers Edit with the meta-type system so addColumn<Edit> and QFETCH can carry it.
Q_DECLARE_METATYPE(Edit)

void TestLayoutDocument::redoPutsBackWhatUndoTookBack_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("steps");
    QTest::newRow("move") << Edit::Move << 1;
    QTest::newRow("field, attributes and range") << Edit::FieldAndLook << 1;
    QTest::newRow("remove from its page") << Edit::RemoveFromPage << 1;
    QTest::newRow("page attributes") << Edit::PageAttributes << 1;
    QTest::newRow("palette drop") << Edit::Creation << 1;
    QTest::newRow("two elements aligned") << Edit::Alignment << 2;
}

void TestLayoutDocument::redoPutsBackWhatUndoTookBack()
{
    QFETCH(Edit, edit);
    QFETCH(int, steps);
    LayoutDocument doc;
    // A DataField and a Dial on pages 0 and 1, at y 120 and 220 since the list holds 1 then 2
    // elements when each is placed; set directly, these leave the undo list empty.
    for (int kind : {int(DataField), int(Dial)}) {
        Kxelement *e = doc.elementList.at(doc.NewElement(kind));
        e->SetFieldId(7);
        e->SetScreens(0x3);
        e->SetPosi(QPoint(10, 20 + 100 * doc.elementList.size()));
    }
    doc.page(1).strPageName = "Cruise";
    doc.page(1).iTrigger = 0x4;
    QCOMPARE(doc.UndoCount(), 0);
    // The whole layout as it is saved: elements, their pages and the page attributes.
    const QByteArray before = LayoutBytes(doc);

    makeEdit(doc, edit);
    const QByteArray after = LayoutBytes(doc);
    QVERIFY(after != before);
    QCOMPARE(doc.UndoCount(), steps);

    // Two rounds show that a redone edit can be undone and redone again: after the undos the
    // layout matches the saved form from before byte for byte, after the redos the one from after,
    // with nothing left to redo.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < steps; ++i)
            doc.UnDo();
        flushDeletes();
        QCOMPARE(LayoutBytes(doc), before);
        QVERIFY(doc.undoStack()->canRedo());
        for (int i = 0; i < steps; ++i)
            doc.ReDo();
        QCOMPARE(LayoutBytes(doc), after);
        QVERIFY(!doc.undoStack()->canRedo());
    }
}

void TestLayoutDocument::nudgesOfTheSameElementsAreOneStep()
{
    LayoutDocument doc;
    Kxelement *a = doc.elementList.at(doc.NewElement(DataField));
    Kxelement *b = doc.elementList.at(doc.NewElement(DataField));
    a->SetScreens(0x1);
    b->SetScreens(0x1);
    // Drops any record the setup may have left, so the count starts at zero.
    doc.ClearUndo();
    const QPoint aStart = a->GetPosi();
    const QPoint bStart = b->GetPosi();
    auto nudge = [&](QList<Kxelement *> which, QPoint by) {
        // Moves made between BeginNudge and EndNudge form one group; a group on the same elements
        // as the newest one joins it, so three nudges of a and b make one record with a net (2,
        // 1).
        doc.BeginNudge();
        for (Kxelement *e : which)
            moveTo(doc, e, e->GetPosi() + by);
        doc.EndNudge();
    };
    nudge({a, b}, QPoint(1, 0));
    nudge({a, b}, QPoint(1, 0));
    nudge({a, b}, QPoint(0, 1));
    QCOMPARE(doc.UndoCount(), 1);
    // A nudge that moves nothing (the edge of the screen) leaves no record.
    doc.BeginNudge();
    doc.EndNudge();
    QCOMPARE(doc.UndoCount(), 1);
    // Another set of elements is another step.
    nudge({a}, QPoint(1, 0));
    QCOMPARE(doc.UndoCount(), 2);
    // Undoing a's own nudge leaves the merged (2, 1); the next undo takes both back to their start
    // at once, and redo moves both by (2, 1) together.
    doc.UnDo();
    QCOMPARE(a->GetPosi(), aStart + QPoint(2, 1));
    doc.UnDo();
    QCOMPARE(a->GetPosi(), aStart);
    QCOMPARE(b->GetPosi(), bStart);
    doc.ReDo();
    QCOMPARE(a->GetPosi(), aStart + QPoint(2, 1));
    QCOMPARE(b->GetPosi(), bStart + QPoint(2, 1));
}

void TestLayoutDocument::modifiedFollowsTheSavedState()
{
    LayoutDocument doc;
    Kxelement *e = doc.elementList.at(doc.NewElement(DataField));
    e->SetScreens(0x1);
    moveTo(doc, e, QPoint(5, 5));
    QVERIFY(doc.IsModified());
    // The current undo position becomes the saved one; IsModified then tells whether undo or redo
    // has left it, in either direction.
    doc.SetModified(false);   // saved
    moveTo(doc, e, QPoint(6, 6));
    QVERIFY(doc.IsModified());
    doc.UnDo();
    QVERIFY(!doc.IsModified());   // back where it was saved
    doc.UnDo();
    QVERIFY(doc.IsModified());
    doc.ReDo();
    QVERIFY(!doc.IsModified());
    doc.ReDo();
    QVERIFY(doc.IsModified());
    // A new edit after an Undo drops what could have been redone.
    doc.UnDo();
    // The new record replaces the redo branch at the same depth, yet the document differs from the
    // saved state, and undoing it returns there.
    moveTo(doc, e, QPoint(9, 9));
    QVERIFY(!doc.undoStack()->canRedo());
    QVERIFY(doc.IsModified());
    doc.UnDo();
    QVERIFY(!doc.IsModified());
}

void TestLayoutDocument::cancelledDropLeavesNoRedo()
{
    LayoutDocument doc;
    Kxelement *kept = doc.elementList.at(doc.NewElement(DataField));
    kept->SetScreens(0x1);
    moveTo(doc, kept, QPoint(3, 3));
    doc.SetModified(false);
    const int index = doc.NewElement(Dial);
    Kxelement *dropped = doc.elementList.at(index);
    doc.RecordCreation(dropped);
    // The page is set after the creation record; the record alone already makes the document
    // modified.
    dropped->SetScreens(0x1);
    QVERIFY(doc.IsModified());

    QSignalSpy removed(&doc, &LayoutDocument::elementRemoved);
    // Removes the dropped element together with its creation record, so nothing is left to redo,
    // one record stays, and the document is back at its saved state.
    doc.DiscardLastCreation();
    flushDeletes();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<Kxelement *>(), dropped);
    QCOMPARE(doc.elementList, QList<Kxelement *>{kept});
    QVERIFY(!doc.undoStack()->canRedo());
    QCOMPARE(doc.UndoCount(), 1);
    QVERIFY(!doc.IsModified());
    // What was there before the drop is still undone as before.
    doc.UnDo();
    QCOMPARE(kept->GetPosi(), QPoint(0, 0));
}

// QTEST_MAIN provides main(), creating the application object and running each private slot in
// declaration order.
QTEST_MAIN(TestLayoutDocument)
#include "tst_layoutdocument.moc"
