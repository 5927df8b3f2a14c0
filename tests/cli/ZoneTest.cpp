// The longitude difference of --lon from the meridian of a --tz zone.
#include <gtest/gtest.h>

#include <string_view>

#include "cli/Zone.h"

namespace velmira::cli {
namespace {

TEST(LongitudeDiff, IsTakenFromTheMeridianTheShortWayRound) {
    struct Case {
        std::string_view longitude;
        int offsetSeconds;
        std::string_view diff;
    };
    const Case cases[] = {
        {"12.48", 3600, "-2.52"},        // Rome from 15 E
        {"-157.4", 14 * 3600, "-7.4"},   // Kiritimati, +14: 210 E is 150 W
        {"-175.2", 13 * 3600, "-10.2"},  // Tongatapu, +13
        {"172.5", -11 * 3600, "-22.5"},  // 165 W is 195 E
        {"180", 0, "180"},               // the half turn itself stays as it is
        {"-180", 0, "-180"},             //
        {"179", -3 * 3600, "-136"},      // 224 E is 136 W
        {"725", 0, "5"},                 // the table model takes any longitude
        {"0", 3, "-0.0125"},             // an offset of 3 seconds: 0.0125 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(LongitudeDiffText(*ParseDecimal(c.longitude), c.offsetSeconds), c.diff);
    }
}

}  // namespace
}  // namespace velmira::cli
