#include "drawing/Font.h"

#include <algorithm>

namespace velmira::drawing {
namespace {

// The next code point of a UTF-8 text, from `at`, which it moves on; a
// byte that starts no sequence counts as one character of its own.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(at++);
    int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    std::uint32_t c = more == 3 ? first & 0x07u : more == 2 ? first & 0x0Fu : more == 1 ? first & 0x1Fu : first;
    for (; more > 0 && at < text.size() && (byte(at) & 0xC0) == 0x80; --more) c = (c << 6) | (byte(at++) & 0x3Fu);
    return c;
}

int UnitsOf(std::uint32_t c) {
    const font::Advance* end = font::kAdvances + font::kAdvanceCount;
    const font::Advance* found = std::lower_bound(
        font::kAdvances, end, c, [](const font::Advance& a, std::uint32_t code) { return a.codepoint < code; });
    if (found != end && found->codepoint == c) return found->units;
    return c == 'M' ? font::kUnitsPerEm : UnitsOf('M');
}

}  // namespace

double TextWidth(std::string_view utf8, double size) {
    long units = 0;
    for (std::size_t at = 0; at < utf8.size();) units += UnitsOf(NextCodePoint(utf8, at));
    return static_cast<double>(units) * size / font::kUnitsPerEm;
}

double Ascent(double size) { return size * font::kAscender / font::kUnitsPerEm; }
double Descent(double size) { return size * font::kDescender / font::kUnitsPerEm; }

}  // namespace velmira::drawing
