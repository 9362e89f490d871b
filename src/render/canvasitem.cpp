#include "render/canvasitem.h"

#include <QHash>

#include <cmath>
#include <cstring>

namespace {

// An outline depends only on the kind, the drawn size in whole canvas pixels
// and the zoom: items that agree share one, built and simplified once.
struct OutlineKey {
    int iKind;
    int iWidth;
    int iHeight;
    quint32 uZoomBits;
    bool operator==(const OutlineKey &o) const
    {
        return iKind == o.iKind && iWidth == o.iWidth && iHeight == o.iHeight && uZoomBits == o.uZoomBits;
    }
};

uint qHash(const OutlineKey &key, uint seed = 0)
{
    return ::qHash(key.iKind, seed) ^ ::qHash(key.iWidth, seed * 31 + 1) ^ ::qHash(key.iHeight, seed * 17 + 3)
           ^ ::qHash(key.uZoomBits, seed * 7 + 5);
}

int truncated(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

QPainterPath sharedOutline(int iKind, double fScaledWidth, double fScaledHeight, float fZoom)
{
    // Cleared when it grows large (a pilot resizing for a long time); the GUI
    // thread is the only one that draws canvases.
    static QHash<OutlineKey, QPainterPath> cache;
    quint32 bits;
    std::memcpy(&bits, &fZoom, sizeof bits);
    const OutlineKey key{iKind, truncated(fScaledWidth), truncated(fScaledHeight), bits};
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 4096)
        cache.clear();
    return *cache.insert(key, Kxelement::OutlineAt(iKind, fScaledWidth, fScaledHeight, fZoom).simplified());
}

} // namespace

CanvasItem::CanvasItem(const Kxelement &element, float zoom)
    : fZoom(zoom), iKind(element.GetKind()),
      pos(Kxelement::ToCanvas(element.GetPosi().x(), zoom), Kxelement::ToCanvas(element.GetPosi().y(), zoom)),
      fScaledWidth(double(float(element.GetSize().width()) * zoom)),
      fScaledHeight(double(float(element.GetSize().height()) * zoom))
{
}

void CanvasItem::setScaledSize(double w, double h)
{
    fScaledWidth = w;
    fScaledHeight = h;
}

QPainterPath CanvasItem::shape() const
{
    return sharedOutline(iKind, fScaledWidth, fScaledHeight, fZoom);
}

QSize CanvasItem::committedSize() const
{
    return QSize(Kxelement::FromCanvasLength(fScaledWidth, fZoom), Kxelement::FromCanvasLength(fScaledHeight, fZoom));
}

QPoint CanvasItem::committedPosition() const
{
    return QPoint(Kxelement::FromCanvas(pos.x(), fZoom), Kxelement::FromCanvas(pos.y(), fZoom));
}
