// Reads conversions to make from standard input, one a line, and writes
// their results, for the comparison with Python's zoneinfo:
//   U ZONE UTC_SECONDS   -> YYYY-MM-DD CLOCK_SECONDS STANDARD SUMMER
//   L ZONE Y M D SECONDS -> ok UTC_SECONDS STANDARD SUMMER | skipped | ambiguous | error
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/TimeZone.h"

int main() {
    using namespace std::chrono;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string kind, zone;
        in >> kind >> zone;
        if (kind == "U") {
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
