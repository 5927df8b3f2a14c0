#include "dial/Lit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmira::dial {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A direction this close to a boundary (the sine of its angle from the
// boundary's plane) counts as on its lit side: the sun on the horizon, a
// line drawn along the plate's edge.
constexpr double kSlack = 1e-12;

Vec3 Unit(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.E / length, v.N / length, v.U / length};
}

// The spans of both lists.
std::vector<Span> Both(const std::vector<Span>& a, const std::vector<Span>& b) {
    std::vector<Span> both;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double from = std::max(a[i].From, b[j].From), to = std::min(a[i].To, b[j].To);
        if (from <= to) both.push_back({from, to});
        (a[i].To < b[j].To ? i : j) += 1;
    }
    return both;
}

// Where one boundary keeps a circle, s·w >= floor: amplitude × cos(u -
// phase) >= -level.
std::vector<Span> Kept(const Circle& circle, const Vec3& w, Span range, double floor = 0) {
    const double p = Dot(circle.A, w), q = Dot(circle.B, w), level = Dot(circle.C, w) - floor + kSlack;
    const double amplitude = std::hypot(p, q);
    if (!(amplitude > 0)) return level >= 0 ? std::vector<Span>{range} : std::vector<Span>{};
    const double least = -level / amplitude;  // the cosine at the boundary
    if (least <= -1) return {range};
    if (least > 1) return {};
    const double phase = std::atan2(q, p), half = std::acos(least);
    std::vector<Span> kept;
    // The arcs phase ± half + 2 pi k that meet the range, in order.
    for (double centre = phase + kTwoPi * std::ceil((range.From - phase - half) / kTwoPi); centre - half <= range.To;
         centre += kTwoPi) {
        const double from = std::max(range.From, centre - half), to = std::min(range.To, centre + half);
        if (from <= to) kept.push_back({from, to});
    }
    return kept;
}

// The branch and bound of a curve's least margin.
class Search {
public:
    Search(const std::function<Vec3(double)>& curve, double speed, Span range, const std::vector<Vec3>& bounds)
        : curve_(curve), speed_(speed), bounds_(bounds), finest_((range.To - range.From) * 0x1p-20) {}

    std::vector<Span> Spans(Span range) {
        Step(range.From, Margin(range.From), range.To, Margin(range.To));
        return std::move(spans_);
    }

private:
    double Margin(double u) const {
        const Vec3 s = curve_(u);
        double least = std::numeric_limits<double>::infinity();
        for (const Vec3& w : bounds_) least = std::min(least, Dot(s, w));
        return least + kSlack;
    }

    void Step(double a, double ma, double b, double mb) {
        const double change = speed_ * (b - a);
        const bool lit = ma >= 0 && mb >= 0, dark = ma < 0 && mb < 0;
        if ((lit && ma + mb >= change) || (dark && ma + mb <= -change)) return Keep(a, b, lit);
        if (b - a <= finest_) {
            // Too short to tell more: lit or dark as its ends, else cut
            // where the margin changes sign.
            if (lit || dark) return Keep(a, b, lit);
            const double cut = Cut(ma >= 0 ? a : b, ma >= 0 ? b : a);
            return ma >= 0 ? Keep(a, cut, true) : Keep(cut, b, true);
        }
        const double m = 0.5 * (a + b), mm = Margin(m);
        Step(a, ma, m, mm);
        Step(m, mm, b, mb);
    }

    // The last parameter with a margin >= 0, from `lit` toward `dark`.
    double Cut(double lit, double dark) const {
        for (int i = 0; i < 60; ++i) {
            const double middle = 0.5 * (lit + dark);
            (Margin(middle) >= 0 ? lit : dark) = middle;
        }
        return lit;
    }

    void Keep(double a, double b, bool lit) {
        if (!lit) return;
        if (!spans_.empty() && spans_.back().To == a) {
            spans_.back().To = b;
        } else {
            spans_.push_back({a, b});
        }
    }

    const std::function<Vec3(double)>& curve_;
    double speed_;
    const std::vector<Vec3>& bounds_;
    double finest_;
    std::vector<Span> spans_;
};

}  // namespace

std::vector<Vec3> PlateBounds(const DialFrame& frame, const Plate& plate) {
    const double l = frame.Style();
    const Vec3 &n = frame.Normal(), &x = frame.XAxis(), &y = frame.YAxis();
    const double x0 = -plate.FootX, x1 = plate.Width - plate.FootX;
    const double y0 = -plate.FootY, y1 = plate.Height - plate.FootY;
    return {Unit(-l * x + -x0 * n), Unit(l * x + x1 * n), Unit(-l * y + -y0 * n), Unit(l * y + y1 * n)};
}

Vec3 Circle::At(double u) const { return std::cos(u) * A + std::sin(u) * B + C; }

std::vector<Span> LitSpans(const Circle& circle, Span range, const std::vector<Vec3>& bounds) {
    std::vector<Span> lit{range};
    for (const Vec3& w : bounds) lit = Both(lit, Kept(circle, w, range));
    return lit;
}

std::vector<Span> Between(const Circle& circle, Span range, const Vec3& w, double low, double high) {
    return Both(Kept(circle, w, range, low), Kept(circle, -1 * w, range, -high));
}

std::vector<Span> LitSpans(const std::function<Vec3(double)>& curve, double speed, Span range,
                           const std::vector<Vec3>& bounds) {
    return Search(curve, speed, range, bounds).Spans(range);
}

}  // namespace velmira::dial
