/*
 * Paints the basemap in painter coordinates and builds the degrees-to-pixels transform for the
 * airspace map. drawBasemap fills the picture with water and picks a detail level from the
 * transform's scale. For each visible copy of the world, offset by whole turns, it fills land and
 * lakes, then strokes borders, coasts and shores whose boxes meet the view. Last, it places town
 * dots and labels greedily from the largest town down. airspaceMapLonLatToPixels approximates the
 * map's projection by an affine transform built from one-degree differences at the viewport's
 * centre.
 */
#include "planner/basemapdrawing.h"

#include "planner/airspacemap.h"
#include "planner/basemap.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kDotRadius = 2.5;
constexpr double kLabelGap = 2.0;
constexpr int kLabelPixels = 11;
constexpr int kBigTown = 300000;      // labelled in bold
// Screen area in square pixels for each label; it caps how many towns are shown.
constexpr double kPixelsPerLabel = 9000.0;

// The smallest town shown at a scale: a million people when a degree is a few
// pixels, villages of a thousand when it is half a screen.
int smallestTown(double pixelsPerDegree)
{
    // Falls with the square of the scale. Example: 100 pixels per degree gives 3e8/1e4 = 30000
    // people; 1000 gives 300, which is clamped up to 1000.
    const double p = 3e8 / std::max(1.0, pixelsPerDegree * pixelsPerDegree);
    return int(std::clamp(p, 1000.0, 1e9));
}

struct PlacedTown {
    QPointF at;
    QRectF label;
    // Points into basemap's town list and is used only within one drawBasemap call.
    const BasemapTown *town;
};

} // namespace

BasemapStyle BasemapStyle::forBackground(const QColor &background)
{
    BasemapStyle s;
    // Light backgrounds keep the default colours.
    if (background.lightness() >= 128)
        return s;
    s.water = QColor(30, 40, 54);
    s.land = QColor(44, 46, 48);
    s.coast = QColor(92, 118, 146);
    s.border = QColor(112, 112, 112);
    s.town = QColor(196, 196, 196);
    s.label = QColor(200, 200, 200);
    return s;
}

