#pragma once
// The parts of the drawing around the plate (drawing/Build.cpp puts them
// together): the title block, the template of the style, the picture and
// the printed sheets.
#include <vector>

#include "drawing/Model.h"
#include "drawing/Sheets.h"
#include "drawing/Words.h"

namespace velmira::drawing {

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
// with the overview of the sheets), the title block, and the template.
std::vector<Sheet> SheetsOf(const Drawing& drawing, const Tiling& tiling, Paper paper, const Words& words);

}  // namespace velmira::drawing
