#pragma once
// What the dial's drawing is given (cli/DialDrawing.h): the lines, the
// request they were drawn for, and the texts; and the paper of a PDF.
#include <optional>
#include <string>
#include <vector>

#include "dial/Lines.h"

namespace velmira::cli {

enum class Paper { A4, A3 };

// The drawing's texts and what the picture shows besides the lines.
struct DialPicture {
    const dial::DialRequest& request;
    const std::vector<dial::DialLine>& lines;
    std::optional<dial::PlanePoint> centre;  // of the polar style
    std::string caption;                     // one line of the dial's figures
};

}  // namespace velmira::cli
