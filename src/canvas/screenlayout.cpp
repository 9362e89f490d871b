/*
 * Paints one page of a layout document and turns left-button input on it into moves, edge resizes,
 * rubber-band selections and clicks. During a drag, each touched element is drawn from a
 * CanvasItem copy kept in dragItems. EndDrag writes the copies' committed size and position back
 * through Change and then empties dragItems. The selection lives in the document as a list plus a
 * mark per element: 0 unselected, 1 selected, 2 the reference. Each selection routine sets marks
 * first, rebuilds the list from them and refreshes the pages whose bits SetMark returned. The
 * alignment, matching, joining, text and nudge commands edit the selected elements through Change
 * and return the mask of pages they touched.
 */
#include "canvas/screenlayout.h"

#include "render/elementpainter.h"
#include "canvas/snapping.h"

#include "app/appstate.h"
#include "catalog/fieldcatalog.h"
#include "editing/layoutdocument.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// While moving, the drag ends once the pointer is this far out (canvas pixels,
// whatever the zoom).
constexpr int DragLimitX = 480;
constexpr int DragLimitY = 640;
// An edge is grabbed when the pointer is less than this many canvas pixels from it.
constexpr double EdgeTolerance = 3;

// Corner grabs set two bits at once: Left|Top is 5 and Right|Top is 6. SetCursorForEdges and the
// resize code both read these combinations.
enum EdgeBits { EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };

} // namespace

ScreenLayout::ScreenLayout(LayoutDocument *document, int iPage, QWidget *parent)
    : QWidget(parent), pDocument(document), iPage(iPage)
{
    setObjectName(QStringLiteral("ScreenLayout"));
    setWindowTitle(tr("Form"));
    resize(240, 320);
    setCursor(Qt::CrossCursor);
    // Move events then arrive with no button held, so hovering alone can update the cursor and the
    // tooltip.
    setMouseTracking(true);
    // Repaint notices name a page; UpdateLayout drops those meant for other pages.
    if (pDocument)
        connect(pDocument, &LayoutDocument::UpdateLayout, this, &ScreenLayout::UpdateLayout);
}

float ScreenLayout::zoom() const
{
    // Without a document, canvas and instrument pixels coincide.
    return pDocument ? pDocument->Zoom() : 1.0f;
}

Kxelement *ScreenLayout::ElementAt(int iIndex) const
{
    // Any out-of-range index gives null. That includes -1 from a failed HitTest and the idle value
    // of resizeIndex and moveIndex, so callers can pass these unchecked.
    if (!pDocument || iIndex < 0 || iIndex >= pDocument->elementList.size())
        return nullptr;
    return pDocument->elementList.at(iIndex);
}

bool ScreenLayout::IsOnThisPage(const Kxelement *pElement) const
{
    // GetScreens is a bit mask with one bit per page. For example, on page 2 the test uses 1u << 2
    // = 4, so an element with mask 5 (pages 0 and 2) is shown here.
    return (pElement->GetScreens() & (1u << iPage)) != 0;
}

void ScreenLayout::UpdateLayout(int iUpdatedPage)
{
    if (iUpdatedPage != iPage)
        return;
    update();
}

void ScreenLayout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (pDocument)
        paintPage(&painter, pDocument->elementList, iPage, zoom(), PageView::Canvas, bWatermark,
                  pDocument->SelectionMarks(), [this](const Kxelement *e) -> const CanvasItem * {
                      const auto it = dragItems.constFind(e);
                      return it != dragItems.constEnd() ? &*it : nullptr;
                  });
    else
        paintPage(&painter, QList<Kxelement *>(), iPage, zoom(), PageView::Canvas, bWatermark);

    // bandActive is 1 while a band is being drawn and -1 once it has ended or been cancelled.
    if (bandActive == 1) {
        painter.setPen(Qt::DotLine);
        painter.setBrush(Qt::NoBrush);
        // normalized() keeps the rectangle valid when the band is dragged up or to the left of its
        // origin.
        painter.drawRect(QRect(bandOrigin, bandEnd).normalized());
    }
}

