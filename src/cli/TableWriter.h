#pragma once
// The one loop of velmira-cli: places, then days, then moments, for any
// model. A model gives its rows through a RowSource; WriteTable decides the
// layout and the writer, finds the widths of the text columns, and writes
// the rows as they come, for every model alike.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Dates.h"
#include "cli/Grids.h"
#include "cli/Output.h"
#include "cli/RowSource.h"

namespace velmira::cli {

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
