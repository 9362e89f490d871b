// The planner's distance from home to an airspace against GeographicLib, and its
// inside test where a naive one goes wrong (the 180th meridian, the far side of the earth).
#include "planner/airspacedistance.h"
#include "planner/airspacefit.h"
#include "planner/airspacemap.h"
#include "planner/plannergeodesy.h"
#include "planner/plannerinput.h"

#include "airspace/airspace.h"

#include <QtTest>

#include <cmath>

#ifdef KX_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

Q_DECLARE_METATYPE(PlannerAirspace)

namespace {

PlannerAirspace polygon(std::initializer_list<std::pair<double, double>> degrees)
{
    PlannerAirspace a;
    for (const auto &p : degrees)
        a.vertices.append(GeoPoint::fromDegrees(p.first, p.second));
    return a;
}

// A ring along a parallel, a vertex every 20 degrees of longitude: round a pole.
PlannerAirspace parallelRing(double latDeg)
{
    PlannerAirspace a;
    for (int lon = -180; lon < 180; lon += 20)
        a.vertices.append(GeoPoint::fromDegrees(latDeg, lon));
    return a;
}

PlannerAirspace circle(double latDeg, double lonDeg, double radiusKm)
{
    PlannerAirspace a;
    a.circles.append({GeoPoint::fromDegrees(latDeg, lonDeg), radiusKm});
    return a;
}

#ifdef KX_HAVE_GEOGRAPHICLIB
// A sector of a circle as the reader makes a DB arc: the centre, then points
// every 15 degrees along the arc, computed here by the reference library.
PlannerAirspace sector(double latDeg, double lonDeg, double radiusKm, double fromDeg, double toDeg)
{
    const GeographicLib::Geodesic &g = GeographicLib::Geodesic::WGS84();
    PlannerAirspace a;
    a.vertices.append(GeoPoint::fromDegrees(latDeg, lonDeg));
    for (double az = fromDeg; az <= toDeg + 1e-9; az += 15.0) {
        double lat = 0, lon = 0;
        g.Direct(latDeg, lonDeg, az, radiusKm * 1000.0, lat, lon);
        a.vertices.append(GeoPoint::fromDegrees(lat, lon));
    }
    return a;
}

// The reference: nearest vertex, nearest circle edge, in kilometres.
double referenceKm(const GeoPoint &home, const PlannerAirspace &a)
{
    const GeographicLib::Geodesic &g = GeographicLib::Geodesic::WGS84();
    double best = 1e30;
    for (const GeoPoint &v : a.vertices) {
        double s = 0;
        g.Inverse(home.latDeg(), home.lonDeg(), v.latDeg(), v.lonDeg(), s);
        best = std::min(best, s / 1000.0);
    }
    for (const PlannerCircle &c : a.circles) {
        double s = 0;
        g.Inverse(home.latDeg(), home.lonDeg(), c.centre.latDeg(), c.centre.lonDeg(), s);
        best = std::min(best, std::max(0.0, s / 1000.0 - c.radiusKm));
    }
    return best;
}
#endif

} // namespace

class TestAirspaceDistance : public QObject
{
    Q_OBJECT
private slots:
    void againstReference_data();
    void againstReference();
    void withoutShapeIsNeverNear();
    void arcsByAngles_data();
    void arcsByAngles();
};

