#include "airspace/airspacebudget.h"

#include "airspace/airspace.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

int airspaceMemoryUsed(const QTreeWidgetItem *root)
{
    if (!root)
        return 0;
    int used = 0;
    for (int f = 0; f < root->childCount(); ++f) {
        const QTreeWidgetItem *file = root->child(f);
        for (int a = 0; a < file->childCount(); ++a) {
            const QTreeWidgetItem *space = file->child(a);
            if (space->checkState(0) != Qt::Checked || space->childCount() == 0 || isSetAside(space))
                continue;
            used += AirspaceHeaderCost;
            for (int g = 0; g < space->childCount(); ++g) {
                switch (space->child(g)->data(0, KindRole).toInt()) {
                case ItemPoint: used += AirspacePointCost; break;
                case ItemCircle: used += AirspaceCircleCost; break;
                default: break;
                }
            }
        }
    }
    return used;
}

MemoryUseDisplay memoryUseDisplay(int iUsed)
{
    MemoryUseDisplay shown;
    const QString percent = QString::number(double(iUsed) * 100.0 / AirspaceMemoryCapacity, 'f', 0);
    shown.bOverflow = iUsed > AirspaceMemoryCapacity;
    if (shown.bOverflow) {
        shown.text = QCoreApplication::translate("ASpaceList", "Overflow!! %1%").arg(percent);
        shown.barValue = AirspaceMemoryCapacity;
    } else {
        shown.text = QCoreApplication::translate("ASpaceList", "%1%").arg(percent);
        shown.barValue = qMax(0, iUsed);
    }
    return shown;
}
