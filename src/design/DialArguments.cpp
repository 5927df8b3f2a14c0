// The command line of velmira-cli dial, in the grammar of every command
// (options/Grammar.h): its options, their ranges and help, and the rules
// between them, below the layers that read a command line (velmira-cli)
// or take a dial's inputs (a window).
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <initializer_list>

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
           "horizon, equinoctial, substyle, noon, azimuth, altitude, sidereal";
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

// --date: a day AAAA-MM-GG of the calendar, years 1000 to 3000.
std::optional<std::chrono::year_month_day> ReadDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view year = text.substr(0, 4);
    const std::optional<int> month = Small(text.substr(5, 2)), day = Small(text.substr(8, 2));
    if (!options::AllDigits(year) || !month || !day) return std::nullopt;
    const int y = (year[0] - '0') * 1000 + (year[1] - '0') * 100 + (year[2] - '0') * 10 + (year[3] - '0');
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || y < 1000 || y > 3000) return std::nullopt;
    return date;
}

std::optional<std::string> CheckDate(std::string_view value) {
    if (ReadDate(value)) return std::nullopt;
    return Quoted(value) + " non è un giorno AAAA-MM-GG dal 1000 al 3000 (2026-06-21)";
}

// clang-format off
enum class DialOption {
    Lat, LonDiff, Lon, Tz,
    Type,
    Declination, Inclination,
    Style, Width, Height, FootX, FootY,
    Major, GnomonHeight, Date,
    Gnomon, Circumference, Length,
    Lines, HourStep, Hours, Dates, AzimuthStep, AltitudeStep, Horizon,
    Model, Year,
    Format, Paper, TextSize, Language, Help,
};
// clang-format on
using D = DialOption;
enum Group { kPlace, kType, kPlane, kStyle, kGround, kCylinder, kLines, kModel, kOutput };

using options::Kind;
using options::Range;
using Option = options::Option<D>;
using Rule = options::Rule<D>;

