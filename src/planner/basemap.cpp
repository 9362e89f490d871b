/*
 * Parses the basemap file into per-level drawing data and answers land and lake point queries.
 * Basemap::read checks the header, inflates the payload with qUncompress and walks its layers with
 * a bounds-checked Cursor. Geometry layers become GeometryLayer grids of delta-coded integer
 * points, and the town layer becomes BasemapTown records. Then, for each of the Levels, read
 * simplifies every ring and line at that level's tolerance, groups land tiles into blocks, and
 * splits coast runs at tile cuts. It stores areas, lines and boxes in the member arrays. builtIn
 * reads the embedded resource once; isLand and isLake test level 0 only.
 */
#include "planner/basemap.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The first four bytes of a file; read rejects any other start as NotABasemap.
constexpr char kMagic[4] = {'K', 'X', 'B', 'M'};
// Only this exact version is accepted; any other value, older or newer, gives UnsupportedVersion.
constexpr quint32 kVersion = 1;
// The kind byte before each layer in the payload; read skips kinds not listed here.
enum LayerKind : quint8 { LandLayer = 1, BorderLayer = 2, LakeLayer = 3, TownLayer = 4 };
// Land tiles merged into one area at each level, per side: a frame of a continent
// fills a few dozen areas rather than thousands of tiles.
constexpr int kTileBlock[Basemap::Levels] = {1, 1, 2, 4, 8};

// Reads the file's fields; any read past the end marks the whole read as failed.
class Cursor
{
public:
    // The cursor only borrows the bytes, so the buffer must outlive it, as payload does in read.
    Cursor(const char *data, qsizetype size) : m_p(reinterpret_cast<const uchar *>(data)), m_end(m_p + size) {}
    bool failed() const { return m_failed; }
    bool atEnd() const { return m_p == m_end; }

    // Seven bits per byte, low group first; a byte below 0x80 ends the value. Example: bytes 0xAC
    // 0x02 give 0x2C | 2<<7 = 300. Running out of data, or reaching a shift of 64 after ten bytes,
    // fails and returns 0.
    quint64 varint()
    {
        quint64 v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_p == m_end)
                break;
            const uchar c = *m_p++;
            v |= quint64(c & 0x7F) << shift;
            if (c < 0x80)
                return v;
        }
        m_failed = true;
        return 0;
    }
    qint64 zigzag()
    {
        const quint64 v = varint();
        // Undoes zigzag coding, where even values are non-negative and odd ones negative. Example:
        // 3 gives 1 ^ -1 = -2, and 4 gives 2.
        return qint64(v >> 1) ^ -qint64(v & 1);
    }
    // A count of things each at least minBytes long: larger than the rest of the data is damage.
    int count(int minBytes)
    {
        const quint64 n = varint();
        // Divides the remaining length instead of multiplying n, so a huge count cannot overflow.
        // Example: with 10 bytes left and minBytes 2, any count above 5 fails.
        if (n > quint64(m_end - m_p) / quint64(minBytes)) {
            m_failed = true;
            return 0;
        }
        return int(n);
    }
    const uchar *take(qsizetype n)
    {
        // On failure the cursor jumps to the end, so every later read fails as well; callers check
        // failed() once after a batch of reads.
        if (n < 0 || m_end - m_p < n) {
            m_failed = true;
            m_p = m_end;
            return nullptr;
        }
        const uchar *at = m_p;
        m_p += n;
        return at;
    }
    quint32 u32()
    {
        const uchar *p = take(4);
        return p ? qFromLittleEndian<quint32>(p) : 0;
    }
    quint32 u24()
    {
        const uchar *p = take(3);
        // Three little-endian bytes, giving 0..16777215.
        return p ? quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 : 0;
    }
    double f64()
    {
        const uchar *p = take(8);
        if (!p)
            return 0.0;
        const quint64 bits = qFromLittleEndian<quint64>(p);
        double d;
        // Copies the little-endian IEEE 754 bit pattern into a double without type punning.
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

private:
    const uchar *m_p;
    const uchar *m_end;
    bool m_failed = false;
};

struct GridPoint {
    qint64 x, y;
};
using GridPart = std::vector<GridPoint>;

struct GeometryLayer {
    // Grid-to-degrees mapping: lon = tx + sx*x, lat = ty + sy*y.
    double sx = 1, sy = 1, tx = 0, ty = 0;
    // Tile spacing in grid units (0 when untiled) and the grid's right and top frame coordinates;
    // together they identify edges made by the tiling.
    qint64 tileX = 0, tileY = 0, frameRight = 0, frameTop = 0;
    // Per feature, a list of parts. Land tiles and lakes hold rings here; borders hold polylines.
    std::vector<std::vector<GridPart>> features;

