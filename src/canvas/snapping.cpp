/*
 * Snaps one axis of a dragged box to the nearest target edge in tolerance, else rounds its low
 * edge to the grid.
 */
#include "canvas/snapping.h"

#include <cmath>
#include <cstdlib>

int snapAxis(int iProposedLow, int iLength, const QVector<int> &targets, int iGrid)
{
    // Starting beyond the tolerance means no target at all gives no snap.
    int iBest = SnapTolerance + 1;
    for (int target : targets) {
        for (int edge : {iProposedLow, iProposedLow + iLength}) {
            const int d = target - edge;
            if (std::abs(d) < std::abs(iBest))
                iBest = d;
        }
    }
    if (std::abs(iBest) <= SnapTolerance)
        return iProposedLow + iBest;
    if (iGrid <= 1)
        return iProposedLow;
    return int(std::lround(double(iProposedLow) / iGrid)) * iGrid;
}
