#pragma once
// Sunrise and sunset in local true solar time from the latitude and the
// declination: the southern mirror, the lower bounds of 1e-9 and the
// arctangent form of the hour angle of the geometric horizon.
namespace velmira {

struct SunEvents {
    double Latitude;      // mirrored (never negative) and bounded: at least 1e-9
    double Declination;   // the day's declination bounded to 1e-9, not mirrored
    bool Defined;         // the sun rises and sets
    double SunriseSolar;  // hours of local true solar time, when Defined
    double SunsetSolar;   // 24 - SunriseSolar, when Defined
};

// Raises a NumberError on a number that is not finite.
SunEvents ComputeSunEvents(double latitude, double declination);

// A local true solar time in hours as zone time: - LongitudeDiff / 15 (an
// hour per 15 degrees east of the zone meridian) + EquationOfTime / 60,
// evaluated left to right. Raises a NumberError when not finite.
double ZoneHours(double solarHours, double longitudeDiff, double equationOfTime);

}  // namespace velmira
