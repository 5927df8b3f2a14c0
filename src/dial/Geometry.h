#pragma once
// The geometry of a planar dial: the sun's direction, the plane and its
// frame, and the shadow of the nodus on the plane. Angles in degrees,
// lengths in millimetres; values in, values out.
//
// The horizon frame is (east, north, up). The plane's declination D is the
// azimuth of its outward normal measured from the south, positive toward the
// west; its inclination I the angle between the plane and the horizontal (0
// facing up, 90 a vertical wall). So the normal is
//   n = (-sin I sin D, -sin I cos D, cos I),
// the plane's horizontal line x = (cos D, -sin D, 0), to the right as seen
// facing the dial, and its line of greatest slope, upward, y = n × x
//   = (cos I sin D, cos I cos D, sin I).
// On a horizontal plane (I = 0, D = 0) x points east and y north.
#include <optional>

namespace velmira::dial {

struct Vec3 {
    double E = 0, N = 0, U = 0;
};

double Dot(const Vec3& a, const Vec3& b);
inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.E + b.E, a.N + b.N, a.U + b.U}; }
inline Vec3 operator*(double k, const Vec3& a) { return {k * a.E, k * a.N, k * a.U}; }

struct PlanePoint {
    double X = 0;  // mm along the plane's horizontal line, to the right
    double Y = 0;  // mm up the line of greatest slope
};

// The plate the dial is drawn on, and where the style's foot stands on it.
struct Plate {
    double Width = 0, Height = 0;  // mm
    double FootX = 0, FootY = 0;   // the foot of the style, mm from the lower left corner
};

// Given the hour angle H (degrees, west or afternoon positive, 0 at true
// noon), the sun's declination and the latitude, returns the unit vector
// toward the sun in the horizon frame (the standard rotation from the
// equator to the horizon: Meeus, "Astronomical Algorithms", 2nd ed., 1998,
// eq. 13.5 and 13.6, written as a vector).
Vec3 SunDirection(double hourAngle, double declination, double latitude);

// The equator's frame at a latitude: the directions of hour angle 0 and 90
// degrees west on the equator, and the north celestial pole. A direction of
// hour angle H and declination d is cos d cos H Meridian + cos d sin H West
// + sin d Pole (SunDirection's vector, taken apart).
struct EquatorFrame {
    explicit EquatorFrame(double latitude);
    Vec3 Meridian, West, Pole;
    // The direction `by` radians of hour angle further west: the sky's turn
    // about the pole.
    Vec3 Turn(const Vec3& v, double by) const;
    // A direction's hour angle (radians, -pi..pi).
    double HourAngle(const Vec3& v) const;
};

// A plane at a place, with an orthogonal style of length L whose tip, the
// nodus, stands at L × n above the style's foot, the origin.
class DialFrame {
public:
    DialFrame(double latitude, double declination, double inclination, double style);

    double Latitude() const { return latitude_; }
    double Style() const { return style_; }
    const Vec3& Normal() const { return n_; }
    const Vec3& XAxis() const { return x_; }
    const Vec3& YAxis() const { return y_; }
    const Vec3& Pole() const { return pole_; }

    // Where the shadow of the nodus falls for a sun in direction `sun`:
    // the ray from the nodus away from the sun meets the plane at
    //   P = nodus - (L / (s·n)) s,
    // nothing when the sun is behind the plane (s·n <= 0).
    std::optional<PlanePoint> Shadow(const Vec3& sun) const;

    // The polar style through the nodus: where it meets the plane (the
    // centre of the dial), nothing for a plane parallel to the earth's
    // axis.
    std::optional<PlanePoint> Centre() const;
    // The angle between the polar style and the plane (degrees, 0..90).
    double StyleHeight() const;
    // The substyle's direction in the plane: the polar style projected on
    // it, from the centre toward the foot of the orthogonal style, which is
    // toward the celestial pole above the plane (a unit vector); nothing on
    // an equatorial plane, where the polar style stands at right angles to
    // the plane and has no foot line.
    std::optional<PlanePoint> SubstyleDirection() const;

private:
    double latitude_;
    double style_;
    Vec3 n_, x_, y_;
    Vec3 pole_;  // toward the north celestial pole
};

}  // namespace velmira::dial
