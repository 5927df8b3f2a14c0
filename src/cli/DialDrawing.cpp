// The dial's picture with cairo: one drawing, written as SVG in
// millimetres or as PDF at full scale over pages of A4 or A3.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "cli/DialDrawing.h"

namespace velmira::cli {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr const char* kFont = "Liberation Sans";

struct Look {
    double r, g, b;
    double width;       // mm
    const char* title;  // in the legend
};

// clang-format off
constexpr Look kLooks[dial::kFamilies] = {
    {0.00, 0.00, 0.00, 0.40, "Ora SOLARE VERA LOCALE"},
    {0.05, 0.25, 0.70, 0.30, "Ora SOLARE MEDIA del FUSO"},
    {0.80, 0.10, 0.10, 0.30, "Ora ITALICA"},
    {0.10, 0.55, 0.15, 0.30, "Ora BABILONICA"},
    {0.55, 0.20, 0.65, 0.30, "Ora TEMPORARIA"},
    {0.80, 0.45, 0.00, 0.30, "Linee diurne"},
    {0.45, 0.45, 0.45, 0.40, "Orizzonte"},
    {0.80, 0.45, 0.00, 0.50, "Linea equinoziale"},
    {0.30, 0.30, 0.30, 0.30, "Sostilare"},
};
// clang-format on

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A part of the plate, in millimetres from its top left corner.
struct View {
    double left, top, right, bottom;
};

class Painter {
public:
    // Draws what falls in `view` (and may draw a little more).
    Painter(cairo_t* cr, const DialPicture& p, View view) : cr_(cr), p_(p), b_(p.request.Board), view_(view) {}

    // The whole plate, in millimetres from its top left corner.
    void Plate() {
        cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, 3);
        cairo_save(cr_);
        cairo_rectangle(cr_, 0, 0, b_.Width, b_.Height);
        cairo_clip(cr_);
        for (const dial::DialLine& line : p_.lines) Line(line);
        for (const dial::DialLine& line : p_.lines) Label(line);
        Style();
        Legend();
        cairo_restore(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 0.3);
        cairo_rectangle(cr_, 0, 0, b_.Width, b_.Height);
        cairo_stroke(cr_);
    }

private:
    double Px(double x) const { return b_.FootX + x; }
    double Py(double y) const { return b_.Height - (b_.FootY + y); }

    void Colour(const Look& look) { cairo_set_source_rgb(cr_, look.r, look.g, look.b); }

    void Line(const dial::DialLine& line) {
        const Look& look = kLooks[static_cast<int>(line.Of)];
        Colour(look);
        const bool whole = line.Of == dial::Family::True && line.Label.find(':') == std::string::npos;
        cairo_set_line_width(cr_, line.Of == dial::Family::True && !whole ? 0.2 : look.width);
        const double dash[] = {2, 1};
        cairo_set_dash(cr_, dash, line.Of == dial::Family::Substyle ? 2 : 0, 0);
        // Only the segments that reach into the view: a page of a large
        // dial carries its own part of the drawing, not all of it.
        bool drawing = false;
        for (std::size_t k = 1; k < line.Points.size(); ++k) {
            const double x0 = Px(line.Points[k - 1].X), y0 = Py(line.Points[k - 1].Y);
            const double x1 = Px(line.Points[k].X), y1 = Py(line.Points[k].Y);
            const bool seen = std::max(x0, x1) >= view_.left - 1 && std::min(x0, x1) <= view_.right + 1 &&
                              std::max(y0, y1) >= view_.top - 1 && std::min(y0, y1) <= view_.bottom + 1;
            if (seen && !drawing) cairo_move_to(cr_, x0, y0);
            if (seen) cairo_line_to(cr_, x1, y1);
            drawing = seen;
        }
        cairo_stroke(cr_);
        cairo_set_dash(cr_, dash, 0, 0);
    }

