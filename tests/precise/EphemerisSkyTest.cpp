// The precise model's side of the window on it: the ends of the place, an
// hour that the change of summer time skips or repeats, and a tick before
// any day.
#include "precise/EphemerisSky.h"

#include <gtest/gtest.h>

#include "core/Moment.h"
#include "core/Press.h"

namespace velmira {
namespace {

constexpr auto kZoneMean = static_cast<std::size_t>(TimeSystem::ZoneMean);
constexpr auto kItalian = static_cast<std::size_t>(TimeSystem::Italian);
constexpr auto kSunrise = static_cast<std::size_t>(DayValue::Sunrise);

TEST(EphemerisSky, ThePolesAndAHugeLongitudeDifference) {
    EphemerisSky sky("Europe/Rome");
    EXPECT_EQ(sky.MomentAt(12 * 3600, std::nullopt), std::nullopt) << "no day yet";
    const auto pole = sky.StartDay({2026, 6, 21}, 90, 0);
    ASSERT_TRUE(pole);
    EXPECT_EQ((*pole)[kSunrise], "NON DEF.");
    const auto moment = sky.MomentAt(12 * 3600, std::nullopt);
    ASSERT_TRUE(moment);
    EXPECT_EQ((*moment)[kItalian], "NON DEFINITO");
    EXPECT_TRUE(sky.StartDay({2026, 12, 21}, -90, 0));
    EXPECT_EQ(sky.StartDay({2026, 6, 21}, 90.5, 0), std::nullopt);
    EXPECT_EQ(sky.StartDay({2026, 6, 21}, 45, 1e300), std::nullopt);
    EXPECT_EQ(sky.StartDay({2026, 2, 29}, 45, 0), std::nullopt);
    // A failed press leaves the place and the date of the last good one.
    ASSERT_TRUE(sky.MomentAt(12 * 3600, std::nullopt));
}

TEST(EphemerisSky, SkippedAndRepeatedHoursOfTheChosenDay) {
    struct Case {
        int month, day;
        double clock;
        std::optional<int> summer;  // given by the clock on its own date
        const char* zoneMean;
    };
    for (const Case& c :
         {Case{3, 29, 2.5 * 3600, std::nullopt, "02:30:00"}, Case{10, 25, 2.5 * 3600, std::nullopt, "01:30:00"},
          Case{10, 25, 2.5 * 3600, 3600, "01:30:00"},  // the first 02:30
          Case{10, 25, 2.5 * 3600, 0, "02:30:00"},     // the second
          Case{7, 1, 12 * 3600, std::nullopt, "11:00:00"}, Case{1, 15, 12 * 3600, std::nullopt, "12:00:00"}}) {
        EphemerisSky sky("Europe/Rome");
        ASSERT_TRUE(sky.StartDay({2026, c.month, c.day}, 41.9, -2.52));
        const auto moment = sky.MomentAt(c.clock, c.summer);
        ASSERT_TRUE(moment) << c.month << '-' << c.day;
        EXPECT_EQ((*moment)[kZoneMean], c.zoneMean) << c.month << '-' << c.day;
    }
}

}  // namespace
}  // namespace velmira
