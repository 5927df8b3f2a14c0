// A zone's wall-clock time to UTC and back, from the system's zone files.
#include "platform/TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <limits>

namespace velmira {
namespace {

constexpr double H = 3600;

std::chrono::year_month_day Ymd(int year, int month, int day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

// Seconds since 1970-01-01 00:00:00 UTC of the midnight that starts a date.
long long Days(std::chrono::year_month_day date) {
    return std::chrono::sys_days{date}.time_since_epoch().count() * 86400LL;
}

TEST(TimeZone, ClockTimesOfRomeAcrossTheYearAndItsChanges) {
    // Summer time in the European Union: from 01:00 UTC on the last Sunday
    // of March (2024-03-31: 02:00 -> 03:00) to 01:00 UTC on the last Sunday
    // of October (2024-10-27: 03:00 -> 02:00).
    struct Case {
        int month, day;
        double clock;  // seconds
        int utcMonth, utcDay;
        double utcHours;
        int summer;  // seconds
    };
    const Case cases[] = {
        {1, 1, 0.5 * H, 12, 31, 23.5, 0},  // the UTC date is the day before
        {2, 29, 12 * H + 0.25, 2, 29, 11 + 0.25 / H, 0},
        {3, 31, 2 * H - 1, 3, 31, 1 - 1 / H, 0},
        {3, 31, 3 * H, 3, 31, 1, 3600},
        {7, 1, 12 * H, 7, 1, 10, 3600},
        {10, 27, 2 * H - 1, 10, 26, 24 - 1 / H, 3600},
        {10, 27, 3 * H, 10, 27, 2, 0},
    };
    for (const Case& c : cases) {
        const ZoneTime t = ZoneClockToUtc("Europe/Rome", Ymd(2024, c.month, c.day), c.clock);
        ASSERT_EQ(t.Status, ZoneStatus::Ok) << c.month << '-' << c.day << ' ' << c.clock;
        EXPECT_EQ(t.UtcDate, Ymd(c.month == 1 ? 2023 : 2024, c.utcMonth, c.utcDay));
        EXPECT_NEAR(t.UtcHours, c.utcHours, 1e-9) << c.month << '-' << c.day << ' ' << c.clock;
        EXPECT_EQ(t.StandardOffsetSeconds, 3600);
        EXPECT_EQ(t.SummerOffsetSeconds, c.summer) << c.month << '-' << c.day << ' ' << c.clock;
    }
}

TEST(TimeZone, SkippedAndRepeatedClockTimesAreReported) {
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 3, 31), 2 * H).Status, ZoneStatus::Skipped);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 3, 31), 2.5 * H).Status, ZoneStatus::Skipped);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 10, 27), 2 * H).Status, ZoneStatus::Ambiguous);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 10, 27), 3 * H - 1).Status, ZoneStatus::Ambiguous);
}

TEST(TimeZone, EitherReadsASkippedHourWithTheOffsetsBeforeAndARepeatedOneAsItsFirstOccurrence) {
    struct Case {
        int month, day;
        double clock;
        int utcDay;
        double utcHours;
        int summer;
    };
    const Case cases[] = {
        {3, 31, 2.5 * H, 31, 1.5, 0},       // skipped: not yet put forward
        {10, 27, 2.5 * H, 27, 0.5, 3600},   // repeated: the first time, summer time still in force
        {10, 27, 1.5 * H, 26, 23.5, 3600},  // an ordinary hour as ZoneClockToUtc reads it
        {7, 1, 12 * H, 1, 10, 3600},
    };
    for (const Case& c : cases) {
        const ZoneTime t = ZoneClockToUtcEither("Europe/Rome", Ymd(2024, c.month, c.day), c.clock);
        ASSERT_EQ(t.Status, ZoneStatus::Ok) << c.month << '-' << c.day << ' ' << c.clock;
        EXPECT_EQ(t.UtcDate, Ymd(2024, c.month, c.utcDay));
        EXPECT_NEAR(t.UtcHours, c.utcHours, 1e-9) << c.month << '-' << c.day << ' ' << c.clock;
        EXPECT_EQ(t.StandardOffsetSeconds, 3600);
        EXPECT_EQ(t.SummerOffsetSeconds, c.summer) << c.month << '-' << c.day << ' ' << c.clock;
    }
    // After the zone file's listed changes, by its POSIX rule alike.
    const ZoneTime skipped2040 = ZoneClockToUtcEither("Europe/Rome", Ymd(2040, 3, 25), 2.5 * H);
    ASSERT_EQ(skipped2040.Status, ZoneStatus::Ok);
    EXPECT_NEAR(skipped2040.UtcHours, 1.5, 1e-9);
    EXPECT_EQ(skipped2040.SummerOffsetSeconds, 0);
    const ZoneTime repeated2040 = ZoneClockToUtcEither("Europe/Rome", Ymd(2040, 10, 28), 2.5 * H);
    ASSERT_EQ(repeated2040.Status, ZoneStatus::Ok);
    EXPECT_NEAR(repeated2040.UtcHours, 0.5, 1e-9);
    EXPECT_EQ(repeated2040.SummerOffsetSeconds, 3600);
    EXPECT_EQ(ZoneClockToUtcEither("Mars/Olympus", Ymd(2024, 7, 1), 0).Status, ZoneStatus::UnknownZone);
    EXPECT_EQ(ZoneClockToUtcEither("Europe/Rome", Ymd(2023, 2, 29), 0).Status, ZoneStatus::InvalidDateTime);
}

