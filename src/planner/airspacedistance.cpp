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
    bool inside = false;
    double dPrev = wrapLongitudeRad(vertices[n - 1].lon - home.lon);
    double latPrev = vertices[n - 1].lat;
    for (int i = 0; i < n; ++i) {
        const double d = wrapLongitudeRad(vertices[i].lon - home.lon);
        const double lat = vertices[i].lat;
        if ((d > 0) != (dPrev > 0) && std::fabs(d - dPrev) < kPi) {
            const double crossLat = latPrev + (lat - latPrev) * (0.0 - dPrev) / (d - dPrev);
            if (crossLat > home.lat)
                inside = !inside;
        }
        dPrev = d;
        latPrev = lat;
    }
    return inside;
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
    for (const GeoPoint &vertex : airspace.vertices) {
        if (best == 0.0)
            break;
        best = std::min(best, geodesicDistanceKm(home, vertex));
    }
    return best;
}
