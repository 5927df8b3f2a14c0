#pragma once
// The captions of the precise model's values: what the window's text
// builders make of the same kind of numbers, for the window on the precise
// model and for velmira-cli --model ephemeris alike.
#include <array>
#include <optional>
#include <string>

#include "core/Moment.h"
#include "core/Press.h"
#include "ephemeris/PreciseModel.h"

namespace velmira {

// Captions in the order of DayValue, and the numbers behind them,
// unrounded, in the captions' units and signs: degrees for the declination,
// minutes for the equation of time (true minus mean solar time, as its
// caption shows it) and the longitude correction, hours within the day for
// sunrise, transit and sunset; absent with "NON DEF.".
struct PreciseDayCaptions {
    std::array<std::string, kDayValueCount> Texts;
    std::array<std::optional<double>, kDayValueCount> Values;
};

// Captions in the order of TimeSystem, and the numbers behind them in
// hours: within the day for the four continuous times; absent with
// "NON DEFINITO".
struct PreciseMomentCaptions {
    std::array<std::string, kTimeSystemCount> Texts;
    std::array<std::optional<double>, kTimeSystemCount> Values;
};

// Both raise a NumberError for a number that no caption can show.
PreciseDayCaptions DayCaptionsOf(const ephemeris::PreciseDay& day);
PreciseMomentCaptions MomentCaptionsOf(const ephemeris::PreciseMoment& moment);

}  // namespace velmira
