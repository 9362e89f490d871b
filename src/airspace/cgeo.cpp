#include "airspace/cgeo.h"

#include <QLoggingCategory>

#include <cmath>

// Diagnostics of the geodesy: never on standard output, where the command-line
// tool prints sentence bodies.
Q_LOGGING_CATEGORY(lcGeodesy, "kx.airspace.geodesy", QtInfoMsg)

namespace {

constexpr double kKmPerNm = 1.852;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// WGS-84 in nautical miles: the semi-major axis a = 3443.918466522678 enters
// only through the semi-minor axis b.
constexpr double kF = 0.0033528106647474805;
constexpr double kR = 0.9966471893352525;        // 1 - f
constexpr double kB = 3432.3716599596;            // b = a (1 - f)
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

// The arc tangent of t by its series, for |t| below 1/16: the terms past
// t^13 are below a unit in the last place there. False for any other t.
inline bool atanNearZero(double t, double &angle)
{
    if (!(std::fabs(t) < 0.0625))
        return false;
    const double q = t * t;
    const double q2 = q * q;
    const double tail = (1.0 / 3 - q * (1.0 / 5)) + q2 * ((1.0 / 7 - q * (1.0 / 9)) + q2 * (1.0 / 11 - q * (1.0 / 13)));
    angle = t - (t * q) * tail;
    return true;
}

// Angle of (x, y) in [0, 2*pi). Inline here: the exported GeoAtan2 would be
// called through the library's symbol table on every use.
inline double atan2Positive(double y, double x)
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

// The same, tested first for the usual case of a point right of the y axis.
inline double atan2PositiveRight(double y, double x)
{
    if (!(x > 0))
        return atan2Positive(y, x);
    const double r = y / x;
    double a = 0;
    if (!atanNearZero(r, a))
        a = std::atan(r);
    const double turned = a + kTwoPi;
    return y >= 0 ? a : turned;
}

// std::fmod(v, 2*pi), exactly: below two turns one subtraction is exact, so
// the library call is needed only for wild input.
inline double wrapTurn(double v)
{
    const double a = std::fabs(v);
    if (!(a < 2 * kTwoPi))
        return std::fmod(v, kTwoPi);
    const double less = a - kTwoPi;
    return std::copysign(a < kTwoPi ? a : less, v);
}

// Turns the unit vectors (cosine, sine) and (cosine2, sine2) on by a small
// step: false for a step too large for the short Taylor series used (cut
// where the next term is below a unit in the last place), or NaN. The sums
// are ordered so that little waits for the step: the products with it first.
inline bool rotate(double &sine, double &cosine, double &sine2, double &cosine2, double step)
{
    const double a = std::fabs(step);
    if (a < 1e-4) {
        // step^5 / 120 and step^4 / 24 are below 1e-21 here.
        const double half = 0.5 * step;
        const double sixth = step * step * (1.0 / 6.0);
        const double cs = cosine * step, ss = sine * step;
        const double cs2 = cosine2 * step, ss2 = sine2 * step;
        const double s = (sine + cs) - (ss * half + cs * sixth);
        cosine = (cosine - ss) - (cs * half - ss * sixth);
        sine = s;
        const double s2 = (sine2 + cs2) - (ss2 * half + cs2 * sixth);
        cosine2 = (cosine2 - ss2) - (cs2 * half - ss2 * sixth);
        sine2 = s2;
        return true;
    }
    if (!(a < 1e-3))
        return false;
    const double q = step * step;
    const double sinStep = step - step * q * (1.0 / 6.0 - q * (1.0 / 120.0));
    const double versine = q * (0.5 - q * (1.0 / 24.0));   // 1 - cos(step)
    const double s = sine - sine * versine + cosine * sinStep;
    cosine = cosine - cosine * versine - sine * sinStep;
    sine = s;
    const double s2 = sine2 - sine2 * versine + cosine2 * sinStep;
    cosine2 = cosine2 - cosine2 * versine - sine2 * sinStep;
    sine2 = s2;
    return true;
}

// Sine and cosine of r in [-pi/4, pi/4] by their Taylor series up to the
// terms in r^17 and r^16 (the next ones are below 1e-17 there), evaluated in
// pairs so that few multiplications wait for each other.
inline void sinCosKernel(double r, double &sine, double &cosine)
{
    const double q = r * r;
    const double q2 = q * q;
    const double q4 = q2 * q2;
    const double ps = (-1.0 / 6 + q * (1.0 / 120)) + q2 * (-1.0 / 5040 + q * (1.0 / 362880))
        + q4 * ((-1.0 / 39916800 + q * (1.0 / 6227020800.0)) + q2 * (-1.0 / 1307674368000.0 + q * (1.0 / 355687428096000.0)));
    const double pc = (1.0 / 24 - q * (1.0 / 720)) + q2 * (1.0 / 40320 - q * (1.0 / 3628800))
        + q4 * ((1.0 / 479001600 - q * (1.0 / 87178291200.0)) + q2 * (1.0 / 20922789888000.0));
    sine = r + (r * q) * ps;
    cosine = 1.0 - (0.5 * q - q2 * pc);
}

// The angle less its nearest multiple of pi/2 (quarter is that multiple), for
// |angle| below 1e5. pi/2 in three parts, the first two with trailing zero
// bits, so that their products with the multiple are exact.
inline double reduceQuarter(double angle, long &quarter)
{
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kPio2Hi = 1.57079632673412561417e+00;
    constexpr double kPio2Mid = 6.07710050630396597660e-11;
    constexpr double kPio2Lo = 2.02226624879595063154e-21;
    constexpr double kRound = 6755399441055744.0;   // 1.5 * 2^52: adding it rounds to an integer
    const double k = (angle * kTwoOverPi + kRound) - kRound;
    quarter = long(k);
    const double r = angle - k * kPio2Hi;
    return (r - k * kPio2Mid) - k * kPio2Lo;
}

// sin and cos of any angle: inline for the usual range, else the library's.
// Always inline: as a call its results would go through memory, and three of
// them stand at the start of the direct problem.
[[gnu::always_inline]] inline void sinCos(double angle, double &sine, double &cosine)
{
    if (angle == 0 || !(std::fabs(angle) < 1e5)) {   // also keeps the sign of a zero
        sine = std::sin(angle);
        cosine = std::cos(angle);
        return;
    }
    // Within an eighth of a turn the reduction would give the angle itself;
    // a latitude mostly is, and a call that skips it waits less for its result.
    if (std::fabs(angle) < kPi / 4) {
        sinCosKernel(angle, sine, cosine);
        return;
    }
    long quarter = 0;
    double s = 0, c = 0;
    sinCosKernel(reduceQuarter(angle, quarter), s, c);
    const bool swap = quarter & 1;
    const double sw = swap ? c : s;
    const double cw = swap ? s : c;
    sine = (quarter & 2) ? -sw : sw;
    cosine = ((quarter + 1) & 2) ? -cw : cw;
}

} // namespace

