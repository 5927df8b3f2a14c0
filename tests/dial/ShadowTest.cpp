// The nodus's shadow for a sun given by its altitude and azimuth, against
// the closed forms of the gnomonic projection on a horizontal dial and on a
// vertical wall facing south (R. R. J. Rohr, "Sundials: History, Theory,
// and Practice", 1970, ch. 3), and the two reasons for no shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dial/Shadow.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

struct SunCase {
    double altitude, azimuth;
};

// Horizontal: the shadow lies L / tan h from the foot, away from the sun:
// (sin A, cos A) L / tan h, x east and y north.
TEST(NodusShadow, OnAHorizontalDialItLiesAwayFromTheSunAtLOverTanH) {
    const DialFrame frame(45, 0, 0, 100);
    for (const SunCase c : {SunCase{30, 0}, SunCase{10, -70}, SunCase{60, 45}, SunCase{5, 120}, SunCase{80, -179}}) {
        SCOPED_TRACE(testing::Message() << c.altitude << " " << c.azimuth);
        const NodusShadow s = ShadowOfNodus(frame, SunFromAltitudeAzimuth(c.altitude, c.azimuth));
        ASSERT_EQ(s.Where, NodusShadow::Falls::OnPlane);
        const double r = 100 / std::tan(c.altitude * kRad);
        EXPECT_NEAR(s.At.X, r * std::sin(c.azimuth * kRad), 1e-9);
        EXPECT_NEAR(s.At.Y, r * std::cos(c.azimuth * kRad), 1e-9);
    }
}

// A wall facing south: x = L tan A to the east (the right, facing the
// wall), y = -L tan h / cos A below the foot; a sun north of the east-west
// line lights its back.
TEST(NodusShadow, OnASouthWallItFollowsTanAAndTanHOverCosA) {
    const DialFrame frame(45, 0, 90, 100);
    for (const SunCase c : {SunCase{30, 0}, SunCase{20, -60}, SunCase{50, 30}, SunCase{5, 85}}) {
        SCOPED_TRACE(testing::Message() << c.altitude << " " << c.azimuth);
        const NodusShadow s = ShadowOfNodus(frame, SunFromAltitudeAzimuth(c.altitude, c.azimuth));
        ASSERT_EQ(s.Where, NodusShadow::Falls::OnPlane);
        EXPECT_NEAR(s.At.X, 100 * std::tan(c.azimuth * kRad), 1e-9);
        EXPECT_NEAR(s.At.Y, -100 * std::tan(c.altitude * kRad) / std::cos(c.azimuth * kRad), 1e-9);
    }
}

TEST(NodusShadow, NoneBelowTheHorizonNorBehindThePlane) {
    const DialFrame south(45, 0, 90, 100);
    struct Case {
        SunCase sun;
        NodusShadow::Falls expected;
    };
    for (const Case c :
         {Case{{-0.1, 0}, NodusShadow::Falls::SunBelowHorizon}, Case{{-30, 180}, NodusShadow::Falls::SunBelowHorizon},
          Case{{20, 100}, NodusShadow::Falls::SunBehindPlane}, Case{{10, -160}, NodusShadow::Falls::SunBehindPlane},
          Case{{0.1, 89}, NodusShadow::Falls::OnPlane}}) {
        SCOPED_TRACE(testing::Message() << c.sun.altitude << " " << c.sun.azimuth);
        EXPECT_EQ(ShadowOfNodus(south, SunFromAltitudeAzimuth(c.sun.altitude, c.sun.azimuth)).Where, c.expected);
    }
}

TEST(NodusShadow, OnThePlateIsMeasuredFromTheFoot) {
    const Plate plate{400, 300, 100, 250};
    EXPECT_TRUE(OnPlate(plate, {-100, -250}));
    EXPECT_TRUE(OnPlate(plate, {300, 50}));
    EXPECT_FALSE(OnPlate(plate, {300.01, 0}));
    EXPECT_FALSE(OnPlate(plate, {0, 50.01}));
    EXPECT_FALSE(OnPlate(plate, {-100.01, 0}));
}

}  // namespace
}  // namespace velmira::dial
