// Everyday editing in the main window, driven by real mouse and key events:
// selecting with the band, Select All and Escape; copy, cut, paste and
// duplicate through the system clipboard; the page mask of a selection; the
// menus' keys, mnemonics and undo texts.
#include "editorenvironment.h"

#include "canvas/screenlayout.h"
#include "canvas/screenlayoutprops.h"
#include "editing/elementclipboard.h"
#include "mainwindow/layoutcheckpanel.h"
#include "mainwindow/pagemaskdialog.h"
#include "mainwindow/screenthumb.h"
#include "document/layoutfile.h"
#include "document/layoutcheck.h"
#include "link/commandsenderhost.h"
#include "canvas/kxelementprop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QTabWidget>
#include <QLineEdit>
#include <QToolTip>
#include <QListWidget>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QImage>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

// QTest moves the cursor rather than sending a move; the canvas needs the event itself.
void moveTo(QWidget *w, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event carries no changed button but Left held in its buttons, as a move in the middle of
    // a drag; the modifiers go along so that a Shift or Ctrl band sees them on every move, not
    // only on the press and release.
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

// Presses at from, moves to the integer midpoint and then to to, and releases there, all with the
// same modifiers. Example: from (470, 100) to (10, 10) passes through (240, 55) on the way.
void band(QWidget *w, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(w, Qt::LeftButton, modifiers, from);
    moveTo(w, (from + to) / 2, modifiers);
    moveTo(w, to, modifiers);
    QTest::mouseRelease(w, Qt::LeftButton, modifiers, to);
}

// Canvas point inside an element.
// The zoom of the window under test's canvases.
float shownZoom = 1.0f;

// The point is found at shownZoom, so it is right only after init has read the zoom of the window
// under test; the (10, 10) offset is in canvas pixels, not instrument pixels.
QPoint inside(const Kxelement *e)
{
    return CanvasItem(*e, shownZoom).screenPos() + QPoint(10, 10);
}

// Keeps the order of the list given, so a comparison with a list of expected points is also a
// check of that order.
QList<QPoint> positionsOf(const QList<Kxelement *> &elements)
{
    QList<QPoint> positions;
    for (const Kxelement *e : elements)
        positions.append(e->GetPosi());
    return positions;
}

// A point inside the template's outline (its centre is outside the notched tape).
QPoint insidePoint(const CanvasItem &item)
{
    // Walks the outline's bounding box row by row from the top left, one pixel in from each edge,
    // and returns the first point the shape contains. The point is relative to the item, which is
    // why callers add screenPos(); an outline with no such point gives (0, 0).
    const QPainterPath shape = item.shape();
    const QRectF box = shape.boundingRect();
    for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y)
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x)
            if (shape.contains(QPointF(x, y)))
                return QPoint(x, y);
    return QPoint();
}

// Unlike QTest's helpers, the caller sets both the button that changed and the buttons held, so a
// press, moves with Left held and a release with no buttons can be sent to a widget that is not
// the canvas.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// init builds a new shown window and new elements before each test function and cleanup deletes
// them after, so the element pointers are good only inside one test function and each test starts
// with an empty undo stack and clipboard.
class TestEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bandSelects_data();
    void bandSelects();
    void ctrlClickToggles();
    void selectAllAndEscape();

    void copiesLandOffsetOnCurrentPage_data();
    void copiesLandOffsetOnCurrentPage();
    void copiesAreSeen_data();
    void copiesAreSeen();
    void cutAndPasteKeepPages_data();
    void cutAndPasteKeepPages();
    void cutAndPasteOfAWholePageGivesItBack();
    void pasteOffersOnlyWhatItCanPaste();
    void propertiesPagesDropHiddenSelection();
    void copyPageKeepsSharedElementsShared();
    void cutTakesOffAndPasteBrings();
    void clipboardCarriesLayoutXml();
    void showOnPagesIsOneStep();
    void showOnPagesKeepsPagesLeftAlone();

    void thumbnailsShowThePages();
    void pageMenuAndContextMenu();
    void pagesMoveSwapAndCopy_data();
    void pagesMoveSwapAndCopy();

    void dragSnaps_data();
    void dragSnaps();

    void paletteTemplatesHaveTips();
    void newElementDialogBesideOnFieldTab();

    void checkBeforeSending_data();
    void checkBeforeSending();

    void menusFollowDesktopConventions();
    void undoTextsNameTheCommand_data();
    void undoTextsNameTheCommand();
    void quitKeyCloses();

private:
    // Set up once for the whole run in initTestCase; only its settings are reset before each test.
    EditorEnvironment env;
    // Made anew in init and dropped in cleanup, so seen holds only the messages of the test that
    // is running.
    std::unique_ptr<MessageRecorder> messages;
    // Owned here and deleted in cleanup.
    MainWindow *window = nullptr;
    // Three elements on page 0, one on page 1 only.
    Kxelement *a = nullptr;
    // b sits at (100, 0) and c at (0, 200), both on page 0 only until a test changes their masks.
    Kxelement *b = nullptr;
    Kxelement *c = nullptr;
    // Stands at (0, 0) like a but with page mask 0x2, so what tells the two apart is the page, not
    // the place.
    Kxelement *other = nullptr;
};

// Runs once, before init, for every test function.
void TestEditing::initTestCase()
{
    QVERIFY(env.setUp());
    // Registered so that signals with element pointers in their arguments can be recorded by
    // QSignalSpy.
    qRegisterMetaType<Kxelement *>();
}

// Settings are reset before the window is made, so the window starts from the defaults rather than
// from choices an earlier test saved, such as the snap grid.
void TestEditing::init()
{
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    window = newShownWindow();
    // Kept in the file-wide variable read by inside(), so points found later match this window's
    // canvases.
    shownZoom = window->document().Zoom();
    QVERIFY(window);
    LayoutDocument &doc = window->document();
    a = addElement(doc, DataField, QPoint(0, 0), 0x1);
    b = addElement(doc, DataField, QPoint(100, 0), 0x1);
    c = addElement(doc, DataField, QPoint(0, 200), 0x1);
    other = addElement(doc, DataField, QPoint(0, 0), 0x2);
    // Adding the four elements must not count as edits: each test expects UndoCount() to start at
    // 0.
    doc.ClearUndo();
    // Leaves the paste action disabled at the start and keeps an earlier test's copy from being
    // pasted.
    QApplication::clipboard()->clear();
}

void TestEditing::cleanup()
{
    delete window;
    window = nullptr;
    messages.reset();
}

void TestEditing::bandSelects_data()
{
    // Each letter is one click, the first plain and the rest with Shift, so "AC" selects A and
    // then adds C.
    QTest::addColumn<QString>("before");      // selected first, by clicks ("AB": A, then Shift-click B)
    QTest::addColumn<bool>("referenceB");     // B Shift-clicked once more: the reference
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    // 2 marks the reference element and 1 any other selected element, as SelectionMark reports
    // them.
    QTest::addColumn<int>("referenceState");  // B's state afterwards
    // The band runs from empty canvas over A and B, not C.
    QTest::newRow("plain band selects what it touches") << "" << false << int(Qt::NoModifier) << "AB" << 1;
    QTest::newRow("plain band replaces") << "C" << false << int(Qt::NoModifier) << "AB" << 1;
    QTest::newRow("Shift adds") << "C" << false << int(Qt::ShiftModifier) << "ABC" << 1;
    // A and C are selected; the Ctrl band over A and B turns A off and B on, which leaves B and C.
    QTest::newRow("Ctrl toggles") << "AC" << false << int(Qt::ControlModifier) << "BC" << 1;
    QTest::newRow("reference survives Shift") << "BC" << true << int(Qt::ShiftModifier) << "ABC" << 2;
    // The band replaces the selection with A and B, yet B, already the reference, keeps mark 2
    // because it stays selected.
    QTest::newRow("reference survives a band over it") << "BC" << true << int(Qt::NoModifier) << "AB" << 2;
}

