#pragma once
// What a row of velmira-cli shows, for every model: the captions of the
// window's value displays and the numbers behind them, and the sun's place
// at a moment; with the titles and keys that name them in the outputs.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Moment.h"
#include "core/Press.h"

namespace velmira::cli {

// Day values in the order: declination, equation of time, longitude
// correction, sunrise, transit, sunset (Label26, Label27, Label29,
// Label18, Label19, Label20).
inline constexpr std::size_t kDayDisplays = kDayValueCount;
// Time systems in the order of Label1 to Label7.
inline constexpr std::size_t kTimeDisplays = kTimeSystemCount;

// The title (the window's caption label above the value) and the key of
// the CSV and JSON outputs of each display.
std::string_view DayTitle(std::size_t i);
std::string_view DayKey(std::size_t i);
std::string_view TimeTitle(std::size_t i);
std::string_view TimeKey(std::size_t i);

using DayCaptionTexts = std::array<std::string_view, kDayDisplays>;
using TimeCaptionTexts = std::array<std::string_view, kTimeDisplays>;
// The numbers behind the captions, unrounded, in the captions' units and
// signs: degrees for the declination, minutes for the equation of time
// (true minus mean solar time, as its caption shows it) and the longitude
// correction, hours for every time of day, within the day where the
// caption wraps into it. Absent where the caption says there is none
// ("NON DEF.", "NON DEFINITO").
using DayNumbers = std::array<std::optional<double>, kDayDisplays>;
using TimeNumbers = std::array<std::optional<double>, kTimeDisplays>;

// The sun in the sky at a moment, in degrees: its hour angle (-180..180,
// west positive), its altitude above the geometric horizon (no refraction)
// and its azimuth (-180..180, from the south, positive toward the west), in
// that order; the last two absent for a latitude off the globe.
inline constexpr std::size_t kSunValues = 3;
using SunNumbers = std::array<std::optional<double>, kSunValues>;
// The key of the CSV and JSON outputs: "hour_angle", "altitude", "azimuth".
std::string_view SunKey(std::size_t i);

}  // namespace velmira::cli
