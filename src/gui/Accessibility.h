#pragma once
// What the program's windows tell assistive technologies (AT-SPI on Linux)
// beyond what each widget tells of itself.
class QWidget;

namespace velmira {

// Makes the top-level windows, Form1, Form2 and the dial's, report themselves as
// windows (a frame on AT-SPI), so that their activation is announced, and
// leaves the widgets marked as decoration out of the accessibility tree.
// Call before the window is shown; more calls change nothing.
void InstallWindowAccessibility();

// Marks a widget that only decorates (a frame line): it has no place in
// the accessibility tree.
void MarkAsDecoration(QWidget* widget);

}  // namespace velmira
