#include "cli/TableModel.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Messages.h"
#include "cli/Zone.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/LineBreaks.h"
#include "core/Moment.h"
#include "core/Press.h"
#include "core/SunPosition.h"

namespace velmira::cli {
namespace {

// The rows of the table model: for a place and a day, a press of "AVVIA"
// on a record as fresh as a newly started program's, then a moment at each
// clock time, computed by the core as the window's handlers compute them.
class TableRows : public RowSource {
public:
    DayRow DayRowOf(const TablePlace& place, const TableDay& day) override {
        ReadPlace(place.latitude, place.longitudeDiff);
        if (placeFailure_) return FailedDay(placeFailure_->FailedInput);
        const Outcome<PressResult, PressFailure>& date = DatePress(day);
        if (!date) return FailedDay(date.failure().FailedInput);
        press_ = date.value();
        if (const std::optional<PressFailure> failure = PressLatitude(press_, latitude_)) {
            return FailedDay(failure->FailedInput);
        }
        for (std::size_t i = 0; i < kDayDisplays; ++i) dayCaptions_[i] = press_.Captions[i].View();
        momentDay_.reset();
        return {RowStatus::Shown, place.longitudeDiff, &dayCaptions_, &press_.Values, {}};
    }

    MomentRow MomentRowAt(const TableTime& time, bool withSun) override {
        const ClockFields clock = time.written ? ClockFieldsOf(time.seconds) : ReadClockText(time.text);
        if (!momentDay_) momentDay_ = PrepareMomentDay(press_.Day);
        if (const std::optional<Input> failed = ComputeMomentTexts(*momentDay_, clock, moment_)) {
            error_.assign(messages::InputOutOfRange(*failed));
            return NoRow<MomentRow>(RowStatus::Failed, error_);
        }
        for (std::size_t i = 0; i < kTimeDisplays; ++i) timeCaptions_[i] = moment_.Captions[i].View();
        MomentRow row{RowStatus::Shown, &timeCaptions_, &moment_.Values, {}, {}};
        if (withSun) {
            // From the latitude as typed (not mirrored), the day's
            // declination as the window takes it from the table, and the
            // local true solar time.
            const double trueSolarHours = *moment_.Values[static_cast<std::size_t>(TimeSystem::LocalTrue)];
            const SunAngles sun = SunAnglesAt(latitude_, press_.Day.Declination, HourAngleOf(trueSolarHours));
            row.sun = {sun.HourAngle, sun.Altitude, sun.Azimuth};
        }
        return row;
    }

private:
    // The place's two texts, as the window's boxes hand them over, read as
    // numbers as a press reads them (the latitude first), again only when
    // they differ from the last.
    void ReadPlace(std::string_view latitude, std::string_view longitudeDiff) {
        if (placeRead_ && latitude == latitudeText_ && longitudeDiff == longitudeDiffText_) return;
        if (longitudeDiff != longitudeDiffText_) keptDates_.clear();
        placeRead_ = true;
        latitudeText_.assign(latitude);
        longitudeDiffText_.assign(longitudeDiff);
        ToCoreLineBreaks(latitude, typed_);
        const auto latitudeNumber = ReadInput(Input::Latitude, typed_);
        ToCoreLineBreaks(longitudeDiff, typed_);
        const auto longitudeDiffNumber = ReadInput(Input::LongitudeDiff, typed_);
        placeFailure_.reset();
        if (!latitudeNumber) {
            placeFailure_ = latitudeNumber.failure();
        } else if (!longitudeDiffNumber) {
            placeFailure_ = longitudeDiffNumber.failure();
        } else {
            latitude_ = latitudeNumber.value();
            longitudeDiff_ = longitudeDiffNumber.value();
        }
    }

    // The date's part of a day's press, the same at every latitude: kept
    // while the longitude difference stays, one for each label of the date
    // list.
    const Outcome<PressResult, PressFailure>& DatePress(const TableDay& day) {
        const std::optional<std::size_t> at =
            day.date ? DateListIndex(MonthOf(*day.date), DayOf(*day.date)) : DateListIndex(day.label);
        if (!at) {
            otherDate_ = PressDate(SolarDay{}, longitudeDiff_, day.label);
            return *otherDate_;
        }
        if (keptDates_.empty()) keptDates_.resize(kDays);
        std::optional<Outcome<PressResult, PressFailure>>& kept = keptDates_[*at];
        if (!kept) kept = PressDate(SolarDay{}, longitudeDiff_, day.label);
        return *kept;
    }

    DayRow FailedDay(Input input) {
        error_.assign(messages::InputOutOfRange(input));
        return NoRow<DayRow>(RowStatus::Failed, error_);
    }

    std::string latitudeText_, longitudeDiffText_, typed_;
    bool placeRead_ = false;
    double latitude_ = 0, longitudeDiff_ = 0;
    std::optional<PressFailure> placeFailure_;
    // By the label's place in the date list.
    std::vector<std::optional<Outcome<PressResult, PressFailure>>> keptDates_;
    std::optional<Outcome<PressResult, PressFailure>> otherDate_;  // of a text that is no label
    PressResult press_;
    DayCaptionTexts dayCaptions_{};
    std::optional<MomentDay> momentDay_;  // prepared at the day's first moment
    MomentTexts moment_;
    TimeCaptionTexts timeCaptions_{};
    std::string error_;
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
