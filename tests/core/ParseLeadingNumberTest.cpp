// The number at the start of a box's text, as the press reads it.
#include "core/ParseLeadingNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberError.h"
#include "support/Names.h"

namespace velmira {
namespace {

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

class ParseLeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseLeadingNumberTest, ReadsTheNumberAtTheStartOfTheText) {
    EXPECT_EQ(ParseLeadingNumber(GetParam().text), GetParam().value) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseLeadingNumberTest,
                         ::testing::ValuesIn(std::initializer_list<NumberCase>{
                             {"decimal", "45.5", 45.5},
                             {"negative", "-33.9", -33.9},
                             {"comma_ends_it", "45,5", 45},
                             {"blanks_between_digits", "4 5 . 5", 45.5},
                             {"letter_ends_it", "12N", 12},
                             {"line_break_ends_it", "45\r\n30", 45},
                             {"letter_first", "N12", 0},
                             {"empty", "", 0},
                             {"tab_and_line_feed_ignored", "\t\n 7", 7},
                             {"plus", "+3", 3},
                             {"exponent", "1e3", 1000},
                             {"negative_exponent", "1E-2", 0.01},
                             {"exponent_without_digits", "2e", 2},
                             {"exponent_sign_only", "2e+", 2},
                             {"second_point_ends_it", "1.2.3", 1.2},
                             {"leading_point", ".5", 0.5},
                             {"sign_and_point", "-.", 0},
                             {"trailing_point", "5.", 5},
                             {"blanks_in_exponent", "1 e 2", 100},
                             {"two_signs", "--1", 0},
                             {"below_the_smallest_double", "1e-400", 0},
                             {"zero_with_huge_exponent", "0e999999999999", 0},
                             {"carriage_return_ends_it", "4\r5", 4},
                             {"no_other_bases", "0x10", 0},
                             {"largest_double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
                         }),
                         testing::ByName<NumberCase>);

TEST(ParseLeadingNumber, KeepsTheSignOfZeroAndRefusesNumbersBeyondADouble) {
    EXPECT_TRUE(std::signbit(ParseLeadingNumber("-1e-999")));
    for (const char* text : {"1e400", "-1e400", "1e99999999999999999999", "2e308", "100000e304"}) {
        EXPECT_THROW(ParseLeadingNumber(text), NumberError) << text;
    }
}

}  // namespace
}  // namespace velmira
