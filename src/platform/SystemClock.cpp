#include "platform/SystemClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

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
