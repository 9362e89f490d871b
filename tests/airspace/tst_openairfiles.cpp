// The reader, the budget and the upload list on real national OpenAir files
// written by others; Germany's end-point arcs checked against GeographicLib.
#include "airspace/airspace.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspacesentences.h"
#include "airspacefixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

#ifdef KX_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

namespace {

constexpr double kDeg = 57.29577951308232;

// Joins a file name onto nationalOpenAirDir(); both tests find their national files this way.
QString openAirPath(const QString &name)
{
    return nationalOpenAirDir() + QLatin1Char('/') + name;
}

// Counts of record lines, read with a plain line scan independent of the reader.
struct LineCounts {
    // One counter per record kind: AC opens an airspace, DP is a polygon point, DC is a circle and
    // DB is an arc.
    int ac = 0, dp = 0, dc = 0, db = 0;
};

// Works on raw bytes and prefixes only, so an indented or lower-case record is not counted. A file
// that cannot be opened gives all zeros. readLine keeps the newline, which is why a bare AC line
// is matched after trimming.
LineCounts countLines(const QString &path)
{
    LineCounts n;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return n;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("AC ") || line.trimmed() == "AC")
            ++n.ac;
        else if (line.startsWith("DP "))
            ++n.dp;
        else if (line.startsWith("DC "))
            ++n.dc;
        else if (line.startsWith("DB "))
            ++n.db;
    }
    return n;
}

// Adds one for each shape of the given kind, over every airspace's shapesOf() list.
int countShapes(const AirspaceFile &file, AirspaceShape::Kind kind)
{
    int n = 0;
    for (const Airspace &space : file.airspaces)
        for (const AirspaceShape &shape : shapesOf(space))
            n += shape.kind == kind;
    return n;
}

// "DD:MM:SS N DDD:MM:SS E" (the form Germany.txt uses) in degrees.
bool parseDms(const QString &text, double *lat, double *lon)
{
    // Static, so it is compiled once. The match is not anchored, so a "V X=" prefix is allowed;
    // only whole seconds match. Example: "52:30:00 N 013:15:00 E" gives 52.5 and 13.25.
    static const QRegularExpression re(
        QStringLiteral(R"((\d+):(\d+):(\d+)\s*([NS])\s*(\d+):(\d+):(\d+)\s*([EW]))"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    *lat = (m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600)
           * (m.captured(4) == "S" ? -1 : 1);
    *lon = (m.captured(5).toDouble() + m.captured(6).toDouble() / 60 + m.captured(7).toDouble() / 3600)
           * (m.captured(8) == "W" ? -1 : 1);
    return true;
}

} // namespace

class TestOpenAirFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nationalFiles_data();
    void nationalFiles();
    void germanArcsLieOnTheirArcs();
};

void TestOpenAirFiles::initTestCase()
{
    KX_SKIP_WITHOUT_NATIONAL_FILES();
}

// Each row gives a file and a box of latitude and longitude that every shape must fall strictly
// inside.
void TestOpenAirFiles::nationalFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("latMin");   // the country's extent, degrees, with a margin
    QTest::addColumn<double>("latMax");
    QTest::addColumn<double>("lonMin");
    QTest::addColumn<double>("lonMax");
    QTest::addColumn<QStringList>("names");   // names beyond ASCII, as the pilot should see them
    // France.txt is UTF-8 and its source encoded these two names twice.
    QTest::newRow("France") << "France.txt" << 38.0 << 52.0 << -10.0 << 12.0   // sea areas reach far out
                            << QStringList{QString::fromUtf8("ZRT PUITS CH\u00e2TEAUDUN"),
                                           QString::fromUtf8("ZRT AUTRANS-CORREN\u00c7ON")};
    QTest::newRow("Germany") << "Germany.txt" << 46.0 << 56.0 << 3.0 << 16.0 << QStringList();
    QTest::newRow("German border") << "Germany_Border.txt" << 46.0 << 56.0 << 5.0 << 16.0 << QStringList();
    QTest::newRow("Switzerland") << "Switzerland.txt" << 45.0 << 48.5 << 5.0 << 11.5 << QStringList();
}

