#include "dial/Geometry.h"

#include <cmath>
#include <numbers>

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;
// Below this, the sine of the angle between the polar style and the plane
// (or the cosine) counts as 0: a polar (or an equatorial) plane, to within
// 6e-11 degrees, as its inputs give it whenever they mean one.
constexpr double kParallel = 1e-12;

}  // namespace

double Dot(const Vec3& a, const Vec3& b) { return a.E * b.E + a.N * b.N + a.U * b.U; }

Vec3 SunDirection(double hourAngle, double declination, double latitude) {
    const double h = hourAngle * kRad, d = declination * kRad, p = latitude * kRad;
    const double cd = std::cos(d), sd = std::sin(d), cp = std::cos(p), sp = std::sin(p);
    // West positive hour angle: the afternoon sun lies to the west (-E).
    return {-cd * std::sin(h), sd * cp - cd * std::cos(h) * sp, sd * sp + cd * std::cos(h) * cp};
}

EquatorFrame::EquatorFrame(double latitude) {
    const double p = latitude * kRad;
    Meridian = {0, -std::sin(p), std::cos(p)};
    West = {-1, 0, 0};
    Pole = {0, std::cos(p), std::sin(p)};
}

Vec3 EquatorFrame::Turn(const Vec3& v, double by) const {
    const double m = Dot(v, Meridian), w = Dot(v, West), c = std::cos(by), s = std::sin(by);
    return (m * c - w * s) * Meridian + (m * s + w * c) * West + Dot(v, Pole) * Pole;
}

double EquatorFrame::HourAngle(const Vec3& v) const { return std::atan2(Dot(v, West), Dot(v, Meridian)); }

DialFrame::DialFrame(double latitude, double declination, double inclination, double style)
    : latitude_(latitude), style_(style) {
    const double d = declination * kRad, i = inclination * kRad, p = latitude * kRad;
    const double sd = std::sin(d), cd = std::cos(d), si = std::sin(i), ci = std::cos(i);
    n_ = {-si * sd, -si * cd, ci};
    x_ = {cd, -sd, 0};
    y_ = {ci * sd, ci * cd, si};
    pole_ = {0, std::cos(p), std::sin(p)};
}

std::optional<PlanePoint> DialFrame::Shadow(const Vec3& sun) const {
    const double sn = Dot(sun, n_);
    if (!(sn > 1e-12)) return std::nullopt;
    const double t = style_ / sn;
    return PlanePoint{-t * Dot(sun, x_), -t * Dot(sun, y_)};
}

std::optional<PlanePoint> DialFrame::Centre() const {
    // The style's line nodus + t × pole meets the plane where
    // L + t (pole·n) = 0.
    const double pn = Dot(pole_, n_);
    if (std::fabs(pn) < kParallel) return std::nullopt;
    const double t = -style_ / pn;
    return PlanePoint{t * Dot(pole_, x_), t * Dot(pole_, y_)};
}

double DialFrame::StyleHeight() const {
    // By its sine and cosine, exact near 90 degrees as well.
    return std::atan2(std::fabs(Dot(pole_, n_)), std::hypot(Dot(pole_, x_), Dot(pole_, y_))) / kRad;
}

std::optional<PlanePoint> DialFrame::SubstyleDirection() const {
    // The pole that stands above the plane (on the nodus's side).
    const double sign = Dot(pole_, n_) >= 0 ? 1 : -1;
    const double px = sign * Dot(pole_, x_), py = sign * Dot(pole_, y_);
    const double length = std::hypot(px, py);
    if (length < kParallel) return std::nullopt;
    return PlanePoint{px / length, py / length};
}

}  // namespace velmira::dial
