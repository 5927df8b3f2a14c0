#pragma once
// One moment of the live display: from the day a press left and the clock
// fields of a tick, the seven time systems as numbers and as captions.
#include <array>
#include <cstddef>
#include <optional>

#include "core/ClockText.h"
#include "core/Format.h"
#include "core/Outcome.h"
#include "core/Shown.h"
#include "core/SolarDay.h"

namespace velmira {

enum class TimeSystem { ZoneMean, LocalMean, LocalTrue, Sidereal, Italian, Babylonian, Temporary };
inline constexpr std::size_t kTimeSystemCount = 7;

// The seven time systems in the order above. Values are in hours: the four
// continuous times are their seconds since the zone's midnight / 3600,
// within the day as their captions wrap them; Italian, Babylonian and temporary
// hours as they are formatted, and absent ("NON DEFINITO") when the sun does
// not rise and set.
struct Moment {
    std::array<Shown, kTimeSystemCount> Systems;
    const Shown& operator[](TimeSystem system) const { return Systems[static_cast<std::size_t>(system)]; }
};

// A moment whose numbers went out of range. Every number of the tick comes
// from the clock fields, the day's table values, sunrise and sunset (within
// -6..30 hours whatever the latitude) and the longitude difference: only the
// last can be large enough, so the failure names it. The captions built
// before the failing step, the first BuiltCount of Built, are what the
// window shows of such a tick (kept rule TickFailsAfterAGoodPress).
struct MomentFailure {
    Input FailedInput;  // the input whose number is out of range
    Moment Built;
    std::size_t BuiltCount;
};

// What every moment of a day shares: the day, and the sidereal time's term
// from the sun's right ascension, in seconds. Failed when a number of that
// term is out of range, which fails every moment of the day.
struct MomentDay {
    SolarDay Day;
    double SiderealTerm = 0;
    bool Failed = false;
};
MomentDay PrepareMomentDay(const SolarDay& day);

// A moment's captions built in place, for callers that build many: the
// numbers and captions of the first BuiltCount systems.
struct MomentTexts {
    std::array<CaptionText, kTimeSystemCount> Captions;
    std::array<std::optional<double>, kTimeSystemCount> Values;
    std::size_t BuiltCount = 0;
};
// The moment in `out`, as ComputeMoment builds it; when it fails, the input
// whose number went out of range.
std::optional<Input> ComputeMomentTexts(const MomentDay& day, const ClockFields& clock, MomentTexts& out);

Outcome<Moment, MomentFailure> ComputeMoment(const SolarDay& day, const ClockFields& clock);

}  // namespace velmira