void TestOpenAirFiles::nationalFiles()
{
    QFETCH(QString, name);
    QFETCH(double, latMin);
    QFETCH(double, latMax);
    QFETCH(double, lonMin);
    QFETCH(double, lonMax);
    QFETCH(QStringList, names);
    const QString path = openAirPath(name);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // The plain scan gives the expected counts, so the reader is checked against a count it did
    // not produce.
    const LineCounts lines = countLines(path);

    AirspaceSelection selection;
    AirSpace reader;
    // The reference points into the selection, so selection must outlive every use of file below.
    const AirspaceFile &file = selection.file(selection.addFile(reader.LoadFromFile(path)));
    const int total = file.totalBytes;

    QCOMPARE(int(file.airspaces.size()), lines.ac);
    QCOMPARE(countShapes(file, AirspaceShape::Point), lines.dp);
    QCOMPARE(countShapes(file, AirspaceShape::Circle), lines.dc);
    // Each DB line gives exactly one first and one last arc point; the points between are counted
    // separately below.
    QCOMPARE(countShapes(file, AirspaceShape::ArcFirstPoint), lines.db);
    QCOMPARE(countShapes(file, AirspaceShape::ArcLastPoint), lines.db);
    const int points = lines.dp + 2 * lines.db + countShapes(file, AirspaceShape::ArcPoint);
    // The budget is 32 bytes per airspace, 10 per point and 14 per circle. Example: 2 airspaces, 5
    // DP, one DB with 3 inner points and one DC give 10 points and 64 + 100 + 14 = 178 bytes.
    QCOMPARE(total, 32 * lines.ac + 10 * points + 14 * lines.dc);

    int bytesSum = 0;
    int unnamed = 0;
    for (const Airspace &space : file.airspaces) {
        bytesSum += space.bytes;
        unnamed += space.name.trimmed().isEmpty();
        const std::vector<AirspaceShape> shapes = shapesOf(space);
        for (size_t g = 0; g < shapes.size(); ++g) {
            const double lat = shapes[g].position.latDeg();
            const double lon = shapes[g].position.lonDeg();
            QVERIFY2(lat > latMin && lat < latMax && lon > lonMin && lon < lonMax,
                     qPrintable(QStringLiteral("%1 shape %2: %3 %4").arg(space.name).arg(g).arg(lat).arg(lon)));
        }
    }
    // The per-airspace byte counts must add up exactly to the file total.
    QCOMPARE(bytesSum, total);
    QCOMPARE(unnamed, 0);
    QCOMPARE(file.setAsideCount(), 0);   // sound files lose nothing to the checks
    // Collected in file order and compared as a list, so order and repeats both matter.
    QStringList beyondAscii;
    for (const Airspace &space : file.airspaces) {
        for (const QChar c : space.name) {
            if (c.unicode() > 0x7F) {
                beyondAscii << space.name;
                break;
            }
        }
    }
    QCOMPARE(beyondAscii, names);

    // Everything chosen: the budget counts every airspace with records, and the
    // upload list is well-formed sentence material.
    QVERIFY(airspaceMemoryUsed(selection) <= total);
    QVERIFY(airspaceMemoryUsed(selection) > total - 32 * lines.ac);
    const QStringList bodies = airspaceUploadBodies(selection);
    QCOMPARE(bodies.first(), QString("PZTCTR,"));
    QCOMPARE(bodies.last(), QString("PZTCTT,"));
    int headers = 0;
    for (const QString &body : bodies) {
        // Each body stays within 255 characters and holds no '$' or '*', the characters that frame
        // a sentence and its checksum.
        QVERIFY2(body.size() <= 255 && !body.contains('$') && !body.contains('*'), qPrintable(body));
        headers += body.startsWith("PZTCTD,");
    }
    int withRecords = 0;
    for (const Airspace &space : file.airspaces)
        withRecords += !space.records.empty();
    // There is one PZTCTD header for each airspace that has records, and none for an empty one.
    QCOMPARE(headers, withRecords);
    qInfo("%s: %d airspaces, %d points, %d circles, %d bytes, %d bodies",
          qPrintable(name), lines.ac, points, lines.dc, total, int(bodies.size()));
}

