// The precise model: a date, a zone's clock time and a place to the values
// of the window's displays.
#include "ephemeris/PreciseModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace velmira::ephemeris {
namespace {

constexpr double H = 3600;
const Place kRome{41.9, 12.5};
constexpr double kCet = 1 * H;  // Rome's standard offset

PreciseMoment Moment(PreciseModel& model, const WallClock& clock) {
    const std::optional<PreciseMoment> m = model.MomentAt(clock);
    EXPECT_TRUE(m);
    return m.value_or(PreciseMoment{});
}

TEST(PreciseModel, TheZonesClockTimeSummerTimeIncluded) {
    // 2024 July 1, 12:00:00 on Rome's clocks (CEST): 10:00 UTC, 11:00 of the
    // zone's mean time; Rome 2.5 degrees west of its meridian, 10 minutes.
    PreciseModel model(kRome, Horizon::Almanac);
    const std::optional<PreciseReading> r = model.ReadingAt({std::chrono::year{2024} / 7 / 1, 12 * H, kCet, H});
    ASSERT_TRUE(r);
    const PreciseMoment& m = r->Moment;
    EXPECT_EQ(m.ZoneMeanSeconds, 11 * H);
    EXPECT_EQ(m.LocalMeanSeconds, 11 * H - 600);
    EXPECT_NEAR(DaysBetween(*JulianFromCivil(std::chrono::year{2024} / 7 / 1, 10), m.Utc), 0, 1e-12);
    // True solar time from the sun's hour angle, which the equation of time
    // (-3.9 minutes in early July) puts behind mean time.
    const Sky sky = *SkyAtUtc(m.Utc);
    EXPECT_NEAR(m.LocalTrueSeconds - m.LocalMeanSeconds, m.EquationOfTime * 60, 1e-9);
    EXPECT_NEAR(m.EquationOfTime, -3.9, 0.1);
    EXPECT_NEAR(WrapHours(m.LocalTrueSeconds / H), WrapHours(HourAngle(sky, kRome) * 12 / 3.14159265358979323846 + 12),
                1e-9);

    // The day values: those of the date's events, in the zone's mean time.
    const PreciseDay& d = r->Day;
    const SunInstants e = *SunInstantsOn(std::chrono::year{2024} / 7 / 1, kRome, Horizon::Almanac);
    const JulianDate midnight = *JulianFromCivil(std::chrono::year{2024} / 7 / 1, 0);
    EXPECT_EQ(d.LongitudeDiff, -2.5);
    EXPECT_EQ(d.LongitudeCorrection, -10);
    EXPECT_EQ(d.Declination, e.Declination);
    EXPECT_EQ(d.EquationOfTime, e.EquationOfTime);
    EXPECT_NEAR(d.Transit, DaysBetween(midnight, e.Transit) * 24 + 1, 1e-12);
    EXPECT_NEAR(d.Transit, 12 + (10 - d.EquationOfTime) / 60, 1e-3);  // true noon in zone mean time
    ASSERT_TRUE(d.Sunrise && d.Sunset);
    EXPECT_NEAR(*d.Sunrise, DaysBetween(midnight, *e.Rise) * 24 + 1, 1e-12);
    EXPECT_NEAR(*d.Sunset, DaysBetween(midnight, *e.Set) * 24 + 1, 1e-12);
}

// Published values through the model, in a zone's mean time.
TEST(PreciseModel, PublishedValuesThroughTheZone) {
    // USNO Nautical Almanac Office, Almanac for Computers (1990), the worked
    // example of its sunrise algorithm: Wayne, New Jersey (40.9 N, 74.3 W),
    // 1990 June 25, sunrise 5:26 a.m. EDT (9.441 h UT), to about a minute:
    // 4:26 of the zone's mean time, EST.
    PreciseModel wayne({40.9, -74.3}, Horizon::Almanac);
    const std::optional<PreciseDay> day = wayne.DayOn(std::chrono::year{1990} / 6 / 25, -5 * H);
    ASSERT_TRUE(day && day->Sunrise);
    EXPECT_NEAR(*day->Sunrise, 4.441, 1.0 / 60);
    EXPECT_NEAR(day->LongitudeCorrection, 4 * (-74.3 + 75), 1e-12);
    // Meeus, Astronomical Algorithms (2nd ed.), example 12.a: 1987 April 10,
    // 0 h UT, apparent sidereal time at Greenwich 13h10m46.1351s.
    PreciseModel greenwich({51.48, 0}, Horizon::Almanac);
    const PreciseMoment m = Moment(greenwich, {std::chrono::year{1987} / 4 / 10, 0, 0, 0});
    EXPECT_NEAR(m.SiderealSeconds, 13 * H + 10 * 60 + 46.1351, 0.005);
}

// The sun by the Astronomical Almanac's low-precision formulae (section C,
// "Low precision formulas for the Sun": 0.01 degree in declination, 0.1 min
// in the equation of time, 1950 to 2050), independent of ERFA: the
// declination in degrees and the equation of time (true minus mean) in
// minutes at a Julian date of UT.
struct RoughSun {
    double Declination, EquationOfTime;
};
RoughSun RoughSunAt(double jd) {
    constexpr double deg = 3.14159265358979323846 / 180;
    const double n = jd - 2451545.0;
    const double meanLongitude = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * deg;
    const double lambda = (meanLongitude + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * deg;
    const double epsilon = (23.439 - 0.0000004 * n) * deg;
    const double alpha = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / deg;
    return {std::asin(std::sin(epsilon) * std::sin(lambda)) / deg, std::remainder(meanLongitude - alpha, 360.0) * 4};
}

TEST(PreciseModel, ADateLineZoneHasTheTransitOfItsOwnDate) {
    // Zones 13 and 14 hours ahead of UTC at longitudes 157 to 175 degrees W:
    // the sun crosses their meridian at about noon of the zone's date, on
    // the day before in UT. Rome as the usual case.
    struct Case {
        const char* zone;
        Place place;
        double offset;  // standard time minus UTC, seconds
    };
    const Case cases[] = {
        {"Pacific/Kiritimati", {1.87, -157.4}, 14 * H},
        {"Pacific/Apia", {-13.83, -171.76}, 13 * H},
        {"Pacific/Tongatapu", {-21.14, -175.2}, 13 * H},
        {"Europe/Rome", kRome, kCet},
    };
    for (const Case& c : cases) {
        PreciseModel model(c.place, Horizon::Almanac);
        for (const std::chrono::year_month_day date :
             {std::chrono::year{2026} / 3 / 20, std::chrono::year{2026} / 6 / 21, std::chrono::year{2026} / 9 / 23}) {
            const std::optional<PreciseDay> day = model.DayOn(date, c.offset);
            ASSERT_TRUE(day) << c.zone;
            // The transit of the zone's date: mean noon less the equation of
            // time, in UT on the day whose transit falls in the date.
            const double midnight = JulianFromCivil(date, 0)->Whole;
            double transit = 12 - c.place.Longitude / 15 + c.offset / H;  // zone hours from the date's midnight
            transit -= 24 * std::floor(transit / 24);
            RoughSun sun{};
            for (int i = 0; i < 3; ++i) {
                sun = RoughSunAt(midnight + (transit - c.offset / H) / 24);
                transit = 12 - c.place.Longitude / 15 + c.offset / H - sun.EquationOfTime / 60;
                transit -= 24 * std::floor(transit / 24);
            }
            const auto month = static_cast<unsigned>(date.month());
            EXPECT_NEAR(day->Transit, transit, 10.0 / 3600) << c.zone << ' ' << month;
            EXPECT_NEAR(day->Declination, sun.Declination, 0.02) << c.zone << ' ' << month;
            EXPECT_NEAR(day->EquationOfTime, sun.EquationOfTime, 0.15) << c.zone << ' ' << month;
            ASSERT_TRUE(day->Sunrise && day->Sunset);
            EXPECT_LT(*day->Sunrise, day->Transit);
            EXPECT_GT(*day->Sunset, day->Transit);
            // The longitude difference the short way round, from the
            // meridian a whole turn away: Kiritimati -157.4 - 210 + 360.
            double diff = c.place.Longitude - c.offset / 240;
            if (diff < -180) diff += 360;
            EXPECT_NEAR(day->LongitudeDiff, diff, 1e-9) << c.zone;
            EXPECT_LE(std::fabs(day->LongitudeDiff), 180) << c.zone;
            EXPECT_EQ(day->LongitudeCorrection, 4 * day->LongitudeDiff) << c.zone;
        }
    }
}

TEST(PreciseModel, ClockTimesAroundAChangeOfSummerTime) {
    // Rome, 2024 March 31: the clocks go from 02:00 CET to 03:00 CEST.
    PreciseModel model(kRome, Horizon::Almanac);
    const PreciseMoment before = Moment(model, {std::chrono::year{2024} / 3 / 31, 1.5 * H, kCet, 0});
    const PreciseMoment after = Moment(model, {std::chrono::year{2024} / 3 / 31, 3.5 * H, kCet, H});
    EXPECT_NEAR(DaysBetween(before.Utc, after.Utc) * 24, 1, 1e-9);
    EXPECT_EQ(before.ZoneMeanSeconds, 1.5 * H);
    EXPECT_EQ(after.ZoneMeanSeconds, 2.5 * H);
    // Half an hour after midnight of summer time is still the evening
    // before in the zone's mean time; the hours since sunset count from the
    // sunset of that evening.
    const PreciseMoment night = Moment(model, {std::chrono::year{2024} / 7 / 2, 0.5 * H, kCet, H});
    EXPECT_EQ(night.ZoneMeanSeconds, -0.5 * H);
    const SunInstants evening = *SunInstantsOn(std::chrono::year{2024} / 7 / 1, kRome, Horizon::Almanac);
    ASSERT_TRUE(night.ItalianHours && night.Temporary);
    EXPECT_NEAR(*night.ItalianHours, DaysBetween(*evening.Set, night.Utc) * 24, 1e-9);
    EXPECT_FALSE(night.Temporary->Daytime);
}

TEST(PreciseModel, TheTwentyNinthOfFebruaryOfALeapYearOnly) {
    PreciseModel model(kRome, Horizon::Geometric);
    const std::optional<PreciseDay> leap = model.DayOn(std::chrono::year{2024} / 2 / 29, kCet);
    ASSERT_TRUE(leap && leap->Sunrise && leap->Sunset);
    const PreciseDay before = *model.DayOn(std::chrono::year{2024} / 2 / 28, kCet);
    const PreciseDay after = *model.DayOn(std::chrono::year{2024} / 3 / 1, kCet);
    EXPECT_GT(leap->Declination, before.Declination);
    EXPECT_LT(leap->Declination, after.Declination);
    EXPECT_TRUE(model.MomentAt({std::chrono::year{2024} / 2 / 29, 12 * H, kCet, 0}));
    EXPECT_FALSE(model.DayOn(std::chrono::year{2023} / 2 / 29, kCet));
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2023} / 2 / 29, 12 * H, kCet, 0}));
}

