#include "planner/airspacemap.h"

#include "planner/basemap.h"
#include "planner/basemapdrawing.h"
#include "planner/plannergeodesy.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = GeoPoint::DegreesPerRadian;
constexpr int kCircleSteps = 72;
// Pixels across an airspace drawn as a line.
constexpr double LineWidth = 3.0;

double shoelaceArea(const QPolygonF &p)
{
    double twice = 0.0;
    for (int i = 0, n = p.size(); i < n; ++i) {
        const QPointF &a = p[i];
        const QPointF &b = p[(i + 1) % n];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2.0;
}

// Drops each point closer than tolerance to the last one kept; the first and the
// last stay. Enough at tolerances below a pixel, and one pass over the points.
QPolygonF thinned(const QPolygonF &in, double tolerance)
{
    QPolygonF out;
    if (in.isEmpty())
        return out;
    const double t2 = tolerance * tolerance;
    out.append(in.first());
    for (int i = 1; i + 1 < in.size(); ++i) {
        const QPointF d = in[i] - out.last();
        if (d.x() * d.x() + d.y() * d.y() >= t2)
            out.append(in[i]);
    }
    if (in.size() > 1)
        out.append(in.last());
    return out;
}

// Whether two boxes meet, edges included: the box of a line along a parallel or
// a meridian has no area, and QRectF::intersects never finds it.
bool touches(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

QRectF spanning(const QRectF &r, const QPointF &p)
{
    if (r.isNull())
        return QRectF(p, QSizeF(0, 0));
    if (touches(r, QRectF(p, QSizeF(0, 0))))
        return r;   // unchanged to the last bit
    return QRectF(QPointF(std::min(r.left(), p.x()), std::min(r.top(), p.y())),
                  QPointF(std::max(r.right(), p.x()), std::max(r.bottom(), p.y())));
}

double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0.0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::sqrt(QPointF::dotProduct(d, d));
}

// The shortest distance from p to an open chain of points (a single point included).
double chainDistance(const QPointF &p, const QPolygonF &chain)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < chain.size(); ++i)
        best = std::min(best, segmentDistance(p, chain[i], chain[i + 1 < chain.size() ? i + 1 : i]));
    return best;
}

// A line or a dot: what an airspace of one or two points is on the map.
void drawLineShape(QPainter &painter, const QPolygonF &points, const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (points.size() == 1)
        painter.drawPoint(points.first());
    else
        painter.drawPolyline(points);
}

} // namespace

double AirspaceMap::levelTolerance(int level)
{
    return level == 0 ? 0.0 : 0.001 * std::pow(4.0, level - 1);   // 0, 111 m, 444 m, 1.8 km
}

const QPolygonF &AirspaceMap::outlineAt(int position, int level) const
{
    const Shape &s = m_shapes[position];
    return level == 0 ? s.outline : s.coarser[level - 1];
}

QPointF AirspaceMapViewport::toPixels(const QPointF &mapPoint, const QSizeF &size) const
{
    return (mapPoint - centre) * pixelsPerUnit + QPointF(size.width() / 2.0, size.height() / 2.0);
}

QPointF AirspaceMapViewport::toMap(const QPointF &pixel, const QSizeF &size) const
{
    return (pixel - QPointF(size.width() / 2.0, size.height() / 2.0)) / pixelsPerUnit + centre;
}

QRectF AirspaceMapViewport::visibleMap(const QSizeF &size) const
{
    return QRectF(toMap(QPointF(0, 0), size), toMap(QPointF(size.width(), size.height()), size));
}

AirspaceMapViewport AirspaceMapViewport::fitting(const QRectF &bounds, const QSizeF &size)
{
    AirspaceMapViewport v;
    v.centre = bounds.center();
    const double w = std::max(bounds.width(), 1e-3);
    const double h = std::max(bounds.height(), 1e-3);
    v.pixelsPerUnit = std::max(1e-6, 0.95 * std::min(size.width() / w, size.height() / h));
    return v;
}

QPointF AirspaceMap::project(const GeoPoint &point) const
{
    return QPointF(wrapLongitudeRad(point.lon - m_refLon) * kDeg * m_xScale, -point.latDeg());
}

GeoPoint AirspaceMap::unproject(const QPointF &mapPoint) const
{
    const double lat = std::clamp(-mapPoint.y(), -90.0, 90.0);
    const double lon = wrapLongitudeRad(m_refLon + mapPoint.x() / m_xScale / kDeg);
    return GeoPoint::fromRadians(lat / kDeg, lon);
}

