// The ephemeris against published values: time scales, the sun's apparent
// place, sidereal time, the equation of time, sunrise and sunset.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "ephemeris/DeltaT.h"
#include "ephemeris/EquationOfTime.h"
#include "ephemeris/RiseTransitSet.h"

namespace velmira::ephemeris {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadToHours = 12 / kPi;
constexpr double kRadToArcsec = 648000 / kPi;

double Hms(double h, double m, double s) { return h + m / 60 + s / 3600; }

// The instant given in TT, its UT from the leap-second table.
TimeScales AtTt(double jdTt, double ttMinusUt) {
    TimeScales t;
    t.Tt = {jdTt, 0};
    t.Ut = AddDays(t.Tt, -ttMinusUt / 86400);
    t.TtMinusUt = ttMinusUt;
    return t;
}

double UtHours(JulianDate date) { return CivilFromJulian(date)->Hours; }

TEST(TimeScales, LeapSecondsFrom1972AndTheDeltaTModelOutside) {
    struct Case {
        int year, month, day;
        double ttMinusUt;  // seconds
        double tolerance;
        DeltaTSource source;
    };
    const Case cases[] = {
        // TAI - UTC = 37 s since 2017 January 1; 25 s from 1990 January 1 (IERS Bulletin C).
        {2024, 2, 29, 37 + 32.184, 1e-9, DeltaTSource::LeapSeconds},
        {1990, 6, 25, 25 + 32.184, 1e-9, DeltaTSource::LeapSeconds},
        {1972, 1, 1, 10 + 32.184, 1e-9, DeltaTSource::LeapSeconds},
        // Observed Delta T, 1950.0: 29.15 s and 1900.0: -2.72 s (Espenak &
        // Meeus 2006, table of historical values); the model at mid-January.
        {1950, 1, 1, 29.15, 0.5, DeltaTSource::Model},
        {1900, 1, 1, -2.72, 0.5, DeltaTSource::Model},
        // Past the table (ERFA's "dubious year"): the model's 2005..2050
        // expression, 62.92 + 0.32217 t + 0.005589 t^2, t = 40 + 6.5 / 12.
        {2040, 7, 1, 62.92 + 0.32217 * 40.5417 + 0.005589 * 40.5417 * 40.5417, 0.01, DeltaTSource::Model},
    };
    for (const Case& c : cases) {
        const std::optional<TimeScales> t =
            TimeScalesFromUtc(*JulianFromCivil(std::chrono::year{c.year} / c.month / c.day, 12));
        ASSERT_TRUE(t) << c.year;
        EXPECT_NEAR(t->TtMinusUt, c.ttMinusUt, c.tolerance) << c.year;
        EXPECT_EQ(t->Source, c.source) << c.year;
        EXPECT_NEAR(DaysBetween(t->Ut, t->Tt) * 86400, t->TtMinusUt, 1e-5) << c.year;
    }
}

TEST(TimeScales, TheDeltaTModelJoinsAtItsSpans) {
    // Each span's expression meets the next within a second (the Canon's
    // fits join to a fraction of a second): a wrong coefficient shows here.
    for (const double y :
         {1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        EXPECT_NEAR(DeltaTModel(y - 1e-9), DeltaTModel(y), 1.0) << y;
    }
}

TEST(TimeScales, RefusesDatesThatDoNotExist) {
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{2023} / 2 / 29, 0));
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{2024} / 13 / 1, 0));
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{2024} / 1 / 1, 24));
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{2024} / 1 / 1, -1e-9));
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{2024} / 1 / 1, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(JulianFromCivil(std::chrono::year{-5000} / 1 / 1, 0));
    EXPECT_TRUE(JulianFromCivil(std::chrono::year{2024} / 2 / 29, 23.999));
    EXPECT_FALSE(TimeScalesFromUtc({std::numeric_limits<double>::infinity(), 0}));
}

