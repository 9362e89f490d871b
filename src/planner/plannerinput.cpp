/*
 * Turns the opened airspace files into PlannerAirspace records, runs the fit and writes its choice
 * back into the selection, and reads and writes floor-limit text. plannerAirspaces walks the files
 * in order and skips set-aside airspaces, but still counts them in the index; sources is filled
 * parallel to the output. fitSelection relies on that parallel order to map chosen indices back to
 * a file and an airspace. plannerClasses and isAirspaceClassName serve the class filter, and
 * parseFloorLimitText and floorLimitTextOf write a limit that reads back to the same metres.
 */
#include "planner/plannerinput.h"

#include "airspace/airspacemodel.h"
#include "airspace/airspaceselection.h"
#include "planner/airspacefit.h"
#include "planner/plannergeodesy.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

#include <vector>

namespace {

PlannerAirspace plannerAirspace(const Airspace &airspace, int index, std::vector<AirspaceShape> &shapes)
{
    PlannerAirspace a;
    a.index = index;
    // An airspace that is not sendable costs nothing in the budget.
    a.bytes = airspace.isSendable() ? airspace.bytes : 0;
    a.name = airspace.name;
    a.classKeyword = airspace.className;
    a.typeKeyword = airspace.type;
    a.floorMetres = airspace.floor;
    a.ceilingMetres = airspace.ceiling;
    // shapes is a scratch buffer shared across the airspaces of a file, so it is emptied before
    // each one is filled.
    shapes.clear();
    appendAirspaceShapes(shapes, airspace);
    for (const AirspaceShape &shape : shapes) {
        if (shape.isPoint())
            a.vertices.append(shape.position);
        else if (shape.kind == AirspaceShape::Circle)
            a.circles.append({shape.position, double(shape.radiusKm)});
        else {
            // The instrument draws the arc between the points before and after
            // it; here it becomes points, so that the polygon and the map hold it.
            // Its numbers are those the upload sends.
            const PlannerArc arc{shape.position, double(shape.radiusKm), shape.startAngle, shape.endAngle};
            // The arc is kept whole for exact distances and also added as points, so the polygon
            // follows it.
            a.arcs.append(arc);
            appendPlannerArcPoints(a.vertices, arc);
        }
    }
    return a;
}

void appendFile(QVector<PlannerAirspace> &out, const AirspaceFile &file, int iFile, int firstIndex,
                QVector<PlannerSource> *sources)
{
    std::vector<AirspaceShape> shapes;
    for (size_t i = 0; i < file.airspaces.size(); ++i) {
        const Airspace &airspace = file.airspaces[i];
        if (airspace.isSetAside())
            continue;
        // The index is firstIndex plus the place in the file, with set-aside airspaces counted, so
        // skipping one does not renumber the rest.
        out.append(plannerAirspace(airspace, firstIndex + int(i), shapes));
        if (sources)
            sources->append({iFile, int(i)});
    }
}

} // namespace

QVector<PlannerAirspace> plannerAirspaces(const AirspaceSelection &selection, QVector<PlannerSource> *sources)
{
    QVector<PlannerAirspace> out;
    if (sources)
        sources->clear();
    int first = 0;
    for (int f = 0; f < selection.fileCount(); ++f) {
        appendFile(out, selection.file(f), f, first, sources);
        // The running number advances by the whole file: a file of 5 airspaces with 2 set aside
        // still makes the next file start at 5.
        first += int(selection.file(f).airspaces.size());
    }
    return out;
}

QVector<PlannerAirspace> plannerAirspaces(const AirspaceFile &file)
{
    QVector<PlannerAirspace> out;
    // With no sources, the index is simply the airspace's place in this file.
    appendFile(out, file, 0, 0, nullptr);
    return out;
}

QStringList plannerClasses(const AirspaceSelection &selection)
{
    QStringList classes;
    QStringList types;
    for (int f = 0; f < selection.fileCount(); ++f) {
        for (const Airspace &airspace : selection.file(f).airspaces) {
            if (airspace.isSetAside())
                continue;
            if (!classes.contains(airspace.className, Qt::CaseInsensitive))
                classes.append(airspace.className);
            if (!airspace.type.isEmpty() && !types.contains(airspace.type, Qt::CaseInsensitive))
                types.append(airspace.type);
        }
    }
    // Types come only after all classes, and a type equal to a class (letter case aside) is left
    // out.
    for (const QString &type : qAsConst(types)) {
        if (!classes.contains(type, Qt::CaseInsensitive))
            classes.append(type);
    }
    return classes;
}

