// The clock text read into its fields, as the tick reads it.
#include "core/ClockText.h"

#include <gtest/gtest.h>

namespace velmira {
namespace {

TEST(ReadClockText, ReadsTheFieldsByLengthAndPosition) {
    const ClockFields eight = ReadClockText("23:59:58");
    EXPECT_TRUE(eight.present);
    EXPECT_EQ(eight.hours, 23);
    EXPECT_EQ(eight.minutes, 59);
    EXPECT_EQ(eight.seconds, 58);
    const ClockFields seven = ReadClockText("9:04:05");
    EXPECT_EQ(3600 * seven.hours + 60 * seven.minutes + seven.seconds, 32645);
    EXPECT_FALSE(ReadClockText("09:04:05 AM").present);
    EXPECT_FALSE(ReadClockText("").present);
    EXPECT_EQ(ClockEcho(ReadClockText("9:04:05")), "09:04:05");
}

}  // namespace
}  // namespace velmira
