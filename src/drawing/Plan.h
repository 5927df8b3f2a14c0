#pragma once
// The plate of a dial that is not planar, from its parts (drawing/Build.cpp
// makes the planar ones): the outline, the layers of what is drawn beside
// the lines (an ellipse, axes, ticks), a layer per family of the shapes its
// lines are drawn with, and the labels placed clear of all of them.
#include <optional>
#include <utility>
#include <vector>

#include "drawing/Labels.h"
#include "drawing/Model.h"
#include "drawing/Words.h"

namespace velmira::drawing {

// How a line of the dial is drawn on the plate: its shapes, what other
// labels must keep clear of beside its own points (a point's ring, a tick),
// where its label is tried first, and its lettering.
struct PlanLine {
    std::vector<Shape> Shapes;
    std::vector<Segment> Avoid;
    std::optional<std::pair<Point, Point>> First;
    double Size = 3;
};

struct PlanRequest {
    Box Area;                    // the plate, in its canvas's frame
    double TextSize = 3;         // the lettering (mm)
    std::vector<Layer> Beside;   // drawn under the lines, after the outline
    std::vector<Segment> Clear;  // what no label may cross besides the lines
    // The lines in the canvas's frame (their points what the labels walk
    // and keep clear of), each with how it is drawn.
    std::vector<dial::DialLine> Lines;
    std::vector<PlanLine> Drawn;
    std::vector<dial::Family> LabelOrder;  // the families whose lines are labelled, in this order
    Language In = Language::It;
};

// The canvas, and the labels placed on it (their words in the language).
Canvas PlanCanvas(const PlanRequest& request, std::vector<Label>& labels);

// The four sides of a box, as things a label must keep clear of.
void AroundBox(const Box& box, std::vector<Segment>& out);

}  // namespace velmira::drawing
