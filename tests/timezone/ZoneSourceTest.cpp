// The zones of a source in zic's input format: their lines' standard
// offsets and ends.
#include "timezone/ZoneSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

namespace velmira {
namespace {

// Seconds since 1970-01-01 00:00 of a date and a time of day.
long long At(int year, unsigned month, unsigned day, long long seconds = 0) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day}.time_since_epoch().count() * 86400LL + seconds;
}

// In the compact form of tzdata.zi, with the long keywords, tabs and
// comments of the database's own files among them.
constexpr std::string_view kSource = R"(# version test
R NA 1994 o - Mar 21 0 -1 WAT
Z Test/Zone 1:8:24 - LMT 1892 F 8
1:30 - %z 1903 Mar
2 - SAST 1942 S 20 2
2 1 SAST 1943 Mar 21 2s
-11 WS %z 2011 D 29 24
2 NA %s 1990 Mar lastSu 1u
3 R MSK 1991 O Su>=8 2:30
-0:25:21 - DMT 2000 Ap Sun<=7 23:59:59.5
1 - X
Z Test/Zone2 5 - Y
Zone	Test/Long	-5:00	US	E%sT	1920 Jan  1  0:00 # the long keywords
			-6:00	-	CST
L Test/Zone Test/Link
Link	Test/Link	Test/LinkOfALink
Z Test/Broken 1 - A 1990 Foo
1 - B
Z Test/BadOffset 1:x - A
Z Test/Unended 1 - A 1990
)";

TEST(ZoneSource, ReadsEachLineOfAZoneWithTheEndAndTheClockOfIt) {
    const auto lines = ZoneSourceLines(kSource, "Test/Zone");
    ASSERT_TRUE(lines.has_value());
    struct Line {
        long long offset;
        std::optional<long long> until;
        UntilClock clock;
    };
    const Line want[] = {
        {4104, At(1892, 2, 8), UntilClock::Wall},
        {5400, At(1903, 3, 1), UntilClock::Wall},
        {7200, At(1942, 9, 20, 7200), UntilClock::Wall},
        {7200, At(1943, 3, 21, 7200), UntilClock::Standard},
        {-39600, At(2011, 12, 30), UntilClock::Wall},          // 24:00 is the next midnight
        {7200, At(1990, 3, 25, 3600), UntilClock::Universal},  // the last Sunday of March 1990
        {10800, At(1991, 10, 13, 9000), UntilClock::Wall},     // the first Sunday from the 8th
        {-1521, At(2000, 4, 2, 86400), UntilClock::Wall},      // the last Sunday to the 7th, .5 s rounded up
        {3600, std::nullopt, UntilClock::Wall},
    };
    ASSERT_EQ(lines->size(), std::size(want));
    for (std::size_t i = 0; i < lines->size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*lines)[i].StandardOffset, want[i].offset);
        EXPECT_EQ((*lines)[i].Until, want[i].until);
        if (want[i].until) {
            EXPECT_EQ((*lines)[i].Clock, want[i].clock);
        }
    }
}

TEST(ZoneSource, FindsZonesByTheirNameOrTheirLinksAndRefusesTheMalformed) {
    struct Case {
        std::string_view name;
        std::optional<long long> lastOffset;  // nullopt: no zone read
        std::size_t lines;
    };
    const Case cases[] = {
        {"Test/Zone2", 18000, 1},  // not the zone whose name begins it
        {"Test/Long", -21600, 2},
        {"Test/Link", 3600, 9},
        {"Test/LinkOfALink", 3600, 9},
        {"Test/Nowhere", std::nullopt, 0},
        {"Test", std::nullopt, 0},
        {"Test/Broken", std::nullopt, 0},     // no month "Foo"
        {"Test/BadOffset", std::nullopt, 0},  // no offset "1:x"
        {"Test/Unended", std::nullopt, 0},    // the source ends before the zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = ZoneSourceLines(kSource, c.name);
        ASSERT_EQ(lines.has_value(), c.lastOffset.has_value());
        if (!lines) continue;
        EXPECT_EQ(lines->size(), c.lines);
        EXPECT_EQ(lines->back().StandardOffset, *c.lastOffset);
    }
}

TEST(ZoneSource, TheSystemsSourceHasTheDatabasesZones) {
    // Namibia: +2 since independence, its winters of 1994-2017 an hour below
    // it by the rules.
    const auto windhoek = SystemZoneSourceLines("Africa/Windhoek");
    ASSERT_TRUE(windhoek.has_value()) << kSystemZoneSource;
    EXPECT_EQ(windhoek->back().StandardOffset, 7200);
    EXPECT_FALSE(windhoek->back().Until.has_value());
    EXPECT_TRUE(SystemZoneSourceLines("Europe/Vatican").has_value());  // a link
    EXPECT_FALSE(SystemZoneSourceLines("Mars/Olympus").has_value());
}

TEST(ZoneSource, ReadsOnlyRegularFilesOfTheirSize) {
    EXPECT_TRUE(ReadSmallRegularFile(kSystemZoneSource, 8 << 20).has_value());
    EXPECT_FALSE(ReadSmallRegularFile(kSystemZoneSource, 1000).has_value());  // larger than that
    EXPECT_FALSE(ReadSmallRegularFile("/usr/share/zoneinfo", 8 << 20).has_value());
    EXPECT_FALSE(ReadSmallRegularFile("/dev/zero", 8 << 20).has_value());
    EXPECT_FALSE(ReadSmallRegularFile("/nonexistent/file", 8 << 20).has_value());
}

}  // namespace
}  // namespace velmira
