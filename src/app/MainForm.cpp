#include "app/MainForm.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "app/Messages.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/Moment.h"
#include "core/Press.h"

namespace velmira {
namespace {

// Kept rule GuardOutlivesStopAndStart: a caption of the live display is
// written only when the clock text differs from the previous tick's, and
// nothing resets the previous text, neither STOP nor AVVIA: a new press
// within the same clock second leaves the captions until the next second.
bool ClockTextChanged(const SolarState& state, const std::string& timeText) {
    return timeText != state.PreviousTimeText;
}

// Kept rule NonDefinitoUnguarded: where the sun does not rise and set, the
// three "NON DEFINITO" captions are written on every tick, past the guard.
bool WrittenOnEveryTick(const SolarState& state, std::size_t system) {
    return !state.Day.SunEventsDefined && system >= static_cast<std::size_t>(TimeSystem::Italian);
}

}  // namespace

template <class Handler>
void MainForm::Handle(Handler&& handler) {
    if (window_ == nullptr) return;
    MainWindow& window = *window_;
    try {
        handler(window);
    } catch (const std::bad_alloc&) {
        window.SetLiveTimer(false);
        window.ReportError(messages::OutOfMemory());
    } catch (const std::exception& e) {
        window.SetLiveTimer(false);
        window.ReportError(messages::Unexpected(e.what()));
    }
}

void MainForm::Fail(MainWindow& window, Input input) {
    window.SetLiveTimer(false);
    window.ReportError(messages::InputOutOfRange(input));
}

void MainForm::Load(MainWindow& window) {
    window_ = &window;
    // Error-tolerant: a step that fails is abandoned and the next one runs.
    try {
        const LoadedInputs texts = ReadSavedInputs(savedInputs_);
        window.ShowSavedTexts(texts.Latitude, texts.LongitudeDiff);
        if (texts.Refusal) window.ReportError(*texts.Refusal);
    } catch (...) {
    }
    try {
        if (precise_ != nullptr) {
            precise_->Load(window);
        } else {
            window.ShowDateList(DateList);
        }
    } catch (...) {
    }
    window.SetLiveTimer(false);
}

void MainForm::Unload() { window_ = nullptr; }

// AVVIA: the inputs read once; the press computed; the texts saved when they
// were read as numbers; then, if the press succeeded, the record replaced,
// the live timer on and the day shown. An input out of range leaves the
// record, the captions and the timer as they were, the timer off. A failed
// save does not stop the press: its message comes once the press is shown,
// or before the press's own failure.
void MainForm::Start() {
    if (precise_ != nullptr) {
        return Handle([this](MainWindow& window) {
            if (const std::optional<Input> failed = precise_->Start(window, savedInputs_)) Fail(window, *failed);
        });
    }
    Handle([this](MainWindow& window) {
        const TypedInputs inputs = window.ReadInputs();
        const auto press = Press(state_.Day, {inputs.Latitude, inputs.LongitudeDiff, inputs.Date});
        if (!press && !press.failure().TextsRead) return Fail(window, press.failure().FailedInput);
        const std::optional<std::string> saveError =
            WriteSavedInputs(savedInputs_, inputs.Latitude, inputs.LongitudeDiff);
        if (!press) {
            if (saveError) window.ReportError(*saveError);
            return Fail(window, press.failure().FailedInput);
        }
        const PressResult& result = press.value();
        state_.Day = result.Day;
        latitude_ = result.Latitude;
        window.SetLiveTimer(true);
        DayCaptions captions{};
        for (std::size_t i = 0; i < kDayValueCount; ++i) captions[i] = result.WrittenCaption(i);
        window.ShowDay(captions);
        if (saveError) window.ReportError(*saveError);
    });
}

void MainForm::Stop() {
    Handle([](MainWindow& window) { window.SetLiveTimer(false); });
}

void MainForm::InputEvent() {
    Handle([](MainWindow& window) { window.SetLiveTimer(false); });
}

// A tick: the clock read once, the moment computed, the captions that the
// guard lets through written. Kept rule TickFailsAfterAGoodPress: a press
// without sunrise never forms a zone time, so a longitude difference too
// large for the captions passes it and fails only here; the captions built
// before the failing step are written, the timer goes off and the message
// names the longitude difference.
void MainForm::Tick() {
    if (precise_ != nullptr) {
        return Handle([this](MainWindow& window) {
            if (const std::optional<Input> failed = precise_->Tick(window)) Fail(window, *failed);
        });
    }
    Handle([this](MainWindow& window) {
        const std::string timeText = clock_.TimeOfDayText();
        const bool changed = ClockTextChanged(state_, timeText);
        const auto moment = ComputeMoment(state_.Day, ReadClockText(timeText));
        const Moment& built = moment ? moment.value() : moment.failure().Built;
        const std::size_t count = moment ? kTimeSystemCount : moment.failure().BuiltCount;
        MomentCaptions captions{};
        for (std::size_t i = 0; i < count; ++i) {
            if (changed || WrittenOnEveryTick(state_, i)) captions[i] = built.Systems[i].Caption;
        }
        window.ShowMoment(captions);
        if (!moment) return Fail(window, moment.failure().FailedInput);
        state_.PreviousTimeText = timeText;
    });
}

}  // namespace velmira
