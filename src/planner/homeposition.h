// The home position as pilots type it: decimal degrees ("45.9 6.1", "45.9,6.1",
// "-33.5 -70.6"), or degrees with minutes and seconds and hemisphere letters
// before or after ("45°54'N 6°07'E", "N45 54.0 E006 07.0", "45 54 30 N 6 7 12 E").
#pragma once

#include "airspace/geopoint.h"

#include <QString>

enum class HomeParseStatus {
    Ok,
    Empty,
    NotRecognised,          // not one of the forms above
    MinutesOutOfRange,      // minutes or seconds of 60 or more
    LatitudeOutOfRange,     // beyond 90 degrees
    LongitudeOutOfRange     // beyond 180 degrees
};

struct HomeParseResult {
    HomeParseStatus status = HomeParseStatus::NotRecognised;
    GeoPoint position;      // valid when status is Ok
};

HomeParseResult parseHomePosition(const QString &text);

// The form the planner writes back (and keeps in the settings): decimal degrees
// with five decimals (about a metre), which parseHomePosition reads again.
QString formatHomePosition(const GeoPoint &position);
