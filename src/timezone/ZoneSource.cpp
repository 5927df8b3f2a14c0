#include "timezone/ZoneSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>

namespace velmira {

namespace {

using std::chrono::sys_days;

constexpr long long kSecondsPerDay = 86400;

// The whitespace-separated fields of a line, up to a "#" that starts a
// comment (zic(8): no field of the database holds one).
std::vector<std::string_view> FieldsOf(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `word` is a beginning of `name`, as zic takes a keyword, ignoring
// case.
bool Abbreviates(std::string_view word, std::string_view name) {
    if (word.empty() || word.size() > name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(word[i]) != Lower(name[i])) return false;
    }
    return true;
}

// The index of the one name that `word` abbreviates; nullopt when none or
// several do.
template <std::size_t N>
std::optional<unsigned> OneOf(std::string_view word, const std::array<std::string_view, N>& names) {
    std::optional<unsigned> found;
    for (unsigned i = 0; i < N; ++i) {
        if (!Abbreviates(word, names[i])) continue;
        if (word.size() == names[i].size()) return i;  // whole: "May" is not "Ma..."
        if (found) return std::nullopt;
        found = i;
    }
    return found;
}

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// In the order of std::chrono::weekday: Sunday first.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// A whole number of at most 9 digits.
std::optional<long long> Whole(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// [-]h[:mm[:ss[.fraction]]], as zic reads STDOFF, AT and the time of
// UNTIL ("2" is two hours, "0:1" a minute), in seconds; a fraction of a
// second is rounded to the nearest second.
std::optional<long long> TimeOfDay(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::array<long long, 3> parts{};
    bool roundUp = false;
    for (std::size_t n = 0;; ++n) {
        const std::size_t colon = text.find(':');
        std::string_view field = text.substr(0, colon);
        if (n == 2 && field.find('.') != std::string_view::npos) {
            const std::string_view fraction = field.substr(field.find('.') + 1);
            if (!Whole(fraction)) return std::nullopt;
            roundUp = fraction.front() >= '5';
            field = field.substr(0, field.find('.'));
        }
        const std::optional<long long> v = Whole(field);
        if (!v || (n > 0 && *v > 59)) return std::nullopt;
        parts[n] = *v;
        if (colon == std::string_view::npos) break;
        if (n == 2) return std::nullopt;
        text.remove_prefix(colon + 1);
    }
    const long long total = parts[0] * 3600 + parts[1] * 60 + parts[2] + (roundUp ? 1 : 0);
    if (total > 200 * 3600) return std::nullopt;
    return negative ? -total : total;
}

// The day of ON: "15", "lastSun", "Sun>=8", "Sun<=25".
std::optional<sys_days> DayOf(std::chrono::year year, std::chrono::month month, std::string_view on) {
    using namespace std::chrono;
    if (on.size() > 4 && Abbreviates(on.substr(0, 4), "last")) {
        const std::optional<unsigned> wd = OneOf(on.substr(4), kWeekdays);
        if (!wd) return std::nullopt;
        return sys_days{year / month / weekday{*wd}[last]};
    }
    const std::size_t at = on.find_first_of("<>");
    if (at == std::string_view::npos) {
        const std::optional<long long> d = Whole(on);
        if (!d || *d < 1 || *d > 31) return std::nullopt;
        const year_month_day date{year / month / day{static_cast<unsigned>(*d)}};
        if (!date.ok()) return std::nullopt;
        return sys_days{date};
    }
    if (at + 1 >= on.size() || on[at + 1] != '=') return std::nullopt;
    const std::optional<unsigned> wd = OneOf(on.substr(0, at), kWeekdays);
    const std::optional<long long> d = Whole(on.substr(at + 2));
    if (!wd || !d || *d < 1 || *d > 31) return std::nullopt;
    const sys_days from = sys_days{year / month / 1} + days{*d - 1};
    const weekday want{*wd};
    if (on[at] == '>') return from + (want - weekday{from});
    return from - (weekday{from} - want);
}

// UNTIL: YEAR [MONTH [DAY [TIME]]], the time with its clock's suffix.
bool ReadUntil(const std::vector<std::string_view>& f, std::size_t first, ZoneSourceLine& line) {
    if (f.size() <= first) return true;  // the last line
    if (f.size() > first + 4) return false;
    const bool negativeYear = !f[first].empty() && f[first].front() == '-';
    const std::optional<long long> y = Whole(negativeYear ? f[first].substr(1) : f[first]);
    if (!y || *y > 9999) return false;
    const std::chrono::year year{static_cast<int>(negativeYear ? -*y : *y)};
    std::optional<unsigned> month = 0;
    if (f.size() > first + 1) month = OneOf(f[first + 1], kMonths);
    if (!month) return false;
    const std::chrono::month m{*month + 1};
    std::optional<sys_days> day = sys_days{year / m / 1};
    if (f.size() > first + 2) day = DayOf(year, m, f[first + 2]);
    if (!day) return false;
    long long time = 0;
    if (f.size() > first + 3) {
        std::string_view t = f[first + 3];
        line.Clock = UntilClock::Wall;
        switch (t.empty() ? '\0' : Lower(t.back())) {
            case 'w': t.remove_suffix(1); break;
            case 's':
                t.remove_suffix(1);
                line.Clock = UntilClock::Standard;
                break;
            case 'u':
            case 'g':
            case 'z':
                t.remove_suffix(1);
                line.Clock = UntilClock::Universal;
                break;
            default: break;
        }
        const std::optional<long long> v = TimeOfDay(t);
        if (!v) return false;
        time = *v;
    }
    line.Until = day->time_since_epoch().count() * kSecondsPerDay + time;
    return true;
}

// A line of a zone from its STDOFF field on.
std::optional<ZoneSourceLine> ReadZoneLine(const std::vector<std::string_view>& f, std::size_t first) {
    if (f.size() < first + 3) return std::nullopt;  // STDOFF RULES FORMAT
    ZoneSourceLine line;
    const std::optional<long long> offset = TimeOfDay(f[first]);
    if (!offset || *offset <= -25 * 3600 || *offset >= 26 * 3600) return std::nullopt;
    line.StandardOffset = *offset;
    if (!ReadUntil(f, first + 3, line)) return std::nullopt;
    return line;
}

enum class Kind { Zone, Link, Other };

Kind KindOf(std::string_view keyword) {
    if (Abbreviates(keyword, "Zone")) return Kind::Zone;
    if (Abbreviates(keyword, "Link")) return Kind::Link;
    return Kind::Other;
}

// What one pass over the source found for a name: the zone's lines, or the
// target of a link of that name.
struct Found {
    bool zone = false;
    bool malformed = false;
    std::vector<ZoneSourceLine> lines;
    std::optional<std::string_view> linkTarget;
};

// Whether a line may be the "Z" line of the zone or a link of that name:
// a Zone or Link line that holds the name.
bool MayName(std::string_view line, std::string_view name) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    const char c = Lower(line[start]);
    return (c == 'z' || c == 'l') && line.find(name) != std::string_view::npos;
}

Found Search(std::string_view source, std::string_view name) {
    Found found;
    bool within = false;  // reading the continuation lines of the zone
    std::size_t at = 0;
    while (at < source.size()) {
        std::size_t end = source.find('\n', at);
        if (end == std::string_view::npos) end = source.size();
        const std::string_view text = source.substr(at, end - at);
        at = end + 1;
        // Outside the zone only its own "Z" line and the links count: the
        // other lines are passed over unread.
        if (!within && !MayName(text, name)) continue;
        const std::vector<std::string_view> f = FieldsOf(text);
        if (f.empty()) continue;
        if (within) {
            std::optional<ZoneSourceLine> line = ReadZoneLine(f, 0);
            if (!line) return Found{true, true, {}, {}};
            found.lines.push_back(*line);
            within = line->Until.has_value();
            if (!within) return found;
            continue;
        }
        const Kind kind = KindOf(f[0]);
        if (kind == Kind::Link && f.size() == 3 && f[2] == name) found.linkTarget = f[1];
        if (kind != Kind::Zone || f.size() < 2 || f[1] != name) continue;
        std::optional<ZoneSourceLine> line = ReadZoneLine(f, 2);
        if (!line) return Found{true, true, {}, {}};
        found.zone = true;
        found.lines.push_back(*line);
        within = line->Until.has_value();
        if (!within) return found;
    }
    if (within) found.malformed = true;  // the source ends before the zone does
    return found;
}

}  // namespace

std::optional<std::vector<ZoneSourceLine>> ZoneSourceLines(std::string_view source, std::string_view zoneName) {
    std::string_view name = zoneName;
    for (int hops = 0; hops < 4; ++hops) {  // a link may name another link
        Found found = Search(source, name);
        if (found.zone) {
            if (found.malformed) return std::nullopt;
            return std::move(found.lines);
        }
        if (!found.linkTarget) return std::nullopt;
        name = *found.linkTarget;
    }
    return std::nullopt;
}

std::optional<std::vector<ZoneSourceLine>> SystemZoneSourceLines(std::string_view zoneName) {
    constexpr std::size_t kLargestSource = 8 << 20;
    static const std::optional<std::string> source = ReadSmallRegularFile(kSystemZoneSource, kLargestSource);
    if (!source) return std::nullopt;
    return ZoneSourceLines(*source, zoneName);
}

std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> data;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= limit) {
        std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
        std::size_t have = 0;
        while (have < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                bytes.resize(have);
                data = std::move(bytes);
                break;
            }
            have += static_cast<std::size_t>(n);
        }
        // A file that grew past its size while it was read is left alone.
    }
    ::close(fd);
    return data;
}

}  // namespace velmira
