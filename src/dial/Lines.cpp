#include "dial/Lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "dial/Lit.h"
#include "dial/Trace.h"

namespace velmira::dial {
namespace {

constexpr double kPi = std::numbers::pi, kRad = kPi / 180;
// The longest step of the parameter between two points of a day line, of
// the horizon and of the lines followed by the sun's azimuth at sunset or
// sunrise (radians); an hour line's is a 48th of the year's declinations,
// an analemma's a day, the substyle's a millimetre.
constexpr double kStep = 3.75 * kRad;

class Drawing {
public:
    Drawing(const DialRequest& r, const SunYear& year)
        : r_(r),
          year_(year),
          frame_(r.Latitude, r.Declination, r.Inclination, r.Style),
          sky_(r.Latitude),
          altitude_(r.Horizon == SunHorizon::Geometric ? 0 : -50.0 / 60),
          maxDeclination_(year.MaxDeclination()),
          plate_(PlateBounds(frame_, r.Board)),
          sunUp_(plate_) {
        sunUp_.push_back(kAboveHorizon);
    }

    std::vector<DialLine> Lines() {
        for (int f = 0; f < kFamilies; ++f) {
            if (r_.Families[f]) Family(static_cast<dial::Family>(f));
        }
        return std::move(out_);
    }

private:
    void Family(dial::Family family) {
        switch (family) {
            case Family::True: return TrueHours();
            case Family::Mean: return MeanHours();
            case Family::Italian:
                for (int k = 1; k <= 23; ++k) {
                    if (Chosen(k)) FromCrossing(family, k, Crossings(true), (15.0 * k - 360) * kRad);
                }
                return;
            case Family::Babylonian:
                for (int k = 1; k <= 23; ++k) {
                    if (Chosen(k)) FromCrossing(family, k, Crossings(false), 15.0 * k * kRad);
                }
                return;
            case Family::Temporary:
                for (int k = 0; k <= 12; ++k) {
                    if (Chosen(k)) TemporaryHour(k);
                }
                return;
            case Family::Date:
                for (const DayLine& line : year_.Lines) DayCurve(family, line.Label, line.Declination);
                return;
            case Family::Horizon: return HorizonLine();
            case Family::Equinoctial: return DayCurve(family, "equinoziale", 0);
            case Family::Substyle: return SubstyleLine();
            case Family::Noon: return NoonMark();
            case Family::Azimuth: return AzimuthLines();
            case Family::Altitude: return AltitudeLines();
            case Family::Sidereal:
                for (int k = 0; k <= 23; ++k) {
                    if (Chosen(k)) SiderealHour(k);
                }
                return;
        }
    }

    // Whether an hour line is among those asked for (--hours).
    bool Chosen(double hour) const { return hour >= r_.HourFrom && hour <= r_.HourTo; }

    // The shadow of a sun in `sun`'s direction, kept on the plate. Every
    // lit direction is in front of the plane (Lit.h) and casts its shadow
    // on the plate to within rounding.
    PlanePoint OnPlate(const Vec3& sun) const { return Clamped(frame_.Shadow(sun).value_or(PlanePoint{})); }

    PlanePoint Clamped(const PlanePoint& p) const {
        const Plate& b = r_.Board;
        return {std::clamp(p.X, -b.FootX, b.Width - b.FootX), std::clamp(p.Y, -b.FootY, b.Height - b.FootY)};
    }

    void Pieces(dial::Family family, const std::string& label, const std::vector<Span>& spans, const PointAt& at,
                Grid grid) {
        for (const Span& span : spans) {
            DialLine line{family, label, Tracer(at, r_.Spacing).Trace(span, grid)};
            DropRepeats(line.Points);
            if (line.Points.size() >= 2 && Length(line.Points) >= kShortest) out_.push_back(std::move(line));
        }
    }

    void OnCircle(dial::Family family, const std::string& label, const Circle& circle, Span range, Grid grid,
                  const std::vector<Vec3>& bounds) {
        Pieces(
            family, label, LitSpans(circle, range, bounds), [this, &circle](double u) { return OnPlate(circle.At(u)); },
            grid);
    }

