// The element palette: thirteen template elements painted on the main window
// beside the page canvas, scaled with the page zoom. A template dragged with the left button and released
// tells the window what to create and where; the template springs home.
#pragma once

#include "render/canvasitem.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QPainter;

class ElementPalette
{
public:
    // What a finished drag asks the window to create.
    struct Drop {
        int iKind = 0;
        QPoint dropPoint;   // the template's top-left corner, window coordinates
    };

    // Templates scaled for the page zoom, the palette's top-left corner at topLeft
    // (window coordinates).
    ElementPalette(float fZoom, const QPoint &topLeft);
    ~ElementPalette();
    ElementPalette(const ElementPalette &) = delete;
    ElementPalette &operator=(const ElementPalette &) = delete;

    // The room the palette takes at a page zoom, without building it.
    static QSize extentAt(float fZoom);
    // Where the templates are drawn at home (window coordinates).
    QRect boundingRect() const;

    void Paint(QPainter *painter) const;

    // Each returns true when the event changed what the palette shows.
    bool MousePress(QMouseEvent *event);
    bool MouseMove(QMouseEvent *event);
    // True when a drag ended; *drop then says what to create.
    bool MouseRelease(QMouseEvent *event, Drop *drop);

    // The template the window position hits, last in the list first; -1 for none.
    int HitTest(const QPoint &pos) const;

    const QList<Kxelement *> &templates() const { return templateList; }
    Kxelement *dragged() const { return iDragged >= 0 ? templateList.at(iDragged) : nullptr; }
    // Where template i is drawn: at home, or where the mouse has taken it.
    const CanvasItem &item(int i) const { return items.at(i); }
    QPoint homePos(int i) const { return homes.at(i); }

private:
    QList<Kxelement *> templateList;
    QList<CanvasItem> items;
    QList<QPoint> homes;
    int iDragged = -1;
    QPoint lastDragPos;
};
