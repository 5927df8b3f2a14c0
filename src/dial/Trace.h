#pragma once
// The points of a line of a dial between the ends of a lit span of its
// parameter, and the spans of a line cut by a margin that is no boundary
// of the sky.
#include <functional>
#include <vector>

#include "dial/Geometry.h"
#include "dial/Lit.h"

namespace velmira::dial {

// Steps of a line's parameter from `Origin`: the points of the line that a
// trace always passes through.
struct Grid {
    double Origin, Step;
};

using PointAt = std::function<PlanePoint(double)>;

double Length(const std::vector<PlanePoint>& points);

// The points of a lit span: its two ends, the points of the grid between
// them, and between each two, halves of the step until consecutive points
// are at most `spacing` apart. Every point is a point of the line itself.
class Tracer {
public:
    Tracer(const PointAt& at, double spacing) : at_(at), spacing_(spacing) {}

    std::vector<PlanePoint> Trace(Span span, Grid grid) const;

private:
    // Adds the points after a (whose point is already in) up to b.
    void Fill(double a, const PlanePoint& pa, double b, const PlanePoint& pb, int depth,
              std::vector<PlanePoint>& points) const;

    const PointAt& at_;
    double spacing_;
};

// The spans of [from, to] where `margin` is >= 0, for a margin that is no
// boundary of the sky (a shadow's length within a scale, a day that has a
// sunrise): looked at every `step` and at both ends, each change of sign
// then found by bisection. A piece or a gap narrower than a step, where
// the margin touches 0 and turns back, can be lost.
std::vector<Span> SampledSpans(const std::function<double(double)>& margin, double from, double to, double step);

}  // namespace velmira::dial