// Meeus, Astronomical Algorithms (2nd ed., 1998), example 25.b: the sun on
// 1992 October 13.0 TD (JDE 2448908.5) from the full VSOP87, in FK5:
// apparent right ascension 13h13m30.749s, declination -7 47' 01.74",
// R = 0.99760775 au. The examples give 0.001 s and 0.01"; the models differ
// (VSOP87 and IAU 1976/1980 there, EPV00 and IAU 2006/2000A here, FK5
// against ICRS) by a few hundredths of an arcsecond.
TEST(Sky, ApparentPlaceOfTheSunAsMeeusExample25b) {
    const Sky sky = SkyAt(AtTt(2448908.5, 27 + 32.184));
    EXPECT_NEAR(sky.RightAscension * kRadToHours, Hms(13, 13, 30.749), 0.01 / 3600);
    EXPECT_NEAR(sky.Declination * kRadToArcsec, -Hms(7, 47, 1.74) * 3600, 0.1);
    EXPECT_NEAR(sky.Distance, 0.99760775, 2e-6);
}

// Meeus, example 12.a: 1987 April 10, 0h UT: apparent sidereal time at
// Greenwich 13h10m46.1351s (mean 13h10m46.3668s, nutation -0.2317 s).
// IAU 2000A nutation differs from the IAU 1980 series of the example by some
// 0.05" (3 ms) in the equation of the equinoxes in those years.
TEST(Sky, ApparentSiderealTimeAsMeeusExample12a) {
    const Sky sky = *SkyAtUtc(*JulianFromCivil(std::chrono::year{1987} / 4 / 10, 0));
    EXPECT_NEAR(sky.SiderealTime * kRadToHours, Hms(13, 10, 46.1351), 0.005 / 3600);
}

// Meeus, example 13.b (Venus from Washington, whose numbers serve any body):
// hour angle 64.352133 degrees, declination -6 43' 11.61", latitude
// 38 55' 17" give the azimuth 68.0337 degrees, counted from the south toward
// the west, and the altitude 15.1249; the same hour angle east of the
// meridian gives the azimuth mirrored to the east.
TEST(Sky, TheSunSeenFromAPlaceAsMeeusExample13b) {
    constexpr double kDegToRad = kPi / 180;
    const Place washington{Hms(38, 55, 17), 0};
    for (const double sign : {1.0, -1.0}) {
        const Sky sky{0, -Hms(6, 43, 11.61) * kDegToRad, 1, sign * 64.352133 * kDegToRad};
        const SunSeen sun = SunSeenFrom(sky, washington);
        EXPECT_NEAR(sun.HourAngle, sign * 64.352133, 1e-9);
        EXPECT_NEAR(sun.Azimuth, sign * 68.0337, 1e-4);
        EXPECT_NEAR(sun.Altitude, 15.1249, 1e-4);
    }
}

// Meeus, example 28.a: on 1992 October 13.0 TD the equation of time is
// +13m42.6s (the true sun ahead). Meeus takes the mean sun at TD, this
// program the mean solar time UT1, 59 s earlier (0.16 s of the equation).
TEST(EquationOfTime, AsMeeusExample28a) {
    const TimeScales t = AtTt(2448908.5, 27 + 32.184);
    EXPECT_NEAR(EquationOfTime(SkyAt(t), t.Ut) * 60, 13 * 60 + 42.6, 0.3);
}

// USNO Nautical Almanac Office, Almanac for Computers (1990), the worked
// example of its sunrise algorithm: Wayne, New Jersey (40.9 N, 74.3 W),
// 1990 June 25, zenith 90 50': sunrise 5:26 a.m. EDT, 9.441 h UT. The
// algorithm is stated to about a minute.
TEST(SunInstants, AlmanacSunriseAsTheAlmanacForComputersExample) {
    const std::optional<SunInstants> e =
        SunInstantsOn(std::chrono::year{1990} / 6 / 25, {40.9, -74.3}, Horizon::Almanac);
    ASSERT_TRUE(e && e->Rise && e->Set);
    EXPECT_NEAR(UtHours(*e->Rise), 9.441, 60.0 / 3600);
    // At the transit the hour angle is 0: local true solar time 12 h.
    const Sky atTransit = *SkyAtUtc(e->Transit);
    EXPECT_NEAR(HourAngle(atTransit, {40.9, -74.3}), 0, 1e-7);
}