// Consecutive points stay within half a turn of each other, so that a polygon
// across the 180th meridian is drawn whole rather than across the map.
QPolygonF AirspaceMap::projectChain(const QVector<GeoPoint> &points) const
{
    QPolygonF out;
    out.reserve(points.size());
    double prev = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        double rel = wrapLongitudeRad(points[i].lon - m_refLon);
        if (i > 0)
            rel = prev + wrapLongitudeRad(rel - prev);
        prev = rel;
        out.append(QPointF(rel * kDeg * m_xScale, -points[i].latDeg()));
    }
    return out;
}

QPolygonF AirspaceMap::circleOutline(const GeoPoint &centre, double radiusKm) const
{
    QVector<GeoPoint> ring;
    ring.reserve(kCircleSteps);
    for (int i = 0; i < kCircleSteps; ++i)
        ring.append(geodesicDestination(centre, 2.0 * kPi * i / kCircleSteps, radiusKm));
    return projectChain(ring);
}

void AirspaceMap::setAirspaces(const QVector<PlannerAirspace> &airspaces)
{
    m_airspaces = airspaces;
    m_shapes.clear();
    m_paintOrder.clear();
    m_slotColours.clear();
    m_slotClasses.clear();
    m_positionOfIndex.clear();

    // Reference meridian: the mean direction of every point, so that data on both
    // sides of the 180th meridian lies together; middle latitude likewise.
    double sx = 0.0, sy = 0.0, latMin = 90.0, latMax = -90.0;
    for (const PlannerAirspace &a : airspaces) {
        for (const GeoPoint &p : a.vertices) {
            sx += std::cos(p.lon);
            sy += std::sin(p.lon);
            latMin = std::min(latMin, p.latDeg());
            latMax = std::max(latMax, p.latDeg());
        }
        for (const PlannerCircle &c : a.circles) {
            sx += std::cos(c.centre.lon);
            sy += std::sin(c.centre.lon);
            latMin = std::min(latMin, c.centre.latDeg());
            latMax = std::max(latMax, c.centre.latDeg());
        }
    }
    m_refLon = (sx == 0.0 && sy == 0.0) ? 0.0 : std::atan2(sy, sx);
    const double midLat = latMin <= latMax ? (latMin + latMax) / 2.0 : 0.0;
    m_xScale = std::max(0.05, std::cos(midLat / kDeg));

    QHash<QString, int> slotOfClass;
    m_shapes.resize(airspaces.size());
    m_bounds = QRectF();
    for (int i = 0; i < airspaces.size(); ++i) {
        const PlannerAirspace &a = airspaces[i];
        m_positionOfIndex.insert(a.index, i);
        Shape &s = m_shapes[i];
        if (!a.vertices.isEmpty())
            s.outline = projectChain(a.vertices);
        else if (!a.circles.isEmpty())
            s.outline = circleOutline(a.circles.first().centre, a.circles.first().radiusKm);
        s.box = s.outline.boundingRect();
        const QPolygonF *finer = &s.outline;
        for (int level = 1; level < DetailLevels; ++level) {
            QPolygonF coarse = thinned(*finer, levelTolerance(level));
            s.coarser[level - 1] = coarse.size() >= 3 ? coarse : *finer;
            finer = &s.coarser[level - 1];
        }
        s.area = shoelaceArea(s.outline);
        auto slot = slotOfClass.find(a.classKeyword);
        if (slot == slotOfClass.end()) {
            slot = slotOfClass.insert(a.classKeyword, m_slotColours.size());
            m_slotColours.append(classColour(a.classKeyword));
            m_slotClasses.append(a.classKeyword);
        }
        s.bLine = !s.outline.isEmpty() && s.outline.size() < 3;
        s.colourSlot = *slot;
        if (!s.outline.isEmpty())
            m_bounds = m_bounds.isNull() ? s.box : m_bounds.united(s.box);
        m_paintOrder.append(i);
    }
    std::stable_sort(m_paintOrder.begin(), m_paintOrder.end(),
                     [this](int x, int y) { return m_shapes[x].area > m_shapes[y].area; });
}