void TestAirspaceDistance::againstReference_data()
{
#ifdef KX_HAVE_GEOGRAPHICLIB
    QTest::addColumn<double>("homeLat");
    QTest::addColumn<double>("homeLon");
    QTest::addColumn<PlannerAirspace>("airspace");
    QTest::addColumn<bool>("inside");

    const PlannerAirspace annecy = polygon({{45.8, 6.0}, {46.0, 6.0}, {46.0, 6.2}, {45.8, 6.2}});
    QTest::newRow("inside a polygon") << 45.9 << 6.1 << annecy << true;
    QTest::newRow("outside near a vertex") << 45.75 << 6.27 << annecy << false;
    QTest::newRow("outside beside an edge") << 45.9 << 6.25 << annecy << false;
    // An L: home in the notch is outside although every side of it has airspace.
    const PlannerAirspace ell = polygon({{45.0, 6.0}, {46.0, 6.0}, {46.0, 6.4}, {45.5, 6.4}, {45.5, 6.8}, {45.0, 6.8}});
    QTest::newRow("in the notch of a concave polygon") << 45.8 << 6.6 << ell << false;
    QTest::newRow("inside a concave polygon") << 45.2 << 6.6 << ell << true;

    const PlannerAirspace arc = sector(45.5, 6.5, 20.0, 0.0, 90.0);
    QTest::newRow("outside near an arc") << 45.75 << 6.85 << arc << false;
    QTest::newRow("inside a sector") << 45.55 << 6.55 << arc << true;

    QTest::newRow("outside a circle") << 45.3 << 6.3 << circle(45.5, 6.5, 10.0) << false;
    QTest::newRow("inside a circle") << 45.52 << 6.47 << circle(45.5, 6.5, 10.0) << true;
    QTest::newRow("circle across the meridian") << -16.5 << 179.95 << circle(-16.5, -179.9, 5.0) << false;

    // Fiji-like: a box from 179.5 E across the 180th meridian to 179.5 W.
    const PlannerAirspace fiji = polygon({{-17.0, 179.5}, {-16.0, 179.5}, {-16.0, -179.5}, {-17.0, -179.5}});
    QTest::newRow("inside across 180, east side") << -16.5 << 179.9 << fiji << true;
    QTest::newRow("inside across 180, west side") << -16.5 << -179.8 << fiji << true;
    QTest::newRow("outside across 180, west") << -16.5 << -179.0 << fiji << false;
    QTest::newRow("outside across 180, east") << -16.6 << 179.2 << fiji << false;
    // Home on the other side of the earth: its meridian crosses the box, far away.
    QTest::newRow("opposite meridian") << -16.5 << 0.0 << fiji << false;
    QTest::newRow("opposite meridian, north of it") << 40.0 << 0.2 << fiji << false;

    const PlannerAirspace polar = polygon({{88.0, 0.0}, {89.0, 0.0}, {89.0, 30.0}, {88.0, 30.0}});
    QTest::newRow("near the pole, outside") << 89.5 << 100.0 << polar << false;
    QTest::newRow("near the pole, inside") << 88.5 << 15.0 << polar << true;
    QTest::newRow("near the pole, across it") << 89.8 << -160.0 << polar << false;
    QTest::newRow("circle near the pole") << 89.9 << 170.0 << circle(89.7, -10.0, 8.0) << false;

    // A ring round a pole holds the cap beyond it, not the rest of the earth.
    QTest::newRow("ring round the north pole, Fiji") << -17.7 << 178.0 << parallelRing(80.0) << false;
    QTest::newRow("ring round the north pole, south of it") << 70.0 << 15.0 << parallelRing(80.0) << false;
    QTest::newRow("ring round the north pole, inside") << 85.0 << 40.0 << parallelRing(80.0) << true;
    QTest::newRow("ring round the south pole, inside") << -80.0 << 10.0 << parallelRing(-75.0) << true;
    QTest::newRow("ring round the south pole, Paris") << 48.86 << 2.35 << parallelRing(-75.0) << false;
    QTest::newRow("ring round the south pole, north of it") << -70.0 << -100.0 << parallelRing(-75.0) << false;
#endif
}

void TestAirspaceDistance::againstReference()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QSKIP("GeographicLib is not installed");
#else
    QFETCH(double, homeLat);
    QFETCH(double, homeLon);
    QFETCH(PlannerAirspace, airspace);
    QFETCH(bool, inside);
    const GeoPoint home = GeoPoint::fromDegrees(homeLat, homeLon);
    const double expected = inside ? 0.0 : referenceKm(home, airspace);
    if (!inside)
        QVERIFY(expected > 0.0);
    QCOMPARE(polygonContains(airspace.vertices, home), inside && !airspace.vertices.isEmpty());
    const double got = distanceToAirspaceKm(home, airspace);
    QVERIFY2(std::fabs(got - expected) <= 0.001,
             qPrintable(QStringLiteral("got %1 km, reference %2 km").arg(got, 0, 'f', 6).arg(expected, 0, 'f', 6)));
#endif
}

void TestAirspaceDistance::withoutShapeIsNeverNear()
{
    const GeoPoint home = GeoPoint::fromDegrees(45.9, 6.1);
    QVERIFY(std::isinf(distanceToAirspaceKm(home, PlannerAirspace())));
    // Two points enclose nothing, even when home lies between them.
    QVERIFY(!polygonContains(polygon({{45.0, 6.1}, {46.0, 6.1}}).vertices, home));
    // Home on a vertex is at distance zero.
    QCOMPARE(distanceToAirspaceKm(home, polygon({{45.9, 6.1}, {46.0, 6.2}, {46.0, 6.0}})), 0.0);
}

