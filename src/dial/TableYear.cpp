#include <algorithm>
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

DateMark RowMark(MonthDay day) {
    const DayLine line = RowLine(day);
    return {line.Label, line.Declination, static_cast<double>(*DateListIndex(day.Month, day.Day)) + 0.5};
}

// The entries into the signs one by one: sign k at lambda = 30 k, on the
// way up from December's solstice to June's when cos lambda > 0, down when
// it is < 0, the two solstices themselves at the extremes.
std::vector<DateMark> ZodiacMarks(const SunYear& year) {
    constexpr double kRad = std::numbers::pi / 180;
    const Solstice least = year.Least(), greatest = year.Greatest();
    const double up = greatest.Moment > least.Moment ? greatest.Moment : greatest.Moment + year.Days();
    const double down = least.Moment > greatest.Moment ? least.Moment : least.Moment + year.Days();
    std::vector<DateMark> marks;
    for (int k = 0; k < 12; ++k) {
        const double lambda = 30.0 * k * kRad;
        const double declination = std::asin(std::sin(kObliquity * kRad) * std::sin(lambda)) / kRad;
        std::optional<double> moment;
        if (k == 3 || k == 9) {
            moment = k == 3 ? greatest.Moment : least.Moment;
        } else if (std::cos(lambda) > 0) {
            moment = Passes(year, declination, least.Moment, up);
        } else {
            moment = Passes(year, declination, greatest.Moment, down);
        }
        if (!moment) continue;
        const double at = *moment - year.Days() * std::floor(*moment / year.Days());
        marks.push_back({kSignNames[k], year.At(at).Declination, at});
    }
    return marks;
}

// The label of a day of the table's year ("21-GIU").
std::string DayLabel(double moment) {
    const auto day = static_cast<std::size_t>(std::clamp(std::floor(moment), 0.0, 364.0));
    return std::string(DateList[day]);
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

double DayMoment(const SunYear& year, double dayOfYear, double longitudeDiff) {
    if (year.Repeats()) return dayOfYear + 0.5;
    double noon = dayOfYear + (12 - longitudeDiff / 15) / 24;
    noon += year.At(noon).EquationOfTime / 1440;
    return noon;
}

std::optional<double> Passes(const SunYear& year, double target, double from, double to) {
    const auto above = [&](double t) { return year.At(t).Declination >= target; };
    for (double a = from; a < to; a += 1) {
        double b = std::min(a + 1, to);
        const bool start = above(a);
        if (start == above(b)) continue;
        double lo = a;
        for (int i = 0; i < 60; ++i) {
            const double middle = 0.5 * (lo + b);
            (above(middle) == start ? lo : b) = middle;
        }
        return 0.5 * (lo + b);
    }
    return std::nullopt;
}

SunYear TableYear(DateSet dates, const std::vector<MonthDay>& chosen) {
    std::vector<SunValues> samples;
    samples.reserve(SolarTable.size());
    for (std::size_t d = 0; d < SolarTable.size(); ++d) {
        const SolarRow& row = SolarTable[(kFirstJanuaryRow + d) % SolarTable.size()];
        samples.push_back({row.Declination, row.EquationOfTime});
    }
    SunYear year(std::move(samples), 0.5, 1, 365, SunYear::Between::Linear);
    year.SetObliquity(kObliquity);
    if (dates == DateSet::Chosen) {
        for (const MonthDay day : chosen) {
            year.Lines.push_back(RowLine(day));
            year.Marks.push_back(RowMark(day));
        }
    } else {
        year.Lines = dates == DateSet::Zodiac ? ZodiacLines() : MonthLines();
        if (dates == DateSet::Zodiac) {
            year.Marks = ZodiacMarks(year);
        } else {
            for (int month = 1; month <= 12; ++month) year.Marks.push_back(RowMark({month, 1}));
        }
    }
    std::stable_sort(year.Marks.begin(), year.Marks.end(),
                     [](const DateMark& a, const DateMark& b) { return a.Moment < b.Moment; });
    for (const Solstice s : {year.Greatest(), year.Least()}) {
        year.SolsticeDays.push_back({DayLabel(s.Moment), s.Declination, s.Moment});
    }
    return year;
}

}  // namespace velmira::dial
