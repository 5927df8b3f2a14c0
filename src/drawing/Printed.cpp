// The picture of the SVG and the sheets of the PDF.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Font.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"

namespace velmira::drawing {
namespace {

constexpr double kSheetText = 3;  // mm, the lettering of what a sheet carries of its own

Text Line(std::string words, Point at, double size = kSheetText) {
    const double width = TextWidth(words, size);
    return {std::move(words), at, size, width, kBlack};
}

// The scale bar in the bottom margin: 100 mm long, 2 mm high, a tick
// every 10 mm, and the words that say what it is for.
void ScaleBar(Layer& layer, std::string words) {
    const double x = kMargin, y = 6;
    layer.Shapes.push_back(Fill{{{x, y}, {x + 100, y}, {x + 100, y + 2}, {x, y + 2}}, kBlack});
    for (int k = 0; k <= 10; ++k) {
        layer.Shapes.push_back(Path{{{x + 10.0 * k, y + 2}, {x + 10.0 * k, y + 3.5}}, {kBlack, 0.2, {}}, false});
    }
    layer.Shapes.push_back(Line(std::move(words), {x + 103, y}));
}

// A sheet of the paper as the tiling stands, with `header` in its top margin.
Sheet Blank(const Tiling& t, std::string header) {
    Sheet s;
    s.Width = t.SheetWidth;
    s.Height = t.SheetHeight;
    s.Own.Extent = {0, 0, s.Width, s.Height};
    s.Own.Layers.push_back({"sheet", {Line(std::move(header), {kMargin, s.Height - kMargin + 5})}});
    return s;
}

// The part of a canvas at full size, its top left corner at the top left
// corner of the sheet's printed area.
Placement FullSize(Placement::Of what, const Box& part, const Sheet& s) {
    return {what, part, {kMargin, s.Height - kMargin - part.Height}, 1};
}

// Marks to glue a sheet to its neighbours: crosses at the corners of its
// part, and along each side it shares with another sheet the line where
// that sheet's edge lies, with the word that says so in the margin.
void GlueMarks(Layer& layer, const Box& on, bool left, bool right, bool below, bool above, const Words& w) {
    const Stroke pen{kBlack, 0.2, {}}, dashed{kBlack, 0.2, {1.5, 1}};
    for (const double x : {on.X, on.Right()}) {
        for (const double y : {on.Y, on.Top()}) {
            const double sx = x == on.X ? -1 : 1, sy = y == on.Y ? -1 : 1;
            layer.Shapes.push_back(Path{{{x + sx * 2, y}, {x + sx * 10, y}}, pen, false});
            layer.Shapes.push_back(Path{{{x, y + sy * 2}, {x, y + sy * 10}}, pen, false});
        }
    }
    const std::string glue(w.Glue);
    const auto vertical = [&](double x, double textX) {
        layer.Shapes.push_back(Path{{{x, on.Y - 5}, {x, on.Top() + 5}}, dashed, false});
        layer.Shapes.push_back(Line(glue, {textX, on.Y + on.Height / 2}));
    };
    const auto horizontal = [&](double y, double textY) {
        layer.Shapes.push_back(Path{{{on.X - 5, y}, {on.Right() + 5, y}}, dashed, false});
        layer.Shapes.push_back(Line(glue, {on.X + on.Width / 2, textY}));
    };
    if (right) vertical(on.Right() - kOverlap, on.Right() + 1);
    if (left) vertical(on.X + kOverlap, on.X - 1 - TextWidth(glue, kSheetText));
    if (above) horizontal(on.Top() - kOverlap, on.Top() + 1);
    if (below) horizontal(on.Y + kOverlap, on.Y - 1 - Ascent(kSheetText));
}

// The canvas over as many sheets as the tiling gives, each with its header.
template <class Header>
void Tiled(std::vector<Sheet>& sheets, Placement::Of what, const Box& extent, const Tiling& t, const Words& w,
           Header header) {
    for (int row = 0; row < t.Rows; ++row) {
        for (int column = 0; column < t.Columns; ++column) {
            const Box part = t.Part(extent, row, column);
            Sheet s = Blank(t, header(row, column, part));
            s.Shows.push_back(FullSize(what, part, s));
            Layer& own = s.Own.Layers.front();
            ScaleBar(own, std::string(w.ScaleBar));
            if (t.Count() > 1) {
                const Box on{kMargin, s.Height - kMargin - part.Height, part.Width, part.Height};
                GlueMarks(own, on, column > 0, column + 1 < t.Columns, row + 1 < t.Rows, row > 0, w);
            }
            sheets.push_back(std::move(s));
        }
    }
}

// The overview of a tiled plate: the plate reduced, the parts of the
// sheets drawn on it with their numbers, and the title block below.
Sheet Overview(const Drawing& d, const Tiling& t, const Words& w) {
    Sheet s = Blank(t, Compose(w.Overview, {std::to_string(t.Count()), Given(kOverlap)}));
    const double areaW = s.Width - 2 * kMargin, areaH = s.Height - 2 * kMargin;
    const Box& plate = d.Plate.Extent;
    const double titleScale = std::min(1.0, areaW / d.Title.Extent.Width);
    const double titleH = d.Title.Extent.Height * titleScale;
    const double room = std::max(areaH / 3, areaH - titleH - 10);
    const double scale = std::min(areaW / plate.Width, room / plate.Height);
    const Point at{kMargin, s.Height - kMargin - plate.Height * scale};
    s.Shows.push_back({Placement::Of::Plate, plate, at, scale});
    s.Shows.push_back({Placement::Of::Title,
                       d.Title.Extent,
                       {kMargin, std::max(kMargin, at.Y - 10 - titleH)},
                       std::min(titleScale, (at.Y - 10 - kMargin) / d.Title.Extent.Height)});
    Layer& own = s.Own.Layers.front();
    const Stroke pen{{200, 0, 0}, 0.3, {}};
    for (int row = 0; row < t.Rows; ++row) {
        for (int column = 0; column < t.Columns; ++column) {
            const Box part = t.Part(plate, row, column);
            const double x0 = at.X + (part.X - plate.X) * scale, y0 = at.Y + (part.Y - plate.Y) * scale;
            const double x1 = x0 + part.Width * scale, y1 = y0 + part.Height * scale;
            own.Shapes.push_back(Path{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, pen, true});
            Text number =
                Line(std::to_string(row + 1) + "," + std::to_string(column + 1), {x0 + 1.5, y1 - 1.5 - Ascent(4)}, 4);
            number.Ink = pen.Ink;
            own.Shapes.push_back(std::move(number));
        }
    }
    return s;
}

// The title block below the only sheet of the plate when there is room,
// else on a sheet of its own.
void TitleBelowOrApart(std::vector<Sheet>& sheets, const Drawing& d, Paper paper, const Words& w) {
    const Box& title = d.Title.Extent;
    Sheet& only = sheets.back();
    const double scale = std::min(1.0, (only.Width - 2 * kMargin) / title.Width);
    const double below = only.Shows.front().At.Y - 8 - kMargin;
    if (title.Height * scale <= below) {
        only.Shows.push_back({Placement::Of::Title, title, {kMargin, below + kMargin - title.Height * scale}, scale});
        return;
    }
    const Tiling own = TilingOf(title.Width * scale, title.Height * scale, paper);
    Sheet s = Blank(own, std::string(w.TitleSheet));
    const double fit = std::min(scale, (own.SheetHeight - 2 * kMargin) / title.Height);
    s.Shows.push_back({Placement::Of::Title, title, {kMargin, s.Height - kMargin - title.Height * fit}, fit});
    sheets.push_back(std::move(s));
}

std::string SheetHeader(const Words& w, const Tiling& t, int row, int column, const Box& part, const Box& plate) {
    return Compose(w.SheetHeader, {std::to_string(row + 1), std::to_string(t.Rows), std::to_string(column + 1),
                                   std::to_string(t.Columns), Given(part.X - plate.X), Given(part.Right() - plate.X),
                                   Given(part.Y - plate.Y), Given(part.Top() - plate.Y)});
}

}  // namespace

Sheet PictureOf(const Drawing& d) {
    const Box& plate = d.Plate.Extent;
    const Box& title = d.Title.Extent;
    const double gap = std::max(5.0, title.Height / 8);
    Sheet s;
    s.Width = std::max(plate.Width, title.Width);
    s.Height = plate.Height + gap + title.Height;
    s.Own.Extent = {0, 0, s.Width, s.Height};
    s.Shows.push_back({Placement::Of::Plate, plate, {0, title.Height + gap}, 1});
    s.Shows.push_back({Placement::Of::Title, title, {0, 0}, 1});
    return s;
}

std::vector<Sheet> SheetsOf(const Drawing& d, const Tiling& t, Paper paper, const Words& w) {
    std::vector<Sheet> sheets;
    const Box& plate = d.Plate.Extent;
    Tiled(sheets, Placement::Of::Plate, plate, t, w,
          [&](int row, int column, const Box& part) { return SheetHeader(w, t, row, column, part, plate); });
    if (t.Count() > 1) {
        sheets.push_back(Overview(d, t, w));
    } else {
        TitleBelowOrApart(sheets, d, paper, w);
    }
    if (d.Template.Layers.empty()) return sheets;
    const Box& shape = d.Template.Extent;
    const Tiling templ = TilingOf(shape.Width, shape.Height, paper);
    Tiled(sheets, Placement::Of::Template, shape, templ, w, [&](int row, int column, const Box&) {
        if (templ.Count() == 1) return std::string(w.TemplateTitle);
        return std::string(w.TemplateTitle) + " (" + std::to_string(row + 1) + "," + std::to_string(column + 1) + ")";
    });
    return sheets;
}

std::vector<Sheet> PlanSheetsOf(const Drawing& d, Paper paper, const Words& w) {
    const Box& plate = d.Plate.Extent;
    const PaperSize size = SizeOf(paper);
    constexpr double kScales[] = {1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000};
    // Standing first, then lying, at each scale.
    Tiling t;
    double n = kScales[std::size(kScales) - 1];
    bool found = false;
    for (const double scale : kScales) {
        for (const bool standing : {true, false}) {
            const double width = standing ? size.Width : size.Height, height = standing ? size.Height : size.Width;
            if (found || plate.Width / scale > width - 2 * kMargin || plate.Height / scale > height - 2 * kMargin)
                continue;
            t.SheetWidth = width;
            t.SheetHeight = height;
            n = scale;
            found = true;
        }
    }
    if (!found) {
        t.SheetWidth = size.Height;
        t.SheetHeight = size.Width;
    }
    Sheet s = Blank(t, Compose(w.PlanHeader, {Given(n)}));
    const double scale = std::min(
        1 / n, std::min((t.SheetWidth - 2 * kMargin) / plate.Width, (t.SheetHeight - 2 * kMargin) / plate.Height));
    s.Shows.push_back({Placement::Of::Plate, plate, {kMargin, s.Height - kMargin - plate.Height * scale}, scale});
    ScaleBar(s.Own.Layers.front(), Compose(w.PlanScaleBar, {Given(n / 10)}));
    std::vector<Sheet> sheets;
    sheets.push_back(std::move(s));
    TitleBelowOrApart(sheets, d, paper, w);
    return sheets;
}

}  // namespace velmira::drawing
