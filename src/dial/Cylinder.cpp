#include "dial/Cylinder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "dial/Trace.h"

namespace velmira::dial {
namespace {

constexpr double kPi = std::numbers::pi, kRad = kPi / 180;
// The default height's limit, in gnomons.
constexpr double kDeepest = 6;

// A curve's hour angle (degrees) on a day of a declination (degrees), or
// none (the temporary hours on a day without sunrise or sunset).
using HourOf = std::function<std::optional<double>(double)>;

class Cylinder {
public:
    Cylinder(const CylinderRequest& r, const SunYear& year)
        : r_(r),
          c_(r.Common),
          year_(year),
          phi_(c_.Latitude * kRad),
          horizon_(std::sin((c_.Horizon == SunHorizon::Geometric ? 0 : -50.0 / 60) * kRad)) {}

    CylinderDial Draw() {
        Curves();
        height_ = r_.Height ? *r_.Height : DefaultHeight();
        // The sun's altitude at the dial's foot.
        top_ = std::sin(std::atan(height_ / r_.Gnomon));
        for (const Curve& curve : curves_) Trace(curve);
        if (Asked(Family::Date)) DateLines();
        CylinderConstruction& k = out_.Construction;
        k = {r_.Gnomon, r_.Circumference,           r_.Circumference / kPi,
             height_,   X(year_.Greatest().Moment), X(year_.Least().Moment)};
        return std::move(out_);
    }

private:
    struct Curve {
        Family Of;
        std::string Label;
        HourOf Hour;
    };

    bool Asked(Family f) const { return c_.Families[static_cast<int>(f)]; }
    bool Chosen(double hour) const { return hour >= c_.HourFrom && hour <= c_.HourTo; }
    double X(double moment) const { return r_.Circumference * moment / year_.Days(); }

    void Curves() {
        if (Asked(Family::True)) {
            for (int m = 0; m <= 12 * 60; m += c_.HourMinutes) {
                if (!Chosen(m / 60.0) && !Chosen((24 * 60 - m) / 60.0)) continue;
                const std::string label = m == 12 * 60 ? "12"
                                          : m == 0     ? "0"
                                                       : TrueHourLabel(m) + "/" + TrueHourLabel(24 * 60 - m);
                const double h = (m / 60.0 - 12) * 15;
                curves_.push_back({Family::True, label, [h](double) { return h; }});
            }
        }
        if (Asked(Family::Temporary)) {
            for (int k = 1; k <= 6; ++k) {
                if (!Chosen(k) && !Chosen(12 - k)) continue;
                const std::string label = k == 6 ? "6" : std::to_string(k) + "/" + std::to_string(12 - k);
                curves_.push_back({Family::Temporary, label, [this, k](double d) -> std::optional<double> {
                                       const std::optional<double> set = Sunset(d);
                                       if (!set) return std::nullopt;
                                       return (k / 6.0 - 1) * *set;
                                   }});
            }
        }
    }

    // The cosine of the hour angle of sunset (Meeus, eq. 15.1).
    double SunsetCosine(double declination) const {
        const double d = declination * kRad;
        return (horizon_ - std::sin(phi_) * std::sin(d)) / (std::cos(phi_) * std::cos(d));
    }
    std::optional<double> Sunset(double declination) const {
        const double c = SunsetCosine(declination);
        if (!(c >= -1 && c <= 1)) return std::nullopt;
        return std::acos(c) / kRad;
    }

    // The sine of the sun's altitude on a curve at a moment (Meeus, eq. 13.6).
    std::optional<double> SinAltitude(const Curve& curve, double moment) const {
        const double declination = year_.At(moment).Declination;
        const std::optional<double> h = curve.Hour(declination);
        if (!h) return std::nullopt;
        const double d = declination * kRad;
        return std::sin(phi_) * std::sin(d) + std::cos(phi_) * std::cos(d) * std::cos(*h * kRad);
    }

    double Shadow(double sinAltitude) const {
        const double s = std::clamp(sinAltitude, -1.0, 1.0);
        return r_.Gnomon * s / std::sqrt(1 - s * s);
    }

    // The moment's step: a day, or a whole fraction of one where a day is
    // more than the spacing along the circumference; from the first sample
    // of a typical year, whose straight lines between days bend there.
    double Step() const {
        const double most = year_.Days() * c_.Spacing / r_.Circumference;
        return most >= 1 ? 1.0 : 1 / std::ceil(1 / most);
    }
    double GridOrigin() const { return year_.Repeats() ? year_.FirstSample() : 0; }

    double DefaultHeight() const {
        const double deepest = kDeepest * r_.Gnomon;
        double most = 0;
        for (const Curve& curve : curves_) {
            for (double t = 0; t <= year_.Days(); t += Step()) {
                const std::optional<double> s = SinAltitude(curve, t);
                if (s && *s > 0) most = std::max(most, std::min(Shadow(*s), deepest));
            }
        }
        // A sixth of the gnomon below the longest shadow, room for its label.
        return most > 0 ? std::ceil(most + r_.Gnomon / 6) : r_.Gnomon;
    }

    // The pieces of a curve where the sun is up and the shadow on the dial:
    // 0 <= sin h <= sin h(foot), and the day has a sunrise for the
    // temporary hours (1 - |cos H0| >= 0).
    void Trace(const Curve& curve) {
        const auto margin = [&](double t) {
            const std::optional<double> s = SinAltitude(curve, t);
            if (!s) return 1 - std::fabs(SunsetCosine(year_.At(t).Declination));
            return std::min(*s, top_ - *s);
        };
        const PointAt at = [&](double t) { return PlanePoint{X(t), Shadow(SinAltitude(curve, t).value_or(0))}; };
        for (const Span& span : SampledSpans(margin, 0, year_.Days(), Step())) {
            DialLine line{curve.Of, curve.Label, Tracer(at, c_.Spacing).Trace(span, {GridOrigin(), Step()})};
            DropRepeats(line.Points);
            if (line.Points.size() >= 2 && Length(line.Points) >= kShortest) out_.Lines.push_back(std::move(line));
        }
    }

    // The year's marks and the solstices, each once, in the order of the year.
    void DateLines() {
        std::vector<DateMark> marks = year_.Marks;
        for (const DateMark& solstice : year_.SolsticeDays) {
            const bool marked = std::any_of(marks.begin(), marks.end(), [&](const DateMark& m) {
                return std::fabs(m.Moment - solstice.Moment) < 0.5;
            });
            if (!marked) marks.push_back(solstice);
        }
        std::stable_sort(marks.begin(), marks.end(),
                         [](const DateMark& a, const DateMark& b) { return a.Moment < b.Moment; });
        for (const DateMark& mark : marks) {
            out_.Lines.push_back({Family::Date, mark.Label, {{X(mark.Moment), 0}, {X(mark.Moment), height_}}});
        }
    }

    const CylinderRequest& r_;
    const DialRequest& c_;
    const SunYear& year_;
    double phi_;
    double horizon_;  // the sine of the altitude of sunrise and sunset
    double height_ = 0, top_ = 1;
    std::vector<Curve> curves_;
    CylinderDial out_;
};

}  // namespace

CylinderDial DrawCylinder(const CylinderRequest& request, const SunYear& year) {
    return Cylinder(request, year).Draw();
}

}  // namespace velmira::dial
