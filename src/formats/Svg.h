#pragma once
// The drawing's picture (the plate with its title block) as SVG: one user
// unit a millimetre, real text in DejaVu Sans fitted to its box
// (textLength), and one group per layer whose id names it (id="italian",
// "labels", "title"...), marked as a layer for Inkscape, so that a drawing
// program shows the families as layers.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Svg(const drawing::Drawing& drawing);

}  // namespace velmira::formats
