#pragma once
// The formats the drawing is written in, and the one writer of each.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

enum class Format { Svg, Pdf, Csv, Dxf, Json };

// The drawing's bytes in a format (formats/Svg.h, Pdf.h, Csv.h, Dxf.h, Json.h).
std::string Write(const drawing::Drawing& drawing, Format format);

}  // namespace velmira::formats
