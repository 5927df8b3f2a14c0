#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/DateList.h"
#include "core/SolarTable.h"
#include "support/Names.h"

namespace velmira {
namespace {

TEST(DateList, HoldsTheDaysOfACommonYearInCalendarOrder) {
    const std::pair<std::size_t, const char*> positions[] = {
        {0, "01-GEN"},   {30, "31-GEN"},  {31, "01-FEB"},  {58, "28-FEB"},  {59, "01-MAR"},
        {264, "22-SET"}, {265, "23-SET"}, {281, "09-OTT"}, {364, "31-DIC"},
    };
    for (const auto& [position, label] : positions) EXPECT_EQ(DateList[position], label) << position;
    std::set<std::string_view> distinct(DateList.begin(), DateList.end());
    EXPECT_EQ(distinct.size(), 365u);
    for (std::string_view label : DateList) EXPECT_EQ(label.size(), 6u) << label;
}

TEST(DateList, LabelsCalendarDatesAndCountsTheDaysOfEachMonth) {
    EXPECT_EQ(DateLabel(6, 21), "21-GIU");
    EXPECT_EQ(DateLabel(1, 1), "01-GEN");
    EXPECT_EQ(DateLabel(12, 31), "31-DIC");
    EXPECT_EQ(DateLabel(2, 29), "");
    EXPECT_EQ(DateLabel(4, 31), "");
    EXPECT_EQ(DateLabel(13, 1), "");
    EXPECT_EQ(DateLabel(0, 1), "");
    int days = 0;
    for (int month = 1; month <= 12; ++month) days += DaysInMonth(month);
    EXPECT_EQ(days, 365);
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(0), 0);
    EXPECT_EQ(DaysInMonth(13), 0);
}

struct RowCase {
    const char* name;
    const char* label;
    double declination;
    double equationOfTime;
    double raOffset;
    double raSign;
};

class FindSolarRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(FindSolarRowTest, FindsTheRowAndTheQuadrantOfItsSeason) {
    const RowCase& c = GetParam();
    const SolarRowLookup found = FindSolarRow(c.label);
    ASSERT_NE(found.Row, nullptr);
    EXPECT_EQ(found.Row->Label, c.label);
    EXPECT_EQ(found.Row->Declination, c.declination);
    EXPECT_EQ(found.Row->EquationOfTime, c.equationOfTime);
    EXPECT_EQ(found.RaOffset, c.raOffset);
    EXPECT_EQ(found.RaSign, c.raSign);
}

INSTANTIATE_TEST_SUITE_P(Rows, FindSolarRowTest,
                         ::testing::ValuesIn(std::initializer_list<RowCase>{
                             {"first_row", "23-SET", -0.22, -7.65, 180, +1},
                             {"last_row", "22-SET", 0.17, -7.30, 180, -1},
                             {"winter_solstice", "21-DIC", -23.44, -1.88, 180, +1},
                             {"after_winter_solstice", "22-DIC", -23.43, -1.38, 360, -1},
                             {"before_spring", "20-MAR", -0.02, 7.45, 360, -1},
                             {"spring", "21-MAR", 0.38, 7.15, 0, +1},
                             {"summer_solstice", "21-GIU", 23.44, 1.85, 0, +1},
                             {"after_summer_solstice", "22-GIU", 23.43, 2.07, 180, -1},
                             {"new_years_eve", "31-DIC", -23.07, 3.03, 360, -1},
                             {"new_year", "01-GEN", -22.99, 3.50, 360, -1},
                             {"end_of_february", "28-FEB", -7.92, 12.55, 360, -1},
                             {"first_of_march", "01-MAR", -7.45, 12.31, 360, -1},
                             {"least_equation_of_time", "03-NOV", -15.17, -16.42, 180, +1},
                             {"repeated_equation_of_time", "26-LUG", 19.35, 6.57, 180, -1},
                         }),
                         testing::ByName<RowCase>);

TEST(FindSolarRow, EveryLabelOfTheListFindsExactlyItsRow) {
    EXPECT_EQ(SolarTable.front().Label, "23-SET");
    EXPECT_EQ(SolarTable[100].Label, "01-GEN");
    EXPECT_EQ(SolarTable.back().Label, "22-SET");
    for (std::string_view label : DateList) {
        const SolarRowLookup found = FindSolarRow(label);
        ASSERT_NE(found.Row, nullptr) << label;
        EXPECT_EQ(found.Row->Label, label);
    }
    for (const SolarRow& row : SolarTable) {
        EXPECT_LE(std::abs(row.Declination), 23.44) << row.Label;
        EXPECT_GE(row.EquationOfTime, -16.42) << row.Label;
        EXPECT_LE(row.EquationOfTime, 14.21) << row.Label;
    }
}

TEST(FindSolarRow, TextsThatAreNotExactlyALabelMatchNothingAndGiveTheLastRowsQuadrant) {
    // Besides case and blanks, texts that look like a label by their day
    // and month but are none: a day out of its month, a day that is no two
    // digits (":" stands where 10 + ":" - "0" makes 20), another dash.
    for (const char* text : {"", "21-giu", " 21-GIU", "21-GIU ", "21-GIU\r\n", "29-FEB", "21-GIUGNO", "00-GEN",
                             "32-DIC", "31-APR", "1:-GEN", "2O-GEN", "21+GIU", "21-GIu"}) {
        const SolarRowLookup found = FindSolarRow(text);
        EXPECT_EQ(found.Row, nullptr) << text;
        EXPECT_EQ(found.RaOffset, 180) << text;
        EXPECT_EQ(found.RaSign, -1) << text;
    }
}

}  // namespace
}  // namespace velmira
