#include "cli/Precise.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Zone.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/NumberError.h"
#include "ephemeris/PreciseModel.h"
#include "precise/PreciseCaptions.h"
#include "timezone/TimeZone.h"

namespace velmira::cli {
namespace {

// Seconds since midnight of a clock text that IsPlausibleClockText took.
int ClockSecondsOf(std::string_view text) {
    // Takes the fields as they come, so the text must have been checked before. 14:30:05 gives 14
    // * 3600 + 30 * 60 + 5 = 52205.
    const ClockFields fields = ReadClockText(text);
    return static_cast<int>(fields.hours) * 3600 + static_cast<int>(fields.minutes) * 60 +
           static_cast<int>(fields.seconds);
}

// The eight characters are written without a terminator, so the string is built from the buffer's
// size.
std::string ClockText(int secondsOfDay) {
    char text[8];
    WriteClockText(secondsOfDay, text);
    return std::string(text, sizeof text);
}

std::string NoEphemerisMessage(const year_month_day& date) {
    return "le effemeridi non danno i valori del " + DateText(date) + " (fuori dal calendario che ERFA tratta)";
}

// The captions of the model's answer, kept with their numbers, as a row
// gives them.
template <std::size_t N>
struct KeptCaptions {
    std::array<std::string, N> texts;
    std::array<std::string_view, N> views{};
    std::array<std::optional<double>, N> values{};

    // False when the model had no answer, or one with a number that no
    // caption can show.
    template <class Answer, class CaptionsOf>
    bool Keep(const std::optional<Answer>& answer, CaptionsOf captionsOf) {
        if (!answer) return false;
        try {
            auto captions = captionsOf(*answer);
            for (std::size_t i = 0; i < N; ++i) {
                texts[i] = std::move(captions.Texts[i]);
                views[i] = texts[i];
            }
            values = captions.Values;
        } catch (const NumberError&) {
            return false;
        }
        return true;
    }
};

// The rows of one zone and longitude: for each latitude the ephemeris
// there, a date's day values, then each instant's seven systems, with the
// captions the window's text builders make of the same kind of numbers.
class PreciseRows : public RowSource {
public:
    PreciseRows(const Options& options, std::optional<ephemeris::WallClock> nowClock)
        : zone_(options.zone),
          longitude_(*options.longitude),
          longitudeDegrees_(options.longitudeDegrees),
          horizon_(options.horizon),
          nowClock_(nowClock) {}

    DayRow DayRowOf(const TablePlace& place, const TableDay& day) override {
        StartPlace(*place.latitudeValue);
        date_ = *day.date;
        const ZoneDate zoneDate = DateInZone(zone_, date_);
        if (zoneDate.Status == ZoneStatus::Skipped) return NoRow<DayRow>(RowStatus::Skipped);
        const auto offset = static_cast<double>(zoneDate.StandardOffsetSeconds);
        if (zoneDate.Status != ZoneStatus::Ok || !day_.Keep(model_->DayOn(date_, offset), DayCaptionsOf)) {
            return NoRow<DayRow>(RowStatus::Failed, Fail(NoEphemerisMessage(date_)));
        }
        longitudeDiff_ = LongitudeDiffText(longitude_, zoneDate.StandardOffsetSeconds);
        return {RowStatus::Shown, longitudeDiff_, &day_.views, &day_.values, {}};
    }

    // With --now alone the row's instant is the one read, also in an hour
    // that the end of summer time repeats.
    MomentRow MomentRowAt(const TableTime& time, bool withSun) override {
        ephemeris::WallClock clock;
        if (nowClock_) {
            clock = *nowClock_;
        } else {
            const ZoneTime t = ZoneClockToUtc(zone_, date_, time.seconds);
            if (t.Status == ZoneStatus::Skipped) return NoRow<MomentRow>(RowStatus::Skipped);
            if (t.Status == ZoneStatus::Ambiguous) return NoRow<MomentRow>(RowStatus::Repeated);
            if (t.Status != ZoneStatus::Ok) return FailedMoment(date_);
            clock = ephemeris::WallClock{date_, static_cast<double>(time.seconds),
                                         static_cast<double>(t.StandardOffsetSeconds),
                                         static_cast<double>(t.SummerOffsetSeconds)};
        }
        const std::optional<ephemeris::PreciseMoment> moment = model_->MomentAt(clock);
        if (!moment_.Keep(moment, MomentCaptionsOf)) return FailedMoment(clock.Date);
        MomentRow row{RowStatus::Shown, &moment_.views, &moment_.values, {}, {}};
        if (withSun) {
            // From the sun's apparent place and the apparent sidereal time,
            // seen from the centre of the earth.
            const ephemeris::SunSeen sun = ephemeris::SunSeenFrom(moment->SkyAtInstant, place_);
            row.sun = {sun.HourAngle, sun.Altitude, sun.Azimuth};
        }
        return row;
    }

private:
    // The ephemeris at a latitude, again only when it differs from the last.
    void StartPlace(double latitude) {
        if (model_ && latitude == place_.Latitude) return;
        place_ = ephemeris::Place{latitude, longitudeDegrees_};
        model_.emplace(place_, horizon_);
    }

    std::string_view Fail(std::string message) {
        error_ = std::move(message);
        return error_;
    }
    MomentRow FailedMoment(const year_month_day& date) {
        return NoRow<MomentRow>(RowStatus::Failed, Fail(NoEphemerisMessage(date)));
    }

