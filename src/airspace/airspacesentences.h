// The airspace upload list: the ordered sentence bodies that send the chosen
// airspaces to the instrument.
#pragma once

#include <QString>
#include <QStringList>

class AirspaceSelection;

// A name as the instrument takes it, in Latin-1: characters beyond Latin-1 become
// their closest Latin-1 form ("Žilina – Čierna" becomes "Zilina - Cierna"), or '?'.
QString instrumentLatin1(const QString &text);

// Bodies for the files of the selection in order, framed by "PZTCTR," and "PZTCTT,".
// Only chosen airspaces with at least one geometry record are sent, never one that
// the reader set aside; a point that repeats the previous point of the same airspace
// (within 1e-7 rad) is sent once.
QStringList airspaceUploadBodies(const AirspaceSelection &selection);
