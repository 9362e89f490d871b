// CGeo against an independent geodesic library, plus the degenerate cases that
// the reader can run into.
#include "airspace/cgeo.h"

#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QLoggingCategory>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>

#ifdef KX_HAVE_GEOGRAPHICLIB
#include <GeographicLib/Geodesic.hpp>
#endif

namespace {

constexpr double kDeg = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;

GeoPoint deg(double lat, double lon)
{
    return GeoPoint::fromDegrees(lat, lon);
}

// Smallest difference of two angles in degrees.
double angleDiffDeg(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// What the code under test writes to standard output while fn runs.
QByteArray captureStdout(const std::function<void()> &fn)
{
    QTemporaryFile file;
    if (!file.open())
        return "<no temp file>";
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    fn();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

// The direct solution as the classic formulas write it (tangents, arc
// tangents, square roots, a fresh sine and cosine in every pass) in long
// double, with the same ellipsoid and the same stopping rule. Radians, km.
GeoPoint plainDirect(double lat1, double lon1, double azimuth, double distanceKm)
{
    using L = long double;
    const L f = 0.0033528106647474805L;
    const L r = 1 - f;
    const L b = 3432.3716599596L;   // nautical miles, as the code under test
    const L eps = 5e-11L;
    const L tu0 = r * std::tan(L(lat1));
    const L sf = std::sin(L(azimuth)), cf = std::cos(L(azimuth));
    const L baz = cf != 0 ? 2 * std::atan2(tu0, cf) : 0;
    const L cu = 1 / std::sqrt(tu0 * tu0 + 1);
    const L su = tu0 * cu;
    const L sa = cu * sf;
    const L c2a = 1 - sa * sa;
    L x = std::sqrt((1 / r / r - 1) * c2a + 1) + 1;
    x = (x - 2) / x;
    const L c = (x * x / 4 + 1) / (1 - x);
    const L d = (0.375L * x * x - 1) * x;
    const L tu = L(distanceKm) / 1.852L / b / c;
    L y = tu, prev = 0, sy = 0, cy = 0, cz = 0, e = 0;
    do {
        sy = std::sin(y);
        cy = std::cos(y);
        cz = std::cos(baz + y);
        e = 2 * cz * cz - 1;
        prev = y;
        y = (((4 * sy * sy - 3) * (2 * e - 1) * cz * d / 6 + e * cy) * d / 4 - cz) * sy * d + tu;
    } while (std::fabs(y - prev) > eps);
    const L bb = cu * cy * cf - su * sy;
    const L lat2 = std::atan2(su * cy + cu * sy * cf, r * std::sqrt(sa * sa + bb * bb));
    const L xx = std::atan2(sy * sf, cu * cy - su * sy * cf);
    const L cc = ((4 - 3 * c2a) * f + 4) * c2a * f / 16;
    const L dd = ((e * cy * cc + cz) * sy * cc + y) * sa;
    return GeoPoint::fromRadians(double(lat2), double(lon1 + xx - (1 - cc) * dd * f));
}

// Vincenty's inverse solution as his paper writes it (reduced latitudes by
// their arc tangents, a fresh sine, cosine and arc tangent of lambda in every
// pass, Helmert's expansion for the length) in long double, with the same
// ellipsoid and the same stopping rule. Distance in km, azimuth in radians
// in [0, 2 pi).
void plainInverse(double lat1, double lon1, double lat2, double lon2, double &distanceKm, double &azimuth)
{
    using L = long double;
    const L pi = 3.14159265358979323846264338327950288L;
    const L f = 0.0033528106647474805L;
    const L b = 3432.3716599596L;   // nautical miles
    const L ep2 = 1 / ((1 - f) * (1 - f)) - 1;
    const L U1 = std::atan((1 - f) * std::tan(L(lat1)));
    const L U2 = std::atan((1 - f) * std::tan(L(lat2)));
    const L sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const L sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    const L lonGap = L(lon2) - L(lon1);
    L lambda = lonGap, lambdaBefore = lambda + 1;
    L sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0, sinLambda = 0, cosLambda = 0;
    for (int passes = 1; std::fabs(lambdaBefore - lambda) > 5e-11L && passes < 100; ++passes) {
        sinLambda = std::sin(lambda);
        cosLambda = std::cos(lambda);
        sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const L sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        cos2SigmaM = cos2Alpha > 0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 2 * sinU1 * sinU2;
        const L C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        lambdaBefore = lambda;
        lambda = lonGap + (1 - C) * f * sinAlpha
            * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
    }
    const L alpha1 = std::atan2(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
    azimuth = double(alpha1 < 0 ? alpha1 + 2 * pi : alpha1);
    const L root = std::sqrt(1 + ep2 * cos2Alpha);
    const L k1 = (root - 1) / (root + 1);
    const L A = (1 + k1 * k1 / 4) / (1 - k1);
    const L B = k1 * (1 - 3 * k1 * k1 / 8);
    const L c2 = cos2SigmaM * cos2SigmaM;
    const L deltaSigma = B * sinSigma
        * (cos2SigmaM + B / 4 * (cosSigma * (-1 + 2 * c2) - B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) * (-3 + 4 * c2)));
    distanceKm = double(b * A * (sigma - deltaSigma) * 1.852L);
}

} // namespace

class TestGeodesy : public QObject
{
    Q_OBJECT
private slots:
    void geoAtan2_data();
    void geoAtan2();
    void inverseCases_data();
    void inverseCases();
    void inverseRefusesDegeneratePoints_data();
    void inverseRefusesDegeneratePoints();
    void directAlongEquator();
    void directAgainstReference_data();
    void directAgainstReference();
    void directFromPoleLogsWarning();
    void randomPairsAgainstReference();
    void directMatchesPlainFormulas_data();
    void directMatchesPlainFormulas();
    void inverseMatchesPlainFormulas_data();
    void inverseMatchesPlainFormulas();
};

void TestGeodesy::geoAtan2_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QByteArray>("logged");   // to the geodesy log, never to stdout
    QTest::newRow("x<0") << 0.0 << -1.0 << kPi << QByteArray();
    QTest::newRow("x<0,y<0") << -1.0 << -1.0 << 5 * kPi / 4 << QByteArray();
    QTest::newRow("x>0,y>=0") << 1.0 << 1.0 << kPi / 4 << QByteArray();
    QTest::newRow("x>0,y<0") << -1.0 << 1.0 << 7 * kPi / 4 << QByteArray();
    QTest::newRow("x=0,y>0") << 2.0 << 0.0 << kPi / 2 << QByteArray();
    QTest::newRow("x=0,y<0") << -2.0 << 0.0 << 3 * kPi / 2 << QByteArray();
    QTest::newRow("origin") << 0.0 << 0.0 << 0.0 << QByteArray("atan2(0,0) undefined");
}

void TestGeodesy::geoAtan2()
{
    QFETCH(double, y);
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(QByteArray, logged);
    QLoggingCategory::setFilterRules(QStringLiteral("kx.airspace.geodesy.debug=true"));
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, logged.constData());
    double result = -1;
    const QByteArray out = captureStdout([&] { result = CGeo::GeoAtan2(y, x); });
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(std::fabs(result - expected) < 1e-15, qPrintable(QString::number(result, 'g', 17)));
    QVERIFY(result >= 0 && result < 2 * kPi);
    QCOMPARE(out, QByteArray());
}