// clang-format off
constexpr std::array<Option, 32> kOptions{{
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

    {D::Type, {.name = "--type", .kind = Kind::Words, .metavar = "TIPO", .words = {"planar", "analemmatic", "cylinder"},
               .group = kType,
               .help = "planar (predefinito), una meridiana piana con lo stilo;\n"
                       "analemmatic, la meridiana analemmatica a terra, con lo\n"
                       "gnomone verticale sulla scala delle date; cylinder,\n"
                       "l'orologio del pastore; velmira-cli dial --type TIPO\n"
                       "--help spiega le opzioni di ciascuna"}},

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

    {D::Major, {.name = "--major", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 20000}, .group = kGround,
                .help = "semiasse maggiore dell'ellisse delle ore, da est a ovest,\n"
                        "da 1 a 20000 (predefinito 2000)"}},
    {D::GnomonHeight, {.name = "--gnomon-height", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 10000},
                       .group = kGround,
                       .help = "altezza dello gnomone verticale, una persona o un'asta,\n"
                               "da 1 a 10000: il cartiglio dice se la sua ombra\n"
                               "raggiunge ogni punto orario tutto l'anno (senza,\n"
                               "l'altezza che basta)"}},
    {D::Date, {.name = "--date", .metavar = "AAAA-MM-GG", .check = CheckDate, .group = kGround,
               .help = "il giorno di cui il cartiglio dà il posto dello gnomone\n"
                       "(predefinito oggi)"}},

    {D::Gnomon, {.name = "--gnomon", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 5000},
                 .group = kCylinder,
                 .help = "lunghezza dello gnomone orizzontale in cima al cilindro,\n"
                         "da 1 a 5000 (predefinita 40)"}},
    {D::Circumference, {.name = "--circumference", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 10000},
                        .group = kCylinder,
                        .help = "circonferenza del cilindro, la larghezza della scala\n"
                                "srotolata, da 1 a 10000 (predefinita 300)"}},
    {D::Length, {.name = "--length", .kind = Kind::Decimal, .metavar = "MM", .range = Range{1, 10000},
                 .group = kCylinder,
                 .help = "lunghezza della scala sotto lo gnomone, da 1 a 10000\n"
                         "(predefinita: l'ombra più lunga disegnata, al più sei\n"
                         "volte lo gnomone)"}},

    {D::Lines, {.name = "--lines", .metavar = "ELENCO", .check = CheckFamilies, .group = kLines,
                .help = "famiglie separate da virgole. Sul piano: true, mean,\n"
                        "italian, babylonian, temporary, date, horizon,\n"
                        "equinoctial, substyle (predefinite true,date,horizon,\n"
                        "equinoctial,substyle); noon, la meridiana: la linea del\n"
                        "mezzogiorno vero con l'analemma del mezzogiorno medio\n"
                        "del fuso, le sue due metà distinte; azimuth e altitude,\n"
                        "le linee di uguale azimut e di uguale altezza del Sole;\n"
                        "sidereal, le ore siderali. Sull'analemmatica: true, i\n"
                        "punti orari, mean, quelli del tempo medio del fuso, date,\n"
                        "la scala delle date (predefinite true,date). Sul\n"
                        "cilindro: true, temporary, date (predefinite true,date)"}},
    {D::HourStep, {.name = "--hour-step", .kind = Kind::Words, .metavar = "MINUTI", .words = {"60", "30", "15"},
                   .refusal = " non è 60, 30 o 15 (minuti)", .group = kLines,
                   .help = "ore vere ogni 60 (predefinito), 30 o 15 minuti", .synopsis = "MINUTI"}},
    {D::Hours, {.name = "--hours", .metavar = "ORE", .check = CheckHours, .group = kLines,
                .help = "solo le linee di queste ore, in ogni famiglia che conta\n"
                        "le ore: un intervallo da 0 a 24 o un'ora sola",
                .example = "--hours 8-16, --hours 12"}},
    {D::Dates, {.name = "--dates", .metavar = "INSIEME", .check = CheckDates, .group = kLines,
                .help = "i giorni segnati: le linee diurne del piano, la scala\n"
                        "delle date dell'analemmatica, le date del cilindro.\n"
                        "zodiac (predefinito), l'ingresso del Sole nei segni,\n"
                        "solstizi ed equinozi compresi; months, il primo di ogni\n"
                        "mese; oppure giorni MM-GG separati da virgole, al più 24",
                .example = "--dates 06-21,12-21,03-07", .synopsis = "{zodiac|months|MM-GG,...}"}},
    {D::AzimuthStep, {.name = "--azimuth-step", .kind = Kind::Words, .metavar = "GRADI",
                      .words = {"15", "10", "5", "30"}, .refusal = " non è 15, 10, 5 o 30 (gradi)", .group = kLines,
                      .help = "gradi tra due linee di uguale azimut (azimuth): 15\n"
                              "(predefinito), 10, 5 o 30",
                      .synopsis = "GRADI"}},
    {D::AltitudeStep, {.name = "--altitude-step", .kind = Kind::Words, .metavar = "GRADI",
                       .words = {"10", "5", "15", "30"}, .refusal = " non è 10, 5, 15 o 30 (gradi)",
                       .group = kLines,
                       .help = "gradi tra due linee di uguale altezza (altitude): 10\n"
                               "(predefinito), 5, 15 o 30",
                       .synopsis = "GRADI"}},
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
                         "uno, il cartiglio e la sagoma dello stilo (l'analemmatica\n"
                         "in una pianta in scala ridotta, con le misure nel\n"
                         "cartiglio); csv, i punti di ogni linea:\n"
                         "line,family,label,x_mm,y_mm; dxf, per il CAD, un layer\n"
                         "per famiglia; json, linee, etichette e stilo"}},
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

constexpr std::array<options::Group, 9> kGroups{{
    {"Luogo:"},
    {"Tipo:"},
    {"Piano:"},
    {"Stilo e lastra (millimetri):"},
    {"Meridiana analemmatica (millimetri):"},
    {"Orologio del pastore (millimetri):"},
    {"Linee:"},
    {"Modello:"},
    {"Uscita (sullo standard output):"},
}};
// clang-format on

using Ids = options::Ids<D>;

// The options of every type of dial, and those of each.
constexpr Ids kCommon{D::Lat,     D::LonDiff, D::Lon,  D::Tz,     D::Lines, D::HourStep, D::Hours,    D::Dates,
                      D::Horizon, D::Model,   D::Year, D::Format, D::Paper, D::TextSize, D::Language, D::Help};
constexpr Ids kShared = kCommon | Ids{D::Type};
constexpr Ids kPlanarOptions{D::Declination, D::Inclination, D::Style,       D::Width,       D::Height,
                             D::FootX,       D::FootY,       D::AzimuthStep, D::AltitudeStep};
constexpr Ids kAnalemmaticOptions{D::Major, D::GnomonHeight, D::Date};
constexpr Ids kCylinderOptions{D::Gnomon, D::Circumference, D::Length};

constexpr Ids OwnOf(dial::DialType type) {
    switch (type) {
        case dial::DialType::Planar: return kPlanarOptions;
        case dial::DialType::Analemmatic: return kAnalemmaticOptions;
        case dial::DialType::Cylinder: return kCylinderOptions;
    }
    return kPlanarOptions;
}

constexpr const char* kTypeNames[3] = {"planar", "analemmatic", "cylinder"};

