#include "airspace/airspace.h"

#include "airspace/airspacearc.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QTextCodec>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

// Per-record traces; off unless QT_LOGGING_RULES enables them, since a national
// file has tens of thousands of records.
Q_LOGGING_CATEGORY(lcAirspaceReader, "kx.airspace.reader", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAirspaceFile, "kx.airspace.file", QtInfoMsg)

namespace {

constexpr double kDegPerRad = GeoPoint::DegreesPerRadian;
constexpr double kKmPerNm = 1.852;

enum Command { CmdAC = 1, CmdAN, CmdAL, CmdAH, CmdDP, CmdDC, CmdDA, CmdDB, CmdV = 10, CmdAY };

bool isBlank(char c) { return c == ' '; }

// Single precision without overflow: hostile files may hold absurd magnitudes.
float toFloat(double value)
{
    if (!(value == value))
        return 0.0f;
    return float(qBound(-double(FLT_MAX), value, double(FLT_MAX)));
}

// The longest leading decimal number of [p, end) (blanks first allowed), 0
// without one. Written out rather than strtod: the C library follows the user's
// locale for the decimal point, and it would also accept "inf", "nan" and
// hexadecimal forms.
double leadingNumber(const char *p, const char *end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v'))
        ++p;
    const char *start = p;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    // The digits are gathered as an integer on the way (exact up to 15 of them).
    quint64 m = 0;
    int count = 0;
    const char *digits = p;
    while (p < end && *p >= '0' && *p <= '9') {
        m = m * 10 + quint64(*p - '0');
        ++p;
    }
    count = int(p - digits);
    bool any = count > 0;
    int fracDigits = 0;
    if (p < end && *p == '.') {
        const char *frac = ++p;
        while (p < end && *p >= '0' && *p <= '9') {
            m = m * 10 + quint64(*p - '0');
            ++p;
        }
        fracDigits = int(p - frac);
        any = any || fracDigits > 0;
    }
    if (!any)
        return 0.0;
    const char *mantissaEnd = p;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        if (q < end && *q >= '0' && *q <= '9') {
            while (q < end && *q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    // Most numbers in a file are short and without exponent: then the digits as
    // an integer and one division by an exact power of ten give the correctly
    // rounded value, the same that from_chars gives.
    if (p == mantissaEnd && count + fracDigits <= 15) {
        static const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = fracDigits ? double(m) / kPow10[fracDigits] : double(m);
        return *start == '-' ? -value : value;
    }
    // from_chars takes no '+' and no locale.
    if (*start == '+')
        ++start;
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(start, p, value);
    if (r.ec != std::errc())
        return 0.0;   // out of range
    return std::isfinite(value) ? value : 0.0;
}

double leadingNumber(const char *text)
{
    return leadingNumber(text, text + std::strlen(text));
}

// [begin, end) without the blanks at either end.
void trimRange(const char *&begin, const char *&end)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
}

// Degrees from "D:M:S" in [begin, end) (each part cut to 15 characters).
float coordinateFrom(const char *begin, const char *end)
{
    trimRange(begin, end);
    float parts[3] = {0.0f, 0.0f, 0.0f};
    const char *p = begin;
    for (int i = 0; i < 3 && p < end; ++i) {
        const char *colon = static_cast<const char *>(std::memchr(p, ':', size_t(end - p)));
        const char *partEnd = colon ? colon : end;
        parts[i] = toFloat(leadingNumber(p, p + qMin<ptrdiff_t>(partEnd - p, 15)));
        if (!colon)
            break;
        p = colon + 1;
    }
    const float result = parts[0] + parts[1] / 60.0f + parts[2] / 3600.0f;
    qCDebug(lcAirspaceReader) << QStringLiteral("%1.%2.%3 (%4)").arg(parts[0]).arg(parts[1]).arg(parts[2])
                                     .arg(QString::fromLatin1(begin, int(end - begin)));
    return result;
}

// Copies at most max characters of text into out (which holds max + 1).
void copyCut(char *out, const char *text, int max)
{
    int n = 0;
    while (n < max && text[n])
        ++n;
    std::memcpy(out, text, size_t(n));
    out[n] = '\0';
}

} // namespace

const KeywordEntry AirSpace::commandTable[] = {
    {"AC", CmdAC}, {"AN", CmdAN}, {"AL", CmdAL}, {"AH", CmdAH}, {"DP", CmdDP},
    {"DC", CmdDC}, {"DA", CmdDA}, {"DB", CmdDB}, {"V", CmdV}, {"AY", CmdAY}, {"", 0}};

const KeywordEntry AirSpace::classTable[] = {
    {"R", 0}, {"Q", 1}, {"P", 2}, {"A", 3}, {"B", 4}, {"C", 5}, {"D", 6},
    {"GP", 7}, {"CTR", 8}, {"W", 9}, {"", 0}};

AirspaceByteReader::AirspaceByteReader(QIODevice *device)
    : device(device)
{
    buffer.resize(64 * 1024);
}

bool AirspaceByteReader::fill()
{
    if (atEnd || !device)
        return false;
    const qint64 got = device->read(buffer.data(), buffer.size());
    if (got <= 0 || (onFill && !onFill(got))) {
        atEnd = true;
        return false;
    }
    len = int(got);
    pos = 0;
    return true;
}

int AirspaceByteReader::refill()
{
    if (!fill())
        return -1;
    return static_cast<unsigned char>(buffer[pos++]);
}

AirSpace::AirSpace()
{
    for (int code = 0; !airspaceClassText(code).isEmpty(); ++code)
        classNames << airspaceClassText(code);
}

int AirSpace::ReadToken(AirspaceByteReader *file, char *buffer, int capacity, bool bWholeLine)
{
    if (!file || !buffer || capacity <= 0)
        return NoInput;
    const int keep = qMin(capacity - 1, MaxToken);
    int n = 0;
    char quote = 0;
    int result = FileEnded;
    // Scans the reader's buffer directly, a window at a time: this loop sees
    // every byte of the file.
    const char *begin;
    const char *end;
    while (result == FileEnded && file->window(begin, end)) {
        const char *p = begin;
        while (p < end) {
            const char c = *p++;
            // CR, LF and CR LF all end a line: files from every system are read alike.
            if (c == '\r' || c == '\n') {
                file->take(int(p - begin));
                if (c == '\r' && file->peek() == '\n')
                    file->next();
                result = LineEnded;
                break;
            }
            if (!bWholeLine) {
                if (quote) {
                    if (c == quote) {
                        quote = 0;
                        continue;
                    }
                } else if (c == '\'' || c == '"') {
                    quote = c;
                    continue;
                } else if (c == ' ' || c == ',') {
                    file->take(int(p - begin));
                    result = TokenEnded;
                    break;
                }
            }
            if (n < keep)
                buffer[n++] = c;
        }
        if (result == FileEnded)
            file->take(int(end - begin));
    }
    buffer[n] = '\0';
    return result;
}

int AirSpace::LookupKeyword(const char *token, const KeywordEntry *table)
{
    if (!token || !table)
        return -1;
    for (const KeywordEntry *entry = table; entry->name[0]; ++entry) {
        if (entry->name[0] == token[0] && std::strcmp(entry->name, token) == 0)
            return entry->code;
    }
    return -1;
}

void AirSpace::TrimSpaces(char *buffer)
{
    if (!buffer)
        return;
    size_t len = std::strlen(buffer);
    while (len > 0 && isBlank(buffer[len - 1]))
        --len;
    buffer[len] = '\0';
    size_t start = 0;
    while (start < len && isBlank(buffer[start]))
        ++start;
    if (start > 0)
        std::memmove(buffer, buffer + start, len - start + 1);
}

float AirSpace::GetAltitude(char *text)
{
    if (!text)
        return 0.0f;
    TrimSpaces(text);
    for (char *p = text; *p; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = char(*p - 'a' + 'A');
    }
    const QByteArray value = QByteArray(text).trimmed();
    const bool bMetres = value.endsWith('M');
    double result;
    if (value == "SFC")
        result = 0.0;
    else if (value.contains("UNL"))
        result = 65535.0;
    else if (value.startsWith("FL"))
        result = leadingNumber(value.constData() + 2) * 30.48;
    else
        result = leadingNumber(value.constData()) * (bMetres ? 1.0 : 0.3048);
    qCDebug(lcAirspaceReader) << QStringLiteral("(%1) %2").arg(QString::fromLatin1(text)).arg(result);
    return toFloat(result);
}

float AirSpace::GetCoordinate(const char *text)
{
    if (!text)
        return 0.0f;
    return coordinateFrom(text, text + strnlen(text, MaxToken));
}

void AirSpace::GetCoordinates(const char *text, GeoPoint *records, int max)
{
    if (!text || !records || max <= 0)
        return;
    const char *begin = text;
    const char *end = text + strnlen(text, MaxToken);
    trimRange(begin, end);
    // The text since the last letter or comma, at most 254 characters; a
    // trimmed text holds no more than 255, so the limit never cuts a number
    // that a letter follows.
    const char *piece = begin;
    int record = 0;
    bool bExpectLat = true;
    for (const char *p = begin; p < end; ++p) {
        const char c = *p;
        if (c == ',') {
            ++record;
            bExpectLat = true;
            piece = p + 1;
            continue;
        }
        if (record >= max)
            break;
        if (bExpectLat && (c == 'N' || c == 'S')) {
            const float v = coordinateFrom(piece, qMin(p, piece + 254));
            records[record].lat = double(c == 'S' ? -v : v) / kDegPerRad;
            bExpectLat = false;
            piece = p + 1;
        } else if (!bExpectLat && (c == 'E' || c == 'W')) {
            const float v = coordinateFrom(piece, qMin(p, piece + 254));
            records[record].lon = double(c == 'W' ? -v : v) / kDegPerRad;
            piece = p + 1;
        }
    }
}

void AirSpace::GetFloats(const char *text, float *values, int max)
{
    if (!text || !values || max <= 0)
        return;
    char work[MaxToken + 1];
    copyCut(work, text, MaxToken);
    TrimSpaces(work);
    char piece[255];
    int count = 0;
    const char *p = work;
    while (count < max) {
        const char *end = std::strchr(p, ',');
        const int n = end ? int(end - p) : int(std::strlen(p));
        copyCut(piece, p, qMin(n, 254));
        values[count++] = toFloat(leadingNumber(piece));
        if (!end)
            break;
        p = end + 1;
    }
}

bool AirSpace::advance(qint64 bytes)
{
    progressDone += bytes;
    if (progress)
        progress(qMin(progressDone, progressTotal), progressTotal);
    return !cancelled();
}

AirspaceFile AirSpace::LoadFromFile(const QString &strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        AirspaceFile empty;
        empty.path = strPath;
        readError = ReadError::CannotOpen;
        readErrorText = file.errorString();
        return empty;
    }
    AirspaceFile read = LoadFromDevice(&file);
    read.path = strPath;
    qCDebug(lcAirspaceFile) << "airspace file" << strPath << "bytes" << read.totalBytes << "utf-8" << read.bUtf8;
    return read;
}

