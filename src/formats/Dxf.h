#pragma once
// The drawing's picture as DXF (AutoCAD 2000, written with dxflib), in
// millimetres in the dial's frame, the CSV's: the origin at the style's
// foot. One layer per layer of the drawing: each family's lines (as
// polylines), "labels", "plate" (the outline), "foot", "centre",
// "polar_style" and "title" (the title block, below the plate as in the
// SVG). Texts in a style that names DejaVu Sans, fitted between the ends
// of their boxes at the height of its capitals.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Dxf(const drawing::Drawing& drawing);

}  // namespace velmira::formats
