#include "dial/SunYear.h"

#include <algorithm>
#include <cmath>

namespace velmira::dial {

SunYear::SunYear(std::vector<SunValues> samples, double first, double step, double period, Between between)
    : samples_(std::move(samples)), first_(first), step_(step), period_(period), between_(between) {
    for (const SunValues& s : samples_) maxDeclination_ = std::max(maxDeclination_, std::fabs(s.Declination));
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

}  // namespace velmira::dial
