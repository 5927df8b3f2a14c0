#pragma once
// The analemmatic dial: on a horizontal plane, the hour points on an
// ellipse and a vertical gnomon (a rod, or a person) that stands on the
// date scale along the north-south axis, at the day's place. Lengths in
// millimetres, angles in degrees; values in, values out.
//
// The frame: the origin at the ellipse's centre, x toward the east, y
// toward the north. With M the semi-major axis (east-west), phi the
// latitude, H the hour angle (west or afternoon positive) and delta the
// sun's declination (R. R. J. Rohr, "Sundials: History, Theory, and
// Practice", the chapter on the analemmatic dial; C. J. Budd and C. J.
// Sangwin, "Analemmatic sundials: how to build one and why they work",
// Plus Magazine 11, 2000):
//   the hour point of H:    x = M sin H,  y = M sin(phi) cos H,
//   the gnomon on a day:    x = 0,        y = M tan(delta) cos(phi).
// The shadow of a vertical gnomon at (0, M tan(delta) cos(phi)) runs along
// the horizontal part of -s, (cos(delta) sin H, cos(delta) cos H sin(phi) -
// sin(delta) cos(phi)), which is (hour point - gnomon) x cos(delta) / M: it
// passes through the hour point, at a distance M cos(h) / cos(delta) for
// the sun's altitude h. In the southern hemisphere (phi < 0) the same
// formulas mirror the dial from north to south: the noon point lies south
// of the centre, the morning hours still to the west.
#include <optional>
#include <string>
#include <vector>

#include "dial/Lines.h"
#include "dial/SunYear.h"

namespace velmira::dial {

struct AnalemmaticRequest {
    // The place, the families (True, the hour points; Mean, the points of
    // the zone's mean time; Date, the date scale), the hours (HourMinutes,
    // HourFrom, HourTo), the horizon that says when the sun is up, and the
    // spacing of the mean-time points.
    DialRequest Common;
    double Major = 2000;  // mm, the semi-major axis M
    // The gnomon's height, when given (mm): the construction data say
    // whether its shadow reaches every hour point.
    std::optional<double> GnomonHeight;
    // The moment (SunYear's) of the day whose gnomon place is given, today,
    // and the day as the construction data name it.
    std::optional<double> Today;
    std::string TodayLabel;
};

// A mark of the date scale: where the gnomon stands on that day, and on
// which side of the axis the mark is drawn: the days from December's
// solstice to June's (the declination rising) to the west, the others to
// the east, the solstices on both.
struct ScaleMark {
    std::string Label;
    double Y = 0;  // mm
    enum class Side { West, East, Both } On = Side::Both;
};

struct AnalemmaticConstruction {
    double Major = 0, Minor = 0;  // mm, the semi-axes: M east-west, M |sin phi| north-south
    bool NoonNorth = true;        // the noon point north of the centre (phi >= 0)
    // The gnomon's place on June's solstice (the greatest declination) and
    // on December's (the least), mm along the north-south axis.
    double JuneY = 0, DecemberY = 0;
    std::optional<double> TodayY;
    std::string TodayLabel;
    // The least height of a gnomon whose shadow reaches every drawn point
    // all year: the shadow of a height L reaches a point at M cos(h) /
    // cos(delta) when L cot(h) >= M cos(h) / cos(delta), that is L >= M
    // sin(h) / cos(delta), largest at the drawn point of highest sun.
    double LeastHeight = 0;
    std::optional<double> GnomonHeight;
    // For that height, the largest semi-major axis whose points its shadow
    // reaches (the least height grows with M).
    std::optional<double> LargestMajor;
};

struct AnalemmaticDial {
    // Family True: an hour point each (one point, labelled by its hour,
    // "9", "9:30"), where the sun is up at that hour on some day of the
    // year. Family Mean: each hour of the zone's mean time as its path
    // along the ellipse through the year, a point a day from 1 January (the
    // true solar time T + LongitudeDiff / 15 - EquationOfTime / 60), cut
    // where the sun is down. Family Date: a mark each (one point) where the
    // gnomon stands on the days of the year's marks.
    std::vector<DialLine> Lines;
    std::vector<ScaleMark> Scale;  // the date marks' sides, in the order of the Date lines
    AnalemmaticConstruction Construction;
};

AnalemmaticDial DrawAnalemmatic(const AnalemmaticRequest& request, const SunYear& year);

}  // namespace velmira::dial
