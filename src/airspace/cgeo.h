// Geodesic computations on the WGS-84 ellipsoid (Vincenty's direct and inverse
// solutions). The OpenAir reader uses them to turn arcs given by their two end
// points into chains of points.
#pragma once

#include "airspace/geopoint.h"

// Solves the inverse problem (distance and azimuth between two points) and the
// direct problem (the point reached along an azimuth over a distance).
// Angles are radians, distances kilometres; internally nautical miles.
class CGeo
{
public:
    CGeo() = default;
    virtual ~CGeo() = default;

    // Inline, as the results below: arcs make a call for every point.
    void SetPoint1(const GeoPoint &position)
    {
        lat1 = position.lat;
        lon1 = position.lon;
    }
    void SetPoint2(const GeoPoint &position)
    {
        lat2 = position.lat;
        lon2 = position.lon;
    }

    // Distance and azimuth from point 1 to point 2. False for coincident or
    // antipodal points; the previous results then stay.
    bool Inverse();
    // The distance alone, the azimuth left as it was: the length of a leg
    // needs no more, and the azimuth's arc tangent is a tenth of the work.
    bool InverseDistance();
    // Point 2 reached from point 1 along dAzimuth (radians) over dDistance (km).
    bool Direct(double dAzimuth, double dDistance);

    double AzimuthDeg() const { return azimuth12 * GeoPoint::DegreesPerRadian; }   // degrees in [0, 360)
    double Distance() const { return distance; }                                 // kilometres
    GeoPoint Point2() const { return GeoPoint::fromRadians(lat2, lon2); }

    // Two-argument arc tangent giving an angle in [0, 2*pi).
    static double GeoAtan2(double y, double x);

private:
    template <bool bAzimuth>
    bool SolveInverse();

    double distance = 0.0;   // km
    double lat1 = 0.0, lon1 = 0.0;
    double lat2 = 0.0, lon2 = 0.0;
    double azimuth12 = 0.0;  // radians, [0, 2*pi)
};
