#pragma once
// The displays of the main window for one place, one day and a list of
// clock times, computed by the window's own handlers on an in-memory window.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmira::cli {

// Day values in the order: declination, equation of time, longitude
// correction, sunrise, transit, sunset (Label26, Label27, Label29,
// Label18, Label19, Label20).
inline constexpr std::size_t kDayDisplays = 6;
// Time systems in the order of Label1 to Label7.
inline constexpr std::size_t kTimeDisplays = 7;

struct Display {
    std::string_view title;  // the window's caption label above the value
    std::string_view key;    // the key of the CSV and JSON outputs
};
extern const std::array<Display, kDayDisplays> DayDisplays;
extern const std::array<Display, kTimeDisplays> TimeDisplays;

struct Moment {
    std::string time;  // the clock text the tick read
    std::array<std::string, kTimeDisplays> captions;
};

struct Displays {
    std::array<std::string, kDayDisplays> day;
    std::vector<Moment> times;
};

struct DisplaysResult {
    bool ok = false;
    Displays displays;
    std::string error;  // the window's error message when !ok
};

// Types the two texts, chooses the day, presses "AVVIA" and lets the clock
// tick once at each time, on a freshly loaded window that reads and writes
// no saved inputs. `dayLabel` must be a label of the date list.
DisplaysResult ComputeDisplays(std::string_view latitude, std::string_view longitudeDiff,
                               std::string_view dayLabel, const std::vector<std::string>& times);

}  // namespace velmira::cli
