#include "cli/Displays.h"

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/LineBreaks.h"

namespace velmira::cli {
namespace {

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

void Displays::ReadPlace(std::string_view latitude, std::string_view longitudeDiff) {
    if (numbers_ && latitude == latitude_ && longitudeDiff == longitudeDiff_) return;
    latitude_.assign(latitude);
    longitudeDiff_.assign(longitudeDiff);
    ToCoreLineBreaks(latitude, typedLatitude_);
    ToCoreLineBreaks(longitudeDiff, typedLongitudeDiff_);
    numbers_ = ReadPressNumbers(typedLatitude_, typedLongitudeDiff_);
}

bool Displays::StartDay(std::string_view latitude, std::string_view longitudeDiff, std::string_view dayLabel) {
    ReadPlace(latitude, longitudeDiff);
    if (!*numbers_) {
        error_.assign(messages::InputOutOfRange(numbers_->failure().FailedInput));
        return false;
    }
    auto press = Press(SolarDay{}, numbers_->value(), dayLabel);
    if (!press) {
        error_.assign(messages::InputOutOfRange(press.failure().FailedInput));
        return false;
    }
    press_ = std::move(press.value());
    Take(press_->Values, dayCaptions_, dayValues_);
    momentDay_.reset();
    return true;
}

bool Displays::AtTime(std::string_view time) {
    if (!momentDay_) momentDay_ = PrepareMomentDay(press_->Day);
    if (const std::optional<Input> failed = ComputeMomentTexts(*momentDay_, ReadClockText(time), moment_)) {
        error_.assign(messages::InputOutOfRange(*failed));
        return false;
    }
    for (std::size_t i = 0; i < kTimeDisplays; ++i) timeCaptions_[i] = moment_.Captions[i].View();
    timeValues_ = moment_.Values;
    return true;
}

}  // namespace velmira::cli
