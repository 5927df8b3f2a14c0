#include "dial/Shadow.h"

#include <cmath>
#include <numbers>

namespace velmira::dial {

Vec3 SunFromAltitudeAzimuth(double altitude, double azimuth) {
    constexpr double kRad = std::numbers::pi / 180;
    const double h = altitude * kRad, a = azimuth * kRad;
    // Azimuth 0 is the south (-N), 90 the west (-E).
    return {-std::cos(h) * std::sin(a), -std::cos(h) * std::cos(a), std::sin(h)};
}

NodusShadow ShadowOfNodus(const DialFrame& frame, const Vec3& sun) {
    if (!(sun.U > 0)) return {NodusShadow::Falls::SunBelowHorizon, {}};
    const std::optional<PlanePoint> at = frame.Shadow(sun);
    if (!at) return {NodusShadow::Falls::SunBehindPlane, {}};
    return {NodusShadow::Falls::OnPlane, *at};
}

bool OnPlate(const Plate& plate, const PlanePoint& p) {
    const double x = p.X + plate.FootX, y = p.Y + plate.FootY;
    return x >= 0 && x <= plate.Width && y >= 0 && y <= plate.Height;
}

}  // namespace velmira::dial
