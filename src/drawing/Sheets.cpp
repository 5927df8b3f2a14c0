#include "drawing/Sheets.h"

#include <algorithm>
#include <cmath>

namespace velmira::drawing {
namespace {

// How many parts of `area` (sharing kOverlap) cover a length.
int PartsFor(double length, double area) {
    if (length <= area + 1e-9) return 1;
    return static_cast<int>(std::ceil((length - kOverlap) / (area - kOverlap) - 1e-9));
}

Tiling Standing(double width, double height, double sheetWidth, double sheetHeight) {
    Tiling t;
    t.SheetWidth = sheetWidth;
    t.SheetHeight = sheetHeight;
    const double areaW = sheetWidth - 2 * kMargin, areaH = sheetHeight - 2 * kMargin;
    t.Columns = PartsFor(width, areaW);
    t.Rows = PartsFor(height, areaH);
    t.PartWidth = std::min(areaW, width);
    t.PartHeight = std::min(areaH, height);
    t.StepX = areaW - kOverlap;
    t.StepY = areaH - kOverlap;
    return t;
}

}  // namespace

PaperSize SizeOf(Paper paper) { return paper == Paper::A4 ? PaperSize{210, 297} : PaperSize{297, 420}; }

Box Tiling::Part(const Box& extent, int row, int column) const {
    const double left = extent.X + column * StepX, top = extent.Top() - row * StepY;
    const double right = std::min(extent.Right(), left + PartWidth), bottom = std::max(extent.Y, top - PartHeight);
    return {left, bottom, right - left, top - bottom};
}

std::vector<Segment> Tiling::Seams(const Box& extent) const {
    std::vector<Segment> seams;
    for (int c = 1; c < Columns; ++c) {
        const double x = extent.X + c * StepX + kOverlap / 2;
        seams.push_back({{x, extent.Y}, {x, extent.Top()}});
    }
    for (int r = 1; r < Rows; ++r) {
        const double y = extent.Top() - r * StepY - kOverlap / 2;
        seams.push_back({{extent.X, y}, {extent.Right(), y}});
    }
    return seams;
}

Tiling TilingOf(double width, double height, Paper paper) {
    const PaperSize size = SizeOf(paper);
    const Tiling portrait = Standing(width, height, size.Width, size.Height);
    const Tiling landscape = Standing(width, height, size.Height, size.Width);
    return landscape.Count() < portrait.Count() ? landscape : portrait;
}

}  // namespace velmira::drawing
