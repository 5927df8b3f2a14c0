#include <chrono>
#include <cmath>
#include <numbers>

#include "core/Angles.h"
#include "core/DateList.h"
#include "core/SolarTable.h"
#include "dial/Years.h"

namespace velmira::dial {

const char* const kSignNames[12] = {"Ariete",   "Toro",      "Gemelli",    "Cancro",     "Leone",    "Vergine",
                                    "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};

namespace {

// The table's row of 1 January: the table starts at "23-SET".
constexpr std::size_t kFirstJanuaryRow = 100;

std::vector<DayLine> ZodiacLines() {
    constexpr double kRad = std::numbers::pi / 180;
    // From the summer solstice down to the winter one, each declination
    // once: the entry at 180 - lambda shares the declination of the entry
    // at lambda; the two signs in the order the calendar year meets them.
    struct Entry {
        double lambda;
        const char* label;
    };
    constexpr Entry kEntries[] = {{90, "Cancro"},         {60, "Gemelli/Leone"},    {30, "Toro/Vergine"},
                                  {0, "Ariete/Bilancia"}, {-30, "Pesci/Scorpione"}, {-60, "Acquario/Sagittario"},
                                  {-90, "Capricorno"}};
    std::vector<DayLine> lines;
    for (const Entry& e : kEntries) {
        lines.push_back({e.label, std::asin(std::sin(kObliquity * kRad) * std::sin(e.lambda * kRad)) / kRad});
    }
    return lines;
}

DayLine RowLine(MonthDay day) {
    const std::string_view label = DateLabel(day.Month, day.Day);
    return {std::string(label), FindSolarRow(label).Row->Declination};
}

std::vector<DayLine> MonthLines() {
    std::vector<DayLine> lines;
    for (int month = 1; month <= 12; ++month) lines.push_back(RowLine({month, 1}));
    return lines;
}

}  // namespace

DayProblem ChosenDayProblem(MonthDay day, int year) {
    const std::chrono::year_month_day date{std::chrono::year{year == 0 ? 2001 : year},
                                           std::chrono::month{static_cast<unsigned>(day.Month)},
                                           std::chrono::day{static_cast<unsigned>(day.Day)}};
    if (date.ok()) return DayProblem::None;
    const bool leapDay = day.Month == 2 && day.Day == 29;
    return leapDay ? DayProblem::NotInYear : DayProblem::NoSuchDay;
}

SunYear TableYear(DateSet dates, const std::vector<MonthDay>& chosen) {
    std::vector<SunValues> samples;
    samples.reserve(SolarTable.size());
    for (std::size_t d = 0; d < SolarTable.size(); ++d) {
        const SolarRow& row = SolarTable[(kFirstJanuaryRow + d) % SolarTable.size()];
        samples.push_back({row.Declination, row.EquationOfTime});
    }
    SunYear year(std::move(samples), 0.5, 1, 365, SunYear::Between::Linear);
    if (dates == DateSet::Chosen) {
        for (const MonthDay day : chosen) year.Lines.push_back(RowLine(day));
    } else {
        year.Lines = dates == DateSet::Zodiac ? ZodiacLines() : MonthLines();
    }
    return year;
}

}  // namespace velmira::dial
