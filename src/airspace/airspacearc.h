// The points the instrument receives for an arc given by its centre and two end
// points (OpenAir DB): the first end, the points on a 15-degree grid of bearings
// from the centre between the ends, and the last end.
#pragma once

#include "airspace/geopoint.h"

#include <vector>

// Appends the points of the arc around centre from `from` to `to`, clockwise or
// not, both ends included (so at least two). The radius is the geodesic distance
// from the centre to `from`; the grid starts at that end's bearing rounded down
// to 15 degrees (up to 15 when it lies strictly between 0 and 15). Same input,
// same points, bit for bit: the upload recomputes what the reader counted.
void appendArcPoints(std::vector<GeoPoint> &out, const GeoPoint &centre, const GeoPoint &from, const GeoPoint &to,
                     bool bClockwise);
