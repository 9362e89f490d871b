// The preview drawing of every element kind: what the instrument will show,
// drawn on the page canvas, the thumbnails, the palette and into pictures alike.
#include "render/elementpainter.h"

#include "document/kxelement.h"

#include <QBrush>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QImage>
#include <QPolygonF>

#include <cmath>
#include <deque>

namespace {

// An instrument length times the zoom, in single precision, truncated toward zero.
int zoomed(double dLength, float fZoom)
{
    return int(float(dLength) * fZoom);
}

// Every preview text is the same bold face; only the point size varies.
QFont previewFont(int iPointSize)
{
    QFont font(previewFamily());
    font.setPointSize(qMax(1, iPointSize));   // a zero point size is refused by the toolkit
    font.setWeight(75);
    font.setItalic(false);
    return font;
}

// A data field shows a made-up value in the shape its data type will take.
QString sampleText(int iDataType)
{
    switch (iDataType) {
    case 1: return QStringLiteral("00000");
    case 2: return QStringLiteral("000");
    case 3: return QStringLiteral("000.0");
    case 4: return QStringLiteral("0.000");
    case 7: return QStringLiteral("00:00:00");
    case 8: return QStringLiteral("2000-01-01");
    default: return QStringLiteral("000000");
    }
}

// An icon smoothly scaled to a size. Every repaint asks for the same few (four
// kinds at the zoom of the canvas and of the thumbnails), and scaling them
// anew took a twentieth of a busy page's repaint: each is made once. The key
// names the picture's data, so another picture is never served a stale one.
// Drawing runs on the thread of the windows only.
QImage scaledIcon(const QImage &icon, const QSize &target)
{
    struct Key {
        qint64 picture;
        int w, h;
        bool operator==(const Key &o) const { return picture == o.picture && w == o.w && h == o.h; }
    };
    struct Entry {
        Key key;
        QImage image;
    };
    // A handful in use at a time; the oldest goes when the zoom has moved on.
    static std::deque<Entry> cache;
    const Key key{icon.cacheKey(), target.width(), target.height()};
    for (const Entry &entry : cache)
        if (entry.key == key)
            return entry.image;
    cache.push_back({key, icon.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)});
    if (cache.size() > 32)
        cache.pop_front();
    return cache.back().image;
}

// The frame shared by most kinds: (0, 0) to the scaled size minus one, inclusive.
QRect frameRect(double w, double h)
{
    return QRect(QPoint(0, 0), QPoint(int(w) - 1, int(h) - 1));
}

// Climb steps of the sample trace, oldest last: a made-up flight that looks
// like a thermal or two on the instrument.
const int traceSteps[128] = {
    0, 2, 1, 3, 3, 2, 1, 3, 1, 1, 2, 1, 3, 3, 2, 2, 3, 3, 2, 0, -1, -2, 3, 3, 2, 5, 3, 6,
    4, 3, 1, -1, -2, -3, -4, -4, -4, -4, -2, -2, -3, -3, -2, -2, -2, -2, -1, -1, -1, 0, 0,
    0, -1, -4, -6, -6, -6, -6, -6, -7, -5, -3, -2, -1, 1, 0, 1, 1, 2, 3, 1, 1, 2, 0, 0, -1,
    -2, -3, -2, 1, 2, 3, 4, 6, 7, 7, 7, 7, 6, 7, 7, 6, 7, 7, 6, 5, 4, 5, 4, 3, 2, 3, 4, 1,
    1, 0, 0, -1, -2, -3, -3, -4, -5, -5, -8, -8, -8, -8, -8, -3, 1, 2, 3, 2, 2, 3, 4, -2};

// The sample trace of a trace graph of w x h canvas pixels, kept inside the frame.
QPolygonF traceGraphPolyline(double w, double h)
{
    QPolygonF trace;
    float y = float(h * 0.5);
    trace << QPointF(w, y);
    for (int i = 127; i >= 0; --i) {
        y += float(traceSteps[i]);
        if (y < 0.0f)
            y = 0.0f;
        if (y > float(h))
            y = float(h);
        trace << QPointF(i * w * 0.0078125, y);
    }
    return trace;
}

