#include "formats/Dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cstdio>
#include <cmath>
#include <variant>

#include "drawing/Font.h"
#include "formats/Placed.h"

namespace velmira::formats {
namespace {

using drawing::Point;

// DejaVu Sans's capitals stand 0.729 of its em (1493 units of 2048): DXF
// gives a text's height as theirs.
constexpr double kCapitals = 1493.0 / 2048;
constexpr const char* kTextStyle = "dejavu";

// dxflib's writer, into a string in memory instead of a file: its group
// codes and values one a line, each line ended as DXF's are, with CR LF;
// numbers in their shortest form that reads back, "." as the point.
class MemoryWriter : public DL_WriterA {
public:
    explicit MemoryWriter(std::string& out) : DL_WriterA("", DL_Codes::AC1015), out_(out) {}

    void dxfReal(int gc, double value) const override {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value).ptr;
        Pair(gc, {text, static_cast<std::size_t>(end - text)});
    }
    void dxfInt(int gc, int value) const override { Pair(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
        std::string hex(text, end);
        for (char& c : hex) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
        Pair(gc, hex);
    }
    void dxfString(int gc, const char* value) const override { Pair(gc, value); }
    void dxfString(int gc, const std::string& value) const override { Pair(gc, value); }

private:
    void Pair(int gc, std::string_view value) const {
        std::string code = std::to_string(gc);
        out_.append(code.size() < 3 ? 3 - code.size() : 0, ' ');
        out_ += code;
        out_ += "\r\n";
        out_ += value;
        out_ += "\r\n";
    }
    std::string& out_;
};

int Rgb(const drawing::Colour& c) { return (c.R << 16) | (c.G << 8) | c.B; }

// A text as DXF 2000 writes what its code page lacks: each character
// beyond ASCII as \U+XXXX.
std::string Escaped(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto first = static_cast<unsigned char>(utf8[at]);
        if (first < 0x80) {
            out += static_cast<char>(first);
            ++at;
            continue;
        }
        int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
        std::uint32_t c = first & (more == 3 ? 0x07u : more == 2 ? 0x0Fu : 0x1Fu);
        for (++at; more > 0 && at < utf8.size(); --more, ++at)
            c = (c << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3Fu);
        char text[16];
        std::snprintf(text, sizeof text, "\\U+%04X", static_cast<unsigned>(c));
        out += text;
    }
    return out;
}

class Writer {
public:
    Writer(const drawing::Drawing& d, DL_Dxf& dxf, MemoryWriter& w) : d_(d), dxf_(dxf), w_(w) {}

    void Document() {
        Header();
        Tables();
        Blocks();
        w_.sectionEntities();
        const drawing::Placement& plate = d_.Picture.Shows.front();
        for (const drawing::Placement& p : d_.Picture.Shows) {
            for (const drawing::Layer& layer : CanvasOf(d_, p.What).Layers) {
                for (const drawing::Shape& s : layer.Shapes) {
                    std::visit([&](const auto& shape) { Draw(plate, p, layer.Name, shape); }, s);
                }
            }
        }
        w_.sectionEnd();
        dxf_.writeObjects(w_);
        dxf_.writeObjectsEnd(w_);
        w_.dxfEOF();
    }

private:
    std::vector<std::string> LayerNames() const {
        std::vector<std::string> names;
        for (const drawing::Placement& p : d_.Picture.Shows) {
            for (const drawing::Layer& layer : CanvasOf(d_, p.What).Layers) names.push_back(layer.Name);
        }
        return names;
    }

    void Header() {
        dxf_.writeHeader(w_);
        w_.dxfString(9, "$INSUNITS");
        w_.dxfInt(70, 4);  // millimetres
        w_.dxfString(9, "$MEASUREMENT");
        w_.dxfInt(70, 1);  // metric
        w_.sectionEnd();
    }

