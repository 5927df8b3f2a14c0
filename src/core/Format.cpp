#include "core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/NumberError.h"

namespace velmira {
namespace {

[[noreturn]] void TooLarge() { throw NumberError("a whole part too large to be shown"); }

// -2^63 and 2^63, exact doubles: the range of a 64-bit whole number.
constexpr double kWholeLimit = 9223372036854775808.0;

// WholePart of a value outside [0, 2^63).
[[gnu::noinline]] long long OtherWholePart(double x) {
    if (!std::isfinite(x)) {
        throw NumberError("a value to be shown is not finite");
    }
    // floor(x) lies in [-2^63, 2^63) exactly when x does; there the
    // conversion, which truncates, is defined. For a negative x with a
    // fraction the truncation is one above the floor (the same whole number
    // as std::floor gives, without its slower rounding).
    if (!(x >= -kWholeLimit && x < kWholeLimit)) TooLarge();
    const auto whole = static_cast<long long>(x);
    return static_cast<double>(whole) > x ? whole - 1 : whole;
}

// floor(x) as a whole number. Any finite value whose floor a 64-bit integer
// holds is shown with all its digits; nothing larger can be converted. A
// value in [0, 2^63) (the usual case, and never a NaN) converts by
// truncation, which is its floor.
inline long long WholePart(double x) {
    return x >= 0 && x < kWholeLimit ? static_cast<long long>(x) : OtherWholePart(x);
}

// Whole hours that are wrapped into 0..23: held in the signed 32-bit range.
long long WrappedHours(double x) {
    const long long hh = WholePart(x);
    if (hh < std::numeric_limits<std::int32_t>::min() || hh > std::numeric_limits<std::int32_t>::max()) TooLarge();
    return hh;
}

// A minutes or seconds part. Its exact value lies in 0..59; the rounding of
// one product against another (3600 x v rounded up to a whole number of
// seconds while (v - hh) x 60 stays just below a whole minute, or r + 3600
// rounded up to 3600 for r just below 0) can put the computed part at 60 or
// at -1, which would show as "22:23:60" or "23:60:00". Such a part is held
// within the minute it belongs to.
long long Sixtieths(double x) {
    const long long part = WholePart(x);
    return part < 0 ? 0 : (part > 59 ? 59 : part);
}

long long WrapDay(long long hh) {
    if (hh >= 0 && hh < 24) return hh;
    // floor modulo: hh - 24 * floor(hh / 24)
    long long q = hh / 24;
    if (hh % 24 != 0 && hh < 0) --q;
    return hh - 24 * q;
}

// The longest zero-filled whole part: "0" and the 20 characters of -2^63.
constexpr std::size_t kLongestPart = 21;

// The zero fill of a whole number outside 0..99, at `at`; returns the end.
[[gnu::noinline]] char* PutLongZeroFilled(char* at, long long part) {
    if (part < 10) *at++ = '0';
    return std::to_chars(at, at + (kLongestPart - 1), part).ptr;  // at most 20 characters, the sign included
}

bool IsTwoDigits(long long part) { return part >= 0 && part < 100; }

// The two digits of a whole number in 0..99 at `at`; returns the end.
inline char* PutTwoDigits(char* at, long long part) {
    // "00" to "99", the two digits of each whole number below 100.
    static constexpr auto kTwoDigits = [] {
        std::array<char, 200> digits{};
        for (std::size_t n = 0; n < 100; ++n) {
            digits[2 * n] = static_cast<char>('0' + n / 10);
            digits[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
        return digits;
    }();
    std::memcpy(at, &kTwoDigits[2 * static_cast<std::size_t>(part)], 2);
    return at + 2;
}

// "hh:mm:ss" of three whole numbers in 0..99 at `at`; returns the end.
inline char* PutClockDigits(char* at, long long hh, long long mm, long long ss) {
    at = PutTwoDigits(at, hh);
    *at++ = ':';
    at = PutTwoDigits(at, mm);
    *at++ = ':';
    return PutTwoDigits(at, ss);
}

// Writes the zero fill of a whole number at `at`; returns the end. (The
// usual two digits small enough to be written in place by the caller.)
inline char* PutZeroFilled(char* at, long long part) {
    return IsTwoDigits(part) ? PutTwoDigits(at, part) : PutLongZeroFilled(at, part);
}

}  // namespace

void CaptionText::TooLong() { throw std::length_error("a caption longer than its room"); }

void PutZeroFill(CaptionText& out, long long part) { out.GrowTo(PutZeroFilled(out.Room(kLongestPart), part)); }

void WriteClockDigits(char* eight, long long hh, long long mm, long long ss) { PutClockDigits(eight, hh, mm, ss); }

void PutClock(CaptionText& out, long long hh, long long mm, long long ss) {
    if (IsTwoDigits(hh) && IsTwoDigits(mm) && IsTwoDigits(ss)) {
        // The usual clock, eight characters.
        out.GrowTo(PutClockDigits(out.Room(8), hh, mm, ss));
        return;
    }
    char* at = PutZeroFilled(out.Room(3 * kLongestPart + 2), hh);
    *at++ = ':';
    at = PutZeroFilled(at, mm);
    *at++ = ':';
    out.GrowTo(PutZeroFilled(at, ss));
}

void PutDayHours(CaptionText& out, double v) {
    const long long hh = WrappedHours(v);
    const double h = static_cast<double>(hh);
    const long long mm = Sixtieths((v - h) * 60);
    const double m = static_cast<double>(mm);
    const long long ss = Sixtieths(3600 * (v - h) - 60 * m);
    out.GrowTo(PutClockDigits(out.Room(8), WrapDay(hh), mm, ss));
}

void PutLiveHours(CaptionText& out, double v) {
    const long long hh = WholePart(v);
    const double h = static_cast<double>(hh);
    const long long mm = Sixtieths((v - h) * 60);
    const double m = static_cast<double>(mm);
    const double a = 3600 * v;
    const double b = 3600 * h;
    const long long ss = Sixtieths((a - b) - 60 * m);
    PutClock(out, hh, mm, ss);
}

void PutSeconds(CaptionText& out, double r) {
    const long long hh = WrappedHours(r / 3600);
    const double h = static_cast<double>(hh);
    const long long mm = Sixtieths((r - 3600 * h) / 60);
    const double m = static_cast<double>(mm);
    const long long ss = Sixtieths((r - 3600 * h) - 60 * m);
    // Every part of two digits: hours wrapped into the day, minutes and
    // seconds held within 0..59.
    out.GrowTo(PutClockDigits(out.Room(8), WrapDay(hh), mm, ss));
}

void PutSixtieths(CaptionText& out, double v) {
    const double a = std::fabs(v);
    const long long whole = WholePart(a);
    const long long sixtieths = WholePart((a - static_cast<double>(whole)) * 60);
    char* at = PutZeroFilled(out.Room(2 * kLongestPart + 1), whole);
    *at++ = ':';
    out.GrowTo(PutZeroFilled(at, sixtieths));
}

std::string FormatHours(HoursMember member, double v) {
    CaptionText text;
    PutHours(text, member, v);
    return std::string(text.View());
}

std::string FormatSeconds(double r) {
    CaptionText text;
    PutSeconds(text, r);
    return std::string(text.View());
}

std::string FormatSigned(std::string_view sign, double v) {
    CaptionText parts;
    PutSixtieths(parts, v);
    std::string text(sign);
    text += parts.View();
    return text;
}

}  // namespace velmira
