#include "dial/Lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace velmira::dial {
namespace {

using PointAt = std::function<std::optional<PlanePoint>(double)>;

// Walks a line given by a parameter, keeping the pieces where it has a
// point: consecutive points at most `spacing` apart, the ends of each piece
// found by bisection, so every point is a point of the line itself.
class Walker {
public:
    Walker(PointAt at, double spacing, std::vector<DialLine>& out, Family family, std::string label)
        : at_(std::move(at)), spacing_(spacing), out_(out), piece_{family, std::move(label), {}} {}

    // From u0 to u1, looking at least every maxStep for the line.
    void Run(double u0, double u1, double maxStep) {
        double u = u0;
        std::optional<PlanePoint> p = at_(u0);
        if (p) Start(*p);
        while (u < u1) {
            const double next = std::min(u + maxStep, u1);
            const std::optional<PlanePoint> q = at_(next);
            if (p && q) {
                Fill(u, *p, next, *q, 0);
            } else if (p) {
                const double e = Edge(u, next);
                Fill(u, *p, e, *at_(e), 0);
                Close();
            } else if (q) {
                const double e = Edge(next, u);
                Start(*at_(e));
                Fill(e, *at_(e), next, *q, 0);
            }
            u = next;
            p = q;
        }
        Close();
    }

private:
    // The last parameter with a point, from `good` toward `bad`.
    double Edge(double good, double bad) const {
        for (int i = 0; i < 60; ++i) {
            const double middle = 0.5 * (good + bad);
            (at_(middle) ? good : bad) = middle;
        }
        return good;
    }

    void Start(const PlanePoint& p) { piece_.Points.assign(1, p); }

    void Close() {
        if (piece_.Points.size() >= 2) out_.push_back(piece_);
        piece_.Points.clear();
    }

    // Adds the points after a (whose point is already in) up to b.
    void Fill(double a, const PlanePoint& pa, double b, const PlanePoint& pb, int depth) {
        if (std::hypot(pb.X - pa.X, pb.Y - pa.Y) <= spacing_ || depth > 48) {
            piece_.Points.push_back(pb);
            return;
        }
        const double m = 0.5 * (a + b);
        if (const std::optional<PlanePoint> pm = at_(m)) {
            Fill(a, pa, m, *pm, depth + 1);
            Fill(m, *pm, b, pb, depth + 1);
            return;
        }
        // A gap between two points of the line: close the piece before it
        // and start another after it.
        const double e1 = Edge(a, m), e2 = Edge(b, m);
        Fill(a, pa, e1, *at_(e1), depth + 1);
        Close();
        Start(*at_(e2));
        Fill(e2, *at_(e2), b, pb, depth + 1);
    }