    void Tables() {
        w_.sectionTables();
        dxf_.writeVPort(w_);
        w_.tableLinetypes(3);
        dxf_.writeLinetype(w_, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf_.writeLinetype(w_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        w_.tableEnd();
        const std::vector<std::string> names = LayerNames();
        w_.tableLayers(static_cast<int>(names.size()) + 1);
        dxf_.writeLayer(w_, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
        for (const std::string& name : names) {
            dxf_.writeLayer(w_, DL_LayerData(name, 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
        }
        w_.tableEnd();
        // "Standard" first: dxflib's dimension style points to it, and with
        // no such style written it writes a handle it never set.
        w_.tableStyle(2);
        for (const char* name : {"Standard", kTextStyle}) {
            dxf_.writeStyle(w_, DL_StyleData(name, 0, 0.0, 1.0, 0.0, 0, 2.5, std::string(drawing::kFontFile), ""));
        }
        w_.tableEnd();
        dxf_.writeView(w_);
        dxf_.writeUcs(w_);
        w_.tableAppid(1);
        dxf_.writeAppid(w_, "ACAD");
        w_.tableEnd();
        dxf_.writeDimStyle(w_, 1, 1, 1, 1, 1);
        dxf_.writeBlockRecord(w_);
        w_.tableEnd();
        w_.sectionEnd();
    }

    void Blocks() {
        w_.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf_.writeBlock(w_, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf_.writeEndBlock(w_, name);
        }
        w_.sectionEnd();
    }

    // A point of a placed canvas in the plate's frame: the picture's plate
    // is at full size, and the title block where the picture puts it.
    static Point InFrame(const drawing::Placement& plate, const drawing::Placement& p, Point q) {
        const Point s = OnSheet(p, q);
        return {plate.Part.X + (s.X - plate.At.X) / plate.Scale, plate.Part.Y + (s.Y - plate.At.Y) / plate.Scale};
    }

    // DXF's line weights are hundredths of a millimetre, one of those its
    // programs offer: the nearest.
    static int LineWeight(double mm) {
        constexpr int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
        int best = 0;
        for (const int w : kWeights) {
            if (std::fabs(w - mm * 100) < std::fabs(best - mm * 100)) best = w;
        }
        return best;
    }

    static DL_Attributes Pen(const std::string& layer, const drawing::Colour& c, double width) {
        return DL_Attributes(layer, DL_Codes::bylayer, Rgb(c), LineWeight(width), "BYLAYER");
    }

    void Draw(const drawing::Placement& plate, const drawing::Placement& p, const std::string& layer,
              const drawing::Path& path) {
        if (path.Points.size() < 2) return;
        const DL_Attributes a = Pen(layer, path.Pen.Ink, path.Pen.Width);
        dxf_.writePolyline(w_, DL_PolylineData(static_cast<int>(path.Points.size()), 0, 0, path.Closed ? 1 : 0), a);
        for (const Point& q : path.Points) {
            const Point f = InFrame(plate, p, q);
            dxf_.writeVertex(w_, DL_VertexData(f.X, f.Y, 0.0, 0.0));
        }
        dxf_.writePolylineEnd(w_);
    }

    void Draw(const drawing::Placement& plate, const drawing::Placement& p, const std::string& layer,
              const drawing::Circle& c) {
        const Point f = InFrame(plate, p, c.Centre);
        dxf_.writeCircle(w_, DL_CircleData(f.X, f.Y, 0.0, c.Radius / plate.Scale * p.Scale),
                         Pen(layer, c.Pen.Ink, c.Pen.Width));
    }

    // A fill of four corners (a halo) as a SOLID, whose third and fourth
    // corners DXF takes crosswise.
    void Draw(const drawing::Placement& plate, const drawing::Placement& p, const std::string& layer,
              const drawing::Fill& fill) {
        if (fill.Points.size() != 4) return;
        Point f[4];
        for (int k = 0; k < 4; ++k) f[k] = InFrame(plate, p, fill.Points[static_cast<std::size_t>(k)]);
        dxf_.writeSolid(
            w_, DL_SolidData(f[0].X, f[0].Y, 0.0, f[1].X, f[1].Y, 0.0, f[3].X, f[3].Y, 0.0, f[2].X, f[2].Y, 0.0, 0.0),
            Pen(layer, fill.Ink, 0));
    }

    void Draw(const drawing::Placement& plate, const drawing::Placement& p, const std::string& layer,
              const drawing::Text& t) {
        if (!Shown(p, t)) return;
        const double scale = p.Scale / plate.Scale;
        const Point start = InFrame(plate, p, t.At);
        const Point end{start.X + t.Width * scale, start.Y};
        // Fitted (horizontal justification 5) between its box's two ends on
        // the baseline.
        dxf_.writeText(w_,
                       DL_TextData(start.X, start.Y, 0.0, end.X, end.Y, 0.0, t.Size * scale * kCapitals, 1.0, 0, 5, 0,
                                   Escaped(t.Words), kTextStyle, 0.0),
                       Pen(layer, t.Ink, 0));
    }

    const drawing::Drawing& d_;
    DL_Dxf& dxf_;
    MemoryWriter& w_;
};

}  // namespace

std::string Dxf(const drawing::Drawing& drawing) {
    std::string out;
    DL_Dxf dxf;
    MemoryWriter w(out);
    Writer(drawing, dxf, w).Document();
    return out;
}

}  // namespace velmira::formats