    std::string zone_;
    Decimal longitude_;
    double longitudeDegrees_;
    ephemeris::Horizon horizon_;
    std::optional<ephemeris::WallClock> nowClock_;
    ephemeris::Place place_{};
    std::optional<ephemeris::PreciseModel> model_;
    year_month_day date_{};
    KeptCaptions<kDayDisplays> day_;
    KeptCaptions<kTimeDisplays> moment_;
    std::string longitudeDiff_;
    std::string error_;
};

// --now: the instant of the system clock, as the zone's clocks show it.
struct ZoneNow {
    // Used as the day only when the options name no date.
    year_month_day date;
    std::optional<ephemeris::WallClock> clock;  // when it is the rows' time
    // Set together with clock, otherwise empty.
    std::string text;
};

std::variant<Refusal, ZoneNow> ReadZoneNow(const Options& options, const std::function<LocalNow()>& now) {
    const LocalNow reading = now();
    if (!reading.utcSeconds) {
        return Refusal{kExitFailed, "--now: impossibile leggere l'istante dell'orologio di sistema"};
    }
    const ZoneClock clock = UtcToZoneClock(options.zone, *reading.utcSeconds);
    // An unknown zone is the user's input and exits as such; an unreadable or out-of-range system
    // clock exits as a failure.
    if (clock.Status == ZoneStatus::UnknownZone) return Refusal{kExitBadInput, UnknownZoneMessage(options.zone)};
    if (clock.Status != ZoneStatus::Ok) {
        return Refusal{kExitFailed, "--now: l'istante dell'orologio di sistema è fuori dagli anni 1-9999"};
    }
    ZoneNow zoneNow{clock.Date, std::nullopt, {}};
    // An explicit time or range takes precedence, and then --now supplies no more than the date.
    if (!options.time && !options.range) {
        zoneNow.clock = ephemeris::WallClock{clock.Date, static_cast<double>(clock.ClockSeconds),
                                             static_cast<double>(clock.StandardOffsetSeconds),
                                             static_cast<double>(clock.SummerOffsetSeconds)};
        zoneNow.text = ClockText(clock.ClockSeconds);
    }
    return zoneNow;
}

// One clock time on one date names one instant: a time that the zone's
// clocks skip or repeat that day is refused.
std::optional<Refusal> CheckOneInstant(const Options& options, const year_month_day& date, int seconds) {
    const ZoneTime t = ZoneClockToUtc(options.zone, date, seconds);
    const std::string where = "--time: " + Quoted(*options.time);
    const std::string on = " il " + DateText(date) + " nel fuso " + Quoted(options.zone);
    if (t.Status == ZoneStatus::Skipped) {
        return Refusal{kExitBadInput, where + " non esiste" + on +
                                          ": gli orologi passano all'ora legale e saltano quell'ora (indicare un'ora "
                                          "prima o dopo il salto)"};
    }
    if (t.Status == ZoneStatus::Ambiguous) {
        return Refusal{kExitBadInput, where + " ricorre due volte" + on +
                                          ": gli orologi tornano all'ora solare e ripetono quell'ora, e non si sa "
                                          "quale delle due si intende"};
    }
    // Other statuses pass here; the same conversion in PreciseRows::At turns them into a Failed
    // row.
    return std::nullopt;
}

}  // namespace

std::variant<Refusal, ModelRun> PlanEphemerisModel(const Options& options, const std::function<LocalNow()>& now) {
    std::optional<ZoneNow> zoneNow;
    if (options.now) {
        auto reading = ReadZoneNow(options, now);
        if (auto* refusal = std::get_if<Refusal>(&reading)) return std::move(*refusal);
        zoneNow = std::get<ZoneNow>(std::move(reading));
    }
    const year_month_day first = options.dateFrom ? *options.dateFrom : options.date ? *options.date : zoneNow->date;
    const year_month_day last = options.dateTo ? *options.dateTo : first;
    if (YearOf(first) < 1) {
        return Refusal{kExitBadInput, std::string(options.dateFrom ? "--date-from" : "--date") + ": " +
                                          DateText(first) + " è prima dell'anno 1, il primo che i fusi orari trattano"};
    }
    const std::variant<Refusal, int> offset = FirstStandardOffset(options.zone, first, options.dateFrom.has_value(),
                                                                  options.dateFrom ? "--date-from" : "--date");
    if (const auto* refusal = std::get_if<Refusal>(&offset)) return *refusal;
    const int firstOffset = std::get<int>(offset);
    const int oneSeconds = options.time ? ClockSecondsOf(*options.time) : 0;
    if (options.time && !options.dateFrom) {
        if (auto refusal = CheckOneInstant(options, first, oneSeconds)) return std::move(*refusal);
    }

    ModelRun run;
    TablePlan& plan = run.plan;
    plan.latitudes = PlaceAxis{options.latitude, options.latitudes};
    // The longitude differences of the first and the last date: the same
    // unless the zone changed its standard time in between.
    plan.longitudeDiffWidth = std::max(
        LongitudeDiffText(*options.longitude, firstOffset).size(),
        LongitudeDiffText(*options.longitude, StandardOffsetOnDate(options.zone, last).value_or(firstOffset)).size());
    plan.days = DaySpan{{}, first, last, options.dateFrom.has_value(), false};
    plan.times.any = options.time || options.range || options.now;
    plan.times.range = options.range;
    plan.times.oneText = options.time ? *options.time : zoneNow ? zoneNow->text : "";
    plan.times.oneSeconds = oneSeconds;
    plan.format = options.format;
    plan.sunColumns = options.sun;
    plan.model = "ephemeris";
    plan.horizon = options.horizon == ephemeris::Horizon::Almanac ? "almanac" : "geometric";
    plan.longitude = DecimalText(*options.longitude, options.longitude->decimals);
    plan.zone = options.zone;
    run.source = std::make_unique<PreciseRows>(options, zoneNow ? zoneNow->clock : std::nullopt);
    return run;
}
}  // namespace velmira::cli
