#pragma once
// A dial designed from its options: the sun's year, the lines on the
// plate, the drawing. What velmira-cli dial writes and a window paints,
// made the same way for both.
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/DialOptions.h"
#include "drawing/Model.h"

namespace velmira::design {

// What the place gives beyond the options: the longitude difference (the
// option's, or from --lon and the zone's standard meridian) and, for the
// ephemeris, the zone's standard offset and the year.
struct DialPlace {
    double LongitudeDiff = 0;
    double StandardOffsetSeconds = 0;
    int Year = 0;
    // Today's date, as the clock gives it: the analemmatic dial's gnomon
    // place of the day, unless --date names another.
    std::optional<std::chrono::year_month_day> Today;
};

struct Designed {
    enum class Outcome {
        Drawn,
        Refused,  // no line on the plate, or a chosen day the year lacks: the options cannot be used
        Failed,   // the ephemeris gives no sun for the year
    };
    Outcome outcome = Outcome::Drawn;
    dial::DialRequest request;  // what the lines are drawn for: the place, the plane, the style, the plate
    std::optional<drawing::Drawing> drawing;
    std::string message;             // why not, when not drawn
    std::vector<std::string> notes;  // the chosen lines with no piece on the plate
};

// By default the foot stands where the shadow at true noon of an equinox
// falls in the middle of the plate, kept on the plate.
dial::Plate PlateOf(const DialOptions& options);

Designed DesignDial(const DialOptions& options, const DialPlace& place);

// What the notes of a drawn dial say, "nota: nessun tratto sulla lastra
// per ..."; empty without notes.
std::string NotesMessage(const std::vector<std::string>& notes);

// A zone's standard offset (seconds) on a date; none for a zone that the
// system's database lacks.
using StandardOffsetOf = std::function<std::optional<int>(std::string_view zone, std::chrono::year_month_day date)>;

// A dial from the arguments after "dial", as velmira-cli dial and the
// window make it alike: the options read; the longitude difference, given
// or from --lon and the zone's standard offset on 1 January of the year
// (--year's, or else `thisYear`'s, asked only then); the dial designed.
struct DialFromArguments {
    enum class Outcome { Drawn, Help, Invalid, UnknownZone, Refused, Failed };
    Outcome outcome = Outcome::Invalid;
    DialParse parsed;
    DialPlace place;
    Designed dial;        // with Drawn, Refused and Failed
    std::string message;  // why not, but with UnknownZone (whose message is the caller's)
    std::string refused;  // the option the message is about, when it is one option's ("--lat")
};
// The clock's day, for an analemmatic dial's gnomon place of today
// (without --date); none when the clock does not tell it.
using TodayOf = std::function<std::optional<std::chrono::year_month_day>()>;

// `today`, when given, is asked only for that day.
DialFromArguments DesignFromArguments(std::span<const std::string_view> args, const std::function<int()>& thisYear,
                                      const StandardOffsetOf& offsetOf,
                                      std::span<const options::Declaration* const> besides = {},
                                      const TodayOf& today = {});

}  // namespace velmira::design