// The families each type draws, and those it draws unless --lines says.
struct Families {
    std::initializer_list<dial::Family> drawn, byDefault;
    const char* list;  // the drawn families' names, for a refusal
};
const Families& FamiliesOf(dial::DialType type) {
    using F = dial::Family;
    static const Families kAnalemmaticFamilies{{F::True, F::Mean, F::Date}, {F::True, F::Date}, "true, mean, date"};
    static const Families kCylinderFamilies{
        {F::True, F::Temporary, F::Date}, {F::True, F::Date}, "true, temporary, date"};
    static const Families kPlanarFamilies{{}, {F::True, F::Date, F::Horizon, F::Equinoctial, F::Substyle}, ""};
    switch (type) {
        case dial::DialType::Analemmatic: return kAnalemmaticFamilies;
        case dial::DialType::Cylinder: return kCylinderFamilies;
        default: return kPlanarFamilies;
    }
}

constexpr std::string_view kExamples =
    "Esempi:\n"
    "  velmira-cli dial --lat 45 --lon-diff 0 --lines true,date > orizzontale.svg\n"
    "  velmira-cli dial --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --lines "
    "true,mean,italian,babylonian,date --format pdf > parete.pdf\n"
    "  velmira-cli dial --lat -33.9 --lon-diff 3.4 --model table --format csv > punti.csv\n"
    "  velmira-cli dial --lat 44.49 --lon-diff -3.66 --inclination 90 --lines noon --dates 06-21,12-21,03-21 "
    "--format pdf > meridiana.pdf\n"
    "  velmira-cli dial --lat 45 --lon-diff 0 --lines true,azimuth,altitude --azimuth-step 30 > azimut.svg";

constexpr options::Command<D> kCommand{
    "velmira-cli dial",
    kOptions,
    kRules,
    kGroups,
    "Uso: velmira-cli dial LUOGO [PIANO] [STILO] [LASTRA] [LINEE] [--format FORMATO]",
    "Disegna una meridiana piana per il luogo: le linee delle ore vere, del tempo\n"
    "medio del fuso, delle ore italiche, babiloniche, temporarie e siderali, le\n"
    "linee diurne, d'azimut e d'altezza del Sole, l'orizzonte, la linea\n"
    "equinoziale e la sostilare, tagliate al bordo della lastra e dove il Sole è\n"
    "sotto l'orizzonte o dietro il piano. Le coordinate sono in millimetri sul\n"
    "piano, con l'origine al piede dello stilo ortogonale: x lungo l'orizzontale\n"
    "del piano, verso destra guardando la meridiana, y lungo la linea di massima\n"
    "pendenza, verso l'alto (su un piano orizzontale x a est, y a nord). Con\n"
    "--type analemmatic disegna una meridiana analemmatica, con --type cylinder\n"
    "un orologio del pastore.",
    kExamples,
};