    QPointF degrees(const GridPoint &p) const { return QPointF(tx + sx * double(p.x), ty + sy * double(p.y)); }
    // On a tile line or the data's frame: a cut of the tiling, not of the coast.
    bool onVerticalCut(qint64 x) const { return (tileX > 0 && x % tileX == 0) || x == frameRight; }
    // Example: with tileY 50, y 150 is a cut, while y 151 is a cut only if it equals frameTop.
    bool onHorizontalCut(qint64 y) const { return (tileY > 0 && y % tileY == 0) || y == frameTop; }
};

// Fills layer from one layer body. Returns false on a non-positive scale, a non-finite offset, a
// failed read or unread trailing bytes.
bool readGeometry(Cursor &c, GeometryLayer &layer)
{
    layer.sx = c.f64();
    layer.sy = c.f64();
    layer.tx = c.f64();
    layer.ty = c.f64();
    layer.tileX = qint64(c.varint());
    layer.tileY = qint64(c.varint());
    layer.frameRight = qint64(c.varint());
    layer.frameTop = qint64(c.varint());
    // Written as a negation so that NaN scales and offsets are also rejected.
    if (!(layer.sx > 0 && layer.sy > 0 && std::isfinite(layer.tx) && std::isfinite(layer.ty)))
        return false;
    // Each feature needs at least one byte for its part count; each point needs at least two
    // bytes, one per varint.
    const int features = c.count(1);
    layer.features.resize(features);
    // The deltas run on across every part and feature of the layer, not per part, so x and y live
    // outside the loops.
    qint64 x = 0, y = 0;
    // The loops stop on failure, because count has then returned 0 and later sizes mean nothing.
    for (int f = 0; f < features && !c.failed(); ++f) {
        const int parts = c.count(1);
        layer.features[f].resize(parts);
        for (int p = 0; p < parts && !c.failed(); ++p) {
            const int points = c.count(2);
            GridPart &part = layer.features[f][p];
            part.reserve(points);
            for (int i = 0; i < points; ++i) {
                x += c.zigzag();
                y += c.zigzag();
                part.push_back({x, y});
            }
        }
    }
    // The body must be consumed exactly, with no bytes left over.
    return !c.failed() && c.atEnd();
}

// Douglas-Peucker between two kept points: keeps in keep[] every point of
// [first, last] that strays more than the tolerance from the simplified line.
void simplifyRun(const std::vector<QPointF> &pts, int first, int last, double tolerance, std::vector<char> &keep)
{
    // An explicit stack instead of recursion keeps the call depth flat on long rings.
    std::vector<std::pair<int, int>> stack{{first, last}};
    const double t2 = tolerance * tolerance;
    while (!stack.empty()) {
        const auto [a, b] = stack.back();
        stack.pop_back();
        // Neighbouring indexes have no point between them to drop.
        if (b - a < 2)
            continue;
        // The closing run of a ring has indexes past pts.size(), so every access wraps modulo the
        // size.
        const QPointF pa = pts[a % pts.size()], d = pts[b % pts.size()] - pa;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        double worst = -1.0;
        int at = -1;
        for (int i = a + 1; i < b; ++i) {
            const QPointF v = pts[i % pts.size()] - pa;
            double dist2;
            // When the chord's ends coincide there is no line direction, so the plain distance
            // from pa is used.
            if (len2 == 0.0) {
                dist2 = v.x() * v.x() + v.y() * v.y();
            } else {
                const double cross = v.x() * d.y() - v.y() * d.x();
                // Squared perpendicular distance to the line through a and b: the cross product
                // squared over the chord length squared. Example: d (4,0) and v (2,3) give cross
                // -12 and dist2 144/16 = 9.
                dist2 = cross * cross / len2;
            }
            if (dist2 > worst) {
                worst = dist2;
                at = i;
            }
        }
        // Squared values are compared, avoiding square roots; a point exactly at the tolerance is
        // dropped.
        if (worst > t2) {
            keep[at % pts.size()] = 1;
            stack.push_back({a, at});
            stack.push_back({at, b});
        }
    }
}

