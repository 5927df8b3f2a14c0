#pragma once
// The drawing as JSON, for programs that use a dial without reading its
// SVG; every length in millimetres in the frame of its lines (the CSV's):
//   {"type": "planar", "analemmatic" or "cylinder",
//    "place": {"latitude", "longitude_diff", "model", "year"},
//    then for a planar dial:
//    "plane": {"declination", "inclination"},
//    "plate": {"width_mm", "height_mm", "lower_left_mm": [x, y]},
//    "gnomon": {"style_mm", "foot_mm": [x, y], "centre_mm": [x, y] or null,
//               "polar_style_mm", "style_height_deg", "substyle_deg"},
//    for an analemmatic one:
//    "plate": {...}, "ellipse": {"major_mm", "minor_mm", "noon": "north" or "south"},
//    "gnomon": {"height_mm" or null, "least_height_mm", "largest_major_mm" or null,
//               "june_solstice_mm": [0, y], "december_solstice_mm": [0, y],
//               "today": {"date", "at_mm": [0, y]} or null},
//    for a shepherd's dial:
//    "cylinder": {"circumference_mm", "diameter_mm", "gnomon_mm", "length_mm",
//                 "june_solstice_x_mm", "december_solstice_x_mm"},
//    and for all:
//    "lines": [{"family", "label", "points": [[x, y], ...]}],
//    "labels": [{"text", "family", "box": {"x", "y", "width", "height"}}]}
// "foot_mm" is the foot on the plate, from its lower left corner (in the
// frame the foot is the origin); a polar plane has no centre and its polar
// style no length (null), an equatorial one no substyle (null). A box is
// given by its corner of the least x and y (the lower left but on the
// shepherd's dial, whose y runs downward) and its size. The points are
// written to a micrometre, the other numbers in their shortest form that
// reads back.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Json(const drawing::Drawing& drawing);

}  // namespace velmira::formats
