#include "formats/Placed.h"

#include <cstdlib>

#include "dial/Lines.h"

namespace velmira::formats {

const drawing::Canvas& CanvasOf(const drawing::Drawing& d, drawing::Placement::Of what) {
    switch (what) {
        case drawing::Placement::Of::Plate: return d.Plate;
        case drawing::Placement::Of::Title: return d.Title;
        case drawing::Placement::Of::Template: return d.Template;
    }
    return d.Plate;
}

drawing::Point OnSheet(const drawing::Placement& pl, drawing::Point p) {
    return {pl.At.X + pl.Scale * (p.X - pl.Part.X), pl.At.Y + pl.Scale * (p.Y - pl.Part.Y)};
}

drawing::Box Covered(const drawing::Placement& pl) {
    return {pl.At.X, pl.At.Y, pl.Scale * pl.Part.Width, pl.Scale * pl.Part.Height};
}

bool Shown(const drawing::Placement& pl, const drawing::Text& text) {
    const drawing::Box b = text.Bounds();
    // A hair of rounding either way.
    const double hair = 1e-9;
    return b.X >= pl.Part.X - hair && b.Y >= pl.Part.Y - hair && b.Right() <= pl.Part.Right() + hair &&
           b.Top() <= pl.Part.Top() + hair;
}

std::string Mm(double mm) {
    const std::int64_t um = dial::Micrometres(mm);
    const std::int64_t whole = std::llabs(um) / 1000, part = std::llabs(um) % 1000;
    std::string text = um < 0 ? "-" : "";
    text += std::to_string(whole);
    text += '.';
    text += static_cast<char>('0' + part / 100);
    text += static_cast<char>('0' + part / 10 % 10);
    text += static_cast<char>('0' + part % 10);
    return text;
}

}  // namespace velmira::formats