AirspaceFile AirSpace::LoadFromData(const QByteArray &data)
{
    QByteArray copy(data);   // shared, not copied: the buffer only reads
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromDevice(&buffer);
}

namespace {

// Beyond these no airspace exists: values past them come from broken files.
constexpr float MaxAltitudeMetres = 100000.0f;
constexpr float MaxRadiusKm = 1000.0f;

// A position whose halves GetCoordinates has not written yet.
GeoPoint unsetPoint()
{
    return GeoPoint::fromRadians(std::nan(""), std::nan(""));
}

// Limits compared in radians: a single-precision degree value lies within them
// exactly when it lies within 90 and 180 degrees.
constexpr double kMaxLat = 90.0 / kDegPerRad;
constexpr double kMaxLon = 180.0 / kDegPerRad;

AirspaceProblem centreProblem(const GeoPoint &read)
{
    if (std::isnan(read.lat) || std::isnan(read.lon))
        return PointWithoutHemisphere;
    if (!(std::fabs(read.lat) <= kMaxLat && std::fabs(read.lon) <= kMaxLon))
        return CoordinateOutOfRange;
    return NoProblem;
}

// Takes the halves that were read; the others keep their value.
void takeWritten(GeoPoint &into, const GeoPoint &read)
{
    if (!std::isnan(read.lat))
        into.lat = read.lat;
    if (!std::isnan(read.lon))
        into.lon = read.lon;
}

// Checks UTF-8 as it is fed, piece by piece, without decoding: strict (no
// overlong forms, no surrogates, nothing beyond U+10FFFF) and without allocating.
struct Utf8Check {
    int need = 0;                 // continuation bytes still to come
    unsigned char lo = 0x80, hi = 0xBF;   // allowed range of the next one
    bool bad = false;
    bool beyondAscii = false;

