#include "mainwindow/elementpalette.h"

#include "canvas/kxelement.h"

#include <QMouseEvent>
#include <QPainter>

ElementPalette::ElementPalette(float fZoom)
{
    const int x0 = int(fZoom * 320 + 60);
    const float s = fZoom * 0.5f;
    auto rowY = [s](int k) { return int(s * float(k) + 70); };
    struct Template {
        int iKind;
        float fZoom;
        QPoint home;
    };
    const Template table[] = {
        {DataField, s * 0.5f, {x0, 70}},
        {CapsuleBar, s * 0.3f, {x0, rowY(35)}},
        {NotchScale, s * 0.3f, {x0 + 25, rowY(35)}},
        {NumberedScale, s * 0.3f, {x0 + 60, rowY(35)}},
        {CompassRose, s * 0.5f, {x0, rowY(125)}},
        {MapView, s * 0.5f, {x0, rowY(195)}},
        {BatteryIcon, s, {x0 + 35, rowY(275)}},
        {SpeakerIcon, s, {x0, rowY(275)}},
        {CellInfoIcon, s, {x0, rowY(307)}},
        {SatsIcon, s, {x0 + 25, rowY(339)}},
        {PointerGauge, s, {x0 + 10, rowY(374)}},
        {TraceGraph, s * 0.5f, {x0, rowY(429)}},
        {Dial, s * 0.5f, {x0, rowY(509)}},
    };
    for (const Template &t : table) {
        auto *element = new Kxelement(nullptr, t.iKind, false);
        element->SetZoom(t.fZoom);
        element->SetHomePos(t.home);
        element->ReturnHome();
        element->SetScreens(0xFFFF);
        templateList.append(element);
    }
}

ElementPalette::~ElementPalette()
{
    qDeleteAll(templateList);
}

void ElementPalette::Paint(QPainter *painter) const
{
    for (Kxelement *element : templateList) {
        painter->save();
        element->Paint(painter, 0xFFFF);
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