void TestEditing::bandSelects()
{
    QFETCH(QString, before);
    QFETCH(bool, referenceB);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(int, referenceState);
    ScreenLayout *canvas = window->pageCanvas(0);
    // The hash is read both ways: value() turns a letter into an element, key() turns an element
    // back into its letter.
    const QHash<QChar, Kxelement *> named{{'A', a}, {'B', b}, {'C', c}};
    for (int i = 0; i < before.size(); ++i)
        QTest::mouseClick(canvas, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ShiftModifier,
                          inside(named.value(before.at(i))));
    // B is selected already at this point; this second Shift-click on it is what makes it the
    // reference.
    if (referenceB)
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, inside(b));
    QCOMPARE(window->document().selectedElements.size(), before.size());
    if (referenceB)
        QCOMPARE(window->document().SelectionMark(b), 2);

    // MultiSelect's first argument is the number of elements selected once the band is done.
    QSignalSpy multi(canvas, &ScreenLayout::MultiSelect);
    // From empty canvas right of B to a point inside A: touches A and B.
    band(canvas, QPoint(470, 100), inside(a), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(multi.count(), 1);
    QCOMPARE(multi.first().at(0).toInt(), after.size());
    QList<Kxelement *> expected;
    // The expected list is built in the order a, b, c whatever order the letters have, so the
    // selection must come out in the document's order.
    for (Kxelement *e : {a, b, c})
        if (after.contains(named.key(e)))
            expected.append(e);
    QCOMPARE(window->document().selectedElements, expected);
    // A mark is non-zero exactly for the selected elements, so what the canvas shows cannot drift
    // from the selection kept.
    for (Kxelement *e : {a, b, c})
        QCOMPARE(window->document().SelectionMark(e) != 0, expected.contains(e));
    QCOMPARE(window->document().SelectionMark(other), 0);
    // Checked only where B ends selected; otherwise its mark is 0 by the check above.
    if (after.contains('B'))
        QCOMPARE(window->document().SelectionMark(b), referenceState);
    // Selecting is no edit.
    QCOMPARE(window->document().UndoCount(), 0);
    QVERIFY(!window->document().IsModified());

    // A click on empty canvas clears it.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(470, 600));
    QVERIFY(window->document().selectedElements.isEmpty());
    for (Kxelement *e : {a, b, c})
        QCOMPARE(window->document().SelectionMark(e), 0);
    // An alignment command needs a selection, so the action follows the selection going empty.
    QVERIFY(!window->alignTopAction->isEnabled());
}

// Ctrl-click on C adds it to A; Ctrl-click on A then takes A out and leaves C alone selected, with
// A's mark cleared.
void TestEditing::ctrlClickToggles()
{
    ScreenLayout *canvas = window->pageCanvas(0);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, inside(c));
    QCOMPARE(window->document().selectedElements, (QList<Kxelement *>{a, c}));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, inside(a));
    QCOMPARE(window->document().selectedElements, QList<Kxelement *>{c});
    QCOMPARE(window->document().SelectionMark(a), 0);
    // Nothing moved, nothing recorded.
    QCOMPARE(positionsOf({a, c}), (QList<QPoint>{QPoint(0, 0), QPoint(0, 200)}));
    QCOMPARE(window->document().UndoCount(), 0);
}

// Select All takes only the elements on the current page, so other, which is on page 1 only, stays
// out; the align and copy actions follow the selection both ways.
void TestEditing::selectAllAndEscape()
{
    QTest::keySequence(window, QKeySequence::SelectAll);
    QCOMPARE(window->document().selectedElements, (QList<Kxelement *>{a, b, c}));
    QCOMPARE(window->document().SelectionMark(other), 0);
    QVERIFY(window->alignHeightAction->isEnabled());
    QVERIFY(window->copyAction->isEnabled());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->document().selectedElements.isEmpty());
    QCOMPARE(window->document().SelectionMark(a) | window->document().SelectionMark(b) | window->document().SelectionMark(c), 0);
    QVERIFY(!window->alignTopAction->isEnabled());
    QVERIFY(!window->copyAction->isEnabled());

    // On page 1 Select All takes page 1's element only.
    QTest::mouseClick(window->thumbnail(1), Qt::LeftButton);
    QTest::keySequence(window, QKeySequence::SelectAll);
    QCOMPARE(window->document().selectedElements, QList<Kxelement *>{other});
}

// The offset is (10, 10) where the copies land on the page of their originals, and (0, 0) on a
// page where nothing stands.
void TestEditing::copiesLandOffsetOnCurrentPage_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<QPoint>("offset");   // where the copies land from their originals
    QTest::newRow("copy, paste on the same page") << "paste" << 0 << QPoint(10, 10);
    // Nothing is in the way there: the copies keep their places.
    QTest::newRow("copy, paste on another page") << "paste" << 5 << QPoint(0, 0);
    QTest::newRow("duplicate") << "duplicate" << 0 << QPoint(10, 10);
}

void TestEditing::copiesLandOffsetOnCurrentPage()
{
    QFETCH(QString, how);
    QFETCH(int, toPage);
    QFETCH(QPoint, offset);
    LayoutDocument &doc = window->document();
    // A field and attributes of their own on a show that a copy takes them over, not the defaults
    // of a new field; the undo stack is cleared again so that only the paste or duplicate is
    // counted.
    a->SetFieldId(fieldCatalog.records().first().Id);
    a->SetAttrib(0x48);
    doc.ClearUndo();
    ScreenLayout *canvas = window->pageCanvas(0);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, inside(c));
    QCOMPARE(window->document().selectedElements, (QList<Kxelement *>{a, c}));

    // Copy, then a click on a thumbnail when the target is another page, then Paste: the copies go
    // to whichever page is current at the paste.
    if (how == "paste") {
        QTest::keySequence(window, QKeySequence::Copy);
        QCOMPARE(doc.UndoCount(), 0);   // copying changes nothing
        if (toPage != 0)
            QTest::mouseClick(window->thumbnail(toPage), Qt::LeftButton);
        QTest::keySequence(window, QKeySequence::Paste);
    } else {
        // Ctrl+D duplicates onto the same page with no clipboard between.
        QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
    }
    // Four elements plus two copies, appended at the end of the list in the order of their
    // originals: a's copy first, then c's.
    QCOMPARE(doc.elementList.size(), 6);
    const QList<Kxelement *> copies = doc.elementList.mid(4);
    QCOMPARE(positionsOf(copies), (QList<QPoint>{offset, QPoint(0, 200) + offset}));
    for (Kxelement *copy : copies) {
        // A copy shows on the page it landed on only, whatever pages its original had; for page 5
        // the mask is 1u << 5, that is 0x20.
        QCOMPARE(copy->GetScreens(), 1u << toPage);
        QCOMPARE(copy->GetKind(), int(DataField));
    }
    QCOMPARE(copies.at(0)->GetFieldId(), a->GetFieldId());
    QCOMPARE(copies.at(0)->GetAttrib(), a->GetAttrib());
    QCOMPARE(copies.at(1)->GetSize(), c->GetSize());
    // The copies are the selection now, on the page they landed on.
    QCOMPARE(window->document().selectedElements, copies);
    QCOMPARE(window->document().SelectionMark(a), 0);
    // The originals stay.
    QCOMPARE(positionsOf({a, c}), (QList<QPoint>{QPoint(0, 0), QPoint(0, 200)}));

    // One step, named; Undo takes both away, Redo brings both back.
    QCOMPARE(doc.UndoCount(), 1);
    // The undo text names the command, so the step is recorded as one Paste or one Duplicate, not
    // as two insertions.
    QCOMPARE(window->undoAction->text(), how == "paste" ? QStringLiteral("&Undo Paste") : QStringLiteral("&Undo Duplicate"));
    QTest::keySequence(window, QKeySequence::Undo);
    QCOMPARE(doc.elementList.size(), 4);
    QCOMPARE(doc.elementList, (QList<Kxelement *>{a, b, c, other}));
    // Ctrl+Y is taken as Redo here, and the redone copies come back at the same places and on the
    // same page.
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(doc.elementList.size(), 6);
    QCOMPARE(positionsOf(doc.elementList.mid(4)), (QList<QPoint>{offset, QPoint(0, 200) + offset}));
    QCOMPARE(doc.elementList.at(4)->GetScreens(), 1u << toPage);
}

