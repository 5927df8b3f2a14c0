#pragma once
// The drawing of a dial, built once (drawing/Build.h) and written by every
// output alike (src/formats: SVG, PDF, DXF, JSON, CSV; on screen, Qt's
// painter): its lines with their families and labels, the labels with
// their places and boxes, the title block with the construction data, the
// template of the style triangle, and the sheets of a printed copy. The
// writers decide nothing of their own: every place, size, colour, word and
// sheet is here.
//
// Every length is in millimetres. A canvas has its own frame, y upward: the
// plate's is the dial's (the CSV's: the origin at the style's foot, x to
// the right as seen facing the dial, y up the plane's line of greatest
// slope); the title block's and the template's origins are their lower left
// corners. A sheet's frame has its origin at the paper's lower left corner.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dial/Analemmatic.h"
#include "dial/Cylinder.h"
#include "dial/Gnomon.h"
#include "dial/Lines.h"

namespace velmira::drawing {

struct Point {
    double X = 0, Y = 0;
};

// A rectangle: its lower left corner and its size.
struct Box {
    double X = 0, Y = 0, Width = 0, Height = 0;
    double Right() const { return X + Width; }
    double Top() const { return Y + Height; }
};

struct Colour {
    std::uint8_t R = 0, G = 0, B = 0;
};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

struct Stroke {
    Colour Ink;
    double Width = 0.25;       // mm
    std::vector<double> Dash;  // mm: on, off, ...; empty for a solid line
};

// An open line through its points, or a closed outline.
struct Path {
    std::vector<Point> Points;
    Stroke Pen;
    bool Closed = false;
};

struct Circle {
    Point Centre;
    double Radius = 0;
    Stroke Pen;
};

// A filled outline (a label's halo, the scale bar).
struct Fill {
    std::vector<Point> Points;
    Colour Ink;
};

// A line of text, horizontal, in DejaVu Sans (drawing/Font.h): its
// baseline starts at `At`; it is drawn to `Width` exactly (the advance that
// TextWidth gives), so that it fills `Box`, from its descent to its ascent.
struct Text {
    std::string Words;  // UTF-8
    Point At;
    double Size = 3;  // the em, mm
    double Width = 0;
    Colour Ink;
    Box Bounds() const;
};

using Shape = std::variant<Path, Circle, Fill, Text>;

// A group of shapes, drawn in order: a family's lines, the labels, the
// plate's outline... Its name is the SVG group's id and the DXF layer.
struct Layer {
    std::string Name;
    std::vector<Shape> Shapes;
};

// A drawing in its own frame, layer by layer in drawing order.
struct Canvas {
    Box Extent;  // what it covers
    std::vector<Layer> Layers;
};

// A label of a line, where it was placed.
struct Label {
    std::string Words;
    dial::Family Of;
    std::size_t Line = 0;  // the index of its line in Drawing::Lines
    Box Bounds;            // of its text, in the plate's frame
    bool Leader = false;   // joined to its line by a leader
    bool Halo = false;     // no clear place: drawn on a halo that hides the lines below
};

// A canvas, or a part of one, on a sheet: the part `Part` of the canvas
// drawn with its lower left corner at `At`, scaled by `Scale`. Paths and
// circles are cut at the part's edges; a text is drawn only where its box
// lies wholly in the part, so that no label is cut in two across sheets.
struct Placement {
    enum class Of { Plate, Title, Template };
    Of What = Of::Plate;
    Box Part;
    Point At;
    double Scale = 1;
};

// One page of the printed copy (or the one picture of the SVG).
struct Sheet {
    double Width = 0, Height = 0;  // mm, as it stands
    std::vector<Placement> Shows;
    Canvas Own;  // what the sheet carries of its own, in its frame: the header, the scale bar, glue marks
};

// The place, the plane and the model, as given (for JSON).
struct Figures {
    double Latitude = 0, LongitudeDiff = 0;
    double Declination = 0, Inclination = 0;
    bool Ephemeris = false;
    int Year = 0;  // of the ephemeris; 0 with the table
    dial::Plate Board;
};

struct Drawing {
    Figures Of;
    dial::DialType Type = dial::DialType::Planar;
    dial::Gnomon Gnomon;  // a planar dial's
    // What else a dial that is not planar needs to be built: the
    // analemmatic dial's ellipse and gnomon, the shepherd's cylinder.
    std::optional<dial::AnalemmaticConstruction> Ground;
    std::optional<dial::CylinderConstruction> Cylinder;
    // The frame of Lines, and so of the CSV's and the JSON's points: the
    // plate's (y upward), or on the shepherd's dial the plate's upside down,
    // y the shadow's length downward from the gnomon, which the plate's
    // canvas draws at -y so that the gnomon stands at its top.
    bool LinesDownward = false;
    std::vector<dial::DialLine> Lines;  // with their labels' words (the language's)
    std::vector<Label> Labels;
    Canvas Plate;               // the dial on its plate, in the dial's frame
    Canvas Title;               // the title block: legend, caption, construction data
    Canvas Template;            // the style triangle at full size; none (no layers) but on a planar dial
    Sheet Picture;              // the plate with the title block beside it: the SVG
    std::vector<Sheet> Sheets;  // the PDF's pages
};

}  // namespace velmira::drawing