// Returns an index into the document's element list, or -1. puEdges, when given, receives the
// EdgeBits of the sides grabbed on the hit element.
int ScreenLayout::HitTest(const QPoint &pos, unsigned *puEdges) const
{
    if (puEdges)
        *puEdges = 0;
    if (!pDocument)
        return -1;
    const QList<Kxelement *> &elements = pDocument->elementList;
    // Walked opposite to the painting order, so the element drawn underneath wins.
    for (int i = elements.size() - 1; i >= 0; --i) {
        const Kxelement *e = elements.at(i);
        if (!IsOnThisPage(e))
            continue;
        const CanvasItem item = ItemOf(e);
        const QPainterPath shape = item.shape();
        // The pointer in the item's own coordinates, the same frame its shape uses.
        const QPointF p = QPointF(pos - item.screenPos());
        if (!shape.contains(p))
            continue;
        if (puEdges) {
            const QRectF b = shape.boundingRect();
            const double x = p.x();
            const double y = p.y();
            unsigned uEdges = 0;
            // An edge counts only on an axis the element's resize mode allows, and only when the
            // pointer is strictly less than EdgeTolerance from it. With the left side at 0, x = 2
            // gives 0 > -1 and 5 > 0, so EdgeLeft; x = 3 fails because 0 > 0 is false.
            if (e->GetResizeMode() & ResizeHorizontal) {
                if (b.left() > x - EdgeTolerance && x + EdgeTolerance > b.left())
                    uEdges |= EdgeLeft;
                if (b.left() + b.width() > x - EdgeTolerance && x + EdgeTolerance > b.left() + b.width())
                    uEdges |= EdgeRight;
            }
            if (e->GetResizeMode() & ResizeVertical) {
                if (b.top() > y - EdgeTolerance && y + EdgeTolerance > b.top())
                    uEdges |= EdgeTop;
                if (b.top() + b.height() > y - EdgeTolerance && y + EdgeTolerance > b.top() + b.height())
                    uEdges |= EdgeBottom;
            }
            *puEdges = uEdges;
        }
        return i;
    }
    return -1;
}

void ScreenLayout::SetCursorForEdges(int iHit, unsigned uEdges, bool bButtonHeld)
{
    // Exact corner pairs are checked before single edges, so Left|Top (5) gets the diagonal cursor
    // instead of the horizontal one. Any other mix with a left or right bit falls to the
    // horizontal cursor.
    if (iHit < 0)
        setCursor(Qt::ArrowCursor);
    else if (uEdges == (EdgeLeft | EdgeTop) || uEdges == (EdgeRight | EdgeBottom))
        setCursor(Qt::SizeFDiagCursor);
    else if (uEdges == (EdgeLeft | EdgeBottom) || uEdges == (EdgeRight | EdgeTop))
        setCursor(Qt::SizeBDiagCursor);
    else if (uEdges & (EdgeLeft | EdgeRight))
        setCursor(Qt::SizeHorCursor);
    else if (uEdges & (EdgeTop | EdgeBottom))
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(bButtonHeld ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void ScreenLayout::UpdateToolTip(int iHit)
{
    const Kxelement *e = ElementAt(iHit);
    const FieldRecord *record = e ? fieldCatalog.FindById(e->GetFieldId()) : nullptr;
    // A miss (iHit -1) and a field id missing from the catalog both clear the tip.
    if (!record) {
        setToolTip(QString());
        // A tip still up from the last field would describe the wrong element.
        QToolTip::hideText();
        return;
    }
    // Catalog texts are data, not markup.
    setToolTip(QStringLiteral("<h4 style=\"width: 140px;\">%1</h4>%2")
                   .arg(record->FieldName.toHtmlEscaped(), record->Description.toHtmlEscaped()));
}

void ScreenLayout::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored so the event can reach the parent widget.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->pos();
    unsigned uEdges = 0;
    const int iHit = HitTest(pos, &uEdges);
    Kxelement *e = ElementAt(iHit);
    // Ctrl-click toggles what it touches, as a Ctrl band does; nothing is dragged.
    if (event->modifiers() & Qt::ControlModifier)
        e = nullptr;
    if (e) {
        SetCursorForEdges(iHit, uEdges, true);
        // Kept so that CancelDrag can put the earlier selection back.
        selectionBeforePress = Selection();
        // Pressing an unmarked element makes it the whole selection list. The marks change only
        // when the drag or click ends.
        if (Mark(e) == 0)
            Selection() = QList<Kxelement *>{e};
        // A press on an edge resizes the pressed element alone; anywhere else moves the whole
        // selection.
        if (uEdges) {
            resizeIndex = iHit;
            resizeEdges = uEdges;
            dragItems.insert(e, CanvasItem(*e, zoom()));
        } else {
            moveIndex = iHit;
            // Covers a marked element whose list is empty, which would otherwise leave nothing to
            // drag.
            if (Selection().isEmpty())
                Selection().append(e);
            pressPos = pos;
            dragOrigins.clear();
            // dragOrigins is filled in selection order, so index i of it belongs to
            // Selection().at(i); SnapMove relies on this.
            for (const Kxelement *selected : qAsConst(Selection())) {
                dragOrigins.append(selected->GetPosi());
                dragItems.insert(selected, CanvasItem(*selected, zoom()));
            }
        }
        lastPos = pos;
        update();
    } else {
        // An empty spot, or any Ctrl-press, starts a band instead.
        bandActive = 1;
        bandOrigin = pos;
        bandEnd = pos;   // no stale corner from an earlier band
    }
}

void ScreenLayout::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const bool bLeftHeld = event->buttons() & Qt::LeftButton;

    // Resizing works on the drag copy in canvas pixels, using the pointer's change since the last
    // event. If the button was released unseen, the event changes nothing.
    if (resizeIndex >= 0) {
        Kxelement *e = ElementAt(resizeIndex);
        if (!bLeftHeld || !e)
            return;
        const int dx = pos.x() - lastPos.x();
        const int dy = pos.y() - lastPos.y();
        CanvasItem &item = DragItem(e);
        const float z = item.zoom();
        // The element's minimum size is in instrument pixels, so it is scaled by zoom before being
        // compared.
        const double minWidth = double(float(e->GetMinWidth()) * z);
        const double minHeight = double(float(e->GetMinHeight()) * z);
        const bool bProportional = e->GetResizeMode() & ResizeProportional;
        double width = item.scaledWidth();
        double height = item.scaledHeight();
        // With a proportional resize, width change follows height through this ratio, taken before
        // the step. For example, 100x50 gives 0.5, and a right-edge dx of 10 makes it 110x55.
        const float ratio = float(height) / float(width);
        QPoint screenPos = item.screenPos();
        // The position follows the pointer even while the size is held at its minimum.
        if (resizeEdges & EdgeLeft) {
            // The left edge moves with the pointer while the width shrinks by the same amount, so
            // the right side stays where it was.
            screenPos.rx() += dx;
            width = std::max(width - dx, minWidth);
            if (bProportional)
                height = std::max(height - double(dx * ratio), minHeight);
        }
        if (resizeEdges & EdgeRight) {
            width = std::max(width + dx, minWidth);
            if (bProportional)
                height = std::max(height + double(dx * ratio), minHeight);
        }
        if (resizeEdges & EdgeBottom) {
            height = std::max(height + dy, minHeight);
            if (bProportional)
                width = std::max(width + double(dy * ratio), minWidth);
        }
        if (resizeEdges & EdgeTop) {
            screenPos.ry() += dy;
            height = std::max(height - dy, minHeight);
            if (bProportional)
                width = std::max(width - double(dy * ratio), minWidth);
        }
        item.setScreenPos(screenPos);
        item.setScaledSize(width, height);
        lastPos = pos;
        update();
        return;
    }

    // With no move in progress, a motion either updates hover feedback or extends the band.
    if (moveIndex < 0) {
        if (bandActive != 1) {
            unsigned uEdges = 0;
            const int iHit = HitTest(pos, &uEdges);
            SetCursorForEdges(iHit, uEdges, bLeftHeld);
            // The tooltip is rebuilt only when the pointer crosses onto a different element, or
            // off one.
            if (iHit != hoverIndex) {
                UpdateToolTip(iHit);
                hoverIndex = iHit;
            }
        } else {
            bandEnd = pos;
            update();
        }
        return;
    }

    if (!bLeftHeld)
        return;
    // Snapping needs an origin for every selected element. If the selection changed after the
    // press, plain relative moves are used instead.
    if (iSnapGrid > 0 && dragOrigins.size() == Selection().size()) {
        SnapMove(pos);
    } else {
        const int dx = pos.x() - lastPos.x();
        const int dy = pos.y() - lastPos.y();
        for (Kxelement *e : qAsConst(Selection()))
            DragItem(e).moveBy(dx, dy);
    }
    lastPos = pos;
    // Past the drag limits the move is committed at once. Later motion finds moveIndex at -1 and
    // is treated as hovering.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > DragLimitX || pos.y() > DragLimitY) {
        const QList<Kxelement *> moved = Selection();
        EndDrag();
        SelectMoved(moved);
    }
    update();
}

