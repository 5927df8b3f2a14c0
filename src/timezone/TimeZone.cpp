#include "timezone/TimeZone.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "timezone/ZoneSource.h"

namespace velmira {

namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr long long kNever = std::numeric_limits<long long>::max();   // the end of the last period
constexpr long long kAlways = std::numeric_limits<long long>::min();  // the start of the first
constexpr long long kSecondsPerHour = 3600;
constexpr long long kSecondsPerDay = 86400;

// A span of UTC instants [Begin, End) with one offset.
struct Period {
    long long Begin = kAlways;
    long long End = kNever;
    long long Offset = 0;  // wall clock minus UTC, seconds
    bool Summer = false;   // the file's flag: a summer ("daylight saving") time
};

// The day of the year on which a POSIX rule changes the clocks, and the
// wall-clock time of the change (POSIX.1-2017, section 8.3, TZ; with RFC
// 8536's extension of the time to -167..167 hours).
struct ChangeRule {
    enum class Form { MonthWeekDay, JulianNoLeap, ZeroBased } form = Form::MonthWeekDay;
    unsigned month = 0, week = 0, weekday = 0;  // Mm.w.d: w 5 is the last
    unsigned day = 0;                           // Jn: 1..365, 29 February never counted; n: 0..365
    long long time = 2 * kSecondsPerHour;       // wall-clock seconds after the day's midnight

    // The local instant of the change in the year, seconds since 1970 of the
    // wall clock before the change.
    long long LocalIn(int year) const {
        const std::chrono::year y{year};
        sys_days date;
        if (form == Form::MonthWeekDay) {
            const std::chrono::month m{month};
            const std::chrono::weekday wd{weekday};
            date = week == 5 ? sys_days{y / m / wd[std::chrono::last]} : sys_days{y / m / wd[week]};
        } else if (form == Form::JulianNoLeap) {
            const unsigned leap = y.is_leap() && day >= 60 ? 1 : 0;
            date = sys_days{y / 1 / 1} + days{day - 1 + leap};
        } else {
            date = sys_days{y / 1 / 1} + days{day};
        }
        return date.time_since_epoch().count() * kSecondsPerDay + time;
    }
};

// The POSIX TZ rule that a zone file gives for the years after its last
// change: a standard offset and, when the zone has summer time, its offset
// and the two changes of each year.
struct PosixRule {
    long long standard = 0;  // wall clock minus UTC, seconds
    std::optional<long long> summer;
    ChangeRule start, end;  // to summer time, from it
};

// A reader of the characters of a TZ rule; every read returns false on a
// malformed string.
class RuleText {
public:
    explicit RuleText(std::string_view text) : s_(text) {}

