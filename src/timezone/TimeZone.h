#pragma once
// Time zones from the IANA database of the operating system
// (/usr/share/zoneinfo): a zone's wall-clock time to UTC, and back.
//
// Each zone file (TZif, RFC 8536) lists the zone's changes of offset up to
// some year (2037 in Debian's files) and ends with a POSIX TZ rule for the
// years after its last change ("EST5EDT,M3.2.0,M11.1.0"); both are read, so
// summer time holds in every year, 1 to 9999. The zone's standard time is
// the one that the database's source states (ZoneSource.h).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmira {

enum class ZoneStatus {
    Ok,
    Skipped,          // the clock time does not occur: the clocks jump over it (summer time begins;
                      // for DateInZone, the whole date)
    Ambiguous,        // the clock time occurs twice (summer time ends)
    UnknownZone,      // no such zone (no zone file of that name or path, no rule), or no database
    InvalidDateTime,  // no such date, or a clock time outside 0 <= s < 86400
};

// A wall-clock time of a zone, in UTC.
struct ZoneTime {
    ZoneStatus Status = ZoneStatus::InvalidDateTime;
    // Only with Status Ok:
    std::chrono::year_month_day UtcDate;
    double UtcHours = 0;  // time of day in UTC, 0 <= h < 24
    // The zone's standard time minus UTC, and the summer time in force:
    // wall clock = UTC + standard + summer. The summer time is never below
    // 0: where the database counts a winter time as a summer time below the
    // standard one (Europe/Dublin), the lower offset is the standard time
    // and the higher one its summer time (Dublin: GMT, and +1 h in summer).
    int StandardOffsetSeconds = 0;
    int SummerOffsetSeconds = 0;  // usually 0 or 3600
};

// Each function below takes a zone as TZ names one to the C library
// (tzset(3)); a ":" before it is left out:
// - an IANA zone name ("Europe/Rome": a file of /usr/share/zoneinfo; a name
//   longer than 255 characters, with "." or ".." parts, an empty part or
//   other characters than letters, digits and "_+-." is none: IsZoneName);
// - the absolute path of a zone file ("/usr/share/zoneinfo/Europe/Rome");
//   a path to anything but a regular file in the TZif format is none;
// - a POSIX TZ rule ("CET-1", "CET-1CEST,M3.5.0,M10.5.0/3"), when no zone
//   file has that name; a summer time without its dates ("AAA-1BBB")
//   changes as the C library changes it, on M3.2.0 and M11.1.0.
// The standard offset is the one that the database's source
// (/usr/share/zoneinfo/tzdata.zi) states for a zone file of the database;
// without the source, and for a rule or a file outside the database, it is
// found from the zone file's own offsets (see StandardOffset).
//
// Given a zone, a Gregorian date and a clock time
// (seconds since the midnight of the zone's wall clock, 0 <= s < 86400) as
// the zone's clocks show it, summer time included, returns the UTC date and
// time and the offsets in force. A clock time that the change to or from
// summer time skips or repeats is reported as Skipped or Ambiguous, without
// an instant; an unknown zone or an invalid date as such. Never throws.
ZoneTime ZoneClockToUtc(std::string_view zoneName, std::chrono::year_month_day date, double clockSeconds);

// The same for a clock that must name an instant whatever the day: a clock
// time that the change to summer time skips is read with the offsets in
// force before the change (as a clock not yet put forward shows it), one
// that the change back repeats as its first occurrence (summer time still
// in force). Status is then Ok for every valid date and time of a known zone.
ZoneTime ZoneClockToUtcEither(std::string_view zoneName, std::chrono::year_month_day date, double clockSeconds);

// A date of a zone: whether its clocks show it, and its standard offset.
struct ZoneDate {
    // Ok; Skipped when the zone's clocks jump over the whole date (they do
    // where a zone moved across the date line: Pacific/Apia has no
    // 2011-12-30); UnknownZone; InvalidDateTime for no such date.
    ZoneStatus Status = ZoneStatus::InvalidDateTime;
    // Only with Status Ok: standard time minus UTC, seconds.
    int StandardOffsetSeconds = 0;
};

// The zone's standard offset on a date, taken at its clocks' noon, or at
// 18 h or 6 h should a change of summer time skip or repeat noon, or else
// at the first time of the date that its clocks show.
ZoneDate DateInZone(std::string_view zoneName, std::chrono::year_month_day date);

// The same offset alone; nullopt for an unknown zone, an invalid date or a
// date that the zone skipped.
std::optional<int> StandardOffsetOnDate(std::string_view zoneName, std::chrono::year_month_day date);

// The zone of the computer, as the C library takes it: the value of TZ as
// it stands, when TZ is set and not empty (to be refused where it names no
// zone; see ZoneClockToUtc for what it may be); "UTC" for an empty TZ;
// otherwise, and for a TZ of ":" alone, the system's zone: the name of the
// zone file that /etc/localtime links to, or the name in /etc/timezone, or
// "/etc/localtime" itself when it is a zone file, or else "UTC".
std::string LocalZoneName();

// An instant as the wall clock of a zone shows it.
struct ZoneClock {
    ZoneStatus Status = ZoneStatus::InvalidDateTime;  // Ok, UnknownZone or InvalidDateTime
    // Only with Status Ok:
    std::chrono::year_month_day Date;
    int ClockSeconds = 0;  // since the midnight of the zone's wall clock, 0..86399
    // As in ZoneTime: wall clock = UTC + standard + summer.
    int StandardOffsetSeconds = 0;
    int SummerOffsetSeconds = 0;
};

// The instants UtcToZoneClock takes: 0001-01-01 00:00:00 UTC to
// 9999-12-31 23:59:59 UTC, in seconds since 1970-01-01 00:00:00 UTC.
inline constexpr long long kFirstZoneClockInstant = -62135596800;
inline constexpr long long kLastZoneClockInstant = 253402300799;

// Given an IANA zone name and an instant in seconds since 1970-01-01
// 00:00:00 UTC (POSIX time: leap seconds not counted), returns the date and
// the clock time that the zone's clocks show then, summer time included,
// and the offsets in force. Every instant has one reading, also in the hour
// that a change from summer time repeats. An unknown zone is reported as
// UnknownZone, an instant outside kFirstZoneClockInstant ..
// kLastZoneClockInstant as InvalidDateTime. Never throws.
ZoneClock UtcToZoneClock(std::string_view zoneName, long long utcSeconds);

}  // namespace velmira
