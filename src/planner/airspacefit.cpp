/*
 * Picks which airspaces go to the instrument. A FitFilter drops airspaces by class or type keyword
 * and by floor height, and fitFilterPreset builds the usual filters. fitAirspaces ranks the
 * admitted airspaces that have a shape by distance from home, then takes them nearest first while
 * the byte total stays within capacity.
 */
#include "planner/airspacefit.h"

#include "planner/airspacedistance.h"
#include "planner/plannerinput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Whether the airspace's class or type is one of the names, letter case aside.
bool namedIn(const QSet<QString> &names, const PlannerAirspace &airspace)
{
    for (const QString &name : names) {
        if (name.compare(airspace.classKeyword, Qt::CaseInsensitive) == 0
            || (!airspace.typeKeyword.isEmpty() && name.compare(airspace.typeKeyword, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

} // namespace

bool FitFilter::admits(const PlannerAirspace &airspace) const
{
    // Exclusion wins: a name in both sets still leaves the airspace out. An empty kept set keeps
    // every class that is not excluded.
    if (namedIn(excludedClasses, airspace) || (!keptClasses.isEmpty() && !namedIn(keptClasses, airspace)))
        return false;
    // Example: the Glider limit of 5943.6 m admits a floor of 5943.6001 m but rejects one of
    // 5944.2 m.
    return !(airspace.floorMetres > maxFloorMetres + 0.5);
}

bool parseFloorLimit(const QString &input, double *metres)
{
    const FloorLimitText read = parseFloorLimitText(input);
    if (read.bOk)
        *metres = read.metres;
    return read.bOk;
}

FitFilter fitFilterPreset(FitPreset preset)
{
    FitFilter filter;
    switch (preset) {
    case FitPreset::Everything:
        break;
    case FitPreset::Glider:
        // Information regions and sectors say nothing a pilot must avoid, and
        // cover whole countries: they would take the memory from what matters.
        filter.excludedClasses = {QStringLiteral("FIR"), QStringLiteral("FIS")};
        // 195 × 30.48 = 5943.6 m.
        filter.maxFloorMetres = 195 * 30.48;   // FL 195, the flight level the reader converts with
        break;
    case FitPreset::Paraglider:
        filter.excludedClasses = {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("W"),
                                  QStringLiteral("FIR"), QStringLiteral("FIS")};
        filter.maxFloorMetres = 3500.0;
        break;
    }
    return filter;
}

FitResult fitAirspaces(const QVector<PlannerAirspace> &airspaces, const GeoPoint &home,
                       const FitFilter &filter, int capacityBytes, int overheadBytes)
{
    struct Ranked {
        double distanceKm;
        int index;
        int bytes;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(airspaces.size()));
    for (const PlannerAirspace &a : airspaces) {
        if (!a.hasShape() || !filter.admits(a))
            continue;
        ranked.push_back({distanceToAirspaceKm(home, a), a.index, a.bytes});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &x, const Ranked &y) {
        return x.distanceKm != y.distanceKm ? x.distanceKm < y.distanceKm : x.index < y.index;
    });

    FitResult result;
    result.eligible = int(ranked.size());
    // Summed in 64 bits, so adding large byte counts cannot overflow int.
    qint64 used = overheadBytes;
    for (const Ranked &r : ranked) {
        // Stops at the first airspace that does not fit, so a smaller, farther one is never taken.
        // Capacity 100 with sizes 60, 50, 30 in that order keeps only the 60.
        if (used + r.bytes > capacityBytes)
            break;
        used += r.bytes;
        result.chosen.append(r.index);
        result.reachedKm = r.distanceKm;
    }
    result.bytes = int(used);
    // If the overhead alone exceeds the capacity, nothing is chosen and the percentage goes above
    // 100.
    result.percent = capacityBytes > 0 ? double(used) * 100.0 / capacityBytes : 0.0;
    // Also true when nothing is eligible, since 0 equals 0.
    result.everythingFits = result.chosen.size() == result.eligible;
    return result;
}