void ScreenLayout::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // Ending a resize always commits it; releasing after a resize never counts as a click.
    if (resizeIndex >= 0) {
        unsigned uEdges = 0;
        SetCursorForEdges(HitTest(pos, &uEdges), uEdges, false);
        // The press made the stretched element the selection; the marks follow.
        const QList<Kxelement *> stretched = Selection();
        EndDrag();
        SelectMoved(stretched);
        return;
    }
    if (moveIndex < 0) {
        if (bandActive == 1) {
            bandEnd = pos;
            bandActive = -1;
            update();
            // A click on empty canvas is a band of one pixel: it clears the selection.
            BandMode mode = BandMode::Replace;
            // Ctrl toggles, Shift adds and no modifier replaces. Ctrl is checked first, so
            // Ctrl+Shift toggles.
            if (event->modifiers() & Qt::ControlModifier)
                mode = BandMode::Toggle;
            else if (event->modifiers() & Qt::ShiftModifier)
                mode = BandMode::Add;
            SelectBand(QRect(bandOrigin, bandEnd).normalized().adjusted(0, 0, 1, 1), mode);
        }
        return;
    }
    unsigned uEdges = 0;
    const int iHit = HitTest(pos, &uEdges);
    SetCursorForEdges(iHit, uEdges, false);
    // A drop selects what was dragged, not whatever lies under the pointer.
    const QList<Kxelement *> moved = Selection();
    // EndDrag reports whether anything changed; a false result makes the release a click.
    if (EndDrag()) {
        SelectMoved(moved);
        return;
    }
    // A click: what is under the pointer.
    Kxelement *pClicked = nullptr;
    // Shift-click passes the element so SelectInRect keeps the others marked; a plain click
    // unmarks everything first.
    if ((event->modifiers() & Qt::ShiftModifier) && iHit >= 0)
        pClicked = ElementAt(iHit);
    SelectInRect(QRect(pos, QSize(1, 1)), pClicked);
}

