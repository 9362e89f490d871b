// The airspace model: what one OpenAir file says, as plain values. The reader
// fills it, the budget and the upload sentences read it, the airspace dialog
// shows it; nothing here knows about widgets.
#pragma once

#include "airspace/geopoint.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// Why an airspace is set aside rather than sent: each would draw a polygon
// across continents on the instrument.
enum AirspaceProblem {
    NoProblem = 0,
    PointWithoutHemisphere,   // a DP (or centre) without N/S and E/W letters
    ArcWithoutEnds,           // a DB without two complete end points
    CoordinateOutOfRange,     // latitude beyond 90 or longitude beyond 180 degrees
    RadiusOutOfRange,         // a DC or DA radius that is not positive or absurdly large
    AltitudeOutOfRange,       // a floor or ceiling beyond any airspace
    CentreMissing,            // a DC, DA or DB without a V X= centre since the AC
    AltitudeNotANumber        // a floor or ceiling written as inf or nan
};

// The pilot's words for a problem (translated).
QString airspaceProblemText(AirspaceProblem problem);

// Bytes each record takes in the instrument's airspace memory.
constexpr int AirspaceHeaderCost = 32;
constexpr int AirspacePointCost = 10;
constexpr int AirspaceCircleCost = 14;
constexpr int AirspaceArcCost = 0;

// One geometry record as the file gives it. A DB arc is kept as its centre and
// two ends; the points the instrument receives for it come from appendArcPoints.
// A national file holds some hundred thousand records, so each is kept in 32
// bytes: every position and angle the reader makes is a single-precision
// number of degrees divided by DegreesPerRadian, so keeping those degrees gives
// back the same radians to the last bit.
struct AirspaceRecord {
    enum Kind : quint8 {
        Point,         // DP
        Circle,        // V X= and DC
        Arc,           // V X= and DA: centre, radius and two bearings
        EndPointArc    // V X= and DB: centre and two end points
    };
    Kind kind = Point;
    bool bClockwise = true;     // EndPointArc
    quint16 arcPointCount = 0;  // EndPointArc: the points it becomes, both ends included
    float radiusKm = 0.0f;      // Circle, Arc

    // The point; the centre of the others.
    GeoPoint position() const { return fromDegrees(latDeg, lonDeg); }
    void setPosition(const GeoPoint &p) { toDegrees(p, latDeg, lonDeg); }
    // Arc: bearings in radians clockwise from north.
    double startAngle() const { return double(extra[0]) / GeoPoint::DegreesPerRadian; }
    double endAngle() const { return double(extra[1]) / GeoPoint::DegreesPerRadian; }
    void setAnglesDeg(float startDeg, float endDeg) { extra[0] = startDeg, extra[1] = endDeg; }
    // EndPointArc: the two ends.
    GeoPoint from() const { return fromDegrees(extra[0], extra[1]); }
    GeoPoint to() const { return fromDegrees(extra[2], extra[3]); }
    void setEnds(const GeoPoint &a, const GeoPoint &b)
    {
        toDegrees(a, extra[0], extra[1]);
        toDegrees(b, extra[2], extra[3]);
    }

    // Bytes on the instrument.
    int cost() const;

private:
    static GeoPoint fromDegrees(float lat, float lon)
    {
        return GeoPoint::fromRadians(double(lat) / GeoPoint::DegreesPerRadian, double(lon) / GeoPoint::DegreesPerRadian);
    }
    static void toDegrees(const GeoPoint &p, float &lat, float &lon)
    {
        lat = float(p.lat * GeoPoint::DegreesPerRadian);
        lon = float(p.lon * GeoPoint::DegreesPerRadian);
    }
    float latDeg = 0.0f;
    float lonDeg = 0.0f;
    float extra[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// One airspace: an AC record and everything up to the next AC.
struct Airspace {
    QString name;                  // AN, decoded
    QString className;             // the AC value as read
    QString type;                  // the AY value as read (FIR, FIS, R, TMA...), empty without one
    int classCode = -1;            // index in the reader's class table, -1 for others
    float floor = 0.0f;            // metres
    float ceiling = 0.0f;
    // Smallest and largest longitude (radians, single precision) of every position
    // the instrument receives; the start values stay when there is none.
    float lonMin = 99999.0f;
    float lonMax = -99999.0f;
    AirspaceProblem problem = NoProblem;
    int problemLine = 0;           // the file's line (from 1) of the first fault
    int bytes = AirspaceHeaderCost;   // header and records on the instrument
    std::vector<AirspaceRecord> records;

    // Set aside by the reader: never chosen, counted or sent.
    bool isSetAside() const { return problem != NoProblem; }
    // What an upload sends when it is chosen: sound and with some geometry.
    bool isSendable() const { return !records.empty() && !isSetAside(); }
};

// Everything read from one OpenAir file.
struct AirspaceFile {
    QString path;
    bool bUtf8 = false;            // taken as UTF-8 (valid, with bytes beyond ASCII)
    // The airspaces with geometry, and those set aside. One without geometry is
    // neither sent nor counted, and is not kept: it is only counted below.
    std::vector<Airspace> airspaces;
    int withoutGeometry = 0;       // airspaces (AC) read without any geometry record
    int totalBytes = 0;            // sum of the airspaces' bytes

    int setAsideCount() const;
    // At least one airspace with a geometry record, set aside or not.
    bool holdsGeometry() const;
};

// One row of geometry as the dialog shows it and the instrument receives it:
// every record but a DB arc gives one; a DB arc gives its chain of points.
struct AirspaceShape {
    enum Kind : quint8 { Point, ArcFirstPoint, ArcPoint, ArcLastPoint, Circle, Arc };
    Kind kind = Point;
    GeoPoint position;             // the point, or the centre of a circle or arc
    float radiusKm = 0.0f;         // Circle, Arc
    double startAngle = 0.0;       // Arc
    double endAngle = 0.0;

    bool isPoint() const { return kind <= ArcLastPoint; }
};

// Appends the shapes of an airspace's records, in order.
void appendAirspaceShapes(std::vector<AirspaceShape> &out, const Airspace &airspace);
// The row label of a shape: "point", "pointZ1", "pointX", "pointZ2", "circle", "arc".
QString airspaceShapeLabel(AirspaceShape::Kind kind);

// The display text of a class code ("R restricted"), empty for an unknown code.
QString airspaceClassText(int classCode);
// The rich-text tool tip of an airspace: name, class, floor and ceiling, and why
// it is set aside. Texts from the file are escaped.
QString airspaceToolTip(const Airspace &airspace);
