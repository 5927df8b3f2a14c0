#include "cli/Grids.h"

#include <algorithm>

#include "core/Format.h"

namespace velmira::cli {

int DecimalGrid::Decimals() const { return std::max(from.decimals, step.decimals); }

std::uint64_t DecimalGrid::Count() const {
    const int decimals = std::max({from.decimals, to.decimals, step.decimals});
    const std::int64_t span = ScaledTo(to, decimals) - ScaledTo(from, decimals);
    return static_cast<std::uint64_t>(span / ScaledTo(step, decimals)) + 1;
}

Decimal DecimalGrid::At(std::uint64_t i) const {
    const int decimals = Decimals();
    return Decimal{ScaledTo(from, decimals) + static_cast<std::int64_t>(i) * ScaledTo(step, decimals), decimals};
}

std::string PlaceAxis::TextAt(std::uint64_t i) const {
    return grid ? DecimalText(grid->At(i), grid->Decimals()) : text;
}

std::size_t PlaceAxis::Width() const {
    // The longest text of a grid is that of one of its ends: the one of
    // largest magnitude on each side of zero.
    if (!grid) return text.size();
    return std::max(TextAt(0).size(), TextAt(Count() - 1).size());
}

void WriteClockText(int secondsOfDay, char* eight) {
    WriteClockDigits(eight, secondsOfDay / 3600, secondsOfDay / 60 % 60, secondsOfDay % 60);
}

}  // namespace velmira::cli
