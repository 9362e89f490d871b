// Drawing elements and pages onto any QPainter: the page canvas, the
// thumbnails, the palette and the command-line program's pictures share it,
// so that all of them show the same thing. Needs no widget.
#pragma once

#include "render/canvasitem.h"

#include <functional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>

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
    bool bCanvas = false;   // drawn with the canvas item's outline, text always readable
    QPainterPath outline;   // the canvas item's, when bCanvas

    // As a canvas shows it, including a drag in progress.
    static ElementView onCanvas(const CanvasItem &item, int iSelection = 0);
    // From the element's position and size alone, at any zoom (thumbnails).
    static ElementView atZoom(const Kxelement &element, float fZoom, int iSelection = 0);
};

// How an element is marked as selected: 0 not, 1 selected, 2 the reference of
// the alignment commands. The editor's document knows; a plain layout has none.
using SelectionMarkOf = std::function<int(const Kxelement *)>;

// The element in the given view, when it is shown on a page of uMask.
void paintElement(QPainter *painter, const Kxelement &element, const ElementView &view, unsigned uMask);

// The family every preview text is drawn in: Arial, or where the system has
// none, Liberation Sans (the face the system puts in Arial's place).
const QString &previewFamily();


// Page iPage at fZoom: the page number as a watermark (when asked), the screen
// frame, then the elements shown on the page, the first on top.
// The canvas (and the command-line picture) draws each element as its canvas
// item; a thumbnail draws it from position and size, text as marks when small.
enum class PageView { Canvas, Thumbnail };
// The canvas's item of an element while the mouse drags it; null at rest.
using CanvasItemOf = std::function<const CanvasItem *(const Kxelement *)>;
void paintPage(QPainter *painter, const QList<Kxelement *> &elements, int iPage, float fZoom, PageView pageView,
               bool bWatermark, const SelectionMarkOf &markOf = SelectionMarkOf(),
               const CanvasItemOf &draggedItem = CanvasItemOf());

// The page as the canvas widget of the editor shows it, at its size.
QImage renderPage(const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark);