void ScreenLayout::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button opens properties from the canvas.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The element under the pointer becomes the sole selection, and properties are asked for only
    // when exactly one element resulted.
    SelectInRect(QRect(event->pos(), QSize(1, 1)), nullptr);
    if (Selection().size() == 1)
        emit RightClickElement(Selection().first());
}

// Works in instrument pixels: the pressed element leads, and the others keep their offsets from
// it.
void ScreenLayout::SnapMove(const QPoint &pos)
{
    Kxelement *lead = ElementAt(moveIndex);
    const int iLead = Selection().indexOf(lead);
    // If the pressed element has left the selection list, there is nothing to lead and the move is
    // skipped.
    if (iLead < 0)
        return;
    const float z = zoom();
    const QPoint origin = dragOrigins.at(iLead);
    // The pressed element leads: where the pointer takes it, in instrument pixels.
    const QPoint proposed(origin.x() + int(std::lround((pos.x() - pressPos.x()) / double(z))),
                          origin.y() + int(std::lround((pos.y() - pressPos.y()) / double(z))));
    // The lines to snap to are the instrument's edges and both edges of each unselected element on
    // this page.
    QVector<int> xs{0, InstrumentWidth};
    QVector<int> ys{0, InstrumentHeight};
    for (const Kxelement *e : qAsConst(pDocument->elementList)) {
        if (!IsOnThisPage(e) || Selection().contains(const_cast<Kxelement *>(e)))
            continue;
        xs << e->GetPosi().x() << e->GetPosi().x() + e->GetSize().width();
        ys << e->GetPosi().y() << e->GetPosi().y() + e->GetSize().height();
    }
    // The lead's snapped coordinate minus its origin gives one delta, and that delta is applied to
    // every selected element.
    const QPoint delta(snapAxis(proposed.x(), lead->GetSize().width(), xs, iSnapGrid) - origin.x(),
                       snapAxis(proposed.y(), lead->GetSize().height(), ys, iSnapGrid) - origin.y());
    for (int i = 0; i < Selection().size(); ++i) {
        const QPoint p = dragOrigins.at(i) + delta;
        // Converted back to canvas pixels, because drag copies live on the canvas.
        DragItem(Selection().at(i)).setScreenPos(QPoint(Kxelement::ToCanvas(p.x(), z), Kxelement::ToCanvas(p.y(), z)));
    }
}

bool ScreenLayout::EndDrag()
{
    bool bChanged = false;
    // Size and position are two edits, each its own undo step, and the refit
    // of the kind a third when it changes anything.
    if (Kxelement *e = ElementAt(resizeIndex)) {
        const CanvasItem item = ItemOf(e);
        const QSize size = item.committedSize();
        const QPoint posi = item.committedPosition();
        bChanged |= Change(e, [size](Kxelement *x) { x->SetSize(size.width(), size.height()); });
        bChanged |= Change(e, [posi](Kxelement *x) { x->SetPosi(posi); });
        if (pDocument)
            pDocument->RefreshPages(e->GetScreens());
        bChanged |= Change(e, [](Kxelement *x) { x->Refit(); });   // fixed-size kinds keep their size, a Dial stays square
    }
    // Each moved element gets one change that sets both its size and its position.
    if (moveIndex >= 0) {
        // A copy: committing may repaint, and nothing here may change the list under us.
        const QList<Kxelement *> moved = Selection();
        unsigned uMask = 0;
        for (Kxelement *e : moved) {
            const CanvasItem item = ItemOf(e);
            const QSize size = item.committedSize();
            const QPoint posi = item.committedPosition();
            bChanged |= Change(e, [size, posi](Kxelement *x) {
                x->SetSize(size.width(), size.height());
                x->SetPosi(posi);
            });
            uMask |= e->GetScreens();
        }
        if (pDocument)
            pDocument->RefreshPages(uMask);
    }
    // At rest again: every element is drawn from its own position and size.
    dragItems.clear();
    resizeIndex = -1;
    moveIndex = -1;
    return bChanged;
}

bool ScreenLayout::CancelDrag()
{
    // Returns false, and does nothing, when no drag or band is in progress.
    const bool bDragging = moveIndex >= 0 || resizeIndex >= 0;
    if (!bDragging && bandActive != 1)
        return false;
    if (bDragging && pDocument) {
        // The press took the pressed element as the whole selection without
        // marking it; the marks still show the selection from before.
        QList<Kxelement *> restored;
        // Elements removed from the document since the press are left out of the restored
        // selection.
        for (Kxelement *e : qAsConst(selectionBeforePress))
            if (pDocument->elementList.contains(e))
                restored.append(e);
        Selection() = restored;
    }
    // Drawn from the document at once: no item is left where the mouse took
    // it. At rest, the release that follows changes nothing.
    dragItems.clear();
    dragOrigins.clear();
    moveIndex = -1;
    resizeIndex = -1;
    // The band ends without selecting anything.
    bandActive = -1;
    unsigned uEdges = 0;
    // The cursor is re-evaluated where the pointer is now, since no mouse event prompted this
    // call.
    const int iHit = HitTest(mapFromGlobal(QCursor::pos()), &uEdges);
    SetCursorForEdges(iHit, uEdges, false);
    update();
    return true;
}

