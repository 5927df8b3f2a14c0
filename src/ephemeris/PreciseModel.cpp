#include "ephemeris/PreciseModel.h"

#include <chrono>
#include <cmath>

namespace velmira::ephemeris {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsOfTimePerDegree = 240.0;  // 24 h to 360 degrees
constexpr double kMinutesOfTimePerDegree = 4.0;

// The place's longitude less the zone's standard meridian, degrees.
double MeridianDiff(const Place& place, double standardOffsetSeconds) {
    return place.Longitude - standardOffsetSeconds / kSecondsOfTimePerDegree;
}

}  // namespace

// A zone more than 12 hours from the place's longitude (Pacific/Kiritimati,
// +14 at 157.4 W) reckons from the meridian a whole turn away.
double ShortLongitudeDiff(double longitude, double standardOffsetSeconds) {
    const double meridian = standardOffsetSeconds / kSecondsOfTimePerDegree;
    const double diff = longitude - meridian;
    if (std::fabs(diff) <= 180) return diff;
    return longitude - (meridian + (diff > 0 ? 360 : -360));
}

template <typename ZoneHours>
std::optional<SunInstants> PreciseModel::TransitWithin(JulianDate midnight, double offsetHours, ZoneHours zoneHours) {
    // The UT day whose local mean noon, 12 h - longitude / 15 in UT, falls
    // within the date in the zone's mean time; then the day before or after
    // if the true transit (the equation of time away) does not and theirs
    // does.
    const double meanNoon = 12 + offsetHours - days_.PlaceOf().Longitude / 15;
    if (!std::isfinite(meanNoon) || std::fabs(meanNoon) > 1e6) return std::nullopt;
    const double shift = -std::floor(meanNoon / 24);
    const std::optional<SunInstants> events = days_.Of(AddDays(midnight, shift));
    if (!events) return std::nullopt;
    const double transit = zoneHours(events->Transit);
    if (transit >= 0 && transit < 24) return events;
    const std::optional<SunInstants> other = days_.Of(AddDays(midnight, shift + (transit < 0 ? 1 : -1)));
    if (other && zoneHours(other->Transit) >= 0 && zoneHours(other->Transit) < 24) return other;
    return events;
}

std::optional<PreciseDay> PreciseModel::DayOn(std::chrono::year_month_day date, double standardOffsetSeconds) {
    if (!std::isfinite(standardOffsetSeconds)) return std::nullopt;
    const std::optional<JulianDate> midnight = JulianFromCivil(date, 0);
    if (!midnight) return std::nullopt;

    // An instant in hours of the zone's mean time since the date's midnight.
    const double offsetHours = standardOffsetSeconds / kSecondsPerHour;
    const auto zoneHours = [&](JulianDate instant) { return DaysBetween(*midnight, instant) * 24 + offsetHours; };
    const std::optional<SunInstants> events = TransitWithin(*midnight, offsetHours, zoneHours);
    if (!events) return std::nullopt;
    PreciseDay day;
    day.Declination = events->Declination;
    day.EquationOfTime = events->EquationOfTime;
    day.LongitudeDiff = ShortLongitudeDiff(days_.PlaceOf().Longitude, standardOffsetSeconds);
    day.LongitudeCorrection = kMinutesOfTimePerDegree * day.LongitudeDiff;
    day.Transit = zoneHours(events->Transit);
    if (events->Rise) day.Sunrise = zoneHours(*events->Rise);
    if (events->Set) day.Sunset = zoneHours(*events->Set);
    day.Events = *events;
    return day;
}

std::optional<PreciseMoment> PreciseModel::MomentAt(const WallClock& clock) {
    if (!(clock.ClockSeconds >= 0 && clock.ClockSeconds < kSecondsPerDay)) return std::nullopt;  // NaN fails too
    if (!std::isfinite(clock.StandardOffsetSeconds) || !std::isfinite(clock.SummerOffsetSeconds)) return std::nullopt;
    const std::optional<JulianDate> midnight = JulianFromCivil(clock.Date, 0);
    if (!midnight) return std::nullopt;
    const double utcSeconds = clock.ClockSeconds - clock.StandardOffsetSeconds - clock.SummerOffsetSeconds;
    const JulianDate utc = AddDays(*midnight, utcSeconds / kSecondsPerDay);
    const std::optional<TimeSystems> systems = TimeSystemsAt(utc, days_, clock.StandardOffsetSeconds / kSecondsPerHour);
    if (!systems) return std::nullopt;

    PreciseMoment m;
    m.ZoneMeanSeconds = clock.ClockSeconds - clock.SummerOffsetSeconds;
    // The difference as it stands: a whole turn more is a whole day, which
    // the captions wrap, where the short way round would round differently.
    const double longitudeTerm = (MeridianDiff(days_.PlaceOf(), clock.StandardOffsetSeconds) * 4) * 60;
    m.LocalMeanSeconds = m.ZoneMeanSeconds + longitudeTerm;
    m.LocalTrueSeconds = m.LocalMeanSeconds + systems->EquationOfTime * 60;
    m.SiderealSeconds = systems->LocalSiderealTime * kSecondsPerHour;
    m.ItalianHours = systems->ItalianHours;
    m.BabylonianHours = systems->BabylonianHours;
    m.Temporary = systems->Temporary;
    m.EquationOfTime = systems->EquationOfTime;
    m.SkyAtInstant = systems->SkyAtInstant;
    m.Utc = utc;
    return m;
}

std::optional<PreciseReading> PreciseModel::ReadingAt(const WallClock& clock) {
    const std::optional<PreciseMoment> moment = MomentAt(clock);
    if (!moment) return std::nullopt;
    const std::optional<PreciseDay> day = DayOn(clock.Date, clock.StandardOffsetSeconds);
    if (!day) return std::nullopt;
    return PreciseReading{*day, *moment};
}

}  // namespace velmira::ephemeris
