#pragma once
// The drawing's sheets as PDF, drawn with cairo: each sheet a page of its
// paper at full scale (the plate's parts, the overview, the title block,
// the template), the text in DejaVu Sans fitted to its box.
#include <string>

#include "drawing/Model.h"

namespace velmira::formats {

std::string Pdf(const drawing::Drawing& drawing);

}  // namespace velmira::formats
