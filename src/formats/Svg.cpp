#include "formats/Svg.h"

#include <cstdio>
#include <variant>

#include "drawing/Font.h"
#include "formats/Placed.h"

namespace velmira::formats {
namespace {

using drawing::Point;

std::string Hex(const drawing::Colour& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

class Writer {
public:
    Writer(const drawing::Drawing& d, std::string& out) : d_(d), out_(out), height_(d.Picture.Height) {}

    void Sheet() {
        const drawing::Sheet& s = d_.Picture;
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out_ +=
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
            Mm(s.Width) + "mm\" height=\"" + Mm(s.Height) + "mm\" viewBox=\"0 0 " + Mm(s.Width) + " " + Mm(s.Height) +
            "\">\n";
        out_ +=
            "<rect x=\"0\" y=\"0\" width=\"" + Mm(s.Width) + "\" height=\"" + Mm(s.Height) + "\" fill=\"#ffffff\"/>\n";
        for (std::size_t k = 0; k < s.Shows.size(); ++k) Placed(s.Shows[k], k);
        out_ += "</svg>\n";
    }

private:
    std::string X(double x) const { return Mm(x); }
    std::string Y(double y) const { return Mm(height_ - y); }

    void Placed(const drawing::Placement& p, std::size_t k) {
        const drawing::Box c = Covered(p);
        const std::string clip = "part" + std::to_string(k + 1);
        out_ += "<clipPath id=\"" + clip + "\"><rect x=\"" + X(c.X) + "\" y=\"" + Y(c.Top()) + "\" width=\"" +
                Mm(c.Width) + "\" height=\"" + Mm(c.Height) + "\"/></clipPath>\n";
        for (const drawing::Layer& layer : CanvasOf(d_, p.What).Layers) {
            out_ += "<g id=\"" + Escaped(layer.Name) + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" +
                    Escaped(layer.Name) + "\" clip-path=\"url(#" + clip + ")\">\n";
            for (const drawing::Shape& shape : layer.Shapes) {
                std::visit([&](const auto& s) { Draw(p, s); }, shape);
            }
            out_ += "</g>\n";
        }
    }

    std::string Points(const drawing::Placement& p, const std::vector<Point>& points) const {
        std::string d;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point q = OnSheet(p, points[k]);
            d += (k == 0 ? "M" : " L") + X(q.X) + " " + Y(q.Y);
        }
        return d;
    }

    std::string Pen(const drawing::Placement& p, const drawing::Stroke& s) const {
        std::string pen = " fill=\"none\" stroke=\"" + Hex(s.Ink) + "\" stroke-width=\"" + Mm(s.Width * p.Scale) +
                          "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        if (!s.Dash.empty()) {
            pen += " stroke-dasharray=\"";
            for (std::size_t k = 0; k < s.Dash.size(); ++k) pen += (k ? " " : "") + Mm(s.Dash[k] * p.Scale);
            pen += "\"";
        }
        return pen;
    }

    void Draw(const drawing::Placement& p, const drawing::Path& path) {
        if (path.Points.size() < 2) return;
        out_ += "<path d=\"" + Points(p, path.Points) + (path.Closed ? " Z" : "") + "\"" + Pen(p, path.Pen) + "/>\n";
    }

    void Draw(const drawing::Placement& p, const drawing::Circle& c) {
        const Point q = OnSheet(p, c.Centre);
        out_ += "<circle cx=\"" + X(q.X) + "\" cy=\"" + Y(q.Y) + "\" r=\"" + Mm(c.Radius * p.Scale) + "\"" +
                Pen(p, c.Pen) + "/>\n";
    }

    void Draw(const drawing::Placement& p, const drawing::Fill& f) {
        if (f.Points.empty()) return;
        out_ += "<path d=\"" + Points(p, f.Points) + " Z\" fill=\"" + Hex(f.Ink) + "\" stroke=\"none\"/>\n";
    }

    void Draw(const drawing::Placement& p, const drawing::Text& t) {
        if (!Shown(p, t)) return;
        const Point q = OnSheet(p, t.At);
        out_ += "<text x=\"" + X(q.X) + "\" y=\"" + Y(q.Y) + "\" font-family=\"" + std::string(drawing::kFontFamily) +
                "\" font-size=\"" + Mm(t.Size * p.Scale) + "\" textLength=\"" + Mm(t.Width * p.Scale) +
                "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + Hex(t.Ink) + "\">" + Escaped(t.Words) + "</text>\n";
    }

    const drawing::Drawing& d_;
    std::string& out_;
    double height_;
};

}  // namespace

std::string Svg(const drawing::Drawing& drawing) {
    std::string out;
    Writer(drawing, out).Sheet();
    return out;
}

}  // namespace velmira::formats
