#pragma once
// Sunrise, transit and sunset of a calendar day at a place.
#include <chrono>
#include <array>
#include <cstddef>
#include <optional>

#include "ephemeris/Sky.h"

namespace velmira::ephemeris {

// What sunrise and sunset mean.
enum class Horizon {
    // The almanacs' convention: the upper limb of the sun on a horizon
    // lowered by 34' of refraction, h0 = -(34' + semidiameter), the
    // semidiameter 959.63" / distance in au (Explanatory Supplement, 3rd
    // ed., section 3.3 and the Astronomical Almanac's rise and set tables).
    Almanac,
    // The centre of the sun on the mathematical horizon, h0 = 0: how
    // sundials are drawn.
    Geometric,
};

// Given the distance of the sun in au, returns the altitude h0 of its centre
// at sunrise and sunset for that horizon, radians.
double EventAltitude(Horizon horizon, double distance);

// The sun's events of one day at one place, instants in UT (UTC = UT1), and
// its place at the transit.
struct SunInstants {
    JulianDate Transit;              // apparent noon: local hour angle 0
    std::optional<JulianDate> Rise;  // nullopt: no rise that day (polar day or night)
    std::optional<JulianDate> Set;   // nullopt: no set that day (polar day or night)
    bool AboveAllDay = false;        // true: no rise or set because the sun stays up
    double Declination = 0;          // degrees, apparent, at the transit
    double EquationOfTime = 0;       // minutes, true minus mean solar time, at the transit
    double SiderealTime = 0;         // hours, 0..24, local apparent sidereal time at the transit
};

// Given a Gregorian date, a place and a horizon, returns the day's transit,
// rise and set; nullopt for a date that does not exist or a place off the
// globe (latitude beyond +-90 degrees, a value that is not finite).
//  - Transit: the instant of local apparent hour angle 0 nearest to local
//    mean noon of the date (12 h UT - longitude / 15), by Newton's iteration.
//  - Rise and set: the instants when the altitude of the centre of the sun
//    equals the horizon's h0 in the half days before and after the transit,
//    by Newton's iteration kept inside that half day, from the hour angle
//    of h0 for the declination at noon. A half day whose ends do not bracket
//    h0 has no event: the sun stays above (AboveAllDay) or below it.
//  Both to 1e-12 day, with the sky read from SharedSkyTrack.
std::optional<SunInstants> SunInstantsOn(std::chrono::year_month_day date, const Place& place, Horizon horizon);

// The same for the day that starts at `midnight` (0 h UT of the date).
std::optional<SunInstants> SunInstantsOfDay(JulianDate midnight, const Place& place, Horizon horizon);

// The events of the days at one place for one horizon, each day's found
// once: the rows of a table that share their days share the search. Holds
// the last few days asked for.
class DayEvents {
public:
    DayEvents(const Place& place, Horizon horizon) : place_(place), horizon_(horizon) {}

    const Place& PlaceOf() const { return place_; }
    Horizon HorizonOf() const { return horizon_; }

    // SunInstantsOfDay of the day that starts at `midnight`.
    std::optional<SunInstants> Of(JulianDate midnight);

private:
    struct Held {
        double Midnight = 0;  // Julian date of 0 h UT
        std::optional<SunInstants> Events;
    };
    static constexpr std::size_t kHeld = 4;  // the day of a table's row, the days before and after, one more

    Place place_;
    Horizon horizon_;
    std::array<Held, kHeld> held_{};
    std::size_t count_ = 0;  // days held, up to kHeld
    std::size_t next_ = 0;   // the place the next day takes
};

// Given an instant in UTC, returns the sky there; nullopt outside ERFA's
// calendar.
std::optional<Sky> SkyAtUtc(JulianDate utc);

}  // namespace velmira::ephemeris
