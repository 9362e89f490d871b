// Drawing elements and pages onto any QPainter: the page canvas, the
// thumbnails, the palette and the command-line program's pictures share it,
// so that all of them show the same thing. Needs no widget.
#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

class Kxelement;
class QPainter;

// The grey behind the screen frame, as the toolkit's standard palette paints
// a window: pictures look the same whatever the desktop's colours.
const QColor PageBackground(239, 239, 239);

// Where and how an element is drawn: its canvas geometry at a zoom and its
// selection state. The canvas's own view includes a drag in progress.
struct ElementView {
    float fZoom = 1.0f;
    QPoint screenPos;
    double fScaledWidth = 0;
    double fScaledHeight = 0;
    int iSelection = 0;
    bool bCanvas = false;   // the canvas's own outline can be used

    static ElementView onCanvas(const Kxelement &element, int iSelection = 0);
    // From the element's position and size alone, at any zoom (thumbnails).
    static ElementView atZoom(const Kxelement &element, float fZoom, int iSelection = 0);
};

// How an element is marked as selected: 0 not, 1 selected, 2 the reference of
// the alignment commands. The editor's document knows; a plain layout has none.
using SelectionMarkOf = std::function<int(const Kxelement *)>;

// The element in the given view, when it is shown on a page of uMask.
void paintElement(QPainter *painter, const Kxelement &element, const ElementView &view, unsigned uMask);

// The element as the canvas shows it (its zoom, canvas position and size while
// dragged), unselected, when it is shown on a page of uMask.
void paintElement(QPainter *painter, const Kxelement &element, unsigned uMask);

// Page iPage at fZoom: the page number as a watermark (when asked), the screen
// frame, then the elements shown on the page, the first on top. At a zoom
// other than the elements' own (a thumbnail) they are drawn from their
// position and size, with text as marks when it would be too small to read.
void paintPage(QPainter *painter, const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark,
               const SelectionMarkOf &markOf = SelectionMarkOf());

// The page as the canvas widget of the editor shows it, at its size.
QImage renderPage(const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark);
