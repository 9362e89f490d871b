// The instrument's airspace memory budget: what the chosen airspaces cost and
// how that is shown against the capacity.
#pragma once

#include <QString>

class AirspaceSelection;

// Bytes of airspace memory on the instrument (four bytes less than 128 KiB).
constexpr int AirspaceMemoryCapacity = 131068;

// Bytes that an upload of the selection would take: for every chosen airspace
// with at least one geometry record, the header plus its points and circles.
int airspaceMemoryUsed(const AirspaceSelection &selection);

// How a memory use is shown: the text over the bar and the bar's value.
struct MemoryUseDisplay {
    QString text;      // "%1%" or "Overflow!! %1%"
    int barValue = 0;  // clamped to the capacity
    bool bOverflow = false;
};
MemoryUseDisplay memoryUseDisplay(int iUsed);
