// The title block and the template of the style.
#include <algorithm>
#include <cmath>

#include "drawing/Font.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"

namespace velmira::drawing {
namespace {

// The reference of the angles on the plate: the vertical on a wall, the
// noon line on a horizontal dial facing south, else the line of greatest
// slope (the plate's y axis, all three).
std::string_view Reference(const dial::DialRequest& r, const Words& words) {
    if (r.Inclination == 90) return words.FromVertical;
    if (r.Inclination == 0 && r.Declination == 0) return words.FromNoonLine;
    return words.FromSlope;
}

std::vector<std::string> ConstructionData(const Drawing& d, const dial::DialRequest& r, const Words& w) {
    const dial::Gnomon& g = d.Gnomon;
    std::vector<std::string> lines;
    lines.push_back(PlaceLine(d, w));
    lines.push_back(Compose(w.Plane, {Given(d.Of.Declination), Given(d.Of.Inclination)}));
    lines.push_back(Compose(w.PlateSize, {Given(r.Board.Width), Given(r.Board.Height), Figure(g.FootOnPlate.X, 1),
                                          Figure(g.FootOnPlate.Y, 1)}));
    lines.push_back(Compose(w.Style, {Given(g.Style)}));
    const std::string_view reference = Reference(r, w);
    if (!g.Centre) {
        lines.push_back(Compose(w.PolarParallel, {Given(g.Style)}));
    } else if (!g.Centre->Direction) {
        lines.push_back(Compose(w.PolarUpright, {Given(g.Style)}));
    } else {
        lines.push_back(Compose(w.PolarStyle, {Figure(g.Centre->PolarStyle, 1), Figure(g.StyleHeight, 2)}));
    }
    lines.push_back(g.Substyle ? Compose(w.SubstyleAngle, {Figure(*g.Substyle, 2), reference})
                               : std::string(w.NoSubstyle));
    if (!g.Centre) {
        lines.push_back(std::string(w.NoCentre));
    } else if (g.Centre->OnPlate || !g.Centre->Direction) {
        lines.push_back(Compose(w.CentreOn, {Figure(g.Centre->At.X, 1), Figure(g.Centre->At.Y, 1)}));
    } else {
        lines.push_back(Compose(w.CentreOff, {Figure(g.Centre->Distance, 1), Figure(*g.Centre->Direction, 2), reference,
                                              Figure(g.Centre->At.X, 1), Figure(g.Centre->At.Y, 1)}));
    }
    lines.push_back(std::string(w.Frame));
    return lines;
}

}  // namespace

std::string PlaceLine(const Drawing& d, const Words& w) {
    return Compose(w.Place, {Given(d.Of.Latitude), Given(d.Of.LongitudeDiff)}) + "; " +
           (d.Of.Ephemeris ? Compose(w.EphemerisModel, {std::to_string(d.Of.Year)}) : std::string(w.TableModel));
}

std::vector<LegendEntry> FamilyLegend(const Drawing& d, const Words& w, double size) {
    std::vector<LegendEntry> entries;
    for (int f = 0; f < dial::kFamilies; ++f) {
        const auto family = static_cast<dial::Family>(f);
        const bool drawn =
            std::any_of(d.Lines.begin(), d.Lines.end(), [family](const dial::DialLine& l) { return l.Of == family; });
        if (!drawn) continue;
        entries.push_back({std::string(w.Families[static_cast<std::size_t>(f)]), SamplePen(family, size)});
        if (family == dial::Family::Noon) {
            entries.push_back({std::string(w.NoonRising), PenOf({family, dial::kNoonRising, {}}, size)});
            entries.push_back({std::string(w.NoonFalling), PenOf({family, dial::kNoonFalling, {}}, size)});
        }
    }
    return entries;
}

Canvas TitleBlock(const Drawing& d, const dial::DialRequest& r, const Words& w, double size) {
    return TitleBlockOf(w.Title, ConstructionData(d, r, w), FamilyLegend(d, w, size), w, size);
}

Canvas TitleBlockOf(std::string_view title, const std::vector<std::string>& data,
                    const std::vector<LegendEntry>& legend, const Words& w, double size) {
    const double lead = 1.6 * size, pad = size;
    const double titleSize = 1.3 * size;
    // From the top down: the title, the data, the legend's heading and entries.
    const std::size_t rows = 1 + data.size() + 1 + legend.size();
    const double height = 2 * pad + titleSize * 1.6 + static_cast<double>(rows - 1) * lead;
    double width = TextWidth(title, titleSize);
    for (const std::string& line : data) width = std::max(width, TextWidth(line, size));
    for (const LegendEntry& e : legend) width = std::max(width, 7 * size + TextWidth(e.Words, size));
    width += 2 * pad;
    Layer layer{"title", {}};
    layer.Shapes.push_back(Path{{{0, 0}, {width, 0}, {width, height}, {0, height}}, {kBlack, size / 12, {}}, true});
    double y = height - pad - Ascent(titleSize);
    layer.Shapes.push_back(Text{std::string(title), {pad, y}, titleSize, TextWidth(title, titleSize), kBlack});
    y -= titleSize * 0.6 + lead;
    for (const std::string& line : data) {
        layer.Shapes.push_back(Text{line, {pad, y}, size, TextWidth(line, size), kBlack});
        y -= lead;
    }
    layer.Shapes.push_back(Text{std::string(w.Legend), {pad, y}, size, TextWidth(w.Legend, size), kBlack});
    for (const LegendEntry& e : legend) {
        y -= lead;
        const double middle = y + 0.35 * size;
        layer.Shapes.push_back(Path{{{pad, middle}, {pad + 6 * size, middle}}, e.Pen, false});
        layer.Shapes.push_back(Text{e.Words, {pad + 7 * size, y}, size, TextWidth(e.Words, size), e.Pen.Ink});
    }
    return {{0, 0, width, height}, {std::move(layer)}};
}

Canvas StyleTemplate(const dial::Gnomon& g, const Words& w, double size, const Box& plate) {
    Layer layer{"template", {}};
    const Stroke pen{kBlack, 0.5, {}}, thin{kBlack, 0.25, {}};
    const auto text = [&](std::string words, Point at) {
        const double width = TextWidth(words, size);
        layer.Shapes.push_back(Text{std::move(words), at, size, width, kBlack});
        return width;
    };
    const double l = g.Style;
    if (!g.Centre || !g.Centre->Direction) {
        // No triangle: the style alone, upright, and why.
        layer.Shapes.push_back(Path{{{0, 0}, {0, l}}, pen, false});
        const double a = text(Compose(w.TemplateStyle, {Given(l)}), {size, l / 2});
        const double b = text(Compose(g.Centre ? w.TemplateUpright : w.TemplateNone, {Given(l)}), {0, l + 2 * size});
        return {{-size, -size, std::max(a, b) + 3 * size, l + 4 * size}, {std::move(layer)}};
    }
    const double d = g.Centre->Distance, reach = std::min(d, 4 * std::max({plate.Width, plate.Height, l}));
    const double cut = l * (1 - reach / d);  // the polar style's height where the template ends
    std::vector<Point> outline{{0, 0}, {reach, 0}};
    if (reach < d) outline.push_back({reach, cut});
    outline.push_back({0, l});
    layer.Shapes.push_back(Path{outline, pen, true});
    // The right angle at the foot.
    const double s = std::min({2 * size, l / 4, reach / 4});
    layer.Shapes.push_back(Path{{{s, 0}, {s, s}, {0, s}}, thin, false});
    const double styleWidth = TextWidth(Compose(w.TemplateStyle, {Figure(l, 1)}), size);
    text(Compose(w.TemplateStyle, {Figure(l, 1)}), {-styleWidth - size, l / 2});
    text(Compose(w.TemplateSubstyle, {Figure(d, 1)}), {size, -1.6 * size});
    text(Compose(w.TemplatePolar, {Figure(g.Centre->PolarStyle, 1)}), {reach / 2 + size, (l + cut) / 2 + size});
    if (reach == d) {
        const std::string angle = Compose(w.TemplateAngle, {Figure(g.StyleHeight, 2)});
        text(angle, {d - TextWidth(angle, size) - 3 * size, 0.6 * size});
    }
    const double left = -styleWidth - 2 * size;
    const double right = reach + size + TextWidth(Compose(w.TemplatePolar, {Figure(g.Centre->PolarStyle, 1)}), size);
    return {{left, -3 * size, right - left + size, l + 3 * size}, {std::move(layer)}};
}

}  // namespace velmira::drawing
