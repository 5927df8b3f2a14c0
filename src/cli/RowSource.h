#pragma once
// What the rows of a table come from, whatever the model: a place's row on
// a day, and a moment's row. The loop (TableWriter.h) asks; each model
// answers (TableModel.cpp, Precise.cpp).
#include <optional>
#include <string_view>

#include "cli/RowValues.h"
#include "cli/Dates.h"

namespace velmira::cli {

// A place of a table: its latitude and longitude difference as its rows
// name them, and the latitude's value when it is a decimal number (at
// every place of a grid; the one latitude given, when it is one).
struct TablePlace {
    std::string_view latitude;
    std::string_view longitudeDiff;
    std::optional<double> latitudeValue;
};

// A day of a table: its label in the window's list ("21-GIU", "29-FEB"),
// and its date when the days are dates.
struct TableDay {
    std::string_view label;
    const year_month_day* date = nullptr;
    std::string_view dateText;  // "2026-06-21", or empty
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

// Whether a row was had: Skipped for a date that the zone's clocks jump
// over, or a clock time that a change of summer time skips; Repeated for a
// clock time that the change repeats that day (no row either way); Failed
// when its values cannot be had, with the message why.
enum class RowStatus { Shown, Skipped, Repeated, Failed };

// A place's row on a day. When Shown, the longitude difference that names
// it and its values; the captions stay valid until the next call.
struct DayRow {
    RowStatus status = RowStatus::Failed;
    std::string_view longitudeDiff;
    const DayCaptionTexts* captions = nullptr;
    const DayNumbers* values = nullptr;
    std::string_view error;  // when Failed
};

// A moment's row, of the place and day last given.
struct MomentRow {
    RowStatus status = RowStatus::Failed;
    const TimeCaptionTexts* captions = nullptr;
    const TimeNumbers* values = nullptr;
    SunNumbers sun{};        // computed only when asked for
    std::string_view error;  // when Failed
};

// A row that is not shown: Skipped, Repeated, or Failed with its message.
template <class Row>
Row NoRow(RowStatus status, std::string_view error = {}) {
    Row row;
    row.status = status;
    row.error = error;
    return row;
}

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual DayRow DayRowOf(const TablePlace& place, const TableDay& day) = 0;
    // Without `withSun`, `sun` is left empty.
    virtual MomentRow MomentRowAt(const TableTime& time, bool withSun) = 0;
};

}  // namespace velmira::cli