QRectF AirspaceMap::homeArea(const GeoPoint &home, double radiusKm) const
{
    // Without a radius, the country around home.
    constexpr double AroundHomeKm = 25.0;
    return circleOutline(home, radiusKm > 0.0 ? radiusKm : AroundHomeKm).boundingRect();
}

QRectF AirspaceMap::boundsWith(const GeoPoint &point) const
{
    return spanning(m_bounds, project(point));
}

AirspaceMapViewport AirspaceMap::fittingWithHome(const GeoPoint &home, const QSizeF &size) const
{
    const double margin = HomeMarkRadius + 2.0;
    const AirspaceMapViewport plain = AirspaceMapViewport::fitting(m_bounds, size);
    const QPointF at = plain.toPixels(project(home), size);
    if (QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin).contains(at))
        return plain;
    // Fitted into a picture smaller by the mark on every side, then drawn in the whole one.
    const QSizeF inner(std::max(size.width() - 2 * margin, 1.0), std::max(size.height() - 2 * margin, 1.0));
    return AirspaceMapViewport::fitting(boundsWith(home), inner);
}

int AirspaceMap::positionAt(const QPointF &mapPoint, double lineTolerance) const
{
    // A shape across the map's far meridian reaches beyond x = +-180 degrees,
    // where the same place has a second map point, a turn of the earth away.
    const QPointF turn(360.0 * m_xScale, 0.0);
    const QPointF candidates[3] = {mapPoint, mapPoint + turn, mapPoint - turn};
    int best = -1;
    for (int i = 0; i < m_shapes.size(); ++i) {
        const Shape &s = m_shapes[i];
        if (best >= 0 && s.area >= m_shapes[best].area)
            continue;
        for (const QPointF &p : candidates) {
            const bool bOn = s.bLine ? touches(s.box.adjusted(-lineTolerance, -lineTolerance, lineTolerance, lineTolerance),
                                               QRectF(p, QSizeF(0, 0)))
                                           && chainDistance(p, s.outline) <= lineTolerance
                                     : s.box.contains(p) && s.outline.containsPoint(p, Qt::OddEvenFill);
            if (bOn) {
                best = i;
                break;
            }
        }
    }
    return best;
}

QColor AirspaceMap::classColour(const QString &cls)
{
    // Middle lightness and strong saturation: they stand out on white and on near-black.
    static const QHash<QString, QColor> known{
        {QStringLiteral("R"), QColor(226, 48, 48)},     {QStringLiteral("P"), QColor(200, 30, 140)},
        {QStringLiteral("Q"), QColor(240, 130, 20)},    {QStringLiteral("A"), QColor(150, 70, 230)},
        {QStringLiteral("B"), QColor(110, 90, 240)},    {QStringLiteral("C"), QColor(60, 110, 240)},
        {QStringLiteral("D"), QColor(30, 140, 230)},    {QStringLiteral("CTR"), QColor(20, 160, 200)},
        {QStringLiteral("E"), QColor(40, 170, 90)},     {QStringLiteral("F"), QColor(120, 170, 30)},
        {QStringLiteral("G"), QColor(170, 160, 20)},    {QStringLiteral("GP"), QColor(230, 60, 200)},
        {QStringLiteral("W"), QColor(20, 170, 150)},    {QStringLiteral("TMZ"), QColor(200, 110, 60)},
        {QStringLiteral("RMZ"), QColor(180, 120, 90)},  {QStringLiteral("UNC"), QColor(150, 135, 90)},
    };
    const auto it = known.constFind(cls);
    if (it != known.constEnd())
        return *it;
    return QColor::fromHsv(int(qHash(cls) % 360), 180, 210);
}