// The points of a ring or line kept at a tolerance: every pinned point, and
// between them what Douglas-Peucker keeps. A closed ring without pins is
// pinned at its first point and the point farthest from it.
std::vector<int> simplified(const std::vector<QPointF> &pts, std::vector<char> pinned, bool closed, double tolerance)
{
    const int n = int(pts.size());
    std::vector<int> out;
    // Zero tolerance (level 0) or at most three points keeps every point.
    if (tolerance <= 0.0 || n <= 3) {
        out.resize(n);
        for (int i = 0; i < n; ++i)
            out[i] = i;
        return out;
    }
    if (!closed) {
        pinned[0] = pinned[n - 1] = 1;
    } else if (std::find(pinned.begin(), pinned.end(), 1) == pinned.end()) {
        // Pinning the farthest point as well splits the ring into two runs, so it cannot collapse
        // onto a single chord.
        int far = 0;
        double best = -1.0;
        for (int i = 1; i < n; ++i) {
            const QPointF d = pts[i] - pts[0];
            const double d2 = d.x() * d.x() + d.y() * d.y();
            if (d2 > best) {
                best = d2;
                far = i;
            }
        }
        pinned[0] = pinned[far] = 1;
    }
    // keep starts as the pins. pinned is a copy, so the pins set here never reach the caller.
    std::vector<char> keep = pinned;
    std::vector<int> pins;
    for (int i = 0; i < n; ++i) {
        if (pinned[i])
            pins.push_back(i);
    }
    for (size_t k = 0; k + 1 < pins.size(); ++k)
        simplifyRun(pts, pins[k], pins[k + 1], tolerance, keep);
    if (closed)   // from the last pin round to the first (indexes taken modulo n)
        simplifyRun(pts, pins.back(), pins.front() + n, tolerance, keep);
    for (int i = 0; i < n; ++i) {
        if (keep[i])
            out.push_back(i);
    }
    return out;
}

QRectF boxOf(const QPolygonF &p)
{
    return p.boundingRect();
}

} // namespace

double Basemap::levelTolerance(int level)
{
    // Each level after 1 quadruples the tolerance in degrees; level 0 keeps the data unchanged.
    static constexpr double tolerance[Levels] = {0.0, 0.004, 0.016, 0.064, 0.25};
    // Out-of-range levels clamp to the nearest valid one.
    return tolerance[std::clamp(level, 0, Levels - 1)];
}

int Basemap::levelFor(double pixelsPerDegree)
{
    int level = 0;
    // Climbs while the next level strays at most 0.6 pixels. Example: at 40 pixels per degree,
    // level 1 gives 0.16 px and level 2 gives 0.64, so level 1 is used.
    while (level + 1 < Levels && levelTolerance(level + 1) * pixelsPerDegree <= 0.6)
        ++level;
    return level;
}

