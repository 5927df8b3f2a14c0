#pragma once
// The sky along time, for the many instants of a table: the sun's place
// computed once at nodes of TT half a day apart, and read between them by
// interpolation, far below the millisecond in time and the microarcsecond
// in angle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "ephemeris/Sky.h"

namespace velmira::ephemeris {

// The sun's place at nodes of TT, SunPlaceAt at each, kept in a bounded
// store (memory does not grow with the rows of a table), and interpolated between
// them: Lagrange's polynomial through the eight nodes around the instant
// (Abramowitz & Stegun, "Handbook of Mathematical Functions", 25.2.2). The
// shortest periods in the sun's apparent place, the nutation's of a week
// or two and the earth's monthly turn about the earth-moon barycentre (6"),
// leave an error of the order of 1e-9" with nodes half a day apart. A node's
// value does not depend on the instants asked before, so neither does any
// sky read from the track.
class SkyTrack {
public:
    // The sun's place at an instant of TT.
    SunPlace PlaceAt(JulianDate tt);

    // The sky at an instant: the sun's place interpolated at TT, the
    // sidereal time from UT1 exactly (SkyFrom).
    Sky At(const TimeScales& t) { return SkyFrom(PlaceAt(t.Tt), t.Ut); }

    // The same from UTC; nullopt outside ERFA's calendar.
    std::optional<Sky> AtUtc(JulianDate utc);

    static constexpr double kNodeStep = 0.5;  // days of TT
    static constexpr int kPoints = 8;         // nodes per interpolation

private:
    struct Node {
        std::int64_t Index = 0;  // TT = Index x kNodeStep, Julian date
        bool Held = false;
        SunPlace Place;
    };
    // Node n is kept in slot n mod kChunks x kChunkNodes, some 90 years of
    // nodes; the chunks are made as the dates asked for reach them, so a
    // table of one year holds one or two (24 KiB each), and none holds more
    // than 3 MiB.
    static constexpr std::size_t kChunkNodes = 512;
    static constexpr std::size_t kChunks = 128;
    using Chunk = std::array<Node, kChunkNodes>;

    const SunPlace& NodeAt(std::int64_t index);

    std::array<std::unique_ptr<Chunk>, kChunks> chunks_{};
};

// The track that the sky of every day and instant is read from, one for
// each thread.
SkyTrack& SharedSkyTrack();

}  // namespace velmira::ephemeris
