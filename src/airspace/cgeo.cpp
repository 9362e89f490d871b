#include "airspace/cgeo.h"

#include <QLoggingCategory>

#include <cmath>

// Diagnostics of the geodesy: never on standard output, where the command-line
// tool prints sentence bodies.
Q_LOGGING_CATEGORY(lcGeodesy, "kx.airspace.geodesy", QtInfoMsg)

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kKmPerNm = 1.852;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// WGS-84 in nautical miles.
constexpr double kA = 3443.918466522678;
constexpr double kF = 0.0033528106647474805;
constexpr double kR = 0.9966471893352525;        // 1 - f
constexpr double kB = 3432.3716599596;            // a (1 - f)
constexpr double kE2 = 0.006739496742276474;      // second eccentricity squared
constexpr double kEps = 5e-11;
constexpr int kInverseLimit = 100;
// The direct series converges in a handful of passes for any distance on the
// ellipsoid; the cap only keeps hostile input (NaN-free but absurd) from spinning.
constexpr int kDirectLimit = 1000;

void printLine(const char *text)
{
    qCDebug(lcGeodesy, "%s", text);
}

} // namespace

void CGeo::SetPoint1(const GeoPoint &position)
{
    lat1 = position.lat;
    lon1 = position.lon;
}

void CGeo::SetPoint2(const GeoPoint &position)
{
    lat2 = position.lat;
    lon2 = position.lon;
}

double CGeo::GeoAtan2(double y, double x)
{
    if (x < 0)
        return std::atan(y / x) + kPi;
    if (x > 0)
        return y >= 0 ? std::atan(y / x) : std::atan(y / x) + kTwoPi;
    if (y > 0)
        return kPi / 2;
    if (y < 0)
        return 3 * kPi / 2;
    if (x == 0 && y == 0)
        printLine("atan2(0,0) undefined");
    return 0.0;   // also NaN input
}

bool CGeo::Direct(double dAzimuth, double dDistance)
{
    const double s = dDistance / kKmPerNm;
    if (std::fabs(std::cos(lat1)) < kEps && !(std::fabs(std::sin(dAzimuth)) < kEps))
        printLine("Only N-S courses are meaningful, starting at a pole!");

    const double tu = kR * std::tan(lat1);
    const double sf = std::sin(dAzimuth);
    const double cf = std::cos(dAzimuth);
    const double sigma1 = cf != 0 ? 2.0 * GeoAtan2(tu, cf) : 0.0;
    const double cu = 1.0 / std::sqrt(tu * tu + 1.0);
    const double su = tu * cu;
    const double sa = cu * sf;
    const double c2a = 1.0 - sa * sa;
    double x = std::sqrt(c2a * kE2 + 1.0) + 1.0;
    x = (x - 2.0) / x;
    const double c = (x * x / 4.0 + 1.0) / (1.0 - x);
    const double d = (0.375 * x * x - 1.0) * x;

    const double t = s / (kB * c);
    double y = t;
    double prev = y + 1.0;
    double sy = 0, cy = 0, cz = 0, e = 0;
    for (int pass = 0; std::fabs(y - prev) > kEps && pass < kDirectLimit; ++pass) {
        sy = std::sin(y);
        cy = std::cos(y);
        cz = std::cos(sigma1 + y);
        e = 2.0 * cz * cz - 1.0;
        prev = y;
        y = ((((4.0 * sy * sy - 3.0) * (2.0 * e - 1.0) * cz * d / 6.0 + e * cy) * d / 4.0 - cz) * sy * d) + t;
    }

    const double bb = cu * cy * cf - su * sy;
    lat2 = std::fmod(GeoAtan2(su * cy + cu * sy * cf, kR * std::sqrt(sa * sa + bb * bb)) + kPi / 2, kTwoPi) - kPi / 2;
    const double xx = GeoAtan2(sy * sf, cu * cy - su * sy * cf);
    const double cc = ((4.0 - 3.0 * c2a) * kF + 4.0) * c2a * kF / 16.0;
    const double dd = ((e * cy * cc + cz) * sy * cc + y) * sa;
    lon2 = std::fmod(lon1 + xx - (1.0 - cc) * dd * kF + kPi, kTwoPi) - kPi;
    return true;
}

bool CGeo::Inverse()
{
    if (lat1 == lat2 && (lon1 == lon2 || std::fabs(std::fabs(lon1 - lon2) - kTwoPi) < kEps))
        return false;
    if (lat1 + lat2 == 0 && std::fabs(lon1 - lon2) == kPi)
        return false;

    const double tu1 = kR * std::tan(lat1);
    const double tu2 = kR * std::tan(lat2);
    const double cu1 = 1.0 / std::sqrt(tu1 * tu1 + 1.0);
    const double su1 = cu1 * tu1;
    const double cu2 = 1.0 / std::sqrt(tu2 * tu2 + 1.0);
    const double s1 = cu1 * cu2;
    const double b1 = s1 * tu2;
    const double f1 = b1 * tu1;

    double x = lon2 - lon1;
    double prev = x + 1.0;
    int passes = 1;
    double T1 = 0, T2 = 0, sy = 0, cy = 0, y = 0, c2a = 0, cz = 0;
    while (std::fabs(prev - x) > kEps && passes < kInverseLimit) {
        ++passes;
        const double sx = std::sin(x);
        const double cx = std::cos(x);
        T1 = cu2 * sx;
        T2 = b1 - su1 * cu2 * cx;
        sy = std::sqrt(T1 * T1 + T2 * T2);
        cy = s1 * cx + f1;
        y = GeoAtan2(sy, cy);
        const double sa = s1 * sx / sy;
        c2a = 1.0 - sa * sa;
        cz = 2.0 * f1;
        if (c2a > 0)
            cz = cy - cz / c2a;
        const double e = 2.0 * cz * cz - 1.0;
        const double c = ((4.0 - 3.0 * c2a) * kF + 4.0) * c2a * kF / 16.0;
        prev = x;
        x = (1.0 - c) * ((e * cy * c + cz) * sy * c + y) * sa * kF + lon2 - lon1;
    }

    azimuth12 = std::fmod(GeoAtan2(T1, T2), kTwoPi);

    double xx = std::sqrt(c2a * kE2 + 1.0) + 1.0;
    xx = (xx - 2.0) / xx;
    const double c = (xx * xx / 4.0 + 1.0) / (1.0 - xx);
    const double d = (0.375 * xx * xx - 1.0) * xx;
    const double e = 2.0 * cz * cz - 1.0;
    const double s = ((((4.0 * sy * sy - 3.0) * (1.0 - 2.0 * e) * cz * d / 6.0 - e * cy) * d / 4.0 + cz) * sy * d + y) * c * kB;
    distance = s * kKmPerNm;
    return true;
}

double CGeo::AzimuthDeg() const
{
    return azimuth12 * kDegPerRad;
}

double CGeo::Distance() const
{
    return distance;
}

GeoPoint CGeo::Point2() const
{
    return GeoPoint::fromRadians(lat2, lon2);
}
