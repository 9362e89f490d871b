#include "planner/plannerinput.h"

#include "airspace/airspacemodel.h"
#include "airspace/airspaceselection.h"

#include <vector>

namespace {

PlannerAirspace plannerAirspace(const Airspace &airspace, int index, std::vector<AirspaceShape> &shapes)
{
    PlannerAirspace a;
    a.index = index;
    a.bytes = airspace.isSendable() ? airspace.bytes : 0;
    a.name = airspace.name;
    a.classKeyword = airspace.className;
    a.floorMetres = airspace.floor;
    a.ceilingMetres = airspace.ceiling;
    shapes.clear();
    appendAirspaceShapes(shapes, airspace);
    for (const AirspaceShape &shape : shapes) {
        if (shape.isPoint())
            a.vertices.append(shape.position);
        else if (shape.kind == AirspaceShape::Circle)
            a.circles.append({shape.position, double(shape.radiusKm)});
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
        first += int(selection.file(f).airspaces.size());
    }
    return out;
}

QVector<PlannerAirspace> plannerAirspaces(const AirspaceFile &file)
{
    QVector<PlannerAirspace> out;
    appendFile(out, file, 0, 0, nullptr);
    return out;
}
