#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/DateList.h"
#include "calendar/SolarTable.h"
#include "shell/MemoryWindow.h"

namespace velmira {
namespace {

TEST(DateList, HoldsTheDaysOfACommonYearInCalendarOrder) {
    const std::pair<std::size_t, const char*> positions[] = {
        {0, "01-GEN"}, {30, "31-GEN"}, {31, "01-FEB"}, {58, "28-FEB"}, {59, "01-MAR"},
        {264, "22-SET"}, {265, "23-SET"}, {281, "09-OTT"}, {364, "31-DIC"},
    };
    for (const auto& [position, label] : positions) EXPECT_EQ(DateList[position], label) << position;
    std::set<std::string_view> distinct(DateList.begin(), DateList.end());
    EXPECT_EQ(distinct.size(), 365u);
    for (std::string_view label : DateList) EXPECT_EQ(label.size(), 6u) << label;

    MemoryWindow window;
    FillDateList(window);
    ASSERT_EQ(window.Dates().size(), 365u);
    EXPECT_EQ(window.Dates().front(), "01-GEN");
    EXPECT_EQ(window.Dates().back(), "31-DIC");
    EXPECT_EQ(window.SelectedDate(), "");
}

TEST(DateList, LabelsCalendarDates) {
    EXPECT_EQ(DateLabel(6, 21), "21-GIU");
    EXPECT_EQ(DateLabel(1, 1), "01-GEN");
    EXPECT_EQ(DateLabel(12, 31), "31-DIC");
    EXPECT_EQ(DateLabel(2, 29), "");
    EXPECT_EQ(DateLabel(4, 31), "");
    EXPECT_EQ(DateLabel(13, 1), "");
    EXPECT_EQ(DateLabel(0, 1), "");
}

struct RowCase {
    const char* label;
    double declination;
    double equationOfTime;
    double raOffset;
    double raSign;
};

TEST(FindSolarRow, CopiesTheRowAndSetsTheQuadrantOfItsSeason) {
    const RowCase cases[] = {
        {"23-SET", -0.22, -7.65, 180, +1}, {"22-SET", 0.17, -7.30, 180, -1}, {"21-DIC", -23.44, -1.88, 180, +1},
        {"22-DIC", -23.43, -1.38, 360, -1}, {"20-MAR", -0.02, 7.45, 360, -1}, {"21-MAR", 0.38, 7.15, 0, +1},
        {"21-GIU", 23.44, 1.85, 0, +1},    {"22-GIU", 23.43, 2.07, 180, -1}, {"31-DIC", -23.07, 3.03, 360, -1},
        {"01-GEN", -22.99, 3.50, 360, -1}, {"28-FEB", -7.92, 12.55, 360, -1}, {"01-MAR", -7.45, 12.31, 360, -1},
        {"03-NOV", -15.17, -16.42, 180, +1}, {"26-LUG", 19.35, 6.57, 180, -1},
    };
    for (const RowCase& c : cases) {
        SolarState s;
        int matches = 0;
        FindSolarRow(s, c.label, [&] {
            ++matches;
            EXPECT_EQ(s.Declination, s.RowDeclination);
        });
        EXPECT_EQ(matches, 1) << c.label;
        EXPECT_EQ(s.Declination, c.declination) << c.label;
        EXPECT_EQ(s.EquationOfTime, c.equationOfTime) << c.label;
        EXPECT_EQ(s.RowDeclination, c.declination) << c.label;
        EXPECT_EQ(s.RaOffset, c.raOffset) << c.label;
        EXPECT_EQ(s.RaSign, c.raSign) << c.label;
    }
}

TEST(FindSolarRow, EveryLabelOfTheListFindsExactlyOneRow) {
    EXPECT_EQ(SolarTable.front().Label, "23-SET");
    EXPECT_EQ(SolarTable[100].Label, "01-GEN");
    EXPECT_EQ(SolarTable.back().Label, "22-SET");
    for (std::string_view label : DateList) {
        SolarState s;
        int matches = 0;
        FindSolarRow(s, label, [&] { ++matches; });
        EXPECT_EQ(matches, 1) << label;
    }
    for (const SolarRow& row : SolarTable) {
        EXPECT_LE(std::abs(row.Declination), 23.44) << row.Label;
        EXPECT_GE(row.EquationOfTime, -16.42) << row.Label;
        EXPECT_LE(row.EquationOfTime, 14.21) << row.Label;
    }
}

TEST(FindSolarRow, TextsThatAreNotExactlyALabelMatchNothingAndChangeNoDayValue) {
    for (const char* text : {"", "21-giu", " 21-GIU", "21-GIU ", "21-GIU\r\n", "29-FEB", "21-GIUGNO"}) {
        SolarState s;
        s.Declination = 5;
        s.EquationOfTime = 6;
        bool ran = false;
        FindSolarRow(s, text, [&] { ran = true; });
        EXPECT_FALSE(ran) << text;
        EXPECT_EQ(s.Declination, 5);
        EXPECT_EQ(s.EquationOfTime, 6);
        EXPECT_EQ(s.RaOffset, 180);
        EXPECT_EQ(s.RaSign, -1);
        EXPECT_EQ(s.RowDeclination, 0.17) << "the last row examined";
    }
}

}  // namespace
}  // namespace velmira