    void feed(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size && !bad; ++i) {
            // Runs of ASCII, most of any file, eight bytes at a time.
            while (need == 0 && i + 8 <= size) {
                quint64 word;
                std::memcpy(&word, data + i, sizeof word);
                if (word & 0x8080808080808080ULL)
                    break;
                i += 8;
            }
            if (i >= size)
                break;
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (need > 0) {
                if (c < lo || c > hi)
                    bad = true;
                lo = 0x80;
                hi = 0xBF;
                --need;
                continue;
            }
            if (c < 0x80)
                continue;
            beyondAscii = true;
            if (c >= 0xC2 && c <= 0xDF)
                need = 1;
            else if (c == 0xE0)
                need = 2, lo = 0xA0;
            else if (c == 0xED)
                need = 2, hi = 0x9F;
            else if (c >= 0xE1 && c <= 0xEF)
                need = 2;
            else if (c == 0xF0)
                need = 3, lo = 0x90;
            else if (c == 0xF4)
                need = 3, hi = 0x8F;
            else if (c >= 0xF1 && c <= 0xF3)
                need = 3;
            else
                bad = true;
        }
    }
    // Valid UTF-8 holding at least one byte beyond ASCII; pure ASCII reads the same either way.
    bool isUtf8BeyondAscii() const { return beyondAscii && !bad && need == 0; }
};

