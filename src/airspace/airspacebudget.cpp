/*
 * Totals the instrument bytes of the chosen airspaces and turns a byte count into the percentage
 * text and bar value shown against AirspaceMemoryCapacity.
 */
#include "airspace/airspacebudget.h"

#include "airspace/airspaceselection.h"

#include <QCoreApplication>

int airspaceMemoryUsed(const AirspaceSelection &selection)
{
    int used = 0;
    for (int f = 0; f < selection.fileCount(); ++f) {
        const std::vector<Airspace> &spaces = selection.file(f).airspaces;
        for (size_t a = 0; a < spaces.size(); ++a) {
            // An airspace that is set aside or has no geometry costs nothing even when chosen;
            // bytes already holds its header and records.
            if (spaces[a].isSendable() && selection.isChosen(f, int(a)))
                used += spaces[a].bytes;
        }
    }
    return used;
}

MemoryUseDisplay memoryUseDisplay(int iUsed)
{
    MemoryUseDisplay shown;
    // Rounded to a whole percent, so 131068 bytes shows "100%". Any value above the capacity gets
    // the overflow prefix and the bar is pinned at the capacity.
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
