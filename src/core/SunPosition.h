#pragma once
// Where the sun stands in the sky of a place: its hour angle, altitude and
// azimuth, the figures a dial designer checks a wall with. Degrees; the
// azimuth as gnomonists count it, from the south, positive toward the west.
#include <optional>

namespace velmira {

struct SunAngles {
    double HourAngle = 0;  // degrees, -180..180: 15 an hour from true noon, west (afternoon) positive
    // Degrees above the geometric horizon, no refraction; absent with the
    // azimuth for a latitude off the globe (beyond -90..90).
    std::optional<double> Altitude;
    // Degrees, -180..180, from the south, positive toward the west (-90 east,
    // 90 west, 180 north); with the sun at the zenith or the nadir it has no
    // meaning, and is whatever the rounding of the formula gives.
    std::optional<double> Azimuth;
};

// The hour angle of a local true solar time (hours, 0..24): 15 degrees an
// hour from 12, brought into -180 <= H < 180.
double HourAngleOf(double trueSolarHours);

// The sun's place in the sky of latitude `latitude` (degrees, north
// positive) with declination `declination` (degrees, north positive) at the
// hour angle `hourAngle` (degrees, west positive).
SunAngles SunAnglesAt(double latitude, double declination, double hourAngle);

}  // namespace velmira
