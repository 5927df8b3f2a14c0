#include "ephemeris/RiseTransitSet.h"

#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>

#include "ephemeris/EquationOfTime.h"
#include "ephemeris/SkyTrack.h"

namespace velmira::ephemeris {

namespace {

constexpr double kArcsecToRad = ERFA_DAS2R;
constexpr double kRefraction = 34 * 60 * kArcsecToRad;  // 34', horizontal refraction
constexpr double kSemidiameterAt1Au = 959.63 * kArcsecToRad;
// Days: 1e-12 day is 0.09 microseconds, far below the second of the
// captions and near the resolution of a Julian date's fraction.
constexpr double kTolerance = 1e-12;
// The rate of the sun's hour angle, radians a day: a turn a solar day, give
// or take the change of the equation of time (under 30 s a day).
constexpr double kHourAngleRate = ERFA_D2PI;

bool OnGlobe(const Place& p) { return std::isfinite(p.Longitude) && p.Latitude >= -90 && p.Latitude <= 90; }

// The sky at `offset` days from `base` (UT), read from the track; the date
// is in range whenever the base is, as offsets stay within two days.
Sky SkyAtOffset(SkyTrack& track, JulianDate base, double offset) { return *track.AtUtc(AddDays(base, offset)); }

// The sun's altitude at a place, as the day's searches need it: the
// latitude's sine and cosine taken once.
struct Observer {
    explicit Observer(const Place& p)
        : place(p), sinLatitude(std::sin(p.Latitude * ERFA_DD2R)), cosLatitude(std::cos(p.Latitude * ERFA_DD2R)) {}
    Place place;
    double sinLatitude, cosLatitude;

