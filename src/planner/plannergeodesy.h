// The planner's geodesy in GeoPoint terms, on top of CGeo (WGS-84, Vincenty),
// whose interface mixes degrees and radians.
#pragma once

#include "airspace/geopoint.h"

#include <QVector>

// Geodesic distance in kilometres; 0 for the same point.
double geodesicDistanceKm(const GeoPoint &from, const GeoPoint &to);

// The point reached from `from` along azimuthRad (clockwise from true north) over distanceKm.
GeoPoint geodesicDestination(const GeoPoint &from, double azimuthRad, double distanceKm);

// A longitude difference brought into (-pi, pi].
double wrapLongitudeRad(double deltaLon);

// Geodesic distance in kilometres and the azimuth (radians clockwise from true
// north) at `from` towards `to`; false for coincident or antipodal points, which
// have no single azimuth (the distance is still given).
bool geodesicInverse(const GeoPoint &from, const GeoPoint &to, double *distanceKm, double *azimuthRad);

struct PlannerArc;
// The points of a DA arc along its clockwise sweep, both ends included, no two
// more than 5 degrees of bearing apart: fine enough that the polygon and the map
// follow the arc within a few metres per kilometre of radius.
void appendPlannerArcPoints(QVector<GeoPoint> &out, const PlannerArc &arc);
