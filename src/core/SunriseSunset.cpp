#include "core/SunriseSunset.h"

#include <cmath>

#include "core/Angles.h"
#include "core/NumberError.h"

namespace velmira {

namespace {

// Declinations of magnitude 1e-9 or less count as 1e-9, north: the hour
// angle's tangent product is then never 0 (the program's own bound).
double Bounded(double declination) { return std::fabs(declination) > 1e-9 ? declination : 1e-9; }

}  // namespace

SunEvents ComputeSunEvents(double latitude, double declination) {
    const AngleConstants& angles = Angles();
    SunEvents events{latitude, declination, true, 0, 0};
    // Sunrise and sunset at latitude -phi with declination d are those at phi
    // with -d. The mirrored declination serves this computation only: the
    // record keeps the chosen day's, which a later press without a chosen day
    // works on again, whatever the sign of its latitude. (The live display
    // uses only the declination's magnitude, the same either way.)
    double mirrored = declination;
    if (events.Latitude < 0) {
        events.Latitude = Checked(-events.Latitude);
        mirrored = Checked(-mirrored);
    }
    mirrored = Bounded(mirrored);
    events.Declination = Bounded(events.Declination);
    if (!(std::fabs(events.Latitude) > 1e-9)) events.Latitude = 1e-9;
    const double t = Checked(std::tan(mirrored * angles.DegToRad));
    const double x = Checked((-std::tan(events.Latitude * angles.DegToRad)) * t);
    if (std::fabs(x) <= 1) {
        events.SunriseSolar = Checked(-std::atan(std::sqrt(1 - x * x) / x) * angles.RadToDeg / 15);
        if (mirrored < 0) events.SunriseSolar = Checked(12 + events.SunriseSolar);
        events.SunsetSolar = Checked(24 - events.SunriseSolar);
    } else {
        events.Defined = false;
    }
    return events;
}

double ZoneHours(double solarHours, double longitudeDiff, double equationOfTime) {
    return Checked(solarHours - longitudeDiff / 15 + equationOfTime / 60);
}

}  // namespace velmira