bool isUtf8BeyondAscii(const QByteArray &data)
{
    Utf8Check check;
    check.feed(data.constData(), data.size());
    return check.isUtf8BeyondAscii();
}

// The same for everything the device holds from its position on, read in pieces
// into one buffer, so that a huge file costs no memory.
bool isUtf8BeyondAscii(QIODevice *device, const std::function<bool(qint64)> &onPiece)
{
    Utf8Check check;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 got;
    while (!check.bad && (got = device->read(piece.data(), piece.size())) > 0) {
        if (!onPiece(got))
            break;
        check.feed(piece.constData(), got);
    }
    return check.isUtf8BeyondAscii();
}

// Whether an altitude's number is written as infinity or not-a-number, which
// the number reader takes as 0 (the ground).
bool isNonFiniteAltitude(const char *text)
{
    const QByteArray value = QByteArray(text).trimmed().toUpper();
    int i = value.startsWith("FL") ? 2 : 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    const QByteArray number = value.mid(i, 3);
    return number == "INF" || number == "NAN";
}

// What the reader knows while it walks one file.
struct ReaderState {
    AirspaceFile *file = nullptr;
    Airspace airspace;                     // the current one, when bInAirspace
    bool bInAirspace = false;              // none before the first AC
    GeoPoint centre;                       // of circles and arcs, kept across airspaces
    bool bCentre = false;
    bool bClockwise = true;
    GeoPoint lastPoint;                    // last DP position, kept across airspaces
    AirspaceProblem centreFault = NoProblem;   // of the last V X=
    int centreLine = 0;
    std::vector<GeoPoint> arcPoints;       // scratch for DB arcs

