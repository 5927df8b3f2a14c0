#include "formats/Formats.h"

#include "formats/Csv.h"
#include "formats/Dxf.h"
#include "formats/Json.h"
#include "formats/Pdf.h"
#include "formats/Svg.h"

namespace velmira::formats {

std::string Write(const drawing::Drawing& drawing, Format format) {
    switch (format) {
        case Format::Svg: return Svg(drawing);
        case Format::Pdf: return Pdf(drawing);
        case Format::Csv: return Csv(drawing);
        case Format::Dxf: return Dxf(drawing);
        case Format::Json: return Json(drawing);
    }
    return {};
}

}  // namespace velmira::formats