    bool AtEnd() const { return i_ == s_.size(); }
    bool Take(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Name() {
        if (Take('<')) {
            const std::size_t close = s_.find('>', i_);
            if (close == std::string_view::npos) return false;
            i_ = close + 1;
            return true;
        }
        const std::size_t start = i_;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ - start >= 3;
    }
    bool Number(unsigned limit, unsigned& value) {
        const std::size_t start = i_;
        value = 0;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9' && i_ - start < 4) {
            value = value * 10 + static_cast<unsigned>(s_[i_] - '0');
            ++i_;
        }
        return i_ > start && value <= limit;
    }
    // [+-]hh[:mm[:ss]], hours up to `hourLimit`.
    bool Time(unsigned hourLimit, long long& out) {
        const bool negative = Take('-');
        if (!negative) Take('+');
        unsigned h = 0, m = 0, sec = 0;
        if (!Number(hourLimit, h)) return false;
        if (Take(':') && !Number(59, m)) return false;
        if (Take(':') && !Number(59, sec)) return false;
        const long long v = static_cast<long long>(h) * kSecondsPerHour + m * 60 + sec;
        out = negative ? -v : v;
        return true;
    }
    bool Change(ChangeRule& rule) {
        if (Take('M')) {
            rule.form = ChangeRule::Form::MonthWeekDay;
            if (!Number(12, rule.month) || rule.month < 1 || !Take('.') || !Number(5, rule.week) || rule.week < 1 ||
                !Take('.') || !Number(6, rule.weekday))
                return false;
        } else if (Take('J')) {
            rule.form = ChangeRule::Form::JulianNoLeap;
            if (!Number(365, rule.day) || rule.day < 1) return false;
        } else {
            rule.form = ChangeRule::Form::ZeroBased;
            if (!Number(365, rule.day)) return false;
        }
        return !Take('/') || Time(167, rule.time);
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// What a rule that names a summer time without its dates ("EST5EDT") means.
enum class Dates {
    Required,      // a zone file's footer: malformed (RFC 8536, section 3.3)
    UnitedStates,  // TZ: the C library's default, M3.2.0,M11.1.0 (glibc's tzset)
};

// Given a POSIX TZ string, returns its rule; nullopt for an empty or
// malformed one (in a zone file's footer, the file's own changes then hold
// on).
std::optional<PosixRule> ParseRule(std::string_view text, Dates dates) {
    RuleText t(text);
    PosixRule rule;
    long long west = 0;  // POSIX offsets count west of Greenwich
    if (!t.Name() || !t.Time(24, west)) return std::nullopt;
    rule.standard = -west;
    if (t.AtEnd()) return rule;
    if (!t.Name()) return std::nullopt;
    long long summerWest = west - kSecondsPerHour;  // one hour ahead unless given
    if (!t.AtEnd() && !t.Take(',')) {
        if (!t.Time(24, summerWest) || !t.Take(',')) return std::nullopt;
    } else if (t.AtEnd()) {
        // Summer time without its rule.
        if (dates == Dates::Required) return std::nullopt;
        rule.summer = -summerWest;
        rule.start = ChangeRule{ChangeRule::Form::MonthWeekDay, 3, 2, 0, 0, 2 * kSecondsPerHour};
        rule.end = ChangeRule{ChangeRule::Form::MonthWeekDay, 11, 1, 0, 0, 2 * kSecondsPerHour};
        return rule;
    }
    rule.summer = -summerWest;
    if (!t.Change(rule.start) || !t.Take(',') || !t.Change(rule.end) || !t.AtEnd()) return std::nullopt;
    return rule;
}

// The year of a UTC instant.
int YearOf(long long utc) {
    const sys_days day = std::chrono::floor<days>(sys_seconds{seconds{utc}});
    return static_cast<int>(std::chrono::year_month_day{day}.year());
}

// The period of a POSIX rule at a UTC instant, begun no earlier than `from`
// (the zone file's last change).
Period RulePeriodAt(const PosixRule& rule, long long utc, long long from) {
    Period p;
    p.Begin = from;
    p.Offset = rule.standard;
    if (!rule.summer) return p;
    // The changes of the year before, the year and the year after, in time
    // order; a change to the state already in force (a summer time all the
    // year, "0/0,J365/25") changes nothing.
    struct Change {
        long long At;
        bool Summer;
    };
    std::array<Change, 6> changes{};
    const int year = YearOf(utc);
    for (int k = 0; k < 3; ++k) {
        const int y = year - 1 + k;
        changes[static_cast<std::size_t>(2 * k)] = {rule.start.LocalIn(y) - rule.standard, true};
        changes[static_cast<std::size_t>(2 * k + 1)] = {rule.end.LocalIn(y) - *rule.summer, false};
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.At < b.At; });
    bool summer = !changes[0].Summer;  // in force before the first change
    bool known = false;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Change& c = changes[i];
        const bool last = i + 1 == changes.size() || changes[i + 1].At != c.At;  // of those at one instant
        if (!last || c.Summer == summer) continue;
        if (c.At <= utc) {
            summer = c.Summer;
            known = true;
            p.Begin = std::max(from, c.At);
        } else {
            p.End = c.At;
            break;
        }
    }
    if (!known) summer = !changes[0].Summer;
    p.Summer = summer;
    p.Offset = summer ? *rule.summer : rule.standard;
    return p;
}

// One zone file: its changes, the offsets they lead to and the rule after
// the last.
struct ZoneData {
    struct Type {
        long long Offset = 0;
        bool Summer = false;
    };
    std::vector<long long> changes;  // UTC seconds, ascending
    std::vector<std::uint8_t> typeAfter;
    std::vector<Type> types;
    std::optional<PosixRule> rule;
    // The standard offsets that the database's source states, when it has
    // the zone: each line's STDOFF up to the UTC instant that ends it.
    struct Standard {
        long long End = kNever;
        long long Offset = 0;
    };
    std::vector<Standard> standards;