void ScreenLayout::SelectMoved(const QList<Kxelement *> &moved)
{
    // Replace mode: dragged elements stay marked and keep a reference mark they already had; all
    // others are unmarked.
    MarkSelection([&moved](const Kxelement *e) { return moved.contains(const_cast<Kxelement *>(e)); },
                  BandMode::Replace);
}

int ScreenLayout::SelectInRect(const QRect &rect, Kxelement *pClicked)
{
    unsigned uRepaint = 0;
    Kxelement *pReference = nullptr;
    // A lone selected element becomes the reference if the click hits it. With Shift, an element
    // marked 1 becomes the reference, and one that already is the reference drops back to 1. For
    // example, with A and B selected, Shift-clicking A makes A the reference.
    if (Selection().size() == 1) {
        pReference = Selection().first();
    } else if (pClicked) {
        if (Mark(pClicked) == 1)
            pReference = pClicked;
        else if (Mark(pClicked) == 2)
            uRepaint |= SetMark(pClicked, 1);
    }

    const QList<Kxelement *> elements = pDocument ? pDocument->elementList : QList<Kxelement *>();
    // A plain click replaces the selection, so every mark is cleared before the hit test.
    if (!pClicked)
        for (Kxelement *e : elements)
            uRepaint |= SetMark(e, 0);

    const QRectF area = QRectF(rect.normalized());
    for (Kxelement *e : elements) {
        if (IsOnThisPage(e)) {
            // A former reference that was not hit keeps only a plain mark.
            if (ShapeOnCanvas(e).intersects(area))
                uRepaint |= SetMark(e, e == pReference ? 2 : 1);
            else if (Mark(e) == 2)
                uRepaint |= SetMark(e, 1);
        } else if (Mark(e) != 0) {
            uRepaint |= SetMark(e, 0);
        }
    }

    Selection().clear();
    for (Kxelement *e : elements)
        if (IsOnThisPage(e) && Mark(e) != 0)
            Selection().append(e);
    // A selection of one never keeps the reference mark, even when that element was just marked 2.
    if (Selection().size() == 1)
        uRepaint |= SetMark(Selection().first(), 1);

    const int iCount = Selection().size();
    emit MultiSelect(iCount);
    if (pDocument)
        pDocument->RefreshPages(uRepaint);
    return iCount;
}

int ScreenLayout::SelectBand(const QRect &rect, BandMode mode)
{
    const QRectF area = QRectF(rect.normalized());
    // Selects elements whose shape on the canvas meets the band rectangle.
    return MarkSelection([this, &area](const Kxelement *e) { return ShapeOnCanvas(e).intersects(area); }, mode);
}

int ScreenLayout::MarkSelection(const std::function<bool(const Kxelement *)> &chosen, BandMode mode)
{
    if (!pDocument)
        return 0;
    unsigned uRepaint = 0;
    const QList<Kxelement *> elements = pDocument->elementList;
    for (Kxelement *e : elements) {
        if (!IsOnThisPage(e)) {
            // Only what the pilot sees is selected.
            uRepaint |= SetMark(e, 0);
            continue;
        }
        const bool bTouched = chosen(e);
        const int iState = Mark(e);
        int iNew = iState;
        // In Replace mode, touched elements keep their current mark, so a reference survives. In
        // Add mode, only unmarked touched elements are marked. In Toggle mode, touched elements
        // flip between 0 and 1, and a toggled reference (2) becomes 0.
        if (mode == BandMode::Replace)
            iNew = bTouched ? (iState != 0 ? iState : 1) : 0;
        else if (mode == BandMode::Add)
            iNew = bTouched && iState == 0 ? 1 : iState;
        else if (bTouched)
            iNew = iState == 0 ? 1 : 0;
        uRepaint |= SetMark(e, iNew);
    }
    Selection().clear();
    for (Kxelement *e : elements)
        if (IsOnThisPage(e) && Mark(e) != 0)
            Selection().append(e);
    // A lone element is no reference for anything.
    if (Selection().size() == 1)
        uRepaint |= SetMark(Selection().first(), 1);
    const int iCount = Selection().size();
    emit MultiSelect(iCount);
    pDocument->RefreshPages(uRepaint);
    return iCount;
}

int ScreenLayout::SelectAll()
{
    // A rectangle far larger than any canvas position, so the band touches every element on this
    // page.
    return SelectBand(QRect(-100000, -100000, 200000, 200000), BandMode::Replace);
}

void ScreenLayout::ClearSelection()
{
    SelectElements({});
}

