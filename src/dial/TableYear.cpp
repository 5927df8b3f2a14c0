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

std::vector<DayLine> MonthLines() {
    std::vector<DayLine> lines;
    for (int month = 1; month <= 12; ++month) {
        const std::string_view label = DateLabel(month, 1);
        lines.push_back({std::string(label), FindSolarRow(label).Row->Declination});
    }
    return lines;
}

}  // namespace

SunYear TableYear(DateSet dates) {
    std::vector<SunValues> samples;
    samples.reserve(SolarTable.size());
    for (std::size_t d = 0; d < SolarTable.size(); ++d) {
        const SolarRow& row = SolarTable[(kFirstJanuaryRow + d) % SolarTable.size()];
        samples.push_back({row.Declination, row.EquationOfTime});
    }
    SunYear year(std::move(samples), 0.5, 1, 365, SunYear::Between::Linear);
    year.Lines = dates == DateSet::Zodiac ? ZodiacLines() : MonthLines();
    return year;
}

}  // namespace velmira::dial
