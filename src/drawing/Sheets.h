#pragma once
// How a canvas larger than a page is printed: over sheets of A4 or A3, in
// the orientation that needs fewer of them, each sheet overlapping the next
// by a few millimetres to glue them together.
#include <vector>

#include "drawing/Labels.h"
#include "drawing/Model.h"

namespace velmira::drawing {

enum class Paper { A4, A3 };

// The paper, standing (portrait), mm.
struct PaperSize {
    double Width = 0, Height = 0;
};
PaperSize SizeOf(Paper paper);

inline constexpr double kMargin = 15;  // mm round the printed part of each sheet
inline constexpr double kOverlap = 8;  // mm that a sheet shares with the next

// The sheets a canvas is printed on, row by row from the top.
struct Tiling {
    double SheetWidth = 0, SheetHeight = 0;  // the paper as it stands
    int Columns = 1, Rows = 1;
    double PartWidth = 0, PartHeight = 0;  // of the canvas on each sheet, at most
    double StepX = 0, StepY = 0;           // from one sheet's part to the next's

    int Count() const { return Columns * Rows; }
    // The part of `extent` on the sheet of a row (from the top) and column.
    Box Part(const Box& extent, int row, int column) const;
    // The lines between the sheets, in the middle of what they share: a text
    // that crosses none lies wholly on one sheet.
    std::vector<Segment> Seams(const Box& extent) const;
};

// The tiling of a canvas of that size with fewer sheets, portrait or
// landscape (portrait when both need as many).
Tiling TilingOf(double width, double height, Paper paper);

}  // namespace velmira::drawing
