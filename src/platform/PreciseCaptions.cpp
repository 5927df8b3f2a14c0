#include "platform/PreciseCaptions.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/Format.h"

namespace velmira {
namespace {

constexpr std::string_view kNoEvent = "NON DEF.";
constexpr std::string_view kNoHours = "NON DEFINITO";
constexpr double kSecondsPerHour = 3600;

// Hours brought into the day, as the captions wrap them.
double WithinDay(double hours) { return hours - 24 * std::floor(hours / 24); }

template <class Captions, class Which>
void Set(Captions& captions, Which which, std::optional<double> value, std::string text) {
    const auto i = static_cast<std::size_t>(which);
    captions.Texts[i] = std::move(text);
    captions.Values[i] = value;
}

}  // namespace

PreciseDayCaptions DayCaptionsOf(const ephemeris::PreciseDay& day) {
    PreciseDayCaptions c;
    // The signs as the window's captions show them; the equation of time
    // true minus mean solar time.
    Set(c, DayValue::Declination, day.Declination, FormatSigned(day.Declination > 0 ? "+" : "-", day.Declination));
    Set(c, DayValue::EquationOfTime, day.EquationOfTime,
        FormatSigned(day.EquationOfTime < 0 ? "-" : "+", day.EquationOfTime));
    Set(c, DayValue::LongitudeCorrection, day.LongitudeCorrection,
        FormatSigned(day.LongitudeCorrection > 0 ? "+" : "-", day.LongitudeCorrection));
    const auto event = [&c](DayValue which, std::optional<double> hours) {
        if (hours)
            Set(c, which, WithinDay(*hours), FormatHours(HoursMember::Day, *hours));
        else
            Set(c, which, std::nullopt, std::string(kNoEvent));
    };
    event(DayValue::Sunrise, day.Sunrise);
    event(DayValue::Transit, day.Transit);
    event(DayValue::Sunset, day.Sunset);
    return c;
}

PreciseMomentCaptions MomentCaptionsOf(const ephemeris::PreciseMoment& m) {
    PreciseMomentCaptions c;
    const auto continuous = [&c](TimeSystem which, double seconds) {
        Set(c, which, WithinDay(seconds / kSecondsPerHour), FormatSeconds(seconds));
    };
    continuous(TimeSystem::ZoneMean, m.ZoneMeanSeconds);
    continuous(TimeSystem::LocalMean, m.LocalMeanSeconds);
    continuous(TimeSystem::LocalTrue, m.LocalTrueSeconds);
    continuous(TimeSystem::Sidereal, m.SiderealSeconds);
    const auto counted = [&c](TimeSystem which, std::optional<double> hours) {
        if (hours)
            Set(c, which, *hours, FormatHours(HoursMember::Live, *hours));
        else
            Set(c, which, std::nullopt, std::string(kNoHours));
    };
    counted(TimeSystem::Italian, m.ItalianHours);
    counted(TimeSystem::Babylonian, m.BabylonianHours);
    if (m.Temporary) {
        std::string text = FormatHours(HoursMember::Live, m.Temporary->Hours);
        text += m.Temporary->Daytime ? " di GIORNO" : " di NOTTE";
        Set(c, TimeSystem::Temporary, m.Temporary->Hours, std::move(text));
    } else {
        Set(c, TimeSystem::Temporary, std::nullopt, std::string(kNoHours));
    }
    return c;
}

}  // namespace velmira
