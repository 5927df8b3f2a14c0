#include "dial/Gnomon.h"

#include <cmath>
#include <numbers>

namespace velmira::dial {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// The angle of a direction of the plane from its y axis, counterclockwise
// as seen facing the dial (x to the right, y up), above -180 and up to 180.
double FromVertical(PlanePoint d) {
    const double a = std::atan2(-d.X, d.Y) * kDegrees;
    return a <= -180 ? a + 360 : a;
}

// The same for a line, either way along it: -90..90.
double LineFromVertical(PlanePoint d) {
    const double a = FromVertical(d);
    return a > 90 ? a - 180 : a <= -90 ? a + 180 : a;
}

DialCentre CentreOf(const DialFrame& frame, PlanePoint at, bool atFoot, const Plate& plate) {
    DialCentre c;
    c.At = atFoot ? PlanePoint{} : at;
    c.OnPlate = c.At.X >= -plate.FootX && c.At.X <= plate.Width - plate.FootX && c.At.Y >= -plate.FootY &&
                c.At.Y <= plate.Height - plate.FootY;
    c.Distance = std::hypot(c.At.X, c.At.Y);
    if (!atFoot) c.Direction = FromVertical(c.At);
    c.PolarStyle = frame.Style() / std::sin(frame.StyleHeight() / kDegrees);
    return c;
}

}  // namespace

Gnomon GnomonOf(const DialRequest& r) {
    const DialFrame frame(r.Latitude, r.Declination, r.Inclination, r.Style);
    Gnomon g;
    g.Style = r.Style;
    g.FootOnPlate = {r.Board.FootX, r.Board.FootY};
    g.StyleHeight = frame.StyleHeight();
    const std::optional<PlanePoint> substyle = frame.SubstyleDirection();
    if (substyle) g.Substyle = LineFromVertical(*substyle);
    if (const std::optional<PlanePoint> centre = frame.Centre())
        g.Centre = CentreOf(frame, *centre, !substyle, r.Board);
    return g;
}

}  // namespace velmira::dial
