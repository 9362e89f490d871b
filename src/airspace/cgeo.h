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

    void SetPoint1(const GeoPoint &position);
    void SetPoint2(const GeoPoint &position);

    // Distance and azimuth from point 1 to point 2. False for coincident or
    // antipodal points; the previous results then stay.
    bool Inverse();
    // Point 2 reached from point 1 along dAzimuth (radians) over dDistance (km).
    bool Direct(double dAzimuth, double dDistance);

    double AzimuthDeg() const;            // degrees in [0, 360)
    double Distance() const;              // kilometres
    GeoPoint Point2() const;

    // Two-argument arc tangent giving an angle in [0, 2*pi).
    static double GeoAtan2(double y, double x);

private:
    double distance = 0.0;   // km
    double lat1 = 0.0, lon1 = 0.0;
    double lat2 = 0.0, lon2 = 0.0;
    double azimuth12 = 0.0;  // radians, [0, 2*pi)
};