    // The hour circle of an hour angle (degrees), by the declination:
    // cos d SunDirection(H, 0) + sin d Pole.
    Circle HourCircle(double hourAngle) const { return {SunDirection(hourAngle, 0, r_.Latitude), sky_.Pole, {}}; }

    void TrueHours() {
        const double d = maxDeclination_ * kRad;
        for (int m = 0; m < 24 * 60; m += r_.HourMinutes) {
            if (!Chosen(m / 60.0)) continue;
            OnCircle(Family::True, TrueHourLabel(m), HourCircle((m / 60.0 - 12) * 15), {-d, d}, {-d, d / 24}, sunUp_);
        }
    }

    // Where the sun's centre crosses the altitude of sunrise and sunset,
    // going down (west) or up (east), by its azimuth A from the south
    // toward the west, 0..pi: (-+cos h0 sin A, -cos h0 cos A, sin h0).
    Circle Crossings(bool setting) const {
        const double c = std::cos(altitude_ * kRad), s = std::sin(altitude_ * kRad);
        return {{0, -c, 0}, {setting ? -c : c, 0, 0}, {0, 0, s}};
    }

    Circle Turned(const Circle& circle, double by) const {
        return {sky_.Turn(circle.A, by), sky_.Turn(circle.B, by), sky_.Turn(circle.C, by)};
    }

    // The azimuths of those crossings on the days of the year's
    // declinations d: from the altitude formula (Meeus, eq. 13.6) at the
    // crossing, sin d = sin h0 sin phi - cos h0 cos phi cos A. Nothing where
    // the sun never crosses that altitude, and at a pole.
    std::optional<Span> CrossingRange() const {
        const double p = r_.Latitude * kRad, h = altitude_ * kRad, d = maxDeclination_ * kRad;
        const double across = std::cos(h) * std::cos(p), level = std::sin(h) * std::sin(p);
        if (!(across > 1e-9)) return std::nullopt;
        const double low = (level - std::sin(d)) / across, high = (level + std::sin(d)) / across;
        if (high < -1 || low > 1) return std::nullopt;
        return Span{std::acos(std::min(high, 1.0)), std::acos(std::max(low, -1.0))};
    }

    // Italian and Babylonian hours: the sunset or the sunrise turned by a
    // whole number of hours, so a circle of the sky as well.
    void FromCrossing(dial::Family family, int k, const Circle& crossings, double turn) {
        const std::optional<Span> range = CrossingRange();
        if (range) OnCircle(family, std::to_string(k), Turned(crossings, turn), *range, {0, kStep}, sunUp_);
    }

    // Temporary hour k: the hour angle -H0 + k H0 / 6. Its first and last
    // are the sunrise and the sunset, its sixth the noon line on the days
    // the sun sets; the others are the sunset turned by (k / 6 - 2) H0,
    // which turns as the sunset's azimuth does.
    void TemporaryHour(int k) {
        const std::optional<Span> range = CrossingRange();
        if (!range) return;
        const std::string label = std::to_string(k);
        if (k == 0 || k == 12) {
            return OnCircle(Family::Temporary, label, Crossings(k == 12), *range, {0, kStep}, sunUp_);
        }
        if (k == 6) {
            const Circle set = Crossings(true);
            const double from = std::asin(Dot(set.At(range->From), sky_.Pole));
            const double to = std::asin(Dot(set.At(range->To), sky_.Pole));
            const double d = maxDeclination_ * kRad;
            return OnCircle(Family::Temporary, label, HourCircle(0), {from, to}, {-d, d / 24}, sunUp_);
        }
        const double turn = k / 6.0 - 2;
        const Circle set = Crossings(true);
        const std::function<Vec3(double)> sun = [this, set, turn](double a) {
            const Vec3 s = set.At(a);
            return sky_.Turn(s, turn * sky_.HourAngle(s));
        };
        // The sunset moves at cos h0 a radian of A, and its hour angle at
        // most that over cos d, which the turn about the pole multiplies
        // back by cos d.
        const double speed = (1 + std::fabs(turn)) * std::cos(altitude_ * kRad);
        // Between sunrise and sunset (|H| <= H0) the sun stands at h0 or
        // higher: on the mathematical horizon it is up all along, and the
        // horizon is no boundary (near a pole the line hugs it).
        OnCurve(Family::Temporary, label, sun, speed, *range, {0, kStep}, altitude_ == 0 ? plate_ : sunUp_);
    }

