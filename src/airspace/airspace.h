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

#include <atomic>
#include <functional>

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
    // Called with the size of each piece read; a false answer ends the data there.
    std::function<bool(qint64)> onFill;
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

    // Why the last read gave an empty model.
    enum class ReadError {
        None,
        CannotOpen,     // the operating system refused the file
        NotReadable,    // no device, or one not open for reading
        TooLarge,       // more than MaxFileBytes: no airspace file is that big
        Cancelled       // the cancel flag was raised while reading
    };

    // Larger files are refused unread: the national files are a few megabytes,
    // and this leaves room for every country at once.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    // Reading can be watched and stopped from another thread. The progress
    // function is called on the reading thread after each piece of about 64 KiB
    // with the bytes gone through and the bytes to go through in all (the reader
    // passes over the file twice: once to tell its encoding, once to read it, so
    // the total is twice the file's size). The cancel flag is read as often; once
    // it is true the read ends with ReadError::Cancelled and an empty model. Both
    // stay with the object for its later reads; either may be empty.
    using ProgressFunction = std::function<void(qint64 done, qint64 total)>;
    void setProgressFunction(ProgressFunction function) { progress = std::move(function); }
    void setCancelFlag(const std::atomic<bool> *flag) { cancelFlag = flag; }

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
    // Counts bytes gone through for the progress function; false once cancelled.
    bool advance(qint64 bytes);
    bool cancelled() const { return cancelFlag && cancelFlag->load(std::memory_order_relaxed); }

    ReadError readError = ReadError::None;
    QString readErrorText;
    ProgressFunction progress;
    const std::atomic<bool> *cancelFlag = nullptr;
    qint64 progressDone = 0;
    qint64 progressTotal = 0;
};
