#include "cli/Decimals.h"

#include <algorithm>
#include <cstdint>

namespace velmira::cli {

std::string DecimalText(Decimal value, int decimals) {
    decimals = std::max(decimals, value.decimals);
    const std::int64_t scaled = ScaledTo(value, decimals);
    // Within 10^18 in magnitude, so its negation is too.
    std::string digits = std::to_string(scaled < 0 ? -scaled : scaled);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, 1, '.');
    return scaled < 0 ? "-" + digits : digits;
}

std::string ShortDecimalText(Decimal value) {
    while (value.decimals > 0 && value.scaled % 10 == 0) {
        value.scaled /= 10;
        --value.decimals;
    }
    return DecimalText(value, value.decimals);
}

}  // namespace velmira::cli
