#include "precise/PreciseCaptions.h"

#include <string_view>
#include <utility>

#include "core/Captions.h"
#include "core/Format.h"

namespace velmira {
namespace {

constexpr double kSecondsPerHour = 3600;

template <class Captions, class Which>
void Set(Captions& captions, Which which, std::optional<double> value, std::string text) {
    const auto i = static_cast<std::size_t>(which);
    captions.Texts[i] = std::move(text);
    captions.Values[i] = value;
}

}  // namespace

PreciseDayCaptions DayCaptionsOf(const ephemeris::PreciseDay& day) {
    PreciseDayCaptions c;
    Set(c, DayValue::Declination, day.Declination, SignedCaption(day.Declination));
    Set(c, DayValue::EquationOfTime, day.EquationOfTime, EquationOfTimeCaption(day.EquationOfTime));
    Set(c, DayValue::LongitudeCorrection, day.LongitudeCorrection, SignedCaption(day.LongitudeCorrection));
    const auto event = [&c](DayValue which, std::optional<double> hours) {
        if (hours)
            Set(c, which, WithinDay(*hours), EventCaption(*hours));
        else
            Set(c, which, std::nullopt, std::string(kNoEventCaption));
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
            Set(c, which, *hours, CountedHoursCaption(*hours));
        else
            Set(c, which, std::nullopt, std::string(kNoHoursCaption));
    };
    counted(TimeSystem::Italian, m.ItalianHours);
    counted(TimeSystem::Babylonian, m.BabylonianHours);
    if (m.Temporary) {
        Set(c, TimeSystem::Temporary, m.Temporary->Hours,
            TemporaryHoursCaption(m.Temporary->Hours, m.Temporary->Daytime));
    } else {
        Set(c, TimeSystem::Temporary, std::nullopt, std::string(kNoHoursCaption));
    }
    return c;
}

}  // namespace velmira