void TestGeodesy::inverseCases_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("azimuth");   // degrees
    QTest::addColumn<double>("distance");  // km
    QTest::addColumn<double>("tolerance"); // km
    // Reference distances from the WGS-84 ellipsoid (meridian and equator arcs).
    QTest::newRow("meridian north") << 45.0 << 7.0 << 46.0 << 7.0 << 0.0 << 111.141548 << 1e-5;
    QTest::newRow("meridian south") << 46.0 << 7.0 << 45.0 << 7.0 << 180.0 << 111.141548 << 1e-5;
    QTest::newRow("equator east") << 0.0 << 10.0 << 0.0 << 11.0 << 90.0 << 111.319491 << 1e-5;
    QTest::newRow("equator west") << 0.0 << 11.0 << 0.0 << 10.0 << 270.0 << 111.319491 << 1e-5;
    QTest::newRow("across the date line") << 0.0 << 179.5 << 0.0 << -179.5 << 90.0 << 111.319491 << 1e-5;
    QTest::newRow("pole to equator") << 90.0 << 0.0 << 0.0 << 0.0 << 180.0 << 10001.965729 << 1e-3;
}

void TestGeodesy::inverseCases()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, azimuth);
    QFETCH(double, distance);
    QFETCH(double, tolerance);
    CGeo geo;
    geo.SetPoint1(deg(lat1, lon1));
    geo.SetPoint2(deg(lat2, lon2));
    QVERIFY(geo.Inverse());
    QVERIFY2(std::fabs(geo.Distance() - distance) < tolerance, qPrintable(QString::number(geo.Distance(), 'f', 9)));
    QVERIFY2(angleDiffDeg(geo.AzimuthDeg(), azimuth) < 1e-7, qPrintable(QString::number(geo.AzimuthDeg(), 'f', 12)));
    QVERIFY(geo.AzimuthDeg() >= 0 && geo.AzimuthDeg() < 360);
}