// Chosen elements on this page get mark 1, so none becomes the reference; all others get 0. An
// empty list clears the selection.
int ScreenLayout::SelectElements(const QList<Kxelement *> &chosen)
{
    if (!pDocument)
        return 0;
    unsigned uRepaint = 0;
    for (Kxelement *e : qAsConst(pDocument->elementList))
        uRepaint |= SetMark(e, chosen.contains(e) && IsOnThisPage(e) ? 1 : 0);
    Selection().clear();
    for (Kxelement *e : qAsConst(pDocument->elementList))
        if (Mark(e) != 0)
            Selection().append(e);
    emit MultiSelect(Selection().size());
    pDocument->RefreshPages(uRepaint);
    return Selection().size();
}

void ScreenLayout::SelectDropped(Kxelement *pElement)
{
    unsigned uRepaint = 0;
    Selection().clear();
    if (!pDocument)
        return;
    for (Kxelement *e : qAsConst(pDocument->elementList))
        uRepaint |= SetMark(e, 0);
    // An element not in the document, or not on this page, leaves the selection empty. MultiSelect
    // is emitted only when something was selected.
    if (pElement && pDocument->elementList.contains(pElement) && IsOnThisPage(pElement)) {
        uRepaint |= SetMark(pElement, 1);
        Selection().append(pElement);
        emit MultiSelect(Selection().size());
    }
    pDocument->RefreshPages(uRepaint);
}

void ScreenLayout::RequestProperties()
{
    // Properties are asked for only when exactly one element is selected.
    if (Selection().size() == 1)
        emit RightClickElement(Selection().first());
}

int ScreenLayout::FindSelectedOnPage() const
{
    if (!pDocument)
        return -1;
    const QList<Kxelement *> &elements = pDocument->elementList;
    // Walks from the end, so the last marked element in list order is returned.
    for (int i = elements.size() - 1; i >= 0; --i)
        if (Mark(elements.at(i)) != 0 && IsOnThisPage(elements.at(i)))
            return i;
    return -1;
}

void ScreenLayout::ClearSelectionList()
{
    // Only the list is emptied; the marks stay as they are.
    Selection().clear();
}

// ---- Alignment and formatting commands -------------------------------------

namespace {

// The value an edge alignment lines up to: the reference element's alone when
// there is one, else the extreme over the selection.
template <typename Extreme, typename Value>
int alignmentTarget(const QList<Kxelement *> &selectedElements, const Kxelement *pReference, int iStart,
                    Extreme better, Value valueOf)
{
    // iStart is the neutral value for the comparison. For lefts 30, 10 and 20 with no reference,
    // minOf gives 10. Meeting the reference returns its own value at once, whatever came before.
    int iTarget = iStart;
    for (const Kxelement *e : qAsConst(selectedElements)) {
        if (e == pReference)
            return valueOf(e);
        iTarget = better(iTarget, valueOf(e));
    }
    return iTarget;
}

int minOf(int a, int b) { return std::min(a, b); }
int maxOf(int a, int b) { return std::max(a, b); }

int leftOf(const Kxelement *e) { return e->GetPosi().x(); }
int rightOf(const Kxelement *e) { return e->GetPosi().x() + e->GetSize().width(); }
int topOf(const Kxelement *e) { return e->GetPosi().y(); }
int bottomOf(const Kxelement *e) { return e->GetPosi().y() + e->GetSize().height(); }

// Where the two-sided extremes of the centring commands come from.
void centringBounds(const QList<Kxelement *> &selectedElements, const Kxelement *pReference,
                    int (*lowOf)(const Kxelement *), int (*highOf)(const Kxelement *), int *piLow, int *piHigh)
{
    // With a reference, its own span is the result; otherwise the span is the outermost low and
    // high values over the selection.
    int iLow = 9999;
    int iHigh = 0;
    for (const Kxelement *e : qAsConst(selectedElements)) {
        if (e == pReference) {
            iLow = lowOf(e);
            iHigh = highOf(e);
            break;
        }
        iLow = std::min(iLow, lowOf(e));
        iHigh = std::max(iHigh, highOf(e));
    }
    *piLow = iLow;
    *piHigh = iHigh;
}

} // namespace

QList<Kxelement *> &ScreenLayout::Selection() const
{
    // A canvas without a document has nothing to select.
    static QList<Kxelement *> none;
    // The fallback is emptied on each call, so anything written to it without a document is gone
    // by the next call. Callers mutate the returned list in place.
    none.clear();
    return pDocument ? pDocument->selectedElements : none;
}

CanvasItem ScreenLayout::ItemOf(const Kxelement *e) const
{
    const auto it = dragItems.constFind(e);
    // Returns a copy: the drag item when one exists, else a fresh item built from the element at
    // the current zoom.
    return it != dragItems.constEnd() ? *it : CanvasItem(*e, zoom());
}

CanvasItem &ScreenLayout::DragItem(const Kxelement *e)
{
    auto it = dragItems.find(e);
    // Created on first use, so a move can pick up elements that had no drag item at the press.
    if (it == dragItems.end())
        it = dragItems.insert(e, CanvasItem(*e, zoom()));
    return *it;
}

QPainterPath ScreenLayout::ShapeOnCanvas(const Kxelement *e) const
{
    const CanvasItem item = ItemOf(e);
    // Moved to the item's screen position so it can be compared with canvas rectangles.
    return item.shape().translated(item.screenPos());
}

