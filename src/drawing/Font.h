#pragma once
// The one font of the dial's drawing, DejaVu Sans (fonts-dejavu-core), and
// the widths of its texts: every label's box is measured here once, and
// every writer draws the text into that box, so that what a program reads
// in the JSON is what the SVG, the PDF, the DXF and the screen show.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmira::drawing {

inline constexpr std::string_view kFontFamily = "DejaVu Sans";
// The file CAD programs look for (DXF's text style names it).
inline constexpr std::string_view kFontFile = "DejaVuSans.ttf";

// The advance of a text at a size (the em, mm), without kerning: the sum
// of its characters' advances; a character the table lacks counts as wide
// as "M".
double TextWidth(std::string_view utf8, double size);
// Above and below the baseline, for a size: the font's ascender and
// descender, which hold its accented capitals and its descenders.
double Ascent(double size);
double Descent(double size);

namespace font {

struct Advance {
    std::uint32_t codepoint;
    int units;
};

// FontWidths.cpp, made by tools/fonts/font-widths.py from the font itself:
// in the order of the code points.
extern const int kUnitsPerEm;
extern const int kAscender;
extern const int kDescender;
extern const Advance kAdvances[];
extern const std::size_t kAdvanceCount;

}  // namespace font
}  // namespace velmira::drawing
