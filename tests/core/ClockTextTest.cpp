// The clock text read into its fields, as the tick reads it.
#include "core/ClockText.h"

#include <gtest/gtest.h>

#include <cstdio>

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

// The echo of whole fields in one piece and of any other field by field
// agree: each field shows as its own zero fill.
TEST(ClockEcho, ShowsEachFieldAsItsZeroFill) {
    EXPECT_EQ(ClockEcho({true, 9, 4, 5}), "09:04:05");
    EXPECT_EQ(ClockEcho({true, 9, 4.5, 5}), "09:04.5:05");
    EXPECT_EQ(ClockEcho({true, -5, 0, 123}), "0-5:00:123");
    EXPECT_EQ(ClockEcho({true, 1e15, 0, 0}), "1e+15:00:00");
    EXPECT_EQ(ClockEcho({false, 0, 0, 0}), "0:0:0");
}

// Every second of the day: the fields known from the seconds are those read
// from its text, so a table's rows may skip the text's round trip.
TEST(ClockFieldsOf, GivesTheFieldsReadFromEachSecondsText) {
    for (int s = 0; s < 86400; ++s) {
        char text[9];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        const ClockFields read = ReadClockText(text);
        const ClockFields known = ClockFieldsOf(s);
        ASSERT_TRUE(known.present);
        ASSERT_EQ(known.hours, read.hours) << text;
        ASSERT_EQ(known.minutes, read.minutes) << text;
        ASSERT_EQ(known.seconds, read.seconds) << text;
    }
}

}  // namespace
}  // namespace velmira
