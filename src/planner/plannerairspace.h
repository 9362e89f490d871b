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

// An arc given by its centre, radius and bearings (DA): the instrument draws it
// clockwise from the start bearing to the end bearing, as the upload carries no
// direction.
struct PlannerArc {
    GeoPoint centre;
    double radiusKm = 0.0;
    double startRad = 0.0;    // bearings clockwise from true north
    double endRad = 0.0;

    // The clockwise sweep from start to end, in [0, 2 pi]: a whole turn when the
    // bearings differ by whole turns (0 to 360), nothing when they are equal.
    double sweepRad() const;
};

struct PlannerAirspace {
    int index = 0;            // the caller's own number for it, in file order
    int bytes = 0;            // what it takes on the instrument, as the budget counts it
    QString name;
    QString classKeyword;     // the AC value as read (R, D, CTR, TMZ, ...)
    QString typeKeyword;      // the AY value as read (FIR, FIS, TMA, ...), empty without one
    double floorMetres = 0.0;
    double ceilingMetres = 0.0;
    // The polygon the instrument draws: vertices and arc points in file order,
    // DA arcs among them as points along the arc (plannerArcPoints).
    QVector<GeoPoint> vertices;
    // Circles (DC); an airspace is usually either a polygon or one circle.
    QVector<PlannerCircle> circles;
    // The DA arcs themselves, for their exact distance.
    QVector<PlannerArc> arcs;

    bool hasShape() const { return !vertices.isEmpty() || !circles.isEmpty(); }
};
