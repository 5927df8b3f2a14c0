#pragma once
// The words and signs of the captions, decided once for every model: the
// window's press and moment, and the precise model's captions
// (platform/PreciseCaptions) for velmira --model ephemeris and velmira-cli.
#include <cmath>
#include <string>
#include <string_view>

#include "core/Format.h"

namespace velmira {

// Sunrise, transit or sunset that does not occur that day.
inline constexpr std::string_view kNoEventCaption = "NON DEF.";
// Hours counted from a sunrise or a sunset that does not occur.
inline constexpr std::string_view kNoHoursCaption = "NON DEFINITO";

// The declination (degrees) and the longitude correction (minutes of
// time): "+" above zero, "-" otherwise.
std::string SignedCaption(double value);
// The equation of time in minutes, true minus mean solar time: "-" below
// zero, "+" otherwise.
std::string EquationOfTimeCaption(double trueMinusMean);
// Sunrise, transit or sunset, in hours of zone time.
std::string EventCaption(double hours);
// Italian or Babylonian hours.
std::string CountedHoursCaption(double hours);
// Temporary hours, of the day or of the night.
std::string TemporaryHoursCaption(double hours, bool daytime);

// The same captions appended to a caption built in place.
void PutSignedCaption(CaptionText& out, double value);
void PutEquationOfTimeCaption(CaptionText& out, double trueMinusMean);
void PutEventCaption(CaptionText& out, double hours);
void PutCountedHoursCaption(CaptionText& out, double hours);
void PutTemporaryHoursCaption(CaptionText& out, double hours, bool daytime);

// Hours brought into the day, as the captions of times of day wrap them:
// the number shown beside such a caption.
inline double WithinDay(double hours) {
    const double days = hours / 24;
    // floor(days); for a positive value below 2^52 its truncation, which is
    // defined and exact there (cheaper than std::floor without SSE4.1's
    // rounding instruction). Zeros go to std::floor, which keeps their sign.
    constexpr double kExactWhole = 4503599627370496.0;  // 2^52
    const double whole =
        days > 0 && days < kExactWhole ? static_cast<double>(static_cast<long long>(days)) : std::floor(days);
    return hours - 24 * whole;
}

}  // namespace velmira
