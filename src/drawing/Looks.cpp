#include "drawing/Looks.h"

#include <charconv>
#include <cmath>

namespace velmira::drawing {
namespace {

// clang-format off
constexpr Colour kInks[dial::kFamilies] = {
    {0, 0, 0},       // true
    {13, 64, 178},   // mean
    {204, 26, 26},   // italian
    {26, 140, 38},   // babylonian
    {140, 51, 166},  // temporary
    {204, 115, 0},   // date
    {115, 115, 115}, // horizon
    {204, 115, 0},   // equinoctial
    {77, 77, 77},    // substyle
    {0, 0, 0},       // noon
    {0, 128, 128},   // azimuth
    {153, 102, 51},  // altitude
    {191, 38, 115},  // sidereal
};
// The weight of each family's lines, in twelfths of the lettering's height.
constexpr double kWeights[dial::kFamilies] = {1.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.2, 1.6, 0.8, 2.0, 0.8, 0.8, 1.0};
// clang-format on
constexpr Colour kNoonRisingInk{13, 64, 178}, kNoonFallingInk{204, 26, 26};

double Base(double textSize) { return textSize / 12; }

}  // namespace

Colour InkOf(dial::Family family) { return kInks[static_cast<int>(family)]; }

Stroke SamplePen(dial::Family family, double textSize) {
    const double w = kWeights[static_cast<int>(family)] * Base(textSize);
    Stroke pen{InkOf(family), w, {}};
    if (family == dial::Family::Substyle) pen.Dash = {4 * w, 2 * w};
    if (family == dial::Family::Azimuth) pen.Dash = {6 * w, 2 * w, w, 2 * w};
    return pen;
}

Stroke PenOf(const dial::DialLine& line, double textSize) {
    Stroke pen = SamplePen(line.Of, textSize);
    if (line.Of == dial::Family::True && line.Label.find(':') != std::string::npos) pen.Width = 0.8 * Base(textSize);
    if (line.Of == dial::Family::Noon && line.Label != dial::kNoonLine) {
        const bool rising = line.Label == dial::kNoonRising;
        pen = {rising ? kNoonRisingInk : kNoonFallingInk, 1.2 * Base(textSize), {}};
        if (!rising) pen.Dash = {3 * pen.Width, 2 * pen.Width};
    }
    return pen;
}

std::string Figure(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::round(value * scale) == 0) value = 0;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return {text, end};
}

std::string Given(double value) {
    // To a millionth, which every figure given on a command line is within
    // (--lon-diff from --lon and a zone is a difference of two such).
    std::string text = Figure(value, 6);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace velmira::drawing
