#pragma once
// The system clock: the one place where the program reads the time.
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "app/Clock.h"
#include "app/PreciseMode.h"

namespace velmira {

struct LocalNow {
    std::chrono::year_month_day date{};  // not ok() when the local time is unknown
    std::string timeText;                // "HH:MM:SS", 24-hour
    // The same instant in seconds since 1970-01-01 00:00:00 UTC (POSIX
    // time), for a zone other than the system's; absent when unknown.
    std::optional<long long> utcSeconds;
};

// The system's clock as it reads: whole seconds since 1970-01-01 00:00:00
// UTC in 64 bits, so that every year reads right (a count of nanoseconds in
// 64 bits ends in 2262), and the fraction of the second apart.
struct ClockReading {
    long long seconds = 0;
    long nanoseconds = 0;  // 0..999999999
};
ClockReading ReadSystemClock();

// The local date and time of day, and the instant, read once.
LocalNow ReadLocalNow();

class SystemClock : public Clock {
public:
    // Read on every tick of the live display: the text is composed once per
    // second of the system clock and reused until the second changes.
    std::string TimeOfDayText() override;

private:
    long long second_ = -1;
    std::string text_;
};

// The clock of the window on the precise model: the wall clock of a zone of
// the IANA database, summer time included, read as SystemClock reads the
// system's.
class ZoneSystemClock : public CalendarClock {
public:
    explicit ZoneSystemClock(std::string zone) : zone_(std::move(zone)) {}
    std::string TimeOfDayText() override;
    int Year() override;
    CalendarDay Today() override;
    int SummerOffsetSeconds() override;

private:
    void Read();

    std::string zone_;
    long long second_ = -1;
    std::string text_;
    CalendarDay today_;
    int summer_ = 0;
};

}  // namespace velmira