void TestAirspaceDistance::arcsByAngles_data()
{
    // A DA arc is sent as its centre, radius and bearings, and the instrument
    // draws it clockwise from the first bearing to the second. Home is placed
    // from the arc's centre with the reference library, so that the distance is
    // known by construction or from the library. The centre is 46 N 7 E, the
    // radius 5 NM (9.26 km).
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<double>("bearing");    // of home from the centre, degrees
    QTest::addColumn<double>("range");      // of home from the centre, km
    QTest::addColumn<double>("expected");   // km; negative: the nearer of the arc's ends at these bearings
    QTest::addColumn<double>("end1");
    QTest::addColumn<double>("end2");
    const double r = 5 * 1.852;
    // The eastern half circle, closed by two points 38 km to the west.
    const QByteArray bulge = "DA 5,0,180\nDP 45:55:00 N 006:30:00 E\nDP 46:05:00 N 006:30:00 E\n";
    QTest::newRow("2.4 km east of the bulge") << bulge << 90.0 << r + 2.4 << 2.4 << 0.0 << 0.0;
    QTest::newRow("2.4 km north-east of the bulge") << bulge << 45.0 << r + 2.4 << 2.4 << 0.0 << 0.0;
    QTest::newRow("inside the bulge") << bulge << 60.0 << r - 1.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("south of the arc's end") << bulge << 200.0 << r + 3.0 << -1.0 << 0.0 << 180.0;
    // An airspace of one arc all round.
    const QByteArray ring = "DA 5,0,360\n";
    QTest::newRow("whole circle, home at its centre") << ring << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("whole circle, 1 km outside") << ring << 135.0 << r + 1.0 << 1.0 << 0.0 << 0.0;
    // From 270 through north to 90: the northern half only.
    const QByteArray north = "DA 5,270,90\n";
    QTest::newRow("northern half, 3 km north") << north << 0.0 << r + 3.0 << 3.0 << 0.0 << 0.0;
    QTest::newRow("northern half, 3 km south") << north << 180.0 << r + 3.0 << -1.0 << 270.0 << 90.0;
}

void TestAirspaceDistance::arcsByAngles()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QSKIP("GeographicLib is not installed");
#else
    QFETCH(QByteArray, records);
    QFETCH(double, bearing);
    QFETCH(double, range);
    QFETCH(double, expected);
    QFETCH(double, end1);
    QFETCH(double, end2);
    const GeographicLib::Geodesic &g = GeographicLib::Geodesic::WGS84();
    const double r = 5 * 1.852;
    const auto from = [&](double az, double km) {
        double lat = 0, lon = 0;
        g.Direct(46.0, 7.0, az, km * 1000.0, lat, lon);
        return GeoPoint::fromDegrees(lat, lon);
    };
    const GeoPoint home = from(bearing, range);
    if (expected < 0) {
        double s1 = 0, s2 = 0;
        const GeoPoint a = from(end1, r), b = from(end2, r);
        g.Inverse(home.latDeg(), home.lonDeg(), a.latDeg(), a.lonDeg(), s1);
        g.Inverse(home.latDeg(), home.lonDeg(), b.latDeg(), b.lonDeg(), s2);
        expected = std::min(s1, s2) / 1000.0;
    }

    // Read as the upload reads it, a polygon far away after it.
    const QByteArray text = "AC R\nAN Arc\nAL SFC\nAH FL100\nV X=46:00:00 N 007:00:00 E\n" + records
                            + "AC R\nAN Far\nAL SFC\nAH FL100\nDP 46:30:00 N 007:00:00 E\nDP 46:30:00 N 007:10:00 E\n"
                              "DP 46:40:00 N 007:10:00 E\n";
    const AirspaceFile file = AirSpace().LoadFromData(text);
    const QVector<PlannerAirspace> airspaces = plannerAirspaces(file);
    QCOMPARE(airspaces.size(), 2);
    const double got = distanceToAirspaceKm(home, airspaces[0]);
    QVERIFY2(std::fabs(got - expected) <= 0.005,
             qPrintable(QStringLiteral("got %1 km, expected %2 km").arg(got, 0, 'f', 4).arg(expected, 0, 'f', 4)));

    // The fit ranks it by that distance: first, ahead of the polygon 50 km north.
    const FitResult fit = fitAirspaces(airspaces, home, FitFilter());
    QCOMPARE(fit.eligible, 2);
    QCOMPARE(fit.chosen, (QVector<int>{0, 1}));

    // The map draws the arc: its outline holds the points just inside the arc
    // and leaves out those just beyond it, along the arc's middle bearing.
    AirspaceMap map;
    map.setAirspaces(airspaces);
    const PlannerArc &arc = airspaces[0].arcs.at(0);
    const double middle = (arc.startRad + arc.sweepRad() / 2) * GeoPoint::DegreesPerRadian;
    QVERIFY(map.outline(0).containsPoint(map.project(from(middle, r - 0.2)), Qt::OddEvenFill));
    QVERIFY(!map.outline(0).containsPoint(map.project(from(middle, r + 0.2)), Qt::OddEvenFill));
    QCOMPARE(polygonContains(airspaces[0].vertices, from(middle, r - 0.2)), true);
#endif
}

QTEST_GUILESS_MAIN(TestAirspaceDistance)
#include "tst_airspacedistance.moc"