// The canvas's watermark: the page number this large, in the preview's bold face.
constexpr qreal kWatermarkPoints = 200.0;

// The one size the palette's text, the thumbnails' numbers and the marks'
// boxes are taken from, scaled: the watermark's, whose face the canvas makes
// at its first paint anyway. A face of a size of their own would be one more
// to look up and load before the window shows.
constexpr qreal kReferencePoints = kWatermarkPoints;

// A text's box at the reference size, as the font's metrics lay it out in a
// rectangle, with everything the answer depends on. Plain fields: the key is
// made for every mark drawn, most of all the first time, at start-up.
struct ReferenceBox {
    QString family, styleName, text;
    double points, letterSpacing, wordSpacing;
    double x, y, w, h;
    int iWeight, iStyle, iStretch, iLetterSpacingType, iCapitalization, iHinting, iStrategy, iStyleHint;
    bool bKerning, bFixedPitch;
    int iDpi;   // the resolution the font's points are turned into pixels at
    int iFlags;

    ReferenceBox(const QFont &font, int dpi, const QRectF &rect, int flags, const QString &boxText)
        : family(font.family()), styleName(font.styleName()), text(boxText), points(font.pointSizeF()),
          letterSpacing(font.letterSpacing()), wordSpacing(font.wordSpacing()), x(rect.x()), y(rect.y()),
          w(rect.width()), h(rect.height()), iWeight(font.weight()), iStyle(int(font.style())),
          iStretch(font.stretch()), iLetterSpacingType(int(font.letterSpacingType())),
          iCapitalization(int(font.capitalization())), iHinting(int(font.hintingPreference())),
          iStrategy(int(font.styleStrategy())), iStyleHint(int(font.styleHint())), bKerning(font.kerning()),
          bFixedPitch(font.fixedPitch()), iDpi(dpi), iFlags(flags)
    {
    }
    bool operator==(const ReferenceBox &o) const
    {
        return x == o.x && y == o.y && w == o.w && h == o.h && iFlags == o.iFlags && iDpi == o.iDpi
            && points == o.points && letterSpacing == o.letterSpacing && wordSpacing == o.wordSpacing
            && iWeight == o.iWeight && iStyle == o.iStyle && iStretch == o.iStretch
            && iLetterSpacingType == o.iLetterSpacingType && iCapitalization == o.iCapitalization
            && iHinting == o.iHinting && iStrategy == o.iStrategy && iStyleHint == o.iStyleHint
            && bKerning == o.bKerning && bFixedPitch == o.bFixedPitch && text == o.text && family == o.family
            && styleName == o.styleName;
    }
};

uint qHash(const ReferenceBox &key, uint seed = 0)
{
    const double place[] = {key.x, key.y, key.w, key.h, key.points};
    return ::qHash(key.text, seed) ^ ::qHash(key.family, seed * 31 + 1)
        ^ ::qHashBits(place, sizeof place, seed * 7 + 5)
        ^ ::qHash((key.iFlags * 1021 + key.iDpi) * 1021 + key.iWeight, seed * 17 + 3);
}

// The boxes measured so far: a thumbnail marks the same few labels at every
// repaint, and measuring one lays its text out anew. Only the GUI thread
// draws. Never freed: at exit, freeing it would only cost time.
QRectF referenceBoundingRect(const QFont &reference, int iDpi, const QRectF &rect, int flags, const QString &text)
{
    static auto *boxes = new QHash<ReferenceBox, QRectF>;
    const ReferenceBox key(reference, iDpi, rect, flags, text);
    auto it = boxes->constFind(key);
    if (it != boxes->constEnd())
        return *it;
    // A pilot resizing the window for a long time makes new ones at every zoom.
    if (boxes->size() > 4096)
        boxes->clear();
    return *boxes->insert(key, QFontMetricsF(reference).boundingRect(rect, flags, text));
}

