// The gnomon's construction data against the closed forms of the gnomonic
// literature and their published worked examples; polar and equatorial
// planes, which have no centre and no substyle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "dial/Gnomon.h"
#include "dial/Years.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

DialRequest Plane(double latitude, double declination, double inclination, double style = 100,
                  Plate plate = {400, 300, 200, 150}) {
    DialRequest r;
    r.Latitude = latitude;
    r.Declination = declination;
    r.Inclination = inclination;
    r.Style = style;
    r.Board = plate;
    return r;
}

// The closed forms, for a plane of declination D and inclination I at
// latitude phi, with an orthogonal style of length a:
// - the style height v: sin v = sin phi cos I - cos D cos phi sin I (F. J.
//   de Vries, "Reclining/Declining", sundial mailing list, 23 March 2001,
//   after Rohr, "Sundials: History, Theory, and Practice", the declining
//   and inclined dials; Meeus, "Astronomical Algorithms", 2nd ed., ch. 58,
//   where it is P = sin psi); on a vertical wall sin SH = cos D cos phi
//   (Waugh, "Sundials: Their Theory and Construction", ch. 10);
// - the substyle b from the plane's line of greatest slope:
//   cos v sin b = cos phi sin D (de Vries, after Rohr) and cos v cos b =
//   sin phi sin I + cos phi cos I cos D (the quadrant, from Meeus's y0); on
//   a vertical wall tan SD = sin D cot phi (Waugh, ch. 10);
// - the centre x0 = (a / P) cos phi sin D, y0 = -(a / P)(sin phi sin I +
//   cos phi cos I cos D), and the polar style u = a / |P| (Meeus, ch. 58).
struct Closed {
    double v;          // signed, degrees
    double substyle;   // the line's angle, -90..90
    double x0, y0, u;  // only where P != 0
};

Closed ClosedForms(const DialRequest& r) {
    const double phi = r.Latitude * kRad, d = r.Declination * kRad, i = r.Inclination * kRad, a = r.Style;
    const double p = std::sin(phi) * std::cos(i) - std::cos(d) * std::cos(phi) * std::sin(i);
    const double sinB = std::cos(phi) * std::sin(d);
    const double cosB = std::sin(phi) * std::sin(i) + std::cos(phi) * std::cos(i) * std::cos(d);
    double b = std::atan2(sinB, cosB) / kRad;
    b = b > 90 ? b - 180 : b <= -90 ? b + 180 : b;
    return {std::asin(p) / kRad, b, a / p * sinB, -a / p * cosB, a / std::fabs(p)};
}

TEST(Gnomon, PublishedWorkedExamples) {
    // Meeus, "Astronomical Algorithms", 2nd ed., Examples 58.a and 58.b
    // (a = 1): the centre (x0, y0) and the polar style's angle psi with the
    // plane, to four decimals, in the frame of this dial (x to the right,
    // y up the line of greatest slope, the origin at the style's foot).
    struct Case {
        double latitude, declination, inclination, x0, y0, psi;
    };
    for (const Case c : {Case{40, 70, 50, 3.3880, -3.1102, 12.2672}, Case{-35, 160, 90, 0.3640, 0.7451, 50.3315}}) {
        const Gnomon g = GnomonOf(Plane(c.latitude, c.declination, c.inclination, 1));
        ASSERT_TRUE(g.Centre) << c.latitude;
        EXPECT_NEAR(g.Centre->At.X, c.x0, 0.00005) << c.latitude;
        EXPECT_NEAR(g.Centre->At.Y, c.y0, 0.00005) << c.latitude;
        EXPECT_NEAR(g.StyleHeight, c.psi, 0.00005) << c.latitude;
    }
    // Vertical decliners at 32.3 N: 45 degrees west, a substyle distance of
    // 48.2; facing west, 57.7, the co-latitude, on a polar plane (R. Bailey
    // on the sundial mailing list, 4 December 2004, by Waugh's formulas).
    // Facing west, the substyle rises to the left, toward the north.
    EXPECT_NEAR(*GnomonOf(Plane(32.3, 45, 90)).Substyle, 48.2, 0.05);
    const Gnomon west = GnomonOf(Plane(32.3, 90, 90));
    EXPECT_NEAR(*west.Substyle, 57.7, 0.05);
    EXPECT_FALSE(west.Centre);
}

