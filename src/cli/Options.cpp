#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/ClockText.h"
#include "core/DateList.h"
#include "options/Grammar.h"
#include "options/Quoted.h"

namespace velmira::cli {
namespace {

using options::AllDigits;
using options::IsDigit;

constexpr int kSecondsPerDay = 86400;

int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const std::uint32_t smallest = length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u;
        if (code < smallest || code > 0x10FFFFu || (code >= 0xD800u && code <= 0xDFFFu)) return false;
        i += length;
    }
    return true;
}

bool InDateList(std::string_view label) { return std::find(DateList.begin(), DateList.end(), label) != DateList.end(); }

// Hours, minutes and seconds of a 7 or 8 character clock text, at the places
// where the window's clock reading takes them.
std::optional<int> ClockFieldsAt(std::string_view text, bool separatorsMustBeColons) {
    const std::optional<ClockFieldPlaces> places = ClockFieldPlacesOf(text.size());
    if (!places) return std::nullopt;
    const std::size_t hoursEnd = places->HoursAt + places->HoursLength;
    for (std::size_t at = places->HoursAt; at < hoursEnd; ++at) {
        if (!IsDigit(text[at])) return std::nullopt;
    }
    for (const std::size_t at : {places->MinutesAt, places->MinutesAt + 1, places->SecondsAt, places->SecondsAt + 1}) {
        if (!IsDigit(text[at])) return std::nullopt;
    }
    // The separators: whatever stands between the fields.
    for (const std::size_t at : {hoursEnd, places->MinutesAt + 2}) {
        const char c = text[at];
        if (separatorsMustBeColons ? c != ':' : (c < 0x20 || c > 0x7E || IsDigit(c))) return std::nullopt;
    }
    const int hours = Digits(text, places->HoursAt, places->HoursLength);
    const int minutes = Digits(text, places->MinutesAt, 2);
    const int seconds = Digits(text, places->SecondsAt, 2);
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

// A date option's text as a date of the calendar, or what is wrong with it
// (after the option's name).
std::optional<std::string> ReadDate(std::string_view text, year_month_day& date) {
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
                        AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
    if (!shaped) return Quoted(text) + " non è una data nella forma AAAA-MM-GG";
    const std::chrono::year year{Digits(text, 0, 4)};
    const std::chrono::month month{static_cast<unsigned>(Digits(text, 5, 2))};
    const std::chrono::day day{static_cast<unsigned>(Digits(text, 8, 2))};
    if (!month.ok()) return Quoted(text) + " ha un mese fuori da 01-12";
    date = year / month / day;
    if (!date.ok()) {
        const unsigned days = static_cast<unsigned>((year / month / std::chrono::last).day());
        return Quoted(text) + " non esiste: il mese ha " + std::to_string(days) + " giorni";
    }
    return std::nullopt;
}

// The checks of the values, beyond their kinds.
std::optional<std::string> CheckUtf8(std::string_view value) {
    if (IsValidUtf8(value)) return std::nullopt;
    return std::string("il testo non è UTF-8 valido");
}

std::optional<std::string> CheckDayLabel(std::string_view value) {
    if (value == "29-FEB") return LeapDayMessage("");
    if (InDateList(value)) return std::nullopt;
    return Quoted(value) + " non è un giorno dell'elenco, che va da «01-GEN» a «31-DIC»";
}

std::optional<std::string> CheckDate(std::string_view value) {
    year_month_day date;
    return ReadDate(value, date);
}

std::optional<std::string> CheckClockText(std::string_view value) {
    if (IsPlausibleClockText(value)) return std::nullopt;
    return Quoted(value) +
           " non è un'ora dell'orologio (ore, minuti e secondi come 9:04:05 o 09:04:05, da 0:00:00 a 23:59:59)";
}

std::optional<std::string> CheckClockTime(std::string_view value) {
    if (ParseClockTime(value)) return std::nullopt;
    return Quoted(value) + " non è un'ora H:MM:SS o HH:MM:SS valida";
}

// The options of velmira-cli, in the order of the help.
// clang-format off
enum class TableOption {
    Lat, LonDiff, Lon, Tz,
    LatFrom, LatTo, LatStep, LonDiffFrom, LonDiffTo, LonDiffStep,
    Day, Date, Now, DateFrom, DateTo,
    Time, From, To, Step,
    Model, Horizon,
    Format, Sun, Help, Version,
};
// clang-format on
using T = TableOption;
enum Group { kPlace, kGrids, kDay, kTime, kModel, kOutput };

using options::Kind;
using Option = options::Option<T>;
using Rule = options::Rule<T>;

// clang-format off
constexpr std::array<Option, 25> kOptions{{
    {T::Lat, {.name = "--lat", .metavar = "TESTO", .check = CheckUtf8, .group = kPlace,
              .help = "latitudine in gradi, positiva a nord", .example = "--lat 45.5"}},
    {T::LonDiff, {.name = "--lon-diff", .metavar = "TESTO", .check = CheckUtf8, .group = kPlace,
                  .help = "longitudine del luogo meno quella del meridiano del fuso,\n"
                          "in gradi, positiva a est",
                  .example = "--lon-diff -2.3"}},
    {T::Lon, {.name = "--lon", .kind = Kind::Decimal, .metavar = "GRADI", .group = kPlace,
              .help = "longitudine del luogo, positiva a est, con --tz: la\n"
                      "differenza è presa dal meridiano dell'ora solare del fuso\n"
                      "(il suo scarto da UT senza l'ora legale, per 15 gradi,\n"
                      "quello in vigore il primo giorno; con --day, oggi)",
              .example = "--lon 12.48 --tz Europe/Rome"}},
    {T::Tz, {.name = "--tz", .metavar = "FUSO", .group = kPlace,
             .help = "un fuso orario della banca dati IANA, con --lon; o, come\n"
                     "in TZ, una regola POSIX o il percorso di un file di fuso",
             .example = "--tz Europe/Rome\n"
                        "--tz CET-1CEST,M3.5.0,M10.5.0/3"}},

    {T::LatFrom, {.name = "--lat-from", .kind = Kind::Decimal, .metavar = "DA", .group = kGrids,
                  .help = "latitudini da DA ad A", .example = "--lat-from 30 --lat-to 69.6 --lat-step 0.4"}},
    {T::LatTo, {.name = "--lat-to", .kind = Kind::Decimal, .metavar = "A", .group = kGrids, .alongside = true}},
    {T::LatStep, {.name = "--lat-step", .kind = Kind::Decimal, .metavar = "PASSO", .group = kGrids, .alongside = true}},
    {T::LonDiffFrom, {.name = "--lon-diff-from", .kind = Kind::Decimal, .metavar = "DA", .group = kGrids,
                      .help = "differenze di longitudine da DA ad A",
                      .example = "--lon-diff-from -5 --lon-diff-to 5 --lon-diff-step 2.5"}},
    {T::LonDiffTo, {.name = "--lon-diff-to", .kind = Kind::Decimal, .metavar = "A", .group = kGrids, .alongside = true}},
    {T::LonDiffStep, {.name = "--lon-diff-step", .kind = Kind::Decimal, .metavar = "PASSO", .group = kGrids, .alongside = true}},

    {T::Day, {.name = "--day", .metavar = "ETICHETTA", .check = CheckDayLabel, .group = kDay,
              .help = "un giorno dell'elenco della finestra, scritto esattamente", .example = "--day 21-GIU"}},
    {T::Date, {.name = "--date", .metavar = "AAAA-MM-GG", .check = CheckDate, .group = kDay,
               .help = "una data del calendario (il 29 febbraio non è nell'elenco,\n"
                       "ma c'è con --model ephemeris)",
               .example = "--date 2026-06-21"}},
    {T::Now, {.name = "--now", .kind = Kind::Flag, .group = kDay,
              .help = "la data di oggi e l'ora attuale (l'ora solo se non è\n"
                      "data con --time o con --from, --to e --step)",
              .example = "--now"}},
    {T::DateFrom, {.name = "--date-from", .metavar = "AAAA-MM-GG", .check = CheckDate, .group = kDay,
                   .help = "ogni giorno dal primo all'ultimo, compresi, anche di anni\n"
                           "diversi; il 29 febbraio è saltato, con un avviso",
                   .example = "--date-from 2026-01-01 --date-to 2026-12-31"}},
    {T::DateTo, {.name = "--date-to", .metavar = "AAAA-MM-GG", .check = CheckDate, .group = kDay, .alongside = true}},

    {T::Time, {.name = "--time", .metavar = "ORA", .check = CheckClockText, .group = kTime,
               .help = "un'ora dell'orologio, letta come la legge la finestra", .example = "--time 9:04:05"}},
    {T::From, {.name = "--from", .metavar = "ORA", .check = CheckClockTime, .group = kTime,
               .help = "prima ora di una tabella, H:MM:SS o HH:MM:SS", .example = "--from 04:00:00"}},
    {T::To, {.name = "--to", .metavar = "ORA", .check = CheckClockTime, .group = kTime,
             .help = "ultima ora, compresa se un passo vi arriva; non prima\n"
                     "di --from (la tabella non passa la mezzanotte)",
             .example = "--to 21:00:00"}},
    {T::Step, {.name = "--step", .kind = Kind::Whole, .metavar = "SECONDI",
               .range = options::Range{1, std::numeric_limits<std::int64_t>::max()},
               .refusal = " non è un numero intero positivo di secondi", .group = kTime,
               .help = "passo della tabella in secondi, un intero positivo", .example = "--step 900"}},

    {T::Model, {.name = "--model", .kind = Kind::Words, .metavar = "MODELLO", .words = {"table", "ephemeris"},
                .refusal = " non è un modello (table, la tabella della finestra, o ephemeris, le effemeridi)",
                .group = kModel,
                .help = "table (predefinito): la tabella e le formule della\n"
                        "finestra; ephemeris: le effemeridi (ERFA) per una data\n"
                        "del calendario, anche il 29 febbraio, e un luogo dato\n"
                        "con --lat, --lon e --tz (non --day né --lon-diff)",
                .example = "--model ephemeris"}},
    {T::Horizon, {.name = "--horizon", .kind = Kind::Words, .metavar = "ORIZZONTE", .words = {"almanac", "geometric"},
                  .refusal = " non è un orizzonte (almanac, il bordo superiore del Sole con la rifrazione, o "
                             "geometric, il centro del Sole sull'orizzonte matematico)",
                  .group = kModel,
                  .help = "solo con --model ephemeris: almanac (predefinito), il\n"
                          "bordo superiore del Sole con 34' di rifrazione, come\n"
                          "negli almanacchi; geometric, il centro del Sole\n"
                          "sull'orizzonte matematico, come per le meridiane",
                  .example = "--horizon geometric"}},

    {T::Format, {.name = "--format", .kind = Kind::Words, .metavar = "FORMATO", .words = {"text", "csv", "json"},
                 .refusal = " non è un formato (text, csv o json)", .group = kOutput,
                 .help = "text (predefinito), csv o json", .example = "--format csv"}},
    {T::Sun, {.name = "--sun", .kind = Kind::Flag, .group = kOutput,
              .help = "in csv, tre colonne in più per ogni riga con un'ora:\n"
                      "hour_angle, l'angolo orario del Sole (da -180 a 180\n"
                      "gradi, 15 gradi l'ora dal mezzogiorno vero, positivo\n"
                      "verso ovest, il pomeriggio); altitude, l'altezza del\n"
                      "centro del Sole sull'orizzonte geometrico, senza\n"
                      "rifrazione; azimuth, contato da SUD, positivo verso\n"
                      "OVEST, come per le meridiane (-90 est, 90 ovest).\n"
                      "Non con il formato text; in json ci sono sempre,\n"
                      "dentro \"values\"",
              .example = "--format csv --sun"}},
    {T::Help, {.name = "--help", .kind = Kind::Stop, .group = kOutput, .help = "mostra questo aiuto",
               .alias = "-h"}},
    {T::Version, {.name = "--version", .kind = Kind::Stop, .group = kOutput, .help = "mostra la versione"}},
}};
static_assert(options::WellDeclared(kOptions));

constexpr std::array<Rule, 10> kRules{{
    Rule::Alternatives({{T::Lat}, {T::LatFrom, T::LatTo, T::LatStep}},
        "la latitudine va indicata una volta sola: --lat oppure --lat-from, --lat-to e --lat-step",
        "manca l'opzione --lat (la latitudine in gradi, per esempio --lat 45; "
        "per una griglia --lat-from, --lat-to e --lat-step)"),
    Rule::AllOrNone({T::LatFrom, T::LatTo, T::LatStep}, "--lat-from, --lat-to e --lat-step vanno indicati insieme"),
    Rule::Alternatives({{T::LonDiff}, {T::LonDiffFrom, T::LonDiffTo, T::LonDiffStep}, {T::Lon, T::Tz}},
        "la differenza di longitudine va indicata una volta sola: --lon-diff, "
        "--lon-diff-from con --lon-diff-to e --lon-diff-step, oppure --lon con --tz",
        "manca l'opzione --lon-diff (la differenza di longitudine dal meridiano del fuso, "
        "per esempio --lon-diff 0; oppure --lon con --tz)"),
    Rule::AllOrNone({T::LonDiffFrom, T::LonDiffTo, T::LonDiffStep},
        "--lon-diff-from, --lon-diff-to e --lon-diff-step vanno indicati insieme"),
    Rule::Needs(T::Lon, {T::Tz}, "--lon va indicata con --tz, il fuso orario del luogo (per esempio --tz Europe/Rome)"),
    Rule::Needs(T::Tz, {T::Lon}, "--tz va indicato con --lon, la longitudine del luogo (per esempio --lon 12.48)"),
    Rule::Alternatives({{T::Day}, {T::Date}, {T::Now}, {T::DateFrom, T::DateTo}},
        "il giorno va indicato una volta sola: --day, --date, --now e --date-from/--date-to si escludono",
        "manca il giorno: indicare --day, --date, --now oppure --date-from e --date-to"),
    Rule::AllOrNone({T::DateFrom, T::DateTo}, "--date-from e --date-to vanno indicati insieme"),
    Rule::Alternatives({{T::Time}, {T::From, T::To, T::Step}}, "--time e --from/--to/--step si escludono"),
    Rule::AllOrNone({T::From, T::To, T::Step}, "--from, --to e --step vanno indicati insieme"),
}};

constexpr std::array<options::Group, 6> kGroups{{
    {"Luogo (i due testi sono letti come le caselle della finestra: conta il numero\n"
     "all'inizio del testo, con «.» come separatore decimale):"},
    {"Griglie di luoghi (numeri con «.» come separatore decimale; il valore i-esimo è\n"
     "DA + i × PASSO, e A è compreso se un passo vi arriva):"},
    {"Giorno (uno solo):"},
    {"Ora (una sola scelta; senza, solo i valori del giorno):"},
    {"Modello:",
     "Con --model ephemeris, --time e le ore di --from e --to sono quelle degli\n"
     "orologi del fuso quel giorno, ora legale compresa; --now è l'istante attuale\n"
     "come lo mostrano gli orologi del fuso. Un'ora che il passaggio all'ora legale\n"
     "salta, o che il ritorno all'ora solare ripete, è rifiutata con --time per una\n"
     "data; in un intervallo non ha riga, con un avviso. Alba, transito e tramonto\n"
     "sono in ora media del fuso, senza l'ora legale, come Ora SOLARE MEDIA del FUSO.\n"
     "Una data che gli orologi del fuso saltano intera (Pacific/Apia, 2011-12-30) è\n"
     "rifiutata con --date; in un intervallo non ha righe, con un avviso.\n"
     "La latitudine è un numero da -90 a 90, la longitudine da -180 a 180.\n"
     "\n"
     "L'ora solare di un fuso è quella che la banca dati dichiara nella sua fonte,\n"
     "/usr/share/zoneinfo/tzdata.zi (il pacchetto tzdata di Debian); dove quel file\n"
     "manca è dedotta dai soli file dei fusi, e in alcuni fusi e periodi (Namibia dal\n"
     "2017, Moldavia sovietica, Indiana nel 2006) risulta di un'ora diversa. A\n"
     "Dublino e a Casablanca l'ora solare è la più bassa delle due dell'anno."},
    {"Uscita:",
     "Le righe di una tabella vanno per latitudine, poi per differenza di longitudine,\n"
     "giorno e ora; sono al più 100000000."},
}};
// clang-format on

constexpr options::Command<T> kCommand{
    "velmira-cli",
    kOptions,
    kRules,
    kGroups,
    "Uso: velmira-cli LUOGO GIORNO [ORA] [--format FORMATO]",
    "Stampa ciò che la finestra principale di Velmira mostra dopo «AVVIA»: i valori\n"
    "del giorno e, per ogni ora indicata, i sette sistemi orari, con gli stessi\n"
    "calcoli e gli stessi titoli. Con intervalli di date e griglie di luoghi stampa\n"
    "una tabella, una riga per luogo, giorno e ora, man mano che la calcola. Non\n"
    "legge né scrive il file dei dati salvati.",
    "Esempi:\n"
    "  velmira-cli --lat 45 --lon-diff 0 --day 21-GIU --time 12:00:00\n"
    "  velmira-cli --lat 45 --lon-diff 0 --date 2026-06-21 --from 04:00:00 --to 21:00:00 --step 900 --format csv\n"
    "  velmira-cli --lat 41.9 --lon-diff 0.5 --now --format json\n"
    "  velmira-cli --lat-from 30 --lat-to 69.6 --lat-step 0.4 --lon-diff 0 --date-from 2026-01-01 --date-to "
    "2026-12-31 --format csv\n"
    "  velmira-cli --lat 41.9 --lon 12.48 --tz Europe/Rome --date 2026-03-21 --from 06:00:00 --to 18:00:00 --step "
    "3600\n"
    "  velmira-cli --model ephemeris --lat 41.9 --lon 12.48 --tz Europe/Rome --date 2026-06-21 --time 12:00:00\n"
    "  velmira-cli --model ephemeris --horizon geometric --lat 78.22 --lon 15.65 --tz Arctic/Longyearbyen "
    "--date-from 2028-02-28 --date-to 2028-03-01 --format csv\n"
    "\n"
    "Stato di uscita: 0 riuscito (anche quando chi legge l'uscita la chiude prima\n"
    "della fine), 1 errore del calcolo (un numero fuori dell'intervallo ammesso) o\n"
    "uscita che non si può scrivere, 2 argomenti non validi.",
};

using Values = options::Values<T>;

constexpr std::uint64_t kMaxRows = 100'000'000;

ParseResult Invalid(std::string message) {
    ParseResult result;
    result.kind = ParseResult::Kind::Invalid;
    result.message = std::move(message);
    return result;
}

// The names of an option, and of the three of a grid.
std::string NameOf(T id) { return std::string(kOptions.at(static_cast<std::size_t>(id)).is.name); }

struct GridIds {
    T from, to, step;
};
constexpr GridIds kLatGrid{T::LatFrom, T::LatTo, T::LatStep};
constexpr GridIds kLonDiffGrid{T::LonDiffFrom, T::LonDiffTo, T::LonDiffStep};

bool AnyOf(const Values& values, GridIds grid) {
    return values.Has(grid.from) || values.Has(grid.to) || values.Has(grid.step);
}

// The grid of options that are given: the step above zero, the end not
// before the start. (Its three numbers are given together, each a decimal.)
std::optional<std::string> ReadGrid(const Values& values, GridIds ids, std::optional<DecimalGrid>& grid) {
    const Decimal a = values.DecimalOf(ids.from).value_or(Decimal{});
    const Decimal b = values.DecimalOf(ids.to).value_or(Decimal{});
    const Decimal s = values.DecimalOf(ids.step).value_or(Decimal{});
    if (s.scaled <= 0)
        return NameOf(ids.step) + ": " + Quoted(values.Text(ids.step)) + " non è un passo maggiore di zero";
    const int decimals = std::max({a.decimals, b.decimals, s.decimals});
    if (ScaledTo(b, decimals) < ScaledTo(a, decimals)) {
        return "l'intervallo va a ritroso: " + NameOf(ids.to) + " " + std::string(values.Text(ids.to)) +
               " viene prima di " + NameOf(ids.from) + " " + std::string(values.Text(ids.from));
    }
    grid = DecimalGrid{a, b, s};
    return std::nullopt;
}

// What the model needs: the table model takes the window's inputs and has
// its own rule for sunrise and sunset; the ephemeris needs the instant in
// universal time, so a real date, a longitude and a zone.
std::optional<std::string> CheckModel(const Values& values, Model model) {
    if (model == Model::Table) {
        if (values.Has(T::Horizon)) {
            return std::string(
                "--horizon vale solo con --model ephemeris: il modello della tabella ha la sua regola fissa "
                "per l'alba e il tramonto");
        }
        return std::nullopt;
    }
    if (values.Has(T::Day)) {
        return std::string(
            "--day: con --model ephemeris il giorno va indicato come data del calendario (--date, --now oppure "
            "--date-from e --date-to): un giorno dell'elenco non dice l'anno, e l'istante in tempo universale "
            "va conosciuto");
    }
    for (const T id : {kLonDiffGrid.from, kLonDiffGrid.to, kLonDiffGrid.step}) {
        if (values.Has(id)) {
            return NameOf(id) +
                   ": con --model ephemeris il luogo va indicato con --lon e --tz, non con una griglia di "
                   "differenze di longitudine: senza il fuso non si conosce l'istante in tempo universale";
        }
    }
    if (values.Has(T::LonDiff)) {
        return std::string(
            "--lon-diff: con --model ephemeris il luogo va indicato con --lon e --tz (per esempio --lon 12.48 "
            "--tz Europe/Rome): dalla sola differenza di longitudine non si conosce l'istante in tempo "
            "universale");
    }
    if (!values.Has(T::Lon) || !values.Has(T::Tz)) {
        return std::string(values.Has(T::Lon) ? "manca l'opzione --tz" : "manca l'opzione --lon") +
               ": con --model ephemeris il luogo va indicato con --lat, --lon e --tz (per esempio --lat 41.9 "
               "--lon 12.48 --tz Europe/Rome)";
    }
    return std::nullopt;
}

std::string NotADecimal(std::string_view option, std::string_view text) {
    return std::string(option) + ": " + Quoted(text) +
           " non è un numero (cifre con «.» come separatore decimale e un segno facoltativo, al più 9 cifre "
           "prima e 9 dopo il punto, per esempio -12.5)";
}

// The latitude and longitude of the ephemeris model as numbers: decimals,
// the latitudes within -90..90 and the longitude within -180..180.
std::optional<std::string> ReadPlaceNumbers(const Values& values, Options& options) {
    constexpr std::int64_t kDegrees = 1'000'000'000;  // a degree at 9 decimals
    const auto within = [](Decimal value, std::int64_t limit) {
        const std::int64_t scaled = ScaledTo(value, 9);
        return scaled >= -limit * kDegrees && scaled <= limit * kDegrees;
    };
    const auto outside = [&values](T id, std::string_view range) {
        return NameOf(id) + ": " + Quoted(values.Text(id)) + " è fuori dall'intervallo " + std::string(range) +
               " dei gradi";
    };
    if (options.latitudes) {
        if (!within(options.latitudes->from, 90)) return outside(T::LatFrom, "-90..90");
        if (!within(options.latitudes->to, 90)) return outside(T::LatTo, "-90..90");
    } else {
        const std::optional<Decimal> latitude = ParseDecimal(options.latitude);
        if (!latitude) return NotADecimal("--lat", options.latitude);
        if (!within(*latitude, 90)) return outside(T::Lat, "-90..90");
    }
    if (!within(*options.longitude, 180)) return outside(T::Lon, "-180..180");
    options.longitudeDegrees = ValueOf(*options.longitude);
    return std::nullopt;
}

std::uint64_t SaturatingProduct(std::initializer_list<std::uint64_t> factors) {
    std::uint64_t product = 1;
    for (const std::uint64_t factor : factors) {
        if (factor != 0 && product > std::numeric_limits<std::uint64_t>::max() / factor) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        product *= factor;
    }
    return product;
}

}  // namespace