    // Notes the first fault of the current airspace.
    void fault(AirspaceProblem problem, int line)
    {
        if (!bInAirspace || problem == NoProblem || airspace.problem != NoProblem)
            return;
        airspace.problem = problem;
        airspace.problemLine = line;
    }
    void check(const GeoPoint &read, int line) { fault(centreProblem(read), line); }
    void checkCentre() { fault(centreFault, centreLine); }

    // Widens the longitude extent by one position the instrument receives.
    void extent(double lon)
    {
        airspace.lonMin = qMin(airspace.lonMin, float(lon));
        airspace.lonMax = qMax(airspace.lonMax, float(lon));
    }
    void add(const AirspaceRecord &record)
    {
        airspace.records.push_back(record);
        airspace.bytes += record.cost();
    }

    // Keeps the current airspace when it has geometry or was set aside; one
    // without either is counted and forgotten, so that a file of headers alone
    // costs nothing.
    void closeAirspace()
    {
        if (!bInAirspace)
            return;
        if (airspace.records.empty() && !airspace.isSetAside()) {
            ++file->withoutGeometry;
        } else {
            file->totalBytes += airspace.bytes;
            airspace.records.shrink_to_fit();
            file->airspaces.push_back(std::move(airspace));
        }
        airspace = Airspace();
        bInAirspace = false;
    }
};

// Text saved as "Unicode" by Windows editors is UTF-16 (or UTF-32) behind
// its byte order mark: taken to UTF-8, piece by piece, it is the file its
// author meant. False for any other file, which then reads as it is.
bool toUtf8IfMarkedUtf16(QIODevice *device, QByteArray *utf8)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(device->peek(4), nullptr);
    if (!codec || codec->mibEnum() == 106)   // UTF-8 keeps its own way
        return false;
    QTextDecoder decoder(codec);
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = device->read(piece.data(), piece.size())) > 0)
        utf8->append(decoder.toUnicode(piece.constData(), int(got)).toUtf8());
    return true;
}

} // namespace

