#pragma once
// The command line of velmira-cli: what the user asked for, checked before
// anything is computed. Every refusal is one line naming the problem. The
// options are declared, read and listed in the help by the one grammar of
// every command (options/Grammar.h).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Dates.h"
#include "cli/Decimals.h"
#include "cli/Grids.h"
#include "ephemeris/RiseTransitSet.h"

namespace velmira::cli {

enum class Format { Text, Csv, Json };

// Where the values come from: the window's table and formulas, or the
// ephemeris for a real date, place and zone.
enum class Model { Table, Ephemeris };

struct Options {
    // Latitude: --lat, the text as given, or a grid. With the ephemeris
    // model a decimal number, the grid's ends too, within -90..90.
    std::string latitude;
    std::optional<DecimalGrid> latitudes;
    // Longitude difference: --lon-diff, the text as given, or a grid, or
    // --lon with --tz.
    std::string longitudeDiff;
    std::optional<DecimalGrid> longitudeDiffs;
    std::optional<Decimal> longitude;
    std::string zone;
    // Day: --day or --date (dayLabel and, for --date, date), --now, or a
    // range of dates.
    std::string dayLabel;                // empty with --now until resolved, and for a range
    std::optional<year_month_day> date;  // --date
    std::optional<year_month_day> dateFrom, dateTo;
    bool now = false;  // --now: today's date, and the time of day unless one is given
    // Time: nothing (the day values only), --time, or a range.
    std::optional<std::string> time;  // --time, the clock text as given
    std::optional<TimeRange> range;   // --from, --to, --step
    Format format = Format::Text;
    // --sun: the sun's hour angle, altitude and azimuth as CSV columns (JSON
    // always has them); only for rows with a time, not with text.
    bool sun = false;
    Model model = Model::Table;
    // Sunrise and sunset of the ephemeris model (--horizon).
    ephemeris::Horizon horizon = ephemeris::Horizon::Almanac;
    // With the ephemeris model: --lon as a number of degrees.
    double longitudeDegrees = 0;
};

struct ParseResult {
    enum class Kind { Run, Help, Version, Invalid };
    Kind kind = Kind::Invalid;
    Options options;
    std::string message;  // for Invalid: one line, without the program name
};

ParseResult ParseArguments(std::span<const std::string_view> args);

// What velmira-cli --help prints of its own options (the dial's follow).
std::string TableHelpText();

// A clock text that the window's clock could show: 7 or 8 characters,
// hours, minutes and seconds in their places, in range, one separator
// character (any printable, not a digit) between them.
bool IsPlausibleClockText(std::string_view text);
// Seconds since midnight of "H:MM:SS" or "HH:MM:SS", or nothing.
std::optional<int> ParseClockTime(std::string_view text);
// A user's text inside a one-line message (options/Quoted.h).
std::string Quoted(std::string_view text);

// The message for the one day of the calendar that has no entry.
std::string LeapDayMessage(std::string_view where);

// The days of a range as a model counts them: every date for the
// ephemeris, all but 29 February for the table.
std::uint64_t DaysOf(Model model, const year_month_day& from, const year_month_day& to);

// The value of a decimal as a double: the nearest to scaled / 10^decimals.
double ValueOf(Decimal value);

}  // namespace velmira::cli