TEST(SunInstants, TheGeometricHorizonRisesLaterAndSetsEarlier) {
    // On the equator at the equinox the sun rises vertically at 15 degrees
    // an hour: the almanac's h0 of about -50' (34' + 16.1') is 200 s.
    const Place equator{0, 0};
    const SunInstants almanac = *SunInstantsOn(std::chrono::year{2024} / 3 / 20, equator, Horizon::Almanac);
    const SunInstants geometric = *SunInstantsOn(std::chrono::year{2024} / 3 / 20, equator, Horizon::Geometric);
    EXPECT_NEAR(DaysBetween(*almanac.Rise, *geometric.Rise) * 86400, 200, 4);
    EXPECT_NEAR(DaysBetween(*geometric.Set, *almanac.Set) * 86400, 200, 4);
    EXPECT_NEAR(DaysBetween(almanac.Transit, geometric.Transit), 0, 1e-12);
    EXPECT_NEAR(EventAltitude(Horizon::Almanac, 1.0) * kRadToArcsec, -(34 * 60 + 959.63), 1e-9);
}

TEST(SunInstants, TheTwentyNinthOfFebruaryLiesBetweenItsNeighbours) {
    const Place rome{41.9, 12.5};
    const SunInstants before = *SunInstantsOn(std::chrono::year{2024} / 2 / 28, rome, Horizon::Almanac);
    const SunInstants leap = *SunInstantsOn(std::chrono::year{2024} / 2 / 29, rome, Horizon::Almanac);
    const SunInstants after = *SunInstantsOn(std::chrono::year{2024} / 3 / 1, rome, Horizon::Almanac);
    // Days lengthen by some 2.5 minutes a day in Rome then; the sun moves
    // north by some 23' a day.
    const auto length = [](const SunInstants& e) { return DaysBetween(*e.Rise, *e.Set) * 1440; };
    EXPECT_NEAR(length(leap) - length(before), 2.5, 0.3);
    EXPECT_NEAR(length(after) - length(leap), 2.5, 0.3);
    EXPECT_NEAR((leap.Declination - before.Declination) * 60, 23, 1);
    EXPECT_NEAR((after.Declination - leap.Declination) * 60, 23, 1);
    EXPECT_NEAR(DaysBetween(before.Transit, leap.Transit), 1, 20.0 / 86400);
}

TEST(SunInstants, PolarDayAndPolarNightHaveNoRiseOrSet) {
    const Place longyearbyen{78.22, 15.65};
    for (const Horizon h : {Horizon::Almanac, Horizon::Geometric}) {
        const SunInstants summer = *SunInstantsOn(std::chrono::year{2024} / 6 / 21, longyearbyen, h);
        EXPECT_FALSE(summer.Rise);
        EXPECT_FALSE(summer.Set);
        EXPECT_TRUE(summer.AboveAllDay);
        EXPECT_NEAR(summer.Declination, 23.44, 0.01);
        const SunInstants winter = *SunInstantsOn(std::chrono::year{2024} / 12 / 21, longyearbyen, h);
        EXPECT_FALSE(winter.Rise);
        EXPECT_FALSE(winter.Set);
        EXPECT_FALSE(winter.AboveAllDay);
    }
    // The southern winter at the same latitude.
    EXPECT_FALSE(SunInstantsOn(std::chrono::year{2024} / 6 / 21, {-78.22, 15.65}, Horizon::Almanac)->AboveAllDay);
}

TEST(SunInstants, RefusesDatesAndPlacesThatDoNotExist) {
    EXPECT_FALSE(SunInstantsOn(std::chrono::year{2023} / 2 / 29, {45, 0}, Horizon::Almanac));
    EXPECT_FALSE(SunInstantsOn(std::chrono::year{2024} / 1 / 1, {90.5, 0}, Horizon::Almanac));
    EXPECT_FALSE(SunInstantsOn(std::chrono::year{2024} / 1 / 1, {std::numeric_limits<double>::quiet_NaN(), 0},
                               Horizon::Almanac));
    EXPECT_FALSE(SunInstantsOn(std::chrono::year{2024} / 1 / 1, {45, std::numeric_limits<double>::infinity()},
                               Horizon::Almanac));
}

}  // namespace
}  // namespace velmira::ephemeris
