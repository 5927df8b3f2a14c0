#pragma once
// The window's table as the dial's tests reckon it on their own: a row a
// day from 1 January, each holding at its day's noon, a straight line to
// the next day's, the year running on from 31 December to 1 January.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/SolarTable.h"

namespace velmira::dial {

// The sun of the table's typical year at a moment (days since 1 January,
// 0 h): each row holds at its day's noon, a straight line to the next day's.
struct TableSun {
    std::vector<SolarRow> rows;  // from 1 January
    double maxDeclination = 0;

    TableSun() {
        const std::size_t first = static_cast<std::size_t>(FindSolarRow("01-GEN").Row - SolarTable.data());
        for (std::size_t d = 0; d < SolarTable.size(); ++d) {
            rows.push_back(SolarTable[(first + d) % SolarTable.size()]);
            maxDeclination = std::max(maxDeclination, std::fabs(rows.back().Declination));
        }
    }

    std::pair<double, double> At(double moment) const {
        const double k = moment - 0.5, whole = std::floor(k);
        const auto i = static_cast<std::size_t>(static_cast<long>(whole) % 365 + 365) % 365;
        const SolarRow &a = rows[i], &b = rows[(i + 1) % 365];
        const double f = k - whole;
        return {a.Declination + f * (b.Declination - a.Declination),
                a.EquationOfTime + f * (b.EquationOfTime - a.EquationOfTime)};
    }
};

}  // namespace velmira::dial
