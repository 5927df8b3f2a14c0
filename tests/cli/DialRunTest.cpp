// velmira-cli dial as a function: the place's longitude difference from
// --lon and --tz, and the clock read only for that and for the day of an
// analemmatic gnomon's place.
#include <chrono>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/Cli.h"

namespace velmira::cli {
namespace {

TEST(CliDial, TakesTheLongitudeDifferenceFromTheZonesStandardMeridianAndReadsTheClockOnlyForIt) {
    int calls = 0;
    const auto now = [&calls] {
        ++calls;
        return LocalNow{std::chrono::year{2026} / 7 / 1, "12:00:00", {}};
    };
    const std::vector<std::string_view> common{"dial", "--lat",   "41.9", "--declination", "20", "--inclination",
                                               "90",   "--lines", "mean", "--format",      "csv"};
    std::vector<std::string_view> byDiff = common, byZone = common;
    byDiff.insert(byDiff.end(), {"--lon-diff", "-2.52"});
    byZone.insert(byZone.end(), {"--lon", "12.48", "--tz", "Europe/Rome"});

    const RunOutput diff = cli::Run(byDiff, now);
    EXPECT_EQ(calls, 0);
    // Rome: one hour east of UT in standard time, 15 degrees; summer time
    // (in force on the clock's day) does not count.
    const RunOutput zone = cli::Run(byZone, now);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(diff.status, kExitOk);
    EXPECT_EQ(zone.status, kExitOk);
    EXPECT_GT(diff.out.size(), 1000u);
    EXPECT_EQ(zone.out, diff.out);
}

TEST(CliDial, TheAnalemmaticGnomonsPlaceOfTodayIsTheClocksDayUnlessADateIsGiven) {
    int calls = 0;
    const auto now = [&calls] {
        ++calls;
        return LocalNow{std::chrono::year{2026} / 6 / 21, "12:00:00", {}};
    };
    const std::vector<std::string_view> common{"dial",       "--type", "analemmatic", "--lat", "45",
                                               "--lon-diff", "0",      "--format",    "json"};
    std::vector<std::string_view> given = common;
    given.insert(given.end(), {"--date", "2026-06-21"});
    const RunOutput today = cli::Run(common, now);
    EXPECT_EQ(calls, 1);
    const RunOutput chosen = cli::Run(given, now);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(today.status, kExitOk);
    EXPECT_NE(today.out.find("\"today\": {\"date\": \"2026-06-21\""), std::string::npos);
    EXPECT_EQ(today.out, chosen.out);
}

}  // namespace
}  // namespace velmira::cli
