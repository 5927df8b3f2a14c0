#include "core/Moment.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ClockText.h"
#include "core/Press.h"
#include "support/Names.h"

namespace velmira {
namespace {

// The day a press leaves, from a fresh record.
SolarDay DayOf(const char* latitude, const char* longitudeDiff, const char* day) {
    const auto press = Press(SolarDay{}, {latitude, longitudeDiff, day});
    if (!press) ADD_FAILURE() << "the press failed: " << latitude << " " << longitudeDiff << " " << day;
    return press ? press.value().Day : SolarDay{};
}

Moment At(const SolarDay& day, const char* clock) {
    const auto moment = ComputeMoment(day, ReadClockText(clock));
    if (!moment) ADD_FAILURE() << "the moment failed at " << clock;
    return moment ? moment.value() : Moment{};
}

// The seven captions; null: not checked.
using Seven = std::array<const char*, kTimeSystemCount>;

void ExpectSeven(const Moment& m, const Seven& want) {
    for (std::size_t i = 0; i < kTimeSystemCount; ++i) {
        if (want[i] != nullptr) {
            EXPECT_EQ(m.Systems[i].Caption, want[i]) << "time system " << i;
        }
    }
}

struct SevenCase {
    const char* name;
    const char* latitude;
    const char* longitudeDiff;
    const char* day;
    const char* clock;
    Seven want;
};

class MomentSevenSystems : public ::testing::TestWithParam<SevenCase> {};

TEST_P(MomentSevenSystems, AreShown) {
    const SevenCase& c = GetParam();
    ExpectSeven(At(DayOf(c.latitude, c.longitudeDiff, c.day), c.clock), c.want);
}

constexpr const char* _ = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Moments, MomentSevenSystems,
    ::testing::ValuesIn(std::initializer_list<SevenCase>{
        {"worked_example",
         "45",
         "0",
         "21-GIU",
         "12:00:00",
         {"12:00:00", "12:00:00", "11:58:09", "05:58:09", "16:15:22", "07:40:55", "05:58:33 di GIORNO"}},
        {"after_sunset", "45", "0", "21-GIU", "21:00:00", {_, _, _, _, "01:15:22", "16:40:55", "01:45:29 di NOTTE"}},
        {"before_sunrise", "45", "0", "21-GIU", "03:00:00", {_, _, _, _, "07:15:22", "22:40:55", "10:09:19 di NOTTE"}},
        {"west_just_after_midnight",
         "45",
         "-5",
         "21-GIU",
         "00:10:00",
         {"00:10:00", "23:50:00", "23:48:09", "17:48:09", "04:05:22", "19:30:55", "05:43:24 di NOTTE"}},
        {"east_just_before_midnight",
         "45",
         "7.5",
         "21-GIU",
         "23:45:00",
         {_, _, _, _, "04:30:22", "19:55:55", "06:18:24 di NOTTE"}},
        {"east_evening", "45", "7.5", "21-GIU", "18:30:15", {_, "19:00:15", "18:58:24", "12:58:24", _, _, _}},
        {"winter_solstice",
         "45",
         "0",
         "21-DIC",
         "12:00:00",
         {_, _, "12:01:52", "18:01:52", "19:44:39", "04:19:06", "06:02:37 di GIORNO"}},
        {"least_equation_of_time", "45", "0", "10-NOV", "12:00:00", {_, _, "12:16:03", "15:18:52", _, _, _}},
        {"greatest_equation_of_time", "45", "0", "10-FEB", "12:00:00", {_, _, "11:45:47", "21:21:38", _, _, _}},
        {"southern_winter",
         "-45",
         "0",
         "21-GIU",
         "12:00:00",
         {_, _, "11:58:09", "05:58:09", "19:40:55", "04:15:22", "05:57:24 di GIORNO"}},
        {"polar_day",
         "70",
         "0",
         "21-GIU",
         "12:00:00",
         {"12:00:00", "12:00:00", "11:58:09", "05:58:09", "NON DEFINITO", "NON DEFINITO", "NON DEFINITO"}},
        {"seven_character_clock", "45", "0", "21-GIU", "9:04:05", {"09:04:05", _, _, _, _, _, _}},
        {"any_separator", "45", "0", "21-GIU", "12.00.00", {"12:00:00", _, _, _, _, _, _}},
        // The true solar time comes out at -2.27e-13 s: just before midnight.
        {"just_before_true_midnight", "45", "-4.15", "23-SET", "00:08:57", {_, _, "23:59:59", _, _, _, _}},
        {"fields_that_are_not_numbers", "45", "0", "21-GIU", "ab:cd:ef", {"00:00:00", "00:00:00", _, _, _, _, _}},
    }),
    testing::ByName<SevenCase>);

TEST(KeptRule, EchoOfAnotherLength) {
    // A 12-hour text of 11 characters: no field is read, the echo shows a
    // single 0 for each, and everything is computed as for zone time 0.
    const Moment m = At(DayOf("45", "0", "21-GIU"), "12:00:00 PM");
    ExpectSeven(m, {"0:0:0", "00:00:00", "23:58:09", "17:58:09", _, _, _});
    EXPECT_EQ(m[TimeSystem::ZoneMean].Value, 0);
}

TEST(Moment, GivesTheNumbersInHours) {
    const Moment m = At(DayOf("45", "0", "21-GIU"), "12:00:00");
    EXPECT_EQ(m[TimeSystem::ZoneMean].Value, 12);
    EXPECT_EQ(m[TimeSystem::LocalTrue].Value, 43089.0 / 3600);  // 12 h less the equation of time, 1.85 minutes
    // Worked by hand from sunrise 4.287054 h and sunset 19.712946 h of true
    // solar time and the true solar time of the clock's noon, 11.969167 h.
    EXPECT_NEAR(*m[TimeSystem::Italian].Value, 16.256220, 1e-6);
    EXPECT_NEAR(*m[TimeSystem::Babylonian].Value, 7.682113, 1e-6);
    EXPECT_NEAR(*m[TimeSystem::Temporary].Value, 5.976014, 1e-6);
    EXPECT_FALSE(At(DayOf("70", "0", "21-GIU"), "12:00:00")[TimeSystem::Italian].Value.has_value());
}

TEST(Moment, ASouthernLatitudeDoesNotChangeTheSiderealTime) {
    EXPECT_EQ(At(DayOf("-45", "0", "10-NOV"), "08:30:00")[TimeSystem::Sidereal].Caption,
              At(DayOf("45", "0", "10-NOV"), "08:30:00")[TimeSystem::Sidereal].Caption);
}

struct StepBackCase {
    const char* name;
    const char* latitude;
    const char* longitudeDiff;
    const char* day;
    const char* clock;
    const char* italian;
    const char* babylonian;
    const char* temporary;
};

class MomentBeforeThePreviousSunset : public ::testing::TestWithParam<StepBackCase> {};

TEST_P(MomentBeforeThePreviousSunset, StepsBackADayOnlyWhereTheDaysEventsAreInOrder) {
    // True solar time below -SunriseSolar, that is before the previous day's sunset.
    const StepBackCase& c = GetParam();
    const SolarDay day = DayOf(c.latitude, c.longitudeDiff, c.day);
    ASSERT_TRUE(day.SunEventsDefined);
    const ClockFields clock = ReadClockText(c.clock);
    const double zoneSeconds = 3600 * clock.hours + 60 * clock.minutes + clock.seconds;
    const double trueSolarHours = (zoneSeconds + day.LongitudeDiff * 4 * 60 - day.EquationOfTime * 60) / 3600;
    ASSERT_LT(trueSolarHours, -day.SunriseSolar);
    ExpectSeven(At(day, c.clock), {_, _, _, _, c.italian, c.babylonian, c.temporary});
}

INSTANTIATE_TEST_SUITE_P(
    Nights, MomentBeforeThePreviousSunset,
    ::testing::ValuesIn(std::initializer_list<StepBackCase>{
        // 66.5 N at the solstice, a night of well under an hour, 12 degrees west
        // of the zone meridian, 20 minutes after the zone's midnight: the sun
        // has not set yet on the previous day, it is still day.
        {"short_night_west_of_the_meridian", "66.5", "-12", "21-GIU", "00:20:00", "23:47:29", "23:12:48",
         "11:53:35 di GIORNO"},
        // 180 degrees: the sun "rises" at -6 and "sets" at 30 hours, so the
        // previous day's sunset (6 hours) comes after sunrise and there is no
        // night to step back over. The temporary hours are their formula's own
        // value, (t - sunrise) x 12 / (sunset - sunrise); the Italian formula,
        // (t + 24) - sunset, gives -6.0164 hours, shown as the same sunset a
        // day earlier.
        {"beyond_the_pole", "180", "0", "17-GIU", "00:00:00", "17:59:01", "05:59:01", "01:59:40 di GIORNO"},
        // 95 degrees at the equinox: (t + 24) - sunset is -5.83 hours.
        {"just_beyond_the_pole", "95", "0", "21-MAR", "00:00:00", "18:10:14", "05:35:27", "01:53:38 di GIORNO"},
    }),
    testing::ByName<StepBackCase>);

struct EdgeDayCase {
    const char* name;
    double declination;
    double sunrise;
    double sunset;
    const char* clock;
    const char* italian;
    const char* babylonian;
    const char* temporary;
};

class MomentDaysOf24HoursAndOfZeroLength : public ::testing::TestWithParam<EdgeDayCase> {};

TEST_P(MomentDaysOf24HoursAndOfZeroLength, NeedNoDivisionByZero) {
    // A day as a press leaves it when the hour-angle cosine comes out at
    // exactly -1 or +1, equation of time 0.
    const EdgeDayCase& c = GetParam();
    SolarDay day = DayOf("45", "0", "21-GIU");
    day.Declination = c.declination;
    day.EquationOfTime = 0;
    day.LongitudeDiff = 0;
    day.SunriseSolar = c.sunrise;
    day.SunsetSolar = c.sunset;
    day.SunEventsDefined = true;
    ExpectSeven(At(day, c.clock), {_, _, _, _, c.italian, c.babylonian, c.temporary});
}

INSTANTIATE_TEST_SUITE_P(
    Days, MomentDaysOf24HoursAndOfZeroLength,
    ::testing::ValuesIn(std::initializer_list<EdgeDayCase>{
        {"whole_day_morning", 23.44, 0, 24, "06:00:00", "06:00:00", "06:00:00", "03:00:00 di GIORNO"},
        {"whole_day_midnight", 23.44, 0, 24, "00:00:00", "00:00:00", "00:00:00", "00:00:00 di GIORNO"},
        {"whole_day_late", 23.44, 0, 24, "23:30:00", "23:30:00", "23:30:00", "11:45:00 di GIORNO"},
        {"no_day_noon", -23.44, 12, 12, "12:00:00", "00:00:00", "00:00:00", "00:00:00 di NOTTE"},
        {"no_day_evening", -23.44, 12, 12, "18:00:00", "06:00:00", "06:00:00", "03:00:00 di NOTTE"},
        {"no_day_morning", -23.44, 12, 12, "06:00:00", "18:00:00", "18:00:00", "09:00:00 di NOTTE"},
    }),
    testing::ByName<EdgeDayCase>);

struct EdgePressCase {
    const char* name;
    const char* latitude;
    const char* day;
    double sunrise, sunset;
    const char* zoneTime;  // sunrise and sunset alike
    const char* transit;
    const char* clock;
    const char* italian;
    const char* babylonian;
    const char* temporary;
};

class MomentAfterAPressWithAnEdgeDay : public ::testing::TestWithParam<EdgePressCase> {};

TEST_P(MomentAfterAPressWithAnEdgeDay, GivesDaysOf24HoursAndOfZeroLength) {
    // Two-decimal latitudes whose hour-angle cosine comes out at exactly -1
    // (sunrise 0, sunset 24) or +1 (sunrise and sunset at noon).
    const EdgePressCase& c = GetParam();
    const auto press = Press(SolarDay{}, {c.latitude, "0", c.day});
    ASSERT_TRUE(press);
    const PressResult& r = press.value();
    ASSERT_TRUE(r.Day.SunEventsDefined);
    EXPECT_EQ(r.Day.SunriseSolar, c.sunrise);
    EXPECT_EQ(r.Day.SunsetSolar, c.sunset);
    EXPECT_EQ(r.Caption(DayValue::Sunrise), c.zoneTime);
    EXPECT_EQ(r.Caption(DayValue::Transit), c.transit);
    EXPECT_EQ(r.Caption(DayValue::Sunset), c.zoneTime);
    ExpectSeven(At(r.Day, c.clock), {_, _, _, _, c.italian, c.babylonian, c.temporary});
}

INSTANTIATE_TEST_SUITE_P(Days, MomentAfterAPressWithAnEdgeDay,
                         ::testing::ValuesIn(std::initializer_list<EdgePressCase>{
                             {"whole_day_noon", "66.64", "16-GIU", 0, 24, "00:00:45", "12:00:45", "12:00:00",
                              "11:59:14", "11:59:14", "05:59:37 di GIORNO"},
                             {"whole_day_true_midnight", "66.64", "16-GIU", 0, 24, "00:00:45", "12:00:45", "00:00:46",
                              "00:00:00", "00:00:00", "00:00:00 di GIORNO"},
                             // Before true midnight: the sunrise and sunset of the day before.
                             {"whole_day_before_true_midnight", "66.64", "16-GIU", 0, 24, "00:00:45", "12:00:45",
                              "00:00:00", "23:59:14", "23:59:14", "11:59:37 di GIORNO"},
                             {"no_day_midnight", "66.61", "18-DIC", 12, 12, "11:56:38", "11:56:38", "00:00:00",
                              "12:03:21", "12:03:21", "06:01:40 di NOTTE"},
                             {"no_day_true_noon", "66.61", "18-DIC", 12, 12, "11:56:38", "11:56:38", "11:56:39",
                              "00:00:00", "00:00:00", "00:00:00 di NOTTE"},
                             {"no_day_evening", "66.61", "18-DIC", 12, 12, "11:56:38", "11:56:38", "18:00:00",
                              "06:03:21", "06:03:21", "03:01:40 di NOTTE"},
                             // The southern mirror of the day of 24 hours: the sun touches the horizon at noon.
                             {"southern_mirror_of_the_whole_day", "-66.64", "16-GIU", 12, 12, "12:00:45", "12:00:45",
                              "12:00:46", "00:00:00", "00:00:00", "00:00:00 di NOTTE"},
                         }),
                         testing::ByName<EdgePressCase>);

TEST(Moment, ANumberOutOfRangeNamesTheLongitudeDifferenceAndKeepsWhatWasBuilt) {
    SolarDay day;
    day.LongitudeDiff = 1e307;  // the longitude term overflows before any caption
    auto moment = ComputeMoment(day, ReadClockText("12:00:00"));
    ASSERT_FALSE(moment);
    EXPECT_EQ(moment.failure().FailedInput, Input::LongitudeDiff);
    EXPECT_EQ(moment.failure().BuiltCount, 0u);

    day.LongitudeDiff = 1e300;  // finite, but too large for the local mean time's caption
    moment = ComputeMoment(day, ReadClockText("12:00:00"));
    ASSERT_FALSE(moment);
    EXPECT_EQ(moment.failure().BuiltCount, 1u);
    EXPECT_EQ(moment.failure().Built[TimeSystem::ZoneMean].Caption, "12:00:00");
}

}  // namespace
}  // namespace velmira
