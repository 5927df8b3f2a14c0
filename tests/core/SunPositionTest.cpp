#include "core/SunPosition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmira {
namespace {

struct SkyCase {
    const char* name;
    double latitude, declination, hourAngle;
    double altitude, azimuth;  // expected, degrees; azimuth from the south, positive west
};

// Each expected value comes from the geometry of the case, not from the
// formula: at true noon the sun stands on the meridian at 90 - |phi - delta|,
// south of the zenith when delta < phi (azimuth 0) and north of it otherwise
// (azimuth 180); at the equinox it rises due east and sets due west
// everywhere; at the north pole its altitude is the declination (and the
// azimuth the limit of the formula there, the hour angle); at midnight under
// the midnight sun it stands on the northern meridian at delta - (90 - phi).
// The last case is Meeus, "Astronomical Algorithms", 2nd ed., example 13.b
// (Venus from Washington: A = 68.0337, h = 15.1249).
class SunAnglesTest : public ::testing::TestWithParam<SkyCase> {};

TEST_P(SunAnglesTest, AltitudeAndAzimuthFromTheSouthPositiveWest) {
    const SkyCase& c = GetParam();
    const SunAngles sun = SunAnglesAt(c.latitude, c.declination, c.hourAngle);
    EXPECT_EQ(sun.HourAngle, c.hourAngle);
    ASSERT_TRUE(sun.Altitude && sun.Azimuth);
    EXPECT_NEAR(*sun.Altitude, c.altitude, 1e-4);
    // 180 and -180 are the same direction.
    EXPECT_NEAR(std::remainder(*sun.Azimuth - c.azimuth, 360.0), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SunAnglesTest,
                         ::testing::ValuesIn(std::initializer_list<SkyCase>{
                             {"noon_45n_summer", 45, 23.44, 0, 68.44, 0},
                             {"noon_45n_winter", 45, -23.43, 0, 21.57, 0},
                             {"noon_tropic_sun_north", 10, 23.44, 0, 76.56, 180},
                             {"noon_45s_june_sun_north", -45, 23.44, 0, 21.56, 180},
                             {"noon_33s_december_sun_north", -33.9, -23.44, 0, 79.54, 180},
                             {"noon_55s_december_sun_north", -55, -23.44, 0, 58.44, 180},
                             {"noon_10s_december_sun_south", -10, -23.44, 0, 76.56, 0},
                             {"equator_equinox_6h_east", 0, 0, -90, 0, -90},
                             {"equator_equinox_18h_west", 0, 0, 90, 0, 90},
                             {"equinox_45n_rises_east", 45, 0, -90, 0, -90},
                             {"equinox_41s_sets_west", -41.9, 0, 90, 0, 90},
                             {"north_pole_altitude_is_declination", 90, 12.5, 37, 12.5, 37},
                             {"midnight_sun_70n", 70, 23.44, -180, 3.44, 180},
                             {"meeus_example_13b", 38.921389, -6.719892, 64.352133, 15.1249, 68.0337},
                         }));

TEST(SunAngles, ALatitudeOffTheGlobeHasNoAltitudeOrAzimuth) {
    for (const double latitude : {90.5, -91.0, 1e300, std::nan("")}) {
        const SunAngles sun = SunAnglesAt(latitude, 10, 30);
        EXPECT_EQ(sun.HourAngle, 30);
        EXPECT_FALSE(sun.Altitude);
        EXPECT_FALSE(sun.Azimuth);
    }
}

TEST(SunAngles, HourAngleIs15DegreesAnHourFromTrueNoonWithinMinus180To180) {
    const struct {
        double hours, degrees;
    } cases[] = {{12, 0}, {6, -90}, {18, 90}, {13.5, 22.5}, {0, -180}, {23.99, 179.85}, {24, -180}};
    for (const auto& c : cases) EXPECT_NEAR(HourAngleOf(c.hours), c.degrees, 1e-9) << c.hours;
}

}  // namespace
}  // namespace velmira
