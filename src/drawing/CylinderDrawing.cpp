// The drawing of a shepherd's dial: the cylinder's surface unrolled, the
// gnomon at its top edge, the date lines, the curves of the hours, and a
// title block; at full size, to be wrapped round the cylinder.
#include <algorithm>
#include <cmath>

#include "drawing/Build.h"
#include "drawing/Font.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"
#include "drawing/Plan.h"

namespace velmira::drawing {
namespace {

// A line of the dial in the plate's canvas: the shadow's length downward,
// at -y.
dial::DialLine OnCanvas(const dial::DialLine& line) {
    dial::DialLine drawn = line;
    for (dial::PlanePoint& p : drawn.Points) p.Y = -p.Y;
    return drawn;
}

// Where a line's label goes first: an hour curve's below its deepest
// point, a date line's beside its foot.
std::pair<Point, Point> FirstPlace(const dial::DialLine& line, double height) {
    if (line.Of == dial::Family::Date) return {{line.Points.front().X, -line.Points.back().Y + 0.6 * height}, {1, 0}};
    const auto deepest =
        std::max_element(line.Points.begin(), line.Points.end(),
                         [](const dial::PlanePoint& a, const dial::PlanePoint& b) { return a.Y < b.Y; });
    return {{deepest->X, -deepest->Y}, {0, -1}};
}

std::vector<std::string> CylinderData(const Drawing& d, const Words& w) {
    const dial::CylinderConstruction& k = *d.Cylinder;
    std::vector<std::string> lines;
    lines.push_back(PlaceLine(d, w));
    lines.push_back(Compose(w.CylinderSize, {Given(k.Circumference), Figure(k.Diameter, 1), Given(k.Height)}));
    lines.push_back(Compose(w.CylinderGnomon, {Given(k.Gnomon)}));
    lines.push_back(Compose(w.CylinderDates, {Figure(k.JuneX, 1), Figure(k.DecemberX, 1)}));
    lines.push_back(std::string(w.CylinderFrame));
    return lines;
}

}  // namespace

Drawing MakeCylinderDrawing(const DrawingRequest& r, dial::CylinderDial dial) {
    Drawing d;
    d.Of = r.Of;
    d.Type = dial::DialType::Cylinder;
    d.Cylinder = dial.Construction;
    d.LinesDownward = true;
    const dial::CylinderConstruction& k = dial.Construction;
    const Box area{0, -k.Height, k.Circumference, k.Height};
    d.Of.Board = {area.Width, area.Height, 0, k.Height};
    const double t = r.TextSize.value_or(DefaultTextSize(d.Of.Board));
    PlanRequest plan;
    plan.Area = area;
    plan.TextSize = t;
    plan.In = r.In;
    plan.LabelOrder = {dial::Family::True, dial::Family::Temporary, dial::Family::Date};
    // The gnomon's edge, where the shadows start.
    plan.Beside.push_back({"gnomon", {Path{{{0, 0}, {area.Width, 0}}, {kBlack, t / 4, {}}, false}}});
    for (const dial::DialLine& line : dial.Lines) {
        dial::DialLine drawn = OnCanvas(line);
        PlanLine how;
        std::vector<Point> points;
        for (const dial::PlanePoint& p : drawn.Points) points.push_back({p.X, p.Y});
        how.Shapes.push_back(Path{std::move(points), PenOf(line, t), false});
        how.First = FirstPlace(line, Ascent(t) + Descent(t));
        how.Size = line.Label.find(':') != std::string::npos ? 0.8 * t : t;
        plan.Lines.push_back(std::move(drawn));
        plan.Drawn.push_back(std::move(how));
    }
    d.Plate = PlanCanvas(plan, d.Labels);
    const Words& words = WordsOf(r.In);
    d.Lines = std::move(dial.Lines);
    for (dial::DialLine& line : d.Lines) line.Label = LabelIn(words, line.Label);
    const double size = std::max(3.0, t / 2);
    std::vector<LegendEntry> legend = FamilyLegend(d, words, size);
    for (LegendEntry& e : legend) {
        if (e.Words == words.Families[static_cast<std::size_t>(dial::Family::Date)])
            e.Words = words.CylinderDatesLegend;
    }
    d.Title = TitleBlockOf(words.CylinderTitle, CylinderData(d, words), legend, words, size);
    d.Picture = PictureOf(d);
    d.Sheets = SheetsOf(d, TilingOf(area.Width, area.Height, r.Sheets), r.Sheets, words);
    return d;
}

}  // namespace velmira::drawing
