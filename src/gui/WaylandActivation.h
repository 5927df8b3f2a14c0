#pragma once
// Handing the keyboard to the main window after a click on the backdrop, on
// Wayland, where a program may not take the keyboard for a window of its own:
// it asks the compositor through xdg-activation-v1, with a token made from
// the click (the clicked window's surface, the press's serial and the seat).
// The compositor decides; kwin and mutter give the keyboard for such a token.
//
// The token is requested on an event queue of its own over Qt's connection
// to the compositor (reached through Qt's native interface), since Qt 6.4
// offers no call for one.
#include <memory>

class QWindow;

namespace velmira {

class WaylandActivation {
public:
    // The compositor's activation, where the program runs on Wayland and
    // the compositor offers xdg-activation-v1; null elsewhere (X11, Qt's
    // offscreen platform), and under sway, whose answer to an activation
    // request is, unless its user configured otherwise
    // (focus_on_window_activation), to mark the window urgent and leave the
    // keyboard where it is.
    static std::unique_ptr<WaylandActivation> Connect();

    ~WaylandActivation();
    WaylandActivation(const WaylandActivation&) = delete;
    WaylandActivation& operator=(const WaylandActivation&) = delete;

    // Asks the compositor, once, to give `target` the keyboard on behalf of
    // the click that `clicked` has just received; false when no token could
    // be had (no click known, the connection gone) and nothing was asked.
    bool HandKeyboardOver(QWindow* clicked, QWindow* target);

    struct Connection;

private:
    explicit WaylandActivation(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
};

// Whether the program runs on Qt's Wayland platform.
bool OnWayland();

// Qt 6.4's Wayland platform asks the compositor to activate the focus window
// whenever the focus moves from one widget to another, with a token made
// from whichever window had the focus and the latest input serial: after a
// click on the backdrop that is a second request racing the program's own
// (kwin keeps one token at a time), and a refused one, marked as a demand
// for attention, whenever the window it names is no longer the active one.
// Stops those requests; the program asks for activation itself, once a click.
void StopQtActivatingOnFocusChanges();

}  // namespace velmira
