// The seven time systems at an instant, and the window's captions of them.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "ephemeris/TimeSystems.h"
#include "core/Format.h"

namespace velmira::ephemeris {
namespace {

const Place kRome{41.9, 12.5};

TimeSystems At(JulianDate utc, const Place& place = kRome, double offset = 1) {
    const std::optional<TimeSystems> s = TimeSystemsAt(utc, place, offset, Horizon::Almanac);
    EXPECT_TRUE(s);
    return s.value_or(TimeSystems{});
}

std::string Caption(double hours) { return FormatHours(HoursMember::Live, hours); }

TEST(TimeSystems, TheContinuousTimesOfAnInstant) {
    // 2024 February 29, 11:00 UT in Rome (CET, 12:00 on the clocks).
    const JulianDate utc = *JulianFromCivil(std::chrono::year{2024} / 2 / 29, 11);
    const TimeSystems s = At(utc);
    EXPECT_NEAR(s.ZoneMeanTime, 12, 1e-9);
    EXPECT_NEAR(s.LocalMeanTime, 11 + 12.5 / 15, 1e-9);
    // True minus mean solar time is the equation of time (-12.6 min then).
    const double equation = s.LocalTrueSolarTime - s.LocalMeanTime;
    EXPECT_NEAR(equation * 60, -12.6, 0.2);
    EXPECT_NEAR(equation * 60, s.Day.EquationOfTime, 0.01);  // 40 min later, it moves 0.2 s a day
    // Sidereal time: true solar time - 12 h + the sun's right ascension.
    const Sky sky = *SkyAtUtc(utc);
    EXPECT_NEAR(WrapHours(s.LocalTrueSolarTime - 12 + sky.RightAscension * 12 / 3.14159265358979323846),
                s.LocalSiderealTime, 1e-9);
    // The zone offset wraps the day: 23:30 UT at UT + 1 h is 00:30.
    EXPECT_NEAR(At(*JulianFromCivil(std::chrono::year{2024} / 2 / 29, 23.5)).ZoneMeanTime, 0.5, 1e-9);
}

TEST(TimeSystems, HoursFromSunriseAndSunsetAtTheEventsThemselves) {
    const SunInstants day = *SunInstantsOn(std::chrono::year{2024} / 6 / 21, kRome, Horizon::Almanac);
    const SunInstants previous = *SunInstantsOn(std::chrono::year{2024} / 6 / 20, kRome, Horizon::Almanac);
    // At sunrise: Babylonian 0, the whole night behind (12 of the night);
    // at sunset: Italian 0, no hour of the night yet.
    const TimeSystems rise = At(*day.Rise);
    const TimeSystems set = At(*day.Set);
    ASSERT_TRUE(rise.BabylonianHours && rise.ItalianHours && rise.Temporary);
    ASSERT_TRUE(set.ItalianHours && set.Temporary);
    EXPECT_EQ(Caption(*rise.BabylonianHours), "00:00:00");
    EXPECT_EQ(Caption(rise.Temporary->Hours) + (rise.Temporary->Daytime ? " di GIORNO" : " di NOTTE"),
              "12:00:00 di NOTTE");
    EXPECT_EQ(Caption(*set.ItalianHours), "00:00:00");
    EXPECT_EQ(Caption(set.Temporary->Hours) + (set.Temporary->Daytime ? " di GIORNO" : " di NOTTE"),
              "00:00:00 di NOTTE");
    // Italian hours at sunrise count from the previous day's sunset.
    EXPECT_NEAR(*rise.ItalianHours, DaysBetween(*previous.Set, *day.Rise) * 24, 1e-9);
    // At true noon: 12 h true solar time, six temporary hours of the day
    // give or take the asymmetry of the day (seconds).
    const TimeSystems noon = At(day.Transit);
    ASSERT_TRUE(noon.BabylonianHours && noon.ItalianHours && noon.Temporary);
    EXPECT_NEAR(noon.LocalTrueSolarTime, 12, 1e-6);
    EXPECT_TRUE(noon.Temporary->Daytime);
    EXPECT_NEAR(noon.Temporary->Hours, 6, 0.01);
    EXPECT_NEAR(*noon.BabylonianHours, DaysBetween(*day.Rise, day.Transit) * 24, 1e-9);
    EXPECT_NEAR(*noon.ItalianHours, DaysBetween(*previous.Set, day.Transit) * 24, 1e-9);
}

TEST(TimeSystems, TheNightIsDividedBetweenTheRightSunsetAndSunrise) {
    const SunInstants day = *SunInstantsOn(std::chrono::year{2024} / 12 / 21, kRome, Horizon::Geometric);
    const SunInstants next = *SunInstantsOn(std::chrono::year{2024} / 12 / 22, kRome, Horizon::Geometric);
    const double night = DaysBetween(*day.Set, *next.Rise);
    // A quarter of the night after sunset, and again after local midnight.
    for (const double fraction : {0.25, 0.75}) {
        const std::optional<TimeSystems> s =
            TimeSystemsAt(AddDays(*day.Set, fraction * night), kRome, 1, Horizon::Geometric);
        ASSERT_TRUE(s && s->Temporary && s->ItalianHours);
        EXPECT_FALSE(s->Temporary->Daytime) << fraction;
        EXPECT_NEAR(s->Temporary->Hours, 12 * fraction, 1e-9) << fraction;
        EXPECT_NEAR(*s->ItalianHours, fraction * night * 24, 1e-9) << fraction;
    }
}

TEST(TimeSystems, UndefinedHoursInPolarDayAndNight) {
    const Place longyearbyen{78.22, 15.65};
    for (const int month : {6, 12}) {
        const TimeSystems s = At(*JulianFromCivil(std::chrono::year{2024} / month / 21, 11), longyearbyen);
        EXPECT_FALSE(s.ItalianHours) << month;
        EXPECT_FALSE(s.BabylonianHours) << month;
        EXPECT_FALSE(s.Temporary) << month;
        EXPECT_NEAR(s.LocalMeanTime, 11 + 15.65 / 15, 1e-9) << month;
    }
}

TEST(TimeSystems, RefusesWhatIsNotAnInstantOrAPlace) {
    const JulianDate utc = *JulianFromCivil(std::chrono::year{2024} / 1 / 1, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(TimeSystemsAt(utc, kRome, nan, Horizon::Almanac));
    EXPECT_FALSE(TimeSystemsAt(utc, {91, 0}, 1, Horizon::Almanac));
    EXPECT_FALSE(TimeSystemsAt(utc, {45, nan}, 1, Horizon::Almanac));
    EXPECT_FALSE(TimeSystemsAt({nan, 0}, kRome, 1, Horizon::Almanac));
}

}  // namespace
}  // namespace velmira::ephemeris
