#pragma once
// An in-memory main window: keeps every caption, the two texts, the date
// list and its selection, the timer state and the reported errors.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/Display.h"
#include "app/MainWindow.h"

namespace velmira::testing {

class MemoryWindow : public MainWindow {
public:
    void ShowSavedTexts(std::string_view latitude, std::string_view longitudeDiff) override;
    void ShowDateList(std::span<const std::string_view> labels) override;
    void ChooseDate(std::string_view label) override { SelectDate(label); }
    TypedInputs ReadInputs() const override;
    void ShowDay(const DayCaptions& captions) override;
    void ShowMoment(const MomentCaptions& captions) override;
    void SetLiveTimer(bool on) override;
    void ShowTitle(std::string_view title) override { title_.assign(title); }
    void ReportError(std::string_view message) override;

    // What the user types into Text1 and Text2.
    void Type(std::string_view latitude, std::string_view longitudeDiff);
    // Selects the entry with this text; false when the list has none.
    bool SelectDate(std::string_view label);
    void ClearSelection() { selected_ = -1; }

    const std::string& CaptionOf(Display display) const { return captions_[IndexOf(display)]; }
    // How many times a caption was written.
    int WritesOf(Display display) const { return writes_[IndexOf(display)]; }
    const std::string& Latitude() const { return latitude_; }
    const std::string& LongitudeDiff() const { return longitudeDiff_; }
    const std::vector<std::string>& Dates() const { return dates_; }
    int SelectedIndex() const { return selected_; }
    std::string SelectedDate() const;
    bool LiveTimerOn() const { return timerOn_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::string& Title() const { return title_; }  // empty unless the form set one

private:
    void Write(Display display, std::string_view text);

    std::array<std::string, kDisplayCount> captions_{};
    std::array<int, kDisplayCount> writes_{};
    std::string latitude_, longitudeDiff_;
    std::vector<std::string> dates_;
    int selected_ = -1;
    bool timerOn_ = false;
    std::vector<std::string> errors_;
    std::string title_;
};

}  // namespace velmira::testing