void TestGeodesy::inverseRefusesDegeneratePoints_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::newRow("identical") << 47.0 << 8.0 << 47.0 << 8.0;
    QTest::newRow("same meridian a turn apart") << 10.0 << -180.0 << 10.0 << 180.0;
    QTest::newRow("antipodal") << 0.0 << 0.0 << 0.0 << 180.0;
}

void TestGeodesy::inverseRefusesDegeneratePoints()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    CGeo geo;
    // Earlier results must survive a refused computation.
    geo.SetPoint1(deg(lat1, lon1));
    geo.SetPoint2(deg(lat1 + 1.0, lon1));
    QVERIFY(geo.Inverse());
    const double d = geo.Distance();
    const double a = geo.AzimuthDeg();
    geo.SetPoint2(deg(lat2, lon2));
    QVERIFY(!geo.Inverse());
    QCOMPARE(geo.Distance(), d);
    QCOMPARE(geo.AzimuthDeg(), a);
    QVERIFY(!geo.InverseDistance());
    QCOMPARE(geo.Distance(), d);

    CGeo fresh;
    fresh.SetPoint1(deg(lat1, lon1));
    fresh.SetPoint2(deg(lat2, lon2));
    QVERIFY(!fresh.Inverse());
    QVERIFY(!fresh.InverseDistance());
    QCOMPARE(fresh.Distance(), 0.0);
    QCOMPARE(fresh.AzimuthDeg(), 0.0);
}

void TestGeodesy::directAlongEquator()
{
    CGeo geo;
    geo.SetPoint1(deg(0, 0));
    QVERIFY(geo.Direct(kPi / 2, 111.319491));
    const GeoPoint p = geo.Point2();
    // A few metres: 1e-6 rad is about 6 m on the equator.
    QVERIFY2(std::fabs(p.lon - 0.0174533) < 1e-6, qPrintable(QString::number(p.lon, 'g', 12)));
    QVERIFY2(std::fabs(p.lat) < 1e-9, qPrintable(QString::number(p.lat, 'g', 12)));
}

