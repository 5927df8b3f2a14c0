#pragma once
// The one record the handlers of the main window (Form1) carry from one
// event to the next: what the last good press left (the chosen day's values,
// the quadrant, sunrise and sunset), and the clock text of the previous tick.
// It belongs to MainForm and outlives the window it drives.
#include <string>

#include "core/SolarDay.h"

namespace velmira {

struct SolarState {
    SolarDay Day;                  // what the last good press left
    std::string PreviousTimeText;  // clock text at the end of the previous tick; reset by nothing
};

}  // namespace velmira
