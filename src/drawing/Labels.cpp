#include "drawing/Labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/Font.h"

namespace velmira::drawing {
namespace {

Box Grown(const Box& b, double by) { return {b.X - by, b.Y - by, b.Width + 2 * by, b.Height + 2 * by}; }

bool Overlap(const Box& a, const Box& b) {
    return a.X < b.Right() && b.X < a.Right() && a.Y < b.Top() && b.Y < a.Top();
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() && inner.Top() <= outer.Top();
}

// What the labels must keep clear of, in cells of a grid over the plate,
// so that a candidate looks only at what lies near it.
class Obstacles {
public:
    Obstacles(Box area, std::vector<Segment> segments) : area_(area), segments_(std::move(segments)) {
        cell_ = std::max(1.0, std::max(area.Width, area.Height) / 80);
        columns_ = std::clamp(static_cast<int>(std::ceil(area.Width / cell_)), 1, 4096);
        rows_ = std::clamp(static_cast<int>(std::ceil(area.Height / cell_)), 1, 4096);
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
        for (std::size_t k = 0; k < segments_.size(); ++k) {
            const Segment& s = segments_[k];
            Index({std::min(s.A.X, s.B.X), std::min(s.A.Y, s.B.Y), std::fabs(s.B.X - s.A.X), std::fabs(s.B.Y - s.A.Y)},
                  Item{false, k});
        }
    }

    void AddSegment(const Segment& s) {
        segments_.push_back(s);
        Index({std::min(s.A.X, s.B.X), std::min(s.A.Y, s.B.Y), std::fabs(s.B.X - s.A.X), std::fabs(s.B.Y - s.A.Y)},
              Item{false, segments_.size() - 1});
    }

    void AddLabel(const Box& b) {
        labels_.push_back(b);
        Index(b, Item{true, labels_.size() - 1});
    }

    // Whether `box` meets a label, or a segment of anything but line `own`.
    bool Blocked(const Box& box, std::size_t own, bool linesToo) {
        ++stamp_;
        bool blocked = false;
        Visit(box, [&](const Item& item) {
            if (item.label) {
                blocked = blocked || Overlap(box, labels_[item.index]);
            } else if (linesToo) {
                const Segment& s = segments_[item.index];
                blocked = blocked || (s.Owner != own && Crosses(box, s.A, s.B));
            }
        });
        return blocked;
    }

    bool SegmentMeetsLabel(Point a, Point b) {
        ++stamp_;
        bool meets = false;
        const Box around{std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X), std::fabs(b.Y - a.Y)};
        Visit(around, [&](const Item& item) { meets = meets || (item.label && Crosses(labels_[item.index], a, b)); });
        return meets;
    }

private:
    struct Item {
        bool label;
        std::size_t index;
    };
    struct Cell {
        std::vector<Item> items;
    };

    int Column(double x) const {
        return std::clamp(static_cast<int>(std::floor((x - area_.X) / cell_)), 0, columns_ - 1);
    }
    int Row(double y) const { return std::clamp(static_cast<int>(std::floor((y - area_.Y) / cell_)), 0, rows_ - 1); }

    void Index(const Box& b, Item item) {
        if (!(std::isfinite(b.X) && std::isfinite(b.Y) && std::isfinite(b.Width) && std::isfinite(b.Height))) return;
        for (int r = Row(b.Y); r <= Row(b.Top()); ++r) {
            for (int c = Column(b.X); c <= Column(b.Right()); ++c) At(c, r).items.push_back(item);
        }
    }

    template <class F>
    void Visit(const Box& b, F visit) {
        for (int r = Row(b.Y); r <= Row(b.Top()); ++r) {
            for (int c = Column(b.X); c <= Column(b.Right()); ++c) {
                for (const Item& item : At(c, r).items) {
                    unsigned& seen = item.label ? LabelSeen(item.index) : SegmentSeen(item.index);
                    if (seen == stamp_) continue;
                    seen = stamp_;
                    visit(item);
                }
            }
        }
    }

    Cell& At(int c, int r) {
        return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)];
    }
    unsigned& SegmentSeen(std::size_t k) {
        if (segmentSeen_.size() < segments_.size()) segmentSeen_.resize(segments_.size(), 0);
        return segmentSeen_[k];
    }
    unsigned& LabelSeen(std::size_t k) {
        if (labelSeen_.size() < labels_.size()) labelSeen_.resize(labels_.size(), 0);
        return labelSeen_[k];
    }

    Box area_;
    double cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<Cell> cells_;
    std::vector<Segment> segments_;
    std::vector<Box> labels_;
    std::vector<unsigned> segmentSeen_, labelSeen_;
    unsigned stamp_ = 0;
};

