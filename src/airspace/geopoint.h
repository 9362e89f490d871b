// A position on the earth. Kept in radians, as the geodesy works in them; the
// degree forms are named as such, so no caller can mistake one for the other.
#pragma once

#include <cmath>

struct GeoPoint {
    double lat = 0.0;   // radians, north positive
    double lon = 0.0;   // radians, east positive

    // The same constant the reader has always divided by, so results stay bit for bit.
    static constexpr double DegreesPerRadian = 57.29577951308232;

    static GeoPoint fromRadians(double latRad, double lonRad) { return GeoPoint{latRad, lonRad}; }
    static GeoPoint fromDegrees(double latDeg, double lonDeg)
    {
        return GeoPoint{latDeg / DegreesPerRadian, lonDeg / DegreesPerRadian};
    }
    double latDeg() const { return lat * DegreesPerRadian; }
    double lonDeg() const { return lon * DegreesPerRadian; }

    bool operator==(const GeoPoint &o) const { return lat == o.lat && lon == o.lon; }
    bool operator!=(const GeoPoint &o) const { return !(*this == o); }
};