    // The label at the line's end, a little inside it.
    void Label(const dial::DialLine& line) {
        if (line.Of == dial::Family::Substyle || line.Of == dial::Family::Horizon) return;
        // Day lines at their morning end; the equinoctial line, which the
        // equinoxes' day line runs along, at its evening end.
        const bool atStart = line.Of == dial::Family::Date;
        const dial::PlanePoint& end = atStart ? line.Points.front() : line.Points.back();
        const dial::PlanePoint& before = atStart ? line.Points[1] : line.Points[line.Points.size() - 2];
        const double dx = Px(before.X) - Px(end.X), dy = Py(before.Y) - Py(end.Y);
        const double length = std::max(std::hypot(dx, dy), 1e-9);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, line.Label.c_str(), &extents);
        const double x = Px(end.X) + 4 * dx / length - extents.width / 2 - extents.x_bearing;
        const double y = Py(end.Y) + 4 * dy / length - extents.height / 2 - extents.y_bearing;
        Colour(kLooks[static_cast<int>(line.Of)]);
        // Kept on the plate (on a plate narrower than the label, at its left).
        cairo_move_to(cr_, std::max(0.5, std::min(x, b_.Width - extents.width - 0.5)),
                      std::max(extents.height + 0.5, std::min(y, b_.Height - 0.5)));
        cairo_show_text(cr_, line.Label.c_str());
    }

    // The foot of the orthogonal style, and the polar style seen from
    // the front, from the centre to the foot.
    void Style() {
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 0.3);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, Px(0), Py(0), 1.5, 0, 2 * std::numbers::pi);
        cairo_move_to(cr_, Px(-3), Py(0));
        cairo_line_to(cr_, Px(3), Py(0));
        cairo_move_to(cr_, Px(0), Py(-3));
        cairo_line_to(cr_, Px(0), Py(3));
        cairo_stroke(cr_);
        if (p_.centre) {
            cairo_set_line_width(cr_, 0.8);
            cairo_move_to(cr_, Px(p_.centre->X), Py(p_.centre->Y));
            cairo_line_to(cr_, Px(0), Py(0));
            cairo_stroke(cr_);
        }
    }

    void Legend() {
        double y = 5;
        for (int f = 0; f < dial::kFamilies; ++f) {
            if (!p_.request.Families[f]) continue;
            Colour(kLooks[f]);
            cairo_set_line_width(cr_, 0.6);
            cairo_move_to(cr_, 3, y - 1);
            cairo_line_to(cr_, 9, y - 1);
            cairo_stroke(cr_);
            cairo_move_to(cr_, 11, y);
            cairo_show_text(cr_, kLooks[f].title);
            y += 4.5;
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_font_size(cr_, 2.5);
        cairo_move_to(cr_, 3, b_.Height - 3);
        cairo_show_text(cr_, p_.caption.c_str());
        cairo_set_font_size(cr_, 3);
    }

    cairo_t* cr_;
    const DialPicture& p_;
    const dial::Plate& b_;
    View view_;
};

struct PaperSize {
    double width, height;  // mm
};

constexpr double kMargin = 15;  // mm around the drawing on each page

std::string Mm(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The scale bar: 100 mm long and 2 mm high, with a tick every 10 mm.
void ScaleBar(cairo_t* cr, double x, double y) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, x, y, 100, 2);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.2);
    for (int k = 0; k <= 10; ++k) {
        cairo_move_to(cr, x + 10 * k, y - 1.5);
        cairo_line_to(cr, x + 10 * k, y);
    }
    cairo_stroke(cr);
    cairo_set_font_size(cr, 3);
    cairo_move_to(cr, x + 103, y + 2);
    cairo_show_text(cr, "100 mm: controllare la scala di stampa");
}

// Marks to join the pages: a cross at each corner of the page's part of
// the drawing, out in the margin.
void JoinMarks(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.2);
    for (const double x : {kMargin, kMargin + w}) {
        for (const double y : {kMargin, kMargin + h}) {
            const double sx = x == kMargin ? -1 : 1, sy = y == kMargin ? -1 : 1;
            cairo_move_to(cr, x + sx * 2, y);
            cairo_line_to(cr, x + sx * 10, y);
            cairo_move_to(cr, x, y + sy * 2);
            cairo_line_to(cr, x, y + sy * 10);
        }
    }
    cairo_stroke(cr);
}

}  // namespace

std::string DialSvg(const DialPicture& picture) {
    std::string svg;
    const dial::Plate& b = picture.request.Board;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Append, &svg, b.Width, b.Height);
    // One user unit of the drawing is a millimetre.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
    cairo_t* cr = cairo_create(surface);
    Painter(cr, picture, {0, 0, b.Width, b.Height}).Plate();
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return svg;
}

std::string DialPdf(const DialPicture& picture, Paper paper) {
    const PaperSize size = paper == Paper::A4 ? PaperSize{210, 297} : PaperSize{297, 420};
    const dial::Plate& b = picture.request.Board;
    const double areaW = size.width - 2 * kMargin, areaH = size.height - 2 * kMargin;
    const int columns = std::max(1, static_cast<int>(std::ceil(b.Width / areaW - 1e-9)));
    const int rows = std::max(1, static_cast<int>(std::ceil(b.Height / areaH - 1e-9)));
    std::string pdf;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(Append, &pdf, size.width * kPointsPerMm, size.height * kPointsPerMm);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPointsPerMm, kPointsPerMm);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double w = std::min(areaW, b.Width - column * areaW), h = std::min(areaH, b.Height - row * areaH);
            cairo_save(cr);
            cairo_rectangle(cr, kMargin, kMargin, w, h);
            cairo_clip(cr);
            cairo_translate(cr, kMargin - column * areaW, kMargin - row * areaH);
            const double left = column * areaW, top = row * areaH;
            Painter(cr, picture, {left, top, left + w, top + h}).Plate();
            cairo_restore(cr);
            if (rows * columns > 1) JoinMarks(cr, w, h);
            cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 3);
            const std::string sheet = "Velmira, meridiana: foglio riga " + std::to_string(row + 1) + " di " +
                                      std::to_string(rows) + ", colonna " + std::to_string(column + 1) + " di " +
                                      std::to_string(columns) + "; lastra da x " + Mm(left) + " a " + Mm(left + w) +
                                      " mm, da y " + Mm(b.Height - top - h) + " a " + Mm(b.Height - top) +
                                      " mm dal basso; scala 1:1";
            cairo_move_to(cr, kMargin, kMargin - 5);
            cairo_show_text(cr, sheet.c_str());
            ScaleBar(cr, kMargin, size.height - kMargin + 7);
            cairo_show_page(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return pdf;
}

}  // namespace velmira::cli
