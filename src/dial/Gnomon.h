#pragma once
// What a maker needs to set a dial's gnomon: the orthogonal style and its
// foot, the polar style's height over the plane, its foot line (the
// substyle) and the centre where the polar style meets the plane. Lengths
// in millimetres and points in the dial's frame (Geometry.h: the origin at
// the orthogonal style's foot, x along the plane's horizontal line to the
// right as seen facing the dial, y up its line of greatest slope), angles
// in degrees.
//
// A polar plane (parallel to the earth's axis) has no centre: its polar
// style runs parallel to the plane, at the orthogonal style's height over
// the substyle. An equatorial plane (parallel to the equator) has no
// substyle: its polar style is the orthogonal style, its centre the foot.
#include <optional>

#include "dial/Lines.h"

namespace velmira::dial {

struct DialCentre {
    PlanePoint At;  // mm, in the dial's frame; on or off the plate
    bool OnPlate = false;
    double Distance = 0;  // mm from the foot: L / tan(style height)
    // The way from the foot to the centre: degrees from the plane's
    // vertical (its y axis), counterclockwise as seen facing the dial,
    // above -180 and up to 180; none when the centre is the foot (an
    // equatorial plane).
    std::optional<double> Direction;
    double PolarStyle = 0;  // mm from the nodus to the centre: L / sin(style height)
};

struct Gnomon {
    double Style = 0;        // mm, the orthogonal style
    PlanePoint FootOnPlate;  // the foot, mm from the plate's lower left corner
    double StyleHeight = 0;  // the polar style's angle with the plane, 0..90
    // The substyle's angle from the plane's vertical (its y axis: the
    // vertical on a wall; on a horizontal dial of declination 0 the noon
    // line), above -90 and up to 90, counterclockwise as seen facing the
    // dial: positive when its upper end leans to the left (-x). None on an
    // equatorial plane.
    std::optional<double> Substyle;
    std::optional<DialCentre> Centre;  // none on a polar plane
};

Gnomon GnomonOf(const DialRequest& request);

}  // namespace velmira::dial