TEST(Gnomon, StyleHeightSubstyleAndCentreFollowTheClosedForms) {
    struct Case {
        const char* plane;
        double latitude, declination, inclination;
    };
    for (const Case c :
         {Case{"horizontal, Bologna", 44.49, 0, 0}, Case{"vertical south wall", 41.9, 0, 90},
          Case{"wall declining 20 W, Rome", 41.9, 20, 90}, Case{"wall declining 35 E, Turin", 45.07, -35, 90},
          Case{"reclining, declining 40 E", 50, -40, 60}, Case{"leaning over, declining 70 W", 38, 70, 120},
          Case{"horizontal, 33.9 S", -33.9, 0, 0}, Case{"north-facing wall, 33.9 S", -33.9, 170, 90},
          Case{"reclining, 62 N, facing north-west", 62, 135, 30}}) {
        const DialRequest r = Plane(c.latitude, c.declination, c.inclination);
        const Closed expected = ClosedForms(r);
        const Gnomon g = GnomonOf(r);
        EXPECT_NEAR(g.StyleHeight, std::fabs(expected.v), 1e-9) << c.plane;
        ASSERT_TRUE(g.Substyle) << c.plane;
        EXPECT_NEAR(*g.Substyle, expected.substyle, 1e-9) << c.plane;
        ASSERT_TRUE(g.Centre) << c.plane;
        EXPECT_NEAR(g.Centre->At.X, expected.x0, 1e-9) << c.plane;
        EXPECT_NEAR(g.Centre->At.Y, expected.y0, 1e-9) << c.plane;
        EXPECT_NEAR(g.Centre->PolarStyle, expected.u, 1e-9) << c.plane;
        // The centre, L / tan v from the foot, along the substyle.
        EXPECT_NEAR(g.Centre->Distance, r.Style / std::tan(std::fabs(expected.v) * kRad), 1e-9) << c.plane;
        ASSERT_TRUE(g.Centre->Direction) << c.plane;
        EXPECT_NEAR(std::remainder(*g.Centre->Direction - std::atan2(-expected.x0, expected.y0) / kRad, 360), 0, 1e-9)
            << c.plane;
        EXPECT_NEAR(std::remainder(*g.Centre->Direction - *g.Substyle, 180), 0, 1e-9) << c.plane;
    }
    // On a wall Waugh's tan SD = sin D cot phi, and on a horizontal dial the
    // substyle is the noon line and the style height the latitude.
    EXPECT_NEAR(*GnomonOf(Plane(41.9, 20, 90)).Substyle, std::atan(std::sin(20 * kRad) / std::tan(41.9 * kRad)) / kRad,
                1e-9);
    EXPECT_NEAR(*GnomonOf(Plane(44.49, 0, 0)).Substyle, 0, 1e-9);
    EXPECT_NEAR(GnomonOf(Plane(44.49, 0, 0)).StyleHeight, 44.49, 1e-9);
}

TEST(Gnomon, TheCentreOffThePlateKeepsItsDistanceAndDirection) {
    // A horizontal dial at 45 N: the centre 100 mm south of the foot, on a
    // 400 x 300 plate, off a 200 x 150 one.
    for (const auto& [plate, on] :
         {std::pair{Plate{400, 300, 200, 150}, true}, std::pair{Plate{200, 150, 100, 75}, false}}) {
        const Gnomon g = GnomonOf(Plane(45, 0, 0, 100, plate));
        ASSERT_TRUE(g.Centre);
        EXPECT_EQ(g.Centre->OnPlate, on);
        EXPECT_NEAR(g.Centre->Distance, 100, 1e-9);
        EXPECT_NEAR(std::fabs(*g.Centre->Direction), 180, 1e-9);
        EXPECT_NEAR(g.Centre->PolarStyle, 100 * std::sqrt(2), 1e-9);
    }
}

TEST(Gnomon, PolarPlanesHaveNoCentreAndEquatorialOnesNoSubstyle) {
    const SunYear year = TableYear(DateSet::Zodiac);
    struct Case {
        const char* plane;
        double latitude, declination, inclination;
        bool polar;
    };
    for (const Case c : {Case{"polar, reclining 45 S at 45 N", 45, 0, 45, true},
                         Case{"polar, a wall facing east at 41.9 N", 41.9, -90, 90, true},
                         Case{"equatorial, upper face at 45 N", 45, 180, 45, false},
                         Case{"equatorial, lower face at 45 N", 45, 0, 135, false},
                         Case{"equatorial, upper face at 33.9 S", -33.9, 0, 56.1, false}}) {
        DialRequest r = Plane(c.latitude, c.declination, c.inclination, 60);
        const Gnomon g = GnomonOf(r);
        r.Families[static_cast<int>(Family::Substyle)] = true;
        const std::vector<DialLine> lines = DrawDial(r, year);
        if (c.polar) {
            // The polar style parallel to the plane, over the substyle, which
            // is drawn through the foot.
            EXPECT_NEAR(g.StyleHeight, 0, 1e-9) << c.plane;
            EXPECT_FALSE(g.Centre) << c.plane;
            ASSERT_TRUE(g.Substyle) << c.plane;
            EXPECT_NEAR(*g.Substyle, ClosedForms(r).substyle, 1e-9) << c.plane;
            ASSERT_EQ(lines.size(), 1u) << c.plane;
            const double b = *g.Substyle * kRad;
            for (const PlanePoint& p : lines[0].Points) EXPECT_NEAR(p.X * std::cos(b) + p.Y * std::sin(b), 0, 1e-9);
        } else {
            // The polar style is the orthogonal style, the centre the foot,
            // and there is no substyle to draw.
            EXPECT_NEAR(g.StyleHeight, 90, 1e-9) << c.plane;
            EXPECT_FALSE(g.Substyle) << c.plane;
            ASSERT_TRUE(g.Centre) << c.plane;
            EXPECT_EQ(g.Centre->Distance, 0) << c.plane;
            EXPECT_FALSE(g.Centre->Direction) << c.plane;
            EXPECT_NEAR(g.Centre->PolarStyle, 60, 1e-9) << c.plane;
            EXPECT_TRUE(lines.empty()) << c.plane;
        }
    }
}

}  // namespace
}  // namespace velmira::dial
