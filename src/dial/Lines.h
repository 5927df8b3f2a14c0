#pragma once
// The lines of a planar dial, as points on the plane (millimetres, the
// origin at the foot of the orthogonal style; see Geometry.h for the
// frame), cut at the plate's edge and where the sun is below the horizon or
// behind the plane.
#include <cstdint>
#include <string>
#include <vector>

#include "dial/Geometry.h"
#include "dial/SunYear.h"

namespace velmira::dial {

// The families of lines; Noon is the noon mark (the meridiana): the line
// of true noon with the analemma of the zone's mean noon, in its two halves;
// Azimuth and Altitude the lines of equal azimuth and of equal altitude of
// the sun (almucantars), Sidereal the lines of the hours of sidereal time.
enum class Family {
    True,
    Mean,
    Italian,
    Babylonian,
    Temporary,
    Date,
    Horizon,
    Equinoctial,
    Substyle,
    Noon,
    Azimuth,
    Altitude,
    Sidereal
};
inline constexpr int kFamilies = 13;

// The kinds of dial: a planar dial with a nodus on a plane of any
// orientation (Lines.h), the analemmatic dial on the ground
// (Analemmatic.h), the shepherd's cylindrical dial (Cylinder.h).
enum class DialType { Planar, Analemmatic, Cylinder };

// The family's name in the CSV and on the command line.
const char* FamilyName(Family family);

// The label of a true solar hour given in minutes from midnight: "9",
// "9:30".
std::string TrueHourLabel(int minutes);

// The sun's horizon for the lines that count from sunrise and sunset.
enum class SunHorizon {
    Geometric,  // the centre of the sun on the mathematical horizon
    Almanac,    // the upper limb on a horizon lowered by refraction: the centre at -50'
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
    // The hour lines drawn, of every family that counts hours: those whose
    // hour (a true hour's with its minutes, 9.5 for 9:30) is within.
    int HourFrom = 0, HourTo = 24;
    SunHorizon Horizon = SunHorizon::Geometric;
    double Spacing = 1;  // mm, the most between two points of a line
    // Degrees between two lines of equal azimuth and of equal altitude.
    int AzimuthStep = 15, AltitudeStep = 10;
};

struct DialLine {
    Family Of;
    std::string Label;
    std::vector<PlanePoint> Points;  // in order along the line
};

// A length in whole micrometres, the resolution of every output's points:
// no two consecutive points of a line are the same there.
std::int64_t Micrometres(double mm);

// Consecutive points that are one point at the outputs' micrometres are
// kept once; the last point of the line stays, on its cut.
void DropRepeats(std::vector<PlanePoint>& points);

// A piece shorter than this (mm) is no piece: the CSV writes micrometres.
inline constexpr double kShortest = 0.001;

// The labels of the noon mark's lines: its noon line, and the halves of its
// analemma from the winter solstice to the summer one and back.
inline constexpr const char* kNoonLine = "12";
inline constexpr const char* kNoonRising = "dic-giu";
inline constexpr const char* kNoonFalling = "giu-dic";

// Every requested line, family by family in the order of Family, each in
// as many pieces as the cuts leave (a piece is one DialLine).
std::vector<DialLine> DrawDial(const DialRequest& request, const SunYear& year);

// Whether the sun ever shines on the plane over the year: above the
// horizon and in front of it, on the plate or not.
bool SunReachesPlane(const DialRequest& request, const SunYear& year);

}  // namespace velmira::dial