    Period PeriodAt(long long utc) const {
        const auto next = std::upper_bound(changes.begin(), changes.end(), utc);
        const auto index = static_cast<std::size_t>(next - changes.begin());
        Period p;
        if (rule && changes.empty()) return RulePeriodAt(*rule, utc, kAlways);
        if (index == 0) {
            // Before the first change: the first type (RFC 8536, section 3.2).
            p.Offset = types[0].Offset;
            p.Summer = types[0].Summer;
            if (!changes.empty()) p.End = changes[0];
            return p;
        }
        if (next == changes.end() && rule) return RulePeriodAt(*rule, utc, changes.back());
        const Type& type = types[typeAfter[index - 1]];
        p.Begin = changes[index - 1];
        p.End = next == changes.end() ? kNever : *next;
        p.Offset = type.Offset;
        p.Summer = type.Summer;
        return p;
    }
};

// A reader of a zone file's bytes: big-endian integers, bounds checked.
class Bytes {
public:
    explicit Bytes(const std::string& data) : data_(data) {}
    bool Has(std::size_t n) const { return n <= data_.size() - at_; }
    void Skip(std::size_t n) { at_ += n; }
    std::size_t At() const { return at_; }
    long long Signed(int width) {
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(data_[at_++]);
        if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return static_cast<std::int64_t>(v);
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(data_[at_++]); }

private:
    const std::string& data_;
    std::size_t at_ = 0;
};

struct Counts {
    std::size_t isUt, isStd, leap, changes, types, chars;
};

std::optional<Counts> ReadHeader(Bytes& b, char& version) {
    if (!b.Has(44)) return std::nullopt;
    std::array<char, 4> magic{};
    for (char& c : magic) c = static_cast<char>(b.Byte());
    if (std::string_view(magic.data(), 4) != "TZif") return std::nullopt;
    version = static_cast<char>(b.Byte());
    b.Skip(15);
    std::array<std::size_t, 6> n{};
    for (std::size_t& v : n) {
        const long long c = b.Signed(4);
        if (c < 0) return std::nullopt;
        v = static_cast<std::size_t>(c);
    }
    return Counts{n[0], n[1], n[2], n[3], n[4], n[5]};
}

// Given the bytes of a zone file, returns its data; nullopt when they are
// not a zone file of UTC (leap seconds counted in it: the "right/" zones).
std::optional<ZoneData> ParseZone(const std::string& data) {
    Bytes b(data);
    char version = 0;
    std::optional<Counts> n = ReadHeader(b, version);
    if (!n) return std::nullopt;
    int width = 4;
    if (version >= '2') {
        // The 64-bit data after the 32-bit block.
        const std::size_t v1 = n->changes * 5 + n->types * 6 + n->chars + n->leap * 8 + n->isStd + n->isUt;
        if (!b.Has(v1)) return std::nullopt;
        b.Skip(v1);
        n = ReadHeader(b, version);
        if (!n) return std::nullopt;
        width = 8;
    }
    const auto w = static_cast<std::size_t>(width);
    if (n->types == 0 || n->types > 256 || n->leap != 0) return std::nullopt;
    if (!b.Has(n->changes * (w + 1) + n->types * 6 + n->chars + n->isStd + n->isUt)) return std::nullopt;
    ZoneData zone;
    for (std::size_t i = 0; i < n->changes; ++i) {
        zone.changes.push_back(b.Signed(width));
        if (i > 0 && zone.changes[i] <= zone.changes[i - 1]) return std::nullopt;
    }
    for (std::size_t i = 0; i < n->changes; ++i) {
        zone.typeAfter.push_back(b.Byte());
        if (zone.typeAfter.back() >= n->types) return std::nullopt;
    }
    for (std::size_t i = 0; i < n->types; ++i) {
        const long long offset = b.Signed(4);
        const bool summer = b.Byte() != 0;
        b.Skip(1);  // the abbreviation
        if (offset <= -25 * kSecondsPerHour || offset >= 26 * kSecondsPerHour) return std::nullopt;
        zone.types.push_back({offset, summer});
    }
    b.Skip(n->chars + n->isStd + n->isUt);
    // The footer: "\n" TZ "\n".
    if (width == 8 && b.Has(2) && data[b.At()] == '\n') {
        const std::size_t from = b.At() + 1;
        const std::size_t to = data.find('\n', from);
        if (to != std::string::npos) {
            zone.rule = ParseRule(std::string_view(data).substr(from, to - from), Dates::Required);
        }
    }
    return zone;
}

// A zone name as the database spells them: parts of letters, digits and
// "_+-." joined by "/", none empty, "." or "..": never a way out of the
// database's folder.
bool IsZoneName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part) {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '+' || c == '-' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

// Calls `visit` with each period in force within a day and a bit of
// `local` (seconds since 1970 of a wall clock), in order: offsets stay
// within a day and two hours of UTC, so these hold every reading of `local`.
template <typename Visit>
void ForPeriodsNear(const ZoneData& zone, long long local, Visit&& visit) {
    constexpr long long kReach = 26 * kSecondsPerHour;
    Period p = zone.PeriodAt(local - kReach);
    for (int i = 0; i < 16; ++i) {
        visit(p);
        if (p.End == kNever || p.End > local + kReach) break;
        p = zone.PeriodAt(p.End);
    }
}

// The zone's standard offset for the period `in`, from its zone file alone
// (where the database's source is missing, or for a zone of a POSIX rule or
// of a file outside the database): its own offset when it is no summer
// time, otherwise that of the nearest period before (or else after) it that
// is none.
//
// A few zones of the database call their summer offset the standard one and
// flag their winter offset as a summer time below it (Europe/Dublin: IST,
// UTC + 1 h, and GMT in winter as a summer time of -1 h; Africa/Casablanca's
// months of Ramadan). Counted that way the mean time of the zone would run
// an hour ahead of Dublin's winter clocks and its meridian would be 15
// degrees E. Such a zone is taken as the rest of the database takes its
// zones: the lower offset is the standard time, and the higher one a summer
// time of the difference, as the database's own "rearguard" form gives them.
long long GuessedStandardOffset(const ZoneData& zone, const Period& in) {
    constexpr int kLook = 8;  // periods searched each way: years of changes
    const auto flagged = [&]() -> long long {
        Period other = in;
        for (int i = 0; i < kLook && other.Summer && other.Begin != kAlways; ++i) {
            other = zone.PeriodAt(other.Begin - 1);
        }
        if (!other.Summer) return other.Offset;
        other = in;
        for (int i = 0; i < kLook && other.Summer && other.End != kNever; ++i) other = zone.PeriodAt(other.End);
        if (!other.Summer) return other.Offset;
        return in.Offset - kSecondsPerHour;  // summer time all along: the usual hour
    };
    long long standard = flagged();
    // A summer time below the standard one, in this period or next to it.
    const auto lower = [&](const Period& period) {
        if (period.Summer && period.Offset < standard) standard = period.Offset;
    };
    lower(in);
    if (in.Begin != kAlways) lower(zone.PeriodAt(in.Begin - 1));
    if (in.End != kNever) lower(zone.PeriodAt(in.End));
    return standard;
}

// The UTC instant that ends a line of the zone's source: its UNTIL less
// the offset of the clock that counts it; for the wall clock, the offset in
// force as the line ends (zic(8)).
long long UntilUtc(const ZoneData& zone, const ZoneSourceLine& line) {
    const long long local = *line.Until;
    if (line.Clock == UntilClock::Universal) return local;
    if (line.Clock == UntilClock::Standard) return local - line.StandardOffset;
    std::optional<long long> utc;
    ForPeriodsNear(zone, local, [&](const Period& p) {
        const long long u = local - p.Offset;
        if (!utc && u > p.Begin && u <= p.End) utc = u;
    });
    return utc.value_or(local - line.StandardOffset);
}

// The standard offsets that the zone's source states, on the instants of
// the zone file; none when its lines do not follow one another in time.
std::vector<ZoneData::Standard> StandardsOf(const ZoneData& zone, const std::vector<ZoneSourceLine>& lines) {
    std::vector<ZoneData::Standard> standards;
    for (const ZoneSourceLine& line : lines) {
        const long long end = line.Until ? UntilUtc(zone, line) : kNever;
        if (!standards.empty() && end <= standards.back().End) return {};
        standards.push_back({end, line.StandardOffset});
    }
    if (standards.empty() || standards.back().End != kNever) return {};
    return standards;
}

// The zone's standard offset at the instant `utc` of the period `in`: the
// STDOFF of the zone's line then, as the database's source states it.
//
// The rules of a few zones save a negative amount: Europe/Dublin (GMT in
// winter, an hour below Irish Standard Time), Africa/Casablanca and
// El_Aaiun (an hour less in the months of Ramadan), Africa/Windhoek from
// 1994 to 2017 (WAT in winter, an hour below CAT). There the lower offset
// is the standard time and the higher one a summer time over it, as for
// every other zone and as the database's own "rearguard" form gives them:
// a period below the line's standard offset is standard time, and a period
// of less than a year that is followed, within the line, by one below it
// is a summer time over that (Dublin's summers, the months between two
// Ramadans; not Namibia's CAT after the last winter of 2017).
long long StandardOffset(const ZoneData& zone, const Period& in, long long utc) {
    if (zone.standards.empty()) return GuessedStandardOffset(zone, in);
    constexpr long long kYear = 366 * kSecondsPerDay;
    const auto& standards = zone.standards;
    auto line = std::upper_bound(standards.begin(), standards.end(), utc,
                                 [](long long t, const ZoneData::Standard& s) { return t < s.End; });
    if (line == standards.end()) --line;
    const long long standard = line->Offset;
    if (in.Offset < standard) return in.Offset;
    const long long lineBegin = line == standards.begin() ? kAlways : std::prev(line)->End;
    const long long begin = std::max(in.Begin, lineBegin);
    if (begin == kAlways || in.End == kNever || in.End >= line->End || in.End - begin >= kYear) return standard;
    return std::min(standard, zone.PeriodAt(in.End).Offset);
}

constexpr std::size_t kLargestZoneFile = 1 << 20;
constexpr std::string_view kDatabase = "/usr/share/zoneinfo/";

// The name in the database's source of a file of the database: that of
// the zone it links to when it is a link ("Europe/Vatican" is "Europe/Rome",
// "posixrules" "America/New_York"); nullopt for a file outside it.
std::optional<std::string> SourceNameOf(const std::string& path) {
    namespace fs = std::filesystem;
    static const fs::path database = [] {
        std::error_code error;
        const fs::path found = fs::canonical(kDatabase, error);
        return error ? fs::path(kDatabase) : found;
    }();
    std::error_code error;
    const fs::path file = fs::canonical(path, error);
    if (error) return std::nullopt;
    const fs::path relative = file.lexically_relative(database);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    std::string name = relative.string();
    if (name.starts_with("posix/")) name.erase(0, 6);  // the same zones again
    return name;
}

// A zone file, with the standard offsets of its zone's source when it is a
// file of the database and the source has it.
std::optional<ZoneData> ZoneFromFile(const std::string& path) {
    const std::optional<std::string> data = ReadSmallRegularFile(path, kLargestZoneFile);
    if (!data) return std::nullopt;
    std::optional<ZoneData> zone = ParseZone(*data);
    if (!zone) return std::nullopt;
    if (const std::optional<std::string> name = SourceNameOf(path)) {
        if (const auto lines = SystemZoneSourceLines(*name)) zone->standards = StandardsOf(*zone, *lines);
    }
    return zone;
}

// The zone of a POSIX rule alone ("CET-1", "CET-1CEST,M3.5.0,M10.5.0/3").
std::optional<ZoneData> ZoneFromRule(std::string_view text) {
    const std::optional<PosixRule> rule = ParseRule(text, Dates::UnitedStates);
    if (!rule) return std::nullopt;
    ZoneData zone;
    zone.types.push_back({rule->standard, false});
    zone.rule = rule;
    return zone;
}

// The zone that a TZ value names, read as the C library reads TZ: a ":"
// before it is left out; then a zone file named by its absolute path, or by
// its name in the database (see IsZoneName), or else a POSIX rule. A path
// to anything but a regular zone file names none.
std::optional<ZoneData> LoadZone(std::string_view zone) {
    if (zone.starts_with(':')) zone.remove_prefix(1);
    if (zone.starts_with('/')) return ZoneFromFile(std::string(zone));
    if (IsZoneName(zone)) {
        if (std::optional<ZoneData> file = ZoneFromFile(std::string(kDatabase) + std::string(zone))) return file;
    }
    return ZoneFromRule(zone);
}

// The zone of that TZ value, read once, or nullptr when it names none.
std::shared_ptr<const ZoneData> LocateZone(std::string_view zone) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const ZoneData>, std::less<>> zones;
    if (zone.empty() || zone.size() > 4096) return nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = zones.find(zone); found != zones.end()) return found->second;
    std::optional<ZoneData> data = LoadZone(zone);
    if (!data) return nullptr;
    auto held = std::make_shared<const ZoneData>(std::move(*data));
    zones.emplace(std::string(zone), held);
    return held;
}

