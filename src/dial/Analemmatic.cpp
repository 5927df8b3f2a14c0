#include "dial/Analemmatic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dial/Trace.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

class Ground {
public:
    Ground(const AnalemmaticRequest& r, const SunYear& year)
        : r_(r),
          c_(r.Common),
          year_(year),
          phi_(c_.Latitude * kRad),
          m_(r.Major),
          horizon_(std::sin((c_.Horizon == SunHorizon::Geometric ? 0 : -50.0 / 60) * kRad)),
          least_(year.Least()),
          greatest_(year.Greatest()) {}

    AnalemmaticDial Draw() {
        if (Asked(Family::True)) HourPoints();
        if (Asked(Family::Mean)) MeanPaths();
        if (Asked(Family::Date)) DateScale();
        Construct();
        return std::move(out_);
    }

private:
    bool Asked(Family f) const { return c_.Families[static_cast<int>(f)]; }
    bool Chosen(double hour) const { return hour >= c_.HourFrom && hour <= c_.HourTo; }

    // The hour point of an hour angle (degrees).
    PlanePoint HourPoint(double hourAngle) const {
        return {m_ * std::sin(hourAngle * kRad), m_ * std::sin(phi_) * std::cos(hourAngle * kRad)};
    }
    // Where the gnomon stands on a day of that declination (degrees).
    double GnomonY(double declination) const { return m_ * std::tan(declination * kRad) * std::cos(phi_); }

    // The sine of the sun's altitude (Meeus, "Astronomical Algorithms",
    // eq. 13.6).
    double SinAltitude(double hourAngle, double declination) const {
        const double d = declination * kRad;
        return std::sin(phi_) * std::sin(d) + std::cos(phi_) * std::cos(d) * std::cos(hourAngle * kRad);
    }

    // Whether the sun is up at that hour angle on some day of the year: the
    // sine of the altitude, sin(phi) sin(d) + cos(phi) cos(H) cos(d) =
    // R cos(d - d0), at its greatest over the year's declinations.
    bool UpSomeDay(double hourAngle) const {
        const double a = std::sin(phi_), b = std::cos(phi_) * std::cos(hourAngle * kRad);
        const double top = std::atan2(a, b) / kRad;
        const double d = std::clamp(top, least_.Declination, greatest_.Declination);
        return SinAltitude(hourAngle, d) >= horizon_;
    }

    void HourPoints() {
        for (int m = 0; m < 24 * 60; m += c_.HourMinutes) {
            const double h = (m / 60.0 - 12) * 15;
            if (!Chosen(m / 60.0) || !UpSomeDay(h)) continue;
            out_.Lines.push_back({Family::True, TrueHourLabel(m), {HourPoint(h)}});
            reach_.push_back(h);
        }
    }

    // The hour angle of the zone's mean time t (hours) at a moment of the
    // year: true solar time is t + LongitudeDiff / 15 - EquationOfTime / 60.
    double MeanHourAngle(double t, double moment) const {
        return (t + c_.LongitudeDiff / 15 - year_.At(moment).EquationOfTime / 60 - 12) * 15;
    }

    // Each hour of the zone's mean time through the year, a day at a time
    // (from the table's rows, as its analemmas on a plane; from 0 h of 1
    // January at the hour on a real year), cut where the sun is down.
    void MeanPaths() {
        for (int t = 0; t < 24; ++t) {
            if (!Chosen(t)) continue;
            // A typical year closes on itself, from 31 December to 1 January.
            const double start = year_.Repeats() ? year_.FirstSample() : t / 24.0;
            const double end = start + year_.Days() - (year_.Repeats() ? 0 : 1);
            const auto up = [&](double moment) {
                return SinAltitude(MeanHourAngle(t, moment), year_.At(moment).Declination) - horizon_;
            };
            const PointAt at = [&](double moment) { return HourPoint(MeanHourAngle(t, moment)); };
            for (const Span& span : SampledSpans(up, start, end, 1)) {
                DialLine line{Family::Mean, std::to_string(t), Tracer(at, c_.Spacing).Trace(span, {start, 1})};
                DropRepeats(line.Points);
                if (line.Points.size() < 2 || Length(line.Points) < kShortest) continue;
                for (double moment = std::ceil(span.From - start) + start; moment <= span.To; moment += 1) {
                    meanReach_.push_back({MeanHourAngle(t, moment), year_.At(moment).Declination});
                }
                out_.Lines.push_back(std::move(line));
            }
        }
    }

    // Which side of the axis a mark is drawn on: the solstices on both, the
    // days of a rising declination to the west.
    ScaleMark::Side SideOf(double moment) const {
        const auto near = [&](double a) {
            double d = std::fabs(moment - a);
            if (year_.Repeats()) d = std::min(d, year_.Days() - d);
            return d < 0.5;
        };
        if (near(least_.Moment) || near(greatest_.Moment)) return ScaleMark::Side::Both;
        const bool rising = year_.At(moment + 0.25).Declination > year_.At(moment - 0.25).Declination;
        return rising ? ScaleMark::Side::West : ScaleMark::Side::East;
    }

    void DateScale() {
        for (const DateMark& mark : year_.Marks) {
            const double y = GnomonY(mark.Declination);
            out_.Lines.push_back({Family::Date, mark.Label, {{0, y}}});
            out_.Scale.push_back({mark.Label, y, SideOf(mark.Moment)});
        }
    }

    // What the gnomon needs: its shadow reaches a point when its height L
    // is at least M sin(h) / cos(d) = M (sin(phi) tan(d) + cos(phi) cos(H)),
    // which grows with d when phi > 0 (its derivative is M sin(phi) /
    // cos^2 d) and falls when phi < 0: at an hour point, largest at one of
    // the year's extreme declinations where the sun is up.
    void Construct() {
        AnalemmaticConstruction& k = out_.Construction;
        k.Major = m_;
        k.Minor = m_ * std::fabs(std::sin(phi_));
        k.NoonNorth = c_.Latitude >= 0;
        k.JuneY = GnomonY(greatest_.Declination);
        k.DecemberY = GnomonY(least_.Declination);
        if (r_.Today) k.TodayY = GnomonY(year_.At(*r_.Today).Declination);
        k.TodayLabel = r_.TodayLabel;
        const auto need = [&](double hourAngle, double declination) {
            const double s = SinAltitude(hourAngle, declination);
            return s > 0 ? m_ * s / std::cos(declination * kRad) : 0.0;
        };
        for (const double h : reach_) {
            k.LeastHeight = std::max({k.LeastHeight, need(h, least_.Declination), need(h, greatest_.Declination)});
        }
        for (const auto& [h, d] : meanReach_) k.LeastHeight = std::max(k.LeastHeight, need(h, d));
        k.GnomonHeight = r_.GnomonHeight;
        if (r_.GnomonHeight && k.LeastHeight > 0) k.LargestMajor = *r_.GnomonHeight * m_ / k.LeastHeight;
    }

    const AnalemmaticRequest& r_;
    const DialRequest& c_;
    const SunYear& year_;
    double phi_, m_;
    double horizon_;  // the sine of the altitude above which the sun is up
    Solstice least_, greatest_;
    std::vector<double> reach_;                         // the hour angles of the hour points
    std::vector<std::pair<double, double>> meanReach_;  // the mean-time points' hour angles and declinations
    AnalemmaticDial out_;
};

}  // namespace

AnalemmaticDial DrawAnalemmatic(const AnalemmaticRequest& request, const SunYear& year) {
    return Ground(request, year).Draw();
}

}  // namespace velmira::dial
