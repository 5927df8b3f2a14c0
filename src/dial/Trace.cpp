#include "dial/Trace.h"

#include <cmath>

namespace velmira::dial {

double Length(const std::vector<PlanePoint>& points) {
    double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        length += std::hypot(points[k].X - points[k - 1].X, points[k].Y - points[k - 1].Y);
    }
    return length;
}

std::vector<PlanePoint> Tracer::Trace(Span span, Grid grid) const {
    double u = span.From;
    PlanePoint p = at_(u);
    std::vector<PlanePoint> points{p};
    const bool gridded = grid.Step > 0;
    double k = gridded ? std::floor((span.From - grid.Origin) / grid.Step) + 1 : 0;
    // A grid point within a hair of the span's ends is the end: no
    // second point a rounding away from the first.
    const double hair = 1e-9 * grid.Step;
    while (u < span.To) {
        double next = gridded ? std::min(grid.Origin + k * grid.Step, span.To) : span.To;
        k += 1;
        if (span.To - next < hair) next = span.To;
        if (next - u < hair && next < span.To) continue;
        const PlanePoint q = at_(next);
        Fill(u, p, next, q, 0, points);
        u = next;
        p = q;
    }
    return points;
}

void Tracer::Fill(double a, const PlanePoint& pa, double b, const PlanePoint& pb, int depth,
                  std::vector<PlanePoint>& points) const {
    if (std::hypot(pb.X - pa.X, pb.Y - pa.Y) <= spacing_ || depth > 48) {
        points.push_back(pb);
        return;
    }
    const double m = 0.5 * (a + b);
    const PlanePoint pm = at_(m);
    Fill(a, pa, m, pm, depth + 1, points);
    Fill(m, pm, b, pb, depth + 1, points);
}

std::vector<Span> SampledSpans(const std::function<double(double)>& margin, double from, double to, double step) {
    std::vector<Span> spans;
    // The last parameter with a margin >= 0, from `in` toward `out`.
    const auto cut = [&margin](double in, double out) {
        for (int i = 0; i < 60; ++i) {
            const double middle = 0.5 * (in + out);
            (margin(middle) >= 0 ? in : out) = middle;
        }
        return in;
    };
    double a = from;
    bool inside = margin(a) >= 0;
    double start = a;
    while (a < to) {
        const double b = std::min(a + step, to);
        const bool next = margin(b) >= 0;
        if (next != inside) {
            const double edge = inside ? cut(a, b) : cut(b, a);
            if (inside) {
                if (edge > start) spans.push_back({start, edge});
            } else {
                start = edge;
            }
            inside = next;
        }
        a = b;
    }
    if (inside && to > start) spans.push_back({start, to});
    return spans;
}

}  // namespace velmira::dial
