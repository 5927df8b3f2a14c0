#pragma once
// The drawing of a dial, made once from its lines: what every output
// writes (drawing/Model.h).
#include <optional>
#include <vector>

#include "dial/Lines.h"
#include "drawing/Model.h"
#include "drawing/Sheets.h"
#include "drawing/Words.h"

namespace velmira::drawing {

struct DrawingRequest {
    dial::DialRequest Dial;  // what the lines were drawn for
    Figures Of;
    Language In = Language::It;
    // The lettering's height on the plate (the em, mm); by default from the
    // plate's size, DefaultTextSize. The lines' weights follow it.
    std::optional<double> TextSize;
    Paper Sheets = Paper::A4;
};

// A 2.5 mm lettering up to a plate of 150 mm, and beyond it a sixtieth of
// the plate's shorter side: 5 mm on a 400 x 300 mm plate, 25 mm on a wall
// of 2 x 1.5 m, read from the ground.
double DefaultTextSize(const dial::Plate& plate);

Drawing MakeDrawing(const DrawingRequest& request, std::vector<dial::DialLine> lines);

// The drawings of the dials that are not planar, for the same request (its
// Dial for the families and the lettering's defaults, its Of for the place
// and the model): the analemmatic dial's ground, its PDF a plan at a
// reduced scale with the figures at full size in the title block; the
// shepherd's cylinder unrolled at full size, its lines' frame downward
// (Drawing::LinesDownward).
Drawing MakeAnalemmaticDrawing(const DrawingRequest& request, dial::AnalemmaticDial dial);
Drawing MakeCylinderDrawing(const DrawingRequest& request, dial::CylinderDial dial);

}  // namespace velmira::drawing