FitResult fitSelection(AirspaceSelection &selection, const GeoPoint &home, const FitFilter &filter)
{
    QVector<PlannerSource> sources;
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(selection, &sources);
    const FitResult result = fitAirspaces(airspaces, home, filter);
    // Every airspace is unchosen first, so that only the fit's choice stays chosen.
    for (int f = 0; f < selection.fileCount(); ++f)
        selection.setFileChosen(f, false);
    // Indices count every airspace in file order, so each maps back through its source.
    QHash<int, int> positionOfIndex;
    for (int i = 0; i < airspaces.size(); ++i)
        positionOfIndex.insert(airspaces[i].index, i);
    for (int index : result.chosen) {
        // The index leads to a position in airspaces, and sources holds the file and airspace at
        // that same position.
        const PlannerSource &source = sources[positionOfIndex.value(index)];
        selection.setChosen(source.iFile, source.iAirspace, true);
    }
    return result;
}

bool isAirspaceClassName(const QString &name, const QStringList &fileClasses)
{
    // Classes and types of the OpenAir dialects in use, besides what the files hold.
    static const QStringList known{
        "A", "B", "C", "D", "E", "F", "G", "R", "Q", "P", "W", "GP", "CTR", "TMZ", "RMZ", "UNC", "UNCLASSIFIED",
        "TMA", "CTA", "UTA", "FIR", "UIR", "FIS", "ATZ", "MATZ", "AWY", "MTA", "MTR", "TRA", "TSA", "TIZ", "TIA",
        "LTA", "GSEC", "OFR", "ASRA", "ACCSEC", "ADIZ", "ALERT", "HTZ", "WARNING", "DANGER", "RESTRICTED",
        "PROHIBITED", "GLIDING", "WAVE", "NONE"};
    return known.contains(name, Qt::CaseInsensitive) || fileClasses.contains(name, Qt::CaseInsensitive);
}

FloorLimitText parseFloorLimitText(const QString &input)
{
    // A number with an optional unit after it, or a flight level before it.
    static const QRegularExpression form(
        QStringLiteral("^(?:(FL)\\s*(\\d{1,5}(?:\\.\\d*)?)|(\\d{1,5}(?:\\.\\d*)?)\\s*(M|FT|FEET)?)$"));
    FloorLimitText result;
    // Trimming and upper-casing let "fl 95" and " 10000feet " match.
    const QRegularExpressionMatch m = form.match(input.trimmed().toUpper());
    if (!m.hasMatch())
        return result;
    result.bOk = true;
    // The number goes through a double with 10 significant digits, so "095" is written "95" and
    // "3000.50" is written "3000.5".
    const QString number = QString::number(m.capturedRef(1).isEmpty() ? m.captured(3).toDouble() : m.captured(2).toDouble(), 'g', 10);
    if (!m.capturedRef(1).isEmpty()) {
        result.unit = FloorLimitText::FlightLevel;
        // Example: FL95 gives 95 × 30.48 = 2895.6 m.
        result.metres = m.captured(2).toDouble() * 30.48;
        result.text = QStringLiteral("FL%1").arg(number);
    } else if (m.capturedRef(4) == QLatin1String("FT") || m.capturedRef(4) == QLatin1String("FEET")) {
        result.unit = FloorLimitText::Feet;
        result.metres = m.captured(3).toDouble() * 0.3048;
        result.text = QStringLiteral("%1 ft").arg(number);
    } else {
        result.unit = FloorLimitText::Metres;
        result.metres = m.captured(3).toDouble();
        result.text = QStringLiteral("%1 m").arg(number);
    }
    return result;
}

QString floorLimitTextOf(double metres)
{
    // A value counts as whole within 1e-6, which absorbs the rounding of the products in
    // parseFloorLimitText.
    const auto whole = [](double x) { return std::fabs(x - std::round(x)) < 1e-6; };
    // Whole metres stay metres. Otherwise a whole flight level is tried first and then whole feet:
    // 2895.6 m / 30.48 = 95, so it gives "FL95", while 3048 m gives "3048 m".
    if (!whole(metres)) {
        if (whole(metres / 30.48))
            return QStringLiteral("FL%1").arg(std::llround(metres / 30.48));
        if (whole(metres / 0.3048))
            return QStringLiteral("%1 ft").arg(std::llround(metres / 0.3048));
    }
    // The text comes from the parser, so it has the parser's uniform form. A value the pattern
    // rejects, such as a negative one, comes back as empty text.
    return parseFloorLimitText(QString::number(metres, 'g', 10)).text;
}
