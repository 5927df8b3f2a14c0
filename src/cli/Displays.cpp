#include "cli/Displays.h"

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/LineBreaks.h"
#include "core/ParseLeadingNumber.h"
#include "core/SunPosition.h"

namespace velmira::cli {
namespace {

Display DayDisplay(std::size_t i) { return DisplayOf(static_cast<DayValue>(i)); }
Display TimeDisplay(std::size_t i) { return DisplayOf(static_cast<TimeSystem>(i)); }

}  // namespace

std::string_view DayTitle(std::size_t i) { return TitleOf(DayDisplay(i)); }
std::string_view DayKey(std::size_t i) { return KeyOf(DayDisplay(i)); }
std::string_view TimeTitle(std::size_t i) { return TitleOf(TimeDisplay(i)); }
std::string_view TimeKey(std::size_t i) { return KeyOf(TimeDisplay(i)); }
std::string_view SunKey(std::size_t i) {
    static constexpr std::array<std::string_view, kSunValues> kKeys{"hour_angle", "altitude", "azimuth"};
    return kKeys[i];
}

void Displays::ReadPlace(std::string_view latitude, std::string_view longitudeDiff) {
    if (placeRead_ && latitude == latitude_ && longitudeDiff == longitudeDiff_) return;
    placeRead_ = true;
    latitude_.assign(latitude);
    longitudeDiff_.assign(longitudeDiff);
    ToCoreLineBreaks(latitude, typedLatitude_);
    ToCoreLineBreaks(longitudeDiff, typedLongitudeDiff_);
    // As a press reads them: the latitude first.
    placeFailure_.reset();
    const auto latitudeNumber = ReadInput(Input::Latitude, typedLatitude_);
    const auto longitudeDiffNumber = ReadInput(Input::LongitudeDiff, typedLongitudeDiff_);
    if (!latitudeNumber) {
        placeFailure_ = latitudeNumber.failure();
    } else if (!longitudeDiffNumber) {
        placeFailure_ = longitudeDiffNumber.failure();
    } else {
        latitudeNumber_ = latitudeNumber.value();
        longitudeDiffNumber_ = longitudeDiffNumber.value();
    }
}

void Displays::StartPlace(std::string_view latitude, std::string_view longitudeDiff) {
    ReadPlace(latitude, longitudeDiff);
}

const PressResult& Displays::DatePress(std::string_view dayLabel) {
    const std::optional<std::size_t> at = DateListIndex(dayLabel);
    if (!at) {
        datePress_ = PressDate(SolarDay{}, dayLabel);
        return datePress_;
    }
    keptDates_.resize(kDays);
    std::optional<PressResult>& kept = keptDates_[*at];
    if (!kept) kept = PressDate(SolarDay{}, dayLabel);
    return *kept;
}

bool Displays::StartDay(std::string_view dayLabel) {
    if (placeFailure_) {
        error_.assign(messages::InputOutOfRange(placeFailure_->FailedInput));
        return false;
    }
    press_ = PressPlace(DatePress(dayLabel), latitudeNumber_, longitudeDiffNumber_);
    if (!press_) {
        error_.assign(messages::InputOutOfRange(press_.failure().FailedInput));
        return false;
    }
    const PressResult& press = press_.value();
    for (std::size_t i = 0; i < kDayDisplays; ++i) dayCaptions_[i] = press.Captions[i].View();
    dayValues_ = press.Values;
    momentDay_.reset();
    return true;
}

bool Displays::AtTime(std::string_view time) { return AtClock(ReadClockText(time)); }

bool Displays::AtClock(const ClockFields& clock) {
    if (!momentDay_) momentDay_ = PrepareMomentDay(press_.value().Day);
    if (const std::optional<Input> failed = ComputeMomentTexts(*momentDay_, clock, moment_)) {
        error_.assign(messages::InputOutOfRange(*failed));
        return false;
    }
    for (std::size_t i = 0; i < kTimeDisplays; ++i) timeCaptions_[i] = moment_.Captions[i].View();
    timeValues_ = moment_.Values;
    return true;
}

SunNumbers Displays::SunValues() const {
    const double trueSolarHours = *timeValues_[static_cast<std::size_t>(TimeSystem::LocalTrue)];
    const SunAngles sun = SunAnglesAt(latitudeNumber_, press_.value().Day.Declination, HourAngleOf(trueSolarHours));
    return {sun.HourAngle, sun.Altitude, sun.Azimuth};
}

}  // namespace velmira::cli