TEST(TimeZone, StandardOffsetOnADateAndTheComputersZone) {
    EXPECT_EQ(StandardOffsetOnDate("Europe/Rome", Ymd(2026, 7, 1)), 3600);
    EXPECT_EQ(StandardOffsetOnDate("America/New_York", Ymd(2026, 1, 15)), -5 * 3600);
    EXPECT_EQ(StandardOffsetOnDate("Europe/Dublin", Ymd(2026, 1, 15)), 0);
    EXPECT_EQ(StandardOffsetOnDate("Mars/Olympus", Ymd(2026, 1, 15)), std::nullopt);
    EXPECT_EQ(StandardOffsetOnDate("Europe/Rome", Ymd(2026, 2, 30)), std::nullopt);

    const char* saved = std::getenv("TZ");
    const std::string before = saved != nullptr ? saved : "";
    setenv("TZ", "Asia/Tokyo", 1);
    EXPECT_EQ(LocalZoneName(), "Asia/Tokyo");
    setenv("TZ", ":Europe/Rome", 1);
    EXPECT_EQ(LocalZoneName(), "Europe/Rome");
    setenv("TZ", "Nowhere/Such", 1);
    EXPECT_NE(LocalZoneName(), "Nowhere/Such") << "the system's zone, or UTC";
    if (saved != nullptr)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(TimeZone, TheStandardOffsetIsTheZonesNotTheSummerOne) {
    // New York in July: EDT = UTC - 4 h, standard time EST = UTC - 5 h.
    const ZoneTime ny = ZoneClockToUtc("America/New_York", Ymd(1990, 6, 25), 5 * H + 26 * 60);
    ASSERT_EQ(ny.Status, ZoneStatus::Ok);
    EXPECT_NEAR(ny.UtcHours, 9 + 26.0 / 60, 1e-9);
    EXPECT_EQ(ny.StandardOffsetSeconds, -5 * 3600);
    EXPECT_EQ(ny.SummerOffsetSeconds, 3600);
    // Southern summer in January: Sydney AEDT = AEST + 1 h.
    const ZoneTime sydney = ZoneClockToUtc("Australia/Sydney", Ymd(2024, 1, 15), 12 * H);
    ASSERT_EQ(sydney.Status, ZoneStatus::Ok);
    EXPECT_EQ(sydney.StandardOffsetSeconds, 10 * 3600);
    EXPECT_EQ(sydney.SummerOffsetSeconds, 3600);
    EXPECT_EQ(ZoneClockToUtc("UTC", Ymd(2024, 6, 1), 0).StandardOffsetSeconds, 0);
    // Dublin, whose winter the database counts as a summer time below its
    // standard one: GMT is the standard time, the summer's IST one hour on.
    for (const int month : {1, 7}) {
        const ZoneTime dublin = ZoneClockToUtc("Europe/Dublin", Ymd(2026, month, 15), 12 * H);
        ASSERT_EQ(dublin.Status, ZoneStatus::Ok);
        EXPECT_EQ(dublin.StandardOffsetSeconds, 0) << month;
        EXPECT_EQ(dublin.SummerOffsetSeconds, month == 7 ? 3600 : 0) << month;
    }
}

TEST(TimeZone, SummerTimeGoesOnAfterTheLastListedChange) {
    // The zone files list changes up to 2037; the rule at their end holds
    // after it: summer time in the northern summer and the southern one,
    // and the clock times that its changes skip and repeat.
    struct Case {
        const char* zone;
        int year, month, day;
        double clock;
        ZoneStatus status;
        int summer;
    };
    const Case cases[] = {
        {"America/New_York", 2038, 7, 1, 12 * H, ZoneStatus::Ok, 3600},
        {"America/New_York", 2038, 1, 15, 12 * H, ZoneStatus::Ok, 0},
        {"Australia/Sydney", 2038, 6, 21, 12 * H, ZoneStatus::Ok, 0},
        {"Australia/Sydney", 2039, 1, 10, 12 * H, ZoneStatus::Ok, 3600},
        {"Europe/Rome", 9999, 7, 1, 12 * H, ZoneStatus::Ok, 3600},
        // 2040: second Sunday of March, first of November in New York.
        {"America/New_York", 2040, 3, 11, 2.5 * H, ZoneStatus::Skipped, 0},
        {"America/New_York", 2040, 11, 4, 1.5 * H, ZoneStatus::Ambiguous, 0},
        // Dublin's rule names winter its summer time, still below the standard one.
        {"Europe/Dublin", 2050, 1, 15, 12 * H, ZoneStatus::Ok, 0},
        {"Europe/Dublin", 2050, 7, 15, 12 * H, ZoneStatus::Ok, 3600},
    };
    for (const Case& c : cases) {
        const ZoneTime t = ZoneClockToUtc(c.zone, Ymd(c.year, c.month, c.day), c.clock);
        ASSERT_EQ(t.Status, c.status) << c.zone << ' ' << c.year << '-' << c.month;
        if (c.status != ZoneStatus::Ok) continue;
        EXPECT_EQ(t.SummerOffsetSeconds, c.summer) << c.zone << ' ' << c.year << '-' << c.month;
        const ZoneClock back = UtcToZoneClock(c.zone, Days(t.UtcDate) + static_cast<long long>(t.UtcHours * H + 0.5));
        EXPECT_EQ(back.Date, Ymd(c.year, c.month, c.day));
        EXPECT_EQ(back.ClockSeconds, c.clock);
        EXPECT_EQ(back.SummerOffsetSeconds, c.summer);
    }
}

TEST(TimeZone, ErrorsAreValuesNotExceptions) {
    EXPECT_EQ(ZoneClockToUtc("Europe/Atlantis", Ymd(2024, 1, 1), 0).Status, ZoneStatus::UnknownZone);
    EXPECT_EQ(ZoneClockToUtc("", Ymd(2024, 1, 1), 0).Status, ZoneStatus::UnknownZone);
    // Names that are no zone files of the database, or would reach out of its folder.
    for (const char* name : {"../zoneinfo/Europe/Rome", "/usr/share/zoneinfo/UTC", "Europe//Rome", "Europe/Rome/",
                             "zone.tab", "Europe", "right/Europe/Rome", "Europe/Rome\n"}) {
        EXPECT_EQ(ZoneClockToUtc(name, Ymd(2024, 1, 1), 0).Status, ZoneStatus::UnknownZone) << name;
    }
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2023, 2, 29), 0).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 0, 1), 0).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 1, 1), 86400).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 1, 1), -1).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(ZoneClockToUtc("Europe/Rome", Ymd(2024, 1, 1), std::numeric_limits<double>::quiet_NaN()).Status,
              ZoneStatus::InvalidDateTime);
}

