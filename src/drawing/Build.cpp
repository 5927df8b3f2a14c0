#include "drawing/Build.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/Font.h"
#include "drawing/Labels.h"
#include "drawing/Looks.h"
#include "drawing/Parts.h"

namespace velmira::drawing {
namespace {

// The order in which the families' labels are placed: the true hours
// first, whose places matter most, the lines that name no hour last.
constexpr dial::Family kLabelOrder[] = {dial::Family::True,      dial::Family::Noon,        dial::Family::Mean,
                                        dial::Family::Date,      dial::Family::Italian,     dial::Family::Babylonian,
                                        dial::Family::Temporary, dial::Family::Sidereal,    dial::Family::Azimuth,
                                        dial::Family::Altitude,  dial::Family::Equinoctial, dial::Family::Horizon,
                                        dial::Family::Substyle};

bool CountsHours(dial::Family f) {
    return f == dial::Family::True || f == dial::Family::Mean || f == dial::Family::Italian ||
           f == dial::Family::Babylonian || f == dial::Family::Temporary || f == dial::Family::Noon ||
           f == dial::Family::Sidereal;
}

// The labels' size: the lettering's, less for the halves and quarters of
// the true hours, which stand closer together.
double LabelSize(const dial::DialLine& line, double textSize) {
    if (line.Of == dial::Family::True && line.Label.find(':') != std::string::npos) return 0.8 * textSize;
    return textSize;
}

// Where a line's label is tried first: an hour line at its end farther
// from the foot (on most dials away from the centre, where the hours are
// written), a day line at its morning end, any other line at its start.
bool FromStart(const dial::DialLine& line) {
    if (!CountsHours(line.Of)) return true;
    const dial::PlanePoint a = line.Points.front(), b = line.Points.back();
    return std::hypot(a.X, a.Y) > std::hypot(b.X, b.Y);
}

Box PlateBox(const dial::Plate& b) { return {-b.FootX, -b.FootY, b.Width, b.Height}; }

// The four sides of a square round a point, as obstacles.
void AroundMark(Point c, double r, std::vector<Segment>& out) {
    const Point corners[4] = {{c.X - r, c.Y - r}, {c.X + r, c.Y - r}, {c.X + r, c.Y + r}, {c.X - r, c.Y + r}};
    for (int k = 0; k < 4; ++k) out.push_back({corners[k], corners[(k + 1) % 4]});
}

class PlateBuilder {
public:
    PlateBuilder(const DrawingRequest& r, const dial::Gnomon& gnomon, double textSize)
        : r_(r), gnomon_(gnomon), t_(textSize), area_(PlateBox(r.Dial.Board)) {}

    // The plate's canvas, and the labels placed on it.
    Canvas Build(std::vector<dial::DialLine>& lines, std::vector<Label>& labels, const std::vector<Segment>& seams) {
        Canvas c;
        c.Extent = area_;
        const double w = t_ / 12;
        c.Layers.push_back({"plate", {Path{Corners(area_), {kBlack, w, {}}, true}}});
        for (int f = 0; f < dial::kFamilies; ++f) {
            Layer layer{dial::FamilyName(static_cast<dial::Family>(f)), {}};
            for (const dial::DialLine& line : lines) {
                if (static_cast<int>(line.Of) != f) continue;
                std::vector<Point> points;
                points.reserve(line.Points.size());
                for (const dial::PlanePoint& p : line.Points) points.push_back({p.X, p.Y});
                layer.Shapes.push_back(Path{std::move(points), PenOf(line, t_), false});
            }
            if (!layer.Shapes.empty()) c.Layers.push_back(std::move(layer));
        }
        std::vector<Segment> obstacles = seams;
        Marks(c, obstacles);
        // The labels in the language; the pens above were chosen by the
        // dial's own labels.
        const Words& words = WordsOf(r_.In);
        for (dial::DialLine& line : lines) line.Label = LabelIn(words, line.Label);
        c.Layers.push_back(Labels(lines, obstacles, labels));
        return c;
    }

private:
    static std::vector<Point> Corners(const Box& b) {
        return {{b.X, b.Y}, {b.Right(), b.Y}, {b.Right(), b.Top()}, {b.X, b.Top()}};
    }

    // The polar style seen from the front, from the centre to the foot, on
    // the plate; the foot; the centre when it is on the plate and not the foot.
    void Marks(Canvas& c, std::vector<Segment>& obstacles) const {
        const double w = t_ / 12, r = std::max(1.5, t_ / 2);
        if (gnomon_.Centre && gnomon_.Centre->Direction) {
            const Point centre{gnomon_.Centre->At.X, gnomon_.Centre->At.Y};
            if (const auto seen = ClipTo(area_, centre, {0, 0})) {
                c.Layers.push_back({"polar_style", {Path{{seen->first, seen->second}, {kBlack, 2.5 * w, {}}, false}}});
                obstacles.push_back({seen->first, seen->second});
            }
        }
        c.Layers.push_back({"foot",
                            {Circle{{0, 0}, r, {kBlack, w, {}}}, Path{{{-2 * r, 0}, {2 * r, 0}}, {kBlack, w, {}}},
                             Path{{{0, -2 * r}, {0, 2 * r}}, {kBlack, w, {}}}}});
        AroundMark({0, 0}, 2 * r, obstacles);
        if (gnomon_.Centre && gnomon_.Centre->OnPlate && gnomon_.Centre->Direction) {
            const Point at{gnomon_.Centre->At.X, gnomon_.Centre->At.Y};
            c.Layers.push_back({"centre", {Circle{at, r / 2, {kBlack, w, {}}}}});
            AroundMark(at, r, obstacles);
        }
    }

