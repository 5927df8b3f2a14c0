#pragma once
// How the main window looks whatever the desktop's theme and style: its own
// colours for every role its controls draw with, its serif face at the width
// the layout was made for, and its size in twips at the screen's font
// resolution.
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QRect>

namespace velmira::looks {

// Every colour role of every group, light: black text on the light cyan
// window, the white boxes and the light grey buttons; a dark blue selection
// while the window is active, a grey one otherwise.
QPalette FormPalette();

// The colours a selection shows in a control that does not have the focus.
inline constexpr QPalette::ColorGroup kUnfocusedGroup = QPalette::Inactive;

// "Times New Roman", bold, at the given size. fontconfig stands a
// metric-compatible face in for it (Liberation Serif, Tinos, Nimbus Roman);
// where none is installed, the face it chooses is condensed until it is no
// wider than Times New Roman, so that every caption keeps its box.
QFont FormFont(double points);

// The font, condensed where the text set in it on one line would be wider
// than the width, in pixels of the device.
QFont FittedFont(QFont font, const QString& text, int width, QPaintDevice* device);

// Positions and sizes of the form: 1440 twips to the inch at the screen's
// font resolution (15 twips to the pixel at 96 dots per inch), so that the
// controls grow with their fonts when the fonts are set larger.
class Twips {
public:
    explicit Twips(double dotsPerInch) : dotsPerInch_(dotsPerInch) {}

    int Pixels(int twips) const;
    QSize Size(int width, int height) const { return {Pixels(width), Pixels(height)}; }
    // A box whose edges are on the nearest pixels, so that neighbours stay neighbours.
    QRect Box(int left, int top, int width, int height) const;

private:
    double dotsPerInch_;
};

// What a window manager's frame may take round the form: a title bar above,
// a border on the other sides (logical pixels). No frame is known before the
// window is shown, and none at all on Wayland until the compositor's.
inline constexpr QMargins kFrameRoom{4, 32, 4, 4};

// The factor, at most 1, by which a form of this size shrinks, keeping its
// proportions, so that it and its frame fit in the room.
double ScaleToFit(QSize form, QRect room);

// Where a form of this size goes in the room: centred, then moved where its
// frame would leave the room, so that the whole window shows.
QRect PlaceInRoom(QSize form, QRect room);

}  // namespace velmira::looks
