#pragma once
// The points of every line of the drawing as CSV (RFC 4180: each row
// ended with CR LF, a field with a comma, a quote or a line break quoted):
//   line,family,label,x_mm,y_mm
// one row a point, the points of a piece consecutive and in order along
// it, in millimetres to a micrometre in the dial's frame; `line` numbers
// the pieces from 1, and no two consecutive points of one are alike.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Csv(const drawing::Drawing& drawing);

// A CSV field as RFC 4180 writes it.
std::string CsvField(std::string_view text);

}  // namespace velmira::formats
