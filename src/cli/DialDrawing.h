#pragma once
// The dial's picture drawn with cairo.
#include <string>

#include "cli/DialPicture.h"

namespace velmira::cli {

// The SVG (sizes in millimetres, the plate's size) and the PDF (full scale
// over pages of the paper, with a 100 mm scale bar on each) of a dial.
std::string DialSvg(const DialPicture& picture);
std::string DialPdf(const DialPicture& picture, Paper paper);

}  // namespace velmira::cli
