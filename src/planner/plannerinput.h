// The planner's view of the opened airspace files: one PlannerAirspace per
// sound airspace, numbered across the files in file order (so that ties in
// distance go to the earlier file and the earlier airspace).
#pragma once

#include "planner/plannerairspace.h"

#include <QStringList>
#include <QVector>

class AirspaceSelection;
struct AirspaceFile;

// Where a planner airspace comes from.
struct PlannerSource {
    int iFile = 0;
    int iAirspace = 0;
};

// Every airspace that is not set aside; sources (when given) gets the file and
// airspace of each, parallel to the result. A PlannerAirspace's index is its
// place in the running order of all airspaces, set-aside ones included.
QVector<PlannerAirspace> plannerAirspaces(const AirspaceSelection &selection,
                                          QVector<PlannerSource> *sources = nullptr);
// The same for one file; the index is the airspace's place in the file.
QVector<PlannerAirspace> plannerAirspaces(const AirspaceFile &file);

struct FitFilter;
struct FitResult;

// The class keywords of the sound airspaces of the opened files, each once, in
// the order they first appear.
QStringList plannerClasses(const AirspaceSelection &selection);

// Fits the nearest airspaces into the instrument's memory and chooses exactly
// those in the selection (every other airspace unchosen): what the airspace
// dialog's "Fit" and the command-line program's --fit both do.
FitResult fitSelection(AirspaceSelection &selection, const GeoPoint &home, const FitFilter &filter);
