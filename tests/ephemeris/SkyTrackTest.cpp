// The sky read from the track against the sky computed at each instant, and
// the day's events against the roots of the computed sky.
#include "ephemeris/SkyTrack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "ephemeris/RiseTransitSet.h"

namespace velmira::ephemeris {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(SkyTrack, InterpolatedAsComputedAtEveryInstant) {
    // Across the years, far ones included, at nodes and between them, and
    // across the March equinox, where the right ascension turns from 2 pi
    // to 0. 2e-11 rad is 4e-6" and 3e-7 s of time (within 1e-12 rad in the
    // years the ephemeris is fitted to, 1e-11 in 9999).
    SkyTrack track;
    const double starts[] = {
        2305447.5,  // 1600
        2451623.5,  // 2000-03-20, the equinox
        2460755.5,  // 2025-03-20
        2634166.5,  // 2500
        1721425.5,  // year 1
        5373483.5,  // 9999
    };
    for (const double start : starts) {
        for (int k = 0; k < 200; ++k) {
            // Steps of 0.0173 day: every phase of the nodes over three days.
            const JulianDate tt{start, k * 0.0173};
            const SunPlace exact = SunPlaceAt(tt);
            const SunPlace read = track.PlaceAt(tt);
            EXPECT_NEAR(std::remainder(read.RightAscension - exact.RightAscension, 2 * kPi), 0, 2e-11)
                << start << ' ' << k;
            EXPECT_GE(read.RightAscension, 0);
            EXPECT_LT(read.RightAscension, 2 * kPi);
            EXPECT_NEAR(read.Declination, exact.Declination, 2e-11) << start << ' ' << k;
            EXPECT_NEAR(read.Distance, exact.Distance, 1e-12) << start << ' ' << k;
            EXPECT_NEAR(read.EquationOfOrigins, exact.EquationOfOrigins, 2e-11) << start << ' ' << k;
        }
    }
}

TEST(SkyTrack, AReadingDoesNotDependOnWhatWasReadBefore) {
    // The store holds some 90 years; a reading whose nodes were put out by
    // those of an instant 32,768 days later (the same places of the store)
    // is the same number again.
    SkyTrack track;
    const JulianDate tt{2460000.5, 0.3};
    const SunPlace first = track.PlaceAt(tt);
    const SunPlace later = track.PlaceAt({tt.Whole + 32768, tt.Part});
    const SunPlace again = track.PlaceAt(tt);
    EXPECT_NE(later.RightAscension, first.RightAscension);
    EXPECT_EQ(first.RightAscension, again.RightAscension);
    EXPECT_EQ(first.Declination, again.Declination);
    EXPECT_EQ(first.Distance, again.Distance);
    EXPECT_EQ(first.EquationOfOrigins, again.EquationOfOrigins);
}

// The altitude above h0 from the sky computed at the instant.
double ExactAbove(JulianDate utc, const Place& place, Horizon horizon) {
    const Sky sky = SkyAt(*TimeScalesFromUtc(utc));
    return Altitude(sky, place) - EventAltitude(horizon, sky.Distance);
}

TEST(SunInstants, EachEventIsARootOfTheComputedSkyToATenthOfAMicrosecond) {
    struct Case {
        int year, month, day;
        Place place;
        Horizon horizon;
    };
    const Case cases[] = {
        {2026, 3, 27, {41.9, 12.48}, Horizon::Almanac},  {2026, 6, 21, {-33.87, 151.21}, Horizon::Geometric},
        {1650, 12, 21, {65.0, -20.0}, Horizon::Almanac}, {2480, 9, 23, {0.0, 179.9}, Horizon::Almanac},
        {2026, 5, 15, {69.65, 18.96}, Horizon::Almanac},  // some days before the midnight sun
    };
    constexpr double kSecond = 1.0 / 86400;
    for (const Case& c : cases) {
        const std::optional<SunInstants> e =
            SunInstantsOn(std::chrono::year{c.year} / c.month / c.day, c.place, c.horizon);
        ASSERT_TRUE(e && e->Rise && e->Set) << c.year;
        for (const JulianDate event : {*e->Rise, *e->Set}) {
            // The root to 1e-7 s: the altitude there is below 1e-7 of its
            // change in a second.
            const double perSecond = std::fabs(ExactAbove(AddDays(event, kSecond), c.place, c.horizon) -
                                               ExactAbove(AddDays(event, -kSecond), c.place, c.horizon)) /
                                     2;
            EXPECT_LT(std::fabs(ExactAbove(event, c.place, c.horizon)), 1e-7 * perSecond) << c.year;
        }
        const Sky atTransit = SkyAt(*TimeScalesFromUtc(e->Transit));
        EXPECT_NEAR(HourAngle(atTransit, c.place), 0, 2 * kPi * 1e-7 / 86400) << c.year;
    }
}

}  // namespace
}  // namespace velmira::ephemeris
