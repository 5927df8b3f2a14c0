#pragma once
// The daily solar table: one row a day of a common year, in scan order from
// "23-SET" (row 1) to "22-SET" (row 365), with the sun's declination
// (degrees) and the equation of time (minutes, mean minus true).
#include <array>
#include <functional>
#include <string_view>

#include "shell/SolarState.h"

namespace velmira {

struct SolarRow {
    std::string_view Label;
    double Declination;
    double EquationOfTime;
};

extern const std::array<SolarRow, 365> SolarTable;

// Walks the table from row 1 for the row whose label equals `date` exactly,
// setting the right-ascension quadrant of each season it enters and the row
// values of each row it examines. On the match it copies the row's values
// into Declination and EquationOfTime, runs `onMatch` once and stops.
void FindSolarRow(SolarState& state, std::string_view date, const std::function<void()>& onMatch);

}  // namespace velmira