void TestEditing::copiesAreSeen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("times");
    // c is put where its right and bottom edges meet the screen's, so a copy moved on by the usual
    // offset would stick out.
    QTest::addColumn<bool>("atEdge");   // the original in the screen's bottom right corner
    QTest::newRow("duplicate at the edge") << "duplicate" << 1 << true;
    QTest::newRow("duplicate three times at the edge") << "duplicate" << 3 << true;
    QTest::newRow("paste twice") << "paste" << 2 << false;
    QTest::newRow("paste three times at the edge") << "paste" << 3 << true;
}

void TestEditing::copiesAreSeen()
{
    QFETCH(QString, how);
    QFETCH(int, times);
    QFETCH(bool, atEdge);
    LayoutDocument &doc = window->document();
    // InstrumentWidth less the width, InstrumentHeight less the height: the farthest place where c
    // is still whole on the screen.
    if (atEdge)
        c->SetPosi(QPoint(InstrumentWidth - c->GetSize().width(), InstrumentHeight - c->GetSize().height()));
    // The argument is a page mask: 1 asks page 0, where c stands, to be drawn again at its new
    // place.
    doc.RefreshPages(1);
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(c));
    QCOMPARE(window->document().selectedElements, QList<Kxelement *>{c});
    QTest::keySequence(window, QKeySequence::Copy);
    // Each paste or duplicate makes another copy of c, so three rounds give 4 + 3 elements.
    for (int i = 0; i < times; ++i) {
        if (how == "paste")
            QTest::keySequence(window, QKeySequence::Paste);
        else
            QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
    }
    QCOMPARE(doc.elementList.size(), 4 + times);
    // No element of page 0 lies exactly on another, and each stays on the screen.
    QList<QPoint> seen;
    // Only elements with bit 0 set, those of page 0, are checked; other shares a's place but is on
    // page 1 only and is skipped.
    for (const Kxelement *element : qAsConst(doc.elementList)) {
        if (!(element->GetScreens() & 1u))
            continue;
        QVERIFY2(!seen.contains(element->GetPosi()),
                 qPrintable(QStringLiteral("two elements at (%1, %2)").arg(element->GetPosi().x()).arg(element->GetPosi().y())));
        seen.append(element->GetPosi());
        QVERIFY(element->GetPosi().x() + element->GetSize().width() <= InstrumentWidth);
        QVERIFY(element->GetPosi().y() + element->GetSize().height() <= InstrumentHeight);
    }
    // Placing the copies must go without a warning to the pilot.
    QVERIFY(messages->seen.isEmpty());
}

void TestEditing::cutAndPasteKeepPages_data()
{
    // "cut" leaves b with no page and "copy" leaves it where it was, which decides where the
    // pasted element lands.
    QTest::addColumn<QString>("how");        // "cut" or "copy"
    QTest::addColumn<int>("pasteOn");
    QTest::addColumn<unsigned>("pages");     // of the pasted element
    QTest::addColumn<QPoint>("position");    // of the pasted element
    // b is at (100, 0) on pages 0 and 1.
    QTest::newRow("cut, paste on a page it was on") << "cut" << 0 << 0x3u << QPoint(100, 0);
    QTest::newRow("cut, paste on its other page") << "cut" << 1 << 0x3u << QPoint(100, 0);
    // On a page it was never on, the pasted element gets that page alone: page 2 gives 0x4.
    QTest::newRow("cut, paste on another page") << "cut" << 2 << 0x4u << QPoint(100, 0);
    // The original still stands on page 0, so the copy moves on by (10, 10), yet keeps both of the
    // original's pages.
    QTest::newRow("copy, paste on a page it is on") << "copy" << 0 << 0x3u << QPoint(110, 10);
    QTest::newRow("copy, paste on another page") << "copy" << 2 << 0x4u << QPoint(100, 0);
}

void TestEditing::cutAndPasteKeepPages()
{
    QFETCH(QString, how);
    QFETCH(int, pasteOn);
    QFETCH(unsigned, pages);
    QFETCH(QPoint, position);
    LayoutDocument &doc = window->document();
    // b on pages 0 and 1; both pages are drawn again so that the canvas of page 0 shows it before
    // the click.
    b->SetScreens(0x3);
    doc.RefreshPages(0x3);
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(b));
    QTest::keySequence(window, how == "cut" ? QKeySequence::Cut : QKeySequence::Copy);
    // A cut leaves the element in the list with mask 0 rather than taking it out of the document.
    if (how == "cut") {
        QCOMPARE(b->GetScreens(), 0u);
        // The pilot sees page 0 only: the status bar says where else it went from.
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Removed from 2 pages"));
    }
    if (pasteOn != 0)
        QTest::mouseClick(window->thumbnail(pasteOn), Qt::LeftButton);
    QTest::keySequence(window, QKeySequence::Paste);
    // The pasted element is appended as a new element, not b brought back.
    Kxelement *pasted = doc.elementList.last();
    QVERIFY(pasted != b);
    QCOMPARE(pasted->GetScreens(), pages);
    QCOMPARE(pasted->GetPosi(), position);
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{pasted});
}

