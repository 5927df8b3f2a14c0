#pragma once
// The displays of the main window for a place and a day, and then for each
// clock time, computed by the core as the window's handlers compute them:
// the one place where velmira-cli computes the table model (the ephemeris
// model's displays are PreciseDisplays, cli/Precise.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClockText.h"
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

// A press of "AVVIA" for a place and a day, on a record as fresh as a newly
// started program's, then a moment at each clock time. The captions stay
// valid until the next call.
class Displays {
public:
    // The place's two texts, read once for all its days.
    void StartPlace(std::string_view latitude, std::string_view longitudeDiff);
    // A day of the place: `dayLabel` must be a label of the date list
    // (the part of the press that depends on the date alone is kept for the
    // next places). False, with Error(), when a number is out of range.
    bool StartDay(std::string_view dayLabel);
    const DayCaptionTexts& Day() const { return dayCaptions_; }
    const DayNumbers& DayValues() const { return dayValues_; }

    // The moment at this clock text, after StartDay. False, with Error(),
    // when a number is out of range.
    bool AtTime(std::string_view time);
    // The same for the fields of a clock text, known without reading it.
    bool AtClock(const ClockFields& clock);
    const TimeCaptionTexts& Times() const { return timeCaptions_; }
    const TimeNumbers& TimeValues() const { return timeValues_; }
    // The sun at the moment: from the latitude as typed (not mirrored), the
    // day's declination as the window takes it from the table, and the
    // local true solar time.
    SunNumbers SunValues() const;

    const std::string& Error() const { return error_; }

private:
    // The place's two texts read as numbers, again only when they differ
    // from the last.
    void ReadPlace(std::string_view latitude, std::string_view longitudeDiff);
    // The date's part of the day's press, kept for every place of a table,
    // one for each label of the date list.
    const PressResult& DatePress(std::string_view dayLabel);

    // The two texts as given, as the window's boxes hand them over, and
    // their numbers, or the failure that reading them met.
    std::string latitude_, longitudeDiff_, typedLatitude_, typedLongitudeDiff_;
    double latitudeNumber_ = 0, longitudeDiffNumber_ = 0;
    std::optional<PressFailure> placeFailure_;
    bool placeRead_ = false;
    Outcome<PressResult, PressFailure> press_{PressResult{}};
    std::vector<std::optional<PressResult>> keptDates_;  // by the label's place in the date list
    PressResult datePress_;                              // of a text that is no label
    std::optional<MomentDay> momentDay_;                 // prepared at the day's first moment
    MomentTexts moment_;
    DayCaptionTexts dayCaptions_{};
    DayNumbers dayValues_{};
    TimeCaptionTexts timeCaptions_{};
    TimeNumbers timeValues_{};
    std::string error_;
};

}  // namespace velmira::cli
