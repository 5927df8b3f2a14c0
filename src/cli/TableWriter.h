#pragma once
// The one loop of velmira-cli: places, then days, then moments, for any
// model. A model gives its rows through a RowSource; WriteTable decides the
// layout, finds the widths of the text columns, and writes the rows as they
// come, for every model alike.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Displays.h"
#include "cli/Output.h"
#include "cli/Table.h"

namespace velmira::cli {

// A day of a table: its label in the window's list ("21-GIU", "29-FEB"),
// its date when the days are dates, and its place among the table's days
// (0 for the first), the same at every place of the table.
struct TableDay {
    std::string_view label;
    const year_month_day* date = nullptr;
    std::string_view dateText;  // "2026-06-21", or empty
    std::size_t index = 0;
};

// The clock time of a moment: its text as the rows show it, and its
// seconds since midnight. `written`: the text is the "hh:mm:ss" of the
// seconds, so its fields are known without reading it; otherwise it is a
// text as given, to be read.
struct TableTime {
    std::string_view text;
    int seconds = 0;
    bool written = false;
};

// What the rows of a model come from. The captions and values stay valid
// until the next call.
class RowSource {
public:
    enum class Moment { Shown, Skipped, Repeated, Failed };
    enum class DayStart { Started, Skipped, Failed };

    virtual ~RowSource() = default;
    // A place of the table, as its rows name it. False, with Error(), when
    // the place cannot be computed.
    virtual bool StartPlace(std::string_view latitude, std::string_view longitudeDiff) = 0;
    // A day of the place: its values; Skipped for a date that the zone's
    // clocks jump over (no rows); Failed, with Error(), when they cannot be
    // had.
    virtual DayStart StartDay(const TableDay& day) = 0;
    // The longitude difference that names the day's rows.
    virtual std::string_view LongitudeDiff() const = 0;
    virtual const DayCaptionTexts& Day() const = 0;
    virtual const DayNumbers& DayValues() const = 0;
    // A moment of the day: shown, or a clock time that a change of summer
    // time skips or repeats that day (no row), or Failed with Error().
    virtual Moment At(const TableTime& time) = 0;
    virtual const TimeCaptionTexts& Times() const = 0;
    virtual const TimeNumbers& TimeValues() const = 0;
    // The sun at the moment, computed when asked for.
    virtual SunNumbers SunValues() const = 0;
    virtual const std::string& Error() const = 0;
};

// The days of a table: one (a label, and its date when it has one), or
// every date of a range, 29 February left out where the model's list has
// no such day.
struct DaySpan {
    std::string label;                       // of the one day without a date
    std::optional<year_month_day> from, to;  // the dates, when the days are dates
    bool range = false;                      // asked for as a range of dates
    bool skipLeapDay = false;
};

// The clock times of each day: none (the day values only), one, or a range.
struct TimeSpan {
    bool any = false;
    std::optional<TimeRange> range;
    std::string oneText;  // the one time, as given
    int oneSeconds = 0;

    int Count() const { return !any ? 0 : range ? range->Count() : 1; }
};

// A whole table: the places, days and times of its rows, and how they are
// written.
struct TablePlan {
    PlaceAxis latitudes;
    PlaceAxis longitudeDiffs;
    DaySpan days;
    TimeSpan times;
    Format format = Format::Text;
    bool sunColumns = false;  // --sun: the sun's three columns in CSV
    // Set by the model: the widest longitude difference a row names, and
    // the model's inputs that JSON names (empty with the table model).
    std::size_t longitudeDiffWidth = 0;
    std::string model, horizon, longitude, zone;
};

// A run of a model, ready to be written.
struct ModelRun {
    TablePlan plan;
    std::unique_ptr<RowSource> source;
};

// The rows of the plan from the source, written to `out` as they are
// computed; messages to `err`. The exit status.
int WriteTable(const TablePlan& plan, RowSource& source, Sink& out, Sink& err);

}  // namespace velmira::cli
