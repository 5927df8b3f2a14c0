#pragma once
// What the handlers of the main window need from the window system, the
// clock and the saved inputs file. The Qt layer implements these for the
// program; MemoryWindow implements the window for tests and the CLI.
#include <string>
#include <string_view>

namespace velmira {

// The value labels that handlers write.
enum class Caption {
    Label1, Label2, Label3, Label4, Label5, Label6, Label7,
    Label18, Label19, Label20,
    Label26, Label27, Label29,
};
inline constexpr int kCaptionCount = 13;

enum class TextBox { Text1, Text2 };

class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual void SetCaption(Caption label, std::string_view text) = 0;
    // Text of a box; a line break is carriage return + line feed.
    virtual std::string Text(TextBox box) const = 0;
    virtual void SetText(TextBox box, std::string_view text) = 0;
    // List1: append an entry; the selected entry's text, empty when none.
    virtual void AppendDate(std::string_view label) = 0;
    virtual std::string SelectedDate() const = 0;
    // Form1's Timer1 (the live display). Switching to the current state does nothing.
    virtual void SetLiveTimer(bool on) = 0;
    // Tells the user of an error. The message is shown once the current
    // handler has returned, never in the middle of its work.
    virtual void ReportError(std::string_view message) = 0;
};

// The system clock: the local time of day as text, 24-hour, "HH:MM:SS".
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string TimeOfDayText() = 0;
};

}  // namespace velmira