// A place on a line: the point and the unit tangent there, along the line.
struct OnLine {
    Point At, Along;
};

// The line's points by their distance along it, from one end or the other.
class Walk {
public:
    Walk(const std::vector<dial::PlanePoint>& points, bool fromStart) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            const dial::PlanePoint& p = fromStart ? points[k] : points[points.size() - 1 - k];
            points_.push_back({p.X, p.Y});
        }
        lengths_.push_back(0);
        for (std::size_t k = 1; k < points_.size(); ++k) {
            lengths_.push_back(lengths_.back() +
                               std::hypot(points_[k].X - points_[k - 1].X, points_[k].Y - points_[k - 1].Y));
        }
    }

    double Length() const { return lengths_.back(); }

    OnLine At(double s) const {
        const std::size_t k = std::min<std::size_t>(
            static_cast<std::size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin()),
            points_.size() - 1);
        const std::size_t a = k == 0 ? 0 : k - 1, b = std::max<std::size_t>(k, 1);
        const Point pa = points_[a], pb = points_[std::min(b, points_.size() - 1)];
        const double length = std::hypot(pb.X - pa.X, pb.Y - pa.Y);
        const Point along = length > 0 ? Point{(pb.X - pa.X) / length, (pb.Y - pa.Y) / length} : Point{1, 0};
        const double t = length > 0 ? std::clamp((s - lengths_[a]) / length, 0.0, 1.0) : 0;
        return {{pa.X + t * (pb.X - pa.X), pa.Y + t * (pb.Y - pa.Y)}, along};
    }

private:
    std::vector<Point> points_;
    std::vector<double> lengths_;
};

// A box of a size centred `off` beyond the point along the direction `d`
// (a unit vector): its nearest side `off` from the point.
Box Beyond(Point p, Point d, double off, double width, double height) {
    const double half = 0.5 * (std::fabs(d.X) * width + std::fabs(d.Y) * height);
    const double cx = p.X + d.X * (off + half), cy = p.Y + d.Y * (off + half);
    return {cx - width / 2, cy - height / 2, width, height};
}

class Placer {
public:
    Placer(const std::vector<dial::DialLine>& lines, Obstacles& obstacles, Box area, double gap)
        : lines_(lines), obstacles_(obstacles), area_(area), gap_(gap) {}

    std::optional<PlacedLabel> Place(const LabelWanted& w) {
        const double width = TextWidth(w.Words, w.Size), height = Ascent(w.Size) + Descent(w.Size);
        const Walk walk(lines_[w.Line].Points, w.FromStart);
        const double step = 0.6 * height;
        std::optional<PlacedLabel> placed;
        if (w.First) placed = Toward(w.First->first, w.First->second, w.Line, width, height);
        if (!placed) placed = Near(walk, w.Line, width, height, step);
        if (!placed) placed = Led(walk, w.Line, width, height, step);
        if (!placed && w.Optional) return std::nullopt;
        if (!placed) placed = Haloed(walk, width, height, step);
        obstacles_.AddLabel(placed->Bounds);
        if (placed->Leader.size() == 2) obstacles_.AddSegment({placed->Leader[0], placed->Leader[1], w.Line});
        return *placed;
    }

private:
    bool Clear(const Box& b, std::size_t own) {
        const Box grown = Grown(b, gap_);
        return Inside(grown, area_) && !obstacles_.Blocked(grown, own, true);
    }

    // Beyond a point in a direction, or turned from it by 20, 40 or 60
    // degrees either way.
    std::optional<PlacedLabel> Toward(Point at, Point along, std::size_t own, double width, double height) {
        constexpr double kPi = 3.14159265358979323846;
        for (const double degrees : {0.0, 20.0, -20.0, 40.0, -40.0, 60.0, -60.0}) {
            const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
            const Point d{c * along.X - s * along.Y, s * along.X + c * along.Y};
            const Box b = Beyond(at, d, gap_, width, height);
            if (Clear(b, own)) return PlacedLabel{b, false, {}};
        }
        return std::nullopt;
    }

