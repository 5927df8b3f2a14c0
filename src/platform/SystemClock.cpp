#include "platform/SystemClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <time.h>

#include "timezone/TimeZone.h"

namespace velmira {

namespace {

LocalNow Local(std::time_t now) {
    std::tm local{};
    LocalNow result;
    if (localtime_r(&now, &local) == nullptr) return result;  // text of another length: zeros
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100);
    // A year beyond the calendar's (32767) leaves the date unknown.
    if (local.tm_year <= 32767 - 1900) {
        result.date = std::chrono::year{local.tm_year + 1900} /
                      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                      std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    }
    result.timeText = text;
    result.utcSeconds = static_cast<long long>(now);
    return result;
}

}  // namespace

// The one place where the program reads the time.
ClockReading ReadSystemClock() {
    static_assert(sizeof(std::time_t) >= 8, "a clock of 64-bit seconds");
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return {};
    return {static_cast<long long>(now.tv_sec), now.tv_nsec};
}

void ZoneSystemClock::Read() {
    const long long now = ReadSystemClock().seconds;
    if (now == second_) return;
    second_ = now;
    const ZoneClock clock = UtcToZoneClock(zone_, second_);
    if (clock.Status != ZoneStatus::Ok) {
        text_.clear();  // text of another length: zeros
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (clock.ClockSeconds / 3600) % 100, clock.ClockSeconds / 60 % 60,
                  clock.ClockSeconds % 60);
    text_ = text;
    today_ = {static_cast<int>(clock.Date.year()), static_cast<int>(static_cast<unsigned>(clock.Date.month())),
              static_cast<int>(static_cast<unsigned>(clock.Date.day()))};
    summer_ = clock.SummerOffsetSeconds;
}

std::string ZoneSystemClock::TimeOfDayText() {
    Read();
    return text_;
}

int ZoneSystemClock::Year() {
    Read();
    return today_.Year;
}

CalendarDay ZoneSystemClock::Today() {
    Read();
    return today_;
}

int ZoneSystemClock::SummerOffsetSeconds() {
    Read();
    return summer_;
}

LocalNow ReadLocalNow() { return Local(static_cast<std::time_t>(ReadSystemClock().seconds)); }

std::string SystemClock::TimeOfDayText() {
    const long long now = ReadSystemClock().seconds;
    if (now != second_) {
        second_ = now;
        text_ = Local(static_cast<std::time_t>(now)).timeText;
    }
    return text_;
}

}  // namespace velmira