void TestEditing::cutAndPasteOfAWholePageGivesItBack()
{
    if (!QFile::exists(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl")))
        QSKIP("the example layout is not there");
    QVERIFY(window->Load(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl")));
    LayoutDocument &doc = window->document();
    // What each page shows, as the instrument would be sent it.
    const auto shown = [&doc] {
        QList<QStringList> pages;
        for (int page = 0; page < PageCount; ++page) {
            QStringList elements;
            for (const Kxelement *e : qAsConst(doc.elementList))
                if (e->GetScreens() & (1u << page))
                    elements.append(QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                                        .arg(e->GetKind()).arg(e->GetPosi().x()).arg(e->GetPosi().y())
                                        .arg(e->GetSize().width()).arg(e->GetSize().height())
                                        .arg(e->GetFieldId()).arg(e->GetAttrib()));
            elements.sort();
            pages.append(elements);
        }
        return pages;
    };
    const QList<QStringList> before = shown();
    // The union of the masks of every element on page 0; if it were 1 alone, page 0 would share
    // nothing and the test would not reach shared elements.
    unsigned sharedPages = 0;
    for (const Kxelement *e : qAsConst(doc.elementList))
        if (e->GetScreens() & 1u)
            sharedPages |= e->GetScreens();
    QVERIFY2(sharedPages != 1u, "the example's first page shares elements with other pages");

    QTest::mouseClick(window->thumbnail(0), Qt::LeftButton);
    QTest::keySequence(window, QKeySequence::SelectAll);
    QTest::keySequence(window, QKeySequence::Cut);
    // The number of pages named is the population count of the union; with a union of 0x7 the
    // message says 3 pages.
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Removed from %1 pages").arg(qPopulationCount(sharedPages)));
    // After the cut page 0 is empty, and Paste onto it must bring back every page exactly as it
    // was, the pages the elements shared included.
    QVERIFY(shown().at(0).isEmpty());
    QTest::keySequence(window, QKeySequence::Paste);
    QCOMPARE(shown(), before);
}

void TestEditing::pasteOffersOnlyWhatItCanPaste()
{
    LayoutDocument &doc = window->document();
    // A clipboard that holds only an image offers nothing to paste.
    QVERIFY(!window->pasteAction->isEnabled());   // the clipboard is empty
    auto *picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    QVERIFY(!window->pasteAction->isEnabled());

    // Any text offers Paste; text that is no layout then pastes nothing, shows one warning and
    // leaves the document unmodified.
    QApplication::clipboard()->setText(QStringLiteral("Thermal at the ridge"));
    QVERIFY(window->pasteAction->isEnabled());
    QTest::keySequence(window, QKeySequence::Paste);
    QCOMPARE(doc.elementList.size(), 4);
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    QVERIFY(!doc.IsModified());

    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::keySequence(window, QKeySequence::Copy);
    // Copying elements onto the clipboard offers Paste again.
    QVERIFY(window->pasteAction->isEnabled());
}

void TestEditing::propertiesPagesDropHiddenSelection()
{
    LayoutDocument &doc = window->document();
    // other is on page 1 only, with a field so that OK is taken.
    other->SetFieldId(fieldCatalog.records().first().Id);
    // Page 1 is made current first, so that the click lands on the canvas that shows other.
    QTest::mouseClick(window->thumbnail(1), Qt::LeftButton);
    QTest::mouseClick(window->pageCanvas(1), Qt::LeftButton, Qt::NoModifier, inside(other));
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{other});
    window->propertiesAction->trigger();
    KxelementProp *dialog = window->findChild<KxelementProp *>();
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QTabWidget *>("tabs")->setCurrentWidget(dialog->findChild<QWidget *>("pagesTab"));
    // Each click toggles a box: page 1 is taken off and page 2 put on, which leaves mask 0x4.
    dialog->findChild<QCheckBox *>("pageCheck1")->click();
    dialog->findChild<QCheckBox *>("pageCheck2")->click();
    dialog->findChild<QPushButton *>("okButton")->click();
    QCOMPARE(other->GetScreens(), 0x4u);
    // Page 1 shows nothing now: nothing there may be moved or deleted.
    QVERIFY(doc.selectedElements.isEmpty());
    // Arrow keys and Delete act on the selection, which must be empty now, so other keeps both its
    // place and its pages.
    const QPoint where = other->GetPosi();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(other->GetPosi(), where);
    QCOMPARE(other->GetScreens(), 0x4u);
}

void TestEditing::copyPageKeepsSharedElementsShared()
{
    LayoutDocument &doc = window->document();
    // b shows on every page, so page 3 has it before the page is duplicated onto it.
    b->SetScreens(AllPagesMask);
    doc.ClearUndo();
    // Elements of page 0 that are not yet on page 3 get copies there; b is on page 3 already and
    // gets none, so 4 + 2 elements make 6.
    doc.DuplicatePage(0, 3, QStringLiteral("Copy Page"));
    QCOMPARE(b->GetScreens(), AllPagesMask);
    // a and c are copied onto page 3; b shows there already and stays one element.
    QCOMPARE(doc.elementList.size(), 6);
    int onPage3 = 0;
    for (const Kxelement *e : qAsConst(doc.elementList))
        onPage3 += (e->GetScreens() & 0x8) ? 1 : 0;
    QCOMPARE(onPage3, 3);
}

void TestEditing::cutTakesOffAndPasteBrings()
{
    LayoutDocument &doc = window->document();
    // 0x9 is bits 0 and 3.
    b->SetScreens(0x9);   // on pages 0 and 3
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(b));
    QTest::keySequence(window, QKeySequence::Cut);
    QCOMPARE(b->GetScreens(), 0u);
    QCOMPARE(doc.UndoCount(), 1);
    QCOMPARE(window->undoAction->text(), QStringLiteral("&Undo Cut"));
    // The elements go to the clipboard in the editor's own format, not only as text.
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(ElementsMimeType)));

    QTest::mouseClick(window->thumbnail(2), Qt::LeftButton);
    QTest::keySequence(window, QKeySequence::Paste);
    QCOMPARE(doc.UndoCount(), 2);
    Kxelement *pasted = doc.elementList.last();
    QCOMPARE(pasted->GetScreens(), 0x4u);
    // Nothing stands on page 2, so the pasted element keeps b's place, (100, 0), and has page 2
    // alone.
    QCOMPARE(pasted->GetPosi(), QPoint(100, 0));

    // Two undos, Paste and then Cut: the pasted element leaves the list and b gets its pages 0 and
    // 3 back.
    window->undoAction->trigger();
    window->undoAction->trigger();
    QCOMPARE(doc.elementList.size(), 4);
    QCOMPARE(b->GetScreens(), 0x9u);
}

void TestEditing::clipboardCarriesLayoutXml()
{
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(b));
    QTest::keySequence(window, QKeySequence::Copy);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QByteArray xml = data->data(QString::fromLatin1(ElementsMimeType));
    // b is copied as a layout document with one Object whose X is b's x, 100.
    QVERIFY(xml.startsWith("<ZephrotecLayout"));
    QCOMPARE(xml.count("<Object "), 1);
    QVERIFY(xml.contains("X=\"100\""));
    // A text editor gets the same XML.
    QCOMPARE(data->text().toUtf8(), xml);

    // XML written in a text editor and copied from there pastes as elements too.
    QApplication::clipboard()->setText(QStringLiteral(
        "<ZephrotecLayout><Object ID=\"1\" X=\"50\" Y=\"60\" W=\"80\" H=\"29\" Screens=\"1\"/>"
        "<Object ID=\"1\" X=\"50\" Y=\"100\" W=\"80\" H=\"29\" Screens=\"1\"/></ZephrotecLayout>"));
    QTest::keySequence(window, QKeySequence::Paste);
    LayoutDocument &doc = window->document();
    QCOMPARE(doc.elementList.size(), 6);
    // Nothing is in their way: they land where the XML puts them.
    QCOMPARE(positionsOf(doc.elementList.mid(4)), (QList<QPoint>{QPoint(50, 60), QPoint(50, 100)}));

    // Text that is no layout pastes nothing and records nothing.
    QApplication::clipboard()->setText(QStringLiteral("hello <b>there"));
    const int steps = doc.UndoCount();
    QTest::keySequence(window, QKeySequence::Paste);
    QCOMPARE(doc.elementList.size(), 6);
    QCOMPARE(doc.UndoCount(), steps);
}

