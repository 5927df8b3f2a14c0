#pragma once
// The lines of a planar dial, as points on the plane (millimetres, the
// origin at the foot of the orthogonal style; see Geometry.h for the
// frame), cut at the plate's edge and where the sun is below the horizon or
// behind the plane.
#include <string>
#include <vector>

#include "dial/Geometry.h"
#include "dial/SunYear.h"

namespace velmira::dial {

enum class Family { True, Mean, Italian, Babylonian, Temporary, Date, Horizon, Equinoctial, Substyle };
inline constexpr int kFamilies = 9;

// The family's name in the CSV and on the command line.
const char* FamilyName(Family family);

// The sun's horizon for the lines that count from sunrise and sunset.
enum class SunHorizon {
    Geometric,  // the centre of the sun on the mathematical horizon
    Almanac,    // the upper limb on a horizon lowered by refraction: the centre at -50'
};

struct Plate {
    double Width = 0, Height = 0;  // mm
    double FootX = 0, FootY = 0;   // the foot of the style, mm from the lower left corner
};

struct DialRequest {
    double Latitude = 0;       // degrees, north positive
    double LongitudeDiff = 0;  // degrees east of the zone's meridian
    double Declination = 0;    // the plane's, from the south, west positive
    double Inclination = 0;    // 0 horizontal facing up, 90 vertical
    double Style = 100;        // mm, the orthogonal style
    Plate Board;
    bool Families[kFamilies] = {};
    int HourMinutes = 60;  // true solar hours every 60, 30 or 15 minutes
    SunHorizon Horizon = SunHorizon::Geometric;
    double Spacing = 1;  // mm, the most between two points of a line
};

struct DialLine {
    Family Of;
    std::string Label;
    std::vector<PlanePoint> Points;  // in order along the line
};

// Every requested line, family by family in the order of Family, each in
// as many pieces as the cuts leave (a piece is one DialLine).
std::vector<DialLine> DrawDial(const DialRequest& request, const SunYear& year);

}  // namespace velmira::dial
