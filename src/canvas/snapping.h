// Where a dragged box lands when snapping is on: on an edge of the screen or of
// another element when one of its own edges comes near it, else on the grid.
// Instrument pixels throughout; one axis at a time.
#pragma once

#include <QVector>

// An edge of the box comes this near a target edge to be caught by it.
constexpr int SnapTolerance = 3;

// The box's new low edge (x or y) for the proposed one: a target edge within the
// tolerance of the box's low or high edge (low + length) wins, the nearest
// first; else the nearest multiple of the grid (grid 1 or less: unchanged).
int snapAxis(int iProposedLow, int iLength, const QVector<int> &targets, int iGrid);
