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

}  // namespace

std::string Json(const drawing::Drawing& d) {
    const drawing::Figures& f = d.Of;
    std::string json = "{\"place\": {\"latitude\": " + Number(f.Latitude) +
                       ", \"longitude_diff\": " + Number(f.LongitudeDiff) +
                       ", \"model\": " + (f.Ephemeris ? "\"ephemeris\"" : "\"table\"") +
                       ", \"year\": " + (f.Ephemeris ? std::to_string(f.Year) : std::string("null")) + "},\n";
    json += " \"plane\": {\"declination\": " + Number(f.Declination) + ", \"inclination\": " + Number(f.Inclination) +
            "},\n";
    json += " \"plate\": {\"width_mm\": " + Number(f.Board.Width) + ", \"height_mm\": " + Number(f.Board.Height) +
            ", \"lower_left_mm\": " + Pair(-f.Board.FootX, -f.Board.FootY) + "},\n";
    json += " \"gnomon\": " + Gnomon(d.Gnomon) + ",\n";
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
        json += std::string(k ? ",\n  " : "\n  ") + "{\"text\": " + String(l.Words) +
                ", \"family\": " + String(dial::FamilyName(l.Of)) + ", \"box\": {\"x\": " + Mm(l.Bounds.X) +
                ", \"y\": " + Mm(l.Bounds.Y) + ", \"width\": " + Mm(l.Bounds.Width) +
                ", \"height\": " + Mm(l.Bounds.Height) + "}}";
    }
    return json + "]}\n";
}

}  // namespace velmira::formats
