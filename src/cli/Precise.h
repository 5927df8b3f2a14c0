#pragma once
// The ephemeris model on the command line: the window's displays for a real
// date, a place given by latitude and longitude and a zone of the IANA
// database, from the precise model, with the captions the window's text
// builders make of the same kind of numbers.
#include <array>
#include <functional>
#include <string>
#include <variant>

#include "cli/Displays.h"
#include "cli/Options.h"
#include "cli/Exit.h"
#include "cli/TableWriter.h"
#include "ephemeris/PreciseModel.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

// The displays of one place: a date's day values, then each instant's
// seven systems. The captions stay valid until the next call.
class PreciseDisplays {
public:
    PreciseDisplays(double latitude, double longitude, ephemeris::Horizon horizon)
        : model_({latitude, longitude}, horizon), place_{latitude, longitude} {}

    // The day values of a date, with the zone's standard offset on it
    // (seconds). False, with Error(), when the ephemeris has no answer.
    bool StartDate(const year_month_day& date, int standardOffsetSeconds);
    const DayCaptionTexts& Day() const { return dayCaptions_; }
    const DayNumbers& DayValues() const { return dayValues_; }

    // The seven systems at a clock time of the zone, after StartDate.
    bool AtClock(const ephemeris::WallClock& clock);
    const TimeCaptionTexts& Times() const { return timeCaptions_; }
    const TimeNumbers& TimeValues() const { return timeValues_; }
    // The sun at the instant, from its apparent place and the apparent
    // sidereal time, seen from the centre of the earth; computed when asked.
    SunNumbers SunValues() const;

    const std::string& Error() const { return error_; }

private:
    ephemeris::PreciseModel model_;
    ephemeris::Place place_;
    std::array<std::string, kDayDisplays> dayTexts_;
    std::array<std::string, kTimeDisplays> timeTexts_;
    DayCaptionTexts dayCaptions_{};
    DayNumbers dayValues_{};
    TimeCaptionTexts timeCaptions_{};
    TimeNumbers timeValues_{};
    ephemeris::Sky sky_{};  // at the last instant
    std::string error_;
};

// The plan and the rows of a run with --model ephemeris; `now` is read
// once, for --now. The refusal when the run cannot start.
std::variant<Refusal, ModelRun> PlanEphemerisModel(const Options& options, const std::function<LocalNow()>& now);

}  // namespace velmira::cli
