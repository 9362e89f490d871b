#include "mainwindow/elementpalette.h"

#include "render/elementpainter.h"

#include "document/kxelement.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// One template: its kind, its zoom as a share of the palette scale s (half the
// page zoom), and its place: a fixed step right of the palette's left edge and
// a row in units of s below its top.
struct Template {
    int iKind;
    float fShare;
    int iDx;
    int iRow;
};
const Template templateTable[] = {
    {DataField, 0.5f, 0, 0},
    {CapsuleBar, 0.3f, 0, 35},
    {NotchScale, 0.3f, 25, 35},
    {NumberedScale, 0.3f, 60, 35},
    {CompassRose, 0.5f, 0, 125},
    {MapView, 0.5f, 0, 195},
    {BatteryIcon, 1.0f, 35, 275},
    {SpeakerIcon, 1.0f, 0, 275},
    {CellInfoIcon, 1.0f, 0, 307},
    {SatsIcon, 1.0f, 25, 339},
    {PointerGauge, 1.0f, 10, 374},
    {TraceGraph, 0.5f, 0, 429},
    {Dial, 0.5f, 0, 509},
};

// Each template's outline at zoom 1, measured once from a real element. The
// box of an outline is the box of its parts: merging them into the shape a
// canvas hit-tests (a costly path operation) would not change it.
const QList<QSizeF> &outlinesAtZoomOne()
{
    static const QList<QSizeF> sizes = [] {
        QList<QSizeF> list;
        for (const Template &t : templateTable) {
            Kxelement element(t.iKind, false);
            element.Refit();
            const CanvasItem item(element, 1.0f);
            list.append(Kxelement::OutlineAt(t.iKind, item.scaledWidth(), item.scaledHeight(), 1.0f).boundingRect().size());
        }
        return list;
    }();
    return sizes;
}
}

ElementPalette::ElementPalette(float fZoom, const QPoint &topLeft)
{
    const float s = fZoom * 0.5f;
    for (const Template &t : templateTable) {
        auto *element = new Kxelement(t.iKind, false);
        element->Refit();
        element->SetScreens(0xFFFF);
        templateList.append(element);
        CanvasItem item(*element, s * t.fShare);
        homes.append(QPoint(topLeft.x() + t.iDx, topLeft.y() + int(s * float(t.iRow))));
        item.setScreenPos(homes.last());
        items.append(item);
    }
}

QSize ElementPalette::extentAt(float fZoom)
{
    const float s = fZoom * 0.5f;
    const QList<QSizeF> &outlines = outlinesAtZoomOne();
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < outlines.size(); ++i) {
        const Template &t = templateTable[i];
        const qreal zoom = qreal(s * t.fShare);
        width = qMax(width, t.iDx + outlines.at(i).width() * zoom);
        height = qMax(height, qreal(int(s * float(t.iRow))) + outlines.at(i).height() * zoom);
    }
    return QSize(int(std::ceil(width)) + 1, int(std::ceil(height)) + 1);
}

QRect ElementPalette::boundingRect() const
{
    QRectF box;
    for (int i = 0; i < items.size(); ++i)
        box |= items.at(i).shape().boundingRect().translated(homes.at(i));
    return box.toAlignedRect();
}

ElementPalette::~ElementPalette()
{
    qDeleteAll(templateList);
}

void ElementPalette::Paint(QPainter *painter) const
{
    for (int i = 0; i < templateList.size(); ++i) {
        painter->save();
        paintElement(painter, *templateList.at(i), ElementView::onCanvas(items.at(i)), 0xFFFF);
        painter->restore();
    }
}

int ElementPalette::HitTest(const QPoint &pos) const
{
    for (int i = templateList.size() - 1; i >= 0; --i) {
        if (items.at(i).shape().contains(QPointF(pos - items.at(i).screenPos())))
            return i;
    }
    return -1;
}

bool ElementPalette::MousePress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const int hit = HitTest(event->pos());
    if (hit < 0)
        return false;
    iDragged = hit;
    lastDragPos = event->pos();
    return true;
}

bool ElementPalette::MouseMove(QMouseEvent *event)
{
    if (iDragged < 0 || !(event->buttons() & Qt::LeftButton))
        return false;
    const QPoint delta = event->pos() - lastDragPos;
    items[iDragged].moveBy(delta.x(), delta.y());
    lastDragPos = event->pos();
    return true;
}

bool ElementPalette::MouseRelease(QMouseEvent *event, Drop *drop)
{
    if (event->button() != Qt::LeftButton || iDragged < 0)
        return false;
    if (drop) {
        drop->iKind = templateList.at(iDragged)->GetKind();
        drop->dropPoint = items.at(iDragged).screenPos();
    }
    // The template springs home.
    items[iDragged].setScreenPos(homes.at(iDragged));
    iDragged = -1;
    return true;
}
