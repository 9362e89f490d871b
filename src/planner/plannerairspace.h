// What the airspace planner needs to know about one airspace: enough to rank it
// by distance from home, fit it into the instrument's memory and draw it on the
// map. Filled by an adapter from whatever model holds the airspace files.
#pragma once

#include "airspace/geopoint.h"

#include <QString>
#include <QVector>

struct PlannerCircle {
    GeoPoint centre;
    double radiusKm = 0.0;
};

struct PlannerAirspace {
    int index = 0;            // the caller's own number for it, in file order
    int bytes = 0;            // what it takes on the instrument, as the budget counts it
    QString name;
    QString classKeyword;     // the AC value as read (R, D, CTR, TMZ, ...)
    double floorMetres = 0.0;
    double ceilingMetres = 0.0;
    // The polygon the instrument draws: vertices and arc points in file order.
    QVector<GeoPoint> vertices;
    // Circles (DC); an airspace is usually either a polygon or one circle.
    QVector<PlannerCircle> circles;

    bool hasShape() const { return !vertices.isEmpty() || !circles.isEmpty(); }
};
