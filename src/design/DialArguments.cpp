// The command line of velmira-cli dial, in the grammar of every command
// (options/Grammar.h): its options, their ranges and help, and the rules
// between them, below the layers that read a command line (velmira-cli)
// or take a dial's inputs (a window).
#include <algorithm>
#include <array>
#include <charconv>

#include "design/DialOptions.h"
#include "dial/Years.h"
#include "options/Grammar.h"
#include "options/Quoted.h"

namespace velmira::design {
namespace {

using options::Quoted;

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
           "horizon, equinoctial, substyle, noon";
}

// A whole number of at most two digits, as --hours and --dates write them.
std::optional<int> Small(std::string_view text) {
    if (text.empty() || text.size() > 2 || !options::AllDigits(text)) return std::nullopt;
    return text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
}

// --hours: "A-B" or "A", hours from 0 to 24, A not after B.
std::optional<std::pair<int, int>> ReadHours(std::string_view text) {
    const std::size_t dash = text.find('-');
    const std::optional<int> from = Small(text.substr(0, dash));
    const std::optional<int> to = dash == std::string_view::npos ? from : Small(text.substr(dash + 1));
    if (!from || !to || *from > 24 || *to > 24 || *from > *to) return std::nullopt;
    return std::pair{*from, *to};
}

std::optional<std::string> CheckHours(std::string_view value) {
    if (ReadHours(value)) return std::nullopt;
    return Quoted(value) + " non è un'ora da 0 a 24 (12) o un intervallo di ore (8-16)";
}

// --dates: zodiac, months, or days MM-DD separated by commas (at most 24).
constexpr std::size_t kMostDays = 24;

std::optional<std::vector<dial::MonthDay>> ReadDays(std::string_view text) {
    std::vector<dial::MonthDay> days;
    while (days.size() < kMostDays) {
        const std::size_t comma = text.find(',');
        const std::string_view day = text.substr(0, comma);
        const std::optional<int> m = day.size() == 5 && day[2] == '-' ? Small(day.substr(0, 2)) : std::nullopt;
        const std::optional<int> d = m ? Small(day.substr(3)) : std::nullopt;
        if (!m || !d || dial::ChosenDayProblem({*m, *d}, 2000) != dial::DayProblem::None) return std::nullopt;
        days.push_back({*m, *d});
        if (comma == std::string_view::npos) return days;
        text.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

std::optional<std::string> CheckDates(std::string_view value) {
    if (value == "zodiac" || value == "months" || ReadDays(value)) return std::nullopt;
    return Quoted(value) +
           " non è zodiac, months o un elenco di giorni MM-GG separati da virgole (al più 24: 06-21,12-21)";
}

// clang-format off
enum class DialOption {
    Lat, LonDiff, Lon, Tz,
    Declination, Inclination,
    Style, Width, Height, FootX, FootY,
    Lines, HourStep, Hours, Dates, Horizon,
    Model, Year,
    Format, Paper, TextSize, Language, Help,
};
// clang-format on
using D = DialOption;
enum Group { kPlace, kPlane, kStyle, kLines, kModel, kOutput };

using options::Kind;
using options::Range;
using Option = options::Option<D>;
using Rule = options::Rule<D>;

// clang-format off
constexpr std::array<Option, 23> kOptions{{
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
                .help = "lunghezza dello stilo ortogonale, da 1 a 5000 (predefinita\n"
                        "100); lo stilo polare passa per la sua punta, il nodo"}},
    {D::Width, {.name = "--width", .kind = Kind::Decimal, .metavar = "L", .range = Range{1, 10000}, .group = kStyle,
                .help = "larghezza e altezza della lastra, da 1 a 10000\n"
                        "(predefinite 400 e 300)"}},
    {D::Height, {.name = "--height", .kind = Kind::Decimal, .metavar = "L", .range = Range{1, 10000},
                 .group = kStyle, .alongside = true}},
    {D::FootX, {.name = "--foot-x", .kind = Kind::Decimal, .metavar = "X", .range = Range{-10000, 20000},
                .group = kStyle,
                .help = "il piede dello stilo, dall'angolo in basso a sinistra,\n"
                        "da -10000 a 20000 (predefinito: dove l'ombra del\n"
                        "mezzogiorno vero di un equinozio cade al centro della\n"
                        "lastra)"}},
    {D::FootY, {.name = "--foot-y", .kind = Kind::Decimal, .metavar = "Y", .range = Range{-10000, 20000},
                .group = kStyle, .alongside = true}},

    {D::Lines, {.name = "--lines", .metavar = "ELENCO", .check = CheckFamilies, .group = kLines,
                .help = "famiglie separate da virgole: true, mean, italian,\n"
                        "babylonian, temporary, date, horizon, equinoctial,\n"
                        "substyle (predefinite true,date,horizon,equinoctial,\n"
                        "substyle); noon, la meridiana: la linea del mezzogiorno\n"
                        "vero con l'analemma del mezzogiorno medio del fuso, le\n"
                        "sue due metà distinte"}},
    {D::HourStep, {.name = "--hour-step", .kind = Kind::Words, .metavar = "MINUTI", .words = {"60", "30", "15"},
                   .refusal = " non è 60, 30 o 15 (minuti)", .group = kLines,
                   .help = "ore vere ogni 60 (predefinito), 30 o 15 minuti", .synopsis = "MINUTI"}},
    {D::Hours, {.name = "--hours", .metavar = "ORE", .check = CheckHours, .group = kLines,
                .help = "solo le linee di queste ore, in ogni famiglia che conta\n"
                        "le ore: un intervallo da 0 a 24 o un'ora sola",
                .example = "--hours 8-16, --hours 12"}},
    {D::Dates, {.name = "--dates", .metavar = "INSIEME", .check = CheckDates, .group = kLines,
                .help = "linee diurne: zodiac (predefinito), l'ingresso del Sole\n"
                        "nei segni, solstizi ed equinozi compresi; months, il\n"
                        "primo di ogni mese; oppure giorni MM-GG separati da\n"
                        "virgole, al più 24",
                .example = "--dates 06-21,12-21,03-07", .synopsis = "{zodiac|months|MM-GG,...}"}},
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

    {D::Format, {.name = "--format", .kind = Kind::Words, .metavar = "FORMATO",
                 .words = {"svg", "pdf", "csv", "dxf", "json"}, .group = kOutput,
                 .help = "svg (predefinito, misure in millimetri, un gruppo per\n"
                         "famiglia); pdf, a grandezza naturale con una barra di\n"
                         "100 mm su ogni foglio, su più fogli sovrapposti con i\n"
                         "segni per incollarli e il quadro d'unione se non entra in\n"
                         "uno, il cartiglio e la sagoma dello stilo; csv, i punti di\n"
                         "ogni linea: line,family,label,x_mm,y_mm; dxf, per il CAD,\n"
                         "un layer per famiglia; json, linee, etichette e stilo"}},
    {D::Paper, {.name = "--paper", .kind = Kind::Words, .metavar = "FOGLIO", .words = {"A4", "A3"}, .group = kOutput,
                .help = "A4 (predefinito) o A3, per il pdf"}},
    {D::TextSize, {.name = "--text-size", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 500},
                   .group = kOutput,
                   .help = "altezza delle lettere sulla lastra, da 1 a 500; lo\n"
                           "spessore delle linee la segue (predefinita: 2.5 fino a\n"
                           "una lastra di 150 mm, poi un sessantesimo del suo lato\n"
                           "minore)"}},
    {D::Language, {.name = "--language", .kind = Kind::Words, .metavar = "LINGUA",
                   .words = {"it", "en", "fr", "de", "es"}, .group = kOutput,
                   .help = "la lingua delle parole del disegno: it (predefinita), en,\n"
                           "fr, de, es"}},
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
    "  velmira-cli dial --lat -33.9 --lon-diff 3.4 --model table --format csv > punti.csv\n"
    "  velmira-cli dial --lat 44.49 --lon-diff -3.66 --inclination 90 --lines noon --dates 06-21,12-21,03-21 "
    "--format pdf > meridiana.pdf",
};

using Values = options::Values<D>;

// A number of a declared option (a decimal, within its range): the double
// nearest to it.
std::optional<double> NumberOf(const Values& values, D id) {
    if (!values.DecimalOf(id)) return std::nullopt;
    std::string_view text = values.Text(id);
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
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
    o.linesChosen = values.Has(D::Lines);
    if (o.linesChosen) ReadFamilies(values.Text(D::Lines), r.Families);
    constexpr std::array<int, 3> kHourMinutes{60, 30, 15};
    if (const auto k = values.WordOf(D::HourStep)) r.HourMinutes = kHourMinutes.at(*k);
    if (const auto hours = ReadHours(values.Text(D::Hours)); values.Has(D::Hours) && hours) {
        r.HourFrom = hours->first;
        r.HourTo = hours->second;
        o.hoursChosen = true;
    }
    const std::string_view dates = values.Text(D::Dates);
    if (dates == "months") o.dates = dial::DateSet::Months;
    if (values.Has(D::Dates) && dates != "zodiac" && dates != "months") {
        o.dates = dial::DateSet::Chosen;
        o.chosenDays = ReadDays(dates).value_or(std::vector<dial::MonthDay>{});
    }
    if (const auto k = values.WordOf(D::Horizon))
        r.Horizon = *k == 0 ? dial::SunHorizon::Geometric : dial::SunHorizon::Almanac;
    o.ephemeris = values.WordOf(D::Model) == std::size_t{1};
    if (const auto year = values.WholeOf(D::Year)) o.year = static_cast<int>(*year);
    if (const auto k = values.WordOf(D::Format)) {
        using formats::Format;
        o.format = std::array{Format::Svg, Format::Pdf, Format::Csv, Format::Dxf, Format::Json}.at(*k);
    }
    if (const auto k = values.WordOf(D::Paper)) o.paper = *k == 0 ? drawing::Paper::A4 : drawing::Paper::A3;
    o.textSize = NumberOf(values, D::TextSize);
    if (const auto k = values.WordOf(D::Language)) o.language = static_cast<drawing::Language>(*k);
}

// What the model needs, once the rules between the options hold.
std::string CheckModel(const DialOptions& o) {
    if (o.ephemeris && !o.longitude) return "--model ephemeris vuole il luogo con --lon e --tz (non --lon-diff)";
    if (o.ephemeris && !o.year) return "--model ephemeris vuole l'anno: --year AAAA";
    if (!o.ephemeris && o.year) return "--year va solo con --model ephemeris";
    return {};
}

}  // namespace

DialParse ParseDialArguments(std::span<const std::string_view> args,
                             std::span<const options::Declaration* const> besides) {
    DialParse result;
    DialOptions& o = result.options;
    for (const dial::Family f : {dial::Family::True, dial::Family::Date, dial::Family::Horizon,
                                 dial::Family::Equinoctial, dial::Family::Substyle}) {
        o.request.Families[static_cast<int>(f)] = true;
    }
    const options::Reading<D> reading = options::Read(kCommand, args, besides);
    if (reading.stop) {
        result.kind = DialParse::Kind::Help;
        return result;
    }
    result.message = reading.refusal;
    if (reading.refused) result.refused = kOptions.at(static_cast<std::size_t>(*reading.refused)).is.name;
    result.passed = reading.passed;
    if (!result.message.empty()) return result;
    TakeValues(reading.values, o);
    result.message = CheckModel(o);
    if (result.message.empty()) result.kind = DialParse::Kind::Run;
    return result;
}

std::string DialHelpText() { return options::Help(kCommand); }

const options::Declaration* DialDeclaration(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.is.name == name) return &option.is;
    }
    return nullptr;
}

std::string DialSynopsis(std::string_view command) {
    options::Command<D> other = kCommand;
    other.name = command;
    return options::Synopsis(other);
}

std::string DialHelpSummary() {
    return "\n"
           "Meridiane: velmira-cli dial disegna una meridiana piana per il luogo (SVG, PDF,\n"
           "DXF, JSON o CSV dei punti); velmira-cli dial --help spiega ogni opzione:\n" +
           options::Synopsis(kCommand);
}

}  // namespace velmira::design
