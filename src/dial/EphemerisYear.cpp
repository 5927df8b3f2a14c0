// The one place where the dial calls the ephemeris.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "dial/Years.h"
#include "ephemeris/EquationOfTime.h"
#include "ephemeris/RiseTransitSet.h"
#include "ephemeris/TimeScales.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;
constexpr int kBefore = 2;  // samples before 1 January and after 31 December, for the cubic

struct Samples {
    std::vector<SunValues> values;
    std::vector<double> longitudes;  // the sun's apparent ecliptic longitude, degrees 0..360
};

// The apparent longitude from the right ascension and declination, with
// the mean obliquity of the date eps = 23.439291 - 0.0130042 T (Meeus,
// eq. 22.2 and 13.1).
double EclipticLongitude(const ephemeris::Sky& sky, double centuries) {
    const double eps = (23.439291 - 0.0130042 * centuries) * kRad;
    const double a = sky.RightAscension, d = sky.Declination;
    const double lambda = std::atan2(std::sin(a) * std::cos(eps) + std::tan(d) * std::sin(eps), std::cos(a)) / kRad;
    return lambda < 0 ? lambda + 360 : lambda;
}

std::optional<Samples> Sample(const ephemeris::JulianDate& start, int days) {
    Samples s;
    for (int k = -kBefore; k <= days + kBefore; ++k) {
        const ephemeris::JulianDate utc = ephemeris::AddDays(start, k);
        const std::optional<ephemeris::Sky> sky = ephemeris::SkyAtUtc(utc);
        if (!sky) return std::nullopt;
        // The ephemeris counts the equation of time as true minus mean.
        s.values.push_back({sky->Declination / kRad, -ephemeris::EquationOfTime(*sky, utc)});
        const double centuries = (utc.Whole - 2451545.0 + utc.Part) / 36525;
        s.longitudes.push_back(EclipticLongitude(*sky, centuries));
    }
    return s;
}

std::chrono::year_month_day NewYear(int year) { return std::chrono::year{year} / std::chrono::January / 1; }

std::string DateText(const ephemeris::JulianDate& firstJanuary, double days) {
    const std::optional<ephemeris::CivilTime> civil =
        ephemeris::CivilFromJulian(ephemeris::AddDays(firstJanuary, std::floor(days)));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(civil->Date.year()),
                  static_cast<unsigned>(civil->Date.month()), static_cast<unsigned>(civil->Date.day()));
    return text;
}

// The moment (days of the year) when the longitude passes `target`, by a
// straight line between the daily samples; nothing if not in the year.
std::optional<double> Entry(const Samples& s, double target, double days) {
    for (std::size_t k = 0; k + 1 < s.longitudes.size(); ++k) {
        double a = s.longitudes[k] - target, b = s.longitudes[k + 1] - target;
        a -= 360 * std::round(a / 360);
        b -= 360 * std::round(b / 360);
        if (!(a < 0 && b >= 0) || b - a > 10) continue;
        const double t = static_cast<double>(k) - kBefore + (-a / (b - a));
        if (t >= 0 && t < days) return t;
    }
    return std::nullopt;
}

std::vector<DayLine> ZodiacLines(const Samples& s, const SunYear& year, const ephemeris::JulianDate& start) {
    std::vector<DayLine> lines;
    for (int lambda = 90; lambda >= -90; lambda -= 30) {
        // The two entries of one declination: lambda and 180 - lambda.
        std::vector<double> when;
        for (const double target : {lambda < 0 ? lambda + 360.0 : lambda * 1.0, 180.0 - lambda}) {
            const std::optional<double> t = Entry(s, target, year.Days());
            if (t && (when.empty() || std::fabs(when[0] - *t) > 1)) when.push_back(*t);
        }
        if (when.empty()) continue;
        if (when.size() == 2 && when[1] < when[0]) std::swap(when[0], when[1]);
        std::string label;
        double declination = 0;
        for (const double t : when) {
            if (!label.empty()) label += '/';
            label += DateText(start, t);
            declination += year.At(t).Declination / static_cast<double>(when.size());
        }
        lines.push_back({label, declination});
    }
    return lines;
}

