#include "cli/TableWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "cli/CsvOutput.h"
#include "cli/Exit.h"
#include "cli/JsonOutput.h"
#include "cli/Options.h"
#include "cli/TextOutput.h"
#include "core/DateList.h"

namespace velmira::cli {
namespace {

enum class LoopEnd { Done, Stopped, Failed };

// The label of a date in the window's list, and "29-FEB" for the day the
// list has not.
std::string_view DayLabelOf(const year_month_day& date) {
    if (IsLeapDay(date)) return "29-FEB";
    return DateLabel(MonthOf(date), DayOf(date));
}

// The days of a span, one after another. The first kListed of them are
// listed once, with their labels and date texts, for every place of the
// table: the year table of bench/table.sh misses its goal (0.05 x hdate)
// when each place works them out again (0.052 in the medians of 15
// rounds, 0.048 with the list; 67.1 million instructions against 58.4).
class DayList {
public:
    explicit DayList(const DaySpan& days) : days_(days) {
        if (!days.from) return;
        for (rest_ = std::chrono::sys_days{*days.from}; rest_ <= Last() && listed_.size() < kListed;
             rest_ += std::chrono::days{1}) {
            if (const std::optional<Day> day = DayAt(rest_)) listed_.push_back(*day);
        }
    }

    // Calls each(day) for each day of the span, while it returns true;
    // false when it stopped.
    template <class Each>
    bool ForEach(Each&& each) const {
        if (!days_.from) return each(TableDay{days_.label, nullptr, {}});
        for (const Day& day : listed_) {
            if (!each(day.Table())) return false;
        }
        for (std::chrono::sys_days at = rest_; at <= Last(); at += std::chrono::days{1}) {
            const std::optional<Day> day = DayAt(at);
            if (day && !each(day->Table())) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kListed = 4096;  // eleven years
    struct Day {
        year_month_day date;
        std::string_view label;
        char text[10];
        TableDay Table() const { return {label, &date, std::string_view(text, sizeof text)}; }
    };

    std::chrono::sys_days Last() const { return std::chrono::sys_days{*days_.to}; }
    // The day of a date, or none for a leap day that the span skips.
    std::optional<Day> DayAt(std::chrono::sys_days at) const {
        const year_month_day date{at};
        if (days_.skipLeapDay && IsLeapDay(date)) return std::nullopt;
        Day day{date, DayLabelOf(date), {}};
        WriteDateText(date, day.text);
        return day;
    }

    const DaySpan& days_;
    std::vector<Day> listed_;
    std::chrono::sys_days rest_{};  // the first date past the listed ones
};

// The clock times of a day, one after another.
class Times {
public:
    explicit Times(const TimeSpan& span) : span_(span) {}
    int Count() const { return span_.Count(); }
    TableTime At(int k) {
        if (!span_.range) return {span_.oneText, span_.oneSeconds};
        const int seconds = span_.range->At(k);
        WriteClockText(seconds, text_);
        return {std::string_view(text_, sizeof text_), seconds, true};
    }

private:
    const TimeSpan& span_;
    char text_[8];
};

TableShape ShapeOf(const TablePlan& plan) {
    TableShape shape;
    shape.format = plan.format;
    shape.sunColumns = plan.sunColumns;
    const bool onePlaceOneDay = !plan.latitudes.grid && !plan.longitudeDiffs.grid && !plan.days.range;
    shape.layout =
        onePlaceOneDay && (plan.times.any || plan.format != Format::Csv) ? Layout::OnePlaceOneDay : Layout::Table;
    shape.dates = plan.days.from.has_value();
    shape.times = plan.times.any;
    shape.oneMoment = !plan.times.range;
    shape.latitudeWidth = plan.latitudes.Width();
    shape.longitudeDiffWidth = plan.longitudeDiffWidth;
    shape.model = plan.model;
    shape.horizon = plan.horizon;
    shape.longitude = plan.longitude;
    shape.zone = plan.zone;
    return shape;
}

// The writer of the shape's layout and format.
std::unique_ptr<RowWriter> MakeRowWriter(const TableShape& shape, OutputBuffer& out, const TimeWidths& widths) {
    if (shape.layout == Layout::OnePlaceOneDay) {
        switch (shape.format) {
            case Format::Text: return std::make_unique<TextOneDay>(out, shape.oneMoment, widths);
            case Format::Csv: return std::make_unique<CsvOneDay>(out, shape.sunColumns);
            case Format::Json: return std::make_unique<JsonOneDay>(out, shape);
        }
    }
    switch (shape.format) {
        case Format::Text: return std::make_unique<TextTable>(out, shape);
        case Format::Csv: return std::make_unique<CsvTable>(out, shape);
        case Format::Json: return std::make_unique<JsonTable>(out, shape);
    }
    return nullptr;
}

// The place of a table at the i-th latitude and j-th longitude difference.
class PlaceAt {
public:
    PlaceAt(const TablePlan& plan, std::uint64_t i, std::uint64_t j)
        : latitude_(plan.latitudes.TextAt(i)), longitudeDiff_(plan.longitudeDiffs.TextAt(j)) {
        // The value of a grid's latitude from its decimal, not from its text.
        if (plan.latitudes.grid) {
            latitudeValue_ = ValueOf(plan.latitudes.grid->At(i));
        } else if (const std::optional<Decimal> one = ParseDecimal(latitude_)) {
            latitudeValue_ = ValueOf(*one);
        }
    }
    TablePlace Place() const { return {latitude_, longitudeDiff_, latitudeValue_}; }

private:
    std::string latitude_, longitudeDiff_;
    std::optional<double> latitudeValue_;
};

// The text of one day's range of times lines its columns up with the
// widest caption of each, found by a first pass over the day. The error
// when a value cannot be had.
std::optional<std::string> WidenOverTheDay(const TablePlan& plan, RowSource& source, TimeWidths& widths) {
    const PlaceAt place(plan, 0, 0);
    std::optional<std::string> error;
    DayList(plan.days).ForEach([&](const TableDay& day) {
        const DayRow row = source.DayRowOf(place.Place(), day);
        if (row.status == RowStatus::Failed) error.emplace(row.error);
        if (row.status != RowStatus::Shown) return !error;
        Times times(plan.times);
        for (int k = 0; k < times.Count() && !error; ++k) {
            const MomentRow moment = source.MomentRowAt(times.At(k), false);
            if (moment.status == RowStatus::Failed) error.emplace(moment.error);
            if (moment.status == RowStatus::Shown) Widen(widths, *moment.captions);
        }
        return !error;
    });
    return error;
}

// Writes the rows, while the reader takes them.
class RowLoop {
public:
    RowLoop(const TablePlan& plan, RowSource& source, OutputBuffer& buffer, RowWriter& writer)
        : plan_(plan),
          source_(source),
          buffer_(buffer),
          writer_(writer),
          days_(plan.days),
          withSun_(plan.format == Format::Json || plan.sunColumns) {}

    LoopEnd Run() {
        for (std::uint64_t i = 0; i < plan_.latitudes.Count() && outcome_ == LoopEnd::Done; ++i) {
            for (std::uint64_t j = 0; j < plan_.longitudeDiffs.Count() && outcome_ == LoopEnd::Done; ++j) {
                const PlaceAt place(plan_, i, j);
                days_.ForEach([&](const TableDay& day) { return Day(place.Place(), day); });
            }
        }
        return outcome_;
    }

    std::uint64_t skipped = 0, repeated = 0;
    std::vector<std::string> skippedDays;  // the dates, each once
    std::string error;                     // when Failed

private:
    void NoteSkipped(const TableDay& day) {
        if (std::find(skippedDays.begin(), skippedDays.end(), day.dateText) == skippedDays.end()) {
            skippedDays.emplace_back(day.dateText);
        }
    }

    bool Day(const TablePlace& place, const TableDay& day) {
        const DayRow row = source_.DayRowOf(place, day);
        switch (row.status) {
            case RowStatus::Shown: break;
            case RowStatus::Failed: return Fail(row.error);
            default: NoteSkipped(day); return true;
        }
        writer_.Day(RowNames{day.dateText, day.label, place.latitude, row.longitudeDiff}, *row.captions, *row.values);
        if (!plan_.times.any && !buffer_.RowDone()) outcome_ = LoopEnd::Stopped;
        Times times(plan_.times);
        for (int k = 0; k < times.Count() && outcome_ == LoopEnd::Done; ++k) Moment(times.At(k));
        return outcome_ == LoopEnd::Done;
    }

    void Moment(const TableTime& time) {
        const MomentRow row = source_.MomentRowAt(time, withSun_);
        switch (row.status) {
            case RowStatus::Shown: break;
            case RowStatus::Failed: Fail(row.error); return;
            case RowStatus::Skipped: ++skipped; return;
            case RowStatus::Repeated: ++repeated; return;
        }
        writer_.Moment(time.text, *row.captions, *row.values, row.sun);
        if (!buffer_.RowDone()) outcome_ = LoopEnd::Stopped;
    }

    bool Fail(std::string_view message) {
        error.assign(message);
        outcome_ = LoopEnd::Failed;
        return false;
    }

    const TablePlan& plan_;
    RowSource& source_;
    OutputBuffer& buffer_;
    RowWriter& writer_;
    DayList days_;
    bool withSun_;  // the sun's values, computed only for the outputs that hold them
    LoopEnd outcome_ = LoopEnd::Done;
};

}  // namespace

int WriteTable(const TablePlan& plan, RowSource& source, Sink& out, Sink& err) {
    const TableShape shape = ShapeOf(plan);
    TimeWidths widths = TitleWidths();
    if (shape.layout == Layout::OnePlaceOneDay && shape.format == Format::Text && plan.times.range) {
        if (const std::optional<std::string> error = WidenOverTheDay(plan, source, widths)) {
            return Refused(err, kExitFailed, *error);
        }
    }
    if (plan.days.range && plan.days.skipLeapDay && HasLeapDay(*plan.days.from, *plan.days.to)) {
        Message(err, "nota: il 29 febbraio non è nell'elenco dei giorni, e l'intervallo di date lo salta");
    }

    OutputBuffer buffer(out);
    const std::unique_ptr<RowWriter> writer = MakeRowWriter(shape, buffer, widths);
    RowLoop loop(plan, source, buffer, *writer);
    const LoopEnd outcome = loop.Run();
    if (outcome == LoopEnd::Failed) {
        // What was computed since the output was last handed on is dropped:
        // a short table fails with nothing on standard output.
        return Refused(err, kExitFailed, loop.error);
    }
    if (outcome == LoopEnd::Done) {
        writer->End();
        buffer.Flush();
        if (!loop.skippedDays.empty()) {
            std::string dates;
            for (const std::string& date : loop.skippedDays) dates += (dates.empty() ? "" : ", ") + date;
            Message(err, "nota: i giorni che gli orologi del fuso " + Quoted(plan.zone) +
                             " saltano interi non hanno righe (" + dates + ")");
        }
        if (loop.skipped + loop.repeated > 0) {
            Message(err,
                    "nota: le ore dell'orologio che il cambio dell'ora legale salta o ripete non hanno righe "
                    "(saltate: " +
                        std::to_string(loop.skipped) + ", ripetute: " + std::to_string(loop.repeated) + ")");
        }
    }
    return Written(buffer.Status(), out, err);
}

}  // namespace velmira::cli