int ScreenLayout::Mark(const Kxelement *e) const
{
    return pDocument ? pDocument->SelectionMark(e) : 0;
}

unsigned ScreenLayout::SetMark(const Kxelement *e, int iMark)
{
    // Returns the page bits needing a repaint, which callers collect for RefreshPages; 0 without a
    // document.
    return pDocument ? pDocument->SetSelectionMark(e, iMark) : 0;
}

const Kxelement *ScreenLayout::Reference() const
{
    // The first element in the selection list marked 2, or null when there is no reference.
    for (const Kxelement *e : qAsConst(Selection()))
        if (Mark(e) == 2)
            return e;
    return nullptr;
}

bool ScreenLayout::Change(Kxelement *e, const std::function<void(Kxelement *)> &change)
{
    // Without a document, the change is applied directly and counts as made.
    if (pDocument)
        return pDocument->ChangeElement(e, change);
    change(e);
    return true;
}

unsigned ScreenLayout::SetXOfAll(const std::function<int(const Kxelement *)> &newX)
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        // newX is evaluated on the element inside the change. The returned mask covers every
        // selected element, changed or not.
        Change(e, [&newX](Kxelement *x) { x->SetX(newX(x)); });
        uMask |= e->GetScreens();
    }
    return uMask;
}

unsigned ScreenLayout::SetYOfAll(const std::function<int(const Kxelement *)> &newY)
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        Change(e, [&newY](Kxelement *x) { x->SetY(newY(x)); });
        uMask |= e->GetScreens();
    }
    return uMask;
}

unsigned ScreenLayout::AlignTopEdges()
{
    if (Selection().isEmpty())
        return 0;
    // A single element goes to the instrument's top. Otherwise the target is the reference's top,
    // or the smallest top in the selection.
    const int iTop = Selection().size() == 1 ? 0 : alignmentTarget(Selection(), Reference(), 99999, minOf, topOf);
    return SetYOfAll([iTop](const Kxelement *) { return iTop; });
}

unsigned ScreenLayout::AlignBottomEdges()
{
    if (Selection().isEmpty())
        return 0;
    // A single element goes to the instrument's bottom, so its y becomes InstrumentHeight minus
    // its height.
    const int iBottom = Selection().size() == 1 ? InstrumentHeight : alignmentTarget(Selection(), Reference(), 0, maxOf, bottomOf);
    return SetYOfAll([iBottom](const Kxelement *e) { return iBottom - e->GetSize().height(); });
}

unsigned ScreenLayout::AlignLeftEdges()
{
    if (Selection().isEmpty())
        return 0;
    const int iLeft = Selection().size() == 1 ? 0 : alignmentTarget(Selection(), Reference(), 9999, minOf, leftOf);
    return SetXOfAll([iLeft](const Kxelement *) { return iLeft; });
}

unsigned ScreenLayout::AlignRightEdges()
{
    if (Selection().isEmpty())
        return 0;
    const int iRight = Selection().size() == 1 ? InstrumentWidth : alignmentTarget(Selection(), Reference(), 0, maxOf, rightOf);
    return SetXOfAll([iRight](const Kxelement *e) { return iRight - e->GetSize().width(); });
}

unsigned ScreenLayout::CenterHorizontally()
{
    if (Selection().isEmpty())
        return 0;
    int iLeft = 0;
    int iRight = InstrumentWidth;
    // A single element centres on the instrument. Several centre on their common span, or on the
    // reference's span; an empty span changes nothing.
    if (Selection().size() > 1) {
        centringBounds(Selection(), Reference(), leftOf, rightOf, &iLeft, &iRight);
        if (iLeft == iRight)
            return 0;
    }
    // For a span of 10..50 the centre is 30, so an element 11 wide gets x = 30 - 11/2 = 25.
    const int iCentre = (iRight - iLeft) / 2 + iLeft;
    return SetXOfAll([iCentre](const Kxelement *e) { return iCentre - e->GetSize().width() / 2; });
}

unsigned ScreenLayout::CenterVertically()
{
    if (Selection().isEmpty())
        return 0;
    int iTop = 0;
    int iBottom = InstrumentHeight;
    if (Selection().size() > 1) {
        centringBounds(Selection(), Reference(), topOf, bottomOf, &iTop, &iBottom);
        if (iTop == iBottom)
            return 0;
    }
    const int iMiddle = (iBottom - iTop) / 2 + iTop;
    return SetYOfAll([iMiddle](const Kxelement *e) { return iMiddle - e->GetSize().height() / 2; });
}

unsigned ScreenLayout::MatchWidths()
{
    if (Selection().isEmpty())
        return 0;
    // The target is the widest width, or the reference's width. Clamping and Refit may still leave
    // some elements a different width.
    const int iWidth = alignmentTarget(Selection(), Reference(), 0, maxOf, [](const Kxelement *e) { return e->GetSize().width(); });
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        Change(e, [iWidth](Kxelement *x) {
            x->SetWidth(iWidth);
            x->ClampToScreen();
            x->Refit();   // fixed-size kinds keep their size, a Dial stays square
        });
        uMask |= e->GetScreens();
    }
    return uMask;
}

