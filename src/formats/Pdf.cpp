#include "formats/Pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <string>
#include <variant>

#include "drawing/Font.h"
#include "formats/Placed.h"

namespace velmira::formats {
namespace {

using drawing::Point;

constexpr double kPointsPerMm = 72 / 25.4;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

class Page {
public:
    Page(cairo_t* cr, const drawing::Sheet& s) : cr_(cr), height_(s.Height) {}

    void Placed(const drawing::Canvas& canvas, const drawing::Placement& p) {
        const drawing::Box c = Covered(p);
        cairo_save(cr_);
        cairo_rectangle(cr_, c.X, height_ - c.Top(), c.Width, c.Height);
        cairo_clip(cr_);
        for (const drawing::Layer& layer : canvas.Layers) {
            for (const drawing::Shape& shape : layer.Shapes) std::visit([&](const auto& s) { Draw(p, s); }, shape);
        }
        cairo_restore(cr_);
    }

private:
    void MoveTo(const drawing::Placement& p, Point q, bool first) {
        const Point s = OnSheet(p, q);
        (first ? cairo_move_to : cairo_line_to)(cr_, s.X, height_ - s.Y);
    }

    void Colour(const drawing::Colour& c) { cairo_set_source_rgb(cr_, c.R / 255.0, c.G / 255.0, c.B / 255.0); }

    void Pen(const drawing::Placement& p, const drawing::Stroke& s) {
        Colour(s.Ink);
        cairo_set_line_width(cr_, s.Width * p.Scale);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        std::vector<double> dash;
        for (const double d : s.Dash) dash.push_back(d * p.Scale);
        cairo_set_dash(cr_, dash.data(), static_cast<int>(dash.size()), 0);
    }

    // Only the segments that reach into the part: a sheet of a large dial
    // carries its own part of the lines, not all of them.
    void Draw(const drawing::Placement& p, const drawing::Path& path) {
        if (path.Points.size() < 2) return;
        const drawing::Box& v = p.Part;
        const double margin = path.Pen.Width;
        const auto seen = [&](Point a, Point b) {
            return std::max(a.X, b.X) >= v.X - margin && std::min(a.X, b.X) <= v.Right() + margin &&
                   std::max(a.Y, b.Y) >= v.Y - margin && std::min(a.Y, b.Y) <= v.Top() + margin;
        };
        const std::size_t n = path.Points.size(), segments = path.Closed ? n : n - 1;
        bool drawing = false, any = false;
        for (std::size_t k = 0; k < segments; ++k) {
            const Point a = path.Points[k], b = path.Points[(k + 1) % n];
            const bool in = seen(a, b);
            if (in && !drawing) MoveTo(p, a, true);
            if (in) MoveTo(p, b, false);
            drawing = in;
            any = any || in;
        }
        if (!any) return;
        Pen(p, path.Pen);
        cairo_stroke(cr_);
    }

    void Draw(const drawing::Placement& p, const drawing::Circle& c) {
        const Point s = OnSheet(p, c.Centre);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, s.X, height_ - s.Y, c.Radius * p.Scale, 0, 6.283185307179586);
        Pen(p, c.Pen);
        cairo_stroke(cr_);
    }

    void Draw(const drawing::Placement& p, const drawing::Fill& f) {
        if (f.Points.empty()) return;
        for (std::size_t k = 0; k < f.Points.size(); ++k) MoveTo(p, f.Points[k], k == 0);
        cairo_close_path(cr_);
        Colour(f.Ink);
        cairo_fill(cr_);
    }

    // The text at its size, stretched or narrowed to its box's width: the
    // font cairo finds may not be the one the box was measured for.
    void Draw(const drawing::Placement& p, const drawing::Text& t) {
        if (!Shown(p, t) || t.Words.empty()) return;
        const Point s = OnSheet(p, t.At);
        cairo_select_font_face(cr_, std::string(drawing::kFontFamily).c_str(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, t.Size * p.Scale);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, t.Words.c_str(), &extents);
        cairo_save(cr_);
        cairo_translate(cr_, s.X, height_ - s.Y);
        if (extents.x_advance > 0) cairo_scale(cr_, t.Width * p.Scale / extents.x_advance, 1);
        Colour(t.Ink);
        cairo_move_to(cr_, 0, 0);
        cairo_show_text(cr_, t.Words.c_str());
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    double height_;
};

}  // namespace

std::string Pdf(const drawing::Drawing& d) {
    std::string pdf;
    const drawing::Sheet& first = d.Sheets.front();
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(Append, &pdf, first.Width * kPointsPerMm, first.Height * kPointsPerMm);
    // No creation date: cairo would write the time of the run, and the same
    // drawing would give other bytes each second. An empty date is none.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_t* cr = cairo_create(surface);
    // Text metrics as the font gives them, not fitted to a screen's pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const drawing::Sheet& sheet : d.Sheets) {
        cairo_pdf_surface_set_size(surface, sheet.Width * kPointsPerMm, sheet.Height * kPointsPerMm);
        cairo_save(cr);
        cairo_scale(cr, kPointsPerMm, kPointsPerMm);
        Page page(cr, sheet);
        for (const drawing::Placement& p : sheet.Shows) page.Placed(CanvasOf(d, p.What), p);
        page.Placed(sheet.Own, {drawing::Placement::Of::Plate, sheet.Own.Extent, {0, 0}, 1});
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return pdf;
}

}  // namespace velmira::formats