// The periods whose wall clock shows `local`: none when the clocks skip
// it, two when they repeat it.
std::vector<Period> PeriodsShowing(const ZoneData& zone, long long local) {
    std::vector<Period> found;
    ForPeriodsNear(zone, local, [&](const Period& p) {
        const long long utc = local - p.Offset;
        if (utc >= p.Begin && utc < p.End) found.push_back(p);
    });
    return found;
}

// The period that the clocks showed before they jumped over `local` (which
// PeriodsShowing finds in none): the last one whose end the reading has
// passed.
std::optional<Period> PeriodBeforeSkip(const ZoneData& zone, long long local) {
    std::optional<Period> before;
    ForPeriodsNear(zone, local, [&](const Period& p) {
        if (p.End != kNever && local - p.Offset >= p.End) before = p;
    });
    return before;
}

// What to do with a clock time that names no instant or two.
enum class Either { Refuse, Choose };

ZoneTime ToUtc(std::string_view zoneName, std::chrono::year_month_day date, double clockSeconds, Either either) {
    ZoneTime out;
    if (!date.ok() || !(clockSeconds >= 0 && clockSeconds < kSecondsPerDay)) return out;
    const std::shared_ptr<const ZoneData> zone = LocateZone(zoneName);
    if (!zone) {
        out.Status = ZoneStatus::UnknownZone;
        return out;
    }

    // Whole seconds decide the offset; the fraction is carried over.
    const double whole = std::floor(clockSeconds);
    const long long local = sys_days{date}.time_since_epoch().count() * kSecondsPerDay + static_cast<long long>(whole);
    const std::vector<Period> periods = PeriodsShowing(*zone, local);
    std::optional<Period> chosen;
    if (periods.size() == 1 || (either == Either::Choose && periods.size() > 1)) {
        chosen = periods.front();  // repeated: the earlier reading
    } else if (either == Either::Choose) {
        chosen = PeriodBeforeSkip(*zone, local);
    }
    if (!chosen) {
        out.Status = periods.empty() ? ZoneStatus::Skipped : ZoneStatus::Ambiguous;
        return out;
    }
    const Period& in = *chosen;
    const long long utc = local - in.Offset;
    const sys_days utcDay = std::chrono::floor<days>(sys_seconds{seconds{utc}});
    out.Status = ZoneStatus::Ok;
    out.UtcDate = std::chrono::year_month_day{utcDay};
    const long long sinceMidnight = utc - utcDay.time_since_epoch().count() * kSecondsPerDay;
    out.UtcHours = (static_cast<double>(sinceMidnight) + (clockSeconds - whole)) / 3600;
    const long long standard = StandardOffset(*zone, in, utc);
    out.StandardOffsetSeconds = static_cast<int>(standard);
    out.SummerOffsetSeconds = static_cast<int>(in.Offset - standard);
    return out;
}

