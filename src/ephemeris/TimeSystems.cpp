#include "ephemeris/TimeSystems.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

#include "ephemeris/EquationOfTime.h"
#include "ephemeris/SkyTrack.h"

namespace velmira::ephemeris {

namespace {

constexpr double kHoursPerRadian = 24 / ERFA_D2PI;

struct Event {
    double At;  // days from the instant, negative before it
    bool Rise;
};

}  // namespace

double WrapHours(double hours) {
    double h = std::fmod(hours, 24.0);
    if (h < 0) h += 24;
    return h < 24 ? h : 0;  // -1e-17 + 24 rounds to 24
}

std::optional<TimeSystems> TimeSystemsAt(JulianDate utc, const Place& place, double zoneStandardOffsetHours,
                                         Horizon horizon) {
    DayEvents days(place, horizon);
    return TimeSystemsAt(utc, days, zoneStandardOffsetHours);
}

std::optional<TimeSystems> TimeSystemsAt(JulianDate utc, DayEvents& dayEvents, double zoneStandardOffsetHours) {
    const Place& place = dayEvents.PlaceOf();
    if (!std::isfinite(zoneStandardOffsetHours) || !std::isfinite(place.Longitude)) return std::nullopt;
    const std::optional<Sky> sky = SharedSkyTrack().AtUtc(utc);
    if (!sky) return std::nullopt;

    // The local day: the date of local mean time, and 0 h UT of that date.
    const JulianDate localMean = AddDays(utc, place.Longitude / 360);
    const std::optional<CivilTime> localDate = CivilFromJulian(localMean);
    if (!localDate) return std::nullopt;
    const std::optional<JulianDate> midnight = JulianFromCivil(localDate->Date, 0);
    if (!midnight) return std::nullopt;
    std::array<std::optional<SunInstants>, 3> days;
    for (int k = 0; k < 3; ++k) {
        days[static_cast<std::size_t>(k)] = dayEvents.Of(AddDays(*midnight, k - 1));
        if (!days[static_cast<std::size_t>(k)]) return std::nullopt;
    }

    TimeSystems out;
    out.ZoneMeanTime = WrapHours(TimeOfDayAngle(utc) * kHoursPerRadian + zoneStandardOffsetHours);
    out.LocalMeanTime = WrapHours(TimeOfDayAngle(localMean) * kHoursPerRadian);
    out.LocalTrueSolarTime = WrapHours(HourAngle(*sky, place) * kHoursPerRadian + 12);
    out.LocalSiderealTime = WrapHours((sky->SiderealTime + place.Longitude * ERFA_DD2R) * kHoursPerRadian);
    out.EquationOfTime = EquationOfTime(*sky, utc);
    out.SkyAtInstant = *sky;
    out.Day = *days[1];
    if (!out.Day.Rise || !out.Day.Set) return out;

    // The events of the three days, in time order, as days from the instant.
    std::array<Event, 6> events{};
    std::size_t n = 0;
    for (const std::optional<SunInstants>& d : days) {
        if (d->Rise) events[n++] = {DaysBetween(utc, *d->Rise), true};
        if (d->Set) events[n++] = {DaysBetween(utc, *d->Set), false};
    }
    const Event* lastRise = nullptr;    // at or before the instant
    const Event* lastSet = nullptr;     // at or before the instant
    const Event* riseBefore = nullptr;  // strictly before the instant
    const Event* nextRise = nullptr;    // at or after the instant
    const Event* nextSet = nullptr;     // at or after the instant
    const auto later = [](const Event* a, const Event& b) { return !a || b.At > a->At; };
    const auto earlier = [](const Event* a, const Event& b) { return !a || b.At < a->At; };
    for (std::size_t i = 0; i < n; ++i) {
        const Event& e = events[i];
        const Event*& last = e.Rise ? lastRise : lastSet;
        const Event*& next = e.Rise ? nextRise : nextSet;
        if (e.At <= 0 && later(last, e)) last = &e;
        if (e.At >= 0 && earlier(next, e)) next = &e;
        if (e.Rise && e.At < 0 && later(riseBefore, e)) riseBefore = &e;
    }
    if (lastSet) out.ItalianHours = -lastSet->At * 24;
    if (lastRise) out.BabylonianHours = -lastRise->At * 24;

    // By day: after a sunrise (strictly), before the next sunset (strictly),
    // with no sunset in between. By night: from the last sunset (included)
    // to the next sunrise (included), with no sunrise in between.
    const bool noSetSinceRise = riseBefore && (!lastSet || lastSet->At < riseBefore->At);
    if (noSetSinceRise && nextSet && nextSet->At > 0) {
        out.Temporary = TemporaryHours{12 * (-riseBefore->At / (nextSet->At - riseBefore->At)), true};
    } else if (lastSet && nextRise && (!riseBefore || riseBefore->At < lastSet->At)) {
        // At sunrise exactly the fraction is x / x: 12 exactly.
        out.Temporary = TemporaryHours{12 * (-lastSet->At / (nextRise->At - lastSet->At)), false};
    }
    return out;
}

}  // namespace velmira::ephemeris
