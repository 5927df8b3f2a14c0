#include "dial/SunYear.h"

#include <algorithm>
#include <cmath>

namespace velmira::dial {

SunYear::SunYear(std::vector<SunValues> samples, double first, double step, double period, Between between)
    : samples_(std::move(samples)), first_(first), step_(step), period_(period), between_(between) {
    for (const SunValues& s : samples_) maxDeclination_ = std::max(maxDeclination_, std::fabs(s.Declination));
    // The largest step between two samples (the last and the first of a
    // year that repeats itself among them).
    const std::size_t n = samples_.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k + 1 == n && period_ <= 0) break;
        const SunValues &a = samples_[k], &b = samples_[(k + 1) % n];
        maxRate_.Declination = std::max(maxRate_.Declination, std::fabs(b.Declination - a.Declination));
        maxRate_.EquationOfTime = std::max(maxRate_.EquationOfTime, std::fabs(b.EquationOfTime - a.EquationOfTime));
    }
    // Straight lines change at their steps' rate. The cubic's derivative is
    // sum w'_m(p) (f_m - f_1) (its weights w_m sum to 1), and on 0 <= p <= 1
    // |w'_0| <= 1/3, |w'_2| <= 7/6 and |w'_3| <= 1/3, with |f_0 - f_1| and
    // |f_2 - f_1| at most one step and |f_3 - f_1| two: 13/6 of a step.
    const double bound = (between_ == Between::Linear ? 1.0 : 13.0 / 6) / step_;
    maxRate_ = {maxRate_.Declination * bound, maxRate_.EquationOfTime * bound};
}

SunValues SunYear::At(double days) const {
    const double n = static_cast<double>(samples_.size());
    double k = (days - first_) / step_;
    if (period_ > 0) k -= n * std::floor(k / n);
    if (between_ == Between::Linear) {
        // Periodic: the last sample runs on to the first.
        const double whole = std::min(std::floor(k), n - 1);
        const auto i = static_cast<std::size_t>(whole);
        const std::size_t j = period_ > 0 ? (i + 1) % samples_.size() : std::min(i + 1, samples_.size() - 1);
        const double f = k - whole;
        return {samples_[i].Declination + f * (samples_[j].Declination - samples_[i].Declination),
                samples_[i].EquationOfTime + f * (samples_[j].EquationOfTime - samples_[i].EquationOfTime)};
    }
    // Four-point Lagrange interpolation through the samples around k
    // (Abramowitz and Stegun, "Handbook of Mathematical Functions", 25.2.13).
    const double whole = std::clamp(std::floor(k), 1.0, n - 3);
    const auto i = static_cast<std::size_t>(whole);
    const double p = k - whole;
    const double w[4] = {-p * (p - 1) * (p - 2) / 6, (p + 1) * (p - 1) * (p - 2) / 2, -(p + 1) * p * (p - 2) / 2,
                         (p + 1) * p * (p - 1) / 6};
    SunValues v{0, 0};
    for (std::size_t m = 0; m < 4; ++m) {
        v.Declination += w[m] * samples_[i - 1 + m].Declination;
        v.EquationOfTime += w[m] * samples_[i - 1 + m].EquationOfTime;
    }
    return v;
}

Solstice SunYear::Least() const { return Extreme(-1); }
Solstice SunYear::Greatest() const { return Extreme(1); }

Solstice SunYear::Extreme(double sign) const {
    // The sample of the extreme, then the top of the values between its
    // neighbours, by golden-section search (the values are unimodal there:
    // straight lines meeting at the sample, or the cubic's smooth top).
    std::size_t best = 0;
    for (std::size_t k = 1; k < samples_.size(); ++k) {
        if (sign * samples_[k].Declination > sign * samples_[best].Declination) best = k;
    }
    const double at = first_ + step_ * static_cast<double>(best);
    const auto value = [this, sign](double t) { return sign * At(t).Declination; };
    double a = at - step_, b = at + step_;
    constexpr double kGolden = 0.6180339887498949;
    for (int i = 0; i < 80; ++i) {
        const double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
        if (value(c) >= value(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    double moment = 0.5 * (a + b);
    if (value(at) >= value(moment)) moment = at;
    if (period_ > 0) moment -= period_ * std::floor(moment / period_);
    return {moment, At(moment).Declination};
}

}  // namespace velmira::dial