void drawBasemap(QPainter &painter, const Basemap &basemap, const QTransform &lonLatToPixels, const QSizeF &size,
                 const BasemapStyle &style)
{
    const QRectF picture(QPointF(0, 0), size);
    painter.save();
    painter.fillRect(picture, style.water);
    // Water is filled even when nothing else is drawn. A non-affine or singular transform cannot
    // be inverted to find the visible degrees.
    if (basemap.isEmpty() || !lonLatToPixels.isInvertible() || !lonLatToPixels.isAffine()) {
        painter.restore();
        return;
    }
    // The visible extent in degrees, normalized so left < right and top < bottom despite the flip
    // of the latitude axis.
    const QRectF visible = lonLatToPixels.inverted().mapRect(picture).normalized();
    // Length of the latitude column of the matrix, which is pixels per degree of latitude; it
    // picks the level.
    const double pixelsPerDegree = std::hypot(lonLatToPixels.m21(), lonLatToPixels.m22());
    const int level = Basemap::levelFor(pixelsPerDegree);

    // The data spans -180..180; a picture reaching past either end shows it again a turn away.
    std::vector<double> turns;
    for (double turn : {0.0, -360.0, 360.0}) {
        // A copy is drawn when the shifted view overlaps -180..180. Example: a view of 170..190
        // keeps 0 and 360, since 190 - 360 = -170 > -180.
        if (visible.left() - turn < 180.0 && visible.right() - turn > -180.0)
            turns.push_back(turn);
    }

    // The caller's transform is composed under each copy's transform and restored for the towns.
    const QTransform outer = painter.transform();
    QPen coastPen(style.coast, 1.0);
    // Cosmetic pens stay one pixel wide whatever the degree scale.
    coastPen.setCosmetic(true);
    QPen borderPen(style.border, 1.0);
    borderPen.setCosmetic(true);
    borderPen.setDashPattern({4.0, 3.0});

    for (double turn : turns) {
        // The view in the copy's own data degrees, used for the box tests.
        const QRectF seen = visible.translated(-turn, 0.0);
        // Shifts by the turn in degrees, then maps to pixels, then applies the caller's transform.
        painter.setTransform(QTransform::fromTranslate(turn, 0.0) * lonLatToPixels * outer);

        // Fills without antialiasing, as the airspace map fills: the tiles then
        // meet without seams, and the antialiased coast over them hides the steps.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.land);
        for (const BasemapArea &area : basemap.land(level)) {
            if (area.box.intersects(seen))
                painter.drawPath(area.rings);
        }
        // Lakes are painted after land in the water colour, so they cover it.
        painter.setBrush(style.water);
        for (const BasemapArea &area : basemap.lakes(level)) {
            if (area.box.intersects(seen))
                painter.drawPath(area.rings);
        }

        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(borderPen);
        for (const BasemapLine &line : basemap.borders(level)) {
            if (line.box.intersects(seen))
                painter.drawPolyline(line.points);
        }
        painter.setPen(coastPen);
        // Coasts and lake shores share one pen.
        for (const QVector<BasemapLine> *lines : {&basemap.coast(level), &basemap.shores(level)}) {
            for (const BasemapLine &line : *lines) {
                if (line.box.intersects(seen))
                    painter.drawPolyline(line.points);
            }
        }
    }

    // Towns, largest first, each with its name where the name fits beside it
    // and clear of every name and dot placed before; the others are left out.
    painter.setTransform(outer);
    QFont font = painter.font();
    font.setPixelSize(kLabelPixels);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font), boldMetrics(bold);
    const int smallest = smallestTown(pixelsPerDegree);
    // At least three labels. Example: 900×600 pixels allows 540000/9000 = 60.
    const int most = std::max(3, int(size.width() * size.height() / kPixelsPerLabel));
    std::vector<PlacedTown> placed;
    std::vector<QRectF> taken;
    for (const BasemapTown &town : basemap.towns()) {
        // Towns come largest first, so the first town too small, or the cap being reached, ends
        // the whole loop.
        if (town.population < smallest || int(placed.size()) >= most)
            break;
        QPointF at;
        bool shown = false;
        for (double turn : turns) {
            at = lonLatToPixels.map(QPointF(town.lon + turn, town.lat));
            // The first copy that falls inside the picture is used.
            if ((shown = picture.contains(at)))
                break;
        }
        if (!shown)
            continue;
        const QFontMetricsF &m = town.population >= kBigTown ? boldMetrics : metrics;
        const double w = m.horizontalAdvance(town.name), h = m.height();
        const QRectF dot(at - QPointF(kDotRadius, kDotRadius), QSizeF(2 * kDotRadius, 2 * kDotRadius));
        const QRectF candidates[] = {
            QRectF(at.x() + kDotRadius + kLabelGap, at.y() - h / 2, w, h),       // right
            QRectF(at.x() - kDotRadius - kLabelGap - w, at.y() - h / 2, w, h),   // left
            QRectF(at.x() - w / 2, at.y() - kDotRadius - h, w, h),               // above
            QRectF(at.x() - w / 2, at.y() + kDotRadius, w, h),                   // below
        };
        const auto free = [&](const QRectF &r) {
            return std::none_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
        };
        // A town whose dot would touch an earlier dot or label is skipped.
        if (!free(dot))
            continue;
        // Tries right, left, above, then below. A town with no free place inside the picture is
        // left out, and its dot is not reserved.
        for (const QRectF &label : candidates) {
            if (picture.contains(label) && free(label)) {
                placed.push_back({at, label, &town});
                taken.push_back(dot);
                taken.push_back(label);
                break;
            }
        }
    }
    // All dots are painted first, then all labels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.town);
    for (const PlacedTown &p : placed)
        painter.drawEllipse(p.at, kDotRadius, kDotRadius);
    painter.setPen(style.label);
    for (const PlacedTown &p : placed) {
        painter.setFont(p.town->population >= kBigTown ? bold : font);
        painter.drawText(p.label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, p.town->name);
    }
    painter.restore();
}

QTransform airspaceMapLonLatToPixels(const AirspaceMap &map, const AirspaceMapViewport &viewport, const QSizeF &size)
{
    // Differences over a degree from the picture's middle, on the side where
    // the projection does not wrap round.
    const GeoPoint middle = map.unproject(viewport.centre);
    const double lat0 = middle.latDeg(), lon0 = middle.lonDeg();
    const auto pixels = [&](double lat, double lon) {
        return viewport.toPixels(map.project(GeoPoint::fromDegrees(lat, lon)), size);
    };
    const QPointF p0 = pixels(lat0, lon0);
    QPointF east = pixels(lat0, lon0 + 1.0) - p0;
    const QPointF west = p0 - pixels(lat0, lon0 - 1.0);
    // A degree step that crosses the projection's seam gives a huge x difference, so the smaller
    // of the two steps is kept.
    if (std::abs(west.x()) < std::abs(east.x()))
        east = west;
    // Steps toward the equator, away from the pole. Dividing by latStep keeps north in pixels per
    // degree northward. Example: lat0 50 samples 49.
    const double latStep = lat0 > 0.0 ? -1.0 : 1.0;
    const QPointF north = (pixels(lat0 + latStep, lon0) - p0) / latStep;
    // The columns are pixels per degree of longitude and of latitude; the translation makes (lon0,
    // lat0) land exactly on p0.
    return QTransform(east.x(), east.y(), north.x(), north.y(), p0.x() - east.x() * lon0 - north.x() * lat0,
                      p0.y() - east.y() * lon0 - north.y() * lat0);
}
