#pragma once
// The parts of the drawing around the plate (drawing/Build.cpp puts them
// together): the title block, the template of the style, the picture and
// the printed sheets.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Model.h"
#include "drawing/Sheets.h"
#include "drawing/Words.h"

namespace velmira::drawing {

// An entry of a title block's legend: its words and a sample of its pen.
struct LegendEntry {
    std::string Words;
    Stroke Pen;
};

// A title block: the title, the lines of its data, and the legend's
// heading and entries, lettered at `size`.
Canvas TitleBlockOf(std::string_view title, const std::vector<std::string>& data,
                    const std::vector<LegendEntry>& legend, const Words& words, double size);

// The title block's line of the place and the model of the sun.
std::string PlaceLine(const Drawing& drawing, const Words& words);

// The legend of the drawn families, each with its words' name.
std::vector<LegendEntry> FamilyLegend(const Drawing& drawing, const Words& words, double size);

// The title block: the title, the place, the plane, the plate, the
// construction data of the gnomon, the frame of the coordinates and the
// legend of the drawn families, lettered at `size`.
Canvas TitleBlock(const Drawing& drawing, const dial::DialRequest& request, const Words& words, double size);

// The style triangle at full size: the orthogonal style, the substyle from
// the foot to the centre and the polar style from the nodus to the centre,
// with the style height at the centre; a polar or an equatorial plane's
// gnomon has none, and says so. A triangle whose centre lies beyond four
// times the plate's size is cut there, its lengths written whole.
Canvas StyleTemplate(const dial::Gnomon& gnomon, const Words& words, double size, const Box& plate);

// The plate with the title block below it, at full size: the SVG.
Sheet PictureOf(const Drawing& drawing);

// The pages of the PDF: the plate at full size (tiled as `tiling` says,
// with the overview of the sheets), the title block, and the template if
// the drawing has one.
std::vector<Sheet> SheetsOf(const Drawing& drawing, const Tiling& tiling, Paper paper, const Words& words);

// The pages of a plan too large for sheets at full size (a dial laid out on
// the ground): the plate on one sheet at the largest of the scales 1:1,
// 1:2, 1:2.5, 1:5, 1:10... at which it fits, with a scale bar of what 100
// mm on it are on the ground, then the title block with the full-size
// figures.
std::vector<Sheet> PlanSheetsOf(const Drawing& drawing, Paper paper, const Words& words);

}  // namespace velmira::drawing
