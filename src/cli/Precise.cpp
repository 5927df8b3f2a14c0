#include "cli/Precise.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/Cli.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/Format.h"
#include "core/NumberError.h"
#include "platform/TimeZone.h"

namespace velmira::cli {
namespace {

constexpr std::string_view kNoEvent = "NON DEF.";
constexpr std::string_view kNoHours = "NON DEFINITO";
constexpr double kSecondsPerHour = 3600;

// Hours brought into the day, as the captions wrap them.
double WithinDay(double hours) { return hours - 24 * std::floor(hours / 24); }

int Refused(Sink& err, int status, std::string_view message) {
    Message(err, message);
    return status;
}

// Seconds since midnight of a clock text that IsPlausibleClockText took.
int ClockSecondsOf(std::string_view text) {
    const ClockFields fields = ReadClockText(text);
    return static_cast<int>(fields.hours) * 3600 + static_cast<int>(fields.minutes) * 60 +
           static_cast<int>(fields.seconds);
}

std::string ClockText(int secondsOfDay) {
    char text[8];
    WriteClockText(secondsOfDay, text);
    return std::string(text, sizeof text);
}

std::string NoEphemerisMessage(const CalendarDate& date) {
    return "le effemeridi non danno i valori del " + date.Text() + " (fuori dal calendario che ERFA tratta)";
}

enum class Outcome { Done, Stopped, Failed };

}  // namespace

std::string DayLabelOf(const CalendarDate& date) {
    if (date.IsLeapDay()) return "29-FEB";
    return std::string(DateLabel(date.month, date.day));
}

bool PreciseDisplays::StartDate(const CalendarDate& date, int standardOffsetSeconds) {
    const std::optional<ephemeris::PreciseDay> day =
        model_.DayOn(std::chrono::year_month_day{date.Days()}, static_cast<double>(standardOffsetSeconds));
    if (!day) {
        error_ = NoEphemerisMessage(date);
        return false;
    }
    try {
        const auto set = [this](DayValue which, std::optional<double> value, std::string text) {
            const auto i = static_cast<std::size_t>(which);
            dayTexts_[i] = std::move(text);
            dayCaptions_[i] = dayTexts_[i];
            dayValues_[i] = value;
        };
        // The signs as the window's captions show them; the equation of
        // time true minus mean solar time.
        set(DayValue::Declination, day->Declination, FormatSigned(day->Declination > 0 ? "+" : "-", day->Declination));
        set(DayValue::EquationOfTime, day->EquationOfTime,
            FormatSigned(day->EquationOfTime < 0 ? "-" : "+", day->EquationOfTime));
        set(DayValue::LongitudeCorrection, day->LongitudeCorrection,
            FormatSigned(day->LongitudeCorrection > 0 ? "+" : "-", day->LongitudeCorrection));
        const auto event = [&](DayValue which, std::optional<double> hours) {
            if (hours)
                set(which, WithinDay(*hours), FormatHours(HoursMember::Day, *hours));
            else
                set(which, std::nullopt, std::string(kNoEvent));
        };
        event(DayValue::Sunrise, day->Sunrise);
        event(DayValue::Transit, day->Transit);
        event(DayValue::Sunset, day->Sunset);
    } catch (const NumberError&) {
        error_ = NoEphemerisMessage(date);
        return false;
    }
    return true;
}

bool PreciseDisplays::AtClock(const ephemeris::WallClock& clock) {
    const CalendarDate date = CalendarDate::Of(std::chrono::sys_days{clock.Date});
    const std::optional<ephemeris::PreciseMoment> m = model_.MomentAt(clock);
    if (!m) {
        error_ = NoEphemerisMessage(date);
        return false;
    }
    try {
        const auto set = [this](TimeSystem which, std::optional<double> value, std::string text) {
            const auto i = static_cast<std::size_t>(which);
            timeTexts_[i] = std::move(text);
            timeCaptions_[i] = timeTexts_[i];
            timeValues_[i] = value;
        };
        const auto continuous = [&](TimeSystem which, double seconds) {
            set(which, WithinDay(seconds / kSecondsPerHour), FormatSeconds(seconds));
        };
        continuous(TimeSystem::ZoneMean, m->ZoneMeanSeconds);
        continuous(TimeSystem::LocalMean, m->LocalMeanSeconds);
        continuous(TimeSystem::LocalTrue, m->LocalTrueSeconds);
        continuous(TimeSystem::Sidereal, m->SiderealSeconds);
        const auto counted = [&](TimeSystem which, std::optional<double> hours) {
            if (hours)
                set(which, *hours, FormatHours(HoursMember::Live, *hours));
            else
                set(which, std::nullopt, std::string(kNoHours));
        };
        counted(TimeSystem::Italian, m->ItalianHours);
        counted(TimeSystem::Babylonian, m->BabylonianHours);
        if (m->Temporary) {
            std::string text = FormatHours(HoursMember::Live, m->Temporary->Hours);
            text += m->Temporary->Daytime ? " di GIORNO" : " di NOTTE";
            set(TimeSystem::Temporary, m->Temporary->Hours, std::move(text));
        } else {
            set(TimeSystem::Temporary, std::nullopt, std::string(kNoHours));
        }
    } catch (const NumberError&) {
        error_ = NoEphemerisMessage(date);
        return false;
    }
    return true;
}

int RunPrecise(Options& options, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    const std::string& zone = options.zone;
    const bool hasTime = options.time || options.range || options.now;

    // --now: the instant of the system clock, as the zone's clocks show it.
    // Without a time it is the row's instant itself, also in an hour that
    // the end of summer time repeats.
    std::optional<CalendarDate> today;
    std::optional<ephemeris::WallClock> nowClock;
    std::string nowText;
    if (options.now) {
        const LocalNow reading = now();
        if (!reading.utcSeconds) {
            return Refused(err, kExitFailed, "--now: impossibile leggere l'istante dell'orologio di sistema");
        }
        const ZoneClock clock = UtcToZoneClock(zone, *reading.utcSeconds);
        if (clock.Status == ZoneStatus::UnknownZone) return Refused(err, kExitBadInput, UnknownZoneMessage(zone));
        if (clock.Status != ZoneStatus::Ok) {
            return Refused(err, kExitFailed, "--now: l'istante dell'orologio di sistema è fuori dagli anni 1-9999");
        }
        today = CalendarDate::Of(std::chrono::sys_days{clock.Date});
        if (!options.time && !options.range) {
            nowClock = ephemeris::WallClock{clock.Date, static_cast<double>(clock.ClockSeconds),
                                            static_cast<double>(clock.StandardOffsetSeconds),
                                            static_cast<double>(clock.SummerOffsetSeconds)};
            nowText = ClockText(clock.ClockSeconds);
        }
    }
    const CalendarDate first = options.dateFrom ? *options.dateFrom : options.date ? *options.date : *today;
    const CalendarDate last = options.dateTo ? *options.dateTo : first;
    if (first.year < 1) {
        return Refused(err, kExitBadInput,
                       std::string(options.dateFrom ? "--date-from" : "--date") + ": " + first.Text() +
                           " è prima dell'anno 1, il primo che i fusi orari trattano");
    }
    const std::optional<int> firstOffset = StandardOffsetOn(zone, first);
    if (!firstOffset) return Refused(err, kExitBadInput, UnknownZoneMessage(zone));

    // The clock times of a day: one, or those of a range; with --now alone,
    // the instant read.
    const int timeCount = options.range ? options.range->Count() : 1;
    const int oneTime = options.time ? ClockSecondsOf(*options.time) : 0;
    std::string rangeText;
    const auto timeAt = [&](int k) { return options.range ? options.range->At(k) : oneTime; };
    const auto timeText = [&](int k) -> std::string_view {
        if (options.range) return rangeText = ClockText(options.range->At(k));
        return options.time ? std::string_view(*options.time) : std::string_view(nowText);
    };

    // One clock time on one date names one instant: a time that the zone's
    // clocks skip or repeat that day is refused.
    if (options.time && !options.dateFrom) {
        const ZoneTime t = ZoneClockToUtc(zone, std::chrono::year_month_day{first.Days()}, oneTime);
        if (t.Status == ZoneStatus::Skipped) {
            return Refused(err, kExitBadInput,
                           "--time: " + Shown(*options.time) + " non esiste il " + first.Text() + " nel fuso " +
                               Shown(zone) +
                               ": gli orologi passano all'ora legale e saltano quell'ora (indicare un'ora prima o "
                               "dopo il salto)");
        }
        if (t.Status == ZoneStatus::Ambiguous) {
            return Refused(err, kExitBadInput,
                           "--time: " + Shown(*options.time) + " ricorre due volte il " + first.Text() + " nel fuso " +
                               Shown(zone) +
                               ": gli orologi tornano all'ora solare e ripetono quell'ora, e non si sa quale delle "
                               "due si intende");
        }
    }

    const ephemeris::Horizon horizon = options.horizon;
    const double longitude = options.longitudeDegrees;
    const std::string longitudeText = DecimalText(*options.longitude, options.longitude->decimals);
    PlaceAxis latitudes{options.latitude, options.latitudes};
    const auto latitudeAt = [&](std::uint64_t i, std::string& text) {
        text = latitudes.TextAt(i);
        return ValueOf(*ParseDecimal(text));
    };

    std::string error;
    std::uint64_t skipped = 0, repeated = 0;
    // The rows of one place and one date: the day, then each moment, while
    // onMoment returns true. False, with `error`, when a value cannot be had.
    const auto eachMoment = [&](PreciseDisplays& displays, const CalendarDate& date, auto&& onDay, auto&& onMoment,
                                std::uint64_t& skips, std::uint64_t& repeats) {
        const std::optional<int> offset = StandardOffsetOn(zone, date);
        if (!offset) {
            error = NoEphemerisMessage(date);
            return Outcome::Failed;
        }
        if (!displays.StartDate(date, *offset)) {
            error = displays.Error();
            return Outcome::Failed;
        }
        if (!onDay(LongitudeDiffText(*options.longitude, *offset))) return Outcome::Stopped;
        for (int k = 0; hasTime && k < timeCount; ++k) {
            ephemeris::WallClock clock;
            if (nowClock) {
                clock = *nowClock;
            } else {
                const int seconds = timeAt(k);
                const ZoneTime t = ZoneClockToUtc(zone, std::chrono::year_month_day{date.Days()}, seconds);
                if (t.Status == ZoneStatus::Skipped) {
                    ++skips;
                    continue;
                }
                if (t.Status == ZoneStatus::Ambiguous) {
                    ++repeats;
                    continue;
                }
                if (t.Status != ZoneStatus::Ok) {
                    error = NoEphemerisMessage(date);
                    return Outcome::Failed;
                }
                clock = ephemeris::WallClock{std::chrono::year_month_day{date.Days()}, static_cast<double>(seconds),
                                             static_cast<double>(t.StandardOffsetSeconds),
                                             static_cast<double>(t.SummerOffsetSeconds)};
            }
            if (!displays.AtClock(clock)) {
                error = displays.Error();
                return Outcome::Failed;
            }
            if (!onMoment(timeText(k))) return Outcome::Stopped;
        }
        return Outcome::Done;
    };

    TableShape shape;
    shape.format = options.format;
    const bool onePlaceOneDay = !options.latitudes && !options.dateFrom;
    shape.layout =
        onePlaceOneDay && (hasTime || options.format != Format::Csv) ? Layout::OnePlaceOneDay : Layout::Table;
    shape.dates = true;
    shape.times = hasTime;
    shape.oneMoment = !options.range;
    shape.latitudeWidth = latitudes.Width();
    // The longitude differences of the first and the last date: the same
    // unless the zone changed its standard time in between.
    shape.longitudeDiffWidth =
        std::max(LongitudeDiffText(*options.longitude, *firstOffset).size(),
                 LongitudeDiffText(*options.longitude, StandardOffsetOn(zone, last).value_or(*firstOffset)).size());
    shape.model = "ephemeris";
    shape.horizon = horizon == ephemeris::Horizon::Almanac ? "almanac" : "geometric";
    shape.longitude = longitudeText;
    shape.zone = zone;

    // The text of one day's range of times lines its columns up with the
    // widest caption of each, found by a first pass over the day.
    TimeWidths widths = TitleWidths();
    std::string latitude;
    if (shape.layout == Layout::OnePlaceOneDay && shape.format == Format::Text && options.range) {
        PreciseDisplays displays(latitudeAt(0, latitude), longitude, horizon);
        std::uint64_t skips = 0, repeats = 0;
        const Outcome outcome = eachMoment(
            displays, first, [](const std::string&) { return true; },
            [&](std::string_view) {
                Widen(widths, displays.Times());
                return true;
            },
            skips, repeats);
        if (outcome == Outcome::Failed) return Refused(err, kExitFailed, error);
    }

    OutputBuffer buffer(out);
    const std::unique_ptr<RowWriter> writer = MakeRowWriter(shape, buffer, widths);
    Outcome outcome = Outcome::Done;
    for (std::uint64_t i = 0; i < latitudes.Count() && outcome == Outcome::Done; ++i) {
        PreciseDisplays displays(latitudeAt(i, latitude), longitude, horizon);
        for (auto days = first.Days(); days <= last.Days() && outcome == Outcome::Done; days += std::chrono::days{1}) {
            const CalendarDate date = CalendarDate::Of(days);
            const std::string dateText = date.Text();
            const std::string label = DayLabelOf(date);
            outcome = eachMoment(
                displays, date,
                [&](const std::string& longitudeDiff) {
                    writer->Day(RowNames{dateText, label, latitude, longitudeDiff}, displays.Day(),
                                displays.DayValues());
                    return hasTime || buffer.RowDone();
                },
                [&](std::string_view time) {
                    writer->Moment(time, displays.Times(), displays.TimeValues());
                    return buffer.RowDone();
                },
                skipped, repeated);
        }
    }
    if (outcome == Outcome::Failed) return Refused(err, kExitFailed, error);
    if (outcome == Outcome::Done) {
        writer->End();
        buffer.Flush();
        if (skipped + repeated > 0) {
            Message(err,
                    "nota: le ore dell'orologio che il cambio dell'ora legale salta o ripete non hanno righe "
                    "(saltate: " +
                        std::to_string(skipped) + ", ripetute: " + std::to_string(repeated) + ")");
        }
    }
    return Written(buffer.Status(), out, err);
}

}  // namespace velmira::cli
