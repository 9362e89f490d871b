/*
 * Derives values from the airspace model: each record's byte cost, counts over a file, the
 * expansion of records into the shapes the dialog lists and the instrument receives, and the
 * translated texts for classes, shape rows, problems and tool tips. A DB arc stays a centre and
 * two ends in the model. It becomes a point chain only in appendAirspaceShapes, through
 * appendArcPoints, the same computation whose length arcPointCount is expected to hold.
 */
#include "airspace/airspacemodel.h"

#include "airspace/airspacearc.h"

#include <QCoreApplication>

int AirspaceRecord::cost() const
{
    switch (kind) {
    case Point: return AirspacePointCost;
    case Circle: return AirspaceCircleCost;
    case Arc: return AirspaceArcCost;
    // A DB arc costs one point per point it becomes, so 5 points cost 50 bytes; arcPointCount must
    // match what appendArcPoints produces, or the budget and the upload disagree.
    case EndPointArc: return AirspacePointCost * int(arcPointCount);
    }
    // Reached only for a kind value outside the enum.
    return 0;
}

int AirspaceFile::setAsideCount() const
{
    int n = 0;
    for (const Airspace &space : airspaces)
        n += space.isSetAside() ? 1 : 0;
    return n;
}

// True even when every airspace with geometry is set aside, unlike a check on isSendable.
bool AirspaceFile::holdsGeometry() const
{
    for (const Airspace &space : airspaces) {
        if (!space.records.empty())
            return true;
    }
    return false;
}

void appendAirspaceShapes(std::vector<AirspaceShape> &out, const Airspace &airspace)
{
    // One buffer serves every DB record of the airspace and is cleared before each.
    std::vector<GeoPoint> points;
    for (const AirspaceRecord &record : airspace.records) {
        AirspaceShape shape;
        // For a DB arc this is the centre; it is handed to appendArcPoints before the loop
        // overwrites the position with each chain point.
        shape.position = record.position();
        switch (record.kind) {
        case AirspaceRecord::Point:
            shape.kind = AirspaceShape::Point;
            out.push_back(shape);
            break;
        case AirspaceRecord::Circle:
            shape.kind = AirspaceShape::Circle;
            shape.radiusKm = record.radiusKm;
            // Only circles and arcs carry a radius; point shapes keep 0.
            out.push_back(shape);
            break;
        case AirspaceRecord::Arc:
            shape.kind = AirspaceShape::Arc;
            shape.radiusKm = record.radiusKm;
            shape.startAngle = record.startAngle();
            shape.endAngle = record.endAngle();
            out.push_back(shape);
            break;
        case AirspaceRecord::EndPointArc:
            points.clear();
            appendArcPoints(points, shape.position, record.from(), record.to(), record.bClockwise);
            for (size_t i = 0; i < points.size(); ++i) {
                // appendArcPoints always appends both ends, so a chain has one ArcFirstPoint and
                // one ArcLastPoint, with ArcPoint rows between them.
                shape.kind = i == 0 ? AirspaceShape::ArcFirstPoint
                             : i + 1 == points.size() ? AirspaceShape::ArcLastPoint : AirspaceShape::ArcPoint;
                shape.position = points[i];
                out.push_back(shape);
            }
            break;
        }
    }
}

QString airspaceShapeLabel(AirspaceShape::Kind kind)
{
    switch (kind) {
    case AirspaceShape::Point: return QStringLiteral("point");
    case AirspaceShape::ArcFirstPoint: return QStringLiteral("pointZ1");
    case AirspaceShape::ArcPoint: return QStringLiteral("pointX");
    case AirspaceShape::ArcLastPoint: return QStringLiteral("pointZ2");
    case AirspaceShape::Circle: return QStringLiteral("circle");
    case AirspaceShape::Arc: return QStringLiteral("arc");
    }
    return QString();
}

QString airspaceClassText(int classCode)
{
    // In the order of the reader's class table.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("AirSpace", "R restricted"),
        QT_TRANSLATE_NOOP("AirSpace", "Q danger"),
        QT_TRANSLATE_NOOP("AirSpace", "P prohibited"),
        QT_TRANSLATE_NOOP("AirSpace", "A Class A"),
        QT_TRANSLATE_NOOP("AirSpace", "B Class B"),
        QT_TRANSLATE_NOOP("AirSpace", "C Class C"),
        QT_TRANSLATE_NOOP("AirSpace", "D Class D"),
        QT_TRANSLATE_NOOP("AirSpace", "GP glider prohibited"),
        QT_TRANSLATE_NOOP("AirSpace", "CTR CTR"),
        QT_TRANSLATE_NOOP("AirSpace", "W Wave Window"),
    };
    // -1, the code for classes the reader's table does not hold, falls here along with any other
    // out-of-range code.
    if (classCode < 0 || classCode >= int(sizeof texts / sizeof texts[0]))
        return QString();
    // The texts were only marked with QT_TRANSLATE_NOOP in the "AirSpace" context; translating
    // them here, in that same context, lets the catalogue lookup find them.
    return QCoreApplication::translate("AirSpace", texts[classCode]);
}

QString airspaceToolTip(const Airspace &airspace)
{
    // Altitudes print in 'g' form with six significant digits: 1500.5 stays 1500.5, while 12345678
    // prints as 1.23457e+07.
    QString tip = QStringLiteral("Name:<b>%1</b><br>Class:<b>%2</b><br>Floor:%3<br>Ceiling:%4<br>")
                      .arg(airspace.name.toHtmlEscaped(), airspace.className.toHtmlEscaped(),
                           QString::number(double(airspace.floor), 'g', 6),
                           QString::number(double(airspace.ceiling), 'g', 6));
    if (airspace.isSetAside()) {
        // The reason goes first so a set-aside airspace is told apart at once; problemLine counts
        // lines from 1.
        tip.prepend(QCoreApplication::translate("AirSpace", "<b>Set aside, not sent.</b> Line %1: %2<br>")
                        .arg(airspace.problemLine)
                        .arg(airspaceProblemText(airspace.problem).toHtmlEscaped()));
    }
    return tip;
}

QString airspaceProblemText(AirspaceProblem problem)
{
    switch (problem) {
    // Each problem maps to its own translated sentence in the "AirSpace" context, the context
    // airspaceToolTip uses as well.
    case PointWithoutHemisphere:
        return QCoreApplication::translate("AirSpace", "coordinate without N/S or E/W letter");
    case ArcWithoutEnds:
        return QCoreApplication::translate("AirSpace", "arc (DB) without two end points");
    case CoordinateOutOfRange:
        return QCoreApplication::translate("AirSpace", "coordinate out of range");
    case RadiusOutOfRange:
        return QCoreApplication::translate("AirSpace", "radius not positive or too large");
    case AltitudeOutOfRange:
        return QCoreApplication::translate("AirSpace", "altitude out of range");
    case CentreMissing:
        return QCoreApplication::translate("AirSpace", "circle or arc (DC, DA, DB) without a centre (V X=) after its AC");
    case AltitudeNotANumber:
        return QCoreApplication::translate("AirSpace", "altitude is not a number (inf or nan)");
    // NoProblem ends with the empty string, as does any value outside the enum.
    case NoProblem:
        break;
    }
    return QString();
}