// The standard offset at the first instant that the zone's clocks show a
// time of the date; nullopt when they show none, having jumped over the
// whole date.
std::optional<int> StandardOffsetOfAnyTime(const ZoneData& zone, std::chrono::year_month_day date) {
    const long long midnight = sys_days{date}.time_since_epoch().count() * kSecondsPerDay;
    std::optional<int> standard;
    ForPeriodsNear(zone, midnight + 12 * kSecondsPerHour, [&](const Period& p) {
        const bool startsBefore = p.Begin == kAlways || p.Begin + p.Offset < midnight + kSecondsPerDay;
        const bool endsAfter = p.End == kNever || p.End + p.Offset > midnight;
        if (standard || !startsBefore || !endsAfter) return;
        const long long first = std::max(p.Begin, midnight - p.Offset);
        standard = static_cast<int>(StandardOffset(zone, p, first));
    });
    return standard;
}

constexpr const char* kSystemZoneFile = "/etc/localtime";

// The zone named by the system: the file /etc/localtime links to within
// the database, or else the first line of /etc/timezone, or else
// /etc/localtime itself (a copy of a zone file).
std::optional<std::string> SystemZoneName() {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(kSystemZoneFile, error);
    if (!error) {
        const std::string text = target.lexically_normal().string();
        constexpr std::string_view kFolder = "zoneinfo/";
        if (const std::size_t at = text.rfind(kFolder); at != std::string::npos) {
            std::string name = text.substr(at + kFolder.size());
            if (LocateZone(name)) return name;
        }
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name) && LocateZone(name)) return name;
    if (LocateZone(kSystemZoneFile)) return std::string(kSystemZoneFile);
    return std::nullopt;
}

}  // namespace

