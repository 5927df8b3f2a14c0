#include "platform/SystemClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/TimeZone.h"

namespace velmira {

namespace {

LocalNow Local(std::time_t now) {
    std::tm local{};
    LocalNow result;
    if (localtime_r(&now, &local) == nullptr) return result;  // text of another length: zeros
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour % 100, local.tm_min % 100, local.tm_sec % 100);
    result.date = std::chrono::year{local.tm_year + 1900} /
                  std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                  std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    result.timeText = text;
    result.utcSeconds = static_cast<long long>(now);
    return result;
}

}  // namespace

void ZoneSystemClock::Read() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (static_cast<long long>(now) == second_) return;
    second_ = static_cast<long long>(now);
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

LocalNow ReadLocalNow() { return Local(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())); }

std::string SystemClock::TimeOfDayText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (static_cast<long long>(now) != second_) {
        second_ = static_cast<long long>(now);
        text_ = Local(now).timeText;
    }
    return text_;
}

}  // namespace velmira