// The box a text takes, from the metrics of the reference size scaled to the
// font's. Enough for a grey mark, and the metrics of each tiny size would
// need a font made (and looked up) for it. iDpi is the resolution the font
// was resolved at (its painter's device).
QRect markBounds(const QFont &font, int iDpi, const QRect &rect, int flags, const QString &text)
{
    const qreal points = font.pointSizeF();
    if (!(points > 0))
        return QFontMetrics(font).boundingRect(rect, flags, text);
    QFont reference = font;
    reference.setPointSizeF(kReferencePoints);
    const qreal k = points / kReferencePoints;
    const QRectF atReference(rect.x() / k, rect.y() / k, rect.width() / k, rect.height() / k);
    const QRectF box = referenceBoundingRect(reference, iDpi, atReference, flags, text);
    return QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k).toAlignedRect();
}

// Draws the text in the reference size of the painter's font, scaled to the
// font's own size: no face of that size has to be made.
void drawFromReferenceSize(QPainter *painter, const QRectF &rect, int flags, const QString &text)
{
    const qreal k = painter->font().pointSizeF() / kReferencePoints;
    QFont reference = painter->font();
    reference.setPointSizeF(kReferencePoints);
    painter->save();
    painter->setFont(reference);
    painter->scale(k, k);
    painter->drawText(QRectF(rect.x() / k, rect.y() / k, rect.width() / k, rect.height() / k), flags, text);
    painter->restore();
}

// Text on a thumbnail is a few pixels high and cannot be read: it is drawn
// as a grey mark where it stands, which costs a fraction of laying out glyphs
// under a scaling transform. At the canvas's own scale it is real text, unless
// it would be under 3 points (4 pixels) high there too, as on the palette's
// smallest templates.
//
// A palette template draws its text in the reference size, scaled: its other
// sizes would each be a font to make (and look up) at the first paint, for
// text a few pixels high.
void drawLabel(QPainter *painter, const QRect &rect, int flags, const QString &text, bool bDetail, bool bTemplate)
{
    const qreal scale = painter->transform().m11();
    const qreal points = painter->font().pointSizeF();
    if (bDetail && scale >= 0.35 && points * scale >= 3.0) {
        if (!bTemplate || points == kReferencePoints || !(points > 0))
            painter->drawText(rect, flags, text);
        else
            drawFromReferenceSize(painter, rect, flags, text);
        return;
    }
    const QRect bounds = markBounds(painter->font(), painter->device()->logicalDpiY(), rect, flags, text).intersected(rect);
    if (bounds.isEmpty())
        return;
    QColor ink = painter->pen().color();
    ink.setAlpha(110);
    // The glyphs cover the middle of their box, not its leading above and below.
    const int inset = bounds.height() / 4;
    painter->fillRect(bounds.adjusted(0, inset, 0, -inset), ink);
}