ZoneTime ZoneClockToUtc(std::string_view zoneName, std::chrono::year_month_day date, double clockSeconds) {
    return ToUtc(zoneName, date, clockSeconds, Either::Refuse);
}

ZoneTime ZoneClockToUtcEither(std::string_view zoneName, std::chrono::year_month_day date, double clockSeconds) {
    return ToUtc(zoneName, date, clockSeconds, Either::Choose);
}

ZoneDate DateInZone(std::string_view zoneName, std::chrono::year_month_day date) {
    ZoneDate out;
    for (const double hour : {12.0, 18.0, 6.0}) {
        const ZoneTime time = ZoneClockToUtc(zoneName, date, hour * 3600);
        out.Status = time.Status;
        if (time.Status == ZoneStatus::Ok) {
            out.StandardOffsetSeconds = time.StandardOffsetSeconds;
            return out;
        }
        if (time.Status == ZoneStatus::UnknownZone || time.Status == ZoneStatus::InvalidDateTime) return out;
    }
    // None of the three: any other clock time of the date, or none.
    const std::optional<int> standard = StandardOffsetOfAnyTime(*LocateZone(zoneName), date);
    out.Status = standard ? ZoneStatus::Ok : ZoneStatus::Skipped;
    out.StandardOffsetSeconds = standard.value_or(0);
    return out;
}

