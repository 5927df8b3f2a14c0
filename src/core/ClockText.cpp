#include "core/ClockText.h"

#include <charconv>
#include <cmath>

#include "core/Format.h"
#include "core/ParseLeadingNumber.h"

namespace velmira {
namespace {

// A whole number below 1e15 as itself: its truncation, which is defined
// there, gives it back; nothing for any other value.
std::optional<long long> WholeValue(double value) {
    if (std::fabs(value) < 1e15 && static_cast<double>(static_cast<long long>(value)) == value) {
        return static_cast<long long>(value);
    }
    return std::nullopt;
}

// A clock field as the echo shows it: two-digit zero fill of its value.
void PutEchoPart(CaptionText& out, bool present, double value) {
    if (!present) {
        out.Append("0");
        return;
    }
    if (const std::optional<long long> whole = WholeValue(value)) {
        PutZeroFill(out, *whole);
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    if (value < 10) out.Append("0");
    out.Append(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

}  // namespace

std::optional<ClockFieldPlaces> ClockFieldPlacesOf(std::size_t length) {
    if (length == 8) return ClockFieldPlaces{0, 2, 3, 6};
    if (length == 7) return ClockFieldPlaces{0, 1, 2, 5};
    return std::nullopt;
}

ClockFields ReadClockText(std::string_view text) {
    ClockFields f;
    if (const std::optional<ClockFieldPlaces> at = ClockFieldPlacesOf(text.size())) {
        f.present = true;
        f.hours = ParseLeadingNumber(text.substr(at->HoursAt, at->HoursLength));
        f.minutes = ParseLeadingNumber(text.substr(at->MinutesAt, 2));
        f.seconds = ParseLeadingNumber(text.substr(at->SecondsAt, 2));
    }
    return f;
}

ClockFields ClockFieldsOf(int secondsOfDay) {
    return ClockFields{true, static_cast<double>(secondsOfDay / 3600), static_cast<double>(secondsOfDay / 60 % 60),
                       static_cast<double>(secondsOfDay % 60)};
}

void PutClockEcho(CaptionText& out, const ClockFields& fields) {
    // Three whole fields (a tick's usual reading): their zero fills joined
    // by ":" in one piece, as PutEchoPart writes each.
    const std::optional<long long> hours = WholeValue(fields.hours);
    const std::optional<long long> minutes = WholeValue(fields.minutes);
    const std::optional<long long> seconds = WholeValue(fields.seconds);
    if (fields.present && hours && minutes && seconds) {
        PutClock(out, *hours, *minutes, *seconds);
        return;
    }
    PutEchoPart(out, fields.present, fields.hours);
    out.Append(":");
    PutEchoPart(out, fields.present, fields.minutes);
    out.Append(":");
    PutEchoPart(out, fields.present, fields.seconds);
}

std::string ClockEcho(const ClockFields& fields) {
    CaptionText text;
    PutClockEcho(text, fields);
    return std::string(text.View());
}

}  // namespace velmira