AirspaceFile AirSpace::LoadFromDevice(QIODevice *device)
{
    AirspaceFile result;
    readError = ReadError::None;
    readErrorText.clear();
    if (!device || !device->isReadable()) {
        readError = ReadError::NotReadable;
        readErrorText = device ? device->errorString() : QString();
        return result;
    }
    const auto refuseTooLarge = [this](qint64 size) {
        readError = ReadError::TooLarge;
        readErrorText = QCoreApplication::translate("AirSpace", "The file holds %1 MiB; airspace files larger than %2 MiB are not read.")
                            .arg(QString::number(double(size) / (1024 * 1024), 'f', 1))
                            .arg(MaxFileBytes / (1024 * 1024));
    };
    // Whether the file is UTF-8 is known only once every byte has been seen: a
    // first pass decides, in pieces, so that a huge file never sits in memory whole.
    QByteArray whole;
    QBuffer wholeDevice(&whole);
    if (device->isSequential()) {
        whole = device->read(MaxFileBytes + 1);
        if (whole.size() > MaxFileBytes) {
            refuseTooLarge(whole.size() + device->bytesAvailable());
            return result;
        }
        wholeDevice.open(QIODevice::ReadOnly);
        device = &wholeDevice;
    } else if (device->size() - device->pos() > MaxFileBytes) {
        refuseTooLarge(device->size() - device->pos());
        return result;
    }
    QByteArray converted;
    QBuffer convertedDevice(&converted);
    if (toUtf8IfMarkedUtf16(device, &converted)) {
        convertedDevice.open(QIODevice::ReadOnly);
        device = &convertedDevice;
    }
    const qint64 start = device->pos();
    progressDone = 0;
    progressTotal = 2 * qMax<qint64>(0, device->size() - start);
    const auto onPiece = [this](qint64 bytes) { return advance(bytes); };
    result.bUtf8 = isUtf8BeyondAscii(device, onPiece);
    if (cancelled()) {
        readError = ReadError::Cancelled;
        return AirspaceFile();
    }
    device->seek(start);
    if (device->peek(3) == "\xEF\xBB\xBF") {
        device->read(3);
        progressDone += 3;
    }
    const bool bUtf8 = result.bUtf8;
    const auto decode = [bUtf8](const char *bytes) {
        if (!bUtf8)
            return QString::fromLatin1(bytes);
        const QString text = QString::fromUtf8(bytes);
        // Text encoded twice by its source ("CHÃ¢TEAUDUN") is UTF-8 again once
        // taken back to Latin-1: then that is what its author wrote.
        bool latin1 = true;
        for (const QChar c : text)
            latin1 = latin1 && c.unicode() <= 0xFF;
        if (latin1) {
            const QByteArray again = text.toLatin1();
            if (isUtf8BeyondAscii(again))
                return QString::fromUtf8(again);
        }
        return text;
    };
    AirspaceByteReader reader(device);
    reader.onFill = onPiece;
    ReaderState st;
    st.file = &result;
    char token[MaxToken + 1];
    char value[MaxToken + 1];
    int index = 0;
    int line = 1;

    for (;;) {
        int tokenResult = ReadToken(&reader, token, sizeof token, false);
        TrimSpaces(token);
        if (token[0]) {
            const int code = index == 0 ? LookupKeyword(token, commandTable) : -1;
            if (code > 0) {
                tokenResult = ReadToken(&reader, value, sizeof value, true);
                switch (code) {
                case CmdAC: {
                    st.closeAirspace();
                    TrimSpaces(value);
                    st.bInAirspace = true;
                    st.airspace.classCode = LookupKeyword(value, classTable);
                    st.airspace.className = decode(value);
                    st.bCentre = false;
                    st.bClockwise = true;
                    break;
                }
                case CmdAN:
                    if (st.bInAirspace)
                        st.airspace.name = decode(value);
                    break;
                case CmdAY:
                    // The type beside the class: files that give every special
                    // area one class (UNC) tell them apart here.
                    TrimSpaces(value);
                    if (st.bInAirspace)
                        st.airspace.type = decode(value);
                    break;
                case CmdAL:
                case CmdAH: {
                    const bool bNonFinite = isNonFiniteAltitude(value);
                    const float alt = GetAltitude(value);
                    if (st.bInAirspace) {
                        if (bNonFinite)
                            st.fault(AltitudeNotANumber, line);
                        if (!(std::fabs(alt) <= MaxAltitudeMetres))
                            st.fault(AltitudeOutOfRange, line);
                        (code == CmdAL ? st.airspace.floor : st.airspace.ceiling) = alt;
                        qCDebug(lcAirspaceReader) << QStringLiteral("space: %1 alt: %2  ").arg(st.airspace.name).arg(alt);
                    }
                    break;
                }
                case CmdDP:
                    if (st.bInAirspace) {
                        GeoPoint read = unsetPoint();
                        GetCoordinates(value, &read, 1);
                        st.check(read, line);
                        // Unset halves keep the previous point's value, as they always have.
                        takeWritten(st.lastPoint, read);
                        AirspaceRecord record;
                        record.kind = AirspaceRecord::Point;
                        record.setPosition(st.lastPoint);
                        st.extent(st.lastPoint.lon);
                        st.add(record);
                    }
                    break;
                case CmdV:
                    TrimSpaces(value);
                    if (value[0] == 'X' && value[1] == '=') {
                        GeoPoint read = unsetPoint();
                        GetCoordinates(value + 2, &read, 1);
                        st.centreFault = centreProblem(read);
                        st.centreLine = line;
                        takeWritten(st.centre, read);
                        st.bCentre = true;
                    } else if (value[0] == 'D' && value[1] == '=') {
                        char *dir = value + 2;
                        TrimSpaces(dir);
                        if (dir[0] == '-')
                            st.bClockwise = false;
                        else if (dir[0] == '+')
                            st.bClockwise = true;
                    }
                    break;
                case CmdDC:
                    TrimSpaces(value);
                    if (st.bInAirspace && !st.bCentre)
                        st.fault(CentreMissing, line);
                    if (st.bInAirspace && st.bCentre) {
                        AirspaceRecord record;
                        record.kind = AirspaceRecord::Circle;
                        record.radiusKm = toFloat(leadingNumber(value) * kKmPerNm);
                        record.setPosition(st.centre);
                        st.checkCentre();
                        if (!(record.radiusKm > 0.0f && record.radiusKm <= MaxRadiusKm))
                            st.fault(RadiusOutOfRange, line);
                        st.extent(st.centre.lon);
                        st.add(record);
                    }
                    break;
                case CmdDA:
                    if (st.bInAirspace && !st.bCentre)
                        st.fault(CentreMissing, line);
                    if (st.bInAirspace && st.bCentre) {
                        float f[3] = {0.0f, 0.0f, 0.0f};
                        GetFloats(value, f, 3);
                        st.checkCentre();
                        if (!(f[0] > 0.0f && double(f[0]) * kKmPerNm <= MaxRadiusKm))
                            st.fault(RadiusOutOfRange, line);
                        AirspaceRecord record;
                        record.kind = AirspaceRecord::Arc;
                        record.setPosition(st.centre);
                        record.radiusKm = toFloat(double(f[0]) * kKmPerNm);
                        record.setAnglesDeg(f[1], f[2]);
                        st.extent(st.centre.lon);
                        st.add(record);
                    }
                    break;
                case CmdDB:
                    if (st.bInAirspace && !st.bCentre)
                        st.fault(CentreMissing, line);
                    if (st.bInAirspace && st.bCentre) {
                        GeoPoint ends[2] = {unsetPoint(), unsetPoint()};
                        GetCoordinates(value, ends, 2);
                        st.checkCentre();
                        if (std::isnan(ends[0].lat) || std::isnan(ends[0].lon) || std::isnan(ends[1].lat)
                            || std::isnan(ends[1].lon))
                            st.fault(ArcWithoutEnds, line);
                        st.check(ends[0], line);
                        st.check(ends[1], line);
                        GeoPoint known;   // a missing half counts as 0
                        takeWritten(known, ends[0]);
                        ends[0] = known;
                        known = GeoPoint();
                        takeWritten(known, ends[1]);
                        ends[1] = known;
                        AirspaceRecord record;
                        record.kind = AirspaceRecord::EndPointArc;
                        record.setPosition(st.centre);
                        record.setEnds(ends[0], ends[1]);
                        record.bClockwise = st.bClockwise;
                        // The points themselves are not kept: the upload makes them
                        // again from the record. Only their count and extent are needed now.
                        st.arcPoints.clear();
                        appendArcPoints(st.arcPoints, st.centre, ends[0], ends[1], st.bClockwise);
                        record.arcPointCount = quint16(qMin<size_t>(st.arcPoints.size(), 0xFFFF));
                        for (const GeoPoint &p : st.arcPoints)
                            st.extent(p.lon);
                        st.add(record);
                    }
                    break;
                default:
                    break;
                }
            }
            ++index;
        }
        if (tokenResult == LineEnded) {
            index = 0;
            ++line;
        }
        if (tokenResult == FileEnded || tokenResult == NoInput)
            break;
    }
    st.closeAirspace();
    if (cancelled()) {
        readError = ReadError::Cancelled;
        return AirspaceFile();
    }
    return result;
}