    // Beyond the chosen end, beside the line from there on, beyond the other.
    std::optional<PlacedLabel> Near(const Walk& walk, std::size_t own, double width, double height, double step) {
        const OnLine first = walk.At(0), last = walk.At(walk.Length());
        const Box ahead = Beyond(first.At, {-first.Along.X, -first.Along.Y}, gap_, width, height);
        if (Clear(ahead, own)) return PlacedLabel{ahead, false, {}};
        for (double s = 0; s <= walk.Length(); s += step) {
            const OnLine on = walk.At(s);
            for (const double side : {1.0, -1.0}) {
                const Box b = Beyond(on.At, {-side * on.Along.Y, side * on.Along.X}, gap_, width, height);
                if (Clear(b, own)) return PlacedLabel{b, false, {}};
            }
        }
        const Box behind = Beyond(last.At, last.Along, gap_, width, height);
        if (Clear(behind, own)) return PlacedLabel{behind, false, {}};
        return std::nullopt;
    }

    // Farther off in any of 24 directions, with a leader from the line
    // that crosses no label.
    std::optional<PlacedLabel> Led(const Walk& walk, std::size_t own, double width, double height, double step) {
        constexpr double kPi = 3.14159265358979323846;
        for (double s = 0; s <= walk.Length(); s += 2 * step) {
            const OnLine on = walk.At(s);
            for (const double off : {1.5, 2.5, 4.0, 6.0, 9.0, 13.0}) {
                for (int k = 0; k < 24; ++k) {
                    const Point n{std::cos(k * kPi / 12), std::sin(k * kPi / 12)};
                    const Box b = Beyond(on.At, n, off * height, width, height);
                    const Point from{on.At.X + n.X * 0.5 * gap_, on.At.Y + n.Y * 0.5 * gap_};
                    const Point to{on.At.X + n.X * (off * height - 0.5 * gap_),
                                   on.At.Y + n.Y * (off * height - 0.5 * gap_)};
                    if (Clear(b, own) && !obstacles_.SegmentMeetsLabel(from, to)) {
                        return PlacedLabel{b, false, {from, to}};
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Beside the line where no other label is, else at its chosen end: on a
    // halo either way.
    PlacedLabel Haloed(const Walk& walk, double width, double height, double step) {
        std::optional<Box> fallback;
        for (double s = 0; s <= walk.Length(); s += step) {
            const OnLine on = walk.At(s);
            for (const double side : {1.0, -1.0}) {
                const Box b = Beyond(on.At, {-side * on.Along.Y, side * on.Along.X}, gap_, width, height);
                const Box grown = Grown(b, gap_);
                if (!Inside(grown, area_)) continue;
                if (!obstacles_.Blocked(grown, Segment::kNoOwner, false)) return {b, true, {}};
                if (!fallback) fallback = b;
            }
        }
        if (!fallback) {
            // No room beside it on the plate at all: at its end, kept on the plate.
            const OnLine on = walk.At(0);
            const Box b = Beyond(on.At, {-on.Along.Y, on.Along.X}, gap_, width, height);
            fallback = Box{std::clamp(b.X, area_.X, std::max(area_.X, area_.Right() - width)),
                           std::clamp(b.Y, area_.Y, std::max(area_.Y, area_.Top() - height)), width, height};
        }
        return {*fallback, true, {}};
    }

    const std::vector<dial::DialLine>& lines_;
    Obstacles& obstacles_;
    Box area_;
    double gap_;
};

}  // namespace

std::optional<std::pair<Point, Point>> ClipTo(const Box& box, Point a, Point b) {
    // The segment a + t (b - a), 0 <= t <= 1, meets the box where t is on
    // the inner side of each of its four edges.
    double from = 0, to = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - box.X, box.Right() - a.X, a.Y - box.Y, box.Top() - a.Y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        if (from > to) return std::nullopt;
    }
    return std::pair{Point{a.X + from * dx, a.Y + from * dy}, Point{a.X + to * dx, a.Y + to * dy}};
}

std::vector<std::optional<PlacedLabel>> PlaceLabels(const std::vector<dial::DialLine>& lines,
                                                    const std::vector<Segment>& obstacles,
                                                    const std::vector<LabelWanted>& wanted, Box area, double gap) {
    std::vector<Segment> all = obstacles;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<dial::PlanePoint>& p = lines[k].Points;
        for (std::size_t j = 1; j < p.size(); ++j) all.push_back({{p[j - 1].X, p[j - 1].Y}, {p[j].X, p[j].Y}, k});
    }
    Obstacles grid(area, std::move(all));
    Placer placer(lines, grid, area, gap);
    std::vector<std::optional<PlacedLabel>> placed;
    placed.reserve(wanted.size());
    for (const LabelWanted& w : wanted) placed.push_back(placer.Place(w));
    return placed;
}

}  // namespace velmira::drawing
