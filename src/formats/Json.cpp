#include "formats/Json.h"

#include <charconv>
#include <cstdio>

#include "formats/Placed.h"

namespace velmira::formats {
namespace {

std::string Number(double v) {
    if (v == 0) v = 0;
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

std::string String(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Pair(double x, double y) { return "[" + Mm(x) + ", " + Mm(y) + "]"; }

std::string Gnomon(const dial::Gnomon& g) {
    const bool polar = !g.Centre;
    std::string json = "{\"style_mm\": " + Number(g.Style) + ", \"foot_mm\": " + Pair(g.FootOnPlate.X, g.FootOnPlate.Y);
    json += ", \"centre_mm\": " + (polar ? std::string("null") : Pair(g.Centre->At.X, g.Centre->At.Y));
    json += ", \"polar_style_mm\": " + (polar ? std::string("null") : Number(g.Centre->PolarStyle));
    json += ", \"style_height_deg\": " + Number(g.StyleHeight);
    json += ", \"substyle_deg\": " + (g.Substyle ? Number(*g.Substyle) : std::string("null")) + "}";
    return json;
}

std::string OrNull(const std::optional<double>& v) { return v ? Number(*v) : std::string("null"); }

std::string Ground(const dial::AnalemmaticConstruction& k) {
    std::string json = " \"ellipse\": {\"major_mm\": " + Number(k.Major) + ", \"minor_mm\": " + Number(k.Minor) +
                       ", \"noon\": " + (k.NoonNorth ? "\"north\"" : "\"south\"") + "},\n";
    json += " \"gnomon\": {\"height_mm\": " + OrNull(k.GnomonHeight) +
            ", \"least_height_mm\": " + Number(k.LeastHeight) + ", \"largest_major_mm\": " + OrNull(k.LargestMajor) +
            ", \"june_solstice_mm\": " + Pair(0, k.JuneY) + ", \"december_solstice_mm\": " + Pair(0, k.DecemberY) +
            ", \"today\": " +
            (k.TodayY ? "{\"date\": " + String(k.TodayLabel) + ", \"at_mm\": " + Pair(0, *k.TodayY) + "}"
                      : std::string("null")) +
            "},\n";
    return json;
}

std::string Cylinder(const dial::CylinderConstruction& k) {
    return " \"cylinder\": {\"circumference_mm\": " + Number(k.Circumference) +
           ", \"diameter_mm\": " + Number(k.Diameter) + ", \"gnomon_mm\": " + Number(k.Gnomon) +
           ", \"length_mm\": " + Number(k.Height) + ", \"june_solstice_x_mm\": " + Mm(k.JuneX) +
           ", \"december_solstice_x_mm\": " + Mm(k.DecemberX) + "},\n";
}

// A label's box in the lines' frame: the plate's, or upside down (its
// corner of the least x and y, as in the plate's frame).
drawing::Box InLinesFrame(const drawing::Drawing& d, const drawing::Box& b) {
    if (!d.LinesDownward) return b;
    return {b.X, -b.Top(), b.Width, b.Height};
}

// What the dial's type needs beyond its lines: the plane, the plate and
// the gnomon of a planar dial, the ellipse and the gnomon of an
// analemmatic one, the shepherd's cylinder.
std::string Construction(const drawing::Drawing& d) {
    const drawing::Figures& f = d.Of;
    const std::string plate = " \"plate\": {\"width_mm\": " + Number(f.Board.Width) +
                              ", \"height_mm\": " + Number(f.Board.Height) +
                              ", \"lower_left_mm\": " + Pair(-f.Board.FootX, -f.Board.FootY) + "},\n";
    if (d.Ground) return plate + Ground(*d.Ground);
    if (d.Cylinder) return Cylinder(*d.Cylinder);
    return " \"plane\": {\"declination\": " + Number(f.Declination) + ", \"inclination\": " + Number(f.Inclination) +
           "},\n" + plate + " \"gnomon\": " + Gnomon(d.Gnomon) + ",\n";
}

constexpr const char* kTypeNames[] = {"planar", "analemmatic", "cylinder"};

}  // namespace

std::string Json(const drawing::Drawing& d) {
    const drawing::Figures& f = d.Of;
    std::string json = std::string("{\"type\": \"") + kTypeNames[static_cast<int>(d.Type)] + "\",\n";
    json += " \"place\": {\"latitude\": " + Number(f.Latitude) + ", \"longitude_diff\": " + Number(f.LongitudeDiff) +
            ", \"model\": " + (f.Ephemeris ? "\"ephemeris\"" : "\"table\"") +
            ", \"year\": " + (f.Ephemeris ? std::to_string(f.Year) : std::string("null")) + "},\n";
    json += Construction(d);
    json += " \"lines\": [";
    for (std::size_t k = 0; k < d.Lines.size(); ++k) {
        const dial::DialLine& line = d.Lines[k];
        json += std::string(k ? ",\n  " : "\n  ") + "{\"family\": " + String(dial::FamilyName(line.Of)) +
                ", \"label\": " + String(line.Label) + ", \"points\": [";
        for (std::size_t j = 0; j < line.Points.size(); ++j) {
            json += (j ? ", " : "") + Pair(line.Points[j].X, line.Points[j].Y);
        }
        json += "]}";
    }
    json += "],\n \"labels\": [";
    for (std::size_t k = 0; k < d.Labels.size(); ++k) {
        const drawing::Label& l = d.Labels[k];
        const drawing::Box box = InLinesFrame(d, l.Bounds);
        json += std::string(k ? ",\n  " : "\n  ") + "{\"text\": " + String(l.Words) +
                ", \"family\": " + String(dial::FamilyName(l.Of)) + ", \"box\": {\"x\": " + Mm(box.X) +
                ", \"y\": " + Mm(box.Y) + ", \"width\": " + Mm(box.Width) + ", \"height\": " + Mm(box.Height) + "}}";
    }
    return json + "]}\n";
}

}  // namespace velmira::formats
