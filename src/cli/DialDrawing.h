#pragma once
// The dial's picture drawn with cairo. It lives in a module of its own,
// velmira-dial-drawing.so, which velmira-cli loads (DialDrawingModule.h)
// only to write an SVG or a PDF dial: every other run starts without cairo
// and the libraries it pulls in. The module and the program are built and
// installed together.
#include <string>

#include "cli/DialPicture.h"

namespace velmira::cli {

// The SVG (sizes in millimetres, the plate's size) and the PDF (full scale
// over pages of the paper, with a 100 mm scale bar on each) of a dial.
std::string DialSvg(const DialPicture& picture);
std::string DialPdf(const DialPicture& picture, Paper paper);

// What the module hands to the program. The number changes whenever this
// table, or a type that crosses it, changes; it stays the first member, so
// that a module of any version can be asked for it.
inline constexpr int kDialDrawingAbi = 1;
struct DialDrawing {
    int abi;
    std::string (*svg)(const DialPicture& picture);
    std::string (*pdf)(const DialPicture& picture, Paper paper);
};

// The name of the module's one entry point, below.
inline constexpr const char* kDialDrawingEntry = "velmira_dial_drawing";
using DialDrawingEntry = const DialDrawing* (*)();

}  // namespace velmira::cli

extern "C" const velmira::cli::DialDrawing* velmira_dial_drawing();
