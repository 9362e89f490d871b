// The planner's geodesy in GeoPoint terms, on top of CGeo (WGS-84, Vincenty),
// whose interface mixes degrees and radians.
#pragma once

#include "airspace/geopoint.h"

// Geodesic distance in kilometres; 0 for the same point.
double geodesicDistanceKm(const GeoPoint &from, const GeoPoint &to);

// The point reached from `from` along azimuthRad (clockwise from true north) over distanceKm.
GeoPoint geodesicDestination(const GeoPoint &from, double azimuthRad, double distanceKm);

// A longitude difference brought into (-pi, pi].
double wrapLongitudeRad(double deltaLon);
