// Planner input from the OpenAir reader's tree rows, for the tests and the
// benchmark: the product code of the planner stays apart from the airspace model.
#pragma once

#include "airspace/airspace.h"
#include "planner/plannerairspace.h"

#include <QTreeWidgetItem>
#include <QVector>

#include <memory>

// Every sound airspace of the file, indexed in file order; set-aside ones are skipped
// (their index is still used up, as the tree's row numbers are).
inline QVector<PlannerAirspace> plannerAirspacesFromFile(const QString &path)
{
    std::unique_ptr<QTreeWidgetItem> file(loadAirspaceFileRow(path));
    QVector<PlannerAirspace> out;
    for (int i = 0; i < file->childCount(); ++i) {
        const QTreeWidgetItem *row = file->child(i);
        if (isSetAside(row))
            continue;
        PlannerAirspace a;
        a.index = i;
        a.name = row->text(0);
        a.classKeyword = row->data(0, ClassRole).toString();
        a.floorMetres = row->data(0, FloorRole).toFloat();
        a.ceilingMetres = row->data(0, CeilingRole).toFloat();
        for (int g = 0; g < row->childCount(); ++g) {
            const QTreeWidgetItem *geo = row->child(g);
            const GeoPoint p = GeoPoint::fromRadians(geo->data(0, LatRole).toDouble(), geo->data(0, LonRole).toDouble());
            switch (geo->data(0, KindRole).toInt()) {
            case ItemPoint: a.vertices.append(p); a.bytes += AirspacePointCost; break;
            case ItemCircle: a.circles.append({p, geo->data(0, RadiusRole).toFloat()}); a.bytes += AirspaceCircleCost; break;
            default: break;
            }
        }
        if (row->childCount() > 0)
            a.bytes += AirspaceHeaderCost;
        out.append(a);
    }
    return out;
}