std::string Quoted(std::string_view text) { return options::Quoted(text); }

bool IsPlausibleClockText(std::string_view text) { return ClockFieldsAt(text, false).has_value(); }

std::optional<int> ParseClockTime(std::string_view text) { return ClockFieldsAt(text, true); }

std::uint64_t DaysOf(Model model, const year_month_day& from, const year_month_day& to) {
    if (model == Model::Table) return DayCount(from, to);
    return static_cast<std::uint64_t>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count() + 1);
}

double ValueOf(Decimal value) {
    const std::string text = DecimalText(value, value.decimals);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string LeapDayMessage(std::string_view where) {
    return std::string(where) + "il 29 febbraio non è nell'elenco dei giorni: usare «28-FEB» oppure «01-MAR»";
}

std::string TableHelpText() { return options::Help(kCommand); }

namespace {

// The options read as they are: texts, words and flags.
void TakeValues(const Values& values, Options& options) {
    options.latitude.assign(values.Text(T::Lat));
    options.longitudeDiff.assign(values.Text(T::LonDiff));
    options.dayLabel.assign(values.Text(T::Day));
    if (values.Has(T::Time)) options.time.emplace(values.Text(T::Time));
    options.now = values.Has(T::Now);
    options.sun = values.Has(T::Sun);
    if (values.WordOf(T::Model) == std::size_t{1}) options.model = Model::Ephemeris;
    if (values.WordOf(T::Horizon) == std::size_t{1}) options.horizon = ephemeris::Horizon::Geometric;
    constexpr std::array<Format, 3> kFormats{Format::Text, Format::Csv, Format::Json};
    options.format = kFormats.at(values.WordOf(T::Format).value_or(0));
}

// The latitude: one text or a grid.
std::optional<std::string> ReadLatitude(const Values& values, Options& options) {
    if (AnyOf(values, kLatGrid)) return ReadGrid(values, kLatGrid, options.latitudes);
    return std::nullopt;
}

// The longitude difference: one text, a grid, or a longitude and its zone.
std::optional<std::string> ReadLongitude(const Values& values, Options& options) {
    if (AnyOf(values, kLonDiffGrid)) return ReadGrid(values, kLonDiffGrid, options.longitudeDiffs);
    if (!values.Has(T::Lon)) return std::nullopt;
    options.longitude = values.DecimalOf(T::Lon);
    options.zone.assign(values.Text(T::Tz));
    return std::nullopt;
}

// A range of dates: forwards, not 29 February alone.
std::optional<std::string> ReadDateRange(const Values& values, Options& options) {
    year_month_day from, to;
    ReadDate(values.Text(T::DateFrom), from);
    ReadDate(values.Text(T::DateTo), to);
    if (std::chrono::sys_days{to} < std::chrono::sys_days{from}) {
        return "l'intervallo di date va a ritroso: --date-to " + std::string(values.Text(T::DateTo)) +
               " viene prima di --date-from " + std::string(values.Text(T::DateFrom));
    }
    if (DaysOf(options.model, from, to) == 0) {
        return std::string("l'intervallo di date contiene solo il 29 febbraio, che non è nell'elenco dei giorni");
    }
    options.dateFrom = from;
    options.dateTo = to;
    return std::nullopt;
}

// The day: one label, one date, today, or a range of dates.
std::optional<std::string> ReadDay(const Values& values, Options& options) {
    if (values.Has(T::Date)) {
        year_month_day date;
        ReadDate(values.Text(T::Date), date);
        if (IsLeapDay(date) && options.model != Model::Ephemeris) return LeapDayMessage("--date: ");
        options.dayLabel.assign(DateLabel(MonthOf(date), DayOf(date)));
        options.date = date;
    }
    if (values.Has(T::DateFrom)) return ReadDateRange(values, options);
    return std::nullopt;
}

// The time: none (the day values only), one, or a range within the day; a
// step longer than a day gives the same single row as a step of a day.
std::optional<std::string> ReadTime(const Values& values, Options& options) {
    if (!values.Has(T::From)) return std::nullopt;
    const int from = ParseClockTime(values.Text(T::From)).value_or(0);
    const int to = ParseClockTime(values.Text(T::To)).value_or(0);
    if (to < from) {
        return "l'intervallo attraversa la mezzanotte: --to " + std::string(values.Text(T::To)) +
               " viene prima di --from " + std::string(values.Text(T::From));
    }
    const std::int64_t step = std::min<std::int64_t>(values.WholeOf(T::Step).value_or(1), kSecondsPerDay);
    options.range = TimeRange{from, to, static_cast<int>(step)};
    return std::nullopt;
}

// --sun: columns of rows that have a time, in CSV (JSON always has the
// values, and takes it as given).
std::optional<std::string> CheckSun(const Options& options) {
    if (!options.sun) return std::nullopt;
    if (options.format == Format::Text) {
        return std::string(
            "--sun vale con --format csv (le colonne hour_angle, altitude e azimuth) o json (dove i valori ci "
            "sono sempre), non con il testo");
    }
    if (!options.time && !options.range && !options.now) {
        return std::string("--sun vale per le righe con un'ora: indicare --time, --now oppure --from, --to e --step");
    }
    return std::nullopt;
}

// At most kMaxRows rows.
std::optional<std::string> CheckRowCount(const Options& options) {
    const std::uint64_t rows = SaturatingProduct({
        options.latitudes ? options.latitudes->Count() : 1,
        options.longitudeDiffs ? options.longitudeDiffs->Count() : 1,
        options.dateFrom ? DaysOf(options.model, *options.dateFrom, *options.dateTo) : 1,
        options.range ? static_cast<std::uint64_t>(options.range->Count()) : 1,
    });
    if (rows <= kMaxRows) return std::nullopt;
    return "la tabella avrebbe " +
           (rows == std::numeric_limits<std::uint64_t>::max() ? std::string("troppe") : std::to_string(rows)) +
           " righe, più delle 100000000 ammesse: restringere gli intervalli o allungare i passi";
}

}  // namespace

ParseResult ParseArguments(std::span<const std::string_view> args) {
    const options::Reading<T> reading = options::Read(kCommand, args);
    if (reading.stop) {
        return ParseResult{reading.stop == T::Version ? ParseResult::Kind::Version : ParseResult::Kind::Help, {}, {}};
    }
    if (!reading.refusal.empty()) return Invalid(reading.refusal);
    const Values& values = reading.values;
    ParseResult result;
    result.kind = ParseResult::Kind::Run;
    Options& options = result.options;
    TakeValues(values, options);
    std::optional<std::string> error = CheckModel(values, options.model);
    if (!error) error = ReadLatitude(values, options);
    if (!error) error = ReadLongitude(values, options);
    if (!error && options.model == Model::Ephemeris) error = ReadPlaceNumbers(values, options);
    if (!error) error = ReadDay(values, options);
    if (!error) error = ReadTime(values, options);
    if (!error) error = CheckSun(options);
    if (!error) error = CheckRowCount(options);
    if (error) return Invalid(std::move(*error));
    return result;
}

}  // namespace velmira::cli
