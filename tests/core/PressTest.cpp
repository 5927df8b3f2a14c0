#include "core/Press.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "core/Format.h"
#include "core/Moment.h"
#include "core/NumberError.h"
#include "core/ParseLeadingNumber.h"
#include "core/SunriseSunset.h"
#include "support/Names.h"

namespace velmira {
namespace {

// A press on the record `carried`, which must succeed.
PressResult Pressed(const char* latitude, const char* longitudeDiff, const char* day, const SolarDay& carried = {}) {
    const auto press = Press(carried, {latitude, longitudeDiff, day});
    if (!press) ADD_FAILURE() << "the press failed: " << latitude << " " << longitudeDiff << " " << day;
    return press ? press.value() : PressResult{};
}

std::string_view Caption(const PressResult& r, DayValue value) { return r.Caption(value); }

struct DayValuesCase {
    const char* name;
    const char* day;
    const char* longitudeDiff;
    const char* declination;
    const char* equation;
    const char* correction;
};

class PressDayValues : public ::testing::TestWithParam<DayValuesCase> {};

TEST_P(PressDayValues, ShowTheirSignRulesAndTruncation) {
    const DayValuesCase& c = GetParam();
    const PressResult r = Pressed("45", c.longitudeDiff, c.day);
    EXPECT_TRUE(r.RowFound);
    EXPECT_EQ(Caption(r, DayValue::Declination), c.declination);
    EXPECT_EQ(Caption(r, DayValue::EquationOfTime), c.equation);
    EXPECT_EQ(Caption(r, DayValue::LongitudeCorrection), c.correction);
}

INSTANTIATE_TEST_SUITE_P(Days, PressDayValues,
                         ::testing::ValuesIn(std::initializer_list<DayValuesCase>{
                             {"summer_solstice", "21-GIU", "0", "+23:26", "-01:51", "-00:00"},
                             {"east_before_spring", "20-MAR", "7.5", "-00:01", "-07:27", "+30:00"},
                             {"west_first_row", "23-SET", "-12.3", "-00:13", "+07:39", "-49:12"},
                             {"three_digit_correction", "21-MAR", "30", "+00:22", "-07:09", "+120:00"},
                             {"seconds_just_below_eighteen", "22-SET", "0", "+00:10", "+07:17",
                              "-00:00"},  // 60 x (7.3 - 7) lies just below 18
                             {"declination_minus_one_point_two", "17-MAR", "0", "-01:11", "-08:19", "-00:00"},
                             {"equation_of_time_minus_a_hundredth", "01-SET", "0", "+08:08", "+00:00", "-00:00"},
                         }),
                         testing::ByName<DayValuesCase>);

struct SunCase {
    const char* name;
    const char* latitude;
    const char* longitudeDiff;
    const char* day;
    const char* sunrise;
    const char* transit;
    const char* sunset;
};

class PressSunEvents : public ::testing::TestWithParam<SunCase> {};

TEST_P(PressSunEvents, AreShownInZoneTime) {
    const SunCase& c = GetParam();
    const PressResult r = Pressed(c.latitude, c.longitudeDiff, c.day);
    EXPECT_EQ(Caption(r, DayValue::Sunrise), c.sunrise);
    EXPECT_EQ(Caption(r, DayValue::Transit), c.transit);
    EXPECT_EQ(Caption(r, DayValue::Sunset), c.sunset);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PressSunEvents,
    ::testing::ValuesIn(std::initializer_list<SunCase>{
        {"north_summer", "45", "0", "21-GIU", "04:19:04", "12:01:51", "19:44:37"},
        {"south_winter", "-45", "0", "21-GIU", "07:44:37", "12:01:51", "16:19:04"},
        {"east_of_the_meridian", "45", "7.5", "21-GIU", "03:49:04", "11:31:51", "19:14:37"},
        {"west_in_winter", "45", "-7.5", "21-DIC", "08:10:53", "12:28:07", "16:45:20"},
        {"equator", "0", "0", "21-GIU", "06:01:50", "12:01:51", "18:01:51"},
        {"sunrise_before_the_zones_midnight", "65", "30", "21-GIU", "23:28:14", "10:01:51", "20:35:27"},
        {"polar_day", "70", "0", "21-GIU", "NON DEF.", "NON DEF.", "NON DEF."},
        {"pole", "90", "0", "21-GIU", "NON DEF.", "NON DEF.", "NON DEF."},
        {"not_a_number_is_latitude_zero", "N45", "0", "21-GIU", "06:01:50", "12:01:51", "18:01:51"},
    }),
    testing::ByName<SunCase>);

TEST(Press, TheNumberOfAnEventIsWithinTheDayAsItsCaption) {
    // Far west of the zone's meridian the sunset falls after midnight.
    const PressResult r = Pressed("0", "-170", "21-GIU");
    const double sunset = ZoneHours(r.Day.SunsetSolar, -170, 1.85);
    ASSERT_GT(sunset, 24);
    EXPECT_EQ(r.Value(DayValue::Sunset), sunset - 24);
    EXPECT_EQ(r.Caption(DayValue::Sunset), FormatHours(HoursMember::Day, sunset));
}

TEST(Press, LeavesTheBoundedValuesAndTheUnroundedNumbers) {
    PressResult r = Pressed("45", "0", "21-GIU");
    // Sunrise and sunset in true solar time, to 12 significant digits: the
    // hour angle arccos(-tan 45 deg x tan 23.44 deg), worked out by hand.
    EXPECT_NEAR(r.Day.SunriseSolar, 4.28705379341, 1e-10);
    EXPECT_EQ(r.Day.SunsetSolar, 24 - r.Day.SunriseSolar);
    EXPECT_EQ(r.Day.RaOffset, 0);
    EXPECT_EQ(r.Day.RaSign, 1);
    EXPECT_EQ(r.Value(DayValue::Declination), 23.44);
    EXPECT_EQ(r.Value(DayValue::EquationOfTime), -1.85);  // true minus mean solar time, as its caption shows it
    EXPECT_EQ(r.Value(DayValue::LongitudeCorrection), 0);
    EXPECT_EQ(r.Value(DayValue::Sunrise), ZoneHours(r.Day.SunriseSolar, 0, 1.85));
    EXPECT_EQ(r.Value(DayValue::Transit), ZoneHours(12, 0, 1.85));

    r = Pressed("-45", "0", "21-GIU", r.Day);
    EXPECT_EQ(r.Latitude, 45);
    EXPECT_EQ(r.Day.Declination, 23.44) << "the day's declination: the mirror is the computation's own";
    EXPECT_NEAR(r.Day.SunriseSolar, 7.71294620659, 1e-10);
    EXPECT_EQ(Caption(r, DayValue::Declination), "+23:26") << "the table's declination, not the mirrored one";

    r = Pressed("0", "0", "21-GIU", r.Day);
    EXPECT_EQ(r.Latitude, 1e-9);

    r = Pressed("70", "0", "21-GIU", r.Day);
    EXPECT_FALSE(r.Value(DayValue::Sunrise).has_value());
}

TEST(KeptRule, PressWithoutADay) {
    // No row matches: the day values are not shown, the sunrise and sunset
    // come from the record's declination and equation of time (0 at the
    // first press, the declination bounded to 1e-9), the quadrant is the
    // last row's.
    PressResult r = Pressed("45", "0", "");
    EXPECT_FALSE(r.RowFound);
    EXPECT_EQ(Caption(r, DayValue::Declination), "");
    for (const DayValue kept : {DayValue::Declination, DayValue::EquationOfTime, DayValue::LongitudeCorrection}) {
        EXPECT_FALSE(r.WrittenCaption(static_cast<std::size_t>(kept)).has_value()) << "the display keeps its text";
    }
    EXPECT_EQ(r.WrittenCaption(static_cast<std::size_t>(DayValue::Sunrise)), "05:59:59");
    EXPECT_EQ(Caption(r, DayValue::Sunrise), "05:59:59");
    EXPECT_EQ(Caption(r, DayValue::Transit), "12:00:00");
    EXPECT_EQ(Caption(r, DayValue::Sunset), "18:00:00");
    EXPECT_EQ(r.Day.Declination, 1e-9);
    EXPECT_EQ(r.Day.RaOffset, 180);
    EXPECT_EQ(r.Day.RaSign, -1);

    r = Pressed("45", "0", "21-DIC", r.Day);
    r = Pressed("45", "0", "", r.Day);
    EXPECT_EQ(Caption(r, DayValue::Sunrise), "07:40:53") << "21-DIC's declination and equation of time";
    EXPECT_EQ(r.Day.RaSign, -1) << "the quadrant of the last row scanned";
}

TEST(Press, RepeatedPressesWithoutADayGiveTheSameResultAlsoForASouthernLatitude) {
    // The press without a day works on the last chosen day's values, never on
    // what the southern mirror made of them.
    SolarDay first;
    for (int press = 0; press < 2; ++press) {
        const PressResult r = Pressed("-45", "0", "", first);
        EXPECT_EQ(Caption(r, DayValue::Sunrise), "05:59:59") << press;
        EXPECT_EQ(Caption(r, DayValue::Sunset), "18:00:00") << press;
        first = r.Day;
    }
    SolarDay day = Pressed("-45", "0", "21-GIU").Day;
    for (int press = 0; press < 3; ++press) {
        const PressResult r = Pressed("-45", "0", "", day);
        EXPECT_EQ(Caption(r, DayValue::Sunrise), "07:44:37") << press;
        EXPECT_EQ(Caption(r, DayValue::Sunset), "16:19:04") << press;
        const auto moment = ComputeMoment(r.Day, ReadClockText("12:00:00"));
        ASSERT_TRUE(moment);
        EXPECT_EQ(moment.value()[TimeSystem::Babylonian].Caption.substr(0, 6), "04:15:") << press;
        day = r.Day;
    }
    // The same day's values, now for the north.
    const PressResult north = Pressed("45", "0", "", day);
    EXPECT_EQ(Caption(north, DayValue::Sunrise), "04:19:04");
    EXPECT_EQ(Caption(north, DayValue::Sunset), "19:44:37");
    EXPECT_EQ(Caption(Pressed("-45", "0", "", north.Day), DayValue::Sunrise), "07:44:37");
}

TEST(Press, ADayWithoutSunriseKeepsThePreviousSunriseAndSunset) {
    const PressResult day = Pressed("45", "0", "21-GIU");
    const PressResult polar = Pressed("70", "0", "21-GIU", day.Day);
    EXPECT_FALSE(polar.Day.SunEventsDefined);
    EXPECT_EQ(polar.Day.SunriseSolar, day.Day.SunriseSolar);
    EXPECT_EQ(polar.Day.SunsetSolar, 24 - day.Day.SunriseSolar);
    EXPECT_TRUE(Pressed("45", "0", "21-GIU", polar.Day).Day.SunEventsDefined);
}

// The date's part pressed once for a longitude difference, then at
// latitude after latitude, gives what a whole press gives at each:
// captions, values and failures, also where the transit cannot be shown
// but the sun does not rise (no failure then), and on the record of a day
// without sunrise when no row matches.
TEST(Press, OfADateOnceThenAtEachLatitudeGivesWhatWholePressesGive) {
    const SolarDay polar = Pressed("70", "0", "21-GIU").Day;
    struct Case {
        const char* day;
        SolarDay carried;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"21-GIU", {}}, {"01-GEN", {}}, {"21-DIC", {}}, {"", {}}, {"", polar}, {"21-GIU", polar}}) {
        for (const char* longitudeDiff : {"12.5", "-7.4", "0", "1e307", "1e300"}) {
            const auto date = PressDate(c.carried, ParseLeadingNumber(longitudeDiff), c.day);
            for (const char* latitude : {"45", "70", "-33.5", "-89.5", "0", "1e300"}) {
                const auto whole = Press(c.carried, {latitude, longitudeDiff, c.day});
                auto split = date;
                if (split) {
                    if (const auto failure = PressLatitude(split.value(), ParseLeadingNumber(latitude)))
                        split = *failure;
                }
                const std::string where = std::string(latitude) + " " + longitudeDiff + " " + c.day;
                ASSERT_EQ(static_cast<bool>(split), static_cast<bool>(whole)) << where;
                if (!whole) {
                    EXPECT_EQ(split.failure().FailedInput, whole.failure().FailedInput) << where;
                    EXPECT_EQ(split.failure().TextsRead, whole.failure().TextsRead) << where;
                    continue;
                }
                const PressResult& s = split.value();
                const PressResult& w = whole.value();
                EXPECT_EQ(s.RowFound, w.RowFound) << where;
                EXPECT_EQ(s.Latitude, w.Latitude) << where;
                EXPECT_EQ(s.Day.Declination, w.Day.Declination) << where;
                EXPECT_EQ(s.Day.SunEventsDefined, w.Day.SunEventsDefined) << where;
                EXPECT_EQ(s.Day.SunriseSolar, w.Day.SunriseSolar) << where;
                for (std::size_t i = 0; i < kDayValueCount; ++i) {
                    EXPECT_EQ(s.Captions[i].View(), w.Captions[i].View()) << where << " " << i;
                    EXPECT_EQ(s.Values[i], w.Values[i]) << where << " " << i;
                }
            }
        }
    }
    // Where the sun does not rise no transit is shown: one too large to be
    // shown fails nothing.
    EXPECT_EQ(Caption(Pressed("70", "1e307", "", polar), DayValue::Transit), "NON DEF.");
}

