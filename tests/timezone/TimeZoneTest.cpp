// A zone's wall-clock time to UTC and back, from the system's zone files.
#include "timezone/TimeZone.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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
}

// TZ set to a value for the life of an object, then as it was.
class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        if (const char* saved = std::getenv("TZ")) saved_ = saved;
        if (value != nullptr) {
            setenv("TZ", value, 1);
        } else {
            unsetenv("TZ");
        }
    }
    ~ScopedTz() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(TimeZone, TheComputersZoneIsTzAsItStandsOrElseTheSystems) {
    std::string system;
    {
        const ScopedTz unset(nullptr);
        system = LocalZoneName();
        EXPECT_TRUE(StandardOffsetOnDate(system, Ymd(2026, 1, 1))) << system;
    }
    struct Case {
        const char* tz;
        std::string name;  // what the window names and reads
    };
    const Case cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo"},
        {":Europe/Rome", ":Europe/Rome"},
        {"CET-1", "CET-1"},
        {"/usr/share/zoneinfo/Europe/Rome", "/usr/share/zoneinfo/Europe/Rome"},
        {"Nowhere/Such", "Nowhere/Such"},  // as it stands, to be refused: it names no zone
        {"", "UTC"},                       // as the C library takes an empty TZ
        {":", system},                     // and ":" alone
    };
    for (const Case& c : cases) {
        const ScopedTz tz(c.tz);
        EXPECT_EQ(LocalZoneName(), c.name) << c.tz;
    }
}

