#pragma once
// What every writer of the drawing shares: where a placement puts a point
// of its canvas on the sheet, which texts it shows, and the millimetres as
// every output writes them.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

const drawing::Canvas& CanvasOf(const drawing::Drawing& drawing, drawing::Placement::Of what);

// A point of the placed canvas, on the sheet.
drawing::Point OnSheet(const drawing::Placement& placement, drawing::Point p);
// The part of the sheet a placement covers.
drawing::Box Covered(const drawing::Placement& placement);
// A text is shown where its box lies wholly in the placement's part.
bool Shown(const drawing::Placement& placement, const drawing::Text& text);

// Millimetres to a micrometre, "." as the point, no "-0.000": the whole
// micrometres of dial::Micrometres, so that no two points of a line that
// the drawing keeps apart are written alike.
std::string Mm(double mm);

}  // namespace velmira::formats
