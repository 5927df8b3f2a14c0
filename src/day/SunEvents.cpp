#include "day/SunEvents.h"

#include <cmath>

#include "shell/Error.h"
#include "shell/Format.h"

namespace velmira {

void ComputeSunEvents(SolarState& state) {
    if (state.Latitude < 0) {
        state.Latitude = Checked(-state.Latitude);
        state.Declination = Checked(-state.Declination);
    }
    if (!(std::fabs(state.Declination) > 1e-9)) state.Declination = 1e-9;
    if (!(std::fabs(state.Latitude) > 1e-9)) state.Latitude = 1e-9;
    const double t = Checked(std::tan(state.Declination * state.DegToRad));
    const double x = Checked((-std::tan(state.Latitude * state.DegToRad)) * t);
    if (std::fabs(x) <= 1) {
        state.SunriseSolar = Checked(-std::atan(std::sqrt(1 - x * x) / x) * state.RadToDeg / 15);
        if (state.Declination < 0) state.SunriseSolar = Checked(12 + state.SunriseSolar);
        state.SunsetSolar = Checked(24 - state.SunriseSolar);
    } else {
        state.SunEventsDefined = false;
    }
}

void ShowSunEvents(SolarState& state, MainWindow& window) {
    if (!state.SunEventsDefined) {
        window.SetCaption(Caption::Label18, "NON DEF.");
        window.SetCaption(Caption::Label19, "NON DEF.");
        window.SetCaption(Caption::Label20, "NON DEF.");
        return;
    }
    const auto zone = [&state](double solarHours) {
        return Checked(solarHours - state.LongitudeDiff / 15 + state.EquationOfTime / 60);
    };
    FormatHours(state, HoursMember::Day, zone(state.SunriseSolar));
    window.SetCaption(Caption::Label18, state.ClockText);
    FormatHours(state, HoursMember::Day, zone(12));
    window.SetCaption(Caption::Label19, state.ClockText);
    FormatHours(state, HoursMember::Day, zone(state.SunsetSolar));
    window.SetCaption(Caption::Label20, state.ClockText);
}

}  // namespace velmira