double CGeo::GeoAtan2(double y, double x)
{
    return atan2Positive(y, x);
}

bool CGeo::Direct(double dAzimuth, double dDistance)
{
    const double s = dDistance / kKmPerNm;
    double sf = 0, cf = 1;
    sinCos(dAzimuth, sf, cf);
    // The series starts at s / (b c) with c just above 1. The sine and cosine
    // of s / b need nothing else, so they are computed beside those of the
    // latitude below and then turned by the small difference.
    const double s0 = s / kB;
    double sinS0 = 0, cosS0 = 1;
    if (s0 >= 0 && s0 < 0.78)   // no reduction needed
        sinCosKernel(s0, sinS0, cosS0);
    else
        sinCos(s0, sinS0, cosS0);

    // The reduced latitude through its tangent tu = (1 - f) tan(lat1), with
    // every quantity below multiplied by cos(lat1)^2 (the ratios keep), so
    // that no division by the cosine stands before the series.
    double sl = 0, cl = 1;
    sinCos(lat1, sl, cl);
    const double rs = kR * sl;         // tu cos(lat1)
    const double p = rs * rs;          // tu^2 cos(lat1)^2
    const double q = cl * cl;
    const double cf2q = cf * cf * q;
    const double n = p + cf2q;         // (tu^2 + cf^2) cos(lat1)^2
    const double m = p + q;            // (tu^2 + 1) cos(lat1)^2
    // Twice the arc from the equator crossing to point 1, as cosine and sine
    // straight from its tangent tu / cf, without the angle itself.
    double c2s1 = 1.0, s2s1 = 0.0;
    if (cf != 0) {
        const double r = 1.0 / n;
        c2s1 = (cf2q - p) * r;
        s2s1 = 2.0 * rs * cl * cf * r;
    }
    const double c2a = n / m;   // 1 - sa^2
    // With u = e'^2 c2a (at most e'^2, below 0.007) and
    // x = (sqrt(1 + u) - 1) / (sqrt(1 + u) + 1), the series needs
    // d = (3/8 x^2 - 1) x and s / (b c) with c = (x^2 / 4 + 1) / (1 - x).
    // Both are power series in u, here to the last term above 1e-19; they
    // spare a square root and two divisions before the first pass.
    const double u = kE2 * c2a;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double d = u * (((-1.0 / 4 + u * (1.0 / 8)) + u2 * (-37.0 / 512 + u * (47.0 / 1024)))
                          + u4 * ((-255.0 / 8192 + u * (363.0 / 16384)) + u2 * (-2145.0 / 131072 + u * (3263.0 / 262144))));
    const double d4 = d / 4.0;
    const double d24 = d4 * d / 6.0;
    const double t = s0 * (((1.0 + u * (-1.0 / 4)) + u2 * (7.0 / 64 + u * (-15.0 / 256)))
                           + u4 * ((145.0 / 4096 + u * (-381.0 / 16384)) + u2 * (4263.0 / 262144 + u * (-12519.0 / 1048576))));

    const double inv = 1.0 / std::sqrt(m);
    const double cu = cl * inv;
    const double su = rs * inv;
    const double sa = cu * sf;

    if (std::fabs(cl) < kEps && !(std::fabs(sf) < kEps))
        printLine("Only N-S courses are meaningful, starting at a pole!");
    double y = t;
    double prev = y + 1.0;
    double sy = 0, cy = 0, cz = 0, e = 0;
    // Each pass moves y by little, so the sines and cosines of y and of
    // 2 sigma1 + y follow from the previous ones without a library call.
    double at = s0, sinAt = sinS0, cosAt = cosS0;
    double czAt = c2s1 * cosAt - s2s1 * sinAt, szAt = s2s1 * cosAt + c2s1 * sinAt;
    const auto pass = [&] {
        at = y;
        sy = sinAt;
        cy = cosAt;
        cz = czAt;
        const double cz2 = cz * cz;
        e = 2.0 * cz2 - 1.0;
        prev = y;
        // ((e cy d / 4 - cz) + the term in d^2) sy d + t, arranged so that
        // few of the operations wait for each other.
        const double cd4 = cy * d4;
        const double syd = sy * d;
        const double small = (syd * (4.0 * cz2 - 3.0)) * ((4.0 * sy * sy - 3.0) * (cz * d24));
        y = (t + syd * (cz2 * (2.0 * cd4) - (cd4 + cz))) + small;
    };
    // No library call in this loop, so the compiler can keep its values in
    // registers (a call would clobber them all).
    int passes = 0;
    for (; std::fabs(y - prev) > kEps && passes < kDirectLimit; ++passes) {
        if (!rotate(sinAt, cosAt, szAt, czAt, y - at))
            break;
        pass();
    }
    // Steps too large for the short series (several thousand kilometres).
    for (; std::fabs(y - prev) > kEps && passes < kDirectLimit; ++passes) {
        sinAt = std::sin(y);
        cosAt = std::cos(y);
        czAt = c2s1 * cosAt - s2s1 * sinAt;
        szAt = s2s1 * cosAt + c2s1 * sinAt;
        pass();
    }

    const double bb = cu * cy * cf - su * sy;
    // Right of the axis the arc tangent is the latitude itself; only at a
    // pole does the angle need turning into [-pi/2, pi/2].
    const double ny = su * cy + cu * sy * cf;
    const double nx = kR * std::sqrt(sa * sa + bb * bb);
    // Near the start the latitude is the start's turned by the small angle
    // between the two: a short series instead of the library's arc tangent.
    double turn = 0;
    if (nx > 0 && std::fabs(lat1) < kPi / 2) {
        const double along = nx * cl + ny * sl;
        const double across = ny * cl - nx * sl;
        if (along > 0 && atanNearZero(across / along, turn))
            lat2 = lat1 + turn;
        else
            lat2 = std::atan(ny / nx);
    } else {
        lat2 = nx > 0 ? std::atan(ny / nx) : wrapTurn(atan2Positive(ny, nx) + kPi / 2) - kPi / 2;
    }
    const double xx = atan2PositiveRight(sy * sf, cu * cy - su * sy * cf);
    const double cc = ((4.0 - 3.0 * c2a) * kF + 4.0) * c2a * kF / 16.0;
    const double dd = ((e * cy * cc + cz) * sy * cc + y) * sa;
    lon2 = wrapTurn(lon1 + xx - (1.0 - cc) * dd * kF + kPi) - kPi;
    return true;
}

bool CGeo::Inverse()
{
    return SolveInverse<true>();
}

bool CGeo::InverseDistance()
{
    return SolveInverse<false>();
}

template <bool bAzimuth>
bool CGeo::SolveInverse()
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
        y = atan2Positive(sy, cy);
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

    if constexpr (bAzimuth)
        azimuth12 = wrapTurn(atan2Positive(T1, T2));

    double xx = std::sqrt(c2a * kE2 + 1.0) + 1.0;
    xx = (xx - 2.0) / xx;
    const double c = (xx * xx / 4.0 + 1.0) / (1.0 - xx);
    const double d = (0.375 * xx * xx - 1.0) * xx;
    const double e = 2.0 * cz * cz - 1.0;
    const double s = ((((4.0 * sy * sy - 3.0) * (1.0 - 2.0 * e) * cz * d / 6.0 - e * cy) * d / 4.0 + cz) * sy * d + y) * c * kB;
    distance = s * kKmPerNm;
    return true;
}
