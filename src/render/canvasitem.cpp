#include "render/canvasitem.h"

#include <QHash>

#include <cstring>

namespace {

// An outline depends only on the kind, the drawn size and the zoom: items
// that agree share one, built and simplified once.
struct OutlineKey {
    int iKind;
    double fWidth;
    double fHeight;
    float fZoom;
    bool operator==(const OutlineKey &o) const
    {
        return iKind == o.iKind && std::memcmp(&fWidth, &o.fWidth, sizeof fWidth) == 0
               && std::memcmp(&fHeight, &o.fHeight, sizeof fHeight) == 0
               && std::memcmp(&fZoom, &o.fZoom, sizeof fZoom) == 0;
    }
};

uint qHash(const OutlineKey &key, uint seed = 0)
{
    quint64 w, h;
    quint32 z;
    std::memcpy(&w, &key.fWidth, sizeof w);
    std::memcpy(&h, &key.fHeight, sizeof h);
    std::memcpy(&z, &key.fZoom, sizeof z);
    return ::qHash(key.iKind, seed) ^ ::qHash(w, seed * 31 + 1) ^ ::qHash(h, seed * 17 + 3) ^ ::qHash(z, seed * 7 + 5);
}

QPainterPath sharedOutline(int iKind, double fScaledWidth, double fScaledHeight, float fZoom)
{
    // Cleared when it grows large (a pilot resizing for a long time); the GUI
    // thread is the only one that draws canvases.
    static QHash<OutlineKey, QPainterPath> cache;
    const OutlineKey key{iKind, fScaledWidth, fScaledHeight, fZoom};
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
