// The planner's fit: which airspaces to keep so that the nearest ones to home
// fill the instrument's airspace memory, leaving out what the pilot filtered.
#pragma once

#include "airspace/airspacebudget.h"
#include "planner/plannerairspace.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <limits>

// What the pilot does not want on the instrument.
struct FitFilter {
    // Class (AC) or type (AY) keywords, letter case aside: an airspace whose class
    // or type is excluded is left out; when kept names are given, only an airspace
    // whose class or type is among them stays.
    QSet<QString> excludedClasses;
    QSet<QString> keptClasses;
    // Airspace whose floor lies above this is left out; infinity keeps every floor.
    // A floor within half a metre counts as at the limit: floors are read in single
    // precision from feet and flight levels, so FL 195 is 5943.6001 m.
    double maxFloorMetres = std::numeric_limits<double>::infinity();

    bool admits(const PlannerAirspace &airspace) const;
    bool operator==(const FitFilter &o) const
    {
        return excludedClasses == o.excludedClasses && keptClasses == o.keptClasses && maxFloorMetres == o.maxFloorMetres;
    }
};

enum class FitPreset { Everything, Glider, Paraglider };

// A floor limit as pilots write it, in metres: parseFloorLimitText (plannerinput.h)
// without the understood text. False, metres untouched, for anything else.
bool parseFloorLimit(const QString &text, double *metres);

// Glider: FIR and FIS out, and floors above FL 195. Paraglider: classes E, F, G
// and W, FIR and FIS out, and floors above 3 500 m.
FitFilter fitFilterPreset(FitPreset preset);

struct FitResult {
    QVector<int> chosen;       // the airspaces' own indices, nearest first
    int bytes = 0;             // of the chosen ones, plus the fixed overhead
    double percent = 0.0;      // bytes against the capacity, as the budget shows it
    double reachedKm = 0.0;    // distance of the farthest chosen one (0 when none)
    int eligible = 0;          // airspaces that the filter admits and that have a shape
    bool everythingFits = false;   // every eligible airspace was chosen
};

// Ranks the eligible airspaces by distance from home (ties by index, so the
// result never depends on input order) and takes them, nearest first, until the
// next one would pass the capacity. overheadBytes is a fixed cost of the upload
// that the budget counts besides the airspaces (none today).
FitResult fitAirspaces(const QVector<PlannerAirspace> &airspaces, const GeoPoint &home,
                       const FitFilter &filter, int capacityBytes = AirspaceMemoryCapacity,
                       int overheadBytes = 0);
