// The instrument's airspace memory budget: what the ticked airspaces of the tree
// cost and how that is shown against the capacity.
#pragma once

#include <QString>

class QTreeWidgetItem;

// Bytes of airspace memory on the instrument (four bytes less than 128 KiB).
constexpr int AirspaceMemoryCapacity = 131068;

// Bytes that an upload of the tree below root would take: for every ticked
// airspace row with at least one geometry row, the header plus its points and
// circles. The file rows' own check states do not matter.
int airspaceMemoryUsed(const QTreeWidgetItem *root);

// How a memory use is shown: the text over the bar and the bar's value.
struct MemoryUseDisplay {
    QString text;      // "%1%" or "Overflow!! %1%"
    int barValue = 0;  // clamped to the capacity
    bool bOverflow = false;
};
MemoryUseDisplay memoryUseDisplay(int iUsed);
