#include "ephemeris/SkyTrack.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace velmira::ephemeris {

namespace {

// Given an angle and one near it, returns the first shifted by whole turns
// to lie within half a turn of the second.
double Near(double angle, double reference) {
    if (angle - reference > ERFA_DPI) return angle - ERFA_D2PI;
    if (angle - reference < -ERFA_DPI) return angle + ERFA_D2PI;
    return angle;
}

// The weights of Lagrange's polynomial through the nodes 0..kPoints-1 at x.
std::array<double, SkyTrack::kPoints> Weights(double x) {
    constexpr int n = SkyTrack::kPoints;
    std::array<double, n> w{};
    for (int j = 0; j < n; ++j) {
        double v = 1;
        for (int m = 0; m < n; ++m) {
            if (m != j) v *= (x - m) / (j - m);
        }
        w[static_cast<std::size_t>(j)] = v;
    }
    return w;
}

}  // namespace

const SunPlace& SkyTrack::NodeAt(std::int64_t index) {
    const std::size_t slot = static_cast<std::size_t>(index) % (kChunks * kChunkNodes);
    std::unique_ptr<Chunk>& chunk = chunks_[slot / kChunkNodes];
    if (!chunk) chunk = std::make_unique<Chunk>();
    Node& node = (*chunk)[slot % kChunkNodes];
    if (!node.Held || node.Index != index) {
        node.Index = index;
        node.Held = true;
        node.Place = SunPlaceAt(JulianDate{static_cast<double>(index) * kNodeStep, 0});
    }
    return node.Place;
}

SunPlace SkyTrack::PlaceAt(JulianDate tt) {
    // The node at or before the instant, and the instant's place from it in
    // steps; Whole is a start of day, so the difference is exact.
    const double nodeOf = std::floor((tt.Whole + tt.Part) / kNodeStep);
    const double x0 = (tt.Whole - nodeOf * kNodeStep + tt.Part) / kNodeStep;
    constexpr int before = kPoints / 2 - 1;  // nodes before the one at or before the instant
    const auto first = static_cast<std::int64_t>(nodeOf) - before;
    const std::array<double, kPoints> w = Weights(x0 + before);

    // Right ascension and the equation of the origins taken on one branch,
    // that of the first node.
    const SunPlace& start = NodeAt(first);
    const double ra0 = start.RightAscension, eo0 = start.EquationOfOrigins;
    double ra = 0, dec = 0, distance = 0, eo = 0;
    for (int j = 0; j < kPoints; ++j) {
        const SunPlace& p = NodeAt(first + j);
        const double wj = w[static_cast<std::size_t>(j)];
        ra += wj * Near(p.RightAscension, ra0);
        dec += wj * p.Declination;
        distance += wj * p.Distance;
        eo += wj * Near(p.EquationOfOrigins, eo0);
    }
    SunPlace out;
    out.RightAscension = eraAnp(ra);
    out.Declination = dec;
    out.Distance = distance;
    out.EquationOfOrigins = eo;
    return out;
}

std::optional<Sky> SkyTrack::AtUtc(JulianDate utc) {
    const std::optional<TimeScales> t = TimeScalesFromUtc(utc);
    if (!t) return std::nullopt;
    return At(*t);
}

SkyTrack& SharedSkyTrack() {
    thread_local SkyTrack track;
    return track;
}

}  // namespace velmira::ephemeris