    void OnCurve(dial::Family family, const std::string& label, const std::function<Vec3(double)>& sun, double speed,
                 Span range, Grid grid, const std::vector<Vec3>& bounds) {
        Pieces(
            family, label, LitSpans(sun, speed, range, bounds), [this, &sun](double u) { return OnPlate(sun(u)); },
            grid);
    }

    // The analemma of an hour of the zone's mean time: on each day the true
    // solar time is T + LongitudeDiff / 15 - EquationOfTime / 60.
    void MeanHours() {
        // Steps of a day; a repeating year's from the moment of its first
        // sample, since its straight lines between days bend there, a real
        // year's from its start, at 1 January at the hour.
        const auto start = [this](int t) { return year_.Repeats() ? year_.FirstSample() - t / 24.0 : 0.0; };
        // The sun turns by its declination's change and, on the hour
        // circle, by a quarter of a degree a minute of the equation of time.
        for (int t = 0; t < 24; ++t) {
            if (!Chosen(t)) continue;
            OnCurve(Family::Mean, std::to_string(t), MeanSun(t), MeanSpeed(), {start(t), start(t) + year_.Days()},
                    {start(t), 1}, sunUp_);
        }
    }

    // The sun at the hour t of the zone's mean time, by the day of the year.
    std::function<Vec3(double)> MeanSun(int t) const {
        return [this, t](double day) {
            const SunValues v = year_.At(day + t / 24.0);
            const double h = (t + r_.LongitudeDiff / 15 - v.EquationOfTime / 60 - 12) * 15;
            return SunDirection(h, v.Declination, r_.Latitude);
        };
    }

    // The sun turns by its declination's change and, on the hour circle, by
    // a quarter of a degree a minute of the equation of time.
    double MeanSpeed() const { return kRad * std::hypot(year_.MaxDeclinationRate(), 0.25 * year_.MaxEquationRate()); }

    // The noon mark: the noon line, and the analemma of the zone's mean noon
    // in two halves, from the day of the least declination (the winter
    // solstice) to that of the greatest (the summer one), and on to the
    // least again, as designers draw them apart.
    void NoonMark() {
        const double d = maxDeclination_ * kRad;
        OnCircle(Family::Noon, kNoonLine, HourCircle(0), {-d, d}, {-d, d / 24}, sunUp_);
        const double start = year_.Repeats() ? year_.FirstSample() - 0.5 : 0.0, days = year_.Days();
        double least = start, most = start;
        for (double day = start; day < start + days; day += 1) {
            const double declination = year_.At(day + 0.5).Declination;
            if (declination < year_.At(least + 0.5).Declination) least = day;
            if (declination > year_.At(most + 0.5).Declination) most = day;
        }
        const std::function<Vec3(double)> sun = MeanSun(12);
        const auto half = [&](const char* label, double from, double to) {
            if (to <= from) to += days;
            // A year that does not repeat ends where it ends: the half that
            // runs across 1 January is its two ends.
            if (year_.Repeats() || to <= start + days) {
                return OnCurve(Family::Noon, label, sun, MeanSpeed(), {from, to}, {from, 1}, sunUp_);
            }
            OnCurve(Family::Noon, label, sun, MeanSpeed(), {start, to - days}, {start, 1}, sunUp_);
            OnCurve(Family::Noon, label, sun, MeanSpeed(), {from, start + days}, {from, 1}, sunUp_);
        };
        half(kNoonRising, least, most);
        half(kNoonFalling, most, least);
    }

