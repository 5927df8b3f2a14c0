// The clock-text reading and the whole live tick of the main window's form
// on an in-memory window, after a press of AVVIA, fed clock texts of any bytes.
//
// The input chooses the day (or none), the two typed inputs and a series of
// clock texts: either any bytes, or a real 24-hour time of 7 or 8
// characters. Checked on every tick:
//  - ReadClockText reads three fields exactly for texts of 7 and 8
//    characters, never looks at the separators, and gives finite fields;
//  - the tick changes no number of the state record, only its texts;
//  - the labels are written only when the clock text has changed, and then
//    have the form their display promises: the echo of the fields read, zone
//    times "hh:mm:ss" within one day, Italian and Babylonian hours
//    "hh:mm:ss", temporary hours with " di GIORNO" or " di NOTTE", or
//    "NON DEFINITO" when the sun does not rise and set.
// For a latitude within -90..90, a longitude difference within -180..180 and
// a real clock time nothing may raise an error, and the hours stay within
// their day: up to 24 for Italian and Babylonian hours, 12 for temporary
// hours. With any other typed texts the start command may refuse an input
// out of range, the tick may raise a NumberError (a number too large to
// show; its message, as the start command's, names the input), and beyond
// the poles those hours may fall below zero.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "testing/LoadedForm.h"

