#include "drawing/Plan.h"

#include "drawing/Font.h"
#include "drawing/Looks.h"

namespace velmira::drawing {

void AroundBox(const Box& b, std::vector<Segment>& out) {
    const Point corners[4] = {{b.X, b.Y}, {b.Right(), b.Y}, {b.Right(), b.Top()}, {b.X, b.Top()}};
    for (int k = 0; k < 4; ++k) out.push_back({corners[k], corners[(k + 1) % 4]});
}

Canvas PlanCanvas(const PlanRequest& r, std::vector<Label>& labels) {
    Canvas c;
    c.Extent = r.Area;
    const Box& a = r.Area;
    c.Layers.push_back({"plate",
                        {Path{{{a.X, a.Y}, {a.Right(), a.Y}, {a.Right(), a.Top()}, {a.X, a.Top()}},
                              {kBlack, r.TextSize / 12, {}},
                              true}}});
    for (const Layer& layer : r.Beside) c.Layers.push_back(layer);
    std::vector<Segment> obstacles = r.Clear;
    for (int f = 0; f < dial::kFamilies; ++f) {
        Layer layer{dial::FamilyName(static_cast<dial::Family>(f)), {}};
        for (std::size_t k = 0; k < r.Lines.size(); ++k) {
            if (static_cast<int>(r.Lines[k].Of) != f) continue;
            for (const Shape& shape : r.Drawn[k].Shapes) layer.Shapes.push_back(shape);
            for (Segment s : r.Drawn[k].Avoid) {
                s.Owner = k;
                obstacles.push_back(s);
            }
        }
        if (!layer.Shapes.empty()) c.Layers.push_back(std::move(layer));
    }
    const Words& words = WordsOf(r.In);
    std::vector<LabelWanted> wanted;
    for (const dial::Family family : r.LabelOrder) {
        for (std::size_t k = 0; k < r.Lines.size(); ++k) {
            if (r.Lines[k].Of != family) continue;
            // A second piece of a line labelled on its first may go without.
            bool sibling = false;
            for (std::size_t j = 0; j < k; ++j)
                sibling = sibling || (r.Lines[j].Of == family && r.Lines[j].Label == r.Lines[k].Label);
            wanted.push_back({LabelIn(words, r.Lines[k].Label), r.Drawn[k].Size, k, true, sibling, r.Drawn[k].First});
        }
    }
    const std::vector<std::optional<PlacedLabel>> placed =
        PlaceLabels(r.Lines, obstacles, wanted, r.Area, 0.25 * r.TextSize);
    Layer layer{"labels", {}};
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (!placed[k]) continue;
        const LabelWanted& w = wanted[k];
        const PlacedLabel& p = *placed[k];
        const dial::Family family = r.Lines[w.Line].Of;
        const Colour ink = InkOf(family);
        if (p.Halo) {
            const double t = r.TextSize;
            const Box h{p.Bounds.X - 0.1 * t, p.Bounds.Y - 0.1 * t, p.Bounds.Width + 0.2 * t,
                        p.Bounds.Height + 0.2 * t};
            layer.Shapes.push_back(Fill{{{h.X, h.Y}, {h.Right(), h.Y}, {h.Right(), h.Top()}, {h.X, h.Top()}}, kWhite});
        }
        if (p.Leader.size() == 2) layer.Shapes.push_back(Path{p.Leader, {ink, r.TextSize / 24, {}}, false});
        layer.Shapes.push_back(Text{w.Words, {p.Bounds.X, p.Bounds.Y + Descent(w.Size)}, w.Size, p.Bounds.Width, ink});
        labels.push_back({w.Words, family, w.Line, p.Bounds, p.Leader.size() == 2, p.Halo});
    }
    c.Layers.push_back(std::move(layer));
    return c;
}

}  // namespace velmira::drawing