// The help of each other type: its usage, what it draws, its examples.
struct TypeTexts {
    std::string_view usage, intro, outro;
};
constexpr TypeTexts kAnalemmaticTexts{
    "Uso: velmira-cli dial --type analemmatic LUOGO [--major MM] [--gnomon-height MM] [LINEE]\n"
    "       [--format FORMATO]",
    "Disegna una meridiana analemmatica per il luogo: su un piano orizzontale i\n"
    "punti delle ore vere sull'ellisse di semiassi M, da est a ovest, e M sin(φ),\n"
    "da nord a sud, in x = M sin H, y = M sin(φ) cos H per l'angolo orario H, e\n"
    "sull'asse nord-sud la scala delle date, dove sta lo gnomone verticale (una\n"
    "persona o un'asta) nel giorno di declinazione δ: y = M tan(δ) cos(φ).\n"
    "Le coordinate sono in millimetri, con l'origine al centro dell'ellisse, x\n"
    "verso est e y verso nord; nell'emisfero australe il mezzogiorno è a sud.",
    "Esempi:\n"
    "  velmira-cli dial --type analemmatic --lat 44.49 --lon 11.34 --tz Europe/Rome --major 2500 "
    "--gnomon-height 1700 --format pdf > analemmatica.pdf\n"
    "  velmira-cli dial --type analemmatic --lat -33.9 --lon-diff 3.4 --lines true,mean,date --dates months "
    "--format csv > punti.csv",
};
constexpr TypeTexts kCylinderTexts{
    "Uso: velmira-cli dial --type cylinder LUOGO [--gnomon MM] [--circumference MM] [LINEE]\n"
    "       [--format FORMATO]",
    "Disegna l'orologio del pastore per il luogo: un cilindro verticale con uno\n"
    "gnomone orizzontale lungo g in cima, girato verso il Sole. La scala\n"
    "srotolata ha le date lungo la circonferenza, l'anno una volta intorno, e\n"
    "verso il basso la lunghezza dell'ombra, g tan(h) per l'altezza h del Sole\n"
    "a ogni ora vera e temporaria. Le coordinate sono in millimetri: x lungo la\n"
    "circonferenza dal 1° gennaio, y verso il basso dallo gnomone.",
    "Esempi:\n"
    "  velmira-cli dial --type cylinder --lat 45 --lon-diff 0 --gnomon 40 --circumference 300 --format pdf "
    "> pastore.pdf\n"
    "  velmira-cli dial --type cylinder --lat 41.9 --lon 12.48 --tz Europe/Rome --model ephemeris --year 2026 "
    "--lines true,temporary,date --dates months --format csv > pastore.csv",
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
    o.major = NumberOf(values, D::Major);
    o.gnomonHeight = NumberOf(values, D::GnomonHeight);
    o.date = ReadDate(values.Text(D::Date));
    o.gnomon = NumberOf(values, D::Gnomon);
    o.circumference = NumberOf(values, D::Circumference);
    o.length = NumberOf(values, D::Length);
    constexpr std::array<int, 4> kAzimuthSteps{15, 10, 5, 30}, kAltitudeSteps{10, 5, 15, 30};
    if (const auto k = values.WordOf(D::AzimuthStep)) r.AzimuthStep = kAzimuthSteps.at(*k);
    if (const auto k = values.WordOf(D::AltitudeStep)) r.AltitudeStep = kAltitudeSteps.at(*k);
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

dial::DialType TypeOf(const Values& values) { return static_cast<dial::DialType>(values.WordOf(D::Type).value_or(0)); }

// The options of another type than the one chosen, and the families it
// does not draw.
std::string CheckType(const Values& values, const DialOptions& o) {
    const std::uint64_t own = kShared.Bits() | OwnOf(o.type).Bits();
    const std::string type = kTypeNames[static_cast<int>(o.type)];
    for (const Option& option : kOptions) {
        if (((own >> static_cast<unsigned>(option.id)) & 1u) || !values.Has(option.id)) continue;
        return std::string(option.is.name) + " non vale per --type " + type + " (velmira-cli dial --type " + type +
               " --help elenca le sue opzioni)";
    }
    const Families& families = FamiliesOf(o.type);
    if (o.type == dial::DialType::Planar) return {};
    for (int f = 0; f < dial::kFamilies; ++f) {
        const auto family = static_cast<dial::Family>(f);
        const bool drawn = std::find(families.drawn.begin(), families.drawn.end(), family) != families.drawn.end();
        if (o.request.Families[f] && !drawn) {
            return std::string("--lines: ") + dial::FamilyName(family) + " non è tra le famiglie di --type " + type +
                   ": " + families.list;
        }
    }
    return {};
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
    const options::Reading<D> reading = options::Read(kCommand, args, besides);
    o.type = TypeOf(reading.values);
    for (const dial::Family f : FamiliesOf(o.type).byDefault) o.request.Families[static_cast<int>(f)] = true;
    if (reading.stop) {
        result.kind = DialParse::Kind::Help;
        return result;
    }
    result.message = reading.refusal;
    if (reading.refused) result.refused = kOptions.at(static_cast<std::size_t>(*reading.refused)).is.name;
    result.passed = reading.passed;
    for (const Option& option : kOptions) {
        if (reading.values.Has(option.id)) result.given.push_back(option.is.name);
    }
    if (!result.message.empty()) return result;
    TakeValues(reading.values, o);
    result.message = CheckType(reading.values, o);
    if (result.message.empty()) result.message = CheckModel(o);
    if (result.message.empty()) result.kind = DialParse::Kind::Run;
    return result;
}

std::string DialHelpText(dial::DialType type) {
    if (type == dial::DialType::Planar) {
        return options::Help(kCommand, kShared | kPlanarOptions, kCommand.usage, kCommand.intro, kCommand.outro);
    }
    const TypeTexts& t = type == dial::DialType::Analemmatic ? kAnalemmaticTexts : kCylinderTexts;
    return options::Help(kCommand, kShared | OwnOf(type), t.usage, t.intro, t.outro);
}

const options::Declaration* DialDeclaration(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.is.name == name) return &option.is;
    }
    return nullptr;
}

std::string DialSynopsis(std::string_view command) {
    options::Command<D> other = kCommand;
    other.name = command;
    return options::Synopsis(
        other, kCommon | Ids{D::Declination, D::Inclination, D::Style, D::Width, D::Height, D::FootX, D::FootY});
}

std::string DialHelpSummary() {
    return "\n"
           "Meridiane: velmira-cli dial disegna una meridiana piana, analemmatica o un\n"
           "orologio del pastore per il luogo (SVG, PDF, DXF, JSON o CSV dei punti);\n"
           "velmira-cli dial --type TIPO --help spiega le opzioni di ciascun tipo:\n" +
           options::Synopsis(kCommand);
}

}  // namespace velmira::design