namespace velmira {
namespace {

using testing::Form;
using testing::MemoryWindow;

std::string Hex(std::string_view s) {
    std::string out;
    char buf[4];
    for (char c : s) {
        std::snprintf(buf, sizeof buf, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += buf;
    }
    return out;
}

struct Context {
    std::string text1, text2, date, clock;
};

// The name of a display in a failure report.
std::string NameOf(Display display) { return std::string(KeyOf(display)); }

[[noreturn]] void Fail(const Context& c, const std::string& what, std::string_view shown = {}) {
    std::fprintf(stderr,
                 "tick: %s\n  Text1 bytes:%s\n  Text2 bytes:%s\n  day: \"%s\"\n  clock bytes:%s\n  caption: \"%.*s\"\n",
                 what.c_str(), Hex(c.text1).c_str(), Hex(c.text2).c_str(), c.date.c_str(), Hex(c.clock).c_str(),
                 static_cast<int>(shown.size()), shown.data());
    std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr long kNoLimit = -1;   // hours of any number of digits
constexpr long kAnyHours = -2;  // hours of any whole number, below zero included

// A whole part of at least two digits, not above `max` (no limit when max < 0).
bool Part(std::string_view s, long max) {
    if (s.size() < 2) return false;
    long value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        if (value < 1000000) value = value * 10 + (c - '0');
    }
    return max < 0 || value <= max;
}

// The zero fill of any whole number, a negative one included ("0-5").
bool AnyWhole(std::string_view s) {
    if (s.size() > 2 && s[0] == '0' && s[1] == '-') {
        for (char c : s.substr(2)) {
            if (!IsDigit(c)) return false;
        }
        return true;
    }
    return Part(s, kNoLimit);
}

// "hh:mm:ss" with hh of two or more digits up to maxHours (or kNoLimit, or
// kAnyHours), then `suffix`.
bool IsClock(std::string_view s, long maxHours, std::string_view suffix = {}) {
    if (s.size() < suffix.size() || s.substr(s.size() - suffix.size()) != suffix) return false;
    s.remove_suffix(suffix.size());
    const std::size_t first = s.find(':');
    if (first == std::string_view::npos || s.size() != first + 6 || s[first + 3] != ':') return false;
    const std::string_view hours = s.substr(0, first);
    return (maxHours == kAnyHours ? AnyWhole(hours) : Part(hours, maxHours)) && Part(s.substr(first + 1, 2), 59) &&
           Part(s.substr(first + 4), 59);
}

// One echoed clock field: two-digit zero fill of the value read.
bool IsEcho(std::string_view part, double value) {
    if (part.size() < 2) return false;
    if (value < 10) {
        if (part[0] != '0') return false;
        part.remove_prefix(1);
    }
    const std::string digits(part);
    char* end = nullptr;
    const double shown = std::strtod(digits.c_str(), &end);
    return end == digits.c_str() + digits.size() && shown == value;
}

bool IsSigned(std::string_view s) {
    if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
    const std::size_t colon = s.find(':');
    return colon != std::string_view::npos && Part(s.substr(1, colon - 1), kNoLimit) && s.size() == colon + 3 &&
           Part(s.substr(colon + 1), 59);
}

bool SameNumbers(const SolarDay& a, const SolarDay& b) {
    const double x[] = {a.Declination, a.EquationOfTime, a.LongitudeDiff, a.RaOffset,
                        a.RaSign,      a.SunriseSolar,   a.SunsetSolar};
    const double y[] = {b.Declination, b.EquationOfTime, b.LongitudeDiff, b.RaOffset,
                        b.RaSign,      b.SunriseSolar,   b.SunsetSolar};
    return std::memcmp(x, y, sizeof x) == 0 && a.SunEventsDefined == b.SunEventsDefined;
}

void CheckClockReading(const Context& c) {
    const ClockFields f = ReadClockText(c.clock);
    const bool sized = c.clock.size() == 7 || c.clock.size() == 8;
    if (f.present != sized)
        Fail(c, "fields present for a text that is not 7 or 8 characters long, or absent for one that is");
    if (!sized) {
        if (f.hours != 0 || f.minutes != 0 || f.seconds != 0) Fail(c, "absent fields are not 0");
        return;
    }
    for (double v : {f.hours, f.minutes, f.seconds}) {
        // At most two characters each: from -9 to 99.
        if (!std::isfinite(v) || v < -9 || v > 99) Fail(c, "a clock field out of the range two characters can hold");
    }
    std::string other = c.clock;
    const std::size_t a = other.size() == 8 ? 2 : 1;
    other[a] = other[a] == ':' ? '.' : ':';
    other[a + 3] = other[a + 3] == '#' ? ':' : '#';
    const ClockFields g = ReadClockText(other);
    if (g.hours != f.hours || g.minutes != f.minutes || g.seconds != f.seconds)
        Fail(c, "the separators changed the fields");
}

// A real time of day, in the 8-character form or, below 10 hours, sometimes the 7-character one.
std::string RealClock(FuzzedDataProvider& in) {
    const int h = in.ConsumeIntegralInRange(0, 23);
    const int m = in.ConsumeIntegralInRange(0, 59);
    const int s = in.ConsumeIntegralInRange(0, 59);
    char buf[16];
    std::snprintf(buf, sizeof buf, h < 10 && in.ConsumeBool() ? "%d:%02d:%02d" : "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string NumberText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace
}  // namespace velmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmira;
    FuzzedDataProvider in(data, size);
    Context c;

    const bool ordinary = in.ConsumeBool();
    const int day = in.ConsumeIntegralInRange(0, static_cast<int>(kDays));  // kDays: nothing chosen
    if (ordinary) {
        c.text1 = NumberText(in.ConsumeFloatingPointInRange(-90.0, 90.0));
        c.text2 = NumberText(in.ConsumeFloatingPointInRange(-180.0, 180.0));
    } else {
        c.text1 = in.ConsumeRandomLengthString(24);
        c.text2 = in.ConsumeRandomLengthString(24);
    }

    Form program;
    program.window.Type(c.text1, c.text2);
    if (day < static_cast<int>(kDays)) {
        c.date = std::string(DateList[static_cast<std::size_t>(day)]);
        program.window.SelectDate(c.date);
    }
    const MemoryWindow& window = program.window;
    const SolarState& state = program.form.State();
    const std::string latitudeMessage(messages::InputOutOfRange(Input::Latitude));
    const std::string longitudeMessage(messages::InputOutOfRange(Input::LongitudeDiff));

    program.form.Start();
    if (!window.Errors().empty()) {
        // An input out of range: named in the message, the state left as it was.
        if (ordinary) Fail(c, "the start command raised an error on ordinary inputs");
        const std::string& e = window.Errors().back();
        if (e != latitudeMessage && e != longitudeMessage)
            Fail(c, "the start command's error does not name an input", e);
    } else {
        for (Display d : {Display::Sunrise, Display::Transit, Display::Sunset}) {
            const std::string& shown = window.CaptionOf(d);
            if (state.Day.SunEventsDefined ? !IsClock(shown, 23) : shown != "NON DEF.")
                Fail(c, NameOf(d) + ": sunrise, transit or sunset", shown);
        }
        if (!c.date.empty()) {
            for (Display d : {Display::Declination, Display::EquationOfTime, Display::LongitudeCorrection}) {
                if (!IsSigned(window.CaptionOf(d))) Fail(c, NameOf(d) + ": day value", window.CaptionOf(d));
            }
        }
    }

    for (int ticks = 0; ticks < 64 && in.remaining_bytes() > 0; ++ticks) {
        const bool real = in.ConsumeBool();
        c.clock = real ? RealClock(in) : in.ConsumeRandomLengthString(12);
        CheckClockReading(c);

        const SolarState before = state;
        const bool changed = c.clock != state.PreviousTimeText;
        constexpr Display kGuarded[] = {Display::ZoneMean, Display::LocalMean, Display::LocalTrue, Display::Sidereal};
        int writes[4];
        for (int i = 0; i < 4; ++i) writes[i] = window.WritesOf(kGuarded[i]);
        const std::size_t errors = window.Errors().size();
        program.TickAt(c.clock);
        if (window.Errors().size() != errors) {
            if (ordinary && real) Fail(c, "the tick raised an error on ordinary inputs and a real time");
            if (window.Errors().back() != longitudeMessage)
                Fail(c, "the tick's error does not name the longitude difference", window.Errors().back());
            if (state.PreviousTimeText != before.PreviousTimeText) Fail(c, "a failed tick moved the update guard");
            continue;
        }
        if (!SameNumbers(before.Day, state.Day)) Fail(c, "the tick changed a number of the state record");
        if (state.PreviousTimeText != c.clock) Fail(c, "the tick did not keep its clock text");
        for (int i = 0; i < 4; ++i) {
            const int expected = writes[i] + (changed ? 1 : 0);
            if (window.WritesOf(kGuarded[i]) != expected) Fail(c, "a caption written against the update guard");
        }
        if (!changed) continue;

        const ClockFields f = ReadClockText(c.clock);
        const std::string& echo = window.CaptionOf(Display::ZoneMean);
        if (!f.present) {
            if (echo != "0:0:0") Fail(c, "Label1: clock echo of absent fields", echo);
        } else {
            const std::size_t a = echo.find(':');
            const std::size_t b = a == std::string::npos ? a : echo.find(':', a + 1);
            if (b == std::string::npos || !IsEcho(std::string_view(echo).substr(0, a), f.hours) ||
                !IsEcho(std::string_view(echo).substr(a + 1, b - a - 1), f.minutes) ||
                !IsEcho(std::string_view(echo).substr(b + 1), f.seconds)) {
                Fail(c, "Label1: clock echo", echo);
            }
            if (real && echo != (c.clock.size() == 7 ? "0" + c.clock : c.clock)) {
                Fail(c, "Label1: clock echo of a real time", echo);
            }
        }
        for (Display d : {Display::LocalMean, Display::LocalTrue, Display::Sidereal}) {
            if (!IsClock(window.CaptionOf(d), 23)) Fail(c, NameOf(d) + ": time of day", window.CaptionOf(d));
        }
        // Hours within their day for a real time; beyond it for clock
        // fields out of their range; of either sign for a latitude beyond
        // the poles, where sunrise and sunset lose their order.
        const long maxHours = ordinary ? (real ? 24 : kNoLimit) : kAnyHours;
        const long maxTemporary = ordinary ? (real ? 12 : kNoLimit) : kAnyHours;
        if (state.Day.SunEventsDefined) {
            for (Display d : {Display::Italian, Display::Babylonian}) {
                if (!IsClock(window.CaptionOf(d), maxHours))
                    Fail(c, NameOf(d) + ": Italian or Babylonian hours", window.CaptionOf(d));
            }
            const std::string& temporary = window.CaptionOf(Display::Temporary);
            if (!IsClock(temporary, maxTemporary, " di GIORNO") && !IsClock(temporary, maxTemporary, " di NOTTE")) {
                Fail(c, "Label7: temporary hours", temporary);
            }
        } else {
            for (Display d : {Display::Italian, Display::Babylonian, Display::Temporary}) {
                if (window.CaptionOf(d) != "NON DEFINITO")
                    Fail(c, NameOf(d) + ": hours of a day without sunrise and sunset", window.CaptionOf(d));
            }
        }
    }
    return 0;
}