void TestEditing::showOnPagesIsOneStep()
{
    LayoutDocument &doc = window->document();
    // a is on page 0 alone and c on pages 0 and 2, so page 0 is the only page both show.
    c->SetScreens(0x5);
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::ShiftModifier, inside(c));
    QCOMPARE(window->document().selectedElements.size(), 2);
    // The ampersand in the name tests that a page label shows it as a character and not as a
    // mnemonic.
    doc.page(2).strPageName = QStringLiteral("Thermal & climb");

    QList<bool> offered;
    QStringList labels;
    // The dialog is modal and the trigger below does not return until it closes; the zero timer
    // fires inside the dialog's own event loop, reads what it offers and then clicks as the pilot
    // would.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<PageMaskDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QCheckBox *box : dialog->pageBoxes()) {
            offered.append(box->checkState() == Qt::Checked);
            labels.append(box->text());
        }
        // Page 0 off, pages 2 and 7 on.
        for (int page : {0, 2, 7})
            QTest::mouseClick(dialog->pageBoxes().at(page), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, dialog->pageBoxes().at(page)->height() / 2));
        QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // Page 0 is ticked off, page 2 turned from partial to ticked and page 7 ticked on: both
    // elements end on pages 2 and 7, mask 0x84.
    window->showOnPagesAction->trigger();
    QCOMPARE(offered.size(), PageCount);
    // Pages are offered by their names where they have one.
    QCOMPARE(labels.at(2), QStringLiteral("Page 2: Thermal && climb"));
    QCOMPARE(labels.at(3), QStringLiteral("Page 3"));
    // Only the page both show is ticked at first.
    QCOMPARE(offered.count(true), 1);
    QVERIFY(offered.at(0));
    QCOMPARE(a->GetScreens(), 0x84u);
    QCOMPARE(c->GetScreens(), 0x84u);
    // Both elements change in a single undo step, and the Undo below gives each its own mask back,
    // 0x1 and 0x5.
    QCOMPARE(doc.UndoCount(), 1);
    // Page 0 shows neither any more: nothing is selected there.
    QVERIFY(window->document().selectedElements.isEmpty());
    window->undoAction->trigger();
    QCOMPARE(a->GetScreens(), 0x1u);
    QCOMPARE(c->GetScreens(), 0x5u);
}

void TestEditing::showOnPagesKeepsPagesLeftAlone()
{
    // Two elements on different pages: a box the pilot does not touch must not
    // take a page from the one element that is on it.
    LayoutDocument &doc = window->document();
    c->SetScreens(0x5);
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::ShiftModifier, inside(c));
    QCOMPARE(window->document().selectedElements.size(), 2);

    // The first round closes the dialog with nothing touched, the second ticks page 7 only; the
    // undo count is not reset between them, so 1 after the second round is that one tick.
    for (bool bTickPage7 : {false, true}) {
        Qt::CheckState page2 = Qt::Unchecked;
        // The lambda holds page2 and bTickPage7 by reference; this works because the trigger below
        // runs the dialog to its end before the loop goes on.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<PageMaskDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            page2 = dialog->pageBoxes().at(2)->checkState();
            if (bTickPage7)
                QTest::mouseClick(dialog->pageBoxes().at(7), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(4, dialog->pageBoxes().at(7)->height() / 2));
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        window->showOnPagesAction->trigger();
        // Page 7 is added to both, and each keeps its own other pages: 0x1 becomes 0x81 and 0x5
        // becomes 0x85.
        QCOMPARE(a->GetScreens(), bTickPage7 ? 0x81u : 0x1u);
        QCOMPARE(c->GetScreens(), bTickPage7 ? 0x85u : 0x5u);
        // Page 2 shows one of the two: neither ticked nor empty.
        QCOMPARE(page2, Qt::PartiallyChecked);
        // Nothing changed is no step; the tick of page 7 is one.
        QCOMPARE(doc.UndoCount(), bTickPage7 ? 1 : 0);
    }
}

void TestEditing::thumbnailsShowThePages()
{
    LayoutDocument &doc = window->document();
    // The arguments after the page are the name, a mask of triggers and whether the page is
    // disabled; the name holds markup on purpose.
    doc.SetPageAttributes(3, QStringLiteral("Thermal <b>"), 0x2 | 0x10, 0);
    doc.SetPageAttributes(5, QStringLiteral("Spare"), 0, 1);
    QVERIFY(window->thumbnail(0)->IsCurrent());
    QTest::mouseClick(window->thumbnail(3), Qt::LeftButton);
    for (int i = 0; i < PageCount; ++i)
        QCOMPARE(window->thumbnail(i)->IsCurrent(), i == 3);

    // The highlight is drawn: the frame of the current thumbnail has the highlight colour.
    const QColor highlight = window->thumbnail(3)->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage current = window->thumbnail(3)->grab().toImage();
    const QImage plain = window->thumbnail(4)->grab().toImage();
    // The pixel one in from the left edge, at half height, lies on the frame: in the highlight
    // colour for the current thumbnail only.
    QCOMPARE(current.pixelColor(1, current.height() / 2).rgb(), highlight.rgb());
    QVERIFY(plain.pixelColor(1, plain.height() / 2).rgb() != highlight.rgb());

    // A disabled page looks disabled: its empty page is not drawn in the page colour.
    const QImage disabled = window->thumbnail(5)->grab().toImage();
    const QImage enabled = window->thumbnail(7)->grab().toImage();
    const QPoint probe(10, 55);
    // Page 5 was made disabled and page 7 was left enabled; both are empty, so the only difference
    // to see is the disabled look.
    QVERIFY(disabled.pixelColor(probe) != enabled.pixelColor(probe));

    // Tool tips through a real tool-tip event.
    auto tipOf = [](QWidget *thumb) {
        // The tip is asked for through a real ToolTip event, then read back from QToolTip.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), thumb->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(thumb, &help);
        return QToolTip::text();
    };
    const QString tip3 = tipOf(window->thumbnail(3));
    // The page name is escaped: "<b>" shows as text and does not become bold.
    QVERIFY2(tip3.contains(QStringLiteral("Page 3: Thermal &lt;b&gt;")), qPrintable(tip3));
    QVERIFY(tip3.contains(QStringLiteral("Entering thermal")));
    QVERIFY(tip3.contains(QStringLiteral("Start opened")));
    QVERIFY(!tip3.contains(QStringLiteral("Airspace warning")));
    QVERIFY(!tip3.contains(QStringLiteral("Disabled")));
    const QString tip5 = tipOf(window->thumbnail(5));
    QVERIFY(tip5.contains(QStringLiteral("Page 5: Spare")));
    QVERIFY(tip5.contains(QStringLiteral("Disabled")));
    QVERIFY(tipOf(window->thumbnail(9)).contains(QStringLiteral("Page 9")));
}

