#pragma once
// The outputs of velmira-cli, written row by row as the rows are computed.
//
// One place and one day, as the companion has always printed them:
// text: the day values one to a line, title then caption, the captions
// aligned in one column; then for one moment a blank line and the seven
// time systems the same way, or for a range of times a blank line and a
// table with the seven titles as header and one row per time, columns two
// spaces apart.
// csv (RFC 4180, CRLF), with a time: a header row, then one row per time:
// the time, the six day values, the seven time systems.
// json: {"input": {"lat", "lon_diff", "day"}, "day": {...}, "times": [{...}]},
// "times" left out without a time; beside the captions of "day" and of each
// time, their numbers in a "values" object, a time's ending with the sun's
// hour_angle, altitude and azimuth (SunNumbers). With the ephemeris model "input"
// also names the date, the longitude, the zone, the model and the horizon.
//
// A table (ranges of days, grids of places, or CSV without a time): one row
// per place, day and time, each naming its date (when the days are dates),
// day, latitude and longitude difference; a header line in text and CSV,
// {"rows": [...]} in JSON, each row with a "values" object beside its captions
// (with the ephemeris model {"input": {...}, "rows": [...]}).
//
// CSV with --sun: after the time systems of a row, the sun's hour_angle,
// altitude and azimuth, in degrees with six decimals (empty where absent).
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Displays.h"
#include "cli/Options.h"

namespace velmira::cli {

// Where bytes go, in order.
class Sink {
public:
    enum class Status { Ok, Closed, Failed };  // Closed: the reader has gone
    virtual ~Sink() = default;
    virtual Status Write(std::string_view bytes) = 0;
    // The system's reason for the last failure (an errno value), 0 when none is known.
    virtual int Error() const { return 0; }
};

// Everything written, kept in memory.
class StringSink : public Sink {
public:
    Status Write(std::string_view bytes) override {
        text.append(bytes);
        return Status::Ok;
    }
    std::string text;
};

// The text of the rows, handed to a sink a large piece at a time.
class OutputBuffer {
public:
    explicit OutputBuffer(Sink& sink) : sink_(sink) { text_.reserve(kPiece + kPiece / 4); }
    std::string& Text() { return text_; }
    // Hands the text over once it is large; false once the sink takes no more.
    bool RowDone() { return text_.size() < kPiece || Flush(); }
    bool Flush();
    Sink::Status Status() const { return status_; }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    Sink& sink_;
    std::string text_;
    Sink::Status status_ = Sink::Status::Ok;
};

// What names a row of a table.
struct RowNames {
    std::string_view date;  // "2026-06-21", or empty when the days are labels
    std::string_view day;   // "21-GIU"
    std::string_view latitude;
    std::string_view longitudeDiff;
};

enum class Layout {
    OnePlaceOneDay,  // the companion's outputs for one place and one day
    Table,           // a row per place, day and time
};

struct TableShape {
    Layout layout = Layout::Table;
    Format format = Format::Text;
    bool dates = false;       // the days are dates: the rows name them
    bool times = false;       // the rows hold the seven time systems at a time
    bool oneMoment = false;   // one place and one day: a single time, not a range
    bool sunColumns = false;  // CSV: the sun's three columns after the time systems
    std::size_t latitudeWidth = 0;
    std::size_t longitudeDiffWidth = 0;
    // The ephemeris model's inputs, which JSON names: "ephemeris", the
    // horizon, the longitude and the zone. Empty with the table model.
    std::string_view model, horizon, longitude, zone;
};

// Writes the rows into the buffer, in the shape's layout and format.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    // A place and a day: their values, before any of their moments. In a
    // table without times, this is a row.
    virtual void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) = 0;
    // A moment of the place and day last given, and the sun then (for JSON,
    // and CSV with the sun's columns; otherwise not computed).
    virtual void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                        const SunNumbers& sun) = 0;
    // After the last row.
    virtual void End() = 0;
};

// For the text of one place and one day with a range of times: the widths
// of the seven columns, which the widest caption of each sets.
using TimeWidths = std::array<std::size_t, kTimeDisplays>;
TimeWidths TitleWidths();
void Widen(TimeWidths& widths, const TimeCaptionTexts& times);

std::unique_ptr<RowWriter> MakeRowWriter(const TableShape& shape, OutputBuffer& out, const TimeWidths& widths);

// One CSV field as RFC 4180 wants it: quoted when it holds a comma, a
// double quote, CR or LF, with its double quotes doubled.
void AppendCsvField(std::string& out, std::string_view text);
// A JSON string literal of UTF-8 text.
void AppendJsonString(std::string& out, std::string_view text);
// The sun's columns of a CSV header, or of a row: ",hour_angle,altitude,azimuth".
void AppendSunHeader(std::string& out);
void AppendSunFields(std::string& out, const SunNumbers& sun);
// A JSON number, the shortest text that reads back as the same double; null
// for none.
void AppendJsonNumber(std::string& out, const std::optional<double>& value);

}  // namespace velmira::cli
