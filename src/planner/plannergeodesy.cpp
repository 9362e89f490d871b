/*
 * Wraps CGeo so that planner code works with GeoPoints, kilometres and radians: distance,
 * destination, inverse with azimuth, the clockwise sweep of an arc and the sampling of an arc into
 * points. Each call builds its own CGeo, so no state is shared between calls.
 */
#include "planner/plannergeodesy.h"

#include "airspace/cgeo.h"
#include "planner/plannerairspace.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Half the meridian: the longest geodesic there is, between antipodes.
constexpr double kHalfMeridianKm = 20003.931458;
} // namespace

double wrapLongitudeRad(double deltaLon)
{
    // Only -pi itself is moved, to pi, so the result lies in (-pi, pi].
    double d = std::remainder(deltaLon, 2.0 * kPi);   // [-pi, pi]
    if (d <= -kPi)
        d += 2.0 * kPi;
    return d;
}

double geodesicDistanceKm(const GeoPoint &from, const GeoPoint &to)
{
    // Points whose longitudes differ by whole turns count as the same point and give 0 without
    // asking CGeo.
    if (from.lat == to.lat && wrapLongitudeRad(to.lon - from.lon) == 0.0)
        return 0.0;
    CGeo geo;
    geo.SetPoint1(from);
    geo.SetPoint2(to);
    if (!geo.InverseDistance())
        return kHalfMeridianKm;   // refused only for coincident (handled above) or antipodal points
    return geo.Distance();
}

GeoPoint geodesicDestination(const GeoPoint &from, double azimuthRad, double distanceKm)
{
    CGeo geo;
    geo.SetPoint1(from);
    geo.Direct(azimuthRad, distanceKm);
    return geo.Point2();
}

bool geodesicInverse(const GeoPoint &from, const GeoPoint &to, double *distanceKm, double *azimuthRad)
{
    *distanceKm = geodesicDistanceKm(from, to);
    *azimuthRad = 0.0;
    // With zero distance there is no azimuth, so it stays 0 and the call reports false.
    if (*distanceKm == 0.0)
        return false;
    CGeo geo;
    geo.SetPoint1(from);
    geo.SetPoint2(to);
    if (!geo.Inverse())
        return false;
    *azimuthRad = geo.AzimuthDeg() / GeoPoint::DegreesPerRadian;
    return true;
}

double PlannerArc::sweepRad() const
{
    const double turn = 2.0 * kPi;
    const double d = endRad - startRad;
    if (!std::isfinite(d) || d == 0.0)
        return 0.0;
    // Example: start 350°, end 10°: d is -340°, fmod keeps -340°, and adding a turn gives a 20°
    // clockwise sweep.
    double sweep = std::fmod(d, turn);
    if (sweep < 0.0)
        sweep += turn;
    // 0 to 360 degrees, or any whole number of turns, is the whole circle.
    if (sweep < 1e-12 || turn - sweep < 1e-12)
        sweep = turn;
    return sweep;
}

void appendPlannerArcPoints(QVector<GeoPoint> &out, const PlannerArc &arc)
{
    constexpr double kMaxStep = 5.0 * kPi / 180.0;
    const double sweep = arc.sweepRad();
    // A 20° sweep takes 4 steps of 5°, which gives 5 points. A zero sweep still takes one step, so
    // both ends are appended at the start bearing.
    const int steps = std::max(1, int(std::ceil(sweep / kMaxStep)));
    CGeo geo;
    // Point1 stays the centre, and each Direct measures from it along the radius.
    geo.SetPoint1(arc.centre);
    for (int i = 0; i <= steps; ++i) {
        geo.Direct(arc.startRad + sweep * i / steps, arc.radiusKm);
        out.append(geo.Point2());
    }
}
