#pragma once
// The outputs of velmira-cli, written row by row as the rows are computed:
// where the bytes go, and what every format's writer is given. Each format
// has its writer and its description: TextOutput.h, CsvOutput.h,
// JsonOutput.h.
//
// A run prints one of two layouts. One place and one day: the day values,
// then the seven time systems at each time asked for. A table (ranges of
// days, grids of places, or CSV without a time): one row per place, day and
// time, each naming its date (when the days are dates), day, latitude and
// longitude difference.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "cli/RowValues.h"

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

}  // namespace velmira::cli
