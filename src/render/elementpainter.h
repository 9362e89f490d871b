// Drawing elements and pages onto any QPainter: the page canvas, the
// thumbnails, the palette and the command-line program's pictures share it,
// so that all of them show the same thing. Needs no widget.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>

class Kxelement;
class QPainter;

// The grey behind the screen frame, as the toolkit's standard palette paints
// a window: pictures look the same whatever the desktop's colours.
const QColor PageBackground(239, 239, 239);

// The element as the canvas shows it (its zoom, canvas position, size while
// dragged and selection state), when it is shown on a page of uMask.
void paintElement(QPainter *painter, const Kxelement &element, unsigned uMask);

// Page iPage at fZoom: the page number as a watermark (when asked), the screen
// frame, then the elements shown on the page, the first on top.
void paintPage(QPainter *painter, const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark);

// The page as the canvas widget of the editor shows it, at its size.
QImage renderPage(const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark);