// Seconds since 1970-01-01 00:00:00 UTC of a UTC date and time.
long long Utc(int year, int month, int day, int hours, int minutes = 0, int seconds = 0) {
    using namespace std::chrono;
    const sys_days date{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
    return (date.time_since_epoch() + hours * 1h + minutes * 1min + seconds * 1s) / 1s;
}

TEST(TimeZone, InstantsAsTheZonesClocksShowThem) {
    struct Case {
        const char* zone;
        long long utc;
        int year, month, day;
        double clock;          // seconds
        int standard, summer;  // seconds
    };
    const Case cases[] = {
        // Rome at the spring change (2024-03-31, 01:00 UTC): 01:59:59 CET, then 03:00 CEST.
        {"Europe/Rome", Utc(2024, 3, 31, 0, 59, 59), 2024, 3, 31, 2 * H - 1, 3600, 0},
        {"Europe/Rome", Utc(2024, 3, 31, 1), 2024, 3, 31, 3 * H, 3600, 3600},
        // The autumn change (2024-10-27, 01:00 UTC) repeats 02:00..02:59:59:
        // first in summer time, then in standard time.
        {"Europe/Rome", Utc(2024, 10, 27, 0, 30), 2024, 10, 27, 2.5 * H, 3600, 3600},
        {"Europe/Rome", Utc(2024, 10, 27, 1, 30), 2024, 10, 27, 2.5 * H, 3600, 0},
        // The zone's date is the next day, and the previous one.
        {"Europe/Rome", Utc(2023, 12, 31, 23, 30), 2024, 1, 1, 0.5 * H, 3600, 0},
        {"America/New_York", Utc(2024, 3, 1, 2), 2024, 2, 29, 21 * H, -5 * 3600, 0},
        {"America/New_York", Utc(1990, 6, 25, 9, 26), 1990, 6, 25, 5 * H + 26 * 60, -5 * 3600, 3600},
        // Southern summer; half and three-quarter hours.
        {"Australia/Sydney", Utc(2024, 1, 15, 1), 2024, 1, 15, 12 * H, 10 * 3600, 3600},
        {"Asia/Kolkata", Utc(2024, 6, 21, 0), 2024, 6, 21, 5.5 * H, 19800, 0},
        {"Pacific/Chatham", Utc(2024, 1, 1, 0), 2024, 1, 1, 13.75 * H, 45900, 3600},
        // The database counts Dublin's winter (GMT) as a summer time of -1 h
        // below Irish Standard Time (UTC + 1 h); its clocks' users count GMT
        // as the standard time and IST as its summer time, as in London.
        {"Europe/Dublin", Utc(2024, 1, 15, 12), 2024, 1, 15, 12 * H, 0, 0},
        {"Europe/Dublin", Utc(2024, 7, 15, 11), 2024, 7, 15, 12 * H, 0, 3600},
        {"Europe/London", Utc(2024, 7, 15, 11), 2024, 7, 15, 12 * H, 0, 3600},
        {"UTC", Utc(1900, 1, 1, 12), 1900, 1, 1, 12 * H, 0, 0},
        // Both ends of the range.
        {"UTC", kFirstZoneClockInstant, 1, 1, 1, 0, 0, 0},
        {"UTC", kLastZoneClockInstant, 9999, 12, 31, 86399, 0, 0},
    };
    for (const Case& c : cases) {
        const ZoneClock z = UtcToZoneClock(c.zone, c.utc);
        ASSERT_EQ(z.Status, ZoneStatus::Ok) << c.zone << ' ' << c.utc;
        EXPECT_EQ(z.Date, Ymd(c.year, c.month, c.day)) << c.zone << ' ' << c.utc;
        EXPECT_EQ(z.ClockSeconds, c.clock) << c.zone << ' ' << c.utc;
        EXPECT_EQ(z.StandardOffsetSeconds, c.standard) << c.zone << ' ' << c.utc;
        EXPECT_EQ(z.SummerOffsetSeconds, c.summer) << c.zone << ' ' << c.utc;
    }
}

TEST(TimeZone, BothWaysAgreeAcrossTheDaysOfAChange) {
    // Every quarter hour of the two days around Rome's changes in 2024: the
    // clock time read back gives the instant again, with the same offsets,
    // except in the repeated hour, which the way back refuses.
    for (const int month : {3, 10}) {
        const long long start = Utc(2024, month, month == 3 ? 30 : 26, 12);
        for (long long t = start; t < start + 2 * 86400; t += 900) {
            const ZoneClock z = UtcToZoneClock("Europe/Rome", t);
            ASSERT_EQ(z.Status, ZoneStatus::Ok) << t;
            // wall clock = UTC + standard + summer
            EXPECT_EQ(Days(z.Date) + z.ClockSeconds - z.StandardOffsetSeconds - z.SummerOffsetSeconds, t);
            const ZoneTime back = ZoneClockToUtc("Europe/Rome", z.Date, z.ClockSeconds);
            if (back.Status == ZoneStatus::Ambiguous) {
                EXPECT_TRUE(month == 10 && z.ClockSeconds >= 2 * H && z.ClockSeconds < 3 * H) << t;
                continue;
            }
            ASSERT_EQ(back.Status, ZoneStatus::Ok) << t;
            EXPECT_NEAR(static_cast<double>(Days(back.UtcDate)) + back.UtcHours * H, static_cast<double>(t), 1e-6) << t;
            EXPECT_EQ(back.StandardOffsetSeconds, z.StandardOffsetSeconds) << t;
            EXPECT_EQ(back.SummerOffsetSeconds, z.SummerOffsetSeconds) << t;
        }
    }
}

TEST(TimeZone, TheWayBackRefusesUnknownZonesAndFarInstants) {
    EXPECT_EQ(UtcToZoneClock("Europe/Atlantis", 0).Status, ZoneStatus::UnknownZone);
    EXPECT_EQ(UtcToZoneClock("", 0).Status, ZoneStatus::UnknownZone);
    EXPECT_EQ(UtcToZoneClock("UTC", kFirstZoneClockInstant - 1).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(UtcToZoneClock("UTC", kLastZoneClockInstant + 1).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(UtcToZoneClock("Europe/Rome", std::numeric_limits<long long>::min()).Status, ZoneStatus::InvalidDateTime);
    EXPECT_EQ(UtcToZoneClock("Europe/Rome", std::numeric_limits<long long>::max()).Status, ZoneStatus::InvalidDateTime);
}

}  // namespace
}  // namespace velmira
