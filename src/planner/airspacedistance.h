// How far an airspace is from home: the ordering key of the planner's fit.
#pragma once

#include "planner/plannerairspace.h"

// Whether home lies inside the polygon through the vertices (closed back to the
// first), by the crossings of the meridian through home, on longitudes taken
// relative to home so that a polygon across the 180th meridian is tested alike.
// Fewer than three vertices enclose nothing. A ring around a pole is not told
// apart (no airspace is one).
bool polygonContains(const QVector<GeoPoint> &vertices, const GeoPoint &home);

// The geodesic distance in kilometres from home to the nearest point of the
// airspace that the instrument knows: its vertices and arc points, and the edge of
// each circle (distance to the centre less the radius). Zero when home is inside
// the polygon or a circle. Infinite for an airspace without shape.
double distanceToAirspaceKm(const GeoPoint &home, const PlannerAirspace &airspace);