struct FailureCase {
    const char* name;
    const char* latitude;
    const char* longitudeDiff;
    const char* day;
    Input input;
    bool textsRead;
};

class PressFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PressFailures, NameTheInputAndWhetherTheTextsWereRead) {
    const FailureCase& c = GetParam();
    const auto press = Press(SolarDay{}, {c.latitude, c.longitudeDiff, c.day});
    ASSERT_FALSE(press);
    EXPECT_EQ(press.failure().FailedInput, c.input);
    EXPECT_EQ(press.failure().TextsRead, c.textsRead);

    // In its steps, the same failure from the step that meets it.
    const auto latitude = ReadInput(Input::Latitude, c.latitude);
    const auto longitudeDiff = ReadInput(Input::LongitudeDiff, c.longitudeDiff);
    std::optional<PressFailure> failure;
    if (!latitude) {
        failure = latitude.failure();
    } else if (!longitudeDiff) {
        failure = longitudeDiff.failure();
    } else if (auto date = PressDate(SolarDay{}, longitudeDiff.value(), c.day); !date) {
        failure = date.failure();
    } else {
        failure = PressLatitude(date.value(), latitude.value());
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->FailedInput, c.input);
    EXPECT_EQ(failure->TextsRead, c.textsRead);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, PressFailures,
                         ::testing::ValuesIn(std::initializer_list<FailureCase>{
                             {"latitude_beyond_a_double", "1e400", "0", "21-DIC", Input::Latitude, false},
                             {"negative_latitude_beyond_a_double", "-1e400", "0", "21-DIC", Input::Latitude, false},
                             {"longitude_beyond_a_double", "45", "1e400", "21-DIC", Input::LongitudeDiff, false},
                             {"correction_overflows", "45", "1e308", "21-DIC", Input::LongitudeDiff,
                              true},  // 4 x 1e308
                             {"correction_too_large_to_show", "45", "1e300", "21-GIU", Input::LongitudeDiff, true},
                             {"zone_times_too_large_to_show", "45", "1e307", "", Input::LongitudeDiff, true},
                         }),
                         testing::ByName<FailureCase>);

}  // namespace
}  // namespace velmira