void TestGeodesy::directAgainstReference_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("azimuth");   // degrees
    QTest::addColumn<double>("distance");  // km
    // Each row takes Direct down another of its ways: the short series start,
    // the library one beyond it, the course over a pole (the longitude's arc
    // tangent on its far side), several turns round the earth (steps of the
    // series too large to follow) and a start given more than a turn east.
    QTest::newRow("airspace arc") << 46.5 << 7.5 << 30.0 << 5.0;
    QTest::newRow("1000 km") << 46.5 << 7.5 << 200.0 << 1000.0;
    QTest::newRow("3000 km") << -33.0 << 151.0 << 250.0 << 3000.0;
    QTest::newRow("over the pole") << 80.0 << 10.0 << 5.0 << 2500.0;
    QTest::newRow("past half way round") << 10.0 << 20.0 << 80.0 << 25000.0;
    QTest::newRow("one and a half turns") << -40.0 << -60.0 << 180.0 << 60000.0;
    QTest::newRow("start beyond a turn") << 52.0 << 400.0 << 300.0 << 40.0;
}

void TestGeodesy::directAgainstReference()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QFAIL("built without GeographicLib (libgeographiclib-dev), the reference for this test");
#else
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, azimuth);
    QFETCH(double, distance);
    CGeo geo;
    geo.SetPoint1(deg(lat1, lon1));
    QVERIFY(geo.Direct(azimuth / kDeg, distance));
    const GeoPoint p = geo.Point2();
    const GeographicLib::Geodesic &ref = GeographicLib::Geodesic::WGS84();
    double latR = 0, lonR = 0, gap = 0;
    ref.Direct(lat1, lon1, azimuth, distance * 1000.0, latR, lonR);
    ref.Inverse(latR, lonR, p.lat * kDeg, p.lon * kDeg, gap);
    QVERIFY2(gap < 5e-4, qPrintable(QStringLiteral("%1 m off, at %2 %3")
                                        .arg(gap)
                                        .arg(p.lat * kDeg, 0, 'f', 9)
                                        .arg(p.lon * kDeg, 0, 'f', 9)));
    QVERIFY(p.lon >= -kPi && p.lon <= kPi);
#endif
}

