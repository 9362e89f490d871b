#include "planner/airspacedistance.h"

#include "planner/plannergeodesy.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

bool polygonContains(const QVector<GeoPoint> &vertices, const GeoPoint &home)
{
    const int n = vertices.size();
    if (n < 3)
        return false;
    // Walk north from home along its meridian and count the edges crossed. An
    // edge whose ends lie on opposite sides of that meridian crosses it either
    // near home or on the far side of the earth; only the near crossings count.
    // The walk ends at the north pole, outside any ordinary polygon. A ring that
    // goes once round the earth (its longitudes add up to a whole turn) encloses
    // a pole instead: the one on the side of its mean latitude, so that a ring
    // round the north pole holds what lies north of it and not the rest.
    bool inside = false;
    double turned = 0.0;
    double latSum = 0.0;
    double dPrev = wrapLongitudeRad(vertices[n - 1].lon - home.lon);
    double latPrev = vertices[n - 1].lat;
    double lonPrev = vertices[n - 1].lon;
    for (int i = 0; i < n; ++i) {
        const double d = wrapLongitudeRad(vertices[i].lon - home.lon);
        const double lat = vertices[i].lat;
        if ((d > 0) != (dPrev > 0) && std::fabs(d - dPrev) < kPi) {
            const double crossLat = latPrev + (lat - latPrev) * (0.0 - dPrev) / (d - dPrev);
            if (crossLat > home.lat)
                inside = !inside;
        }
        turned += wrapLongitudeRad(vertices[i].lon - lonPrev);
        latSum += lat;
        dPrev = d;
        latPrev = lat;
        lonPrev = vertices[i].lon;
    }
    const bool bAroundPole = std::fabs(turned) > kPi;
    if (bAroundPole && latSum > 0.0)
        inside = !inside;   // the north pole, where the walk ends, is inside
    return inside;
}

double distanceToArcKm(const GeoPoint &home, const PlannerArc &arc)
{
    double km = 0.0, azimuth = 0.0;
    const bool bAzimuth = geodesicInverse(arc.centre, home, &km, &azimuth);
    const double sweep = arc.sweepRad();
    double past = azimuth - arc.startRad;   // bearing of home past the start, clockwise
    past = std::fmod(past, 2.0 * kPi);
    if (past < 0.0)
        past += 2.0 * kPi;
    // Beside the arc: along the geodesic from the centre through home, which
    // meets the arc at right angles.
    if (bAzimuth && past <= sweep)
        return std::fabs(km - arc.radiusKm);
    if (!bAzimuth && km == 0.0)
        return arc.radiusKm;   // home on the centre
    // Otherwise the nearer end.
    const GeoPoint start = geodesicDestination(arc.centre, arc.startRad, arc.radiusKm);
    const GeoPoint end = geodesicDestination(arc.centre, arc.startRad + sweep, arc.radiusKm);
    return std::min(geodesicDistanceKm(home, start), geodesicDistanceKm(home, end));
}

double distanceToAirspaceKm(const GeoPoint &home, const PlannerAirspace &airspace)
{
    if (!airspace.hasShape())
        return std::numeric_limits<double>::infinity();
    if (polygonContains(airspace.vertices, home))
        return 0.0;
    double best = std::numeric_limits<double>::infinity();
    for (const PlannerCircle &circle : airspace.circles)
        best = std::min(best, std::max(0.0, geodesicDistanceKm(home, circle.centre) - circle.radiusKm));
    for (const PlannerArc &arc : airspace.arcs)
        best = std::min(best, distanceToArcKm(home, arc));
    for (const GeoPoint &vertex : airspace.vertices) {
        if (best == 0.0)
            break;
        best = std::min(best, geodesicDistanceKm(home, vertex));
    }
    return best;
}
