// The signs of the day values' captions, where both models meet them: at
// zero, and on either side of it.
#include "core/Captions.h"

#include <gtest/gtest.h>

namespace velmira {
namespace {

TEST(Captions, SignsAtAndAroundZero) {
    struct Case {
        double value;
        const char* signedCaption;    // declination, longitude correction
        const char* equationCaption;  // equation of time, true minus mean
    };
    const Case cases[] = {
        {1.5, "+01:30", "+01:30"},
        {-1.5, "-01:30", "-01:30"},
        {0.0, "-00:00", "+00:00"},
        {-0.0, "-00:00", "+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SignedCaption(c.value), c.signedCaption);
        EXPECT_EQ(EquationOfTimeCaption(c.value), c.equationCaption);
    }
}

TEST(Captions, TemporaryHoursNameTheDayOrTheNight) {
    EXPECT_EQ(TemporaryHoursCaption(5.5, true), CountedHoursCaption(5.5) + " di GIORNO");
    EXPECT_EQ(TemporaryHoursCaption(5.5, false), CountedHoursCaption(5.5) + " di NOTTE");
}

}  // namespace
}  // namespace velmira
