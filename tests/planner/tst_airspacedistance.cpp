// The planner's distance from home to an airspace against GeographicLib, and its
// inside test where a naive one goes wrong (the 180th meridian, the far side of the earth).
#include "planner/airspacedistance.h"
#include "planner/plannergeodesy.h"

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

QTEST_GUILESS_MAIN(TestAirspaceDistance)
#include "tst_airspacedistance.moc"
