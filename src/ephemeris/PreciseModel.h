#pragma once
// The precise model: the values of the window's displays for a real date,
// place and zone, from the ephemeris. The day values of a calendar date and
// the seven time systems at a clock time of a zone, unrounded, in the
// window's units: degrees, minutes of time, and seconds since midnight or
// hours.
#include <chrono>
#include <optional>

#include "ephemeris/TimeSystems.h"

namespace velmira::ephemeris {

// A clock time of a zone on a date, as its wall clock shows it, and the
// offsets in force then (wall clock = UTC + standard + summer; seconds).
struct WallClock {
    std::chrono::year_month_day Date;
    double ClockSeconds = 0;           // since the wall clock's midnight, 0 <= s < 86400
    double StandardOffsetSeconds = 0;  // the zone's standard time minus UTC
    double SummerOffsetSeconds = 0;    // the summer time in force, usually 0 or 3600
};

// The values of a day, as the window's day displays show them.
struct PreciseDay {
    double Declination = 0;          // degrees, apparent, at the transit
    double EquationOfTime = 0;       // minutes, true minus mean solar time, at the transit
    double LongitudeDiff = 0;        // degrees: longitude - standard offset x 15 degrees an hour, in -180..180
    double LongitudeCorrection = 0;  // minutes of time: 4 x LongitudeDiff, east ahead
    // Hours of the zone's mean (standard) time since the midnight that
    // starts the date in that time; not wrapped, so an event that falls on
    // the day before or after in the zone's time lies below 0 or from 24 on.
    double Transit = 0;
    std::optional<double> Sunrise;  // nullopt: the sun does not rise that day
    std::optional<double> Sunset;   // nullopt: the sun does not set that day
    SunInstants Events;             // the same, as instants in UT
};

// The seven time systems at an instant, as the window's live displays show
// them. The four continuous times in seconds, as the window's tick counts
// them: not wrapped into a day.
struct PreciseMoment {
    // The clock time less the summer time in force: mean solar time of the
    // zone's meridian, from -summer to 86400 - summer.
    double ZoneMeanSeconds = 0;
    // ZoneMeanSeconds + LongitudeDiff x 4 x 60, the window's own sum.
    double LocalMeanSeconds = 0;
    // LocalMeanSeconds + the equation of time at the instant: the sun's
    // local apparent hour angle + 12 h, in the day of LocalMeanSeconds.
    double LocalTrueSeconds = 0;
    // Local apparent sidereal time, 0 <= s < 86400.
    double SiderealSeconds = 0;
    // Counted from the real sunrise and sunset of the horizon (see
    // TimeSystemsAt); nullopt where they are not defined.
    std::optional<double> ItalianHours;
    std::optional<double> BabylonianHours;
    std::optional<TemporaryHours> Temporary;
    double EquationOfTime = 0;  // minutes, true minus mean solar time, at the instant
    Sky SkyAtInstant;           // the sun's place and the sidereal time, for SunSeenFrom
    JulianDate Utc;             // the instant
};

// The day values of a clock time's date and the seven systems at it.
struct PreciseReading {
    PreciseDay Day;
    PreciseMoment Moment;
};

// Given a longitude (degrees, east positive) and a zone's standard offset
// (standard time minus UTC, seconds), returns the longitude less the zone's
// standard meridian (15 degrees an hour), taken the short way round:
// -180..180 degrees.
double ShortLongitudeDiff(double longitude, double standardOffsetSeconds);

// The model for one place and one horizon. The events of each day are
// searched once and kept for the next calls (the last few days), so a table
// of many times of a day, or of a range of days, searches each day once.
class PreciseModel {
public:
    PreciseModel(const Place& place, Horizon horizon) : days_(place, horizon) {}

    // Given a date and the zone's standard offset on it (standard time minus
    // UTC, seconds), returns the day's values: the declination and the
    // equation of time at the transit, the longitude correction from the
    // zone's meridian, and the transit, sunrise and sunset of the horizon
    // (SunInstantsOfDay) in the zone's mean time. Those of the transit that
    // falls within the date in the zone's mean time: in a zone more than 12
    // hours from the place's longitude (Pacific/Kiritimati, UTC + 14 h, at
    // 157 degrees W), that of the UT day before or after. Nullopt for a date
    // that does not exist, a place off the globe or an offset that is not
    // finite.
    std::optional<PreciseDay> DayOn(std::chrono::year_month_day date, double standardOffsetSeconds);

    // Given a clock time of a zone, returns the seven systems at that
    // instant: UTC = the date's midnight + clock - standard - summer. Nullopt
    // for a date that does not exist, a clock time outside 0 <= s < 86400,
    // offsets that are not finite, a place off the globe or an instant
    // outside ERFA's calendar.
    std::optional<PreciseMoment> MomentAt(const WallClock& clock);

    // Both in one call: the day values of the clock time's date, with its
    // standard offset, and the seven systems at it.
    std::optional<PreciseReading> ReadingAt(const WallClock& clock);

private:
    // The events of the UT day whose transit falls within the date that
    // starts at `midnight` (0 h UT of the date), in the zone's mean time.
    template <typename ZoneHours>
    std::optional<SunInstants> TransitWithin(JulianDate midnight, double offsetHours, ZoneHours zoneHours);

    DayEvents days_;
};

}  // namespace velmira::ephemeris
