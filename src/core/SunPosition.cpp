#include "core/SunPosition.h"

#include <cmath>

#include "core/Angles.h"

namespace velmira {

double HourAngleOf(double trueSolarHours) {
    double h = 15 * (trueSolarHours - 12);
    if (h >= 180) h -= 360;
    if (h < -180) h += 360;
    return h;
}

// From equatorial to horizontal coordinates: Meeus, "Astronomical
// Algorithms", 2nd ed., 1998, eq. 13.5 and 13.6, whose azimuth is already
// measured westward from the south:
//   tan A = sin H / (cos H sin phi - tan delta cos phi)
//   sin h = sin phi sin delta + cos phi cos delta cos H
// Here with both terms of tan A multiplied by cos delta (never negative),
// which keeps the quadrant of atan2 and stays finite at delta = +-90.
SunAngles SunAnglesAt(double latitude, double declination, double hourAngle) {
    SunAngles sun;
    sun.HourAngle = hourAngle;
    if (!(std::fabs(latitude) <= 90)) return sun;
    const AngleConstants& angles = Angles();
    const double phi = latitude * angles.DegToRad;
    const double delta = declination * angles.DegToRad;
    const double h = hourAngle * angles.DegToRad;
    const double sinAltitude = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
    sun.Altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, sinAltitude))) * angles.RadToDeg;
    const double y = std::cos(delta) * std::sin(h);
    const double x = std::cos(h) * std::sin(phi) * std::cos(delta) - std::sin(delta) * std::cos(phi);
    sun.Azimuth = std::atan2(y, x) * angles.RadToDeg;
    return sun;
}

}  // namespace velmira
