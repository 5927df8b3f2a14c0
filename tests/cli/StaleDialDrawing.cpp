// A drawing module of another interface number than the program's, for the
// test of loading one: it draws nothing.
#include "cli/DialDrawing.h"

namespace {

std::string NoSvg(const velmira::cli::DialPicture&) { return {}; }
std::string NoPdf(const velmira::cli::DialPicture&, velmira::cli::Paper) { return {}; }

}  // namespace

extern "C" __attribute__((visibility("default"))) const velmira::cli::DialDrawing* velmira_dial_drawing() {
    static constexpr velmira::cli::DialDrawing drawing{velmira::cli::kDialDrawingAbi + 1, NoSvg, NoPdf};
    return &drawing;
}
