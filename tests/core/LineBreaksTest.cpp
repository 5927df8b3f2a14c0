#include "core/LineBreaks.h"

#include <gtest/gtest.h>

namespace velmira {
namespace {

TEST(LineBreaks, EveryLineBreakReachesTheCoreAsCarriageReturnLineFeed) {
    const struct {
        const char* text;
        const char* core;
    } cases[] = {
        {"45\n30", "45\r\n30"},
        {"45\r\n30", "45\r\n30"},  // already one line break
        {"45\u202930\u20287", "45\r\n30\r\n7"},
        {"\n\n", "\r\n\r\n"},
        {"45\r30", "45\r30"},          // a lone carriage return is no line break
        {"4\u00A05 è", "4\u00A05 è"},  // a non-breaking space and accents stay
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToCoreLineBreaks(c.text), c.core);
    }
}

}  // namespace
}  // namespace velmira
