// The drawing of an analemmatic dial: the plate round the ellipse and the
// date scale, the hour points as rings, the mean-time paths, the scale's
// marks as ticks to the side of their half of the year, the axes with the
// compass's letters, and a title block with every figure at full size; its
// PDF a plan at a reduced scale.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/Build.h"
#include "drawing/Font.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"
#include "drawing/Plan.h"

namespace velmira::drawing {
namespace {

constexpr double kPi = std::numbers::pi;

// The unit normal of the ellipse x^2/M^2 + y^2/m^2 = 1 at a point of it,
// outward; on a flat ellipse (at the equator), away from its axis.
Point Outward(Point p, double major, double minor) {
    if (minor <= 0) return {p.X >= 0 ? 1.0 : -1.0, 0};
    const double nx = p.X / (major * major), ny = p.Y / (minor * minor);
    const double length = std::hypot(nx, ny);
    return length > 0 ? Point{nx / length, ny / length} : Point{0, 1};
}

class GroundBuilder {
public:
    GroundBuilder(const DrawingRequest& r, const dial::AnalemmaticDial& dial)
        : r_(r), dial_(dial), k_(dial.Construction) {}

    Canvas Build(std::vector<Label>& labels, Box& area) {
        const double top = std::max({k_.Minor, k_.JuneY, k_.DecemberY}),
                     bottom = std::min({-k_.Minor, k_.JuneY, k_.DecemberY});
        t_ = r_.TextSize.value_or(DefaultTextSize({2 * k_.Major, std::max(top - bottom, k_.Major / 2), 0, 0}));
        const double pad = 6 * t_;
        area = {-k_.Major - pad, bottom - pad, 2 * k_.Major + 2 * pad, top - bottom + 2 * pad};
        PlanRequest plan;
        plan.Area = area;
        plan.TextSize = t_;
        plan.In = r_.In;
        plan.LabelOrder = {dial::Family::True, dial::Family::Mean, dial::Family::Date};
        Axes(area, plan);
        plan.Beside.push_back({"ellipse", {Path{Ellipse(), {{115, 115, 115}, t_ / 12, {}}, true}}});
        std::size_t mark = 0;
        for (const dial::DialLine& line : dial_.Lines) {
            plan.Lines.push_back(line);
            if (line.Of == dial::Family::True) plan.Drawn.push_back(HourPoint(line));
            if (line.Of == dial::Family::Mean) plan.Drawn.push_back(MeanPath(line));
            if (line.Of == dial::Family::Date) plan.Drawn.push_back(Mark(dial_.Scale.at(mark++)));
        }
        Scale(plan);
        return PlanCanvas(plan, labels);
    }

    double TextSize() const { return t_; }

private:
    std::vector<Point> Ellipse() const {
        std::vector<Point> points;
        for (int k = 0; k < 720; ++k) {
            const double a = k * kPi / 360;
            points.push_back({k_.Major * std::sin(a), k_.Minor * std::cos(a) * (k_.NoonNorth ? 1 : -1)});
        }
        return points;
    }

