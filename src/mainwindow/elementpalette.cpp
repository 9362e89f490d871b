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

// Each template's outline at zoom 1, measured once from a real element.
const QList<QSizeF> &outlinesAtZoomOne()
{
    static const QList<QSizeF> sizes = [] {
        QList<QSizeF> list;
        for (const Template &t : templateTable) {
            Kxelement element(t.iKind, false);
            element.SetZoom(1.0f);
            list.append(element.GetShape().boundingRect().size());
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
        element->SetZoom(s * t.fShare);
        element->SetHomePos(QPoint(topLeft.x() + t.iDx, topLeft.y() + int(s * float(t.iRow))));
        element->ReturnHome();
        element->SetScreens(0xFFFF);
        templateList.append(element);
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
    for (const Kxelement *element : templateList)
        box |= element->GetShape().boundingRect().translated(element->GetHomePos());
    return box.toAlignedRect();
}

ElementPalette::~ElementPalette()
{
    qDeleteAll(templateList);
}

void ElementPalette::Paint(QPainter *painter) const
{
    for (Kxelement *element : templateList) {
        painter->save();
        paintElement(painter, *element, 0xFFFF);
        painter->restore();
    }
}

int ElementPalette::HitTest(const QPoint &pos) const
{
    for (int i = templateList.size() - 1; i >= 0; --i) {
        const Kxelement *element = templateList.at(i);
        if (element->GetShape().contains(QPointF(pos - element->GetScreenPos())))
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
    pDragged = templateList.at(hit);
    lastDragPos = event->pos();
    return true;
}

bool ElementPalette::MouseMove(QMouseEvent *event)
{
    if (!pDragged || !(event->buttons() & Qt::LeftButton))
        return false;
    const QPoint delta = event->pos() - lastDragPos;
    pDragged->MoveScreenPos(delta.x(), delta.y());
    lastDragPos = event->pos();
    return true;
}

bool ElementPalette::MouseRelease(QMouseEvent *event, Drop *drop)
{
    if (event->button() != Qt::LeftButton || !pDragged)
        return false;
    if (drop) {
        drop->iKind = pDragged->GetKind();
        drop->dropPoint = pDragged->GetScreenPos();
    }
    pDragged->ReturnHome();
    pDragged = nullptr;
    return true;
}
