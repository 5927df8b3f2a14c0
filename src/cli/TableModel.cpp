#include "cli/TableModel.h"

#include <optional>
#include <variant>

#include "cli/Zone.h"
#include "core/ClockText.h"
#include "core/DateList.h"

namespace velmira::cli {
namespace {

class TableRows : public RowSource {
public:
    bool StartPlace(std::string_view latitude, std::string_view longitudeDiff) override {
        longitudeDiff_ = longitudeDiff;
        displays_.StartPlace(latitude, longitudeDiff);
        return true;
    }
    DayStart StartDay(const TableDay& day) override {
        return displays_.StartDay(day.label, day.index) ? DayStart::Started : DayStart::Failed;
    }
    std::string_view LongitudeDiff() const override { return longitudeDiff_; }
    const DayCaptionTexts& Day() const override { return displays_.Day(); }
    const DayNumbers& DayValues() const override { return displays_.DayValues(); }
    Moment At(const TableTime& time) override {
        const bool shown = time.written ? displays_.AtClock(ClockFieldsOf(time.seconds)) : displays_.AtTime(time.text);
        return shown ? Moment::Shown : Moment::Failed;
    }
    const TimeCaptionTexts& Times() const override { return displays_.Times(); }
    const TimeNumbers& TimeValues() const override { return displays_.TimeValues(); }
    SunNumbers SunValues() const override { return displays_.SunValues(); }
    const std::string& Error() const override { return displays_.Error(); }

private:
    std::string_view longitudeDiff_;
    Displays displays_;
};

// Today as the system clock tells it: the date, and the time of day when
// --now gives the rows' time.
struct Today {
    year_month_day date;
    std::string time;
};

std::variant<Refusal, Today> ReadToday(const Options& options, const std::function<LocalNow()>& now) {
    const LocalNow reading = now();
    if (options.now && IsLeapDay(reading.date)) {
        return Refusal{kExitBadInput,
                       "--now: oggi è il 29 febbraio, che non è nell'elenco dei giorni: "
                       "usare --day 28-FEB oppure --day 01-MAR"};
    }
    const bool needsClock = options.now && !options.time && !options.range;
    if (!reading.date.ok() || DateLabel(MonthOf(reading.date), DayOf(reading.date)).empty() ||
        (needsClock && !IsPlausibleClockText(reading.timeText))) {
        return Refusal{kExitFailed, "--now: impossibile leggere la data e l'ora dell'orologio di sistema"};
    }
    return Today{reading.date, needsClock ? reading.timeText : ""};
}

}  // namespace

std::variant<Refusal, ModelRun> PlanTableModel(Options& options, const std::function<LocalNow()>& now) {
    // Today, read once: for --now, and for the zone's offset of a --day.
    std::optional<Today> today;
    if (options.now || (options.longitude && !options.date && !options.dateFrom)) {
        auto reading = ReadToday(options, now);
        if (auto* refusal = std::get_if<Refusal>(&reading)) return std::move(*refusal);
        today = std::get<Today>(std::move(reading));
        if (options.now) options.dayLabel.assign(DateLabel(MonthOf(today->date), DayOf(today->date)));
    }

    ModelRun run;
    TablePlan& plan = run.plan;
    plan.latitudes = PlaceAxis{options.latitude, options.latitudes};
    plan.longitudeDiffs = PlaceAxis{options.longitudeDiff, options.longitudeDiffs};
    if (options.longitude) {
        const year_month_day first = options.dateFrom ? *options.dateFrom : options.date ? *options.date : today->date;
        const std::variant<Refusal, int> offset =
            FirstStandardOffset(options.zone, first, options.dateFrom.has_value(), options.date ? "--date" : "--day");
        if (const auto* refusal = std::get_if<Refusal>(&offset)) return *refusal;
        plan.longitudeDiffs.text = LongitudeDiffText(*options.longitude, std::get<int>(offset));
    }
    plan.longitudeDiffWidth = plan.longitudeDiffs.Width();

    plan.days.label = options.dayLabel;
    std::optional<year_month_day> date = options.date;
    if (options.now) date = today->date;
    plan.days.from = options.dateFrom ? options.dateFrom : date;
    plan.days.to = options.dateTo ? options.dateTo : date;
    plan.days.range = options.dateFrom.has_value();
    plan.days.skipLeapDay = true;

    plan.times.any = options.time || options.range || options.now;
    plan.times.range = options.range;
    plan.times.oneText = options.time ? *options.time : today ? today->time : "";
    plan.format = options.format;
    plan.sunColumns = options.sun;
    run.source = std::make_unique<TableRows>();
    return run;
}

}  // namespace velmira::cli