TEST(PreciseModel, PolarDayAndNight) {
    // Longyearbyen (78.22 N, 15.65 E, Europe/Oslo's CET): neither sunrise
    // nor sunset at the solstices, the transit all the same, and no hours
    // counted from them.
    PreciseModel model({78.22, 15.65}, Horizon::Almanac);
    for (const int month : {6, 12}) {
        const std::optional<PreciseReading> r =
            model.ReadingAt({std::chrono::year{2024} / month / 21, 12 * H, kCet, 0});
        ASSERT_TRUE(r) << month;
        EXPECT_FALSE(r->Day.Sunrise) << month;
        EXPECT_FALSE(r->Day.Sunset) << month;
        EXPECT_EQ(r->Day.Events.AboveAllDay, month == 6);
        EXPECT_NEAR(r->Day.Transit, 12 + (4 * (15 - 15.65) - r->Day.EquationOfTime) / 60, 1e-3) << month;
        EXPECT_FALSE(r->Moment.ItalianHours) << month;
        EXPECT_FALSE(r->Moment.BabylonianHours) << month;
        EXPECT_FALSE(r->Moment.Temporary) << month;
    }
}

TEST(PreciseModel, KeptDaysGiveWhatAFreshSearchGives) {
    // One model asked for days out of order, back and forth: each answer is
    // that of a search of its own, to the last bit, whichever call searched
    // the day first.
    PreciseModel model(kRome, Horizon::Almanac);
    const int days[] = {10, 11, 10, 20, 11, 12, 13, 14, 10, 9, 20};
    for (const int d : days) {
        const WallClock clock{std::chrono::year{2024} / 5 / d, 21 * H, kCet, H};
        const PreciseMoment m = Moment(model, clock);
        const TimeSystems fresh = *TimeSystemsAt(m.Utc, kRome, 1, Horizon::Almanac);
        ASSERT_TRUE(m.ItalianHours && fresh.ItalianHours) << d;
        EXPECT_EQ(*m.ItalianHours, *fresh.ItalianHours) << d;
        EXPECT_EQ(*m.BabylonianHours, *fresh.BabylonianHours) << d;
        EXPECT_EQ(m.Temporary->Hours, fresh.Temporary->Hours) << d;
        const PreciseDay day = *model.DayOn(std::chrono::year{2024} / 5 / d, kCet);
        const SunInstants events = *SunInstantsOn(std::chrono::year{2024} / 5 / d, kRome, Horizon::Almanac);
        EXPECT_EQ(day.Declination, events.Declination) << d;
        EXPECT_EQ(DaysBetween(day.Events.Transit, events.Transit), 0) << d;
    }
}

TEST(PreciseModel, RefusesWhatIsNotADateAClockTimeOrAPlace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PreciseModel model(kRome, Horizon::Almanac);
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2024} / 1 / 1, 86400, kCet, 0}));
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2024} / 1 / 1, -1, kCet, 0}));
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2024} / 1 / 1, nan, kCet, 0}));
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2024} / 1 / 1, 0, nan, 0}));
    EXPECT_FALSE(model.MomentAt({std::chrono::year{2024} / 1 / 1, 0, kCet, nan}));
    EXPECT_FALSE(model.ReadingAt({std::chrono::year{2024} / 13 / 1, 0, kCet, 0}));
    EXPECT_FALSE(model.DayOn(std::chrono::year{2024} / 1 / 1, nan));
    PreciseModel offTheGlobe({91, 0}, Horizon::Almanac);
    EXPECT_FALSE(offTheGlobe.DayOn(std::chrono::year{2024} / 1 / 1, 0));
    EXPECT_FALSE(offTheGlobe.MomentAt({std::chrono::year{2024} / 1 / 1, 0, 0, 0}));
}

}  // namespace
}  // namespace velmira::ephemeris
