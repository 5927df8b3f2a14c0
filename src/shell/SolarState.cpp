#include "shell/SolarState.h"

#include <cmath>

namespace velmira {

void SetAngleConstants(SolarState& state) {
    state.Pi = 4 * std::atan(1.0);
    state.DegToRad = state.Pi / 180;
    state.RadToDeg = 180 / state.Pi;
}

}  // namespace velmira
