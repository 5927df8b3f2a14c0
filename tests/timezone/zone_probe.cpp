// Reads conversions to make from standard input, one a line, and writes
// their results, for the comparisons with Python's zoneinfo and with the
// database's source:
//   U ZONE UTC_SECONDS   -> YYYY-MM-DD CLOCK_SECONDS STANDARD SUMMER
//   L ZONE Y M D SECONDS -> ok UTC_SECONDS STANDARD SUMMER | skipped | ambiguous | error
//   M ZONE FIRST LAST    -> STANDARD,SUMMER of the 15th of every month of the
//                           years FIRST to LAST, space-separated: the date's
//                           standard offset (StandardOffsetOnDate) and the
//                           summer time at noon ("?" when noon is skipped or
//                           repeated; "x" for no offset)
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "timezone/TimeZone.h"

int main() {
    using namespace std::chrono;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string kind, zone;
        in >> kind >> zone;
        if (kind == "M") {
            int first = 0, last = 0;
            in >> first >> last;
            for (int y = first; y <= last; ++y) {
                for (unsigned m = 1; m <= 12; ++m) {
                    const year_month_day date = year{y} / month{m} / day{15};
                    // At noon the offset is StandardOffsetOnDate's.
                    const velmira::ZoneTime noon = velmira::ZoneClockToUtc(zone, date, 12 * 3600);
                    if (y != first || m != 1) std::cout << ' ';
                    if (noon.Status == velmira::ZoneStatus::Ok) {
                        std::cout << noon.StandardOffsetSeconds << ',' << noon.SummerOffsetSeconds;
                    } else if (const std::optional<int> standard = velmira::StandardOffsetOnDate(zone, date)) {
                        std::cout << *standard << ",?";
                    } else {
                        std::cout << 'x';
                    }
                }
            }
            std::cout << '\n';
        } else if (kind == "U") {
            long long utc = 0;
            in >> utc;
            const velmira::ZoneClock z = velmira::UtcToZoneClock(zone, utc);
            if (z.Status != velmira::ZoneStatus::Ok) {
                std::cout << "error\n";
                continue;
            }
            std::cout << static_cast<int>(z.Date.year()) << '-' << static_cast<unsigned>(z.Date.month()) << '-'
                      << static_cast<unsigned>(z.Date.day()) << ' ' << z.ClockSeconds << ' ' << z.StandardOffsetSeconds
                      << ' ' << z.SummerOffsetSeconds << '\n';
        } else {
            int y = 0;
            unsigned m = 0, d = 0;
            double seconds = 0;
            in >> y >> m >> d >> seconds;
            const velmira::ZoneTime t = velmira::ZoneClockToUtc(zone, year{y} / month{m} / day{d}, seconds);
            if (t.Status == velmira::ZoneStatus::Skipped) {
                std::cout << "skipped\n";
            } else if (t.Status == velmira::ZoneStatus::Ambiguous) {
                std::cout << "ambiguous\n";
            } else if (t.Status != velmira::ZoneStatus::Ok) {
                std::cout << "error\n";
            } else {
                const long long utc = sys_days{t.UtcDate}.time_since_epoch().count() * 86400LL +
                                      static_cast<long long>(t.UtcHours * 3600 + 0.5);
                std::cout << "ok " << utc << ' ' << t.StandardOffsetSeconds << ' ' << t.SummerOffsetSeconds << '\n';
            }
        }
    }
}
