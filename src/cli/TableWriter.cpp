#include "cli/TableWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "cli/Exit.h"
#include "cli/Options.h"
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

// The days of a span, as each place of a table goes over them: worked out
// on the first pass and kept for the next ones, up to kKeptDays of them
// (a few years; the rest are worked out again on each pass).
class DayList {
public:
    explicit DayList(const DaySpan& days) : days_(days) {}

    // Calls each(day) for each day of the span, while it returns true;
    // false when it stopped.
    template <class Each>
    bool ForEach(Each&& each) {
        if (!days_.from) return each(TableDay{days_.label, nullptr, {}, 0});
        const std::chrono::sys_days last{*days_.to};
        std::size_t index = 0;
        for (std::chrono::sys_days at{*days_.from}; at <= last; at += std::chrono::days{1}) {
            KeptDay fresh;
            const KeptDay* day = &fresh;
            if (index < kept_.size()) {
                // A kept day stands for its date: the leap days skipped are not kept.
                day = &kept_[index];
                at = day->at;
            } else {
                const year_month_day date{at};
                if (days_.skipLeapDay && IsLeapDay(date)) continue;
                fresh = KeptDay{at, date, DayLabelOf(date), {}};
                WriteDateText(date, fresh.text);
                if (kept_.size() == index && index < kKeptDays) kept_.push_back(fresh);
            }
            if (!each(TableDay{day->label, &day->date, std::string_view(day->text, sizeof day->text), index++}))
                return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kKeptDays = 4096;
    struct KeptDay {
        std::chrono::sys_days at;
        year_month_day date;
        std::string_view label;
        char text[10];
    };

    const DaySpan& days_;
    std::vector<KeptDay> kept_;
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

// The text of one day's range of times lines its columns up with the
// widest caption of each, found by a first pass over the day. False, with
// the source's error, when a value cannot be had.
bool WidenOverTheDay(const TablePlan& plan, RowSource& source, TimeWidths& widths) {
    const std::string latitude = plan.latitudes.TextAt(0);
    const std::string longitudeDiff = plan.longitudeDiffs.TextAt(0);
    if (!source.StartPlace(latitude, longitudeDiff)) return false;
    return DayList(plan.days).ForEach([&](const TableDay& day) {
        const RowSource::DayStart start = source.StartDay(day);
        if (start == RowSource::DayStart::Failed) return false;
        if (start == RowSource::DayStart::Skipped) return true;
        Times times(plan.times);
        for (int k = 0; k < times.Count(); ++k) {
            const RowSource::Moment moment = source.At(times.At(k));
            if (moment == RowSource::Moment::Failed) return false;
            if (moment == RowSource::Moment::Shown) Widen(widths, source.Times());
        }
        return true;
    });
}

// Writes the rows, while the reader takes them.
class RowLoop {
public:
    RowLoop(const TablePlan& plan, RowSource& source, OutputBuffer& buffer, RowWriter& writer)
        : plan_(plan), source_(source), buffer_(buffer), writer_(writer), days_(plan.days) {}

    LoopEnd Run() {
        for (std::uint64_t i = 0; i < plan_.latitudes.Count() && outcome_ == LoopEnd::Done; ++i) {
            latitude_ = plan_.latitudes.TextAt(i);
            for (std::uint64_t j = 0; j < plan_.longitudeDiffs.Count() && outcome_ == LoopEnd::Done; ++j) {
                longitudeDiff_ = plan_.longitudeDiffs.TextAt(j);
                if (!source_.StartPlace(latitude_, longitudeDiff_)) return LoopEnd::Failed;
                days_.ForEach([this](const TableDay& day) { return Day(day); });
            }
        }
        return outcome_;
    }

    std::uint64_t skipped = 0, repeated = 0;
    std::vector<std::string> skippedDays;  // the dates, each once

private:
    void NoteSkipped(const TableDay& day) {
        if (std::find(skippedDays.begin(), skippedDays.end(), day.dateText) == skippedDays.end()) {
            skippedDays.emplace_back(day.dateText);
        }
    }

    bool Day(const TableDay& day) {
        switch (source_.StartDay(day)) {
            case RowSource::DayStart::Failed: outcome_ = LoopEnd::Failed; return false;
            case RowSource::DayStart::Skipped: NoteSkipped(day); return true;
            case RowSource::DayStart::Started: break;
        }
        writer_.Day(RowNames{day.dateText, day.label, latitude_, source_.LongitudeDiff()}, source_.Day(),
                    source_.DayValues());
        if (!plan_.times.any && !buffer_.RowDone()) outcome_ = LoopEnd::Stopped;
        Times times(plan_.times);
        for (int k = 0; k < times.Count() && outcome_ == LoopEnd::Done; ++k) Moment(times.At(k));
        return outcome_ == LoopEnd::Done;
    }

    void Moment(const TableTime& time) {
        switch (source_.At(time)) {
            case RowSource::Moment::Failed: outcome_ = LoopEnd::Failed; return;
            case RowSource::Moment::Skipped: ++skipped; return;
            case RowSource::Moment::Repeated: ++repeated; return;
            case RowSource::Moment::Shown: break;
        }
        writer_.Moment(time.text, source_.Times(), source_.TimeValues(), SunOf());
        if (!buffer_.RowDone()) outcome_ = LoopEnd::Stopped;
    }

    // The sun's values, computed only for the outputs that hold them.
    SunNumbers SunOf() const {
        return plan_.format == Format::Json || plan_.sunColumns ? source_.SunValues() : SunNumbers{};
    }

    const TablePlan& plan_;
    RowSource& source_;
    OutputBuffer& buffer_;
    RowWriter& writer_;
    DayList days_;
    std::string latitude_, longitudeDiff_;
    LoopEnd outcome_ = LoopEnd::Done;
};

}  // namespace

int WriteTable(const TablePlan& plan, RowSource& source, Sink& out, Sink& err) {
    const TableShape shape = ShapeOf(plan);
    TimeWidths widths = TitleWidths();
    if (shape.layout == Layout::OnePlaceOneDay && shape.format == Format::Text && plan.times.range &&
        !WidenOverTheDay(plan, source, widths)) {
        return Refused(err, kExitFailed, source.Error());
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
        return Refused(err, kExitFailed, source.Error());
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
