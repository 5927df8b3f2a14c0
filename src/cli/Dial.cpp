#include "cli/Dial.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "cli/DialDrawing.h"
#include "cli/Exit.h"
#include "cli/Options.h"
#include "cli/Zone.h"
#include "dial/Years.h"
#include "ephemeris/PreciseModel.h"

namespace velmira::cli {

std::string DialCsv(const std::vector<dial::DialLine>& lines) {
    std::string csv = "line,family,label,x_mm,y_mm\n";
    char row[160];
    // Three decimals: a micrometre. A value that rounds to zero is written
    // without its sign.
    const auto mm = [](double v) { return std::fabs(v) < 0.0005 ? 0.0 : v; };
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (const dial::PlanePoint& p : lines[k].Points) {
            std::snprintf(row, sizeof row, "%zu,%s,%s,%.3f,%.3f\n", k + 1, dial::FamilyName(lines[k].Of),
                          lines[k].Label.c_str(), mm(p.X), mm(p.Y));
            csv += row;
        }
    }
    return csv;
}

namespace {

// The longitude difference: given, or from --lon and the zone's standard
// offset on 1 January of the year (the ephemeris's, or this year).
std::optional<double> LongitudeDiffOf(const DialOptions& o, int year, double& offsetSeconds) {
    if (o.longitudeDiff) return *o.longitudeDiff;
    const std::optional<int> offset = StandardOffsetOnDate(o.zone, std::chrono::year{year} / std::chrono::January / 1);
    if (!offset) return std::nullopt;
    offsetSeconds = *offset;
    return ephemeris::ShortLongitudeDiff(*o.longitude, *offset);
}

// By default the foot stands where the shadow at true noon of an equinox
// falls in the middle of the plate, kept on the plate.
void PlaceFoot(DialOptions& o) {
    dial::Plate& b = o.request.Board;
    b.Width = o.width.value_or(400);
    b.Height = o.height.value_or(300);
    const dial::DialFrame frame(o.request.Latitude, o.request.Declination, o.request.Inclination, o.request.Style);
    const std::optional<dial::PlanePoint> noon = frame.Shadow(dial::SunDirection(0, 0, o.request.Latitude));
    const double x = noon ? std::clamp(b.Width / 2 - noon->X, 0.0, b.Width) : b.Width / 2;
    const double y = noon ? std::clamp(b.Height / 2 - noon->Y, 0.0, b.Height) : b.Height / 2;
    b.FootX = o.footX.value_or(x);
    b.FootY = o.footY.value_or(y);
}

std::string Caption(const DialOptions& o, const dial::DialFrame& frame) {
    const dial::DialRequest& r = o.request;
    char text[256];
    std::snprintf(text, sizeof text,
                  "Latitudine %.4g°, differenza di longitudine %.4g°, declinazione %.4g°, inclinazione %.4g°; "
                  "stilo %.4g mm, altezza dello stilo polare %.2f°",
                  r.Latitude, r.LongitudeDiff, r.Declination, r.Inclination, r.Style, frame.StyleHeight());
    return text;
}

}  // namespace

int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    DialParse parsed = ParseDialArguments(args);
    if (parsed.kind == DialParse::Kind::Help) return Written(out.Write(DialHelpText()), out, err);
    if (parsed.kind == DialParse::Kind::Invalid) {
        Message(err, "dial: " + parsed.message);
        return kExitBadInput;
    }
    DialOptions& o = parsed.options;
    o.request.Latitude = *o.latitude;
    double offsetSeconds = 0;
    // The clock is read only for the zone's offset this year.
    const int year = o.year ? *o.year : o.longitude ? static_cast<int>(now().date.year()) : 0;
    const std::optional<double> diff = LongitudeDiffOf(o, year, offsetSeconds);
    if (!diff) {
        Message(err, "dial: " + UnknownZoneMessage(o.zone));
        return kExitBadInput;
    }
    o.request.LongitudeDiff = *diff;
    PlaceFoot(o);

    std::optional<dial::SunYear> sun;
    if (o.ephemeris) {
        sun = dial::EphemerisYear({*o.latitude, *o.longitude, offsetSeconds, year}, o.dates);
        if (!sun) {
            Message(err, "dial: le effemeridi non danno il Sole per l'anno " + std::to_string(year));
            return kExitFailed;
        }
    } else {
        sun = dial::TableYear(o.dates);
    }
    const std::vector<dial::DialLine> lines = dial::DrawDial(o.request, *sun);
    if (o.format == DialFormat::Csv) return Written(out.Write(DialCsv(lines)), out, err);
    const dial::DialFrame frame(o.request.Latitude, o.request.Declination, o.request.Inclination, o.request.Style);
    const DialPicture picture{o.request, lines, frame.Centre(), Caption(o, frame)};
    return Written(out.Write(o.format == DialFormat::Svg ? DialSvg(picture) : DialPdf(picture, o.paper)), out, err);
}

}  // namespace velmira::cli