TEST(TimeZone, TakesTheFormsOfTzThatTheCLibraryTakes) {
    // Each at noon of the clocks on a summer and a winter date of Central
    // Europe, and on 20 March 2026, after the United States' change
    // (8 March) and before the European Union's (29 March).
    struct Case {
        const char* zone;
        int summerJuly, summerMarch20;  // the summer time, seconds; the standard time is +1 h for all
    };
    const Case cases[] = {
        {"CET-1", 0, 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 3600, 0},
        {"<+01>-1<+02>,M3.5.0,M10.5.0/3", 3600, 0},
        {"AAA-1BBB", 3600, 3600},  // summer time without its dates: the C library's, M3.2.0,M11.1.0
        {":/usr/share/zoneinfo/Europe/Rome", 3600, 0},
        {"/usr/share/zoneinfo/Europe/Rome", 3600, 0},
        {"/usr/share/zoneinfo/posix/Europe/Vatican", 3600, 0},
        {":Europe/Rome", 3600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        for (const auto& [date, summer] : {std::pair{Ymd(2026, 7, 1), c.summerJuly}, std::pair{Ymd(2026, 1, 15), 0},
                                           std::pair{Ymd(2026, 3, 20), c.summerMarch20}}) {
            const ZoneTime t = ZoneClockToUtc(c.zone, date, 12 * H);
            ASSERT_EQ(t.Status, ZoneStatus::Ok);
            EXPECT_EQ(t.StandardOffsetSeconds, 3600);
            EXPECT_EQ(t.SummerOffsetSeconds, summer);
            EXPECT_EQ(t.UtcHours, 11 - summer / H);
        }
    }
}

TEST(TimeZone, APathNamesAZoneOnlyWhenItIsARegularZoneFile) {
    char folder[] = "/tmp/velmira-zone-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string empty = std::string(folder) + "/empty";
    std::FILE* file = std::fopen(empty.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A FIFO is never opened to wait for a writer; the rest are no zone files.
    for (const std::string& path :
         {fifo, empty, std::string(folder), std::string("/etc/passwd"), std::string("/dev/zero"),
          std::string("/nonexistent/Europe/Rome"), std::string(":/usr/share/zoneinfo/right/Europe/Rome"),
          std::string("/usr/share/zoneinfo/zone1970.tab"), std::string("/usr/share/zoneinfo/")}) {
        EXPECT_EQ(ZoneClockToUtc(path, Ymd(2024, 1, 1), 0).Status, ZoneStatus::UnknownZone) << path;
    }
    std::remove(fifo.c_str());
    std::remove(empty.c_str());
    rmdir(folder);
    // Nor is anything else that is no rule.
    for (const char* text : {":", "CET-1CEST,M3.5.0", "CET-25", "CE-1", "CET-1CEST,M13.5.0,M10.5.0"}) {
        EXPECT_EQ(ZoneClockToUtc(text, Ymd(2024, 1, 1), 0).Status, ZoneStatus::UnknownZone) << text;
    }
}

TEST(TimeZone, TheStandardTimeIsTheOneTheDatabasesSourceStates) {
    struct Case {
        const char* zone;
        int year, month, day;
        int standard, summer;  // at noon of the clocks, seconds
    };
    const Case cases[] = {
        // Namibia: +2 since 1990 and all year since 2017; from 1994 its
        // winters (WAT) saved an hour less, so +1 was the standard time then.
        {"Africa/Windhoek", 2030, 7, 1, 7200, 0},
        {"Africa/Windhoek", 2017, 11, 15, 7200, 0},
        {"Africa/Windhoek", 2010, 7, 15, 3600, 0},
        {"Africa/Windhoek", 2010, 1, 15, 3600, 3600},
        // Soviet Moldova on Moscow time, with Moscow's summer time from 1981.
        {"Europe/Chisinau", 1970, 7, 15, 10800, 0},
        {"Europe/Chisinau", 1985, 7, 15, 10800, 3600},
        {"Europe/Chisinau", 2026, 7, 15, 7200, 3600},
        // Tell City, Indiana: Eastern time until April 2006, then Central.
        {"America/Indiana/Tell_City", 2006, 7, 15, -21600, 3600},
        {"America/Indiana/Tell_City", 2005, 7, 15, -18000, 0},
        // Ireland kept +1 all year from 1968 to 1971, then GMT in winter.
        {"Europe/Dublin", 1969, 7, 15, 3600, 0},
        {"Europe/Dublin", 1972, 1, 15, 0, 0},
        {"Europe/Dublin", 2026, 7, 15, 0, 3600},
        // Morocco: +1 less an hour in the months of Ramadan up to 2087, +1 after.
        {"Africa/Casablanca", 2026, 2, 20, 0, 0},
        {"Africa/Casablanca", 2026, 7, 15, 0, 3600},
        {"Africa/Casablanca", 2090, 7, 15, 3600, 0},
        // Apia after the date it skipped: +13, with summer time.
        {"Pacific/Apia", 2012, 1, 15, 46800, 3600},
        {"Pacific/Apia", 2011, 12, 29, -39600, 3600},
        // Prague's winter of 1946-47: GMT, an hour below its standard time.
        {"Europe/Prague", 1947, 1, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.month));
        const ZoneTime t = ZoneClockToUtc(c.zone, Ymd(c.year, c.month, c.day), 12 * H);
        ASSERT_EQ(t.Status, ZoneStatus::Ok);
        EXPECT_EQ(t.StandardOffsetSeconds, c.standard);
        EXPECT_EQ(t.SummerOffsetSeconds, c.summer);
        EXPECT_EQ(StandardOffsetOnDate(c.zone, Ymd(c.year, c.month, c.day)), c.standard);
    }
}

TEST(TimeZone, ADateThatTheZoneSkippedIsOneWithoutAnyTimeOfIt) {
    struct Case {
        const char* zone;
        int year, month, day;
        ZoneStatus status;
        int standard;
    };
    const Case cases[] = {
        {"Pacific/Apia", 2011, 12, 29, ZoneStatus::Ok, -39600},
        {"Pacific/Apia", 2011, 12, 30, ZoneStatus::Skipped, 0},
        {"Pacific/Apia", 2011, 12, 31, ZoneStatus::Ok, 46800},
        {"Pacific/Kiritimati", 1994, 12, 31, ZoneStatus::Skipped, 0},
        {"Pacific/Kiritimati", 1995, 1, 1, ZoneStatus::Ok, 50400},
        {"Pacific/Kwajalein", 1993, 8, 21, ZoneStatus::Skipped, 0},
        {"Pacific/Kwajalein", 1993, 8, 20, ZoneStatus::Ok, -43200},
        {"Europe/Rome", 2024, 3, 31, ZoneStatus::Ok, 3600},  // an hour skipped is no date skipped
        {"Mars/Olympus", 2024, 3, 31, ZoneStatus::UnknownZone, 0},
        {"Europe/Rome", 2023, 2, 29, ZoneStatus::InvalidDateTime, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.day));
        const ZoneDate date = DateInZone(c.zone, Ymd(c.year, c.month, c.day));
        EXPECT_EQ(date.Status, c.status);
        if (c.status == ZoneStatus::Ok) {
            EXPECT_EQ(date.StandardOffsetSeconds, c.standard);
        }
        EXPECT_EQ(StandardOffsetOnDate(c.zone, Ymd(c.year, c.month, c.day)).has_value(), c.status == ZoneStatus::Ok);
    }
    // A date whose noon, 18 h and 6 h the clocks skip, from 03:00 to 23:00,
    // but not the rest of it.
    const ZoneDate partly = DateInZone("AAA+10BBB-10,M3.5.0/3,M10.5.0/3", Ymd(2026, 3, 29));
    EXPECT_EQ(partly.Status, ZoneStatus::Ok);
    EXPECT_EQ(partly.StandardOffsetSeconds, -36000);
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
    for (const char* name : {"../zoneinfo/Europe/Rome", "./Europe/Rome", "Europe//Rome", "Europe/Rome/", "zone.tab",
                             "Europe", "right/Europe/Rome", "Europe/Rome\n"}) {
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
