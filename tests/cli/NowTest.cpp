// --now with a clock that shows a chosen date and time.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/Cli.h"

namespace velmira::cli {
namespace {

struct FakeNow {
    LocalNow value;
    int calls = 0;
    LocalNow operator()() {
        ++calls;
        return value;
    }
};

RunOutput RunWith(FakeNow& now, std::vector<std::string_view> args) {
    return Run(args, [&now] { return now(); });
}

constexpr std::string_view kHeader =
    "time,declination,equation_of_time,longitude_correction,sunrise,transit,sunset,zone_mean,local_mean,"
    "local_true,sidereal,italian,babylonian,temporary\r\n";

TEST(CliNow, TakesTodaysLabelAndTheTimeOfDayFromOneReading) {
    FakeNow now{{std::chrono::year{2026} / 6 / 21, "12:00:00", {}}, 0};
    const RunOutput r = RunWith(now, {"--lat", "45", "--lon-diff", "0", "--now", "--format", "csv"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "12:00:00,+23:26,-01:51,-00:00,04:19:04,12:01:51,19:44:37,12:00:00,12:00:00,11:58:09,"
                         "05:58:09,16:15:22,07:40:55,05:58:33 di GIORNO\r\n");
    EXPECT_EQ(now.calls, 1);
}

TEST(CliNow, AGivenTimeOrRangeReplacesTheTimeOfDay) {
    FakeNow now{{std::chrono::year{2026} / 6 / 21, "03:00:00", {}}, 0};
    const RunOutput one =
        RunWith(now, {"--lat", "45", "--lon-diff", "0", "--now", "--time", "21:00:00", "--format", "json"});
    EXPECT_EQ(one.status, kExitOk);
    EXPECT_NE(one.out.find(R"("day": "21-GIU")"), std::string::npos);
    EXPECT_NE(one.out.find(R"("time": "21:00:00")"), std::string::npos);
    EXPECT_EQ(one.out.find("03:00:00"), std::string::npos);

    const RunOutput range = RunWith(now, {"--now", "--lat", "45", "--lon-diff", "0", "--from", "12:00:00", "--to",
                                          "12:00:02", "--step", "1", "--format", "csv"});
    EXPECT_EQ(range.status, kExitOk);
    EXPECT_EQ(range.out.substr(0, kHeader.size()), kHeader);
    EXPECT_NE(range.out.find("\r\n12:00:02,"), std::string::npos);
    EXPECT_EQ(range.out.find("03:00:00"), std::string::npos);
}

TEST(CliNow, OnTheTwentyNinthOfFebruaryIsRefusedWithTheTwoNeighbours) {
    FakeNow now{{std::chrono::year{2028} / 2 / 29, "12:00:00", {}}, 0};
    const RunOutput r = RunWith(now, {"--lat", "45", "--lon-diff", "0", "--now"});
    EXPECT_EQ(r.status, kExitBadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("28-FEB"), std::string::npos);
    EXPECT_NE(r.err.find("01-MAR"), std::string::npos);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
}

TEST(CliNow, AClockThatCouldNotBeReadIsAFailureNotAMidnight) {
    FakeNow now{{}, 0};  // what ReadLocalNow gives when the local time is unknown
    const RunOutput r = RunWith(now, {"--lat", "45", "--lon-diff", "0", "--now"});
    EXPECT_EQ(r.status, kExitFailed);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
}

TEST(CliNow, ATableOfPlacesTakesTodaysDateAndTime) {
    FakeNow now{{std::chrono::year{2026} / 6 / 21, "12:00:00", {}}, 0};
    const RunOutput r = RunWith(
        now, {"--lat-from", "44", "--lat-to", "45", "--lat-step", "1", "--lon-diff", "0", "--now", "--format", "csv"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(now.calls, 1);
    EXPECT_TRUE(r.out.starts_with("date,day,lat,lon_diff,declination,"));
    EXPECT_NE(r.out.find("\r\n2026-06-21,21-GIU,44,0,+23:26,"), std::string::npos);
    EXPECT_TRUE(
        r.out.ends_with("\r\n2026-06-21,21-GIU,45,0,+23:26,-01:51,-00:00,04:19:04,12:01:51,19:44:37,"
                        "12:00:00,12:00:00,12:00:00,11:58:09,05:58:09,16:15:22,07:40:55,05:58:33 di GIORNO\r\n"));
}

// The meridian of a zone's standard time is that of the table's first day;
// for a day of the list, that of today: in 1890 Rome kept its own mean time.
TEST(CliNow, AZoneWithADayOfTheListTakesItsMeridianOfToday) {
    FakeNow now{{std::chrono::year{1890} / 1 / 15, "03:00:00", {}}, 0};
    const std::vector<std::string_view> rome = {"--lat", "45",          "--lon",    "12.48",
                                                "--tz",  "Europe/Rome", "--format", "csv"};
    std::vector<std::string_view> byDay = rome;
    byDay.insert(byDay.end(), {"--day", "21-GIU"});
    const RunOutput old = RunWith(now, byDay);
    EXPECT_EQ(old.status, kExitOk);
    EXPECT_EQ(now.calls, 1);
    EXPECT_NE(old.out.find("\r\n21-GIU,45,-0.003333333,"), std::string::npos);

    std::vector<std::string_view> byDate = rome;
    byDate.insert(byDate.end(), {"--date", "2026-06-21"});
    const RunOutput today = RunWith(now, byDate);
    EXPECT_EQ(today.status, kExitOk);
    EXPECT_EQ(now.calls, 1);  // the date names the day: the clock is not read
    EXPECT_NE(today.out.find("\r\n2026-06-21,21-GIU,45,-2.52,"), std::string::npos);
}

TEST(CliNow, TheClockIsNotReadWithoutNow) {
    FakeNow now{{std::chrono::year{2026} / 6 / 21, "12:00:00", {}}, 0};
    const RunOutput r = RunWith(now, {"--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(now.calls, 0);
}

// With the ephemeris model, --now is the instant of the system clock as the
// zone's clocks show it, whatever the system's own zone.
TEST(CliNow, TheEphemerisTakesTheInstantAsTheZonesClockShowsIt) {
    const std::vector<std::string_view> rome = {"--model", "ephemeris",   "--lat", "41.9",     "--lon", "12.48",
                                                "--tz",    "Europe/Rome", "--now", "--format", "csv"};
    // 2026 June 21, 23:30 UTC: 01:30 of 22 June on Rome's clocks (CEST), the
    // zone's mean time still 00:30.
    FakeNow late{{std::chrono::year{2026} / 6 / 21, "23:30:00", 1782084600}, 0};
    const RunOutput r = RunWith(late, rome);
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(late.calls, 1);
    EXPECT_TRUE(r.out.starts_with(kHeader)) << r.out;
    EXPECT_NE(r.out.find("\r\n01:30:00,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(",00:30:00,"), std::string::npos) << r.out;

    // 2026 October 25, 00:30 and 01:30 UTC: both 02:30 on Rome's clocks, the
    // hour that the end of summer time repeats; each instant its own row.
    FakeNow first{{std::chrono::year{2026} / 10 / 25, "02:30:00", 1792888200}, 0};
    FakeNow second{{std::chrono::year{2026} / 10 / 25, "02:30:00", 1792891800}, 0};
    const RunOutput a = RunWith(first, rome);
    const RunOutput b = RunWith(second, rome);
    EXPECT_EQ(a.status, kExitOk);
    EXPECT_EQ(b.status, kExitOk);
    EXPECT_NE(a.out.find("\r\n02:30:00,"), std::string::npos) << a.out;
    EXPECT_NE(b.out.find("\r\n02:30:00,"), std::string::npos) << b.out;
    EXPECT_NE(a.out.find(",01:30:00,"), std::string::npos) << a.out;  // zone mean time: CEST less an hour
    EXPECT_NE(b.out.find(",02:30:00,02:"), std::string::npos) << b.out;

    // The system's reading without its instant cannot be placed in a zone.
    FakeNow unknown{{std::chrono::year{2026} / 6 / 21, "12:00:00", {}}, 0};
    const RunOutput c = RunWith(unknown, rome);
    EXPECT_EQ(c.status, kExitFailed);
    EXPECT_EQ(c.out, "");
}

}  // namespace
}  // namespace velmira::cli
