// The editing surface of one page: shows the instrument screen at the zoom,
// draws the elements present on the page and lets the user select, move and
// resize them with the mouse. The alignment and formatting commands act on
// the shared selection from here and return the mask of the pages they changed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>
#include <QHash>
#include <QPainterPath>

#include "render/canvasitem.h"

#include <functional>

class Kxelement;
class LayoutDocument;

class ScreenLayout : public QWidget
{
    Q_OBJECT

public:
    ScreenLayout(LayoutDocument *document, int iPage, QWidget *parent = nullptr);

    int page() const { return iPage; }
    // The document's zoom: the canvas and its elements always share one value.
    float zoom() const;
    LayoutDocument *document() const { return pDocument; }
    // The page number behind the elements; a printed page may leave it out.
    void setWatermarkVisible(bool bVisible) { bWatermark = bVisible; update(); }

    // Index into the document's element list of the element under the canvas
    // point, or -1; the element drawn underneath wins. Edge bits: 1 left,
    // 2 right, 4 top, 8 bottom.
    int HitTest(const QPoint &pos, unsigned *puEdges = nullptr) const;
    // How the canvas shows the element: from its position and size at the
    // zoom, or where the mouse has taken it during a drag.
    CanvasItem ItemOf(const Kxelement *e) const;
    int SelectInRect(const QRect &rect, Kxelement *pClicked);
    // How a rubber band meets the selection already made.
    enum class BandMode { Replace, Add, Toggle };
    // The elements of this page that the rectangle touches replace, join or
    // toggle in the selection; a reference element keeps its mark while it stays
    // selected. Returns the number selected.
    int SelectBand(const QRect &rect, BandMode mode);
    // Every element of this page, as a band over the whole canvas would.
    int SelectAll();
    // Nothing selected any more (on any page).
    void ClearSelection();
    // Makes exactly these elements the selection (those shown on this page).
    int SelectElements(const QList<Kxelement *> &elements);
    void SelectDropped(Kxelement *pElement);
    void RequestProperties();
    int FindSelectedOnPage() const;
    void ClearSelectionList();
    // Commits what the mouse has moved or stretched; true when the document changed.
    bool EndDrag();
    // Gives up a move, resize or band under way: everything is drawn from the
    // document again, the selection is as before the press, nothing is
    // recorded and the release does nothing. False when nothing was under way.
    bool CancelDrag();

    // Commands on the selection; each returns the mask of the pages it changed.
    unsigned AlignTopEdges();
    unsigned AlignBottomEdges();
    unsigned AlignLeftEdges();
    unsigned AlignRightEdges();
    unsigned CenterHorizontally();
    unsigned CenterVertically();
    unsigned MatchWidths();
    unsigned MatchHeights();
    unsigned JoinHorizontally();
    unsigned JoinVertically();
    enum TextAlignment { TextLeft, TextCenter, TextRight };
    unsigned SetTextAlignment(TextAlignment alignment);
    unsigned RemoveFromPages();
    unsigned NudgeLeft();
    unsigned NudgeUp();
    unsigned NudgeRight();
    unsigned NudgeDown();

    // Snapping while dragging: 0 off, else the grid in instrument pixels (1, 2,
    // 5 or 10); the edges of the screen and of the other elements catch too.
    void SetSnapGrid(int iGrid) { iSnapGrid = iGrid; }
    int SnapGrid() const { return iSnapGrid; }

    // Canvas state, for whoever needs to know whether a drag is under way.
    bool isMoving() const { return moveIndex >= 0; }
    bool isResizing() const { return resizeIndex >= 0; }
    bool isBanding() const { return bandActive == 1; }

signals:
    void MultiSelect(int iNumberItems);
    void RightClickElement(Kxelement *element);

public slots:
    void UpdateLayout(int iPage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void SetCursorForEdges(int iHit, unsigned uEdges, bool bButtonHeld);
    void UpdateToolTip(int iHit);
    Kxelement *ElementAt(int iIndex) const;
    CanvasItem &DragItem(const Kxelement *e);
    QPainterPath ShapeOnCanvas(const Kxelement *e) const;
    // The document's selection (an empty one without a document).
    QList<Kxelement *> &Selection() const;
    // The element's selection mark (0, 1, or 2 for the reference), kept by the document.
    int Mark(const Kxelement *e) const;
    unsigned SetMark(const Kxelement *e, int iMark);
    // The selected element marked as reference by a Shift-click, if any.
    const Kxelement *Reference() const;
    // An edit of an element, recorded for Undo by the document.
    bool Change(Kxelement *e, const std::function<void(Kxelement *)> &change);
    unsigned SetXOfAll(const std::function<int(const Kxelement *)> &newX);
    unsigned SetYOfAll(const std::function<int(const Kxelement *)> &newY);
    bool IsOnThisPage(const Kxelement *pElement) const;
    // The selection becomes the elements of this page for which chosen() is
    // true (Replace), or gains (Add) or toggles (Toggle) them; marks already
    // there stay, a lone element is no reference. Returns the number selected.
    int MarkSelection(const std::function<bool(const Kxelement *)> &chosen, BandMode mode);
    // After a move that changed the document: what was dragged is the selection.
    void SelectMoved(const QList<Kxelement *> &moved);

    LayoutDocument *pDocument;
    int iPage;
    int hoverIndex = -2;
    int moveIndex = -1;
    int resizeIndex = -1;
    unsigned resizeEdges = 0;
    QPoint bandOrigin;
    QPoint bandEnd;
    int bandActive = -1;
    bool bWatermark = true;
    QPoint lastPos;
    int iSnapGrid = 0;
    // Where a snapping move started: the pointer, and the selection's positions.
    QPoint pressPos;
    QVector<QPoint> dragOrigins;
    // The items the mouse moves or stretches, until the drag ends.
    QHash<const Kxelement *, CanvasItem> dragItems;
    // The selection as it was before the press, for a cancelled drag.
    QList<Kxelement *> selectionBeforePress;
    void SnapMove(const QPoint &pos);
};