    // The path of the shadow over a day of constant declination d, by the
    // hour angle: cos d (cos H Meridian + sin H West) + sin d Pole.
    void DayCurve(dial::Family family, const std::string& label, double declination) {
        const double d = declination * kRad;
        const Circle day{std::cos(d) * sky_.Meridian, std::cos(d) * sky_.West, std::sin(d) * sky_.Pole};
        OnCircle(family, label, day, {-kPi, kPi}, {-kPi, kStep}, sunUp_);
    }

    // A circle of the sky kept to the band of the year's declinations,
    // where the sun is, and drawn where it is lit.
    void InTheSunsBand(dial::Family family, const std::string& label, const Circle& circle, Span range) {
        const double band = std::sin(maxDeclination_ * kRad);
        for (const Span& span : Between(circle, range, sky_.Pole, -band, band)) {
            OnCircle(family, label, circle, span, {range.From, kStep}, sunUp_);
        }
    }

    // The lines of equal azimuth A (from the south, positive toward the
    // west, as the gnomonists count it), every AzimuthStep degrees: the
    // vertical circle from the horizon to the zenith, by the altitude u,
    // cos u (-sin A, -cos A, 0) + sin u up. A great circle of the sky, so
    // a straight line on the plane.
    void AzimuthLines() {
        const int step = r_.AzimuthStep;
        for (int a = -180 + step; a <= 180; a += step) {
            const Vec3 toward{-std::sin(a * kRad), -std::cos(a * kRad), 0};
            InTheSunsBand(Family::Azimuth, std::to_string(a), {toward, kAboveHorizon, {}}, {0, kPi / 2});
        }
    }

    // The almucantars, lines of equal altitude h every AltitudeStep
    // degrees above the horizon: cos h (-sin a, -cos a, 0) + sin h up, by
    // the azimuth a; a small circle of the sky, a conic on the plane.
    void AltitudeLines() {
        const int step = r_.AltitudeStep;
        for (int h = step; h < 90; h += step) {
            const double c = std::cos(h * kRad), s = std::sin(h * kRad);
            InTheSunsBand(Family::Altitude, std::to_string(h), {{0, -c, 0}, {-c, 0, 0}, {0, 0, s}}, {-kPi, kPi});
        }
    }

    // Sidereal hour S: the sidereal time, the hour angle of the vernal
    // point, is H + alpha, so at S the sun stands where the ecliptic stands
    // then. By the sun's longitude lambda on it, cos lambda E1 + sin lambda
    // E2, with E1 the vernal point (hour angle 15 S, declination 0) and E2
    // the point of longitude 90 (right ascension 90, declination eps): a
    // great circle of the sky, a straight line on the plane (the ecliptic
    // in equatorial coordinates, Meeus, "Astronomical Algorithms", eq. 13.3
    // and 13.4 with beta = 0).
    void SiderealHour(int k) {
        const double t = 15.0 * k * kRad, eps = year_.Obliquity() * kRad;
        const Vec3 vernal = std::cos(t) * sky_.Meridian + std::sin(t) * sky_.West;
        const Vec3 solstice =
            std::cos(eps) * (std::sin(t) * sky_.Meridian + -std::cos(t) * sky_.West) + std::sin(eps) * sky_.Pole;
        // From the circle's lowest point, which is below the horizon, so that
        // no lit piece runs across the ends of its range.
        const double lowest = std::atan2(-solstice.U, -vernal.U);
        OnCircle(Family::Sidereal, std::to_string(k), {vernal, solstice, {}}, {lowest, lowest + 2 * kPi},
                 {lowest, kStep}, sunUp_);
    }

    // Where the plane meets the horizontal plane of the nodus: the shadows
    // of a sun on the horizon, at every azimuth a: (sin a, cos a, 0).
    void HorizonLine() {
        OnCircle(Family::Horizon, "orizzonte", {{0, 1, 0}, {1, 0, 0}, {}}, {0, 2 * kPi}, {0, kStep}, plate_);
    }

