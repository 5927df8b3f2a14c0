#include "cli/Dial.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "cli/Cli.h"
#include "cli/DialDrawing.h"
#include "cli/Options.h"
#include "cli/Table.h"
#include "cli/Zone.h"
#include "dial/Years.h"
#include "ephemeris/PreciseModel.h"

namespace velmira::cli {
namespace {

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Range {
    double low, high;
};

// The options that take a number, where it goes, and its range.
struct NumberOption {
    std::optional<double> DialOptions::*field;
    Range range;
};

const std::map<std::string_view, NumberOption>& NumberOptions() {
    static const std::map<std::string_view, NumberOption> options{
        {"--lat", {&DialOptions::latitude, {-90, 90}}},
        {"--lon-diff", {&DialOptions::longitudeDiff, {-180, 180}}},
        {"--lon", {&DialOptions::longitude, {-180, 180}}},
        {"--width", {&DialOptions::width, {1, 10000}}},
        {"--height", {&DialOptions::height, {1, 10000}}},
        {"--foot-x", {&DialOptions::footX, {-10000, 20000}}},
        {"--foot-y", {&DialOptions::footY, {-10000, 20000}}},
    };
    return options;
}

std::string RangeText(Range r) {
    char text[64];
    std::snprintf(text, sizeof text, "un numero da %g a %g", r.low, r.high);
    return text;
}

// --lines: a comma-separated list of families.
bool ParseFamilies(std::string_view text, dial::DialRequest& request) {
    std::fill(std::begin(request.Families), std::end(request.Families), false);
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        bool known = false;
        for (int f = 0; f < dial::kFamilies; ++f) {
            if (name == dial::FamilyName(static_cast<dial::Family>(f))) request.Families[f] = known = true;
        }
        if (!known) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// A word-valued option with its value; nothing when `name` is not one.
std::optional<std::string> TakeChoice(std::string_view name, std::string_view value, DialOptions& o) {
    dial::DialRequest& r = o.request;
    const auto choice = [&](std::initializer_list<std::string_view> names, auto&& set) -> std::string {
        int k = 0;
        for (const std::string_view n : names) {
            if (value == n) {
                set(k);
                return {};
            }
            ++k;
        }
        std::string list;
        for (const std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        return std::string(name) + ": " + Quoted(value) + " non è uno tra " + list;
    };
    if (name == "--dates") return choice({"zodiac", "months"}, [&](int k) { o.dates = dial::DateSet(k); });
    if (name == "--horizon") return choice({"geometric", "almanac"}, [&](int k) { r.Horizon = dial::SunHorizon(k); });
    if (name == "--model") return choice({"table", "ephemeris"}, [&](int k) { o.ephemeris = k == 1; });
    if (name == "--format") return choice({"svg", "pdf", "csv"}, [&](int k) { o.format = DialFormat(k); });
    if (name == "--paper") return choice({"A4", "A3"}, [&](int k) { o.paper = Paper(k); });
    return std::nullopt;
}

// One option with its value; an empty message when it was taken.
std::string TakeOption(std::string_view name, std::string_view value, DialOptions& o) {
    dial::DialRequest& r = o.request;
    const auto number = [&](double low, double high, double& into) -> std::string {
        const std::optional<double> v = Number(value);
        if (!v || *v < low || *v > high)
            return std::string(name) + ": " + Quoted(value) + " non è " + RangeText({low, high});
        into = *v;
        return {};
    };
    if (const auto it = NumberOptions().find(name); it != NumberOptions().end()) {
        double v = 0;
        std::string message = number(it->second.range.low, it->second.range.high, v);
        if (message.empty()) o.*(it->second.field) = v;
        return message;
    }
    if (name == "--declination") return number(-180, 180, r.Declination);
    if (name == "--inclination") return number(0, 180, r.Inclination);
    if (name == "--style") return number(1, 5000, r.Style);
    if (name == "--tz") {
        o.zone = value;
        return {};
    }
    if (name == "--lines") {
        if (ParseFamilies(value, r)) return {};
        return "--lines: " + Quoted(value) +
               " non è un elenco di famiglie separate da virgole tra true, mean, italian, babylonian, temporary, "
               "date, horizon, equinoctial, substyle";
    }
    if (name == "--hour-step") {
        if (value == "60" || value == "30" || value == "15") {
            r.HourMinutes = value == "60" ? 60 : value == "30" ? 30 : 15;
            return {};
        }
        return "--hour-step: " + Quoted(value) + " non è 60, 30 o 15 (minuti)";
    }
    if (name == "--year") {
        double y = 0;
        std::string message = number(1000, 3000, y);
        if (!message.empty() || y != std::floor(y)) return "--year: " + Quoted(value) + " non è un anno da 1000 a 3000";
        o.year = static_cast<int>(y);
        return {};
    }
    if (std::optional<std::string> message = TakeChoice(name, value, o)) return *message;
    return "opzione sconosciuta " + Quoted(name) + " (velmira-cli dial --help le elenca)";
}

std::string CheckTogether(const DialOptions& o) {
    if (!o.latitude) return "manca la latitudine: --lat GRADI";
    if (o.longitude.has_value() != !o.zone.empty()) return "--lon e --tz vanno date insieme";
    if (o.longitude && o.longitudeDiff) return "--lon-diff non va dato con --lon e --tz";
    if (o.ephemeris && !o.longitude) return "--model ephemeris vuole il luogo con --lon e --tz (non --lon-diff)";
    if (o.ephemeris && !o.year) return "--model ephemeris vuole l'anno: --year AAAA";
    if (!o.ephemeris && o.year) return "--year va solo con --model ephemeris";
    if (!o.longitude && !o.longitudeDiff) return "manca la longitudine: --lon-diff GRADI, oppure --lon e --tz";
    return {};
}

}  // namespace

DialParse ParseDialArguments(std::span<const std::string_view> args) {
    DialParse result;
    DialOptions& o = result.options;
    for (const dial::Family f : {dial::Family::True, dial::Family::Date, dial::Family::Horizon,
                                 dial::Family::Equinoctial, dial::Family::Substyle}) {
        o.request.Families[static_cast<int>(f)] = true;
    }
    // Each option and its value: two arguments at a time.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] == "--help") {
            result.kind = DialParse::Kind::Help;
            return result;
        }
        if (i + 1 >= args.size()) {
            result.message = (args[i].starts_with("--") ? Quoted(args[i]) + ": manca il valore"
                                                        : "argomento inatteso " + Quoted(args[i]));
            return result;
        }
        result.message = TakeOption(args[i], args[i + 1], o);
        if (!result.message.empty()) return result;
    }
    result.message = CheckTogether(o);
    if (result.message.empty()) result.kind = DialParse::Kind::Run;
    return result;
}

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

namespace velmira::cli {

std::string DialHelpText() {
    return R"(Uso: velmira-cli dial LUOGO [PIANO] [STILO] [LASTRA] [LINEE] [--format FORMATO]

Disegna una meridiana piana per il luogo: le linee delle ore vere, del tempo
medio del fuso, delle ore italiche, babiloniche e temporarie, le linee diurne,
l'orizzonte, la linea equinoziale e la sostilare, tagliate al bordo della
lastra e dove il Sole è sotto l'orizzonte o dietro il piano. Le coordinate
sono in millimetri sul piano, con l'origine al piede dello stilo ortogonale:
x lungo l'orizzontale del piano, verso destra guardando la meridiana, y lungo
la linea di massima pendenza, verso l'alto (su un piano orizzontale x a est,
y a nord).

Luogo:
  --lat GRADI          latitudine, positiva a nord, da -90 a 90
  --lon-diff GRADI     longitudine meno quella del meridiano del fuso, positiva
                       a est
  --lon GRADI --tz FUSO
                       longitudine e fuso IANA: la differenza è presa dal
                       meridiano dell'ora solare del fuso il primo gennaio

Piano:
  --declination GRADI  azimut della normale uscente del piano dal sud,
                       positivo verso ovest, da -180 a 180 (predefinita 0)
  --inclination GRADI  angolo tra il piano e l'orizzontale: 0 orizzontale
                       rivolto in alto (predefinito), 90 verticale

Stilo e lastra (millimetri):
  --style L            lunghezza dello stilo ortogonale (predefinita 100); lo
                       stilo polare passa per la sua punta, il nodo
  --width L --height L larghezza e altezza della lastra (predefinite 400 e 300)
  --foot-x X --foot-y Y
                       il piede dello stilo, dall'angolo in basso a sinistra
                       (predefinito: dove l'ombra del mezzogiorno vero di un
                       equinozio cade al centro della lastra)

Linee:
  --lines ELENCO       famiglie separate da virgole: true, mean, italian,
                       babylonian, temporary, date, horizon, equinoctial,
                       substyle (predefinite true,date,horizon,equinoctial,
                       substyle)
  --hour-step MINUTI   ore vere ogni 60 (predefinito), 30 o 15 minuti
  --dates INSIEME      linee diurne: zodiac (predefinito), l'ingresso del Sole
                       nei segni, solstizi ed equinozi compresi; months, il
                       primo di ogni mese
  --horizon ORIZZONTE  per le ore contate dal sorgere e dal tramonto:
                       geometric (predefinito), il centro del Sole
                       sull'orizzonte matematico; almanac, il bordo superiore
                       con la rifrazione, il centro a -50'

Modello:
  --model MODELLO      table (predefinito), l'anno tipico della finestra;
                       ephemeris, le effemeridi per l'anno dato con --year e
                       il luogo dato con --lon e --tz
  --year AAAA          l'anno delle effemeridi, da 1000 a 3000

Uscita (sullo standard output):
  --format FORMATO     svg (predefinito, misure in millimetri); pdf, a grandezza
                       naturale con una barra di 100 mm su ogni foglio, su più
                       fogli con i segni per unirli se non entra in uno; csv, i
                       punti di ogni linea: line,family,label,x_mm,y_mm
  --paper FOGLIO       A4 (predefinito) o A3, per il pdf
  --help               mostra questo aiuto

Esempi:
  velmira-cli dial --lat 45 --lon-diff 0 --lines true,date > orizzontale.svg
  velmira-cli dial --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --lines true,mean,italian,babylonian,date --format pdf > parete.pdf
  velmira-cli dial --lat -33.9 --lon-diff 3.4 --model table --format csv > punti.csv
)";
}

}  // namespace velmira::cli

namespace velmira::cli {

std::string DialHelpSummary() {
    return R"(
Meridiane: velmira-cli dial disegna una meridiana piana per il luogo (SVG, PDF
o CSV dei punti); velmira-cli dial --help spiega ogni opzione:
  velmira-cli dial --lat GRADI {--lon-diff GRADI | --lon GRADI --tz FUSO}
      [--declination GRADI] [--inclination GRADI] [--style L] [--width L]
      [--height L] [--foot-x X] [--foot-y Y] [--lines ELENCO]
      [--hour-step MINUTI] [--dates zodiac|months] [--horizon geometric|almanac]
      [--model table|ephemeris] [--year AAAA] [--format svg|pdf|csv]
      [--paper A4|A3]
)";
}

}  // namespace velmira::cli
