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

}  // namespace velmira
