#pragma once
// A dial designed from its options: the sun's year, the lines on the
// plate, the drawing. What velmira-cli dial writes and a window paints,
// made the same way for both.
#include <chrono>
#include <optional>
#include <string>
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
    std::optional<drawing::Drawing> drawing;
    std::string message;             // why not, when not drawn
    std::vector<std::string> notes;  // the chosen lines with no piece on the plate
};

// By default the foot stands where the shadow at true noon of an equinox
// falls in the middle of the plate, kept on the plate.
dial::Plate PlateOf(const DialOptions& options);

Designed DesignDial(const DialOptions& options, const DialPlace& place);

}  // namespace velmira::design