    // The meridian and the east-west line through the centre, dashed, with
    // the compass's letters at their ends.
    void Axes(const Box& area, PlanRequest& plan) const {
        const Stroke pen{{115, 115, 115}, t_ / 24, {t_, t_ / 2}};
        const double reach = 3 * t_;
        Layer axes{"axes",
                   {Path{{{0, area.Y + reach}, {0, area.Top() - reach}}, pen, false},
                    Path{{{area.X + reach, 0}, {area.Right() - reach, 0}}, pen, false}}};
        const Words& w = WordsOf(r_.In);
        const double size = 1.2 * t_;
        const Point places[4] = {
            {0, area.Top() - reach}, {area.Right() - reach, 0}, {0, area.Y + reach}, {area.X + reach, 0}};
        const Point toward[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (int k = 0; k < 4; ++k) {
            const std::string letter(w.Compass[static_cast<std::size_t>(k)]);
            const double width = TextWidth(letter, size), height = Ascent(size) + Descent(size);
            const Point c{places[k].X + toward[k].X * (0.3 * t_ + width / 2),
                          places[k].Y + toward[k].Y * (0.3 * t_ + height / 2)};
            const Box box{c.X - width / 2, c.Y - height / 2, width, height};
            axes.Shapes.push_back(Text{letter, {box.X, box.Y + Descent(size)}, size, width, kBlack});
            AroundBox(box, plan.Clear);
        }
        plan.Beside.push_back(std::move(axes));
    }

    PlanLine HourPoint(const dial::DialLine& line) const {
        const bool whole = line.Label.find(':') == std::string::npos;
        const Point p{line.Points.front().X, line.Points.front().Y};
        const double radius = (whole ? 0.4 : 0.25) * t_;
        PlanLine drawn;
        drawn.Shapes.push_back(Circle{p, radius, PenOf(line, t_)});
        AroundBox({p.X - radius, p.Y - radius, 2 * radius, 2 * radius}, drawn.Avoid);
        const Point out = Outward(p, k_.Major, k_.Minor);
        drawn.First = std::pair{Point{p.X + out.X * radius, p.Y + out.Y * radius}, out};
        drawn.Size = whole ? t_ : 0.8 * t_;
        return drawn;
    }

    PlanLine MeanPath(const dial::DialLine& line) const {
        std::vector<Point> points;
        for (const dial::PlanePoint& p : line.Points) points.push_back({p.X, p.Y});
        Stroke pen = PenOf(line, t_);
        pen.Width *= 3;
        PlanLine drawn;
        const Point middle = points[points.size() / 2];
        drawn.Shapes.push_back(Path{std::move(points), pen, false});
        const Point out = Outward(middle, k_.Major, k_.Minor);
        drawn.First = std::pair{Point{middle.X + out.X * pen.Width, middle.Y + out.Y * pen.Width}, out};
        drawn.Size = t_;
        return drawn;
    }

    // A mark of the scale: a tick from the axis to its side (both sides at
    // a solstice), the label beyond its end.
    PlanLine Mark(const dial::ScaleMark& mark) const {
        const double tick = 1.5 * t_;
        const Stroke pen = SamplePen(dial::Family::Date, t_);
        PlanLine drawn;
        const bool west = mark.On != dial::ScaleMark::Side::East, east = mark.On != dial::ScaleMark::Side::West;
        const double from = west ? -tick : 0, to = east ? tick : 0;
        drawn.Shapes.push_back(Path{{{from, mark.Y}, {to, mark.Y}}, pen, false});
        drawn.Avoid.push_back({{from, mark.Y}, {to, mark.Y}});
        const double side = mark.On == dial::ScaleMark::Side::East ? 1 : -1;
        drawn.First = std::pair{Point{side * tick, mark.Y}, Point{side, 0}};
        drawn.Size = t_;
        return drawn;
    }

    // The scale's spine, from December's place to June's, which no label crosses.
    void Scale(PlanRequest& plan) const {
        if (dial_.Scale.empty()) return;
        const Stroke pen = SamplePen(dial::Family::Date, t_);
        plan.Beside.push_back({"scale", {Path{{{0, k_.DecemberY}, {0, k_.JuneY}}, pen, false}}});
        plan.Clear.push_back({{0, k_.DecemberY}, {0, k_.JuneY}});
        if (k_.TodayY) {
            const double r = 0.6 * t_;
            const Point at{0, *k_.TodayY};
            plan.Beside.push_back({"gnomon",
                                   {Path{{{at.X, at.Y + r}, {at.X + r, at.Y}, {at.X, at.Y - r}, {at.X - r, at.Y}},
                                         {kBlack, t_ / 8, {}},
                                         true}}});
            AroundBox({at.X - r, at.Y - r, 2 * r, 2 * r}, plan.Clear);
        }
    }

    const DrawingRequest& r_;
    const dial::AnalemmaticDial& dial_;
    const dial::AnalemmaticConstruction& k_;
    double t_ = 3;
};

// Figures as a list: "9: -1414.2, 1000.0", four to a line, a middle dot
// between two.
std::vector<std::string> Rows(const std::vector<std::string>& items) {
    std::vector<std::string> rows;
    for (std::size_t k = 0; k < items.size(); k += 4) {
        std::string row;
        for (std::size_t j = k; j < std::min(items.size(), k + 4); ++j) row += (j > k ? "  ·  " : "") + items[j];
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> GroundData(const Drawing& d, const dial::AnalemmaticDial& dial, const Words& w) {
    const dial::AnalemmaticConstruction& k = dial.Construction;
    std::vector<std::string> lines;
    lines.push_back(PlaceLine(d, w));
    lines.push_back(Compose(w.Ellipse, {Figure(k.Major, 1), Figure(k.Minor, 1)}));
    lines.push_back(std::string(k.NoonNorth ? w.NoonNorth : w.NoonSouth));
    lines.push_back(Compose(w.DateScale, {Figure(k.JuneY, 1), Figure(k.DecemberY, 1)}));
    if (k.TodayY) lines.push_back(Compose(w.TodayPlace, {k.TodayLabel, Figure(*k.TodayY, 1)}));
    if (!k.GnomonHeight) {
        lines.push_back(Compose(w.GnomonLeast, {Figure(k.LeastHeight, 0)}));
    } else if (*k.GnomonHeight >= k.LeastHeight) {
        lines.push_back(Compose(w.GnomonReaches, {Given(*k.GnomonHeight), Figure(k.LeastHeight, 0)}));
    } else {
        lines.push_back(Compose(
            w.GnomonShort, {Given(*k.GnomonHeight), Figure(k.LeastHeight, 0), Figure(k.LargestMajor.value_or(0), 0)}));
    }
    lines.push_back(std::string(w.GroundFrame));
    std::vector<std::string> hours, marks;
    for (const dial::DialLine& line : d.Lines) {
        const dial::PlanePoint p = line.Points.front();
        if (line.Of == dial::Family::True) hours.push_back(line.Label + ": " + Figure(p.X, 1) + ", " + Figure(p.Y, 1));
        if (line.Of == dial::Family::Date) marks.push_back(line.Label + ": " + Figure(p.Y, 1));
    }
    if (!hours.empty()) {
        lines.push_back(std::string(w.HourPoints));
        for (const std::string& row : Rows(hours)) lines.push_back("  " + row);
    }
    if (!marks.empty()) {
        lines.push_back(std::string(w.ScaleMarks));
        for (const std::string& row : Rows(marks)) lines.push_back("  " + row);
    }
    return lines;
}

}  // namespace

Drawing MakeAnalemmaticDrawing(const DrawingRequest& r, dial::AnalemmaticDial dial) {
    Drawing d;
    d.Of = r.Of;
    d.Type = dial::DialType::Analemmatic;
    d.Ground = dial.Construction;
    GroundBuilder builder(r, dial);
    Box area;
    d.Plate = builder.Build(d.Labels, area);
    d.Of.Board = {area.Width, area.Height, -area.X, -area.Y};
    const Words& words = WordsOf(r.In);
    d.Lines = dial.Lines;
    for (dial::DialLine& line : d.Lines) line.Label = LabelIn(words, line.Label);
    const double size = std::max(3.0, builder.TextSize() / 2);
    std::vector<LegendEntry> legend = FamilyLegend(d, words, size);
    for (LegendEntry& e : legend) {
        if (e.Words == words.Families[static_cast<std::size_t>(dial::Family::Date)]) e.Words = words.ScaleLegend;
    }
    if (dial.Construction.TodayY) legend.push_back({std::string(words.TodayLegend), {kBlack, size / 8, {}}});
    d.Title = TitleBlockOf(words.AnalemmaticTitle, GroundData(d, dial, words), legend, words, size);
    d.Picture = PictureOf(d);
    d.Sheets = PlanSheetsOf(d, r.Sheets, words);
    return d;
}

}  // namespace velmira::drawing