    // The line of the polar style's foot: through the centre and the foot
    // of the orthogonal style, t × direction, cut at the plate's edges. An
    // equatorial plane has none.
    void SubstyleLine() {
        const std::optional<PlanePoint> d = frame_.SubstyleDirection();
        if (!d) return;
        const Plate& b = r_.Board;
        const double reach = std::hypot(b.Width, b.Height) + std::hypot(b.FootX, b.FootY);
        Span on{-reach, reach};
        const auto cut = [&on](double along, double low, double high) {
            if (along == 0) {
                if (low > 0 || high < 0) on = {0, -1};
                return;
            }
            on = {std::max(on.From, std::min(low / along, high / along)),
                  std::min(on.To, std::max(low / along, high / along))};
        };
        cut(d->X, -b.FootX, b.Width - b.FootX);
        cut(d->Y, -b.FootY, b.Height - b.FootY);
        if (on.From >= on.To) return;
        Pieces(Family::Substyle, "sostilare", {on},
               [this, d](double t) {
                   return Clamped({t * d->X, t * d->Y});
               },
               {-reach, 1});
    }

    const DialRequest& r_;
    const SunYear& year_;
    DialFrame frame_;
    EquatorFrame sky_;
    double altitude_;
    double maxDeclination_;
    std::vector<Vec3> plate_;  // the plate's boundaries (Lit.h)
    std::vector<Vec3> sunUp_;  // and the horizon's
    std::vector<DialLine> out_;
};

}  // namespace

const char* FamilyName(Family family) {
    constexpr const char* kNames[kFamilies] = {"true",    "mean",     "italian",     "babylonian", "temporary",
                                               "date",    "horizon",  "equinoctial", "substyle",   "noon",
                                               "azimuth", "altitude", "sidereal"};
    return kNames[static_cast<int>(family)];
}

std::string TrueHourLabel(int minutes) {
    std::string label = std::to_string(minutes / 60);
    if (minutes % 60 != 0) label += ":" + std::to_string(minutes % 60);
    return label;
}

std::int64_t Micrometres(double mm) { return std::llround(mm * 1000); }

void DropRepeats(std::vector<PlanePoint>& points) {
    const auto same = [](PlanePoint a, PlanePoint b) {
        return Micrometres(a.X) == Micrometres(b.X) && Micrometres(a.Y) == Micrometres(b.Y);
    };
    std::size_t kept = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (!same(points[kept], points[k])) {
            points[++kept] = points[k];
        } else if (k + 1 == points.size()) {
            points[kept] = points[k];
        }
    }
    if (!points.empty()) points.resize(kept + 1);
}

std::vector<DialLine> DrawDial(const DialRequest& request, const SunYear& year) {
    return Drawing(request, year).Lines();
}

bool SunReachesPlane(const DialRequest& request, const SunYear& year) {
    // The day circles of the year's declinations, a quarter of a degree
    // apart and its two extremes: where one of them is lit above the
    // horizon and in front of the plane, the sun reaches it.
    const DialFrame frame(request.Latitude, request.Declination, request.Inclination, request.Style);
    const EquatorFrame sky(request.Latitude);
    const std::vector<Vec3> bounds{frame.Normal(), kAboveHorizon};
    const double most = year.MaxDeclination();
    const int steps = static_cast<int>(std::ceil(2 * most / 0.25));
    for (int k = 0; k <= steps; ++k) {
        const double d = std::min(most, -most + 0.25 * k) * kRad;
        const Circle day{std::cos(d) * sky.Meridian, std::cos(d) * sky.West, std::sin(d) * sky.Pole};
        // A span of a millionth of a radian is the sun grazing the plane or
        // the horizon (a plane facing the ground, lit by no sun above it).
        for (const Span& span : LitSpans(day, {-kPi, kPi}, bounds)) {
            if (span.To - span.From > 1e-6) return true;
        }
    }
    return false;
}

}  // namespace velmira::dial
