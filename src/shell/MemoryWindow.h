#pragma once
// An in-memory main window: keeps every caption, the two texts, the date
// list and its selection, the timer state and the reported errors; and a
// clock that is told the time. They serve the tests, the benchmarks and the
// command-line companion.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Window.h"

namespace velmira {

class MemoryWindow : public MainWindow {
public:
    void SetCaption(Caption label, std::string_view text) override;
    std::string Text(TextBox box) const override;
    void SetText(TextBox box, std::string_view text) override;
    void AppendDate(std::string_view label) override;
    std::string SelectedDate() const override;
    void SetLiveTimer(bool on) override;
    void ReportError(std::string_view message) override;

    // Selects the entry with this text; false when the list has none.
    bool SelectDate(std::string_view label);
    void ClearSelection() { selected_ = -1; }

    const std::string& CaptionOf(Caption label) const { return captions_[Index(label)]; }
    // How many times a caption was written.
    int WritesOf(Caption label) const { return writes_[Index(label)]; }
    const std::vector<std::string>& Dates() const { return dates_; }
    int SelectedIndex() const { return selected_; }
    bool LiveTimerOn() const { return timerOn_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    static std::size_t Index(Caption label) { return static_cast<std::size_t>(label); }

    std::array<std::string, kCaptionCount> captions_{};
    std::array<int, kCaptionCount> writes_{};
    std::array<std::string, 2> texts_{};
    std::vector<std::string> dates_;
    int selected_ = -1;
    bool timerOn_ = false;
    std::vector<std::string> errors_;
};

// A clock that shows whatever time of day it is told.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::string time = {}) : text(std::move(time)) {}
    std::string text;
    std::string TimeOfDayText() override { return text; }
};

}  // namespace velmira
