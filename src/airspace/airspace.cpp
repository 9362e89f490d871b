#include "airspace/airspace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QTreeWidgetItem>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

// Per-record traces; off unless QT_LOGGING_RULES enables them, since a national
// file has tens of thousands of records.
Q_LOGGING_CATEGORY(lcAirspaceReader, "kx.airspace.reader", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAirspaceFile, "kx.airspace.file", QtInfoMsg)

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kGridStep = 0.2617993950843811;   // 15 degrees in radians
constexpr double kKmPerNm = 1.852;

enum Command { CmdAC = 1, CmdAN, CmdAL, CmdAH, CmdDP, CmdDC, CmdDA, CmdDB, CmdV = 10 };

bool isBlank(char c) { return c == ' '; }

// The longest leading decimal number of text (blanks first allowed), 0 without one.
// Written out rather than strtod: the C library follows the user's locale for the
// decimal point, and it would also accept "inf", "nan" and hexadecimal forms.
double leadingNumber(const char *text)
{
    const char *p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    const char *start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char *digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    bool any = p > digits;
    if (*p == '.') {
        const char *frac = ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        any = any || p > frac;
    }
    if (!any)
        return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char *q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (*q >= '0' && *q <= '9') {
            while (*q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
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

// Single precision without overflow: hostile files may hold absurd magnitudes.
float toFloat(double value)
{
    if (!(value == value))
        return 0.0f;
    return float(qBound(-double(FLT_MAX), value, double(FLT_MAX)));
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
    {"DC", CmdDC}, {"DA", CmdDA}, {"DB", CmdDB}, {"V", CmdV}, {"", 0}};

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
    if (got <= 0) {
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
    const char *texts[] = {
        QT_TRANSLATE_NOOP("AirSpace", "R restricted"),
        QT_TRANSLATE_NOOP("AirSpace", "Q danger"),
        QT_TRANSLATE_NOOP("AirSpace", "P prohibited"),
        QT_TRANSLATE_NOOP("AirSpace", "A Class A"),
        QT_TRANSLATE_NOOP("AirSpace", "B Class B"),
        QT_TRANSLATE_NOOP("AirSpace", "C Class C"),
        QT_TRANSLATE_NOOP("AirSpace", "D Class D"),
        QT_TRANSLATE_NOOP("AirSpace", "GP glider prohibited"),
        QT_TRANSLATE_NOOP("AirSpace", "CTR CTR"),
        QT_TRANSLATE_NOOP("AirSpace", "W Wave Window"),
    };
    for (const char *text : texts)
        classNames << QCoreApplication::translate("AirSpace", text);
}

int AirSpace::ReadToken(AirspaceByteReader *file, char *buffer, int capacity, bool bWholeLine)
{
    if (!file || !buffer || capacity <= 0)
        return NoInput;
    const int keep = qMin(capacity - 1, MaxToken);
    int n = 0;
    char quote = 0;
    int result = FileEnded;
    for (;;) {
        const int c = file->next();
        if (c < 0)
            break;
        // CR, LF and CR LF all end a line: files from every system are read alike.
        if (c == '\r' || c == '\n') {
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
                quote = char(c);
                continue;
            } else if (c == ' ' || c == ',') {
                result = TokenEnded;
                break;
            }
        }
        if (n < keep)
            buffer[n++] = char(c);
    }
    buffer[n] = '\0';
    return result;
}

int AirSpace::LookupKeyword(const char *token, const KeywordEntry *table)
{
    if (!token || !table)
        return -1;
    for (const KeywordEntry *entry = table; entry->name[0]; ++entry) {
        if (std::strcmp(entry->name, token) == 0)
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
    char work[MaxToken + 1];
    copyCut(work, text, MaxToken);
    TrimSpaces(work);
    float parts[3] = {0.0f, 0.0f, 0.0f};
    char part[16];
    const char *p = work;
    for (int i = 0; i < 3 && *p; ++i) {
        const char *end = std::strchr(p, ':');
        const int n = end ? int(end - p) : int(std::strlen(p));
        copyCut(part, p, qMin(n, 15));
        parts[i] = toFloat(leadingNumber(part));
        if (!end)
            break;
        p = end + 1;
    }
    const float result = parts[0] + parts[1] / 60.0f + parts[2] / 3600.0f;
    qCDebug(lcAirspaceReader) << QStringLiteral("%1.%2.%3 (%4)").arg(parts[0]).arg(parts[1]).arg(parts[2])
                                     .arg(QString::fromLatin1(work));
    return result;
}

void AirSpace::GetCoordinates(const char *text, _GEO_COORDS *records, int max)
{
    if (!text || !records || max <= 0)
        return;
    char work[MaxToken + 1];
    copyCut(work, text, MaxToken);
    TrimSpaces(work);
    char buf[255];
    int len = 0;
    int record = 0;
    bool bExpectLat = true;
    for (const char *p = work; *p; ++p) {
        const char c = *p;
        if (c == ',') {
            ++record;
            bExpectLat = true;
            len = 0;
            continue;
        }
        if (record >= max)
            break;
        if (bExpectLat && (c == 'N' || c == 'S')) {
            buf[len] = '\0';
            const float v = GetCoordinate(buf);
            records[record].lat = c == 'S' ? -v : v;
            bExpectLat = false;
            len = 0;
        } else if (!bExpectLat && (c == 'E' || c == 'W')) {
            buf[len] = '\0';
            const float v = GetCoordinate(buf);
            records[record].lon = c == 'W' ? -v : v;
            len = 0;
        } else if (len < 254) {
            buf[len++] = c;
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

int AirSpace::LoadFromFile(QTreeWidgetItem *parentRow, const QString &strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return LoadFromDevice(parentRow, &file);
}

int AirSpace::LoadFromData(QTreeWidgetItem *parentRow, const QByteArray &data)
{
    QByteArray copy(data);   // shared, not copied: the buffer only reads
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromDevice(parentRow, &buffer);
}

namespace {

// Beyond these no airspace exists: values past them come from broken files.
constexpr float MaxAltitudeMetres = 100000.0f;
constexpr float MaxRadiusKm = 1000.0f;
constexpr double kUnset = 1e300;   // a coordinate half that GetCoordinates did not write

_GEO_COORDS unsetCoords()
{
    _GEO_COORDS c;
    c.lat = kUnset;
    c.lon = kUnset;
    return c;
}

AirspaceProblem centreProblem(const _GEO_COORDS &read)
{
    if (read.lat == kUnset || read.lon == kUnset)
        return PointWithoutHemisphere;
    if (!(std::fabs(read.lat) <= 90.0 && std::fabs(read.lon) <= 180.0))
        return CoordinateOutOfRange;
    return NoProblem;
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
bool isUtf8BeyondAscii(QIODevice *device)
{
    Utf8Check check;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 got;
    while (!check.bad && (got = device->read(piece.data(), piece.size())) > 0)
        check.feed(piece.constData(), got);
    return check.isUtf8BeyondAscii();
}

// What the reader knows while it walks one file.
struct ReaderState {
    QTreeWidgetItem *parent = nullptr;
    QTreeWidgetItem *airspace = nullptr;   // current airspace row, none before the first AC
    int airspaceBytes = 0;
    float lonMin = 99999.0f;
    float lonMax = -99999.0f;
    _GEO_COORDS centre;
    bool bCentre = false;
    bool bClockwise = true;
    _GEO_COORDS lastPoint;                 // last DP position, kept across airspaces
    int total = 0;
    AirspaceProblem centreFault = NoProblem;   // of the last V X=
    int centreLine = 0;

    // Notes the first fault of the current airspace.
    void fault(AirspaceProblem problem, int line)
    {
        if (!airspace || problem == NoProblem || airspace->data(0, ProblemRole).isValid())
            return;
        airspace->setData(0, ProblemRole, int(problem));
        airspace->setData(0, ProblemLineRole, line);
    }
    void check(const _GEO_COORDS &read, int line) { fault(centreProblem(read), line); }
    void checkCentre() { fault(centreFault, centreLine); }

    QTreeWidgetItem *addGeometry(const QString &label, int kind, double lat, double lon, int cost)
    {
        auto *row = new QTreeWidgetItem(airspace);
        row->setText(0, label);   // shared text, no copy per row
        row->setData(0, KindRole, kind);
        row->setData(0, LatRole, lat);
        row->setData(0, LonRole, lon);
        airspaceBytes += cost;
        total += cost;
        lonMin = qMin(lonMin, float(lon));
        lonMax = qMax(lonMax, float(lon));
        return row;
    }

    // Writes what is known only once the airspace's last record has been read.
    void closeAirspace()
    {
        if (!airspace)
            return;
        airspace->setText(2, QString::number(airspaceBytes));
        airspace->setData(0, LonMinRole, lonMin);
        airspace->setData(0, LonMaxRole, lonMax);
        const float floor = airspace->data(0, FloorRole).toFloat();
        const float ceiling = airspace->data(0, CeilingRole).toFloat();
        QString tip = QStringLiteral("Name:<b>%1</b><br>Class:<b>%2</b><br>Floor:%3<br>Ceiling:%4<br>")
                          .arg(airspace->text(0).toHtmlEscaped(),
                               airspace->data(0, ClassRole).toString().toHtmlEscaped(),
                               QString::number(double(floor), 'g', 6),
                               QString::number(double(ceiling), 'g', 6));
        const QVariant problem = airspace->data(0, ProblemRole);
        if (problem.isValid()) {
            // Never ticked and never tickable: the reader cannot say where it really lies.
            airspace->setCheckState(0, Qt::Unchecked);
            airspace->setFlags(airspace->flags() & ~Qt::ItemIsUserCheckable);
            for (int i = 0; i < airspace->childCount(); ++i)
                airspace->child(i)->setFlags(airspace->child(i)->flags() & ~Qt::ItemIsUserCheckable);
            tip.prepend(QCoreApplication::translate("AirSpace", "<b>Set aside, not sent.</b> Line %1: %2<br>")
                            .arg(airspace->data(0, ProblemLineRole).toInt())
                            .arg(airspaceProblemText(AirspaceProblem(problem.toInt())).toHtmlEscaped()));
        }
        airspace->setToolTip(0, tip);
        airspace = nullptr;
    }
};

// Labels of the geometry rows.
struct RowLabels {
    const QString point = QStringLiteral("point");
    const QString circle = QStringLiteral("circle");
    const QString arc = QStringLiteral("arc");
    const QString pointZ1 = QStringLiteral("pointZ1");
    const QString pointX = QStringLiteral("pointX");
    const QString pointZ2 = QStringLiteral("pointZ2");
};

_GEO_COORDS toRadians(const _GEO_COORDS &deg)
{
    _GEO_COORDS r;
    r.lat = deg.lat / kDegPerRad;
    r.lon = deg.lon / kDegPerRad;
    return r;
}

} // namespace

int AirSpace::LoadFromDevice(QTreeWidgetItem *parentRow, QIODevice *device)
{
    const RowLabels labels;
    bUtf8 = false;
    if (!parentRow || !device || !device->isReadable())
        return 0;
    // Whether the file is UTF-8 is known only once every byte has been seen: a
    // first pass decides, in pieces, so that a huge file never sits in memory whole.
    QByteArray whole;
    QBuffer wholeDevice(&whole);
    if (device->isSequential()) {
        whole = device->readAll();
        wholeDevice.open(QIODevice::ReadOnly);
        device = &wholeDevice;
    }
    const qint64 start = device->pos();
    bUtf8 = isUtf8BeyondAscii(device);
    device->seek(start);
    if (device->peek(3) == "\xEF\xBB\xBF")
        device->read(3);
    const auto decode = [this](const char *bytes) {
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
    ReaderState st;
    st.parent = parentRow;
    char token[MaxToken + 1];
    char value[MaxToken + 1];
    int index = 0;
    int line = 1;

    for (;;) {
        int result = ReadToken(&reader, token, sizeof token, false);
        TrimSpaces(token);
        if (token[0]) {
            const int code = index == 0 ? LookupKeyword(token, commandTable) : -1;
            if (code > 0) {
                result = ReadToken(&reader, value, sizeof value, true);
                switch (code) {
                case CmdAC: {
                    st.closeAirspace();
                    TrimSpaces(value);
                    const int cls = LookupKeyword(value, classTable);
                    auto *row = new QTreeWidgetItem;
                    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                    row->setCheckState(0, Qt::Checked);
                    if (cls >= 0 && cls < classNames.size())
                        row->setText(1, classNames.at(cls));
                    row->setData(0, KindRole, int(ItemAirspace));
                    row->setData(0, ClassRole, decode(value));
                    parentRow->addChild(row);
                    st.airspace = row;
                    st.airspaceBytes = AirspaceHeaderCost;
                    st.total += AirspaceHeaderCost;
                    st.lonMin = 99999.0f;
                    st.lonMax = -99999.0f;
                    st.bCentre = false;
                    st.bClockwise = true;
                    break;
                }
                case CmdAN:
                    if (st.airspace)
                        st.airspace->setText(0, decode(value));
                    break;
                case CmdAL:
                case CmdAH: {
                    const float alt = GetAltitude(value);
                    if (st.airspace) {
                        if (!(std::fabs(alt) <= MaxAltitudeMetres))
                            st.fault(AltitudeOutOfRange, line);
                        st.airspace->setData(0, code == CmdAL ? FloorRole : CeilingRole, alt);
                        qCDebug(lcAirspaceReader) << QStringLiteral("space: %1 alt: %2  ").arg(st.airspace->text(0)).arg(alt);
                    }
                    break;
                }
                case CmdDP:
                    if (st.airspace) {
                        _GEO_COORDS read = unsetCoords();
                        GetCoordinates(value, &read, 1);
                        st.check(read, line);
                        // Unset halves keep the previous point's value, as they always have.
                        if (read.lat != kUnset)
                            st.lastPoint.lat = read.lat;
                        if (read.lon != kUnset)
                            st.lastPoint.lon = read.lon;
                        const _GEO_COORDS r = toRadians(st.lastPoint);
                        st.addGeometry(labels.point, ItemPoint, r.lat, r.lon, AirspacePointCost);
                    }
                    break;
                case CmdV:
                    TrimSpaces(value);
                    if (value[0] == 'X' && value[1] == '=') {
                        _GEO_COORDS read = unsetCoords();
                        GetCoordinates(value + 2, &read, 1);
                        st.centreFault = centreProblem(read);
                        st.centreLine = line;
                        if (read.lat != kUnset)
                            st.centre.lat = read.lat;
                        if (read.lon != kUnset)
                            st.centre.lon = read.lon;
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
                    if (st.airspace && st.bCentre) {
                        const float radius = toFloat(leadingNumber(value) * kKmPerNm);
                        st.checkCentre();
                        if (!(radius > 0.0f && radius <= MaxRadiusKm))
                            st.fault(RadiusOutOfRange, line);
                        const _GEO_COORDS c = toRadians(st.centre);
                        QTreeWidgetItem *row = st.addGeometry(labels.circle, ItemCircle, c.lat, c.lon, AirspaceCircleCost);
                        row->setData(0, RadiusRole, radius);
                    }
                    break;
                case CmdDA:
                    if (st.airspace && st.bCentre) {
                        float f[3] = {0.0f, 0.0f, 0.0f};
                        GetFloats(value, f, 3);
                        st.checkCentre();
                        if (!(f[0] > 0.0f && double(f[0]) * kKmPerNm <= MaxRadiusKm))
                            st.fault(RadiusOutOfRange, line);
                        const _GEO_COORDS c = toRadians(st.centre);
                        QTreeWidgetItem *row = st.addGeometry(labels.arc, ItemArc, c.lat, c.lon, AirspaceArcCost);
                        row->setData(0, RadiusRole, toFloat(double(f[0]) * kKmPerNm));
                        row->setData(0, StartAngleRole, double(f[1]) / kDegPerRad);
                        row->setData(0, EndAngleRole, double(f[2]) / kDegPerRad);
                    }
                    break;
                case CmdDB:
                    if (st.airspace && st.bCentre) {
                        _GEO_COORDS ends[2] = {unsetCoords(), unsetCoords()};
                        GetCoordinates(value, ends, 2);
                        st.checkCentre();
                        if (ends[0].lat == kUnset || ends[0].lon == kUnset || ends[1].lat == kUnset || ends[1].lon == kUnset)
                            st.fault(ArcWithoutEnds, line);
                        st.check(ends[0], line);
                        st.check(ends[1], line);
                        for (_GEO_COORDS &e : ends) {
                            if (e.lat == kUnset)
                                e.lat = 0.0;
                            if (e.lon == kUnset)
                                e.lon = 0.0;
                        }
                        const _GEO_COORDS e1 = toRadians(ends[0]);
                        const _GEO_COORDS e2 = toRadians(ends[1]);
                        CGeo geo;
                        geo.SetPoint1Deg(st.centre);
                        geo.SetPoint2(e1);
                        geo.Inverse();
                        const double a1 = geo.AzimuthDeg() / kDegPerRad;
                        const double r = geo.Distance();
                        geo.SetPoint2(e2);
                        geo.Inverse();
                        const double a2 = geo.AzimuthDeg() / kDegPerRad;
                        double sweep = st.bClockwise ? a2 - a1 : a1 - a2;
                        if (sweep < 0)
                            sweep = std::fmod(sweep, kTwoPi) + kTwoPi;
                        if (!std::isfinite(sweep))
                            sweep = 0.0;   // only reachable from nonsense coordinates
                        qCDebug(lcAirspaceReader) << QStringLiteral("between: %1 || %2  =  %3")
                                                         .arg(a1 * kDegPerRad).arg(a2 * kDegPerRad).arg(sweep * kDegPerRad);
                        const double a1Deg = std::isfinite(a1) ? a1 * kDegPerRad : 0.0;
                        const int d = int(a1Deg);
                        double grid = 15.0 * (d / 15);
                        if (a1Deg > 0.0 && a1Deg < 15.0)
                            grid = 15.0;
                        double bearing = grid / kDegPerRad;

                        st.addGeometry(labels.pointZ1, ItemPoint, e1.lat, e1.lon, AirspacePointCost);
                        const int n = int(sweep / kGridStep);
                        for (int i = 1; i < n; ++i) {
                            bearing += st.bClockwise ? kGridStep : -kGridStep;
                            qCDebug(lcAirspaceReader) << QStringLiteral("ang: %1").arg(bearing * kDegPerRad);
                            geo.Direct(bearing, r);
                            const _GEO_COORDS p = geo.Point2();
                            st.addGeometry(labels.pointX, ItemPoint, p.lat, p.lon, AirspacePointCost);
                        }
                        st.addGeometry(labels.pointZ2, ItemPoint, e2.lat, e2.lon, AirspacePointCost);
                    }
                    break;
                default:
                    break;
                }
            }
            ++index;
        }
        if (result == LineEnded) {
            index = 0;
            ++line;
        }
        if (result == FileEnded || result == NoInput)
            break;
    }
    st.closeAirspace();
    return st.total;
}

QTreeWidgetItem *loadAirspaceFileRow(const QString &strPath)
{
    auto *file = new QTreeWidgetItem;
    file->setText(0, strPath);
    file->setFlags(file->flags() | Qt::ItemIsUserCheckable);
    file->setCheckState(0, Qt::Checked);
    AirSpace reader;
    const int total = reader.LoadFromFile(file, strPath);
    qCDebug(lcAirspaceFile) << "airspace file" << strPath << "bytes" << total << "utf-8" << reader.bUtf8;
    return file;
}

QString airspaceProblemText(AirspaceProblem problem)
{
    switch (problem) {
    case PointWithoutHemisphere:
        return QCoreApplication::translate("AirSpace", "coordinate without N/S or E/W letter");
    case ArcWithoutEnds:
        return QCoreApplication::translate("AirSpace", "arc (DB) without two end points");
    case CoordinateOutOfRange:
        return QCoreApplication::translate("AirSpace", "coordinate out of range");
    case RadiusOutOfRange:
        return QCoreApplication::translate("AirSpace", "radius not positive or too large");
    case AltitudeOutOfRange:
        return QCoreApplication::translate("AirSpace", "altitude out of range");
    case NoProblem:
        break;
    }
    return QString();
}

bool isSetAside(const QTreeWidgetItem *space)
{
    return space && space->data(0, ProblemRole).isValid();
}

int setAsideCount(const QTreeWidgetItem *fileRow)
{
    int n = 0;
    for (int i = 0; fileRow && i < fileRow->childCount(); ++i)
        n += isSetAside(fileRow->child(i)) ? 1 : 0;
    return n;
}
