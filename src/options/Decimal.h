#pragma once
// Numbers as the command lines write them, read exactly.
//
// A decimal number is an optional sign, digits, and optionally "." and
// more digits, at most 9 significant digits before the point and 9 after
// it: "-12.5", "+3", "0.25", "045". A whole number is digits alone, without
// a sign or a leading zero: "2026", "900", "0". Neither has an exponent, a
// point at an end, a comma or another base: "1e3", "2.026e3", ".5", "5.",
// "12,5", "0x10" are neither, and "02026" or "2026.0" is no whole number
// (a leading zero would read as octal in C's own readers, and a year or a
// count of seconds is written without one).
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmira::options {

bool IsDigit(char c);
// Not empty, and every character a digit.
bool AllDigits(std::string_view text);

// A number written in decimal, exactly: scaled / 10^decimals.
struct Decimal {
    std::int64_t scaled = 0;
    int decimals = 0;  // 0..9
};

std::optional<Decimal> ParseDecimal(std::string_view text);
// The scaled value at more decimals (at most 9): within 10^18, no overflow.
std::int64_t ScaledTo(Decimal value, int decimals);

// A whole number; one beyond the largest std::int64_t reads as that.
std::optional<std::int64_t> ParseWhole(std::string_view text);

}  // namespace velmira::options
