#include "formats/Csv.h"

#include "formats/Placed.h"

namespace velmira::formats {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Csv(const drawing::Drawing& d) {
    std::string csv = "line,family,label,x_mm,y_mm\r\n";
    for (std::size_t k = 0; k < d.Lines.size(); ++k) {
        const dial::DialLine& line = d.Lines[k];
        const std::string head =
            std::to_string(k + 1) + "," + dial::FamilyName(line.Of) + "," + CsvField(line.Label) + ",";
        for (const dial::PlanePoint& p : line.Points) csv += head + Mm(p.X) + "," + Mm(p.Y) + "\r\n";
    }
    return csv;
}

}  // namespace velmira::formats