unsigned ScreenLayout::MatchHeights()
{
    if (Selection().isEmpty())
        return 0;
    const int iHeight = alignmentTarget(Selection(), Reference(), 0, maxOf, [](const Kxelement *e) { return e->GetSize().height(); });
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        Change(e, [iHeight](Kxelement *x) {
            x->SetHeight(iHeight);
            x->ClampToScreen();
            x->Refit();
        });
        uMask |= e->GetScreens();
    }
    return uMask;
}

unsigned ScreenLayout::JoinHorizontally()
{
    // Works on exactly two elements; with any other count, nothing changes.
    if (Selection().size() != 2)
        return 0;
    Kxelement *a = Selection().at(0);
    Kxelement *b = Selection().at(1);
    const int ax = a->GetPosi().x(), aw = a->GetSize().width();
    const int bx = b->GetPosi().x(), bw = b->GetSize().width();
    // The moved element shares one pixel column with the other: a border drawn once.
    const auto moveTo = [](int x) { return [x](Kxelement *e) { e->SetX(x); }; };
    // The reference stays put and the other element moves beside it. Without a reference, the
    // element further right (a on a tie) moves to the other's right edge. For example, a at x 10
    // and 40 wide, with b at 80, puts b at 49.
    if (Mark(a) == 2)
        Change(b, moveTo(bx >= ax ? ax + aw - 1 : ax - bw + 1));
    else if (Mark(b) == 2)
        Change(a, moveTo(ax >= bx ? bx + bw - 1 : bx - aw + 1));
    else if (ax >= bx)
        Change(a, moveTo(bx + bw - 1));
    else
        Change(b, moveTo(ax + aw - 1));
    return a->GetScreens() | b->GetScreens();
}

unsigned ScreenLayout::JoinVertically()
{
    if (Selection().size() != 2)
        return 0;
    Kxelement *a = Selection().at(0);
    Kxelement *b = Selection().at(1);
    // No reference is considered here: the lower element, or a on a tie, moves under the other,
    // sharing one row.
    if (a->GetPosi().y() >= b->GetPosi().y()) {
        const int y = b->GetPosi().y() + b->GetSize().height() - 1;
        Change(a, [y](Kxelement *e) { e->SetY(y); });
    } else {
        const int y = a->GetPosi().y() + a->GetSize().height() - 1;
        Change(b, [y](Kxelement *e) { e->SetY(y); });
    }
    return a->GetScreens() | b->GetScreens();
}

unsigned ScreenLayout::SetTextAlignment(TextAlignment alignment)
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        // Skipped elements also stay out of the returned mask.
        if (e->GetKind() != DataField)
            continue;   // only data fields have text to align
        Change(e, [alignment](Kxelement *x) {
            if (alignment == TextLeft)
                x->SetTextAlignLeft();
            else if (alignment == TextCenter)
                x->SetTextAlignCenter();
            else
                x->SetTextAlignRight();
        });
        uMask |= e->GetScreens();
    }
    return uMask;
}

unsigned ScreenLayout::RemoveFromPages()
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        // The mask is read before the pages are cleared; afterwards it would be 0. The elements
        // stay in the document and in the selection list.
        uMask |= e->GetScreens();
        Change(e, [](Kxelement *x) { x->SetScreens(0); });
    }
    return uMask;
}

unsigned ScreenLayout::NudgeLeft()
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        const int x = e->GetPosi().x() - 1;
        // Each nudge is one instrument pixel. An element that would pass the left edge stays, and
        // its pages are not added to the mask.
        if (x >= 0) {
            Change(e, [x](Kxelement *el) { el->SetX(x); });
            uMask |= e->GetScreens();
        }
    }
    return uMask;
}

unsigned ScreenLayout::NudgeUp()
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        const int y = e->GetPosi().y() - 1;
        if (y >= 0) {
            Change(e, [y](Kxelement *el) { el->SetY(y); });
            uMask |= e->GetScreens();
        }
    }
    return uMask;
}

unsigned ScreenLayout::NudgeRight()
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        const int x = e->GetPosi().x() + 1;
        // The element's right edge may reach InstrumentWidth but not go past it.
        if (x + e->GetSize().width() <= InstrumentWidth) {
            Change(e, [x](Kxelement *el) { el->SetX(x); });
            uMask |= e->GetScreens();
        }
    }
    return uMask;
}

unsigned ScreenLayout::NudgeDown()
{
    unsigned uMask = 0;
    for (Kxelement *e : qAsConst(Selection())) {
        const int y = e->GetPosi().y() + 1;
        // The bottom edge may reach InstrumentHeight but not go past it.
        if (y + e->GetSize().height() <= InstrumentHeight) {
            Change(e, [y](Kxelement *el) { el->SetY(y); });
            uMask |= e->GetScreens();
        }
    }
    return uMask;
}
