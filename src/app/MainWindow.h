#pragma once
// What the handlers of the main window need from the window, in the window's
// own terms. The Qt layer implements it for the program; testing/ keeps one
// in memory for the tests.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Display.h"
#include "core/Moment.h"
#include "core/Press.h"

namespace velmira {

// The three inputs as they stand when AVVIA is pressed.
struct TypedInputs {
    std::string Latitude;       // Text1; a line break is carriage return + line feed
    std::string LongitudeDiff;  // Text2
    std::string Date;           // the selected entry of List1, empty when none
};

// Captions for the value displays, in the order of DayValue and of
// TimeSystem; an empty entry leaves its display as it is. They are written
// in this order.
using DayCaptions = std::array<std::optional<std::string_view>, kDayValueCount>;
using MomentCaptions = std::array<std::optional<std::string_view>, kTimeSystemCount>;

// Calls write(display, text) for each caption given, in their order.
template <class Write>
void ForEachCaption(const DayCaptions& captions, Write&& write) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (captions[i]) write(DisplayOf(static_cast<DayValue>(i)), *captions[i]);
    }
}
template <class Write>
void ForEachCaption(const MomentCaptions& captions, Write&& write) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (captions[i]) write(DisplayOf(static_cast<TimeSystem>(i)), *captions[i]);
    }
}

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // The load: the two saved texts into Text1 and Text2, the day labels into List1.
    virtual void ShowSavedTexts(std::string_view latitude, std::string_view longitudeDiff) = 0;
    virtual void ShowDateList(std::span<const std::string_view> labels) = 0;
    // Chooses the entry of List1 with this label, as a click on it would.
    virtual void ChooseDate(std::string_view label) = 0;
    // AVVIA reads the inputs once.
    virtual TypedInputs ReadInputs() const = 0;
    // The day values, sunrise, transit and sunset of a good press.
    virtual void ShowDay(const DayCaptions& captions) = 0;
    // The time systems of a tick.
    virtual void ShowMoment(const MomentCaptions& captions) = 0;
    // Form1's Timer1 (the live display). Switching to the current state does nothing.
    virtual void SetLiveTimer(bool on) = 0;
    // The window's caption, when it is not the table model's (velmira --model ephemeris).
    virtual void ShowTitle(std::string_view title) = 0;
    // Tells the user of an error. The message is shown once the current
    // handler has returned, never in the middle of its work.
    virtual void ReportError(std::string_view message) = 0;
};

}  // namespace velmira