void TestEditing::pageMenuAndContextMenu()
{
    LayoutDocument &doc = window->document();
    // Arms a zero timer that fills in the modal page dialog's name and presses OK; it must be
    // armed before the action is triggered, since the trigger blocks while the dialog is open.
    auto answerDialog = [this](const QString &name) {
        QTimer::singleShot(0, this, [name] {
            auto *dialog = qobject_cast<ScreenLayoutProps *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->nameEdit()->selectAll();
            QTest::keyClicks(dialog->nameEdit(), name);
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    };
    // From the Page menu, for the current page.
    QTest::mouseClick(window->thumbnail(2), Qt::LeftButton);
    answerDialog(QStringLiteral("Cruise"));
    window->pagePropertiesAction->trigger();
    QCOMPARE(doc.page(2).strPageName, QStringLiteral("Cruise"));
    QCOMPARE(window->pageLabel()->text(), QStringLiteral("Page 2: Cruise"));

    // From a right click on a thumbnail: that page becomes current and its menu pops up.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), window->thumbnail(6)->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(window->thumbnail(6), &menuEvent);
    QCOMPARE(window->currentPage(), 6);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(popup);
    QCOMPARE(popup, window->pageMenu);
    answerDialog(QStringLiteral("Final glide"));
    // The popup is closed before the action is triggered, so the dialog opens with no menu still
    // open.
    popup->hide();
    window->pagePropertiesAction->trigger();
    QCOMPARE(doc.page(6).strPageName, QStringLiteral("Final glide"));
    // Each rename is one undo step of its own, so two renames give 2.
    QCOMPARE(doc.UndoCount(), 2);
    // The page targets name the pages; the current one is no target.
    QCOMPARE(window->movePageMenu->actions().at(2)->text(), QStringLiteral("Page 2: Cruise"));
    QVERIFY(!window->movePageMenu->actions().at(6)->isEnabled());
}

void TestEditing::pagesMoveSwapAndCopy_data()
{
    QTest::addColumn<QString>("command");
    // Example, moving page 0 to 2: old pages 1 and 2 move down to 0 and 1 and old page 0 becomes
    // 2, so b, on old pages 0 and 2, ends on pages 2 and 1, 0x6, and other, on old page 1, ends on
    // page 0.
    QTest::addColumn<QList<unsigned>>("masks");     // a, b, c, other afterwards
    QTest::addColumn<QStringList>("names");         // pages 0 to 3 afterwards
    QTest::addColumn<QList<int>>("triggers");       // pages 0 to 3 afterwards
    QTest::addColumn<QList<int>>("disabled");       // pages 0 to 3 afterwards
    // Before: page 0 "Cruise" (trigger 0x20) with a, b, c; page 1 "Thermal" (0x2,
    // disabled) with other; b is on pages 0 and 2. Page 2 "Spare".
    QTest::newRow("move page 0 to 2") << "move" << QList<unsigned>{0x4, 0x6, 0x4, 0x1}
                                      << QStringList{"Thermal", "Spare", "Cruise", ""}
                                      << QList<int>{0x2, 0, 0x20, 0} << QList<int>{1, 0, 0, 0};
    QTest::newRow("swap page 0 with 2") << "swap" << QList<unsigned>{0x4, 0x5, 0x4, 0x2}
                                        << QStringList{"Spare", "Thermal", "Cruise", ""}
                                        << QList<int>{0, 0x2, 0x20, 0} << QList<int>{0, 1, 0, 0};
    // Copying page 0 onto page 1 replaces page 1: other loses its only page and gets mask 0, while
    // a, b and c keep their masks and page 1 gets copies of them.
    QTest::newRow("copy page 0 onto 1") << "copy" << QList<unsigned>{0x1, 0x5, 0x1, 0x0}
                                        << QStringList{"Cruise", "Cruise", "Spare", ""}
                                        << QList<int>{0x20, 0x2, 0, 0} << QList<int>{0, 0, 0, 0};
}

void TestEditing::pagesMoveSwapAndCopy()
{
    QFETCH(QString, command);
    QFETCH(QList<unsigned>, masks);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, triggers);
    QFETCH(QList<int>, disabled);
    LayoutDocument &doc = window->document();
    b->SetScreens(0x5);
    doc.SetPageAttributes(0, QStringLiteral("Cruise"), 0x20, 0);
    doc.SetPageAttributes(1, QStringLiteral("Thermal"), 0x2, 1);
    doc.SetPageAttributes(2, QStringLiteral("Spare"), 0, 0);
    doc.ClearUndo();
    // The saved bytes of the whole layout before the command; Undo must give back exactly these.
    const QByteArray fileBefore = LayoutBytes(doc);

    QMenu *menu = command == "move" ? window->movePageMenu
                  : command == "swap" ? window->swapPageMenu : window->copyPageMenu;
    const int target = command == "copy" ? 1 : 2;
    // The target actions are named when the menu shows, so it is popped up before one of them is
    // triggered.
    window->pageMenu->popup(window->mapToGlobal(QPoint(100, 100)));   // the targets are named on showing
    menu->actions().at(target)->trigger();
    window->pageMenu->hide();
    // After the command the page it went to is current.
    QCOMPARE(window->currentPage(), target);

    QList<unsigned> after;
    for (Kxelement *e : {a, b, c, other})
        after.append(e->GetScreens());
    QCOMPARE(after, masks);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(doc.page(i).strPageName, names.at(i));
        QCOMPARE(doc.page(i).iTrigger, triggers.at(i));
        QCOMPARE(doc.page(i).iDisabled, disabled.at(i));
    }
    // Copies are appended after the four elements and stand at the places of a, b and c, on page 1
    // only.
    if (command == "copy") {
        // Page 1 holds copies of a, b and c of its own, in their places.
        QCOMPARE(doc.elementList.size(), 7);
        const QList<Kxelement *> copies = doc.elementList.mid(4);
        QCOMPARE(positionsOf(copies), positionsOf({a, b, c}));
        for (Kxelement *copy : copies)
            QCOMPARE(copy->GetScreens(), 0x2u);
    }
    // One command, one undo step, whatever number of pages and elements it changed.
    QCOMPARE(doc.UndoCount(), 1);
    QTest::keySequence(window, QKeySequence::Undo);
    QCOMPARE(LayoutBytes(doc), fileBefore);
    QTest::keySequence(window, QKeySequence::Redo);
    QCOMPARE(doc.page(2).strPageName, names.at(2));
    after.clear();
    for (Kxelement *e : {a, b, c, other})
        after.append(e->GetScreens());
    QCOMPARE(after, masks);
}

void TestEditing::dragSnaps_data()
{
    QTest::addColumn<int>("grid");      // the View menu's choice
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("where"); // where the pointer would take the element
    // With grid 5, (14, 17) snaps to the nearest multiple on each axis: (14 + 2) / 5 * 5 = 15 and
    // (17 + 2) / 5 * 5 = 15, so (15, 15).
    QTest::newRow("grid 5") << 5 << "A" << "14,17";
    // With grid 10: (24 + 5) / 10 * 10 = 20 and (36 + 5) / 10 * 10 = 40, so (20, 40).
    QTest::newRow("grid 10") << 10 << "A" << "24,36";
    QTest::newRow("right edge to the other's left edge") << 1 << "A" << "gap-before-B";
    QTest::newRow("bottom edge to the screen's, before the grid") << 10 << "C" << "near-bottom";
    // Grid 0 and grid 1 both leave the place as the pointer gives it.
    QTest::newRow("off: where the pointer takes it") << 0 << "A" << "14,17";
    // Page 1 is first shown after the choice: its canvas is made then.
    QTest::newRow("grid 5 on a page shown later") << 5 << "other" << "14,17";
}

