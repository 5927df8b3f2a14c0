#include "platform/TimeZone.h"

#include <date/date.h>
#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

namespace velmira {

namespace {

// The zone's standard offset for the period `in`: its own offset when it is
// no summer time, otherwise that of the nearest period before (or else
// after) it that is none. With the zone files of the system the library
// knows only whether summer time is in force (`save` is then a flag of one
// minute, not the amount), so the amount is taken from the offsets.
//
// A few zones of the database call their summer offset the standard one and
// flag their winter offset as a summer time below it (Europe/Dublin: IST,
// UTC + 1 h, and GMT in winter as a summer time of -1 h; Africa/Casablanca's
// months of Ramadan). Counted that way the mean time of the zone would run
// an hour ahead of Dublin's winter clocks and its meridian would be 15
// degrees E. Such a zone is taken as the rest of the database takes its
// zones: the lower offset is the standard time, and the higher one a summer
// time of the difference, as the database's own "rearguard" form gives them.
std::chrono::seconds StandardOffset(const date::time_zone& zone, const date::sys_info& in) {
    constexpr int kLook = 8;  // periods searched each way: years of changes
    const auto isStandard = [](const date::sys_info& info) { return info.save == std::chrono::minutes{0}; };
    const auto flagged = [&]() -> std::chrono::seconds {
        date::sys_info other = in;
        for (int i = 0; i < kLook && !isStandard(other); ++i) {
            other = zone.get_info(other.begin - std::chrono::seconds{1});
        }
        if (isStandard(other)) return other.offset;
        other = in;
        for (int i = 0; i < kLook && !isStandard(other); ++i) other = zone.get_info(other.end);
        if (isStandard(other)) return other.offset;
        return in.offset - std::chrono::hours{1};  // summer time all along: the usual hour
    };
    std::chrono::seconds standard = flagged();
    // A summer time below the standard one, in this period or next to it.
    const auto lower = [&](const date::sys_info& period) {
        if (!isStandard(period) && period.offset < standard) standard = period.offset;
    };
    // The first and the last period of a zone reach the ends of the
    // library's calendar; there is nothing beyond them.
    constexpr auto kFirst = date::sys_days{date::year{-9999} / 1 / 1};
    constexpr auto kLast = date::sys_days{date::year{9999} / 12 / 31};
    lower(in);
    if (in.begin > kFirst) lower(zone.get_info(in.begin - std::chrono::seconds{1}));
    if (in.end < kLast) lower(zone.get_info(in.end));
    return standard;
}

// The zone of that name, or nullptr when the database has none.
const date::time_zone* LocateZone(std::string_view zoneName) {
    try {
        // The database is read from the system on the first call; a missing
        // database or zone throws.
        return date::locate_zone(std::string(zoneName));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

namespace {

// What to do with a clock time that names no instant or two.
enum class Either { Refuse, Choose };

ZoneTime ToUtc(std::string_view zoneName, int year, int month, int day, double clockSeconds, Either either) {
    ZoneTime out;
    if (month < 1 || month > 12 || day < 1 || day > 31) return out;
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    if (!ymd.ok() || !(clockSeconds >= 0 && clockSeconds < 86400)) return out;

    const date::time_zone* zone = LocateZone(zoneName);
    if (zone == nullptr) {
        out.Status = ZoneStatus::UnknownZone;
        return out;
    }

    // Whole seconds decide the offset; the fraction is carried over.
    const double whole = std::floor(clockSeconds);
    const date::local_seconds local = date::local_days{ymd} + std::chrono::seconds{static_cast<long long>(whole)};
    const date::local_info info = zone->get_info(local);
    if (either == Either::Refuse && info.result == date::local_info::nonexistent) {
        out.Status = ZoneStatus::Skipped;
        return out;
    }
    if (either == Either::Refuse && info.result == date::local_info::ambiguous) {
        out.Status = ZoneStatus::Ambiguous;
        return out;
    }
    // Skipped: first is the period before the change; repeated: the earlier one.
    const date::sys_info& in = info.first;
    const date::sys_seconds utc{local.time_since_epoch() - in.offset};
    const date::sys_days utcDay = date::floor<date::days>(utc);
    const date::year_month_day utcDate{utcDay};
    out.Status = ZoneStatus::Ok;
    out.UtcYear = static_cast<int>(utcDate.year());
    out.UtcMonth = static_cast<int>(static_cast<unsigned>(utcDate.month()));
    out.UtcDay = static_cast<int>(static_cast<unsigned>(utcDate.day()));
    out.UtcHours = (static_cast<double>((utc - utcDay).count()) + (clockSeconds - whole)) / 3600;
    const std::chrono::seconds standard = StandardOffset(*zone, in);
    out.StandardOffsetSeconds = static_cast<int>(standard.count());
    out.SummerOffsetSeconds = static_cast<int>((in.offset - standard).count());
    return out;
}

}  // namespace

ZoneTime ZoneClockToUtc(std::string_view zoneName, int year, int month, int day, double clockSeconds) {
    return ToUtc(zoneName, year, month, day, clockSeconds, Either::Refuse);
}

ZoneTime ZoneClockToUtcEither(std::string_view zoneName, int year, int month, int day, double clockSeconds) {
    return ToUtc(zoneName, year, month, day, clockSeconds, Either::Choose);
}

std::optional<int> StandardOffsetOnDate(std::string_view zoneName, int year, int month, int day) {
    for (const double hour : {12.0, 18.0, 6.0}) {
        const ZoneTime time = ZoneClockToUtc(zoneName, year, month, day, hour * 3600);
        if (time.Status == ZoneStatus::Ok) return time.StandardOffsetSeconds;
        if (time.Status == ZoneStatus::UnknownZone || time.Status == ZoneStatus::InvalidDateTime) return std::nullopt;
    }
    return std::nullopt;
}

std::string LocalZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        const std::string_view name = *tz == ':' ? tz + 1 : tz;
        if (!name.empty() && LocateZone(name) != nullptr) return std::string(name);
    }
    try {
        if (const date::time_zone* zone = date::current_zone(); zone != nullptr) return std::string(zone->name());
    } catch (const std::exception&) {
    }
    return "UTC";
}

ZoneClock UtcToZoneClock(std::string_view zoneName, long long utcSeconds) {
    ZoneClock out;
    // Within these years no offset carries the local time out of the
    // library's calendar, and no sum of seconds overflows.
    if (utcSeconds < kFirstZoneClockInstant || utcSeconds > kLastZoneClockInstant) return out;
    const date::time_zone* zone = LocateZone(zoneName);
    if (zone == nullptr) {
        out.Status = ZoneStatus::UnknownZone;
        return out;
    }
    const date::sys_seconds utc{std::chrono::seconds{utcSeconds}};
    const date::sys_info info = zone->get_info(utc);
    const date::local_seconds local{utc.time_since_epoch() + info.offset};
    const date::local_days localDay = date::floor<date::days>(local);
    const date::year_month_day localDate{localDay};
    out.Status = ZoneStatus::Ok;
    out.Year = static_cast<int>(localDate.year());
    out.Month = static_cast<int>(static_cast<unsigned>(localDate.month()));
    out.Day = static_cast<int>(static_cast<unsigned>(localDate.day()));
    out.ClockSeconds = static_cast<int>((local - localDay).count());
    const std::chrono::seconds standard = StandardOffset(*zone, info);
    out.StandardOffsetSeconds = static_cast<int>(standard.count());
    out.SummerOffsetSeconds = static_cast<int>((info.offset - standard).count());
    return out;
}

}  // namespace velmira
