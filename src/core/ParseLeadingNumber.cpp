#include "core/ParseLeadingNumber.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "core/NumberError.h"

namespace velmira {
namespace {

bool Ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Whole numbers of a few digits, such as the fields of a clock text: the
// value is exact, as the general reading would give it.
std::optional<double> ShortWholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    double whole = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        whole = whole * 10 + (c - '0');
    }
    return whole;
}

// The characters of a text, the ignored ones passed over.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    // The next character that counts, or -1 at the end.
    int Peek() {
        while (at_ < text_.size() && Ignored(text_[at_])) ++at_;
        return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1;
    }
    void Take() { ++at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The sign, digits and at most one "." that start the number.
struct Mantissa {
    std::string text;  // digits and the point
    bool negative = false;
    bool anyDigit = false;
    bool nonZero = false;                   // a digit other than 0 was read
    std::int64_t integerDigits = 0;         // significant digits before the point
    std::int64_t leadingFractionZeros = 0;  // zeros after the point before the first other digit
};

Mantissa ReadMantissa(Cursor& in) {
    Mantissa m;
    int c = in.Peek();
    if (c == '+' || c == '-') {
        m.negative = c == '-';
        in.Take();
        c = in.Peek();
    }
    bool point = false;
    for (; IsDigit(c) || (c == '.' && !point); in.Take(), c = in.Peek()) {
        m.text.push_back(static_cast<char>(c));
        if (c == '.') {
            point = true;
            continue;
        }
        m.anyDigit = true;
        m.nonZero = m.nonZero || c != '0';
        if (!point && m.nonZero) ++m.integerDigits;
        if (point && !m.nonZero) ++m.leadingFractionZeros;
    }
    return m;
}

// "e", an optional sign and digits, kept only when complete ("12e" reads
// as 12).
struct Exponent {
    std::string text;
    std::int64_t value = 0;
};

Exponent ReadExponent(Cursor& in) {
    int c = in.Peek();
    if (c != 'e' && c != 'E') return {};
    Exponent e{"e", 0};
    in.Take();
    c = in.Peek();
    const bool negative = c == '-';
    if (c == '+' || c == '-') {
        if (negative) e.text.push_back('-');
        in.Take();
        c = in.Peek();
    }
    bool anyDigit = false;
    for (; IsDigit(c); in.Take(), c = in.Peek()) {
        anyDigit = true;
        e.text.push_back(static_cast<char>(c));
        if (e.value < 100000000) e.value = e.value * 10 + (c - '0');
    }
    if (!anyDigit) return {};
    if (negative) e.value = -e.value;
    return e;
}

// A number beyond a double either way: too large when its first
// significant digit stands at a positive decimal power, too small (read as
// 0) otherwise.
double OutOfRange(const Mantissa& m, const Exponent& e) {
    const double zero = m.negative ? -0.0 : 0.0;
    if (!m.nonZero) return zero;
    const std::int64_t firstDigitPower = m.integerDigits > 0 ? m.integerDigits - 1 : -(m.leadingFractionZeros + 1);
    if (firstDigitPower + e.value > 0) throw NumberError("a number beyond the range of a double");
    return zero;
}

}  // namespace

double ParseLeadingNumber(std::string_view text) {
    if (const std::optional<double> whole = ShortWholeNumber(text)) return *whole;
    Cursor in(text);
    const Mantissa m = ReadMantissa(in);
    if (!m.anyDigit) return 0;
    const Exponent e = ReadExponent(in);

    std::string number;
    number.reserve(m.text.size() + e.text.size() + 1);
    if (m.negative) number.push_back('-');
    number += m.text;
    number += e.text;
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) return OutOfRange(m, e);
    if (ec != std::errc()) return 0;
    return value;
}

}  // namespace velmira
