#include "cli/RowValues.h"

#include "app/Display.h"

namespace velmira::cli {
namespace {

Display DayDisplay(std::size_t i) { return DisplayOf(static_cast<DayValue>(i)); }
Display TimeDisplay(std::size_t i) { return DisplayOf(static_cast<TimeSystem>(i)); }

}  // namespace

std::string_view DayTitle(std::size_t i) { return TitleOf(DayDisplay(i)); }
std::string_view DayKey(std::size_t i) { return KeyOf(DayDisplay(i)); }
std::string_view TimeTitle(std::size_t i) { return TitleOf(TimeDisplay(i)); }
std::string_view TimeKey(std::size_t i) { return KeyOf(TimeDisplay(i)); }
std::string_view SunKey(std::size_t i) {
    static constexpr std::array<std::string_view, kSunValues> kKeys{"hour_angle", "altitude", "azimuth"};
    return kKeys[i];
}

}  // namespace velmira::cli
