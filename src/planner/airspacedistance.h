// How far an airspace is from home: the ordering key of the planner's fit.
#pragma once

#include "planner/plannerairspace.h"

// Whether home lies inside the polygon through the vertices (closed back to the
// first), by the crossings of the meridian through home, on longitudes taken
// relative to home so that a polygon across the 180th meridian is tested alike.
// Fewer than three vertices enclose nothing. A ring that goes round the earth
// once encloses the pole on the side of its mean latitude.
bool polygonContains(const QVector<GeoPoint> &vertices, const GeoPoint &home);

// The geodesic distance in kilometres from home to the line of a DA arc.
double distanceToArcKm(const GeoPoint &home, const PlannerArc &arc);

// The geodesic distance in kilometres from home to the nearest point of the
// airspace that the instrument knows: its vertices and arc points, the edge of
// each circle (distance to the centre less the radius) and the line of each DA arc. Zero when home is inside
// the polygon or a circle. Infinite for an airspace without shape.
double distanceToAirspaceKm(const GeoPoint &home, const PlannerAirspace &airspace);
