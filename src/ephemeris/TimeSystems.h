#pragma once
// The seven time systems of gnomonics at an instant, from the ephemeris.
#include <optional>

#include "ephemeris/RiseTransitSet.h"

namespace velmira::ephemeris {

// Temporary hours: the day from sunrise to sunset and the night from sunset
// to the next sunrise, each divided into twelve.
struct TemporaryHours {
    double Hours = 0;      // temporary hours elapsed, 0..12
    bool Daytime = false;  // true: hours of the day ("di GIORNO"); false: of the night ("di NOTTE")
};

// The time systems at one instant, unrounded, in hours.
struct TimeSystems {
    double ZoneMeanTime = 0;        // 0..24: UT + the zone's standard offset
    double LocalMeanTime = 0;       // 0..24: UT + longitude / 15
    double LocalTrueSolarTime = 0;  // 0..24: local apparent hour angle of the sun + 12 h
    double LocalSiderealTime = 0;   // 0..24: Greenwich apparent sidereal time + longitude / 15
    double EquationOfTime = 0;      // minutes, true minus mean solar time, at the instant
    Sky SkyAtInstant;               // the sun's place and the sidereal time (SunSeenFrom)
    // Counted from the sun's real rising and setting on the chosen horizon;
    // nullopt where they are not defined (see TimeSystemsAt).
    std::optional<double> ItalianHours;     // since the last sunset, 0..24 and a little more
    std::optional<double> BabylonianHours;  // since the last sunrise, 0..24 and a little more
    std::optional<TemporaryHours> Temporary;
    // The events of the local day of the instant (that of its local mean
    // time), from which the three counts above are taken.
    SunInstants Day;
};

// Given a UTC instant, a place, the standard offset of the zone (hours east
// of Greenwich, summer time not included) and a horizon, returns the seven
// time systems; nullopt for an instant outside ERFA's calendar, a place off
// the globe or an offset that is not finite.
//
// The sun's events are those of SunInstantsOfDay for the local day of the
// instant (the date of its local mean time) and the days before and after.
//  - Italian hours: the time since the last sunset at or before the instant;
//    Babylonian hours: since the last sunrise at or before it. Successive
//    sunsets are not exactly 24 h apart, so either can pass 24 by a minute
//    or so, at high latitudes and just before the day's event.
//  - Temporary hours: when the instant lies between a sunrise and the next
//    sunset (both excluded), 12 x the fraction of that day elapsed, by day;
//    otherwise 12 x the fraction elapsed of the night from the last sunset to
//    the next sunrise (both included), by night: at sunrise exactly a whole
//    night has passed (12), at sunset exactly none (0).
//  - All three are nullopt when the local day has no sunrise or no sunset
//    (polar day or night), and each is nullopt when an event it needs is
//    missing from the three days searched (close to a polar day or night).
std::optional<TimeSystems> TimeSystemsAt(JulianDate utc, const Place& place, double zoneStandardOffsetHours,
                                         Horizon horizon);

// The same at the place and for the horizon of `days`, which holds the
// events searched for the next call.
std::optional<TimeSystems> TimeSystemsAt(JulianDate utc, DayEvents& days, double zoneStandardOffsetHours);

// Given hours, returns them brought into 0 <= h < 24.
double WrapHours(double hours);

}  // namespace velmira::ephemeris