std::optional<int> StandardOffsetOnDate(std::string_view zoneName, std::chrono::year_month_day date) {
    const ZoneDate day = DateInZone(zoneName, date);
    if (day.Status != ZoneStatus::Ok) return std::nullopt;
    return day.StandardOffsetSeconds;
}

std::string LocalZoneName() {
    const char* tz = std::getenv("TZ");
    if (tz == nullptr || std::string_view(tz) == ":") return SystemZoneName().value_or("UTC");
    if (*tz == '\0') return "UTC";
    return tz;
}

ZoneClock UtcToZoneClock(std::string_view zoneName, long long utcSeconds) {
    ZoneClock out;
    // Within these years no offset carries the local time out of the
    // calendar, and no sum of seconds overflows.
    if (utcSeconds < kFirstZoneClockInstant || utcSeconds > kLastZoneClockInstant) return out;
    const std::shared_ptr<const ZoneData> zone = LocateZone(zoneName);
    if (!zone) {
        out.Status = ZoneStatus::UnknownZone;
        return out;
    }
    const Period in = zone->PeriodAt(utcSeconds);
    const long long local = utcSeconds + in.Offset;
    const sys_days localDay = std::chrono::floor<days>(sys_seconds{seconds{local}});
    out.Status = ZoneStatus::Ok;
    out.Date = std::chrono::year_month_day{localDay};
    out.ClockSeconds = static_cast<int>(local - localDay.time_since_epoch().count() * kSecondsPerDay);
    const long long standard = StandardOffset(*zone, in, utcSeconds);
    out.StandardOffsetSeconds = static_cast<int>(standard);
    out.SummerOffsetSeconds = static_cast<int>(in.Offset - standard);
    return out;
}

}  // namespace velmira
