#include "ephemeris/TimeScales.h"

#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>

#include "ephemeris/DeltaT.h"

namespace velmira::ephemeris {

namespace {
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTtMinusTai = 32.184;  // seconds, by definition of TT
constexpr int kFirstLeapSecondYear = 1972;
}  // namespace

std::optional<JulianDate> JulianFromCivil(std::chrono::year_month_day date, double hours) {
    if (!(hours >= 0 && hours < 24)) return std::nullopt;  // NaN fails too
    double mjd0 = 0, mjd = 0;
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    const auto day = static_cast<int>(static_cast<unsigned>(date.day()));
    if (eraCal2jd(static_cast<int>(date.year()), month, day, &mjd0, &mjd) != 0) return std::nullopt;
    return JulianDate{mjd0 + mjd, hours / 24};
}

std::optional<CivilTime> CivilFromJulian(JulianDate date) {
    int year = 0, month = 0, day = 0;
    double fraction = 0;
    if (!std::isfinite(date.Whole) || !std::isfinite(date.Part)) return std::nullopt;
    if (eraJd2cal(date.Whole, date.Part, &year, &month, &day, &fraction) != 0) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return CivilTime{ymd, fraction * 24};
}

std::optional<TimeScales> TimeScalesFromUtc(JulianDate utc) {
    const std::optional<CivilTime> civil = CivilFromJulian(utc);
    if (!civil) return std::nullopt;
    TimeScales t;
    t.Ut = utc;
    double taiMinusUtc = 0;
    const int year = static_cast<int>(civil->Date.year());
    const auto month = static_cast<int>(static_cast<unsigned>(civil->Date.month()));
    const int status = eraDat(year, month, static_cast<int>(static_cast<unsigned>(civil->Date.day())),
                              civil->Hours / 24, &taiMinusUtc);
    if (year >= kFirstLeapSecondYear && status == 0) {
        t.TtMinusUt = taiMinusUtc + kTtMinusTai;
        t.Source = DeltaTSource::LeapSeconds;
    } else {
        // Middle of the month, as the Canon's decimal year.
        const double y = year + (month - 0.5) / 12;
        t.TtMinusUt = DeltaTModel(y);
        t.Source = DeltaTSource::Model;
    }
    t.Tt = AddDays(utc, t.TtMinusUt / kSecondsPerDay);
    return t;
}

}  // namespace velmira::ephemeris