void AirspaceMap::paint(QPainter &painter, const QSizeF &size, const AirspaceMapViewport &viewport,
                        const AirspaceMapState &state, const QPalette &palette) const
{
    painter.save();
    // Coast, lakes, borders and towns under the airspace, so that the pilot
    // can tell where it lies; the basemap fills the whole picture itself.
    if (state.basemap)
        drawBasemap(painter, Basemap::builtIn(), airspaceMapLonLatToPixels(*this, viewport, size), size,
                    BasemapStyle::forBackground(palette.color(QPalette::Base)));
    else
        painter.fillRect(QRectF(QPointF(0, 0), size), palette.color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform outer = painter.transform();
    QTransform toPixels;
    toPixels.translate(size.width() / 2.0, size.height() / 2.0);
    toPixels.scale(viewport.pixelsPerUnit, viewport.pixelsPerUnit);
    toPixels.translate(-viewport.centre.x(), -viewport.centre.y());
    painter.setTransform(toPixels, true);
    const QRectF visible = viewport.visibleMap(size);
    const auto chosen = [&state](int i) { return i < state.chosen.size() && state.chosen[i]; };
    // The coarsest copy whose thinning stays under half a pixel.
    int level = 0;
    while (level + 1 < DetailLevels && levelTolerance(level + 1) * viewport.pixelsPerUnit <= 0.5)
        ++level;

    // Unticked airspace first, as a grey outline under the ticked ones. Outlines are
    // one pixel wide, the width the raster engine strokes fastest.
    QColor grey = palette.color(QPalette::Text);
    grey.setAlpha(90);
    QPen greyPen(grey, 1.0);
    greyPen.setCosmetic(true);
    painter.setPen(greyPen);
    painter.setBrush(Qt::NoBrush);
    for (int i : m_paintOrder) {
        if (!chosen(i) && !m_shapes[i].bLine && touches(m_shapes[i].box, visible))
            painter.drawPolygon(outlineAt(i, level));
    }
    // A line has no inside to fill: it is drawn broad enough to see and to point at.
    QColor greyLine = grey;
    greyLine.setAlpha(160);
    for (int i : m_paintOrder) {
        if (!chosen(i) && m_shapes[i].bLine && touches(m_shapes[i].box, visible))
            drawLineShape(painter, m_shapes[i].outline, greyLine, LineWidth);
    }

    // Ticked airspace filled in its class's colour, largest first. The fill is not
    // antialiased (overlapping fills are most of a frame's work); the antialiased
    // outline drawn over it hides its steps.
    QPen pen;
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    for (int i : m_paintOrder) {
        const Shape &s = m_shapes[i];
        if (!chosen(i) || !touches(s.box, visible))
            continue;
        QColor c = m_slotColours[s.colourSlot];
        if (s.bLine) {
            drawLineShape(painter, s.outline, c, LineWidth);
            continue;
        }
        pen.setColor(c);
        c.setAlpha(90);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawPolygon(outlineAt(i, level));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outlineAt(i, level));
    }

    if (state.highlighted >= 0 && state.highlighted < m_shapes.size()) {
        // A broad line in the highlight colour with a thin one of its text colour
        // inside: apart from every class colour, including the blue ones.
        QColor c = palette.color(QPalette::Highlight);
        QPen marked(c, 4.0);
        marked.setCosmetic(true);
        c.setAlpha(60);
        painter.setPen(marked);
        painter.setBrush(c);
        const QPolygonF &outline = outlineAt(state.highlighted, level);
        if (m_shapes[state.highlighted].bLine) {
            drawLineShape(painter, outline, palette.color(QPalette::Highlight), LineWidth + 3.0);
            drawLineShape(painter, outline, palette.color(QPalette::HighlightedText), 1.0);
        } else {
            painter.drawPolygon(outline);
            QPen inner(palette.color(QPalette::HighlightedText), 1.0);
            inner.setCosmetic(true);
            painter.setPen(inner);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(outline);
        }
    }

    if (state.hasHome) {
        const QColor ink = palette.color(QPalette::Text);
        if (state.reachedKm > 0.0) {
            if (m_ringKm != state.reachedKm || m_ringHome != state.home) {
                m_ring = circleOutline(state.home, state.reachedKm);
                m_ringHome = state.home;
                m_ringKm = state.reachedKm;
            }
            QPen ring(ink, 1.0, Qt::DashLine);
            ring.setCosmetic(true);
            painter.setPen(ring);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(m_ring);
        }
        // The marker keeps its size in pixels at every zoom.
        const QPointF at = toPixels.map(project(state.home));
        painter.setTransform(outer);
        painter.setBrush(palette.color(QPalette::Base));
        QPen markerPen(ink, 2.0);
        painter.setPen(markerPen);
        painter.drawEllipse(at, 6.0, 6.0);
        const double r = HomeMarkRadius;
        painter.drawLine(at + QPointF(-r, 0), at + QPointF(-3, 0));
        painter.drawLine(at + QPointF(3, 0), at + QPointF(r, 0));
        painter.drawLine(at + QPointF(0, -r), at + QPointF(0, -3));
        painter.drawLine(at + QPointF(0, 3), at + QPointF(0, r));
    }
    painter.setTransform(outer);
    if (state.legend)
        paintLegend(painter, size, palette);
    painter.restore();
}

