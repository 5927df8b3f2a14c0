#include "options/Decimal.h"

#include <algorithm>
#include <limits>

namespace velmira::options {
namespace {

constexpr std::size_t kMaxDigits = 9;  // on either side of the point

std::int64_t PowerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

}  // namespace

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

std::optional<Decimal> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction))) return std::nullopt;
    const std::size_t significant = whole.size() - std::min(whole.find_first_not_of('0'), whole.size());
    if (significant > kMaxDigits || fraction.size() > kMaxDigits) return std::nullopt;
    Decimal value;
    for (const char c : whole) value.scaled = value.scaled * 10 + (c - '0');
    for (const char c : fraction) value.scaled = value.scaled * 10 + (c - '0');
    value.decimals = static_cast<int>(fraction.size());
    if (negative) value.scaled = -value.scaled;
    return value;
}

std::int64_t ScaledTo(Decimal value, int decimals) { return value.scaled * PowerOfTen(decimals - value.decimals); }

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    if (!AllDigits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        const int digit = c - '0';
        if (value > (kLargest - digit) / 10) return kLargest;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace velmira::options
