// The OpenAir reader: turns one OpenAir airspace text file into a new airspace
// model (airspaces with their points, circles and arcs, and the bytes they take
// on the instrument). It fills no live structure: it returns the model, and says
// why when a file cannot be read.
#pragma once

#include "airspace/airspacemodel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QIODevice;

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
    // The bytes buffered and not yet taken, filling the buffer when none are;
    // false at the end. For scans that look at many bytes in a row.
    bool window(const char *&begin, const char *&end)
    {
        if (pos >= len && !fill())
            return false;
        begin = buffer.constData() + pos;
        end = buffer.constData() + len;
        return true;
    }
    // Takes n bytes of the window.
    void take(int n) { pos += n; }

private:
    int refill();
    bool fill();
    QIODevice *device;
    QByteArray buffer;
    int pos = 0;
    int len = 0;
    bool atEnd = false;
};

// Reads one OpenAir file into a new model. One object serves one file.
class AirSpace
{
public:
    AirSpace();

    // Why the last read gave an empty model without looking at the text.
    enum class ReadError { None, CannotOpen, NotReadable };

    // The model of the file at strPath; empty (the path set) when the file cannot
    // be opened, and error() then says so.
    AirspaceFile LoadFromFile(const QString &strPath);
    // The same for data already in memory or any readable device.
    AirspaceFile LoadFromData(const QByteArray &data);
    AirspaceFile LoadFromDevice(QIODevice *device);

    ReadError error() const { return readError; }
    // The operating system's words for the error, for logs and the terminal.
    QString errorString() const { return readErrorText; }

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
    // Fills up to max positions from a text with hemisphere letters; a half whose
    // letter never comes keeps what the record held.
    static void GetCoordinates(const char *text, GeoPoint *records, int max);
    static void GetFloats(const char *text, float *values, int max);

    static const KeywordEntry commandTable[];
    static const KeywordEntry classTable[];

private:
    ReadError readError = ReadError::None;
    QString readErrorText;
};
