// Model 1's data fields in English, in the catalog's (byte) order: the list
// both catalog tests hold the built database and the catalog class to.
#pragma once

#include <QStringList>

inline const QStringList model1Names = {
    "A.OverGoal", "Above Toff", "Abs.Pressure", "Active waypoint", "AirTemp.", "Alt.Gain",
    "Alt.Gain/Loss", "Alt.to CTR", "Altitude", "Altitude2", "Arrival Goal", "Arrival Next",
    "Ave.Speed", "Ave.Vario", "AveROT", "Battery", "Bearing", "CTR Name", "CTR Status",
    "Ceiling", "ConeVSpd", "Cur.G.R.", "Date", "Dist.CTR", "Dist.Cone", "Dist.ConeA",
    "Dist.Edge", "Dist.Goal", "Dist.Line", "Dist.Next", "Dist.Start", "Dist.Thermal",
    "Dist.Toff", "Dur.", "Flight Level", "Floor", "Fuel", "G-Force", "G.R.Goal", "G.R.M.G.",
    "G.R.Next", "G.R.Toff", "GPS Alti", "Goal Close", "Heading", "Int.Temperature", "Land In",
    "Last Send", "Latitude", "Longitude", "Max.Alti", "Max.Climb", "Max.Sink", "Max.Speed",
    "McRdyNxtThrm", "MotorTemp", "OptGndSpdCone", "OptSpdCone", "Page Num.", "Pulse", "RPM",
    "Speed", "Speed Strt", "SpeedToFly", "Steps", "Steps/Min", "TAS", "TTG", "Therm.Dur.",
    "Thermal top", "Thrml.Perfo.", "Time", "Trans.G.R.", "Turnpoint size", "UDF 1", "UDF 2",
    "UDF 3", "UDF 4", "UDF 5", "UDF 6", "VMG", "Vario", "Voltage", "Wind Dir.", "Wind Speed"};
