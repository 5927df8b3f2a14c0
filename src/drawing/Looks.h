#pragma once
// How the drawing looks, shared by its parts: the families' colours and
// pens, and the figures as the drawing writes them.
#include <string>

#include "drawing/Model.h"

namespace velmira::drawing {

// The colour of a family's lines and labels.
Colour InkOf(dial::Family family);
// The pen of a line (its family's, lighter for the halves and quarters
// of the true hours, dashed for the substyle and for the noon mark's
// second half), for a lettering of `textSize`.
Stroke PenOf(const dial::DialLine& line, double textSize);
// The pen of the legend's sample of a family.
Stroke SamplePen(dial::Family family, double textSize);

// A figure with `decimals` decimals, "." as the point, no "-0".
std::string Figure(double value, int decimals);
// A number as given, to a millionth, without the zeros that end it
// ("41.9", "-2.52").
std::string Given(double value);

}  // namespace velmira::drawing
