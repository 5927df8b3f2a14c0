#pragma once
// Where a line of a dial is lit: the spans of its parameter over which the
// nodus's shadow falls on the plate (and, for the sun's lines, the sun is
// above the horizon), found from where the line crosses each boundary, so
// that no piece is lost however short it is.
//
// Every boundary is a plane through the nodus, and so a half-space of the
// sun's directions s. The shadow P = nodus - (L / (s·n)) s lies on the
// plate's side of its edge x = X0 when -L (s·x) - X0 (s·n) >= 0, of the edge
// x = X1 when L (s·x) + X1 (s·n) >= 0, and alike for y; the sun is up when
// s·up >= 0. The four edges keep the sun in front of the plane as well: the
// sum of two opposite edges' is (X1 - X0)(s·n) >= 0, and s·n = 0 would need
// s·x = s·y = 0. So a line is lit where s·w >= 0 for each boundary's w.
#include <functional>
#include <vector>

#include "dial/Geometry.h"

namespace velmira::dial {

struct Span {
    double From = 0, To = 0;
};

// The unit normals w of the plate's four boundaries, s·w >= 0 on the plate.
std::vector<Vec3> PlateBounds(const DialFrame& frame, const Plate& plate);
// The horizon's: s·up >= 0.
inline constexpr Vec3 kAboveHorizon{0, 0, 1};

// A circle of the sphere of directions, s(u) = A cos u + B sin u + C (u in
// radians): an hour line of true solar time, a day line, the horizon, the
// hours counted from sunset or sunrise.
struct Circle {
    Vec3 A, B, C;
    Vec3 At(double u) const;
};

// The lit spans of a circle over `range`: on each boundary s·w = P cos u +
// Q sin u + R, whose roots are those of cos(u - atan2(Q, P)) = -R /
// hypot(P, Q); a circle that runs along a boundary counts as on its lit side.
std::vector<Span> LitSpans(const Circle& circle, Span range, const std::vector<Vec3>& bounds);

// The spans of a circle over `range` where low <= s·w <= high: a circle of
// the sky cut to the band of the year's declinations (w the pole, low and
// high the sines of the least and greatest declination), by the same roots.
std::vector<Span> Between(const Circle& circle, Span range, const Vec3& w, double low, double high);

// The lit spans of any other curve s(u) whose direction turns by at most
// `speed` radians for a unit of u. The least margin m(u) = min over the
// boundaries of s(u)·w then changes by at most speed × |du|, so a step of
// the parameter whose ends' margins leave no room for a change of sign is
// lit or dark throughout; the others are halved, down to 2^-20 of the
// range, and each change of sign found by bisection. Only a piece (or a
// gap) narrower than that, where the curve grazes a boundary, can be lost;
// and a curve that runs along a boundary costs at most some two million
// looks.
std::vector<Span> LitSpans(const std::function<Vec3(double)>& curve, double speed, Span range,
                           const std::vector<Vec3>& bounds);

}  // namespace velmira::dial
