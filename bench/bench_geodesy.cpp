// The geodesy the OpenAir reader and the planner use (Vincenty's inverse and
// direct solutions) against GeographicLib on the same 20 000 pairs of points
// at airspace distances: the speed ratio, and the largest difference.
#include "cputime.h"
#include "airspace/cgeo.h"
#include "airspace/geopoint.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

struct Pair {
    double lat1, lon1, lat2, lon2;   // degrees
};

} // namespace

int main()
{
    // Pairs as airspaces have them: a few metres to a few hundred kilometres apart.
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> lat(-70.0, 70.0), lon(-180.0, 180.0), step(-2.0, 2.0);
    std::vector<Pair> pairs(20000);
    for (Pair &p : pairs) {
        p.lat1 = lat(random);
        p.lon1 = lon(random);
        p.lat2 = p.lat1 + step(random);
        p.lon2 = p.lon1 + step(random);
    }
    const GeographicLib::Geodesic &g = GeographicLib::Geodesic::WGS84();
    std::vector<double> ours(pairs.size()), theirs(pairs.size()), oursAz(pairs.size());
    std::vector<double> theirsLat(pairs.size()), theirsLon(pairs.size());

    // Each side is handed its inputs in its own units, made before any clock
    // starts: GeographicLib takes degrees and metres, ours radians and
    // kilometres. What is timed is the geodesy, not the harness's conversions.
    std::vector<GeoPoint> from(pairs.size()), to(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        from[i] = GeoPoint::fromDegrees(pairs[i].lat1, pairs[i].lon1);
        to[i] = GeoPoint::fromDegrees(pairs[i].lat2, pairs[i].lon2);
    }
    // A solver between the two points of pair i.
    const auto between = [&from, &to](size_t i) {
        CGeo geo;
        geo.SetPoint1(from[i]);
        geo.SetPoint2(to[i]);
        return geo;
    };
    const auto oursInverseRound = [&] {
        for (size_t i = 0; i < pairs.size(); ++i) {
            CGeo geo = between(i);
            geo.Inverse();
            ours[i] = geo.Distance() * 1000.0;
            oursAz[i] = geo.AzimuthDeg();
        }
    };
    // The distance alone, as the planner asks for a leg's length: set against
    // GeographicLib's distance-only call.
    std::vector<double> oursDistance(pairs.size());
    const auto oursDistanceRound = [&] {
        for (size_t i = 0; i < pairs.size(); ++i) {
            CGeo geo = between(i);
            geo.InverseDistance();
            oursDistance[i] = geo.Distance() * 1000.0;
        }
    };
    const auto theirsInverseRound = [&] {
        for (size_t i = 0; i < pairs.size(); ++i)
            g.Inverse(pairs[i].lat1, pairs[i].lon1, pairs[i].lat2, pairs[i].lon2, theirs[i]);
    };
    // Both giving the azimuths too, as the arcs ask.
    const auto theirsInverseWithAzimuthRound = [&] {
        double azi1 = 0, azi2 = 0;
        for (size_t i = 0; i < pairs.size(); ++i)
            g.Inverse(pairs[i].lat1, pairs[i].lon1, pairs[i].lat2, pairs[i].lon2, theirs[i], azi1, azi2);
    };
    // The direct problem follows the inverse's azimuth and length from the first point.
    oursInverseRound();
    theirsInverseRound();
    std::vector<double> azimuthRad(pairs.size()), km(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        azimuthRad[i] = oursAz[i] / GeoPoint::DegreesPerRadian;
        km[i] = theirs[i] / 1000.0;
    }
    std::vector<GeoPoint> reached(pairs.size());
    const auto oursDirectRound = [&] {
        for (size_t i = 0; i < pairs.size(); ++i) {
            CGeo geo;
            geo.SetPoint1(from[i]);
            geo.Direct(azimuthRad[i], km[i]);
            reached[i] = geo.Point2();
        }
    };
    const auto theirsDirectRound = [&] {
        for (size_t i = 0; i < pairs.size(); ++i)
            g.Direct(pairs[i].lat1, pairs[i].lon1, oursAz[i], theirs[i], theirsLat[i], theirsLon[i]);
    };
    const auto timed = [](const auto &round) {
        const double t0 = cpuMs();
        round();
        return cpuMs() - t0;
    };

    // The two sides take turns within each round, and the figure is the median
    // of the rounds' own ratios: the machine's load drifts over a run, and a
    // ratio of two long blocks timed one after the other follows the drift.
    const int rounds = 15;
    double oursInverse = 0, theirsInverse = 0, oursDirect = 0, theirsDirect = 0;
    std::vector<double> inverseRatios, directRatios, inverseWithAzimuthRatios;
    for (int r = 0; r < rounds; ++r) {
        const double oi = timed(oursDistanceRound);
        const double ti = timed(theirsInverseRound);
        inverseWithAzimuthRatios.push_back(timed(theirsInverseWithAzimuthRound) / timed(oursInverseRound));
        const double od = timed(oursDirectRound);
        const double td = timed(theirsDirectRound);
        oursInverse += oi;
        theirsInverse += ti;
        oursDirect += od;
        theirsDirect += td;
        inverseRatios.push_back(ti / oi);
        directRatios.push_back(td / od);
    }

    double worstInverse = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
        worstInverse = std::max({worstInverse, std::fabs(ours[i] - theirs[i]), std::fabs(oursDistance[i] - theirs[i])});
    double worstDirect = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        double s = 0;
        g.Inverse(reached[i].latDeg(), reached[i].lonDeg(), theirsLat[i], theirsLon[i], s);
        worstDirect = std::max(worstDirect, s);
    }

    const double inverseRatio = median(inverseRatios);
    const double directRatio = median(directRatios);
    std::printf("Inverse: ours %.1f ms, GeographicLib %.1f ms for %d x %zu pairs\n", oursInverse, theirsInverse, rounds,
                pairs.size());
    std::printf("Direct:  ours %.1f ms, GeographicLib %.1f ms\n", oursDirect, theirsDirect);
    std::printf("geodesy Inverse speed against GeographicLib (median of the rounds' ratios): %.2f times, goal 3: %s\n", inverseRatio,
                inverseRatio >= 3 ? "met" : "NOT MET");
    std::printf("for reference, both giving the azimuths too: %.2f times, no goal\n",
                median(inverseWithAzimuthRatios));
    std::printf("geodesy Direct speed against GeographicLib (median of the rounds' ratios): %.2f times, goal 3: %s\n", directRatio,
                directRatio >= 3 ? "met" : "NOT MET");
    std::printf("geodesy largest difference from GeographicLib: Inverse %.3f mm, Direct %.3f mm, goal 0.5 mm: %s\n",
                worstInverse * 1000, worstDirect * 1000, worstInverse * 1000 <= 0.5 && worstDirect * 1000 <= 0.5 ? "met" : "NOT MET");
    return 0;
}
