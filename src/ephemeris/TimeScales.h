#pragma once
// Time scales: from a UTC instant to UT1 and TT.
#include <chrono>
#include <optional>

#include "ephemeris/JulianDate.h"

namespace velmira::ephemeris {

// A date of the Gregorian calendar and a time of day in hours.
struct CivilTime {
    std::chrono::year_month_day Date;
    double Hours = 0;  // 0 <= Hours < 24
};

// Given a Gregorian date and a time of day in UTC (hours, 0 <= hours < 24),
// returns the instant as a Julian date (Whole: 0 h of the date, Part:
// hours / 24); nullopt for a date that does not exist (30 February, month
// 13), a year before -4799, or hours out of range or not finite.
// ERFA eraCal2jd.
std::optional<JulianDate> JulianFromCivil(std::chrono::year_month_day date, double hours);

// Given a Julian date, returns the Gregorian date and time of day that it
// falls on; nullopt outside ERFA's calendar (before -4799 January 1).
// ERFA eraJd2cal.
std::optional<CivilTime> CivilFromJulian(JulianDate date);

// Where TT - UT1 came from.
enum class DeltaTSource {
    LeapSeconds,  // 1972 to the last year of ERFA's leap-second table
    Model,        // before 1972 and after the table: Espenak & Meeus (2006)
};

// One instant in the two scales the ephemeris needs.
//
// Universal time: UT1 is taken equal to UTC (|UT1 - UTC| < 0.9 s by the
// definition of UTC since 1972; before 1972 the instant given is taken as
// UT1), so one date, Ut, serves as both.
struct TimeScales {
    JulianDate Ut;         // UTC = UT1
    JulianDate Tt;         // Terrestrial Time
    double TtMinusUt = 0;  // seconds
    DeltaTSource Source = DeltaTSource::LeapSeconds;
};

// Given a UTC instant, returns it in UT1 and TT; nullopt outside ERFA's
// calendar.
//  - From 1972 to the last year of ERFA's leap-second table (eraDat's
//    status 0): TT = UTC + (TAI - UTC) + 32.184 s, TAI - UTC from eraDat
//    (IERS Conventions 2010, chapter 1; SOFA "Time Scale and Calendar Tools").
//  - Before 1972 (UTC then had rubber seconds and steps) and from the year
//    in which eraDat reports a "dubious year" (status +1): TT = UT1 + Delta T
//    of DeltaTModel (Espenak & Meeus 2006) at the date's decimal year.
std::optional<TimeScales> TimeScalesFromUtc(JulianDate utc);

}  // namespace velmira::ephemeris
