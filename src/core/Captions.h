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
inline double WithinDay(double hours) { return hours - 24 * std::floor(hours / 24); }

}  // namespace velmira