// A kind the editor does not know (from a newer instrument, or a file edited
// by hand): a hatched box with a dashed frame and a question mark, at its
// outline's size, so that the pilot finds it and can select and delete it.
template <typename Label>
void paintUnknownKind(QPainter *painter, const QRectF &box, const Label &label)
{
    painter->fillRect(box, QBrush(QColor(150, 150, 150), Qt::BDiagPattern));
    // The frame inside the box: the hit area is all that is drawn.
    painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter->drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->setPen(QPen(Qt::black));
    const qreal side = qMin(box.width(), box.height());
    const int dpi = qMax(1, painter->device()->logicalDpiY());
    painter->setFont(previewFont(qMax(1, int(side * 0.7 * 72.0 / dpi))));
    label(box.toRect(), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

ElementView ElementView::onCanvas(const CanvasItem &item, int iSelection)
{
    ElementView view;
    view.fZoom = item.zoom();
    view.screenPos = item.screenPos();
    view.fScaledWidth = item.scaledWidth();
    view.fScaledHeight = item.scaledHeight();
    view.iSelection = iSelection;
    view.bCanvas = true;
    view.outline = item.shape();
    return view;
}

ElementView ElementView::atZoom(const Kxelement &element, float fZoom, int iSelection)
{
    ElementView view;
    view.fZoom = fZoom;
    view.screenPos = QPoint(Kxelement::ToCanvas(element.GetPosi().x(), fZoom),
                            Kxelement::ToCanvas(element.GetPosi().y(), fZoom));
    view.fScaledWidth = double(float(element.GetSize().width()) * fZoom);
    view.fScaledHeight = double(float(element.GetSize().height()) * fZoom);
    view.iSelection = iSelection;
    view.bCanvas = false;
    return view;
}

// Liberation Sans is the face made to Arial's measures that the package
// brings for it. Named directly: a family the system lacks is looked up anew
// (a pass through the font configuration) for every size the drawing asks for.
const QString &previewFamily()
{
    static const QString family = [] {
        // Looked for among the installed families by name: asking whether the
        // system "has" Arial first runs the name through the whole font
        // configuration, a cost at every start for no other answer here.
        const QStringList installed = QFontDatabase().families();
        // A family made by several foundries is listed as "Name [Foundry]".
        const auto listed = [&installed](const QString &name) {
            for (const QString &family : installed)
                if (family.compare(name, Qt::CaseInsensitive) == 0
                    || family.startsWith(name + QStringLiteral(" ["), Qt::CaseInsensitive))
                    return true;
            return false;
        };
        const QString arial = QStringLiteral("Arial");
        const QString liberation = QStringLiteral("Liberation Sans");
        return !listed(arial) && listed(liberation) ? liberation : arial;
    }();
    return family;
}

void paintElement(QPainter *painter, const Kxelement &element, const ElementView &view, unsigned uMask)
{
    const unsigned uScreens = element.GetScreens();
    const int iKind = element.GetKind();
    const int iSelection = view.iSelection;
    const unsigned uAttrib = element.GetAttrib();
    const bool bOnPage = element.IsOnPage();
    const QPoint screenPos = view.screenPos;

    if ((uScreens & uMask) == 0)
        return;
    // The canvas keeps its outline; another zoom makes one for the occasion.
    const QPainterPath outline = view.bCanvas
                                     ? view.outline
                                     : Kxelement::OutlineAt(iKind, view.fScaledWidth, view.fScaledHeight, view.fZoom);
    const QPainterPath &shape = outline;
    if (shape.isEmpty())
        return;

    const float z = view.fZoom;
    const double w = view.fScaledWidth;
    const double h = view.fScaledHeight;
    // On a thumbnail below this zoom text is a few pixels high: a mark stands for it.
    const bool bDetail = view.bCanvas || z >= 0.7f;
    auto label = [painter, bDetail, bOnPage](const QRect &rect, int flags, const QString &text) {
        drawLabel(painter, rect, flags, text, bDetail, !bOnPage);
    };

    painter->translate(screenPos);
    painter->setRenderHint(QPainter::Antialiasing, true);

    QBrush selectionBrush;   // no fill when not selected
    if (iSelection == 1)
        selectionBrush = QBrush(Qt::black, Qt::Dense4Pattern);
    else if (iSelection == 2)
        selectionBrush = QBrush(QColor(100, 100, 200));
    painter->setBrush(selectionBrush);

    if (iSelection != 0 && Kxelement::IsIconKind(iKind))
        painter->fillPath(shape, selectionBrush);

    if (!Kxelement::IsKnownKind(iKind)) {
        paintUnknownKind(painter, shape.boundingRect(), label);
        painter->translate(-screenPos);
        return;
    }

    // Every known kind is a case.
    switch (static_cast<ElementKind>(iKind)) {
    case DataField:
        if (!bOnPage) {
            // The palette template: a titled field with a fixed example value.
            painter->setPen(Qt::SolidLine);
            painter->fillRect(QRect(QPoint(1, 1), QPoint(int(w - 1), zoomed(9, z))),
                              QColor(150, 150, 150));
            painter->drawRect(frameRect(w, h));
            painter->setPen(QPen(Qt::black));
            // The sample value fits its box whatever the screen's scale: the
            // font shrinks when the template is narrower than the text.
            const QString sample = QStringLiteral("1234.56");
            QFont font = previewFont(8);
            const int room = int(w) - 6;   // a clear pixel or two beside the frame
            QFont reference = font;
            reference.setPointSizeF(kReferencePoints);
            const qreal needed = QFontMetricsF(reference, painter->device()).horizontalAdvance(sample)
                                 * font.pointSizeF() / kReferencePoints;
            if (needed > room && room > 0)
                font.setPointSizeF(qMax(1.0, font.pointSizeF() * room / needed));
            painter->setFont(font);
            label(QRect(QPoint(1, 1), QPoint(int(w), int(h))), Qt::AlignCenter, sample);
        } else {
            const bool bBorder = (uAttrib & 0x4) != 0;
            painter->setPen(bBorder ? Qt::SolidLine : Qt::NoPen);
            painter->drawRect(frameRect(w, h));
            int t = bBorder ? 1 : 0;

            painter->setPen(Qt::SolidLine);
            if (uAttrib & 0x8) {
                const QRect band(QPoint(1, 1), QPoint(int(w - 1), zoomed(9, z)));
                painter->fillRect(band, QColor(150, 150, 150));
                painter->setPen(QPen(Qt::black));
                painter->setFont(previewFont(zoomed(8, z)));
                label(band, Qt::AlignCenter, element.GetFieldName());
                t += 8;
            }

            int iPoints;
            if (uAttrib & 0x2)
                iPoints = zoomed(8, z);       // Tiny (3 reads as Tiny too)
            else if (uAttrib & 0x1)
                iPoints = zoomed(32, z);      // Large
            else
                iPoints = zoomed(16, z);      // Normal
            painter->setFont(previewFont(iPoints));

            int iAlign = Qt::AlignVCenter;
            if (uAttrib & 0x20)
                iAlign |= Qt::AlignRight;     // right wins over centred
            else if (uAttrib & 0x40)
                iAlign |= Qt::AlignHCenter;
            else
                iAlign |= Qt::AlignLeft;

            const int iTop = zoomed(t, z);
            label(QRect(1, iTop, int(w - 1), int(h - iTop)), iAlign,
                              sampleText(element.GetDataType()));
        }
        break;

    case Dial: {
        painter->setPen(Qt::DotLine);
        painter->drawRect(frameRect(w, h));
        painter->setPen(Qt::SolidLine);
        const float c = float(w * 0.5);
        // The scale spans 270 degrees, turned a quarter per direction step.
        float a = float(double(uAttrib & 0x3) * 90 / 57.29577951308232 - 0.7853982);
        for (int i = 0; i <= 18; ++i) {
            const float r1 = (i % 3 == 0) ? c : c - 4;
            const float r2 = c - 6;
            painter->drawLine(QPointF(c + std::sin(a) * r1, c - std::cos(a) * r1),
                              QPointF(c + std::sin(a) * r2, c - std::cos(a) * r2));
            a += 0.2617994f;
        }
        break;
    }

    case CapsuleBar:
        painter->drawPath(shape);
        for (int i = 15; i <= 115; i += 10)
            painter->drawLine(QPoint(zoomed(10, z), zoomed(i, z)),
                              QPoint(zoomed(20, z), zoomed(i, z)));
        break;

    case NotchScale:
        painter->setPen(Qt::DotLine);
        painter->drawPath(shape);
        painter->setPen(Qt::SolidLine);
        for (int i = 0; i <= 50; i += 2) {
            const int L = (i % 10 == 0) ? 8 : 4;
            for (int y : {100 + 2 * i, 100 - 2 * i}) {
                painter->drawLine(QPoint(zoomed(60 - L - i, z), zoomed(y, z)),
                                  QPoint(zoomed(60 - i, z), zoomed(y, z) + 1));
                painter->drawLine(QPoint(zoomed(68, z), zoomed(y, z)),
                                  QPoint(zoomed(70, z), zoomed(y, z) + 1));
            }
        }
        break;

    case NumberedScale: {
        painter->setPen(Qt::DotLine);
        painter->drawRect(frameRect(w, h));
        painter->drawLine(QPoint(int(w * 0.5), zoomed(4, z)), QPoint(int(w * 0.5), zoomed(164, z)));
        painter->setPen(Qt::SolidLine);
        painter->setFont(previewFont(zoomed(6, z)));
        // The right column stands just right of the middle, on an even column.
        const int x0 = ((int(w / double(z)) - 35) / 2) * 2 + 17;
        int iDown = 11;
        int iUp = -1;
        for (int k = 0, y = 4; y < 168; ++k, y += 4) {
            int L = 2;
            if (k % 4 == 0) {
                L = 6;
                --iDown;
                ++iUp;
            } else if (k % 4 == 2) {
                L = 4;
            }
            painter->drawLine(QPoint(zoomed(18 - L, z), zoomed(y, z)), QPoint(zoomed(18, z), zoomed(y, z)));
            painter->drawLine(QPoint(zoomed(x0, z), zoomed(y, z)), QPoint(zoomed(x0 + L, z), zoomed(y, z)));
            if (k % 8 == 0) {
                label(QRect(0, zoomed(y - 4, z), zoomed(12, z), zoomed(8, z)),
                                  Qt::AlignRight | Qt::AlignHCenter, QStringLiteral("%1").arg(iDown));
                label(QRect(zoomed(x0 + 6, z), zoomed(y - 4, z), zoomed(12, z), zoomed(8, z)),
                                  Qt::AlignLeft | Qt::AlignHCenter, QStringLiteral("%1").arg(iUp));
            }
        }
        break;
    }

    case TraceGraph:
        painter->setPen(Qt::SolidLine);
        painter->drawRect(frameRect(w, h));
        painter->drawPolyline(traceGraphPolyline(w, h));
        break;

    case CompassRose:
        painter->drawPath(shape);
        painter->drawEllipse(QRect(zoomed(20, z), zoomed(20, z), zoomed(70, z), zoomed(70, z)));
        painter->setFont(previewFont(zoomed(8, z)));
        label(QRect(zoomed(48, z), 0, zoomed(14, z), zoomed(20, z)), Qt::AlignCenter, QStringLiteral("N"));
        label(QRect(zoomed(48, z), zoomed(90, z), zoomed(14, z), zoomed(20, z)), Qt::AlignCenter, QStringLiteral("S"));
        label(QRect(0, zoomed(48, z), zoomed(20, z), zoomed(14, z)), Qt::AlignCenter, QStringLiteral("E"));
        label(QRect(zoomed(90, z), zoomed(48, z), zoomed(20, z), zoomed(14, z)), Qt::AlignCenter, QStringLiteral("W"));
        break;

    case SpeakerIcon:
    case CellInfoIcon:
    case BatteryIcon:
    case SatsIcon:
        if (const QImage icon = element.GetIcon(); !icon.isNull()) {
            const QSize picture = Kxelement::IconPictureSize(iKind);
            const QSize target(zoomed(picture.width(), z), zoomed(picture.height(), z));
            painter->drawImage(0, 0, scaledIcon(icon, target));
        }
        break;

    case MapView: {
        painter->setPen(Qt::SolidLine);
        const float s = qMin(float(w), float(h)) / 14;
        static const int outline[][2] = {{1, 9}, {6, 4}, {6, 1}, {10, 1}, {10, 7}, {8, 8},
                                         {8, 9}, {12, 9}, {12, 10}, {6, 10}, {3, 12}, {1, 10}};
        QPolygonF land;
        for (const auto &p : outline)
            land << QPointF(p[0] * s, p[1] * s);
        painter->drawPolygon(land, Qt::OddEvenFill);
        painter->drawRect(frameRect(w, h));
        painter->drawEllipse(QRect(int(5 * s), int(5 * s), int(6 * s), int(6 * s)));
        break;
    }

    case PointerGauge: {
        painter->setPen(Qt::DotLine);
        painter->drawRect(frameRect(w, h));
        const float c = float(w * 0.5);
        painter->setPen(Qt::SolidLine);
        QPolygonF pointer;
        pointer << QPointF(c, c);
        for (float a : {4.1015239f, 1.5707964f, -0.9599310f})
            pointer << QPointF(c + c * std::sin(a), c - c * std::cos(a));
        painter->drawPolygon(pointer, Qt::OddEvenFill);
        painter->drawEllipse(QPointF(c, c), 0.4 * c, 0.4 * c);
        painter->setBrush(QColor(235, 235, 235));
        painter->drawEllipse(QPointF(c, c), 0.4 * c - 1, 0.4 * c - 1);
        break;
    }

    }

    painter->translate(-screenPos);
}

void paintPage(QPainter *painter, const QList<Kxelement *> &elements, int iPage, float fZoom, PageView pageView,
               bool bWatermark, const SelectionMarkOf &markOf, const CanvasItemOf &draggedItem)
{
    const QRect screen(0, 0, int(fZoom * 240 + 1), int(fZoom * 320 + 1));

    // The page number as a large light watermark behind everything.
    if (bWatermark) {
        painter->setPen(QColor(210, 210, 210));
        QFont watermark(previewFamily());
        // The canvas's size; a thumbnail's in proportion.
        watermark.setPointSizeF(fZoom >= 1.0f ? kWatermarkPoints : qMax(1.0, 100.0 * double(fZoom)));
        watermark.setBold(true);
        painter->setFont(watermark);
        // A thumbnail's as the palette's text, from the canvas's face.
        if (pageView == PageView::Thumbnail)
            drawFromReferenceSize(painter, screen, Qt::AlignCenter, QString::number(iPage));
        else
            painter->drawText(screen, Qt::AlignCenter, QString::number(iPage));
    }

    painter->setPen(QColor(10, 10, 10));
    painter->drawRect(screen);

    // Last to first: element 0 ends up on top. At the canvas's own zoom each
    // element is drawn as the canvas holds it (also while it is dragged).
    for (int i = elements.size() - 1; i >= 0; --i) {
        const Kxelement &element = *elements.at(i);
        if (!(element.GetScreens() & (1u << iPage)))
            continue;
        const int iSelection = markOf ? markOf(&element) : 0;
        if (pageView == PageView::Thumbnail) {
            paintElement(painter, element, ElementView::atZoom(element, fZoom, iSelection), 1u << iPage);
            continue;
        }
        const CanvasItem *dragged = draggedItem ? draggedItem(&element) : nullptr;
        paintElement(painter, element,
                     ElementView::onCanvas(dragged ? *dragged : CanvasItem(element, fZoom), iSelection), 1u << iPage);
    }
}

QImage renderPage(const QList<Kxelement *> &elements, int iPage, float fZoom, bool bWatermark)
{
    // The size and background of the page canvas in the editor's window.
    QImage image(int(fZoom * 240 + 2), int(fZoom * 320 + 2), QImage::Format_RGB32);
    image.fill(PageBackground);
    QPainter painter(&image);
    paintPage(&painter, elements, iPage, fZoom, PageView::Canvas, bWatermark);
    return image;
}
