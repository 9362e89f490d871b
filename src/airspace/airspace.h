// The OpenAir reader: turns one OpenAir airspace text file into a branch of
// tree rows (airspaces with their points, circles and arcs) and counts the bytes
// they take on the instrument. The rows are the only in-memory airspace model:
// the memory budget and the upload sentences read everything from them.
#pragma once

#include "airspace/cgeo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <Qt>
#include <QtGlobal>

class QIODevice;
class QTreeWidgetItem;

// Data roles of the airspace rows, all in column 0.
enum AirspaceDataRole {
    KindRole = Qt::UserRole + 1,   // int ItemKind
    ClassRole,                     // QString, class keyword as read (airspace)
    FloorRole,                     // float metres (airspace)
    CeilingRole,                   // float metres (airspace)
    LatRole,                       // double radians (point; centre of circle and arc)
    LonRole,                       // double radians
    RadiusRole,                    // float kilometres (circle, arc)
    StartAngleRole,                // double radians clockwise from north (arc)
    EndAngleRole,                  // double radians (arc)
    LonMinRole,                    // float radians, smallest LonRole of the airspace's rows
    LonMaxRole,                    // float radians, largest LonRole
    ProblemRole,                   // int AirspaceProblem (airspace set aside), absent when sound
    ProblemLineRole                // int, the file's line (from 1) of the record at fault
};

// Why an airspace is set aside rather than sent: each would draw a polygon
// across continents on the instrument.
enum AirspaceProblem {
    NoProblem = 0,
    PointWithoutHemisphere,   // a DP (or centre) without N/S and E/W letters
    ArcWithoutEnds,           // a DB without two complete end points
    CoordinateOutOfRange,     // latitude beyond 90 or longitude beyond 180 degrees
    RadiusOutOfRange,         // a DC or DA radius that is not positive or absurdly large
    AltitudeOutOfRange        // a floor or ceiling beyond any airspace
};

// The pilot's words for a problem (translated).
QString airspaceProblemText(AirspaceProblem problem);
// True for an airspace row that the reader set aside: never ticked, counted or sent.
bool isSetAside(const QTreeWidgetItem *space);
// How many airspaces of a file row are set aside.
int setAsideCount(const QTreeWidgetItem *fileRow);

enum ItemKind {
    ItemAirspace = 1,
    ItemPoint = 2,
    ItemCircle = 3,
    ItemArc = 4
};

// Bytes each record takes in the instrument's airspace memory.
constexpr int AirspaceHeaderCost = 32;
constexpr int AirspacePointCost = 10;
constexpr int AirspaceCircleCost = 14;
constexpr int AirspaceArcCost = 0;

// One row of a keyword table; a table ends with an empty name.
struct KeywordEntry {
    char name[32];
    qint32 code;
};

// Reads bytes from a device through a buffer of its own: the reader looks at one
// byte at a time, and a device call per byte would dominate the load time.
class AirspaceByteReader
{
public:
    explicit AirspaceByteReader(QIODevice *device);
    // The next byte (0..255), or -1 at the end of the data or on a read error.
    int next()
    {
        if (pos < len)
            return static_cast<unsigned char>(buffer[pos++]);
        return refill();
    }
    // The next byte without taking it, or -1 at the end.
    int peek()
    {
        if (pos < len || fill())
            return static_cast<unsigned char>(buffer[pos]);
        return -1;
    }

private:
    int refill();
    bool fill();
    QIODevice *device;
    QByteArray buffer;
    int pos = 0;
    int len = 0;
    bool atEnd = false;
};

// Reads one OpenAir file into tree rows. One object serves one file.
class AirSpace
{
public:
    AirSpace();

    // Appends one row per airspace under parentRow; returns the file's total bytes
    // (0 and nothing added when the file cannot be opened).
    int LoadFromFile(QTreeWidgetItem *parentRow, const QString &strPath);
    // The same for data already in memory or any readable device.
    int LoadFromData(QTreeWidgetItem *parentRow, const QByteArray &data);
    int LoadFromDevice(QTreeWidgetItem *parentRow, QIODevice *device);

    // Whether the last file read was taken as UTF-8 (valid UTF-8 with bytes
    // beyond ASCII); otherwise each byte is one Latin-1 character.
    bool bUtf8 = false;

    // Display texts of the class codes, indexed by the class code.
    QStringList classNames;

    // Results of ReadToken.
    enum TokenResult { NoInput = 0, TokenEnded = 1, LineEnded = 2, FileEnded = 3 };
    // Longest token or line kept; longer ones are read to their end and cut.
    static constexpr int MaxToken = 255;

    static int ReadToken(AirspaceByteReader *file, char *buffer, int capacity, bool bWholeLine);
    static int LookupKeyword(const char *token, const KeywordEntry *table);
    static void TrimSpaces(char *buffer);
    static float GetAltitude(char *text);
    static float GetCoordinate(const char *text);
    static void GetCoordinates(const char *text, _GEO_COORDS *records, int max);
    static void GetFloats(const char *text, float *values, int max);

    static const KeywordEntry commandTable[];
    static const KeywordEntry classTable[];
};

// A ticked file row named after the path, holding the file's airspaces as the
// airspace dialog shows them; the caller owns it. Unreadable files give an empty row.
QTreeWidgetItem *loadAirspaceFileRow(const QString &strPath);
