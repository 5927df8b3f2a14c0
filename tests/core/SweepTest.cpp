// Every day of the table, latitudes from pole to pole, places east and west
// of their zone meridian and clock times over the whole day: every caption
// has the form its display promises and nothing raises an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/Moment.h"
#include "core/Press.h"

namespace velmira {
namespace {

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

// Checks every caption of one press and of a tick every `step` minutes from
// midnight; returns the number of malformed captions, each one reported.
int CheckPlace(std::string_view day, const char* latitudeText, const char* longitudeDiff, int step) {
    const auto press = Press(SolarDay{}, {latitudeText, longitudeDiff, day});
    const std::string where = std::string(day) + " lat " + latitudeText + " dlon " + longitudeDiff;
    if (!press) {
        ADD_FAILURE() << where << ": the press failed";
        return 1;
    }
    int failures = 0;
    const PressResult& r = press.value();
    for (DayValue value : {DayValue::Declination, DayValue::EquationOfTime, DayValue::LongitudeCorrection}) {
        if (!IsSigned(r.Caption(value))) {
            ADD_FAILURE() << where << ": " << r.Caption(value);
            ++failures;
        }
    }
    const bool defined = r.Day.SunEventsDefined;
    for (DayValue value : {DayValue::Sunrise, DayValue::Transit, DayValue::Sunset}) {
        const std::string_view text = r.Caption(value);
        if (defined ? !IsClock(text, 23) : text != "NON DEF.") {
            ADD_FAILURE() << where << ": " << text;
            ++failures;
        }
    }
    for (int minute = 0; minute < 24 * 60; minute += step) {
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", minute / 60, minute % 60, minute % 60);
        const auto moment = ComputeMoment(r.Day, ReadClockText(clock));
        if (!moment) {
            ADD_FAILURE() << where << " " << clock << ": the tick failed";
            return failures + 1;
        }
        const Moment& m = moment.value();
        const auto shown = [&m](TimeSystem system) -> const std::string& { return m[system].Caption; };
        bool ok = shown(TimeSystem::ZoneMean) == clock;
        for (TimeSystem s : {TimeSystem::LocalMean, TimeSystem::LocalTrue, TimeSystem::Sidereal}) {
            ok = ok && IsClock(shown(s), 23);
        }
        if (defined) {
            ok = ok && IsClock(shown(TimeSystem::Italian), 24) && IsClock(shown(TimeSystem::Babylonian), 24);
            const std::string& temporary = shown(TimeSystem::Temporary);
            ok = ok && (IsClock(temporary, 12, " di GIORNO") || IsClock(temporary, 12, " di NOTTE"));
        } else {
            for (TimeSystem s : {TimeSystem::Italian, TimeSystem::Babylonian, TimeSystem::Temporary}) {
                ok = ok && shown(s) == "NON DEFINITO";
            }
        }
        if (!ok) {
            ADD_FAILURE() << where << " " << clock << ": " << shown(TimeSystem::LocalMean) << " | "
                          << shown(TimeSystem::LocalTrue) << " | " << shown(TimeSystem::Sidereal) << " | "
                          << shown(TimeSystem::Italian) << " | " << shown(TimeSystem::Babylonian) << " | "
                          << shown(TimeSystem::Temporary);
            ++failures;
        }
    }
    return failures;
}

const char* const kLongitudeDiffs[] = {"-180", "-12.5", "0", "7.5", "180"};

TEST(Sweep, EveryCaptionHasTheFormOfItsDisplay) {
    // Latitudes near the poles, the polar circles and the equator, clock times every 97 minutes.
    const double latitudes[] = {-90, -89.9, -75, -66.5, -60, -45,  -30,  -15, -1e-12, 0, 1e-12,
                                15,  30,    45,  60,    65,  66.5, 66.6, 75,  89.9,   90};
    int failures = 0;
    for (std::string_view day : DateList) {
        for (double latitude : latitudes) {
            char latitudeText[32];
            std::snprintf(latitudeText, sizeof latitudeText, "%.17g", latitude);
            for (const char* longitudeDiff : kLongitudeDiffs) {
                failures += CheckPlace(day, latitudeText, longitudeDiff, 97);
                ASSERT_LT(failures, 20) << "stopping after 20 failures";
            }
        }
    }
}

TEST(Sweep, BeyondThePolesEveryCaptionHasTheFormOfItsDisplayToo) {
    // Latitudes are not checked against -90..90: from -180 to 180 in steps of
    // 5 degrees, every day, every hour, at the zone meridian and half a day
    // either side of it.
    int failures = 0;
    for (std::string_view day : DateList) {
        for (int latitude = -180; latitude <= 180; latitude += 5) {
            const std::string latitudeText = std::to_string(latitude);
            for (const char* longitudeDiff : {"-180", "0", "180"}) {
                failures += CheckPlace(day, latitudeText.c_str(), longitudeDiff, 60);
                ASSERT_LT(failures, 20) << "stopping after 20 failures";
            }
        }
    }
}

}  // namespace
}  // namespace velmira