void TestGeodesy::directFromPoleLogsWarning()
{
    CGeo geo;
    geo.SetPoint1(deg(90, 0));
    bool ok = false;
    // Told to the geodesy log only: stdout carries the command-line tool's sentences.
    QLoggingCategory::setFilterRules(QStringLiteral("kx.airspace.geodesy.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "Only N-S courses are meaningful, starting at a pole!");
    const QByteArray out = captureStdout([&] { ok = geo.Direct(kPi / 2, 100.0); });
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(ok);
    QCOMPARE(out, QByteArray());
    const GeoPoint p = geo.Point2();
    QVERIFY(std::isfinite(p.lat) && std::isfinite(p.lon));
    // 100 km from the pole in any direction is about 0.9 degrees of latitude.
    QVERIFY2(std::fabs(p.lat * kDeg - (90.0 - 0.8994)) < 0.01, qPrintable(QString::number(p.lat * kDeg)));

    // Due south from the pole is meaningful: no message.
    CGeo south;
    south.SetPoint1(deg(90, 0));
    QCOMPARE(captureStdout([&] { south.Direct(kPi, 100.0); }), QByteArray());
}

void TestGeodesy::randomPairsAgainstReference()
{
#ifndef KX_HAVE_GEOGRAPHICLIB
    QFAIL("built without GeographicLib (libgeographiclib-dev), the reference for this test");
#else
    const GeographicLib::Geodesic &ref = GeographicLib::Geodesic::WGS84();
    QRandomGenerator rng(20240601);
    double maxInvDistM = 0, maxInvAzDeg = 0, maxDirM = 0;
    int compared = 0;
    for (int i = 0; i < 10000; ++i) {
        const double lat1 = rng.bounded(170.0) - 85.0;
        const double lon1 = rng.bounded(360.0) - 180.0;
        const double lat2 = rng.bounded(170.0) - 85.0;
        const double lon2 = rng.bounded(360.0) - 180.0;
        double s12 = 0, azi1 = 0, azi2 = 0;
        const double arc = ref.Inverse(lat1, lon1, lat2, lon2, s12, azi1, azi2);
        // Stay clear of the antipodal region, where the iteration is known not to converge.
        if (arc > 170.0 || s12 < 1.0)
            continue;
        ++compared;

        CGeo geo;
        geo.SetPoint1(deg(lat1, lon1));
        geo.SetPoint2(deg(lat2, lon2));
        QVERIFY(geo.Inverse());
        maxInvDistM = qMax(maxInvDistM, std::fabs(geo.Distance() * 1000.0 - s12));
        maxInvAzDeg = qMax(maxInvAzDeg, angleDiffDeg(geo.AzimuthDeg(), azi1 < 0 ? azi1 + 360.0 : azi1));

        // Direct over the same course, compared as a distance on the ground.
        const double az = rng.bounded(360.0);
        const double distKm = rng.bounded(15000.0) + 0.01;
        QVERIFY(geo.Direct(az / kDeg, distKm));
        const GeoPoint p = geo.Point2();
        double latR = 0, lonR = 0;
        ref.Direct(lat1, lon1, az, distKm * 1000.0, latR, lonR);
        double gap = 0;
        ref.Inverse(latR, lonR, p.lat * kDeg, p.lon * kDeg, gap);
        maxDirM = qMax(maxDirM, gap);
        QVERIFY(p.lon >= -kPi && p.lon <= kPi);
    }
    qInfo("compared %d pairs: inverse distance %.3g m, inverse azimuth %.3g deg, direct position %.3g m",
          compared, maxInvDistM, maxInvAzDeg, maxDirM);
    QVERIFY(compared > 9000);
    // Bounds: the largest differences measured here (0.334 mm, 2.83e-8 deg, 0.348 mm), rounded up.
    QVERIFY2(maxInvDistM < 5e-4, qPrintable(QString::number(maxInvDistM)));
    QVERIFY2(maxInvAzDeg < 5e-8, qPrintable(QString::number(maxInvAzDeg)));
    QVERIFY2(maxDirM < 5e-4, qPrintable(QString::number(maxDirM)));
#endif
}

namespace {

// Courses from random starts, with lengths in bands from metres to farthestKm.
void addCourseLengths(double farthestKm)
{
    QTest::addColumn<double>("shortestKm");
    QTest::addColumn<double>("longestKm");
    QTest::newRow("metres") << 0.001 << 1.0;
    QTest::newRow("airspace arcs") << 1.0 << 100.0;
    QTest::newRow("hundreds of km") << 100.0 << 1000.0;
    QTest::newRow("steps too long for the short series") << 1000.0 << 6000.0;
    QTest::newRow("across the globe") << 6000.0 << farthestKm;
}

struct Course {
    double lat1, lon1, azimuth, km;   // radians, km
};

Course randomCourse(QRandomGenerator &rng, double shortestKm, double longestKm)
{
    Course c;
    c.lat1 = (rng.bounded(178.0) - 89.0) / kDeg;
    c.lon1 = (rng.bounded(360.0) - 180.0) / kDeg;
    c.azimuth = rng.bounded(2 * kPi);
    c.km = shortestKm + rng.bounded(longestKm - shortestKm);
    return c;
}

// The largest gap seen, and where; the place is only written out for a new largest.
struct LargestGap {
    double gap = 0;
    QString where;
    template<typename Place>
    void take(double g, const Place &place)
    {
        if (!(g <= gap)) {
            gap = g;
            where = place();
        }
    }
};

} // namespace

// The direct solution takes shortcuts for speed (sines and cosines turned on
// from the previous pass, power series instead of square roots and arc
// tangents). They must change nothing above the last bits: the upload
// sentences round these positions to single precision and have to stay as
// they are.
void TestGeodesy::directMatchesPlainFormulas_data()
{
    addCourseLengths(19000.0);
}

void TestGeodesy::directMatchesPlainFormulas()
{
    QFETCH(double, shortestKm);
    QFETCH(double, longestKm);
    QRandomGenerator rng(20261213);
    LargestGap largest;
    for (int i = 0; i < 4000; ++i) {
        const Course c = randomCourse(rng, shortestKm, longestKm);
        CGeo geo;
        geo.SetPoint1(GeoPoint::fromRadians(c.lat1, c.lon1));
        QVERIFY(geo.Direct(c.azimuth, c.km));
        const GeoPoint ours = geo.Point2();
        const GeoPoint plain = plainDirect(c.lat1, c.lon1, c.azimuth, c.km);
        const double lonGap = std::remainder(ours.lon - plain.lon, 2 * kPi);
        largest.take(std::max(std::fabs(ours.lat - plain.lat), std::fabs(lonGap) * std::cos(plain.lat)), [&] {
            return QStringLiteral("from %1 %2 along %3 over %4 km").arg(c.lat1 * kDeg).arg(c.lon1 * kDeg).arg(c.azimuth * kDeg).arg(c.km);
        });
    }
    qInfo("largest gap %.3g rad %s", largest.gap, qPrintable(largest.where));
    // 1e-13 radians is under a micrometre; single precision steps by 6e-8.
    QVERIFY2(largest.gap < 1e-13, qPrintable(QStringLiteral("%1 rad %2").arg(largest.gap).arg(largest.where)));
}

// The inverse solution gives an arc its radius and start, and the planner
// prints its distances in full: a shortcut taken for speed must change
// nothing above the last bits there either.
void TestGeodesy::inverseMatchesPlainFormulas_data()
{
    // Clear of the antipodes, where the iteration does not converge.
    addCourseLengths(15000.0);
}

void TestGeodesy::inverseMatchesPlainFormulas()
{
    QFETCH(double, shortestKm);
    QFETCH(double, longestKm);
    QRandomGenerator rng(20261214);
    LargestGap along, across;
    for (int i = 0; i < 4000; ++i) {
        const Course c = randomCourse(rng, shortestKm, longestKm);
        const GeoPoint to = plainDirect(c.lat1, c.lon1, c.azimuth, c.km);
        CGeo geo;
        geo.SetPoint1(GeoPoint::fromRadians(c.lat1, c.lon1));
        geo.SetPoint2(to);
        QVERIFY(geo.Inverse());
        QVERIFY(geo.AzimuthDeg() >= 0 && geo.AzimuthDeg() < 360);
        // The distance alone is the same number to the last bit (the planner's
        // legs and the arcs' radii must agree), and no azimuth is made up.
        CGeo alone;
        alone.SetPoint1(GeoPoint::fromRadians(c.lat1, c.lon1));
        alone.SetPoint2(to);
        QVERIFY(alone.InverseDistance());
        QVERIFY2(alone.Distance() == geo.Distance(), qPrintable(QString::number(alone.Distance() - geo.Distance())));
        QCOMPARE(alone.AzimuthDeg(), 0.0);
        double plainKm = 0, plainAzimuth = 0;
        plainInverse(c.lat1, c.lon1, to.lat, to.lon, plainKm, plainAzimuth);
        const auto place = [&] {
            return QStringLiteral("from %1 %2 to %3 %4").arg(c.lat1 * kDeg).arg(c.lon1 * kDeg).arg(to.lat * kDeg).arg(to.lon * kDeg);
        };
        along.take(std::fabs(geo.Distance() - plainKm), place);
        // The azimuth as the distance it moves the far point: between points
        // metres apart the inputs' last bits alone turn it by 1e-10 radians.
        across.take(std::fabs(std::remainder(geo.AzimuthDeg() / kDeg - plainAzimuth, 2 * kPi)) * plainKm, place);
    }
    qInfo("largest gaps %.3g km along %s, %.3g km across %s", along.gap, qPrintable(along.where), across.gap,
          qPrintable(across.where));
    // A micrometre along and across; single precision steps by 6e-8 rad, 40 cm.
    QVERIFY2(along.gap < 1e-9, qPrintable(QStringLiteral("%1 km along %2").arg(along.gap).arg(along.where)));
    QVERIFY2(across.gap < 1e-9, qPrintable(QStringLiteral("%1 km across %2").arg(across.gap).arg(across.where)));
}

QTEST_APPLESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