void TestEditing::dragSnaps()
{
    QFETCH(int, grid);
    QFETCH(QString, which);
    QFETCH(QString, where);
    LayoutDocument &doc = window->document();
    Kxelement *e = which == "A" ? a : which == "C" ? c : other;
    const QSize size = e->GetSize();
    QPoint proposed;
    QPoint expected;
    if (where == "gap-before-B") {
        // Two pixels short of touching b, at y 40; the element is expected to close the gap so its
        // right edge meets b's left edge.
        proposed = QPoint(b->GetPosi().x() - size.width() - 2, 40);
        expected = QPoint(b->GetPosi().x() - size.width(), 40);
    } else if (where == "near-bottom") {
        // Two pixels above the screen's bottom, at x 33: the bottom edge goes to the screen's,
        // while x still snaps to the grid of 10, which gives 30.
        proposed = QPoint(33, InstrumentHeight - size.height() - 2);
        expected = QPoint(30, InstrumentHeight - size.height());
    } else {
        proposed = QPoint(where.section(',', 0, 0).toInt(), where.section(',', 1, 1).toInt());
        // Rounds to the nearest multiple of the grid, halves going up; a grid of 0 or 1 leaves the
        // value alone.
        const auto snap = [grid](int v) { return grid > 1 ? (v + grid / 2) / grid * grid : v; };
        expected = QPoint(snap(proposed.x()), snap(proposed.y()));
    }
    QAction *choice = nullptr;
    // The snap choices tell their grid by the action's data; the last action with the grid wanted
    // is taken.
    for (QAction *action : window->snapMenu->actions())
        if (action->data().toInt() == grid)
            choice = action;
    QVERIFY(choice);
    choice->trigger();
    QVERIFY(choice->isChecked());

    const int iPage = e == other ? 1 : 0;
    window->ShowPage(iPage);
    ScreenLayout *canvas = window->pageCanvas(iPage);
    QVERIFY(canvas->isVisible());
    const QPoint from = inside(e);
    // The distance in instrument pixels times two, the zoom this window is taken to have, gives
    // the distance on the canvas.
    const QPoint to = from + (proposed - e->GetPosi()) * 2;   // zoom 2
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    moveTo(canvas, (from + to) / 2);
    moveTo(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(e->GetPosi(), expected);
    QCOMPARE(doc.UndoCount(), 1);
    // The choice is remembered for the next start.
    QCOMPARE(appSettings->value("SnapGrid").toInt(), grid);
}

void TestEditing::paletteTemplatesHaveTips()
{
    // Each template is checked through a ToolTip event sent to the window at a point inside its
    // outline, so a tip that showed only somewhere else would fail.
    const QList<Kxelement *> &templates = window->palette()->templates();
    QVERIFY(templates.size() >= 10);
    for (int i = 0; i < templates.size(); ++i) {
        const CanvasItem &item = window->palette()->item(i);
        const QPoint pos = item.screenPos() + insidePoint(item);
        QHelpEvent help(QEvent::ToolTip, pos, window->mapToGlobal(pos));
        QCoreApplication::sendEvent(window, &help);
        // Words a pilot reads, not the code's names ("DataField").
        QCOMPARE(QToolTip::text(), elementKindLabel(templates.at(i)->GetKind()));
        // A lower-case letter followed by a capital would be a code name such as "DataField" shown
        // to the pilot.
        QVERIFY2(!QToolTip::text().contains(QRegularExpression(QStringLiteral("[a-z][A-Z]"))), qPrintable(QToolTip::text()));
    }
}

void TestEditing::newElementDialogBesideOnFieldTab()
{
    // Drag the DataField template onto the canvas.
    const CanvasItem &templ = window->palette()->item(0);
    const QPoint grab = templ.screenPos() + insidePoint(templ);
    const QPoint target = window->pageCanvas(0)->pos() + QPoint(200, 300);
    // The release lies as far from the grab point as the target is from the template's top left,
    // so the dropped template's top left would be at the canvas position plus (200, 300).
    const QPoint release = grab + (target - templ.screenPos());
    // The events go to the window, which owns the palette and carries the drag onto the canvas.
    sendMouse(window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, (grab + release) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    KxelementProp *dialog = window->propertiesDialog();
    QVERIFY(dialog->isVisible());
    Kxelement *dropped = dialog->Element();
    QVERIFY(dropped && dropped->IsNew());
    auto *tabs = dialog->findChild<QTabWidget *>("tabs");
    QCOMPARE(tabs->currentWidget(), dialog->findChild<QWidget *>("dataTab"));
    // Beside the element, not over it.
    const CanvasItem where = window->pageCanvas(0)->ItemOf(dropped);
    // The element's rectangle in global coordinates, the same space as the dialog's frame
    // geometry.
    const QRect element(window->pageCanvas(0)->mapToGlobal(where.screenPos()),
                        QSize(int(where.scaledWidth()), int(where.scaledHeight())));
    QVERIFY2(!dialog->frameGeometry().intersects(element), "the dialog covers the element");

    // The field list filters as the pilot types.
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    QVERIFY(fields && fields->isEditable());
    // Three letters from the middle of a field name in the middle of the catalog, starting at its
    // second character and lowered, so the completer must match within names and regardless of
    // case.
    const QString name = fieldCatalog.records().at(fieldCatalog.count() / 2).FieldName;
    const QString typed = name.mid(1, 3).toLower();
    fields->setFocus();
    fields->lineEdit()->clear();
    QTest::keyClicks(fields->lineEdit(), typed);
    QCompleter *completer = fields->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    const int shown = completer->completionCount();
    QVERIFY(shown >= 1);
    // Fewer completions than fields proves the list was filtered, and each shown entry must
    // contain the typed letters.
    QVERIFY(shown < fields->count());
    for (int row = 0; row < shown; ++row) {
        completer->setCurrentRow(row);
        QVERIFY2(completer->currentCompletion().contains(typed, Qt::CaseInsensitive),
                 qPrintable(completer->currentCompletion()));
    }
    // Down and Return pick the first completion and put it into the combo box.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QVERIFY2(fields->currentText().contains(typed, Qt::CaseInsensitive), qPrintable(fields->currentText()));
    QVERIFY(dialog->SelectedFieldId() != 0);

    // OK without a field: a warning, and the dialog stays.
    fields->setCurrentIndex(-1);
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().text, QStringLiteral("Field is invalid."));
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
}

void TestEditing::checkBeforeSending_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("answer");     // "send" or "cancel"
    // Page 3 is the lowest page of the faulty element, mask 0x18; the trigger fault is found on
    // page 6.
    QTest::addColumn<int>("shownPage");      // the page a click on the finding shows
    QTest::newRow("clean layout goes at once") << "" << "" << 0;
    QTest::newRow("unknown field, cancelled") << "field" << "cancel" << 3;
    QTest::newRow("unknown field, sent anyway") << "field" << "send" << 3;
    QTest::newRow("unknown field, mended, sent") << "field" << "mend" << 3;
    QTest::newRow("dial field that cannot be a dial") << "dial" << "cancel" << 3;
    QTest::newRow("trigger of a disabled page") << "trigger" << "send" << 6;
}

