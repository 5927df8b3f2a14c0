#pragma once
// One press of AVVIA as a function: from the values the previous press left
// and the three inputs, the new values and what the window shows of the
// day, or the failure that names the input whose number is out of range.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Format.h"
#include "core/Outcome.h"
#include "core/Shown.h"
#include "core/SolarDay.h"

namespace velmira {

enum class DayValue { Declination, EquationOfTime, LongitudeCorrection, Sunrise, Transit, Sunset };
inline constexpr std::size_t kDayValueCount = 6;

struct PressInputs {
    std::string_view LatitudeText;       // Text1 as typed, line breaks as CR LF
    std::string_view LongitudeDiffText;  // Text2 as typed
    std::string_view Date;               // the chosen label of the date list, empty when none
};

struct PressResult {
    SolarDay Day;     // what the press leaves for the ticks and the next press
    double Latitude;  // as the computation used it: mirrored and bounded to 1e-9
    // False when no row of the table matched the date (kept rule
    // PressWithoutADay): the three day values are not shown, and sunrise,
    // transit and sunset come from the day values the previous press left.
    bool RowFound;
    // In the order of DayValue, each number in its caption's unit and sign.
    // Declination in degrees, the table's (not mirrored); EquationOfTime in
    // minutes, true minus mean solar time; LongitudeCorrection in minutes,
    // 4 x the longitude difference; Sunrise, Transit, Sunset in hours of
    // zone time within the day, as their captions wrap them, absent with
    // "NON DEF.".
    // The first three are empty unless RowFound.
    std::array<Shown, kDayValueCount> Values;
    const Shown& operator[](DayValue value) const { return Values[static_cast<std::size_t>(value)]; }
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

Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressInputs& inputs);

// The press in two steps, for callers that press many days of one place:
// the two texts read as numbers (the failure names the input, TextsRead
// false), then the press of those numbers on a date, from the reading on.
struct PressNumbers {
    double Latitude;
    double LongitudeDiff;
};
Outcome<PressNumbers, PressFailure> ReadPressNumbers(std::string_view latitudeText, std::string_view longitudeDiffText);
Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressNumbers& numbers, std::string_view date);

// A press's results built in place, for callers that press many days: as
// in PressResult, each caption built in place.
struct PressTexts {
    SolarDay Day;
    double Latitude = 0;
    bool RowFound = false;
    std::array<std::optional<double>, kDayValueCount> Values;
    std::array<CaptionText, kDayValueCount> Captions;
};
// The press of the numbers into `out`; the failure when it fails (`out` is
// then of no use).
std::optional<PressFailure> PressInto(const SolarDay& carried, const PressNumbers& numbers, std::string_view date,
                                      PressTexts& out);

// The same press in two parts, for callers that press the same dates at
// many latitudes: what depends on the date and the longitude difference
// alone (the table's row, the declination, the equation of time, the
// longitude correction and the transit), pressed once; then the press of a
// latitude from it. PressDateInto then PressAtLatitude gives what PressInto
// gives, failures included.
struct TransitShown {
    bool Failed = false;  // its number is out of range: fails a press where the sun rises
};
struct PressedDate {
    PressTexts Texts;
    TransitShown Transit;
    std::optional<PressFailure> Failure;
};
void PressDateInto(const SolarDay& carried, double longitudeDiff, std::string_view date, PressedDate& out);
std::optional<PressFailure> PressAtLatitude(const PressedDate& date, double latitude, PressTexts& out);

}  // namespace velmira
