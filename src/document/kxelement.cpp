#include "document/kxelement.h"

#include "document/resourceimage.h"

#include "catalog/catalogstate.h"
#include "catalog/fieldcatalog.h"

#include <QHash>
#include <QtMath>

#include <climits>
#include <cmath>

namespace {

// Everything the editor knows of a kind, in one row: its name (as the palette
// and the check say it), the properties it offers, its smallest size, how it
// may be resized, the size a new one starts at, and for the icon kinds the
// picture and its drawn size.
struct KindInfo {
    ElementKind kind;
    const char *name;
    unsigned uCaps;
    int iMinWidth;
    int iMinHeight;
    int iResizeMode;
    QSize start;        // a new element's size; none: its outline's
    const char *icon;   // resource path of the picture, icon kinds only
    QSize picture;      // the outline an icon kind is drawn in, instrument pixels
};

const KindInfo kindTable[] = {
    {DataField, "DataField", 0x3FF, 10, 10, 3, QSize(), nullptr, QSize()},
    {Dial, "Dial", 0x1837, 40, 40, 7, QSize(60, 60), nullptr, QSize()},
    {CapsuleBar, "CapsuleBar", 0x7, 0, 0, 0, QSize(), nullptr, QSize()},
    {NotchScale, "NotchScale", 0x0, 0, 0, 0, QSize(), nullptr, QSize()},
    {NumberedScale, "NumberedScale", 0x7, 55, 168, 3, QSize(99, 168), nullptr, QSize()},
    {TraceGraph, "TraceGraph", 0xF, 50, 30, 3, QSize(120, 120), nullptr, QSize()},
    {CompassRose, "CompassRose", 0x7, 0, 0, 0, QSize(), nullptr, QSize()},
    {SpeakerIcon, "SpeakerIcon", 0x3, 25, 16, 0, QSize(), ":/images/speaker.png", QSize(25, 16)},
    {CellInfoIcon, "CellInfoIcon", 0x3, 80, 16, 1, QSize(), ":/images/cellinfo.png", QSize(82, 12)},
    {BatteryIcon, "BatteryIcon", 0x3, 32, 16, 0, QSize(), ":/images/battery.png", QSize(32, 16)},
    {SatsIcon, "SatsIcon", 0x3, 28, 16, 0, QSize(), ":/images/sats.png", QSize(28, 16)},
    {MapView, "MapView", 0x210F, 50, 30, 3, QSize(120, 120), nullptr, QSize()},
    {PointerGauge, "PointerGauge", 0x0, 20, 20, 7, QSize(40, 40), nullptr, QSize()},
};

const KindInfo *findKind(int kind)
{
    for (const KindInfo &info : kindTable)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

// A float product to int, truncated toward zero; values beyond the int range
// (absurd sizes from hostile files) saturate instead of being undefined.
int truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

} // namespace

float ElementRange::bounded(float value)
{
    if (std::isnan(value))
        return 0.0f;
    return float(qBound(-Limit, double(value), Limit));
}

bool ElementRange::isWithin(double value)
{
    return value >= -Limit && value <= Limit;
}

bool Kxelement::LargeFontForbidden(unsigned caps, unsigned attrib)
{
    return (caps & CapFontSize) && (caps & CapNoLargeFont) && (attrib & Attrib::LowBits) == Attrib::FontLarge;
}

int Kxelement::ToCanvas(int iValue, float fZoom)
{
    const float product = float(iValue) * fZoom;
    return truncToInt(double(product));
}

int Kxelement::FromCanvas(int iCanvas, float fZoom)
{
    if (!(fZoom > 0.0f) || std::isinf(fZoom))
        return iCanvas;
    // Start near the answer, then step so that ToCanvas(n) <= iCanvas < ToCanvas(n + 1).
    double estimate = std::floor(double(iCanvas) / double(fZoom));
    estimate = qBound(double(INT_MIN) + 2, estimate, double(INT_MAX) - 2);
    qint64 n = qint64(estimate);
    // A handful of steps at most: the estimate is off by float rounding only.
    for (int guard = 0; guard < 64 && n > INT_MIN && ToCanvas(int(n), fZoom) > iCanvas; ++guard)
        --n;
    for (int guard = 0; guard < 64 && n < INT_MAX && ToCanvas(int(n + 1), fZoom) <= iCanvas; ++guard)
        ++n;
    return int(n);
}

int Kxelement::FromCanvasLength(double fCanvas, float fZoom)
{
    // The scaled size is normally float(w) * zoom exactly: truncated like
    // ToCanvas, it is the canvas length of w.
    return FromCanvas(truncToInt(fCanvas), fZoom);
}

unsigned Kxelement::CapsForKind(int kind)
{
    const KindInfo *info = findKind(kind);
    return info ? info->uCaps : 0u;
}

bool Kxelement::IsKnownKind(int kind)
{
    return findKind(kind) != nullptr;
}

QString Kxelement::KindName(int kind)
{
    if (const KindInfo *info = findKind(kind))
        return QString::fromLatin1(info->name);
    return QStringLiteral("kind 0x%1").arg(kind, 4, 16, QLatin1Char('0'));
}

bool Kxelement::IsIconKind(int kind)
{
    const KindInfo *info = findKind(kind);
    return info && info->icon;
}

QSize Kxelement::IconPictureSize(int kind)
{
    const KindInfo *info = findKind(kind);
    return info ? info->picture : QSize();
}

Kxelement::Kxelement(int kind, bool onPage)
    : bOnPage(onPage), iKind(kind)
{
    uCaps = CapsForKind(kind);
    size = QSize(80, 29);
    BuildShape();
    size = OutlineSize();
    if (bOnPage)
        ClampToScreen();
    if (const KindInfo *info = findKind(iKind); info && info->start.isValid())
        size = info->start;
    BuildShape();
}

QImage Kxelement::GetIcon() const
{
    const KindInfo *info = findKind(iKind);
    const char *path = info ? info->icon : nullptr;
    if (!path)
        return QImage();
    // Loaded once per kind. Converted as a pixmap of the screen would be, so the
    // smooth scaling draws the very pixels it always has.
    static QHash<int, QImage> icons;
    auto it = icons.find(iKind);
    if (it == icons.end()) {
        QImage image = readResourceImage(QString::fromLatin1(path), "PNG");
        if (!image.isNull())
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
        it = icons.insert(iKind, image);
    }
    return *it;
}

void Kxelement::BuildShape()
{
    const KindInfo *info = findKind(iKind);
    iMinWidth = info ? info->iMinWidth : 0;
    iMinHeight = info ? info->iMinHeight : 0;
    iResizeMode = info ? info->iResizeMode : 0;
}

QPainterPath Kxelement::OutlineAt(int iKind, double fScaledWidth, double fScaledHeight, float fZoom)
{
    const float z = fZoom;
    auto zl = [z](int length) { return ToCanvas(length, z); };
    // Rectangle outlines follow the scaled size, which is w * zoom except while
    // the mouse resizes the element.
    const int w = truncToInt(fScaledWidth);
    const int h = truncToInt(fScaledHeight);
    QPainterPath path;
    // A kind this editor does not know is a box of its stored size, at least
    // the placeholder's, so that it can be seen, selected and deleted.
    if (!IsKnownKind(iKind)) {
        const int least = zl(UnknownKindMinimum);
        path.addRect(QRectF(0, 0, qMax(w, least), qMax(h, least)));
        return path;
    }
    switch (static_cast<ElementKind>(iKind)) {
    case DataField:
    case TraceGraph:
    case MapView:
    case PointerGauge:
        path.addRect(QRectF(0, 0, w, h));
        break;
    case Dial:
        path.addRect(QRectF(0, 0, w, w));
        break;
    case NumberedScale:
        path.addRect(QRectF(0, 0, w, zl(168)));
        break;
    case CapsuleBar: {
        const qreal d = zl(30);
        path.moveTo(d, zl(15));
        path.arcTo(QRectF(0, 0, d, d), 0, 180);
        path.arcTo(QRectF(0, zl(100), d, d), 180, 180);
        path.lineTo(d, zl(15));
        break;
    }
    case NotchScale: {
        QPolygonF notch;
        notch << QPointF(0, 0) << QPointF(zl(70), 0) << QPointF(zl(70), zl(200))
              << QPointF(0, zl(200)) << QPointF(zl(50), zl(100)) << QPointF(0, 0);
        path.addPolygon(notch);
        break;
    }
    case CompassRose:
        path.addEllipse(QRectF(0, 0, zl(110), zl(110)));
        break;
    case SpeakerIcon:
    case CellInfoIcon:
    case BatteryIcon:
    case SatsIcon: {
        const QSize picture = IconPictureSize(iKind);
        path.addRect(QRectF(0, 0, zl(picture.width()), zl(picture.height())));
        break;
    }
    }
    return path;
}

QSize Kxelement::OutlineSize() const
{
    // The instrument size whose canvas outline BuildShape draws; computed in
    // instrument pixels so that the refit never loses a pixel to rounding.
    // Kinds this editor does not know keep the size their file gave them.
    if (!IsKnownKind(iKind))
        return size;
    switch (static_cast<ElementKind>(iKind)) {
    case DataField:
    case TraceGraph:
    case MapView:
    case PointerGauge: return size;
    case Dial: return QSize(size.width(), size.width());
    case NumberedScale: return QSize(size.width(), 168);
    case CapsuleBar: return QSize(30, 130);
    case NotchScale: return QSize(70, 200);
    case CompassRose: return QSize(110, 110);
    case SpeakerIcon:
    case CellInfoIcon:
    case BatteryIcon:
    case SatsIcon: return IconPictureSize(iKind);
    }
    return size;
}

unsigned Kxelement::EffectiveCaps() const
{
    unsigned caps = uCaps;
    const FieldRecord *record = fieldCatalog.FindById(iFieldId);
    if (record && record->NoLargeFont)
        caps |= CapNoLargeFont;
    return caps;
}

void Kxelement::ClampToScreen()
{
    if (!bOnPage)
        return;
    // 64-bit: sizes read from a file can be anything.
    qint64 x = qMax(0, posi.x());
    qint64 y = qMax(0, posi.y());
    if (x + size.width() > InstrumentWidth)
        x = qint64(InstrumentWidth) - size.width();
    if (y + size.height() > InstrumentHeight)
        y = qint64(InstrumentHeight) - size.height();
    posi = QPoint(int(qBound<qint64>(INT_MIN, x, INT_MAX)), int(qBound<qint64>(INT_MIN, y, INT_MAX)));
}

void Kxelement::FitToScreen()
{
    size = QSize(qMin(size.width(), InstrumentWidth), qMin(size.height(), InstrumentHeight));
    BuildShape();
    const QSize fitted = OutlineSize();
    size = QSize(qMax(fitted.width(), iMinWidth), qMax(fitted.height(), iMinHeight));
    ClampToScreen();
}

void Kxelement::SetPosi(const QPoint &p)
{
    posi = p;
    ClampToScreen();
}

void Kxelement::SetX(int x)
{
    SetPosi(QPoint(x, posi.y()));
}

void Kxelement::SetY(int y)
{
    SetPosi(QPoint(posi.x(), y));
}

void Kxelement::SetSize(int w, int h)
{
    w = qMax(w, iMinWidth);
    h = qMax(h, iMinHeight);
    size = QSize(w, h);
    BuildShape();
}

void Kxelement::SetWidth(int w)
{
    w = qMax(w, iMinWidth);
    size.setWidth(w);
    BuildShape();
}

void Kxelement::SetHeight(int h)
{
    h = qMax(h, iMinHeight);
    size.setHeight(h);
    BuildShape();
}

void Kxelement::SetAttrib(unsigned a)
{
    uAttrib = a;
}

void Kxelement::SetFontBits(unsigned v)
{
    SetAttrib((uAttrib & ~Attrib::LowBits) | (v & Attrib::LowBits));
}

void Kxelement::SetTextAlignLeft()
{
    SetAttrib(uAttrib & ~(Attrib::AlignRight | Attrib::AlignCenter));
}

void Kxelement::SetTextAlignCenter()
{
    SetAttrib((uAttrib & ~(Attrib::AlignRight | Attrib::AlignCenter)) | Attrib::AlignCenter);
}

void Kxelement::SetTextAlignRight()
{
    SetAttrib((uAttrib & ~(Attrib::AlignRight | Attrib::AlignCenter)) | Attrib::AlignRight);
}

void Kxelement::SetSizeUnchecked(int w, int h)
{
    size = QSize(w, h);
    BuildShape();
}

void Kxelement::SetScreens(unsigned mask)
{
    uScreens = mask;
}

void Kxelement::SetRangeMin(float f)
{
    fRangeMin = f;
}

void Kxelement::SetRangeMax(float f)
{
    fRangeMax = f;
}

void Kxelement::SetFieldId(int id)
{
    iFieldId = id;
    if (const FieldRecord *record = fieldCatalog.FindById(id)) {
        strFieldName = record->FieldName;
        iDataType = record->DataType;
    }
}

void Kxelement::Refit()
{
    BuildShape();
    const QSize fitted = OutlineSize();
    SetSize(fitted.width(), fitted.height());
}
