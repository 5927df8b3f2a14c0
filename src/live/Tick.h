#pragma once
#include <string_view>

#include "shell/SolarState.h"
#include "shell/Window.h"

namespace velmira {

// Hours, minutes and seconds read from a clock text by its length: 8
// characters "hh?mm?ss", 7 characters "h?mm?ss"; any other length leaves
// the three fields absent (they count as 0).
struct ClockFields {
    bool present = false;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};
ClockFields ReadClockText(std::string_view text);

// One tick of the live display at the clock text `timeText`: the seven time
// systems into Label1..Label7. Captions are written only when the clock text
// differs from the previous tick's ("NON DEFINITO" on every tick).
void Tick(SolarState& state, MainWindow& window, std::string_view timeText);

}  // namespace velmira
