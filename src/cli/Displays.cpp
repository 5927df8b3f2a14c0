#include "cli/Displays.h"

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/LineBreaks.h"
#include "core/ParseLeadingNumber.h"
#include "core/SunPosition.h"

namespace velmira::cli {
namespace {

// The text as the window's boxes hand it to the core, converted again only
// when it differs from the last.
void Type(std::string_view text, std::string& last, std::string& typed) {
    if (text == last) return;
    last.assign(text);
    ToCoreLineBreaks(text, typed);
}

Display DayDisplay(std::size_t i) { return DisplayOf(static_cast<DayValue>(i)); }
Display TimeDisplay(std::size_t i) { return DisplayOf(static_cast<TimeSystem>(i)); }

// The captions and numbers of shown values.
template <std::size_t N>
void Take(const std::array<Shown, N>& shown, std::array<std::string_view, N>& captions,
          std::array<std::optional<double>, N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        captions[i] = shown[i].Caption;
        values[i] = shown[i].Value;
    }
}

}  // namespace

std::string_view DayTitle(std::size_t i) { return TitleOf(DayDisplay(i)); }
std::string_view DayKey(std::size_t i) { return KeyOf(DayDisplay(i)); }
std::string_view TimeTitle(std::size_t i) { return TitleOf(TimeDisplay(i)); }
std::string_view TimeKey(std::size_t i) { return KeyOf(TimeDisplay(i)); }
std::string_view SunKey(std::size_t i) {
    static constexpr std::array<std::string_view, kSunValues> kKeys{"hour_angle", "altitude", "azimuth"};
    return kKeys[i];
}

bool Displays::StartDay(std::string_view latitude, std::string_view longitudeDiff, std::string_view dayLabel) {
    Type(latitude, latitude_, typedLatitude_);
    Type(longitudeDiff, longitudeDiff_, typedLongitudeDiff_);
    auto press = Press(SolarDay{}, {typedLatitude_, typedLongitudeDiff_, dayLabel});
    if (!press) {
        error_.assign(messages::InputOutOfRange(press.failure().FailedInput));
        return false;
    }
    press_ = std::move(press.value());
    latitudeDegrees_ = ParseLeadingNumber(typedLatitude_);
    Take(press_->Values, dayCaptions_, dayValues_);
    return true;
}

bool Displays::AtTime(std::string_view time) {
    auto moment = ComputeMoment(press_->Day, ReadClockText(time));
    if (!moment) {
        error_.assign(messages::InputOutOfRange(moment.failure().FailedInput));
        return false;
    }
    moment_ = std::move(moment.value());
    Take(moment_->Systems, timeCaptions_, timeValues_);
    return true;
}

SunNumbers Displays::SunValues() const {
    const double trueSolarHours = *timeValues_[static_cast<std::size_t>(TimeSystem::LocalTrue)];
    const SunAngles sun = SunAnglesAt(latitudeDegrees_, press_->Day.Declination, HourAngleOf(trueSolarHours));
    return {sun.HourAngle, sun.Altitude, sun.Azimuth};
}

}  // namespace velmira::cli