QVector<AirspaceMapLegendEntry> AirspaceMap::legendLayout(const QSizeF &size, const QFont &font, QRectF *box) const
{
    constexpr double Margin = 8.0, Padding = 6.0, Gap = 10.0, Spacing = 4.0;
    const QFontMetricsF metrics(font);
    const double swatchSide = std::round(metrics.ascent());
    const double rowHeight = std::max(swatchSide, metrics.height());
    const double widest = std::max(size.width() - 2 * (Margin + Padding), 40.0);

    QVector<int> order;
    for (int i = 0; i < m_slotClasses.size(); ++i)
        order.append(i);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return QString::compare(m_slotClasses[a], m_slotClasses[b], Qt::CaseInsensitive) < 0;
    });
    // Laid out from the top left of the box in rows, then moved to the picture's lower left corner.
    QVector<AirspaceMapLegendEntry> entries;
    double x = 0.0, y = 0.0, right = 0.0;
    for (int slot : qAsConst(order)) {
        AirspaceMapLegendEntry e;
        e.classKeyword = m_slotClasses[slot];
        e.colour = m_slotColours[slot];
        const QString text = e.classKeyword.isEmpty() ? QCoreApplication::translate("AirspaceMap", "(none)") : e.classKeyword;
        const double width = swatchSide + Spacing + metrics.horizontalAdvance(text);
        if (x > 0.0 && x + width > widest) {
            x = 0.0;
            y += rowHeight + Spacing;
        }
        e.swatch = QRectF(x, y + (rowHeight - swatchSide) / 2.0, swatchSide, swatchSide);
        e.label = QRectF(x + swatchSide + Spacing, y, width - swatchSide - Spacing, rowHeight);
        right = std::max(right, x + width);
        x += width + Gap;
        entries.append(e);
    }
    const QRectF inner(0, 0, right, entries.isEmpty() ? 0.0 : y + rowHeight);
    const QPointF shift(Margin + Padding, size.height() - Margin - Padding - inner.height());
    for (AirspaceMapLegendEntry &e : entries) {
        e.swatch.translate(shift);
        e.label.translate(shift);
    }
    if (box)
        *box = entries.isEmpty() ? QRectF() : inner.translated(shift).adjusted(-Padding, -Padding, Padding, Padding);
    return entries;
}

void AirspaceMap::paintLegend(QPainter &painter, const QSizeF &size, const QPalette &palette) const
{
    QRectF box;
    const QVector<AirspaceMapLegendEntry> entries = legendLayout(size, painter.font(), &box);
    if (entries.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor ground = palette.color(QPalette::Base);
    ground.setAlpha(225);
    QColor edge = palette.color(QPalette::Text);
    edge.setAlpha(90);
    painter.setPen(edge);
    painter.setBrush(ground);
    painter.drawRect(box);
    painter.setPen(palette.color(QPalette::Text));
    for (const AirspaceMapLegendEntry &e : entries) {
        // The colour of a ticked airspace's outline, which its fill only tints.
        painter.fillRect(e.swatch, e.colour);
        const QString text = e.classKeyword.isEmpty() ? QCoreApplication::translate("AirspaceMap", "(none)") : e.classKeyword;
        painter.drawText(e.label, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

QString airspaceAltitudeText(double metres)
{
    return QCoreApplication::translate("AirspaceMap", "%1 m (%2 ft)")
        .arg(std::llround(metres))
        .arg(std::llround(metres / 0.3048));
}

QString airspaceMapToolTip(const PlannerAirspace &a)
{
    QString tip = QCoreApplication::translate("AirspaceMap", "Name: <b>%1</b><br>Class: <b>%2</b>")
                      .arg(a.name.toHtmlEscaped(), a.classKeyword.toHtmlEscaped());
    if (!a.typeKeyword.isEmpty())
        tip += QCoreApplication::translate("AirspaceMap", "<br>Type: <b>%1</b>").arg(a.typeKeyword.toHtmlEscaped());
    tip += QCoreApplication::translate("AirspaceMap", "<br>Floor: %1<br>Ceiling: %2")
               .arg(airspaceAltitudeText(a.floorMetres), airspaceAltitudeText(a.ceilingMetres));
    return tip;
}
