#pragma once
// The two sources of a dial's year: the window's table of a typical year,
// and the ephemeris for a real year at a place and zone.
#include <optional>

#include "dial/SunYear.h"

namespace velmira::dial {

// The window's table: the row of each day at its noon, straight lines
// between one day and the next, the year running on from 31 December to
// 1 January. Its marks: the chosen days at their rows' noons, the first of
// each month likewise, or the entries into the signs one by one, each
// where the table's declination passes sin eps sin lambda on its way up
// (from December's solstice to June's) or down, the solstices at the
// table's extremes. Day lines: the rows of the first of each month, labelled as in
// the window's list ("01-GEN"), or the sun's entry into each sign at the
// program's obliquity, sin delta = sin eps sin lambda (Meeus, eq. 13.4 with
// latitude 0), labelled with the signs' Italian names; entries that share a
// declination share a line ("Ariete/Bilancia"); or the rows of the chosen
// days, labelled as in the list ("21-GIU"), each of which must be a day of
// the table (no 29 February: ChosenDayProblem).
SunYear TableYear(DateSet dates, const std::vector<MonthDay>& chosen = {});

// A place, its zone's standard offset and a year for the ephemeris.
struct EphemerisPlace {
    double Latitude = 0;   // degrees
    double Longitude = 0;  // degrees, east positive
    double StandardOffsetSeconds = 0;
    int Year = 2026;
};

// The real year from the ephemeris: the sun at 0 h of each day of the
// zone's standard time, with a cubic between them. Day lines: the first of
// each month at the day's transit, or the entries into the signs, found
// where the sun's apparent longitude passes each multiple of 30 degrees;
// labelled YYYY-MM-DD (two dates for two entries of one declination); or
// the chosen days at their transit, as the months' first days, each of
// which must be a day of that year (ChosenDayProblem). Nothing for a year
// outside the ephemeris's calendar.
std::optional<SunYear> EphemerisYear(const EphemerisPlace& place, DateSet dates,
                                     const std::vector<MonthDay>& chosen = {});

// Whether a chosen day can be drawn: a day of the calendar (not 04-31),
// and not 29 February in the typical year of the table (`year` 0) or in a
// common year.
enum class DayProblem { None, NoSuchDay, NotInYear };
DayProblem ChosenDayProblem(MonthDay day, int year);

// The Italian names of the signs, from Aries (0 degrees) on.
extern const char* const kSignNames[12];

// The moment, on the year's clock, of a day of the year (0 for 1 January):
// its row's noon in the table's typical year, its transit (local true noon
// in the zone's mean time) in a real one.
double DayMoment(const SunYear& year, double dayOfYear, double longitudeDiff);

// The moment when the declination passes `target` between the moments
// `from` and `to` (to > from; a typical year runs on past its end), found
// by bisection on the values At gives; none when it does not pass it there.
std::optional<double> Passes(const SunYear& year, double target, double from, double to);

}  // namespace velmira::dial
