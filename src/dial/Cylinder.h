#pragma once
// The shepherd's dial: a vertical cylinder with a horizontal gnomon of
// length g at its top, on a ring that turns to the day's date, and the
// cylinder turned until the gnomon points at the sun, so that its shadow
// falls straight down the cylinder, as long as g tan(h) for the sun's
// altitude h (R. R. J. Rohr, "Sundials: History, Theory, and Practice",
// and A. E. Waugh, "Sundials: Their Theory and Construction", Dover, 1973,
// on the shepherd's, or pillar, dial). Lengths in millimetres; values in,
// values out.
//
// The dial unrolled is a rectangle: x along the circumference, the year
// once round from 0 h of 1 January (x = 0) to the end of 31 December
// (x = the circumference), at its own clock (SunYear's); y downward from
// the gnomon, the length of the shadow. The sun's altitude at hour angle H
// and declination d is sin h = sin phi sin d + cos phi cos d cos H (Meeus,
// "Astronomical Algorithms", eq. 13.6), the same at -H: each curve serves
// an hour of the morning and one of the afternoon, and x being the moment,
// the declination of that moment gives it exactly for both.
#include <optional>
#include <vector>

#include "dial/Lines.h"
#include "dial/SunYear.h"

namespace velmira::dial {

struct CylinderRequest {
    // The place, the families (True, the true solar hours; Temporary, the
    // temporary hours; Date, the date lines), the hours, the horizon of the
    // temporary hours' sunrise and sunset, the spacing of the points.
    DialRequest Common;
    double Gnomon = 40;          // mm, g
    double Circumference = 300;  // mm
    // The length of the dial below the gnomon (mm); by default the longest
    // shadow drawn, at most six gnomons (a sun 80.5 degrees high), and a
    // sixth of the gnomon more, rounded up to a millimetre.
    std::optional<double> Height;
};

struct CylinderConstruction {
    double Gnomon = 0, Circumference = 0, Diameter = 0, Height = 0;  // mm
    double JuneX = 0, DecemberX = 0;                                 // the solstices along the circumference, mm
};

struct CylinderDial {
    // Family True: the curve of each pair of true hours H and -H ("9/15",
    // "12"; "0", midnight); Temporary: the curve of temporary hours k and
    // 12 - k counted from sunrise (H = -H0 + k H0 / 6, with H0 the hour
    // angle of sunset, Meeus, eq. 15.1: "3/9", "6"), none where the sun does
    // not rise and set; each cut where the sun is down (a shadow above the
    // gnomon) and where the shadow runs past the dial's foot. Date: a
    // vertical line at each of the year's marks, and at both solstices,
    // from the gnomon to the foot.
    std::vector<DialLine> Lines;
    CylinderConstruction Construction;
};

CylinderDial DrawCylinder(const CylinderRequest& request, const SunYear& year);

}  // namespace velmira::dial