    // sin h = sin phi sin delta + cos phi cos delta cos H (Explanatory
    // Supplement, 3rd ed., section 7.1.2), clamped against rounding.
    double AltitudeOf(const Sky& sky) const {
        const double s = sinLatitude * std::sin(sky.Declination) +
                         cosLatitude * std::cos(sky.Declination) * std::cos(HourAngle(sky, place));
        return std::asin(std::fmax(-1.0, std::fmin(1.0, s)));
    }
};

// A function's value and slope at a point.
struct Slope {
    double Value = 0;
    double Rate = 0;
};

// The root of f on the bracket [a, b] (f(a) and f(b) of opposite signs, or
// one of them 0), from the first guess x, by Newton's iteration with the
// value and slope of f(x), kept inside the bracket by a bisection whenever
// a step would leave it (the safeguarded Newton's method of Press et al.,
// "Numerical Recipes", 3rd ed., section 9.4), to `tolerance`.
template <typename F>
double SafeNewton(F f, double a, double b, double fa, double x, double tolerance) {
    if (!(x > a && x < b)) x = 0.5 * (a + b);
    const bool risingAtA = fa < 0;  // f goes from below 0 at a to above at b
    for (int iteration = 0; iteration < 100; ++iteration) {
        const Slope at = f(x);
        const double fx = at.Value;
        if (fx == 0) return x;
        if ((fx < 0) == risingAtA)
            a = x;
        else
            b = x;
        const double d = at.Rate;
        double next = d != 0 ? x - fx / d : 0.5 * (a + b);
        if (!(next > a && next < b)) next = 0.5 * (a + b);
        const double step = std::fabs(next - x);
        x = next;
        if (step < tolerance || b - a < tolerance) return x;
    }
    return x;
}

}  // namespace

double EventAltitude(Horizon horizon, double distance) {
    if (horizon == Horizon::Geometric) return 0;
    return -(kRefraction + kSemidiameterAt1Au / distance);
}

std::optional<Sky> SkyAtUtc(JulianDate utc) {
    const std::optional<TimeScales> t = TimeScalesFromUtc(utc);
    if (!t) return std::nullopt;
    return SkyAt(*t);
}

std::optional<SunInstants> SunInstantsOn(std::chrono::year_month_day date, const Place& place, Horizon horizon) {
    const std::optional<JulianDate> midnight = JulianFromCivil(date, 0);
    if (!midnight) return std::nullopt;
    return SunInstantsOfDay(*midnight, place, horizon);
}

std::optional<SunInstants> SunInstantsOfDay(JulianDate midnight, const Place& place, Horizon horizon) {
    if (!OnGlobe(place)) return std::nullopt;
    // The day and the next: both ends of the search must be in the calendar.
    if (!TimeScalesFromUtc(AddDays(midnight, -1)) || !TimeScalesFromUtc(AddDays(midnight, 2))) return std::nullopt;
    SkyTrack& track = SharedSkyTrack();
    const Observer observer(place);

    // Transit: t <- t - H / (2 pi per day), from local mean noon; each step
    // gains some three digits.
    double transit = 0.5 - place.Longitude / 360;
    Sky atTransit = SkyAtOffset(track, midnight, transit);
    for (int i = 0; i < 12; ++i) {
        const double step = HourAngle(atTransit, place) / kHourAngleRate;
        transit -= step;
        atTransit = SkyAtOffset(track, midnight, transit);
        if (std::fabs(step) < kTolerance) break;
    }

    SunInstants events;
    events.Transit = AddDays(midnight, transit);
    events.Declination = atTransit.Declination * ERFA_DR2D;
    events.EquationOfTime = EquationOfTime(atTransit, events.Transit);
    events.SiderealTime = eraAnp(atTransit.SiderealTime + place.Longitude * ERFA_DD2R) * (24 / ERFA_D2PI);

    // Altitude above the event's h0 (the semidiameter taken at each instant).
    auto above = [&](double offset) {
        const Sky sky = SkyAtOffset(track, midnight, offset);
        return observer.AltitudeOf(sky) - EventAltitude(horizon, sky.Distance);
    };
    const double h0 = EventAltitude(horizon, atTransit.Distance);
    const double atNoon = observer.AltitudeOf(atTransit) - h0;
    if (atNoon < 0) return events;  // below h0 even at noon: polar night
    const double before = transit - 0.5, after = transit + 0.5;
    const double atBefore = above(before), atAfter = above(after);

    // The altitude above h0 and its slope: dh/dt = -cos phi cos delta sin H
    // / cos h x dH/dt, the declination held (its change moves the root by
    // far less than the step).
    auto slope = [&](double offset) {
        const Sky sky = SkyAtOffset(track, midnight, offset);
        const double h = observer.AltitudeOf(sky);
        const double rate = -observer.cosLatitude * std::cos(sky.Declination) * std::sin(HourAngle(sky, place)) /
                            std::cos(h) * kHourAngleRate;
        return Slope{h - EventAltitude(horizon, sky.Distance), rate};
    };
    // The first guess: the hour angle of h0 for the declination at noon,
    // cos H0 = (sin h0 - sin phi sin delta) / (cos phi cos delta) (Meeus,
    // "Astronomical Algorithms", 2nd ed., formula 15.1).
    const double cosH0 = (std::sin(h0) - observer.sinLatitude * std::sin(atTransit.Declination)) /
                         (observer.cosLatitude * std::cos(atTransit.Declination));
    const double halfArc = std::acos(std::fmax(-1.0, std::fmin(1.0, cosH0))) / kHourAngleRate;
    if (atBefore < 0) {
        events.Rise = AddDays(midnight, SafeNewton(slope, before, transit, atBefore, transit - halfArc, kTolerance));
    }
    if (atAfter < 0) {
        events.Set = AddDays(midnight, SafeNewton(slope, transit, after, atNoon, transit + halfArc, kTolerance));
    }
    events.AboveAllDay = !events.Rise && !events.Set;
    return events;
}

std::optional<SunInstants> DayEvents::Of(JulianDate midnight) {
    // One form of each midnight (x.5 days, exact), so that the events do
    // not depend on the split of the date that asked first.
    const double key = midnight.Whole + midnight.Part;
    for (std::size_t i = 0; i < count_; ++i) {
        if (held_[i].Midnight == key) return held_[i].Events;
    }
    Held& day = held_[next_];
    day.Midnight = key;
    day.Events = SunInstantsOfDay(JulianDate{key, 0}, place_, horizon_);
    next_ = (next_ + 1) % kHeld;
    if (count_ < kHeld) ++count_;
    return day.Events;
}

}  // namespace velmira::ephemeris
