// An element as a canvas shows it: the zoom, where its top-left corner is drawn
// and at what size, and the outline drawn and hit-tested there. At rest these
// follow from the element's position and size; while the mouse drags the
// element the canvas moves and stretches its item, and the end of the drag
// turns the item back into instrument pixels. The element itself knows nothing
// of canvases.
#pragma once

#include "document/kxelement.h"

#include <QPainterPath>
#include <QPoint>
#include <QSize>

class CanvasItem
{
public:
    CanvasItem() = default;
    // At rest: the element's position and size at the zoom.
    CanvasItem(const Kxelement &element, float fZoom);

    float zoom() const { return fZoom; }
    int kind() const { return iKind; }
    QPoint screenPos() const { return pos; }
    double scaledWidth() const { return fScaledWidth; }
    double scaledHeight() const { return fScaledHeight; }

    void setScreenPos(const QPoint &p) { pos = p; }
    void moveBy(int dx, int dy) { pos += QPoint(dx, dy); }
    void setScaledSize(double w, double h);

    // The outline at the drawn size (simplified), shared by every item of the
    // same kind, size and zoom.
    QPainterPath shape() const;

    // Back to instrument pixels: the size and the position that committing the
    // drag gives the element (the element's own rules then apply).
    QSize committedSize() const;
    QPoint committedPosition() const;

private:
    float fZoom = 1.0f;
    int iKind = 0;
    QPoint pos;
    double fScaledWidth = 0;
    double fScaledHeight = 0;
};
