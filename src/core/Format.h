#pragma once
// Text builders of every time and angle display: truncated, never rounded,
// every part with at least two digits, parts joined by ":". Each returns its
// text; a value that is not finite or whose whole part cannot be held
// raises a NumberError.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace velmira {

// A caption built in place, without an allocation: for callers that build
// many. It holds the longest caption any builder writes (a clock echo of
// three fields each shown in full, 77 characters).
class CaptionText {
public:
    static constexpr std::size_t kCapacity = 80;
    std::string_view View() const { return {chars_.data(), size_}; }
    void Clear() { size_ = 0; }
    // Where the next characters go, at most `count` of them, and where the
    // writing ended.
    char* Room(std::size_t count) {
        if (count > kCapacity - size_) TooLong();
        return chars_.data() + size_;
    }
    void GrowTo(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }
    // Appends a text of at most the room that is left.
    void Append(std::string_view text) {
        char* at = Room(text.size());
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        size_ += text.size();
    }

private:
    [[noreturn]] static void TooLong();

    std::array<char, kCapacity> chars_;
    std::size_t size_ = 0;
};

enum class HoursMember {
    Day,   // sunrise, transit, sunset: hours wrapped into 0..23
    Live,  // Italian, Babylonian, temporary hours: hours kept as computed
};

// A value in hours as "hh:mm:ss".
std::string FormatHours(HoursMember member, double v);
// A value in seconds as "hh:mm:ss", the hours wrapped into 0..23.
std::string FormatSeconds(double r);
// Sign text ("+" or "-") and value -> the sign and two zero-filled parts joined by ":".
std::string FormatSigned(std::string_view sign, double v);

// The same texts appended to a caption built in place.
void PutDayHours(CaptionText& out, double v);
void PutLiveHours(CaptionText& out, double v);
inline void PutHours(CaptionText& out, HoursMember member, double v) {
    if (member == HoursMember::Day) {
        PutDayHours(out, v);
    } else {
        PutLiveHours(out, v);
    }
}
void PutSeconds(CaptionText& out, double r);
// The two parts of FormatSigned, without the sign.
void PutSixtieths(CaptionText& out, double v);
// The clock join of three whole numbers, each zero-filled.
void PutClock(CaptionText& out, long long hh, long long mm, long long ss);
// The eight characters "hh:mm:ss" of three whole numbers each in 0..99.
void WriteClockDigits(char* eight, long long hh, long long mm, long long ss);
// Appends the zero fill of a whole number.
void PutZeroFill(CaptionText& out, long long part);

}  // namespace velmira