    // The labels wanted, family by family; the pieces of one line longest
    // first, the others optional.
    std::vector<LabelWanted> Wanted(const std::vector<dial::DialLine>& lines) const {
        std::vector<LabelWanted> wanted;
        for (const dial::Family family : kLabelOrder) {
            std::vector<std::size_t> pieces;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (lines[k].Of == family) pieces.push_back(k);
            }
            const auto first = [&](std::size_t k) {
                for (const std::size_t j : pieces) {
                    if (lines[j].Label == lines[k].Label) return j;
                }
                return k;
            };
            std::stable_sort(pieces.begin(), pieces.end(), [&](std::size_t a, std::size_t b) {
                if (first(a) != first(b)) return first(a) < first(b);
                return Length(lines[a]) > Length(lines[b]);
            });
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const std::size_t k = pieces[i];
                const bool sibling = i > 0 && lines[pieces[i - 1]].Label == lines[k].Label;
                wanted.push_back({lines[k].Label, LabelSize(lines[k], t_), k, FromStart(lines[k]), sibling, {}});
            }
        }
        return wanted;
    }

    static double Length(const dial::DialLine& line) {
        double length = 0;
        for (std::size_t k = 1; k < line.Points.size(); ++k) {
            length += std::hypot(line.Points[k].X - line.Points[k - 1].X, line.Points[k].Y - line.Points[k - 1].Y);
        }
        return length;
    }

    Layer Labels(const std::vector<dial::DialLine>& lines, const std::vector<Segment>& obstacles,
                 std::vector<Label>& labels) const {
        const std::vector<LabelWanted> wanted = Wanted(lines);
        const std::vector<std::optional<PlacedLabel>> placed = PlaceLabels(lines, obstacles, wanted, area_, 0.25 * t_);
        Layer layer{"labels", {}};
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (!placed[k]) continue;
            const LabelWanted& w = wanted[k];
            const PlacedLabel& p = *placed[k];
            const dial::Family family = lines[w.Line].Of;
            const Colour ink = InkOf(family);
            if (p.Halo) {
                const Box h{p.Bounds.X - 0.1 * t_, p.Bounds.Y - 0.1 * t_, p.Bounds.Width + 0.2 * t_,
                            p.Bounds.Height + 0.2 * t_};
                layer.Shapes.push_back(Fill{Corners(h), kWhite});
            }
            if (p.Leader.size() == 2) layer.Shapes.push_back(Path{p.Leader, {ink, t_ / 24, {}}, false});
            layer.Shapes.push_back(
                Text{w.Words, {p.Bounds.X, p.Bounds.Y + Descent(w.Size)}, w.Size, p.Bounds.Width, ink});
            labels.push_back({w.Words, family, w.Line, p.Bounds, p.Leader.size() == 2, p.Halo});
        }
        return layer;
    }

    const DrawingRequest& r_;
    const dial::Gnomon& gnomon_;
    double t_;
    Box area_;
};

}  // namespace

Box Text::Bounds() const { return {At.X, At.Y - Descent(Size), Width, Ascent(Size) + Descent(Size)}; }

double DefaultTextSize(const dial::Plate& plate) { return std::max(2.5, std::min(plate.Width, plate.Height) / 60); }

Drawing MakeDrawing(const DrawingRequest& r, std::vector<dial::DialLine> lines) {
    Drawing d;
    d.Of = r.Of;
    d.Of.Board = r.Dial.Board;
    d.Gnomon = dial::GnomonOf(r.Dial);
    const double textSize = r.TextSize.value_or(DefaultTextSize(r.Dial.Board));
    const Box plate = PlateBox(r.Dial.Board);
    const Tiling tiling = TilingOf(plate.Width, plate.Height, r.Sheets);
    d.Plate = PlateBuilder(r, d.Gnomon, textSize).Build(lines, d.Labels, tiling.Seams(plate));
    d.Lines = std::move(lines);
    const Words& words = WordsOf(r.In);
    d.Title = TitleBlock(d, r.Dial, words, std::max(3.0, textSize / 2));
    d.Template = StyleTemplate(d.Gnomon, words, 3.5, plate);
    d.Picture = PictureOf(d);
    d.Sheets = SheetsOf(d, tiling, r.Sheets, words);
    return d;
}

}  // namespace velmira::drawing
