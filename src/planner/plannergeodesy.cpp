#include "planner/plannergeodesy.h"

#include "airspace/cgeo.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Half the meridian: the longest geodesic there is, between antipodes.
constexpr double kHalfMeridianKm = 20003.931458;
} // namespace

double wrapLongitudeRad(double deltaLon)
{
    double d = std::remainder(deltaLon, 2.0 * kPi);   // [-pi, pi]
    if (d <= -kPi)
        d += 2.0 * kPi;
    return d;
}

double geodesicDistanceKm(const GeoPoint &from, const GeoPoint &to)
{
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
