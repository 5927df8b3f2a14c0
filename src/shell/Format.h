#pragma once
// Text builders of every time and angle display: truncated, never rounded,
// two-digit zero fill, parts joined by ":".
#include <string>
#include <string_view>

#include "shell/SolarState.h"

namespace velmira {

enum class HoursMember {
    Day,   // sunrise, transit, sunset: hours wrapped into 0..23
    Live,  // Italian, Babylonian, temporary hours: hours kept as computed
};

// Value in hours -> HoursText, MinutesText, SecondsText and ClockText.
void FormatHours(SolarState& state, HoursMember member, double v);
// Value in seconds -> the same fields; hours wrapped into 0..23.
void FormatSeconds(SolarState& state, double r);
// Sign text ("+" or "-") and value -> "S" + two zero-filled parts joined by ":".
std::string FormatSigned(std::string_view sign, double v);

// Two-digit zero fill of a whole number: "0" before any value below 10.
void ZeroFill(std::string& out, long long part);
// Clock join of the three part fields into ClockText.
void JoinClock(SolarState& state);

}  // namespace velmira
