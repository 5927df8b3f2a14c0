// Every day of the table, latitudes from pole to pole, places east and west
// of their zone meridian and clock times over the whole day: every caption
// has the form its display promises and nothing raises an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "calendar/DateList.h"
#include "support/Fixtures.h"

namespace velmira {
namespace {

using testing::Form;

bool TwoDigits(std::string_view s, std::size_t at, int max) {
    if (at + 2 > s.size()) return false;
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    return (a - '0') * 10 + (b - '0') <= max;
}

// "hh:mm:ss" with hh up to maxHours, then exactly `suffix`.
bool IsClock(std::string_view s, int maxHours, std::string_view suffix = {}) {
    return s.size() == 8 + suffix.size() && TwoDigits(s, 0, maxHours) && s[2] == ':' && TwoDigits(s, 3, 59) &&
           s[5] == ':' && TwoDigits(s, 6, 59) && s.substr(8) == suffix;
}

// "+dd:mm" or "-dd:mm", the first part two digits or more.
bool IsSigned(std::string_view s) {
    if (s.size() < 6 || (s[0] != '+' && s[0] != '-')) return false;
    const std::size_t colon = s.find(':');
    if (colon == std::string_view::npos || colon < 3 || s.size() != colon + 3) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return TwoDigits(s, colon + 1, 59);
}

TEST(Sweep, EveryCaptionHasTheFormOfItsDisplay) {
    const double latitudes[] = {-90, -89.9, -75, -66.5, -60, -45, -30, -15, -1e-12, 0,
                                1e-12, 15, 30, 45, 60, 65, 66.5, 66.6, 75, 89.9, 90};
    const char* const longitudeDiffs[] = {"-180", "-12.5", "0", "7.5", "180"};
    int failures = 0;
    for (std::string_view day : DateList) {
        for (double latitude : latitudes) {
            for (const char* longitudeDiff : longitudeDiffs) {
                Form f;
                char latitudeText[32];
                std::snprintf(latitudeText, sizeof latitudeText, "%.17g", latitude);
                f.Start(latitudeText, longitudeDiff, day);
                const std::string where = std::string(day) + " lat " + latitudeText + " dlon " + longitudeDiff;
                ASSERT_TRUE(f.window.Errors().empty()) << where << ": " << f.window.Errors()[0];
                for (Caption label : {Caption::Label26, Caption::Label27, Caption::Label29}) {
                    if (!IsSigned(f.Shown(label))) {
                        ADD_FAILURE() << where << ": " << f.Shown(label);
                        ++failures;
                    }
                }
                const bool defined = f.form.State().SunEventsDefined;
                for (Caption label : {Caption::Label18, Caption::Label19, Caption::Label20}) {
                    const std::string& text = f.Shown(label);
                    if (defined ? !IsClock(text, 23) : text != "NON DEF.") {
                        ADD_FAILURE() << where << ": " << text;
                        ++failures;
                    }
                }
                for (int minute = 0; minute < 24 * 60; minute += 97) {
                    char clock[16];
                    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", minute / 60, minute % 60, minute % 60);
                    f.TickAt(clock);
                    ASSERT_TRUE(f.window.Errors().empty()) << where << " " << clock << ": " << f.window.Errors()[0];
                    bool ok = f.Shown(Caption::Label1) == clock;
                    for (Caption label : {Caption::Label2, Caption::Label3, Caption::Label4}) ok = ok && IsClock(f.Shown(label), 23);
                    if (defined) {
                        ok = ok && IsClock(f.Shown(Caption::Label5), 24) && IsClock(f.Shown(Caption::Label6), 24);
                        const std::string& temporary = f.Shown(Caption::Label7);
                        ok = ok && (IsClock(temporary, 12, " di GIORNO") || IsClock(temporary, 12, " di NOTTE"));
                    } else {
                        for (Caption label : {Caption::Label5, Caption::Label6, Caption::Label7}) {
                            ok = ok && f.Shown(label) == "NON DEFINITO";
                        }
                    }
                    if (!ok) {
                        ADD_FAILURE() << where << " " << clock << ": " << f.Shown(Caption::Label2) << " | "
                                      << f.Shown(Caption::Label3) << " | " << f.Shown(Caption::Label4) << " | "
                                      << f.Shown(Caption::Label5) << " | " << f.Shown(Caption::Label6) << " | "
                                      << f.Shown(Caption::Label7);
                        ++failures;
                    }
                    ASSERT_LT(failures, 20) << "stopping after 20 failures";
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmira
