// The command line of velmira-cli dial, in the grammar of every command
// (options/Grammar.h): its options, their ranges and help, and the rules
// between them, beside the command. Of src/cli they take only the dial's
// options (cli/Dial.h) and the decimals' value (cli/Options.h), so that
// they can move whole below the Qt layer when a window takes them too.
#include <algorithm>
#include <array>

#include "cli/Dial.h"
#include "cli/Options.h"
#include "options/Grammar.h"

namespace velmira::cli {
namespace {

// --lines: a comma-separated list of families, into `families` when given.
bool ReadFamilies(std::string_view text, bool* families) {
    std::array<bool, dial::kFamilies> chosen{};
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        bool known = false;
        for (int f = 0; f < dial::kFamilies; ++f) {
            if (name == dial::FamilyName(static_cast<dial::Family>(f)))
                chosen.at(static_cast<std::size_t>(f)) = known = true;
        }
        if (!known) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (families) std::copy(chosen.begin(), chosen.end(), families);
    return true;
}

std::optional<std::string> CheckFamilies(std::string_view value) {
    if (ReadFamilies(value, nullptr)) return std::nullopt;
    return Quoted(value) +
           " non è un elenco di famiglie separate da virgole tra true, mean, italian, babylonian, temporary, date, "
           "horizon, equinoctial, substyle";
}

// clang-format off
enum class DialOption {
    Lat, LonDiff, Lon, Tz,
    Declination, Inclination,
    Style, Width, Height, FootX, FootY,
    Lines, HourStep, Dates, Horizon,
    Model, Year,
    Format, Paper, Help,
};
// clang-format on
using D = DialOption;
enum Group { kPlace, kPlane, kStyle, kLines, kModel, kOutput };

using options::Kind;
using options::Range;
using Option = options::Option<D>;
using Rule = options::Rule<D>;

// clang-format off
constexpr std::array<Option, 20> kOptions{{
    {D::Lat, {.name = "--lat", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{-90, 90}, .group = kPlace,
              .help = "latitudine, positiva a nord, da -90 a 90"}},
    {D::LonDiff, {.name = "--lon-diff", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{-180, 180},
                  .group = kPlace,
                  .help = "longitudine meno quella del meridiano del fuso, positiva\n"
                          "a est"}},
    {D::Lon, {.name = "--lon", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{-180, 180}, .group = kPlace,
              .help = "longitudine e fuso IANA: la differenza è presa dal\n"
                      "meridiano dell'ora solare del fuso il primo gennaio"}},
    {D::Tz, {.name = "--tz", .metavar = "FUSO", .group = kPlace, .alongside = true}},

    {D::Declination, {.name = "--declination", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{-180, 180},
                      .group = kPlane,
                      .help = "azimut della normale uscente del piano dal sud,\n"
                              "positivo verso ovest, da -180 a 180 (predefinita 0)"}},
    {D::Inclination, {.name = "--inclination", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{0, 180},
                      .group = kPlane,
                      .help = "angolo tra il piano e l'orizzontale: 0 orizzontale\n"
                              "rivolto in alto (predefinito), 90 verticale"}},

    {D::Style, {.name = "--style", .kind = Kind::Decimal, .metavar = "L", .range = Range{1, 5000}, .group = kStyle,
                .help = "lunghezza dello stilo ortogonale (predefinita 100); lo\n"
                        "stilo polare passa per la sua punta, il nodo"}},
    {D::Width, {.name = "--width", .kind = Kind::Decimal, .metavar = "L", .range = Range{1, 10000}, .group = kStyle,
                .help = "larghezza e altezza della lastra (predefinite 400 e 300)"}},
    {D::Height, {.name = "--height", .kind = Kind::Decimal, .metavar = "L", .range = Range{1, 10000},
                 .group = kStyle, .alongside = true}},
    {D::FootX, {.name = "--foot-x", .kind = Kind::Decimal, .metavar = "X", .range = Range{-10000, 20000},
                .group = kStyle,
                .help = "il piede dello stilo, dall'angolo in basso a sinistra\n"
                        "(predefinito: dove l'ombra del mezzogiorno vero di un\n"
                        "equinozio cade al centro della lastra)"}},
    {D::FootY, {.name = "--foot-y", .kind = Kind::Decimal, .metavar = "Y", .range = Range{-10000, 20000},
                .group = kStyle, .alongside = true}},

    {D::Lines, {.name = "--lines", .metavar = "ELENCO", .check = CheckFamilies, .group = kLines,
                .help = "famiglie separate da virgole: true, mean, italian,\n"
                        "babylonian, temporary, date, horizon, equinoctial,\n"
                        "substyle (predefinite true,date,horizon,equinoctial,\n"
                        "substyle)"}},
    {D::HourStep, {.name = "--hour-step", .kind = Kind::Words, .metavar = "MINUTI", .words = {"60", "30", "15"},
                   .refusal = " non è 60, 30 o 15 (minuti)", .group = kLines,
                   .help = "ore vere ogni 60 (predefinito), 30 o 15 minuti", .synopsis = "MINUTI"}},
    {D::Dates, {.name = "--dates", .kind = Kind::Words, .metavar = "INSIEME", .words = {"zodiac", "months"},
                .group = kLines,
                .help = "linee diurne: zodiac (predefinito), l'ingresso del Sole\n"
                        "nei segni, solstizi ed equinozi compresi; months, il\n"
                        "primo di ogni mese"}},
    {D::Horizon, {.name = "--horizon", .kind = Kind::Words, .metavar = "ORIZZONTE", .words = {"geometric", "almanac"},
                  .group = kLines,
                  .help = "per le ore contate dal sorgere e dal tramonto:\n"
                          "geometric (predefinito), il centro del Sole\n"
                          "sull'orizzonte matematico; almanac, il bordo superiore\n"
                          "con la rifrazione, il centro a -50'"}},

    {D::Model, {.name = "--model", .kind = Kind::Words, .metavar = "MODELLO", .words = {"table", "ephemeris"},
                .group = kModel,
                .help = "table (predefinito), l'anno tipico della finestra;\n"
                        "ephemeris, le effemeridi per l'anno dato con --year e\n"
                        "il luogo dato con --lon e --tz"}},
    {D::Year, {.name = "--year", .kind = Kind::Whole, .metavar = "AAAA", .range = Range{1000, 3000},
               .refusal = " non è un anno da 1000 a 3000", .group = kModel,
               .help = "l'anno delle effemeridi, da 1000 a 3000"}},

    {D::Format, {.name = "--format", .kind = Kind::Words, .metavar = "FORMATO", .words = {"svg", "pdf", "csv"},
                 .group = kOutput,
                 .help = "svg (predefinito, misure in millimetri); pdf, a grandezza\n"
                         "naturale con una barra di 100 mm su ogni foglio, su più\n"
                         "fogli con i segni per unirli se non entra in uno; csv, i\n"
                         "punti di ogni linea: line,family,label,x_mm,y_mm"}},
    {D::Paper, {.name = "--paper", .kind = Kind::Words, .metavar = "FOGLIO", .words = {"A4", "A3"}, .group = kOutput,
                .help = "A4 (predefinito) o A3, per il pdf"}},
    {D::Help, {.name = "--help", .kind = Kind::Stop, .group = kOutput, .help = "mostra questo aiuto", .alias = "-h"}},
}};
static_assert(options::WellDeclared(kOptions));

constexpr std::array<Rule, 3> kRules{{
    Rule::Required(D::Lat, "manca la latitudine: --lat GRADI"),
    Rule::AllOrNone({D::Lon, D::Tz}, "--lon e --tz vanno date insieme"),
    Rule::Alternatives({{D::LonDiff}, {D::Lon, D::Tz}}, "--lon-diff non va dato con --lon e --tz",
                       "manca la longitudine: --lon-diff GRADI, oppure --lon e --tz"),
}};

constexpr std::array<options::Group, 6> kGroups{{
    {"Luogo:"},
    {"Piano:"},
    {"Stilo e lastra (millimetri):"},
    {"Linee:"},
    {"Modello:"},
    {"Uscita (sullo standard output):"},
}};
// clang-format on

constexpr options::Command<D> kCommand{
    "velmira-cli dial",
    kOptions,
    kRules,
    kGroups,
    "Uso: velmira-cli dial LUOGO [PIANO] [STILO] [LASTRA] [LINEE] [--format FORMATO]",
    "Disegna una meridiana piana per il luogo: le linee delle ore vere, del tempo\n"
    "medio del fuso, delle ore italiche, babiloniche e temporarie, le linee diurne,\n"
    "l'orizzonte, la linea equinoziale e la sostilare, tagliate al bordo della\n"
    "lastra e dove il Sole è sotto l'orizzonte o dietro il piano. Le coordinate\n"
    "sono in millimetri sul piano, con l'origine al piede dello stilo ortogonale:\n"
    "x lungo l'orizzontale del piano, verso destra guardando la meridiana, y lungo\n"
    "la linea di massima pendenza, verso l'alto (su un piano orizzontale x a est,\n"
    "y a nord).",
    "Esempi:\n"
    "  velmira-cli dial --lat 45 --lon-diff 0 --lines true,date > orizzontale.svg\n"
    "  velmira-cli dial --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --lines "
    "true,mean,italian,babylonian,date --format pdf > parete.pdf\n"
    "  velmira-cli dial --lat -33.9 --lon-diff 3.4 --model table --format csv > punti.csv",
};

using Values = options::Values<D>;

// A number of a declared option: a decimal, within its range.
std::optional<double> NumberOf(const Values& values, D id) {
    const std::optional<Decimal> decimal = values.DecimalOf(id);
    if (!decimal) return std::nullopt;
    return ValueOf(*decimal);
}

// The options as the dial takes them, each from its declared kind.
void TakeValues(const Values& values, DialOptions& o) {
    dial::DialRequest& r = o.request;
    o.latitude = NumberOf(values, D::Lat);
    o.longitudeDiff = NumberOf(values, D::LonDiff);
    o.longitude = NumberOf(values, D::Lon);
    o.zone.assign(values.Text(D::Tz));
    r.Declination = NumberOf(values, D::Declination).value_or(r.Declination);
    r.Inclination = NumberOf(values, D::Inclination).value_or(r.Inclination);
    r.Style = NumberOf(values, D::Style).value_or(r.Style);
    o.width = NumberOf(values, D::Width);
    o.height = NumberOf(values, D::Height);
    o.footX = NumberOf(values, D::FootX);
    o.footY = NumberOf(values, D::FootY);
    if (values.Has(D::Lines)) ReadFamilies(values.Text(D::Lines), r.Families);
    constexpr std::array<int, 3> kHourMinutes{60, 30, 15};
    if (const auto k = values.WordOf(D::HourStep)) r.HourMinutes = kHourMinutes.at(*k);
    if (const auto k = values.WordOf(D::Dates)) o.dates = *k == 0 ? dial::DateSet::Zodiac : dial::DateSet::Months;
    if (const auto k = values.WordOf(D::Horizon))
        r.Horizon = *k == 0 ? dial::SunHorizon::Geometric : dial::SunHorizon::Almanac;
    o.ephemeris = values.WordOf(D::Model) == std::size_t{1};
    if (const auto year = values.WholeOf(D::Year)) o.year = static_cast<int>(*year);
    if (const auto k = values.WordOf(D::Format))
        o.format = std::array{DialFormat::Svg, DialFormat::Pdf, DialFormat::Csv}.at(*k);
    if (const auto k = values.WordOf(D::Paper)) o.paper = *k == 0 ? Paper::A4 : Paper::A3;
}

// What the model needs, once the rules between the options hold.
std::string CheckModel(const DialOptions& o) {
    if (o.ephemeris && !o.longitude) return "--model ephemeris vuole il luogo con --lon e --tz (non --lon-diff)";
    if (o.ephemeris && !o.year) return "--model ephemeris vuole l'anno: --year AAAA";
    if (!o.ephemeris && o.year) return "--year va solo con --model ephemeris";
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
    const options::Reading<D> reading = options::Read(kCommand, args);
    if (reading.stop) {
        result.kind = DialParse::Kind::Help;
        return result;
    }
    result.message = reading.refusal;
    if (!result.message.empty()) return result;
    TakeValues(reading.values, o);
    result.message = CheckModel(o);
    if (result.message.empty()) result.kind = DialParse::Kind::Run;
    return result;
}

std::string DialHelpText() { return options::Help(kCommand); }

std::string DialHelpSummary() {
    return "\n"
           "Meridiane: velmira-cli dial disegna una meridiana piana per il luogo (SVG, PDF\n"
           "o CSV dei punti); velmira-cli dial --help spiega ogni opzione:\n" +
           options::Synopsis(kCommand);
}

}  // namespace velmira::cli
