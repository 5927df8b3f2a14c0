#pragma once
// Where the labels of a dial's lines go: each beside its own line, clear
// of every other label, of the lines it does not name, of the marks, of
// the seams between printed sheets and of the plate's edge. Candidate
// places are tried in turn and the first that collides with nothing is
// kept (the greedy placement of J. Christensen, J. Marks and S. Shieber,
// "An empirical study of algorithms for point-feature label placement",
// ACM Transactions on Graphics 14(3), 1995, with candidates along a line
// rather than round a point): first at the line's chosen end, beyond it,
// then beside the line ever further along it, from that end and then from
// the other; then farther off, joined to the line by a leader; and where
// nothing is free, on a halo that hides the lines below it, unless another
// piece of the same line carries its label.
#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "drawing/Model.h"

namespace velmira::drawing {

// A straight piece of something a label must not cross: of a line
// (`Owner` its index), or of a mark, a seam, the polar style (no owner).
struct Segment {
    Point A, B;
    std::size_t Owner = kNoOwner;
    static constexpr std::size_t kNoOwner = static_cast<std::size_t>(-1);
};

struct LabelWanted {
    std::string Words;
    double Size = 3;         // the em, mm
    std::size_t Line = 0;    // the line it names
    bool FromStart = false;  // tried first at the line's first point, else at its last
    // A piece whose line is labelled on another piece: left without a label
    // rather than on a halo.
    bool Optional = false;
    // Where it is tried before anything else, when given: beyond this point
    // in this direction (a unit vector), or turned from it by up to 60
    // degrees either way (a point's label outside a ring of points, a mark's
    // beside its tick).
    std::optional<std::pair<Point, Point>> First;
};

struct PlacedLabel {
    Box Bounds;
    bool Halo = false;
    std::vector<Point> Leader;  // from the label to its line, when it needs one
};

// The labels, placed in the order given, on the plate `area`; `gap`, the
// least clearance between a label and anything else (mm). An optional label
// with no clear place is left out.
std::vector<std::optional<PlacedLabel>> PlaceLabels(const std::vector<dial::DialLine>& lines,
                                                    const std::vector<Segment>& obstacles,
                                                    const std::vector<LabelWanted>& wanted, Box area, double gap);

// The part of a segment within a box, if any (Liang and Barsky's clipping).
std::optional<std::pair<Point, Point>> ClipTo(const Box& box, Point a, Point b);
// Whether a segment crosses or touches a box.
inline bool Crosses(const Box& box, Point a, Point b) { return ClipTo(box, a, b).has_value(); }

}  // namespace velmira::drawing
