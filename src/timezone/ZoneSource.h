#pragma once
// The source of the IANA time zone database, as Debian's tzdata package
// installs it beside the zone files: /usr/share/zoneinfo/tzdata.zi, the
// input of zic(8) in its compact form ("Z", "R" and "L" lines).
//
// A zone file gives the offsets in force and flags some of them as summer
// time, but not the zone's standard time; the source states it: each line
// of a zone names its standard offset (STDOFF) and the time it ends
// (UNTIL), and the rules add their savings on top of it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

// The clock that counts the time ending a line: zic's suffixes "w" (the
// wall clock, the default), "s" (standard time) and "u", "g" or "z" (UT).
enum class UntilClock { Wall, Standard, Universal };

// One line of a zone: its standard offset, from the end of the line before
// to its own end.
struct ZoneSourceLine {
    long long StandardOffset = 0;  // STDOFF: standard time minus UT, seconds
    // The end of the line, in seconds since 1970-01-01 00:00 of the clock
    // named by Clock; none for the zone's last line, which holds on.
    std::optional<long long> Until;
    UntilClock Clock = UntilClock::Wall;
};

// Given the text of a source in zic's input format and a zone's name (or
// the name of a link to it), returns the zone's lines in order; nullopt
// when the source has no such zone or a line of it is malformed.
std::optional<std::vector<ZoneSourceLine>> ZoneSourceLines(std::string_view source, std::string_view zoneName);

// The system's source, read once.
inline constexpr const char* kSystemZoneSource = "/usr/share/zoneinfo/tzdata.zi";

// The same from the system's source; nullopt also when there is none.
std::optional<std::vector<ZoneSourceLine>> SystemZoneSourceLines(std::string_view zoneName);

// The bytes of a regular file of at most `limit` bytes; nullopt for
// anything else (no such file, a folder, a device, a FIFO, which is never
// waited on, or a larger file).
std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit);

}  // namespace velmira
