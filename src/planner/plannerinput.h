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

// The class keywords (AC) of the sound airspaces of the opened files, each once
// (letter case aside), in the order they first appear; then their type keywords
// (AY) that are not also a class. The planner's filter takes either.
QStringList plannerClasses(const AirspaceSelection &selection);

// Whether a name given to the class filter is a class or type: one of the usual
// OpenAir ones or one of fileClasses (plannerClasses), letter case aside.
bool isAirspaceClassName(const QString &name, const QStringList &fileClasses);

// A floor limit as the pilot types it: metres ("3000", "3000 m"), feet
// ("10000 ft", "10000ft") or a flight level ("FL95", "FL 95", 30.48 m a level),
// in any letter case.
struct FloorLimitText {
    enum Unit { Metres, Feet, FlightLevel };
    bool bOk = false;      // false for anything else; then nothing below is set
    double metres = 0.0;
    Unit unit = Metres;
    QString text;          // what was understood, written alike every time: "3000 m", "10000 ft", "FL95"
};
FloorLimitText parseFloorLimitText(const QString &input);
// A limit in metres written so that parseFloorLimitText reads it back to the
// same metres: a flight level where the metres are one that is not also whole
// metres (FL 195 is 5943.6 m), feet likewise, whole or decimal metres otherwise.
QString floorLimitTextOf(double metres);

// Fits the nearest airspaces into the instrument's memory and chooses exactly
// those in the selection (every other airspace unchosen): what the airspace
// dialog's "Fit" and the command-line program's --fit both do.
FitResult fitSelection(AirspaceSelection &selection, const GeoPoint &home, const FitFilter &filter);
