#include "cli/Displays.h"

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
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
    if (numbers_ && latitude == latitude_ && longitudeDiff == longitudeDiff_) return;
    if (longitudeDiff != longitudeDiff_) keptDates_.clear();
    latitude_.assign(latitude);
    longitudeDiff_.assign(longitudeDiff);
    ToCoreLineBreaks(latitude, typedLatitude_);
    ToCoreLineBreaks(longitudeDiff, typedLongitudeDiff_);
    numbers_ = ReadPressNumbers(typedLatitude_, typedLongitudeDiff_);
}

void Displays::StartPlace(std::string_view latitude, std::string_view longitudeDiff) {
    ReadPlace(latitude, longitudeDiff);
}

const PressedDate& Displays::DatePress(std::string_view dayLabel, std::size_t dayIndex, double longitudeDiff) {
    if (dayIndex >= kKeptDates) {
        PressDateInto(SolarDay{}, longitudeDiff, dayLabel, datePress_);
        return datePress_;
    }
    if (keptDates_.size() <= dayIndex) keptDates_.resize(dayIndex + 1);
    KeptDate& kept = keptDates_[dayIndex];
    if (kept.label.empty() || kept.label != dayLabel) {
        PressDateInto(SolarDay{}, longitudeDiff, dayLabel, kept.press);
        kept.label.assign(dayLabel);
    }
    return kept.press;
}

bool Displays::StartDay(std::string_view dayLabel, std::size_t dayIndex) {
    if (!*numbers_) {
        error_.assign(messages::InputOutOfRange(numbers_->failure().FailedInput));
        return false;
    }
    const PressNumbers& numbers = numbers_->value();
    const PressedDate& date = DatePress(dayLabel, dayIndex, numbers.LongitudeDiff);
    if (const std::optional<PressFailure> failure = PressAtLatitude(date, numbers.Latitude, press_)) {
        error_.assign(messages::InputOutOfRange(failure->FailedInput));
        return false;
    }
    for (std::size_t i = 0; i < kDayDisplays; ++i) dayCaptions_[i] = press_.Captions[i].View();
    dayValues_ = press_.Values;
    momentDay_.reset();
    return true;
}

bool Displays::AtTime(std::string_view time) { return AtClock(ReadClockText(time)); }

bool Displays::AtClock(const ClockFields& clock) {
    if (!momentDay_) momentDay_ = PrepareMomentDay(press_.Day);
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
    const SunAngles sun = SunAnglesAt(numbers_->value().Latitude, press_.Day.Declination, HourAngleOf(trueSolarHours));
    return {sun.HourAngle, sun.Altitude, sun.Azimuth};
}

}  // namespace velmira::cli
