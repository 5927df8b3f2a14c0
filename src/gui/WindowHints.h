#pragma once
// What the program asks of the window system for its two windows beyond what
// Qt's window flags say.
class QWidget;

namespace velmira {

// No taskbar or pager button for the window: on X11 the window manager is
// told by _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER, set
// before the window is first shown (Qt keeps them when it writes the
// window's other states). Wayland's shell protocols offer no such request;
// there the tool window relies on the compositor.
void AskForNoTaskbarButton(QWidget* window);

// Whether the main window is given the backdrop as its transient parent, so
// that the compositor keeps it above the backdrop: wherever a program cannot
// raise its own window (Wayland). Not on X11, where the program raises it
// itself on every click, and where a window manager minimises a window
// together with the window it belongs to (openbox), which would take the
// backdrop away with a minimised main window.
bool MainWindowBelongsToBackdrop();

}  // namespace velmira
