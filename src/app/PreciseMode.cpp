#include "app/PreciseMode.h"

#include <chrono>

#include "app/Display.h"
#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/NumberError.h"
#include "core/ParseLeadingNumber.h"

namespace velmira {
namespace {

constexpr std::string_view kLeapDay = "29-FEB";
constexpr std::size_t kLeapDayAt = 59;  // after "28-FEB"

bool IsLeap(int year) { return std::chrono::year{year}.is_leap(); }

// A typed text as a number; nothing when its number is out of range.
std::optional<double> Read(std::string_view text) {
    try {
        return ParseLeadingNumber(text);
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

double ClockSecondsOf(const ClockFields& fields) { return fields.hours * 3600 + fields.minutes * 60 + fields.seconds; }

}  // namespace

std::vector<std::string_view> YearDateList(int year) {
    std::vector<std::string_view> labels(DateList.begin(), DateList.end());
    if (IsLeap(year)) labels.insert(labels.begin() + kLeapDayAt, kLeapDay);
    return labels;
}

std::optional<CalendarDay> DateOfLabel(int year, std::string_view label) {
    if (label == kLeapDay) {
        if (!IsLeap(year)) return std::nullopt;
        return CalendarDay{year, 2, 29};
    }
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(month); ++day) {
            if (DateLabel(month, day) == label) return CalendarDay{year, month, day};
        }
    }
    return std::nullopt;
}

std::string PreciseWindowTitle(int year, std::string_view zone) {
    return std::string(kMainWindowTitle) + " — EFFEMERIDI " + std::to_string(year) + ", " + std::string(zone);
}

void PreciseMode::Load(MainWindow& window) {
    year_ = clock_.Year();
    dates_ = YearDateList(year_);
    window.ShowTitle(PreciseWindowTitle(year_, sky_.ZoneName()));
    window.ShowDateList(dates_);
    const CalendarDay today = clock_.Today();
    window.ChooseDate(today.Month == 2 && today.Day == 29 ? kLeapDay : DateLabel(today.Month, today.Day));
}

// As the table model's press: texts that are no numbers in range fail
// before the save; then the save, whose message comes after what the press
// shows. Without a day chosen nothing is computed, the live timer goes off
// and a message asks for a day.
std::optional<Input> PreciseMode::Start(MainWindow& window, SavedInputsFile& savedInputs) {
    const TypedInputs inputs = window.ReadInputs();
    const std::optional<double> latitude = Read(inputs.Latitude);
    if (!latitude) return Input::Latitude;
    const std::optional<double> longitudeDiff = Read(inputs.LongitudeDiff);
    if (!longitudeDiff) return Input::LongitudeDiff;
    const std::optional<std::string> saveError = WriteSavedInputs(savedInputs, inputs.Latitude, inputs.LongitudeDiff);
    const auto failed = [&](Input input) {
        if (saveError) window.ReportError(*saveError);
        return input;
    };
    if (!(*latitude >= -90 && *latitude <= 90)) return failed(Input::Latitude);
    const std::optional<CalendarDay> chosen = DateOfLabel(year_, inputs.Date);
    if (!chosen) {
        window.SetLiveTimer(false);
        if (saveError) window.ReportError(*saveError);
        window.ReportError(messages::NoDayChosen());
        return std::nullopt;
    }
    const std::optional<PreciseDayTexts> day = sky_.StartDay(*chosen, *latitude, *longitudeDiff);
    if (!day) return failed(Input::LongitudeDiff);
    date_ = chosen;
    // The next tick computes, whatever second it is.
    previousTimeText_.clear();
    window.SetLiveTimer(true);
    DayCaptions captions{};
    for (std::size_t i = 0; i < kDayValueCount; ++i) captions[i] = (*day)[i];
    window.ShowDay(captions);
    if (saveError) window.ReportError(*saveError);
    return std::nullopt;
}

std::optional<Input> PreciseMode::Tick(MainWindow& window) {
    if (!date_) return std::nullopt;  // no good press yet: nothing to show
    const std::string timeText = clock_.TimeOfDayText();
    if (timeText == previousTimeText_) return std::nullopt;
    // On the clock's own date its summer time is the one in force, also in
    // the hour that the end of summer time repeats.
    const std::optional<int> summer =
        clock_.Today() == *date_ ? std::optional<int>(clock_.SummerOffsetSeconds()) : std::nullopt;
    const std::optional<PreciseMomentTexts> moment = sky_.MomentAt(ClockSecondsOf(ReadClockText(timeText)), summer);
    if (!moment) return Input::LongitudeDiff;
    MomentCaptions captions{};
    for (std::size_t i = 0; i < kTimeSystemCount; ++i) captions[i] = (*moment)[i];
    window.ShowMoment(captions);
    previousTimeText_ = timeText;
    return std::nullopt;
}

}  // namespace velmira