void TestEditing::checkBeforeSending()
{
    QFETCH(QString, fault);
    QFETCH(QString, answer);
    QFETCH(int, shownPage);
    LayoutDocument &doc = window->document();
    int dialField = 0;
    int plainField = 0;
    // The first field that can be a dial and the first that cannot; every other element gets the
    // plain field, so the faulty element is the only one that can give a finding.
    for (const FieldRecord &record : fieldCatalog.records()) {
        if (record.CanBeDial && !dialField)
            dialField = record.Id;
        if (!record.CanBeDial && !plainField)
            plainField = record.Id;
    }
    QVERIFY(dialField && plainField);
    for (Kxelement *e : {a, b, c, other})
        e->SetFieldId(plainField);
    Kxelement *faulty = addElement(doc, Dial, QPoint(20, 100), 0x18);   // pages 3 and 4
    faulty->SetFieldId(dialField);
    if (fault == "field")
        faulty->SetFieldId(99999);
    else if (fault == "dial")
        faulty->SetFieldId(plainField);
    else if (fault == "trigger")
        doc.SetPageAttributes(6, QStringLiteral("Thermal"), 0x2, 1);

    QSignalSpy sends(window, &MainWindow::startSend);
    // The sender has no instrument to find: the test sees the start, not the link.
    window->senderHost()->sender()->setEndPause(0);
    // With no fault the send starts at once and the action comes back when it is done; with any
    // fault the send waits for the pilot.
    QTest::keySequence(window, QKeySequence::Refresh);   // Send to device
    QCOMPARE(sends.count(), fault.isEmpty() ? 1 : 0);
    if (fault.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
        return;
    }
    // The findings stand beside the page, not over it: the pilot goes on editing.
    QVERIFY(!QApplication::activeModalWidget());
    LayoutCheckPanel *panel = window->checkPanel();
    QVERIFY(panel->isVisible());
    QListWidget *list = panel->findingList();
    QCOMPARE(list->count(), 1);
    // A click on the finding shows its page and, for a finding about an element, selects that
    // element.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QCOMPARE(window->currentPage(), shownPage);
    ScreenLayout *canvas = window->pageCanvas(shownPage);
    const QRect canvasOnScreen(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    const QRect panelOnScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    QVERIFY(!canvasOnScreen.intersects(panelOnScreen));
    if (fault != "trigger") {
        QCOMPARE(window->document().selectedElements, QList<Kxelement *>{faulty});
        // The finding names what the pilot sees, not the code's names.
        const QString text = list->item(0)->text();
        QVERIFY2(text.contains(QStringLiteral("page 3")) || text.contains(QStringLiteral("pages 3")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("element ")), qPrintable(text));
    }

    if (answer == "mend") {
        // Mended in place, the finding goes and the panel offers a plain Send.
        faulty->SetFieldId(dialField);
        window->document().RefreshPages(faulty->GetScreens());
        QTRY_COMPARE(list->count(), 0);
        QCOMPARE(panel->sendButton()->text(), QStringLiteral("Send"));
    }
    // Cancel sends nothing; Send, after a mend or anyway, starts one send, and either closes the
    // panel.
    QTest::mouseClick(answer == "cancel" ? panel->cancelButton() : panel->sendButton(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QCOMPARE(sends.count(), answer == "cancel" ? 0 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(window->sendAction->isEnabled(), 20000);
}

void TestEditing::menusFollowDesktopConventions()
{
    QCOMPARE(window->saveAsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(window->quitAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(window->selectAllAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(window->duplicateAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QCOMPARE(window->copyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    // Items that open a dialog say so; every entry of every menu has a mnemonic
    // of its own in its menu, and so has every menu title.
    // Save asks for a name while the layout has none.
    const QList<QAction *> opensDialog{window->openAction, window->saveAction, window->saveAsAction, window->propertiesAction,
                                       window->preferencesAction, window->showOnPagesAction,
                                       window->pagePropertiesAction,
                                       window->airspacesAction, window->firmwareAction};
    QSet<QChar> titleKeys;
    // Menu titles need a mnemonic that no other title has; entries need one that no other entry of
    // the same menu has; letters are compared in lower case.
    for (QAction *title : window->menuBar()->actions()) {
        const int at = title->text().indexOf('&');
        QVERIFY2(at >= 0, qPrintable(title->text()));
        QVERIFY2(!titleKeys.contains(title->text().at(at + 1).toLower()), qPrintable(title->text()));
        titleKeys.insert(title->text().at(at + 1).toLower());
        QSet<QChar> keys;
        for (QAction *action : title->menu()->actions()) {
            // Separators have no text, and the entries for recent files are left out of the
            // checks.
            if (action->isSeparator() || window->recentFileActions.contains(action))
                continue;
            const QString text = action->text();
            // The dots mark exactly the actions that open a dialog: one missing there or one added
            // elsewhere fails alike.
            QCOMPARE(text.endsWith(QLatin1String("...")), opensDialog.contains(action));
            const int mnemonic = text.indexOf('&');
            QVERIFY2(mnemonic >= 0 && mnemonic + 1 < text.size(), qPrintable(text));
            const QChar key = text.at(mnemonic + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(title->text() + " " + text));
            keys.insert(key);
        }
    }
}

void TestEditing::undoTextsNameTheCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<int>("moved");   // elements whose place the command changed
    // b is put at (100, 50) below: Down moves both a and b.
    QTest::newRow("arrow keys") << "nudge" << "&Undo Move" << 2;
    // a has x 0 and b x 100, so aligning left moves b only; aligning bottom moves a only, from y 0
    // down to b's bottom.
    QTest::newRow("align left") << "left" << "&Undo Align Left" << 1;
    QTest::newRow("align bottom") << "bottom" << "&Undo Align Bottom" << 1;
    // Delete leaves both places as they were, so no element counts as moved.
    QTest::newRow("delete") << "delete" << "&Undo Delete" << 0;
}

void TestEditing::undoTextsNameTheCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, undoText);
    QFETCH(int, moved);
    LayoutDocument &doc = window->document();
    b->SetPosi(QPoint(100, 50));
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, inside(a));
    QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::ShiftModifier, inside(b));
    const QList<QPoint> before = positionsOf({a, b});
    QCOMPARE(window->undoAction->text(), QStringLiteral("&Undo"));
    if (command == "nudge")
        QTest::keyClick(window, Qt::Key_Down);
    else if (command == "left")
        window->alignLeftAction->trigger();
    else if (command == "bottom")
        window->alignBottomAction->trigger();
    else
        QTest::keySequence(window, QKeySequence::Delete);
    const QList<QPoint> after = positionsOf({a, b});
    QCOMPARE(int(after.at(0) != before.at(0)) + int(after.at(1) != before.at(1)), moved);
    // Several elements, one step, named after the command.
    QCOMPARE(doc.UndoCount(), 1);
    QCOMPARE(window->undoAction->text(), undoText);
    QTest::keySequence(window, QKeySequence::Undo);
    QCOMPARE(positionsOf({a, b}), before);
    // After Undo both elements show on page 0 again, Delete included.
    QCOMPARE(a->GetScreens() & b->GetScreens(), 0x1u);
    QCOMPARE(window->undoAction->text(), QStringLiteral("&Undo"));
    // The redo text names the command that was undone.
    QCOMPARE(window->redoAction->text(), QString(undoText).replace("&Undo", "&Redo"));
}

void TestEditing::quitKeyCloses()
{
    // The layout is unmodified: nothing to ask.
    window->document().SetModified(false);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
    QVERIFY(messages->seen.isEmpty());
}

// The generated main makes the application and runs every private slot in order; the moc file is
// included because the test class is declared in this source file.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
