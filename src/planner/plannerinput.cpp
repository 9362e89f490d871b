#include "planner/plannerinput.h"

#include "airspace/airspacemodel.h"
#include "airspace/airspaceselection.h"
#include "planner/airspacefit.h"

#include <QHash>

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

QStringList plannerClasses(const AirspaceSelection &selection)
{
    QStringList classes;
    for (int f = 0; f < selection.fileCount(); ++f) {
        for (const Airspace &airspace : selection.file(f).airspaces) {
            if (!airspace.isSetAside() && !classes.contains(airspace.className))
                classes.append(airspace.className);
        }
    }
    return classes;
}

FitResult fitSelection(AirspaceSelection &selection, const GeoPoint &home, const FitFilter &filter)
{
    QVector<PlannerSource> sources;
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(selection, &sources);
    const FitResult result = fitAirspaces(airspaces, home, filter);
    for (int f = 0; f < selection.fileCount(); ++f)
        selection.setFileChosen(f, false);
    // Indices count every airspace in file order, so each maps back through its source.
    QHash<int, int> positionOfIndex;
    for (int i = 0; i < airspaces.size(); ++i)
        positionOfIndex.insert(airspaces[i].index, i);
    for (int index : result.chosen) {
        const PlannerSource &source = sources[positionOfIndex.value(index)];
        selection.setChosen(source.iFile, source.iAirspace, true);
    }
    return result;
}
