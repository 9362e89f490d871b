#include "planner/airspacefit.h"

#include "planner/airspacedistance.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

bool FitFilter::admits(const PlannerAirspace &airspace) const
{
    return !excludedClasses.contains(airspace.classKeyword) && !(airspace.floorMetres > maxFloorMetres + 0.5);
}

bool parseFloorLimit(const QString &input, double *metres)
{
    static const QRegularExpression form(QStringLiteral("^(FL)?\\s*(\\d{1,5}(?:\\.\\d*)?)\\s*(M)?$"));
    const QRegularExpressionMatch m = form.match(input.trimmed().toUpper());
    if (!m.hasMatch() || (m.capturedLength(1) > 0 && m.capturedLength(3) > 0))
        return false;
    const double value = m.captured(2).toDouble();
    *metres = m.capturedLength(1) > 0 ? value * 30.48 : value;
    return true;
}

FitFilter fitFilterPreset(FitPreset preset)
{
    FitFilter filter;
    switch (preset) {
    case FitPreset::Everything:
        break;
    case FitPreset::Glider:
        filter.maxFloorMetres = 195 * 30.48;   // FL 195, the flight level the reader converts with
        break;
    case FitPreset::Paraglider:
        filter.excludedClasses = {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("W")};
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
    qint64 used = overheadBytes;
    for (const Ranked &r : ranked) {
        if (used + r.bytes > capacityBytes)
            break;
        used += r.bytes;
        result.chosen.append(r.index);
        result.reachedKm = r.distanceKm;
    }
    result.bytes = int(used);
    result.percent = capacityBytes > 0 ? double(used) * 100.0 / capacityBytes : 0.0;
    result.everythingFits = result.chosen.size() == result.eligible;
    return result;
}
