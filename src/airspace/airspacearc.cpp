/*
 * Expands an OpenAir DB arc into the chain of points the instrument receives: the start end,
 * points stepped 15 degrees apart in bearing at the start end's distance from the centre, and the
 * final end.
 */
#include "airspace/airspacearc.h"

#include "airspace/cgeo.h"

#include <QLoggingCategory>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcAirspaceReader)

namespace {

constexpr double kDegPerRad = GeoPoint::DegreesPerRadian;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kGridStep = 0.2617993950843811;   // 15 degrees in radians

} // namespace

void appendArcPoints(std::vector<GeoPoint> &out, const GeoPoint &centre, const GeoPoint &from, const GeoPoint &to,
                     bool bClockwise)
{
    CGeo geo;
    geo.SetPoint1(centre);
    geo.SetPoint2(from);
    geo.Inverse();
    // Bearings are kept in radians from here on; the debug line converts them back to degrees.
    const double a1 = geo.AzimuthDeg() / kDegPerRad;
    const double r = geo.Distance();
    geo.SetPoint2(to);
    geo.Inverse();
    const double a2 = geo.AzimuthDeg() / kDegPerRad;
    // The sweep is the angle travelled in the chosen direction, brought into 0..2π: clockwise from
    // 350° to 20° gives −330°, which fmod keeps, and adding 360° makes 30°.
    double sweep = bClockwise ? a2 - a1 : a1 - a2;
    if (sweep < 0)
        sweep = std::fmod(sweep, kTwoPi) + kTwoPi;
    if (!std::isfinite(sweep))
        sweep = 0.0;   // only reachable from nonsense coordinates
    qCDebug(lcAirspaceReader, "between: %g || %g  =  %g", a1 * kDegPerRad, a2 * kDegPerRad, sweep * kDegPerRad);
    const double a1Deg = std::isfinite(a1) ? a1 * kDegPerRad : 0.0;
    const int d = int(a1Deg);
    // Integer division rounds the start bearing down: 37° gives d=37 and grid 30°, so the first
    // clockwise step lands at 45°.
    double grid = 15.0 * (d / 15);
    if (a1Deg > 0.0 && a1Deg < 15.0)
        grid = 15.0;
    double bearing = grid / kDegPerRad;

    out.push_back(from);
    // Gives n−1 points between the ends: a 40° sweep gives n=2 and one point between them.
    const int n = int(sweep / kGridStep);
    for (int i = 1; i < n; ++i) {
        bearing += bClockwise ? kGridStep : -kGridStep;
        geo.Direct(bearing, r);
        out.push_back(geo.Point2());
    }
    out.push_back(to);
}
