#pragma once
// One press of AVVIA as a function: from the values the previous press left
// and the three inputs, the new values and what the window shows of the
// day, or the failure that names the input whose number is out of range.
//
// A press is made of two parts. The date's part finds the date's row in
// the table and gives the day's declination and equation of time, the
// longitude correction and the transit; it depends on the date, the
// longitude difference and the values the previous press left, not on the
// latitude. The latitude's part takes it on: sunrise and sunset, or "NON
// DEF." where the sun does not rise. A table of many latitudes presses
// each of its dates once and each latitude on it.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Format.h"
#include "core/Outcome.h"
#include "core/SolarDay.h"

namespace velmira {

enum class DayValue { Declination, EquationOfTime, LongitudeCorrection, Sunrise, Transit, Sunset };
inline constexpr std::size_t kDayValueCount = 6;

struct PressInputs {
    std::string_view LatitudeText;       // Text1 as typed, line breaks as CR LF
    std::string_view LongitudeDiffText;  // Text2 as typed
    std::string_view Date;               // the chosen label of the date list, empty when none
};

// What a press leaves and shows. After the date's part alone, sunrise and
// sunset are still those carried and their captions empty, and the
// transit is absent where its number is out of range.
struct PressResult {
    SolarDay Day;         // what the press leaves for the ticks and the next press
    double Latitude = 0;  // as the computation used it: mirrored and bounded to 1e-9
    // False when no row of the table matched the date (kept rule
    // PressWithoutADay): the three day values are not shown, and sunrise,
    // transit and sunset come from the day values the previous press left.
    bool RowFound = false;
    // In the order of DayValue, each number in its caption's unit and sign.
    // Declination in degrees, the table's (not mirrored); EquationOfTime in
    // minutes, true minus mean solar time; LongitudeCorrection in minutes,
    // 4 x the longitude difference; Sunrise, Transit, Sunset in hours of
    // zone time within the day, as their captions wrap them, absent with
    // "NON DEF.". The first three are empty unless RowFound.
    std::array<std::optional<double>, kDayValueCount> Values;
    std::array<CaptionText, kDayValueCount> Captions;

    std::optional<double> Value(DayValue value) const { return Values[static_cast<std::size_t>(value)]; }
    std::string_view Caption(DayValue value) const { return Captions[static_cast<std::size_t>(value)].View(); }
    // The caption the window writes in a value's display, or nothing where
    // the display keeps what it showed (the three day values without a row).
    std::optional<std::string_view> WrittenCaption(std::size_t value) const;
};

struct PressFailure {
    Input FailedInput;  // the input whose number is out of range
    // Both texts were read as numbers: the failure came later, and the
    // saved inputs file is rewritten all the same.
    bool TextsRead;
};

// The whole press: the two texts read as numbers (the latitude's first),
// then the date's part and the latitude's.
Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressInputs& inputs);

// A typed text as the number that a press computes with (its leading
// number); the failure names the input, the texts not read.
Outcome<double, PressFailure> ReadInput(Input input, std::string_view text);

// The date's part, on the values the previous press left.
Outcome<PressResult, PressFailure> PressDate(const SolarDay& carried, double longitudeDiff, std::string_view date);

// The latitude's part, in `press`, which holds a date's part: the press as
// a whole press of the same date and numbers gives it, or its failure
// (`press` is then of no use).
std::optional<PressFailure> PressLatitude(PressResult& press, double latitude);

}  // namespace velmira