// The entries into the signs one by one, in the order of the signs from
// Aries, labelled with their dates.
std::vector<DateMark> ZodiacMarks(const Samples& s, const SunYear& year, const ephemeris::JulianDate& start) {
    std::vector<DateMark> marks;
    for (int k = 0; k < 12; ++k) {
        const std::optional<double> t = Entry(s, 30.0 * k, year.Days());
        if (t) marks.push_back({DateText(start, *t), year.At(*t).Declination, *t});
    }
    return marks;
}

// The days of the chosen set (0 for 1 January): the chosen ones, or the
// first of each month.
std::vector<int> DaysOf(const SunYear& year, DateSet dates, const std::vector<MonthDay>& chosen) {
    const int leap = year.Days() > 365 ? 1 : 0;
    const int lengths[12] = {31, 28 + leap, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto dayOfYear = [&lengths](MonthDay d) {
        int day = d.Day - 1;
        for (int month = 1; month < d.Month; ++month) day += lengths[month - 1];
        return day;
    };
    std::vector<int> days;
    if (dates == DateSet::Chosen) {
        for (const MonthDay d : chosen) days.push_back(dayOfYear(d));
    } else {
        for (int month = 1; month <= 12; ++month) days.push_back(dayOfYear({month, 1}));
    }
    return days;
}

}  // namespace

std::optional<SunYear> EphemerisYear(const EphemerisPlace& place, DateSet dates, const std::vector<MonthDay>& chosen) {
    const std::optional<ephemeris::JulianDate> midnight = ephemeris::JulianFromCivil(NewYear(place.Year), 0);
    const std::optional<ephemeris::JulianDate> next = ephemeris::JulianFromCivil(NewYear(place.Year + 1), 0);
    if (!midnight || !next) return std::nullopt;
    const int days = static_cast<int>(std::lround(ephemeris::DaysBetween(*midnight, *next)));
    // 0 h of 1 January in the zone's standard time.
    const ephemeris::JulianDate start = ephemeris::AddDays(*midnight, -place.StandardOffsetSeconds / 86400);
    const std::optional<Samples> s = Sample(start, days);
    if (!s) return std::nullopt;
    SunYear year(s->values, -kBefore, 1, 0, SunYear::Between::Cubic);
    year.SetDays(days);
    const double longitudeDiff = place.Longitude - place.StandardOffsetSeconds / 240;
    // The mean obliquity of the date at the middle of the year (Meeus, eq. 22.2).
    const double middle = (midnight->Whole - 2451545.0 + midnight->Part + days / 2.0) / 36525;
    year.SetObliquity(23.439291 - 0.0130042 * middle);
    if (dates == DateSet::Zodiac) {
        year.Lines = ZodiacLines(*s, year, *midnight);
        year.Marks = ZodiacMarks(*s, year, *midnight);
    } else {
        // Each day at its transit: local true noon in the zone's mean time.
        for (const int day : DaysOf(year, dates, chosen)) {
            const double moment = DayMoment(year, day, longitudeDiff);
            const std::string label = DateText(*midnight, day);
            year.Lines.push_back({label, year.At(moment).Declination});
            year.Marks.push_back({label, year.At(moment).Declination, moment});
        }
    }
    std::stable_sort(year.Marks.begin(), year.Marks.end(),
                     [](const DateMark& a, const DateMark& b) { return a.Moment < b.Moment; });
    for (const Solstice solstice : {year.Greatest(), year.Least()}) {
        year.SolsticeDays.push_back({DateText(*midnight, solstice.Moment), solstice.Declination, solstice.Moment});
    }
    return year;
}

}  // namespace velmira::dial