Basemap::ReadResult Basemap::read(const QByteArray &file)
{
    *this = Basemap();
    // Needs twelve bytes: magic, version, then a big-endian uncompressed length at offset 8, which
    // is the header qUncompress expects before the zlib data.
    if (file.size() < 12 || std::memcmp(file.constData(), kMagic, 4) != 0)
        return ReadResult::NotABasemap;
    if (qFromLittleEndian<quint32>(file.constData() + 4) != kVersion)
        return ReadResult::UnsupportedVersion;
    const quint32 expected = qFromBigEndian<quint32>(file.constData() + 8);
    const QByteArray payload = qUncompress(file.mid(8));
    // An empty result means inflation failed. A length different from the header's also counts as
    // damage.
    if (payload.isEmpty() || quint32(payload.size()) != expected)
        return ReadResult::Damaged;

    Cursor top(payload.constData(), payload.size());
    // A layer count follows; each layer is a kind byte, a little-endian body size and the body.
    // The body gets its own Cursor, so a parser cannot read into the next layer.
    const quint32 layers = top.u32();
    GeometryLayer land, borders, lakes;
    QVector<BasemapTown> towns;
    for (quint32 l = 0; l < layers && !top.failed(); ++l) {
        const uchar *kind = top.take(1);
        const quint32 size = top.u32();
        const uchar *body = top.take(qsizetype(size));
        // A missing kind or body means the payload is truncated.
        if (!kind || !body)
            return ReadResult::Damaged;
        Cursor c(reinterpret_cast<const char *>(body), size);
        switch (*kind) {
        case LandLayer:
            if (!readGeometry(c, land))
                return ReadResult::Damaged;
            break;
        case BorderLayer:
            if (!readGeometry(c, borders))
                return ReadResult::Damaged;
            break;
        case LakeLayer:
            if (!readGeometry(c, lakes))
                return ReadResult::Damaged;
            break;
        case TownLayer: {
            // Each town needs at least eight bytes: two three-byte coordinates and two varints.
            const int n = c.count(8);
            towns.reserve(n);
            for (int i = 0; i < n && !c.failed(); ++i) {
                BasemapTown t;
                // Stored as ten-thousandths of a degree, offset by 90 or 180. Example: 1234567
                // gives 123.4567 - 90 = 33.4567.
                t.lat = c.u24() / 1e4 - 90.0;
                t.lon = c.u24() / 1e4 - 180.0;
                // Oversized values clamp to INT_MAX rather than wrapping.
                t.population = int(std::min<quint64>(c.varint(), INT_MAX));
                const int length = int(std::min<quint64>(c.varint(), INT_MAX));
                // A failed take leaves the name empty but the town is still appended; the check
                // after the loop then fails the whole read.
                const uchar *name = c.take(length);
                if (name)
                    t.name = QString::fromUtf8(reinterpret_cast<const char *>(name), length);
                towns.append(t);
            }
            if (c.failed() || !c.atEnd())
                return ReadResult::Damaged;
            break;
        }
        default:   // a layer of a later writer: skipped
            break;
        }
    }
    // Bytes left after the last declared layer also count as damage.
    if (top.failed() || !top.atEnd())
        return ReadResult::Damaged;

    // Land: each tile's rings at every level, merged into blocks of tiles, and
    // the coast, which is every edge of a ring but those along a cut.
    for (int level = 0; level < Levels; ++level) {
        const double tolerance = levelTolerance(level);
        // Maps a block key to its index in m_land[level], so tiles in the same block add to one
        // path.
        QHash<QPair<qint64, qint64>, int> blockIndex;
        for (const std::vector<GridPart> &tile : land.features) {
            if (tile.empty() || tile.front().empty())
                continue;
            qint64 minX = tile.front().front().x, maxX = minX, minY = tile.front().front().y, maxY = minY;
            for (const GridPart &ring : tile) {
                for (const GridPoint &p : ring) {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
            }
            // An untiled layer divides by 1 to avoid division by zero.
            const qint64 tileX = land.tileX > 0 ? land.tileX : 1, tileY = land.tileY > 0 ? land.tileY : 1;
            // The key is the tile's box centre in tile units, divided by the level's block size.
            // Example: tileX 100, centre x 950, level 3 (block 4): 950/100 = 9 and 9/4 = 2.
            const QPair<qint64, qint64> block((minX + maxX) / 2 / tileX / kTileBlock[level],
                                               (minY + maxY) / 2 / tileY / kTileBlock[level]);
            auto it = blockIndex.find(block);
            if (it == blockIndex.end()) {
                it = blockIndex.insert(block, m_land[level].size());
                m_land[level].append(BasemapArea());
                // Odd-even filling lets a tile's inner rings cut holes.
                m_land[level].last().rings.setFillRule(Qt::OddEvenFill);
            }
            BasemapArea &area = m_land[level][*it];
            for (const GridPart &ring : tile) {
                const int n = int(ring.size());
                std::vector<QPointF> pts(n);
                std::vector<char> pinned(n);
                for (int i = 0; i < n; ++i) {
                    pts[i] = land.degrees(ring[i]);
                    // Points on tile lines or the frame are pinned, so neighbouring tiles keep
                    // identical shared edges after simplification.
                    pinned[i] = land.onVerticalCut(ring[i].x) || land.onHorizontalCut(ring[i].y);
                }
                const std::vector<int> kept = simplified(pts, pinned, true, tolerance);
                // A ring reduced below three points is dropped from both fill and coast.
                if (kept.size() < 3)
                    continue;
                QPolygonF polygon;
                polygon.reserve(int(kept.size()));
                for (int i : kept)
                    polygon.append(pts[i]);
                area.rings.addPolygon(polygon);
                area.rings.closeSubpath();

                // Coast runs: start after a cut edge, so that no run is split at the ring's seam.
                const int m = int(kept.size());
                // An edge counts as a cut when both ends lie on the same vertical or horizontal
                // cut line.
                const auto cutEdge = [&](int a) {
                    const GridPoint &p = ring[kept[a]], &q = ring[kept[(a + 1) % m]];
                    return (p.x == q.x && land.onVerticalCut(p.x)) || (p.y == q.y && land.onHorizontalCut(p.y));
                };
                int start = 0;
                while (start < m && !cutEdge(start))
                    ++start;
                // The walk starts at the edge after the first cut edge; a ring with no cut edges
                // is all coast and starts at 0. Example: m 6 with edge 2 cut gives start 3, and
                // the run covers edges 3, 4, 5, 0 and 1.
                start = start == m ? 0 : (start + 1) % m;
                QPolygonF run;
                for (int k = 0; k < m; ++k) {
                    const int a = (start + k) % m;
                    // A cut edge ends the current run at its own first point, which is where the
                    // last coast edge ends.
                    if (cutEdge(a)) {
                        if (run.size() >= 1) {
                            run.append(pts[kept[a]]);
                            m_coast[level].append({run, boxOf(run)});
                        }
                        run.clear();
                        continue;
                    }
                    run.append(pts[kept[a]]);
                }
                // A run still open ends where the walk began, which closes a coastal ring that has
                // no cuts.
                if (!run.isEmpty()) {
                    run.append(pts[kept[start]]);
                    m_coast[level].append({run, boxOf(run)});
                }
            }
        }
        // Boxes are taken only after every tile of the level has joined its block.
        for (BasemapArea &area : m_land[level])
            area.box = area.rings.controlPointRect();

        for (const std::vector<GridPart> &line : borders.features) {
            for (const GridPart &part : line) {
                const int n = int(part.size());
                if (n < 2)
                    continue;
                std::vector<QPointF> pts(n);
                for (int i = 0; i < n; ++i)
                    pts[i] = borders.degrees(part[i]);
                QPolygonF polyline;
                // Borders are open lines, so only their two ends are pinned.
                for (int i : simplified(pts, std::vector<char>(n), false, tolerance))
                    polyline.append(pts[i]);
                m_borders[level].append({polyline, boxOf(polyline)});
            }
        }

        for (const std::vector<GridPart> &lake : lakes.features) {
            BasemapArea area;
            area.rings.setFillRule(Qt::OddEvenFill);
            for (const GridPart &ring : lake) {
                const int n = int(ring.size());
                std::vector<QPointF> pts(n);
                for (int i = 0; i < n; ++i)
                    pts[i] = lakes.degrees(ring[i]);
                QPolygonF polygon;
                for (int i : simplified(pts, std::vector<char>(n), true, tolerance))
                    polygon.append(pts[i]);
                // A lake ring simplified below three points is skipped for both fill and shore.
                if (polygon.size() < 3)
                    continue;
                area.rings.addPolygon(polygon);
                area.rings.closeSubpath();
                // The shore repeats its first point, so the polyline is drawn closed.
                polygon.append(polygon.first());
                m_shores[level].append({polygon, boxOf(polygon)});
            }
            // A lake whose rings were all dropped at this level adds no area.
            if (!area.rings.isEmpty()) {
                area.box = area.rings.controlPointRect();
                m_lakes[level].append(area);
            }
        }
    }
    // Keeps file order among equal populations; the drawing code relies on largest-first order to
    // give big towns their labels first.
    std::stable_sort(towns.begin(), towns.end(),
                     [](const BasemapTown &a, const BasemapTown &b) { return a.population > b.population; });
    m_towns = towns;
    return ReadResult::Ok;
}

const Basemap &Basemap::builtIn()
{
    // The local static reads the map once, on the first call. A failed open or read leaves the map
    // empty. Q_INIT_RESOURCE registers the compiled-in resource before the file is opened.
    static const Basemap map = [] {
        Q_INIT_RESOURCE(basemap);
        Basemap m;
        QFile file(QStringLiteral(":/basemap/basemap.bin"));
        if (file.open(QIODevice::ReadOnly))
            m.read(file.readAll());
        return m;
    }();
    return map;
}

namespace {

// Shapes across the 180th meridian go on past it: a place has its point a turn away too.
bool covered(const QVector<BasemapArea> &areas, double lat, double lon)
{
    // Tries the point, then one turn east and one turn west. Example: lon -179.9 is also tested as
    // 180.1, matching land drawn past the meridian.
    for (double turn : {0.0, 360.0, -360.0}) {
        const QPointF p(lon + turn, lat);
        for (const BasemapArea &area : areas) {
            // The box test is a cheap filter before the path's exact contains.
            if (area.box.contains(p) && area.rings.contains(p))
                return true;
        }
    }
    return false;
}

} // namespace

bool Basemap::isLand(double lat, double lon) const
{
    // Uses level 0, so answers come from unsimplified data.
    return covered(m_land[0], lat, lon);
}

bool Basemap::isLake(double lat, double lon) const
{
    return covered(m_lakes[0], lat, lon);
}
