#pragma once
#include "shell/SolarState.h"
#include "shell/Window.h"

namespace velmira {

// Sunrise and sunset in local true solar time from Latitude and Declination
// (southern mirror, lower bounds of 1e-9, arctangent form of the hour angle).
void ComputeSunEvents(SolarState& state);
// Sunrise, transit and sunset in zone time into Label18..Label20, or "NON DEF.".
void ShowSunEvents(SolarState& state, MainWindow& window);

}  // namespace velmira