void TestOpenAirFiles::germanArcsLieOnTheirArcs()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QFAIL("built without GeographicLib (libgeographiclib-dev), the reference for this test");
#else
    // The centre and direction of each DB arc, in file order, from a plain scan.
    struct Arc {
        double lat, lon;
        bool clockwise;
    };
    QList<Arc> arcs;
    QFile in(openAirPath("Germany.txt"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    double cLat = 0, cLon = 0;
    bool clockwise = true;
    while (!in.atEnd()) {
        const QString line = QString::fromLatin1(in.readLine()).trimmed();
        // A new airspace resets the direction to clockwise, so a "V D=-" applies only until the
        // next AC.
        if (line.startsWith("AC"))
            clockwise = true;
        else if (line.startsWith("V X=")) {
            // The text must be plain DMS; the centre is then taken as the reader
            // holds it (single precision), so that only the arc geometry is compared.
            QVERIFY2(parseDms(line, &cLat, &cLon), qPrintable(line));
            GeoPoint centre;
            // mid(4) drops the "V X=" prefix before the reader's own parser sees the coordinates.
            AirSpace::GetCoordinates(line.mid(4).toLatin1().constData(), &centre, 1);
            QVERIFY(std::fabs(centre.latDeg() - cLat) < 1e-5 && std::fabs(centre.lonDeg() - cLon) < 1e-5);
            cLat = centre.latDeg();
            cLon = centre.lonDeg();
        }
        else if (line.startsWith("V D=-"))
            clockwise = false;
        else if (line.startsWith("V D=+"))
            clockwise = true;
        else if (line.startsWith("DB "))
            arcs << Arc{cLat, cLon, clockwise};
    }
    // Germany.txt is expected to hold exactly 301 DB lines; a changed file fails here first.
    QCOMPARE(arcs.size(), 301);

    AirSpace reader;
    const AirspaceFile file = reader.LoadFromFile(openAirPath("Germany.txt"));
    QVERIFY(file.totalBytes > 0);
    const GeographicLib::Geodesic &ref = GeographicLib::Geodesic::WGS84();
    int arcIndex = -1, checked = 0;
    double radius = 0, startAz = 0, maxRadiusGap = 0, maxGridGap = 0;
    for (const Airspace &space : file.airspaces) {
        for (const AirspaceShape &shape : shapesOf(space)) {
            // Last arc points are skipped along with all non-arc shapes; only the first point and
            // the inner points are measured.
            if (shape.kind != AirspaceShape::ArcFirstPoint && shape.kind != AirspaceShape::ArcPoint)
                continue;
            const double lat = shape.position.latDeg();
            const double lon = shape.position.lonDeg();
            // The first point of each arc fixes the radius and start bearing from its centre. The
            // inner points that follow are held to both of them.
            if (shape.kind == AirspaceShape::ArcFirstPoint) {
                ++arcIndex;
                QVERIFY(arcIndex < arcs.size());
                double azi2 = 0;
                ref.Inverse(arcs[arcIndex].lat, arcs[arcIndex].lon, lat, lon, radius, startAz, azi2);
                continue;
            }
            const Arc &arc = arcs.at(arcIndex);
            double s12 = 0, azi1 = 0, azi2 = 0;
            ref.Inverse(arc.lat, arc.lon, lat, lon, s12, azi1, azi2);
            maxRadiusGap = qMax(maxRadiusGap, std::fabs(s12 - radius));
            // On the 15-degree grid, and on the arc's side of its first end point.
            const double az = azi1 < 0 ? azi1 + 360 : azi1;
            // The 15-degree step is the single-precision value, so bearings drift by
            // about 4e-7 degree per step (a few millimetres on a 30 km arc).
            const double grid = std::fabs(az / 15.0 - std::round(az / 15.0)) * 15.0;
            maxGridGap = qMax(maxGridGap, grid);
            // The angle swept from the start in the arc's own direction. The +720 keeps fmod's
            // argument positive. Example: clockwise with startAz 350 and az 5 gives -345 + 720 =
            // 375, so 15 degrees.
            double ahead = (arc.clockwise ? az - startAz : startAz - az);
            ahead = std::fmod(ahead + 720.0, 360.0);
            // Strict bounds: an inner point sitting exactly on the first end point fails.
            QVERIFY2(ahead > 0 && ahead < 360, qPrintable(QStringLiteral("%1: %2 from %3").arg(space.name).arg(az).arg(startAz)));
            ++checked;
        }
    }
    QCOMPARE(arcIndex + 1, 301);
    qInfo("%d arc points: largest radius gap %.3g m, largest gap to the grid bearing %.3g deg", checked, maxRadiusGap, maxGridGap);
    // Requires more inner points than arcs, so the radius and grid checks rest on real samples.
    QVERIFY(checked > 301);
    // The radius must hold to 1 mm and the bearing to within 1e-5 degree of a 15-degree multiple.
    QVERIFY2(maxRadiusGap < 1e-3, qPrintable(QString::number(maxRadiusGap)));
    QVERIFY2(maxGridGap < 1e-5, qPrintable(QString::number(maxGridGap)));
#endif
}

QTEST_APPLESS_MAIN(TestOpenAirFiles)
#include "tst_openairfiles.moc"
