#include "precise/EphemerisSky.h"

#include <chrono>

#include "core/NumberError.h"
#include "precise/PreciseCaptions.h"
#include "timezone/TimeZone.h"

namespace velmira {

namespace {

constexpr double kSecondsOfTimePerDegree = 240.0;  // 24 h to 360 degrees

std::chrono::year_month_day DateOf(const CalendarDay& day) { return std::chrono::year{day.Year} / day.Month / day.Day; }

}  // namespace

bool ZoneIsKnown(std::string_view zone) {
    return StandardOffsetOnDate(zone, std::chrono::year{2000} / 1 / 1).has_value();
}

std::optional<PreciseDayTexts> EphemerisSky::StartDay(const CalendarDay& date, double latitude, double longitudeDiff) {
    const std::optional<int> offset = StandardOffsetOnDate(zone_, DateOf(date));
    if (!offset) return std::nullopt;
    const double longitude = longitudeDiff + *offset / kSecondsOfTimePerDegree;
    ephemeris::PreciseModel model(ephemeris::Place{latitude, longitude}, ephemeris::Horizon::Almanac);
    const std::optional<ephemeris::PreciseDay> day = model.DayOn(DateOf(date), static_cast<double>(*offset));
    if (!day) return std::nullopt;
    PreciseDayTexts texts;
    try {
        texts = DayCaptionsOf(*day).Texts;
    } catch (const NumberError&) {
        return std::nullopt;
    }
    // The ticks go on at the place and the date of the last good press.
    model_ = std::move(model);
    date_ = date;
    return texts;
}

std::optional<PreciseMomentTexts> EphemerisSky::MomentAt(double clockSeconds, std::optional<int> summerOffsetSeconds) {
    if (!model_) return std::nullopt;
    const ZoneTime t = ZoneClockToUtcEither(zone_, DateOf(date_), clockSeconds);
    if (t.Status != ZoneStatus::Ok) return std::nullopt;
    const std::optional<ephemeris::PreciseMoment> moment =
        model_->MomentAt({DateOf(date_), clockSeconds, static_cast<double>(t.StandardOffsetSeconds),
                          static_cast<double>(summerOffsetSeconds.value_or(t.SummerOffsetSeconds))});
    if (!moment) return std::nullopt;
    try {
        return MomentCaptionsOf(*moment).Texts;
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

}  // namespace velmira
