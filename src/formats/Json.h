#pragma once
// The drawing as JSON, for programs that use a dial without reading its
// SVG; every length in millimetres in the dial's frame (the CSV's):
//   {"place": {"latitude", "longitude_diff", "model", "year"},
//    "plane": {"declination", "inclination"},
//    "plate": {"width_mm", "height_mm", "lower_left_mm": [x, y]},
//    "gnomon": {"style_mm", "foot_mm": [x, y], "centre_mm": [x, y] or null,
//               "polar_style_mm", "style_height_deg", "substyle_deg"},
//    "lines": [{"family", "label", "points": [[x, y], ...]}],
//    "labels": [{"text", "family", "box": {"x", "y", "width", "height"}}]}
// "foot_mm" is the foot on the plate, from its lower left corner (in the
// frame the foot is the origin); a polar plane has no centre and its polar
// style no length (null), an equatorial one no substyle (null). A box is
// given by its lower left corner. The points are written to a micrometre,
// the other numbers in their shortest form that reads back.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Json(const drawing::Drawing& drawing);

}  // namespace velmira::formats