    PointAt at_;
    double spacing_;
    std::vector<DialLine>& out_;
    DialLine piece_;
};

class Drawing {
public:
    Drawing(const DialRequest& r, const SunYear& year)
        : r_(r),
          year_(year),
          frame_(r.Latitude, r.Declination, r.Inclination, r.Style),
          altitude_(r.Horizon == SunHorizon::Geometric ? 0 : -50.0 / 60),
          maxDeclination_(year.MaxDeclination()) {}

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
                for (int k = 1; k <= 23; ++k) FromHorizon(family, k, [k](double h0) { return h0 + 15.0 * k - 360; });
                return;
            case Family::Babylonian:
                for (int k = 1; k <= 23; ++k) FromHorizon(family, k, [k](double h0) { return -h0 + 15.0 * k; });
                return;
            case Family::Temporary:
                for (int k = 0; k <= 12; ++k) FromHorizon(family, k, [k](double h0) { return -h0 + k * h0 / 6; });
                return;
            case Family::Date:
                for (const DayLine& line : year_.Lines) DayCurve(family, line.Label, line.Declination);
                return;
            case Family::Horizon: return HorizonLine();
            case Family::Equinoctial: return DayCurve(family, "equinoziale", 0);
            case Family::Substyle: return SubstyleLine();
        }
    }

    // The shadow of a sun in `sun`'s direction, when the sun is up (or
    // `anyAltitude`), in front of the plane, and the shadow on the plate.
    std::optional<PlanePoint> Shadow(const Vec3& sun, bool anyAltitude = false) const {
        // The sun on the horizon counts as up: the lines of sunrise and
        // sunset lie there.
        if (!anyAltitude && sun.U < -1e-12) return std::nullopt;
        return OnPlate(frame_.Shadow(sun));
    }

    std::optional<PlanePoint> OnPlate(std::optional<PlanePoint> p) const {
        if (!p) return p;
        const Plate& b = r_.Board;
        if (p->X < -b.FootX || p->X > b.Width - b.FootX || p->Y < -b.FootY || p->Y > b.Height - b.FootY) {
            return std::nullopt;
        }
        return p;
    }

    void Walk(dial::Family family, std::string label, PointAt at, double u0, double u1, double step) {
        Walker(std::move(at), r_.Spacing, out_, family, std::move(label)).Run(u0, u1, step);
    }

    // An hour line: the hour angle as a function of the declination, over
    // the declinations of the year.
    void HourLine(dial::Family family, std::string label, std::function<std::optional<double>(double)> hourAngle) {
        const double phi = r_.Latitude;
        Walk(
            family, std::move(label),
            [this, phi, hourAngle](double d) -> std::optional<PlanePoint> {
                const std::optional<double> h = hourAngle(d);
                if (!h) return std::nullopt;
                return Shadow(SunDirection(*h, d, phi));
            },
            -maxDeclination_, maxDeclination_, maxDeclination_ / 24);
    }

    void TrueHours() {
        for (int m = 0; m < 24 * 60; m += r_.HourMinutes) {
            std::string label = std::to_string(m / 60);
            if (m % 60 != 0) {
                label += ':';
                label += std::to_string(m % 60);
            }
            const double h = (m / 60.0 - 12) * 15;
            HourLine(Family::True, label, [h](double) { return h; });
        }
    }

    // Hours counted from sunrise or sunset: the hour angle from the
    // setting hour angle of the day.
    template <class FromSetting>
    void FromHorizon(dial::Family family, int k, FromSetting fromSetting) {
        const double phi = r_.Latitude, altitude = altitude_;
        HourLine(family, std::to_string(k), [=](double d) -> std::optional<double> {
            const std::optional<double> h0 = SettingHourAngle(d, phi, altitude);
            if (!h0) return std::nullopt;
            return fromSetting(*h0);
        });
    }

    // The analemma of an hour of the zone's mean time: on each day the true
    // solar time is T + LongitudeDiff / 15 - EquationOfTime / 60.
    void MeanHours() {
        // Steps of a day; a repeating year's from the moment of its first
        // sample, since its straight lines between days bend there, a real
        // year's from its start, at 1 January at the hour.
        const auto start = [this](int t) { return year_.Repeats() ? year_.FirstSample() - t / 24.0 : 0.0; };
        for (int t = 0; t < 24; ++t) {
            Walk(
                Family::Mean, std::to_string(t),
                [this, t](double day) -> std::optional<PlanePoint> {
                    const SunValues v = year_.At(day + t / 24.0);
                    const double h = (t + r_.LongitudeDiff / 15 - v.EquationOfTime / 60 - 12) * 15;
                    return Shadow(SunDirection(h, v.Declination, r_.Latitude));
                },
                start(t), start(t) + year_.Days(), 1);
        }
    }

    // The path of the shadow over a day of constant declination.
    void DayCurve(dial::Family family, std::string label, double declination) {
        Walk(
            family, std::move(label),
            [this, declination](double h) { return Shadow(SunDirection(h, declination, r_.Latitude)); }, -180, 180,
            3.75);
    }

    // Where the plane meets the horizontal plane of the nodus: the shadows
    // of a sun on the horizon, at every azimuth.
    void HorizonLine() {
        constexpr double kRad = 3.14159265358979323846 / 180;
        Walk(
            Family::Horizon, "orizzonte",
            [this](double a) {
                return Shadow({std::sin(a * kRad), std::cos(a * kRad), 0}, true);
            },
            0, 360, 3.75);
    }

    // The line of the polar style's foot: through the centre and the foot
    // of the orthogonal style.
    void SubstyleLine() {
        const PlanePoint d = frame_.SubstyleDirection();
        const Plate& b = r_.Board;
        const double reach = std::hypot(b.Width, b.Height) + std::hypot(b.FootX, b.FootY);
        Walk(
            Family::Substyle, "sostilare",
            [this, d](double t) {
                return OnPlate(PlanePoint{t * d.X, t * d.Y});
            },
            -reach, reach, 1);
    }

    const DialRequest& r_;
    const SunYear& year_;
    DialFrame frame_;
    double altitude_;
    double maxDeclination_;
    std::vector<DialLine> out_;
};

}  // namespace

const char* FamilyName(Family family) {
    constexpr const char* kNames[kFamilies] = {"true", "mean",    "italian",     "babylonian", "temporary",
                                               "date", "horizon", "equinoctial", "substyle"};
    return kNames[static_cast<int>(family)];
}

std::vector<DialLine> DrawDial(const DialRequest& request, const SunYear& year) {
    return Drawing(request, year).Lines();
}

}  // namespace velmira::dial
