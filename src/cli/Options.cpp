#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/ClockText.h"
#include "core/DateList.h"

namespace velmira::cli {
namespace {

constexpr int kSecondsPerDay = 86400;

// The most characters of a user's text that a message repeats.
constexpr std::size_t kShownCharacters = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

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

ParseResult Invalid(std::string message) {
    ParseResult result;
    result.kind = ParseResult::Kind::Invalid;
    result.message = std::move(message);
    return result;
}

constexpr std::uint64_t kMaxRows = 100'000'000;

// The options that take a value, in the order of --help.
// clang-format off
constexpr std::array<std::string_view, 21> kValued{
    "--lat", "--lat-from", "--lat-to", "--lat-step",
    "--lon-diff", "--lon-diff-from", "--lon-diff-to", "--lon-diff-step", "--lon", "--tz",
    "--day", "--date", "--date-from", "--date-to",
    "--time", "--from", "--to", "--step",
    "--model", "--horizon",
    "--format",
};
// clang-format on

class Values {
public:
    // The slot of a valued option, or nullptr for a name that is none.
    std::optional<std::string>* Slot(std::string_view name) {
        const auto at = std::find(kValued.begin(), kValued.end(), name);
        return at == kValued.end() ? nullptr : &values_[static_cast<std::size_t>(at - kValued.begin())];
    }
    bool Has(std::string_view name) { return Slot(name)->has_value(); }
    const std::string& Of(std::string_view name) { return **Slot(name); }

private:
    std::array<std::optional<std::string>, kValued.size()> values_;
};

std::string NotADecimal(std::string_view option, std::string_view text) {
    return std::string(option) + ": " + Quoted(text) +
           " non è un numero (cifre con «.» come separatore decimale e un segno facoltativo, al più 9 cifre "
           "prima e 9 dopo il punto, per esempio -12.5)";
}

// The three options of a grid, named after `axis` ("--lat" gives
// --lat-from, --lat-to, --lat-step).
struct GridNames {
    std::string from, to, step;
    explicit GridNames(std::string_view axis)
        : from(std::string(axis) + "-from"), to(std::string(axis) + "-to"), step(std::string(axis) + "-step") {}
    bool AnyIn(Values& values) const { return values.Has(from) || values.Has(to) || values.Has(step); }
};

// The grid of options that are given: all three, each a number, the step
// above zero, the end not before the start. The message when they are not.
std::optional<std::string> ReadGrid(Values& values, const GridNames& names, std::optional<DecimalGrid>& grid) {
    if (!(values.Has(names.from) && values.Has(names.to) && values.Has(names.step))) {
        return names.from + ", " + names.to + " e " + names.step + " vanno indicati insieme";
    }
    const std::string& fromText = values.Of(names.from);
    const std::string& toText = values.Of(names.to);
    const std::string& stepText = values.Of(names.step);
    const std::optional<Decimal> a = ParseDecimal(fromText);
    if (!a) return NotADecimal(names.from, fromText);
    const std::optional<Decimal> b = ParseDecimal(toText);
    if (!b) return NotADecimal(names.to, toText);
    const std::optional<Decimal> s = ParseDecimal(stepText);
    if (!s) return NotADecimal(names.step, stepText);
    if (s->scaled <= 0) return names.step + ": " + Quoted(stepText) + " non è un passo maggiore di zero";
    const int decimals = std::max({a->decimals, b->decimals, s->decimals});
    if (ScaledTo(*b, decimals) < ScaledTo(*a, decimals)) {
        return "l'intervallo va a ritroso: " + names.to + " " + toText + " viene prima di " + names.from + " " +
               fromText;
    }
    grid = DecimalGrid{*a, *b, *s};
    return std::nullopt;
}

// A date option's text as a date of the calendar, or the message that says why not.
std::optional<std::string> ReadDate(std::string_view option, std::string_view text, year_month_day& date) {
    const std::string where = std::string(option) + ": ";
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
                        AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
    if (!shaped) return where + Quoted(text) + " non è una data nella forma AAAA-MM-GG";
    const std::chrono::year year{Digits(text, 0, 4)};
    const std::chrono::month month{static_cast<unsigned>(Digits(text, 5, 2))};
    const std::chrono::day day{static_cast<unsigned>(Digits(text, 8, 2))};
    if (!month.ok()) return where + Quoted(text) + " ha un mese fuori da 01-12";
    date = year / month / day;
    if (!date.ok()) {
        const unsigned days = static_cast<unsigned>((year / month / std::chrono::last).day());
        return where + Quoted(text) + " non esiste: il mese ha " + std::to_string(days) + " giorni";
    }
    return std::nullopt;
}

// What the model needs: the table model takes the window's inputs and has
// its own rule for sunrise and sunset; the ephemeris needs the instant in
// universal time, so a real date, a longitude and a zone.
std::optional<std::string> CheckModel(Values& values, Model model, const GridNames& lonDiffGrid) {
    if (model == Model::Table) {
        if (values.Has("--horizon")) {
            return std::string(
                "--horizon vale solo con --model ephemeris: il modello della tabella ha la sua regola fissa "
                "per l'alba e il tramonto");
        }
        return std::nullopt;
    }
    if (values.Has("--day")) {
        return std::string(
            "--day: con --model ephemeris il giorno va indicato come data del calendario (--date, --now oppure "
            "--date-from e --date-to): un giorno dell'elenco non dice l'anno, e l'istante in tempo universale "
            "va conosciuto");
    }
    for (const std::string* name : {&lonDiffGrid.from, &lonDiffGrid.to, &lonDiffGrid.step}) {
        if (values.Has(*name)) {
            return *name +
                   ": con --model ephemeris il luogo va indicato con --lon e --tz, non con una griglia di "
                   "differenze di longitudine: senza il fuso non si conosce l'istante in tempo universale";
        }
    }
    if (values.Has("--lon-diff")) {
        return std::string(
            "--lon-diff: con --model ephemeris il luogo va indicato con --lon e --tz (per esempio --lon 12.48 "
            "--tz Europe/Rome): dalla sola differenza di longitudine non si conosce l'istante in tempo "
            "universale");
    }
    if (!values.Has("--lon") || !values.Has("--tz")) {
        return std::string(values.Has("--lon") ? "manca l'opzione --tz" : "manca l'opzione --lon") +
               ": con --model ephemeris il luogo va indicato con --lat, --lon e --tz (per esempio --lat 41.9 "
               "--lon 12.48 --tz Europe/Rome)";
    }
    return std::nullopt;
}

// The latitude and longitude of the ephemeris model as numbers: decimals,
// the latitudes within -90..90 and the longitude within -180..180.
std::optional<std::string> ReadPlaceNumbers(Values& values, Options& options) {
    constexpr std::int64_t kDegrees = 1'000'000'000;  // a degree at 9 decimals
    const auto within = [](Decimal value, std::int64_t limit) {
        const std::int64_t scaled = ScaledTo(value, 9);
        return scaled >= -limit * kDegrees && scaled <= limit * kDegrees;
    };
    const auto outside = [](std::string_view option, std::string_view text, std::string_view range) {
        return std::string(option) + ": " + Quoted(text) + " è fuori dall'intervallo " + std::string(range) +
               " dei gradi";
    };
    if (options.latitudes) {
        if (!within(options.latitudes->from, 90)) return outside("--lat-from", values.Of("--lat-from"), "-90..90");
        if (!within(options.latitudes->to, 90)) return outside("--lat-to", values.Of("--lat-to"), "-90..90");
    } else {
        const std::optional<Decimal> latitude = ParseDecimal(options.latitude);
        if (!latitude) return NotADecimal("--lat", options.latitude);
        if (!within(*latitude, 90)) return outside("--lat", options.latitude, "-90..90");
    }
    if (!within(*options.longitude, 180)) return outside("--lon", values.Of("--lon"), "-180..180");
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

std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "«";
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0u) != 0x80u && characters++ == kShownCharacters) {
            out += "…";
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += "»";
    return out;
}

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

namespace {

// The options whose value is one of a few words, each word setting the
// options its way.
struct Word {
    std::string_view text;
    void (*set)(Options&);
};
struct Choice {
    std::string_view option;
    std::array<Word, 3> words;  // an empty text ends the list
    std::string_view refusal;   // after the value: what it is not
};
// clang-format off
constexpr std::array<Choice, 3> kChoices{{
    {"--model",
     {{{"table", [](Options& o) { o.model = Model::Table; }},
       {"ephemeris", [](Options& o) { o.model = Model::Ephemeris; }}}},
     " non è un modello (table, la tabella della finestra, o ephemeris, le effemeridi)"},
    {"--horizon",
     {{{"almanac", [](Options& o) { o.horizon = ephemeris::Horizon::Almanac; }},
       {"geometric", [](Options& o) { o.horizon = ephemeris::Horizon::Geometric; }}}},
     " non è un orizzonte (almanac, il bordo superiore del Sole con la rifrazione, o geometric, il centro del "
     "Sole sull'orizzonte matematico)"},
    {"--format",
     {{{"text", [](Options& o) { o.format = Format::Text; }},
       {"csv", [](Options& o) { o.format = Format::Csv; }},
       {"json", [](Options& o) { o.format = Format::Json; }}}},
     " non è un formato (text, csv o json)"},
}};
// clang-format on

// The value of an option, checked as it is read (the first refusal is that
// of the first option, in the order given); the message when it cannot be
// used.
std::optional<std::string> ReadValue(std::string_view name, std::string_view value, Options& options) {
    for (const Choice& choice : kChoices) {
        if (name != choice.option) continue;
        for (const Word& word : choice.words) {
            if (!word.text.empty() && word.text == value) {
                word.set(options);
                return std::nullopt;
            }
        }
        return std::string(name) + ": " + Quoted(value) + std::string(choice.refusal);
    }
    if (name == "--lat" || name == "--lon-diff") {
        if (!IsValidUtf8(value)) return std::string(name) + ": il testo non è UTF-8 valido";
        (name == "--lat" ? options.latitude : options.longitudeDiff).assign(value);
    } else if (name == "--day") {
        if (value == "29-FEB") return LeapDayMessage("--day: ");
        if (!InDateList(value)) {
            return "--day: " + Quoted(value) + " non è un giorno dell'elenco, che va da «01-GEN» a «31-DIC»";
        }
        options.dayLabel.assign(value);
    } else if (name == "--time") {
        if (!IsPlausibleClockText(value)) {
            return "--time: " + Quoted(value) +
                   " non è un'ora dell'orologio (ore, minuti e secondi come 9:04:05 o 09:04:05, da 0:00:00 a 23:59:59)";
        }
        options.time.emplace(value);
    }
    return std::nullopt;
}

// The arguments one by one: --name VALUE or --name=VALUE, each valued
// option once, and the options without a value. Help and Version end the
// reading; Invalid with the message of the first argument that cannot be
// used.
ParseResult Tokenize(std::span<const std::string_view> args, Values& values) {
    ParseResult result;
    result.kind = ParseResult::Kind::Run;
    Options& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        if (name.starts_with("--")) {
            if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
                inlineValue = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        } else if (name != "-h") {
            return Invalid("argomento inatteso: " + Quoted(name) + " (le opzioni cominciano con --)");
        }

        // Options without a value.
        if (name == "--help" || name == "-h" || name == "--version" || name == "--now" || name == "--sun") {
            if (inlineValue) return Invalid("l'opzione " + std::string(name) + " non prende un valore");
            if (name == "--help" || name == "-h") return ParseResult{ParseResult::Kind::Help, {}, {}};
            if (name == "--version") return ParseResult{ParseResult::Kind::Version, {}, {}};
            bool& flag = name == "--now" ? options.now : options.sun;
            if (flag) return Invalid("l'opzione " + std::string(name) + " è indicata più volte");
            flag = true;
            continue;
        }

        std::optional<std::string>* slot = values.Slot(name);
        if (slot == nullptr) {
            return Invalid("opzione sconosciuta: " + Quoted(name) + " (velmira-cli --help elenca le opzioni)");
        }
        if (!inlineValue && i + 1 == args.size()) return Invalid("manca il valore dell'opzione " + std::string(name));
        const std::string_view value = inlineValue ? *inlineValue : args[++i];
        if (slot->has_value()) return Invalid("l'opzione " + std::string(name) + " è indicata più volte");
        slot->emplace(value);
        if (auto error = ReadValue(name, value, options)) return Invalid(std::move(*error));
    }
    return result;
}

// The latitude: one text or a grid.
std::optional<std::string> ReadLatitude(Values& values, Options& options) {
    const GridNames latGrid("--lat");
    if (values.Has("--lat") && latGrid.AnyIn(values)) {
        return std::string("la latitudine va indicata una volta sola: --lat oppure --lat-from, --lat-to e --lat-step");
    }
    if (!values.Has("--lat") && !latGrid.AnyIn(values)) {
        return std::string(
            "manca l'opzione --lat (la latitudine in gradi, per esempio --lat 45; "
            "per una griglia --lat-from, --lat-to e --lat-step)");
    }
    if (latGrid.AnyIn(values)) return ReadGrid(values, latGrid, options.latitudes);
    return std::nullopt;
}

// The longitude difference: one text, a grid, or a longitude and its zone;
// with the ephemeris model the place as numbers.
std::optional<std::string> ReadLongitude(Values& values, Options& options, const GridNames& lonDiffGrid) {
    const bool lonGrid = lonDiffGrid.AnyIn(values);
    const bool lonZone = values.Has("--lon") || values.Has("--tz");
    if (int{values.Has("--lon-diff")} + int{lonGrid} + int{lonZone} > 1) {
        return std::string(
            "la differenza di longitudine va indicata una volta sola: --lon-diff, "
            "--lon-diff-from con --lon-diff-to e --lon-diff-step, oppure --lon con --tz");
    }
    if (!values.Has("--lon-diff") && !lonGrid && !lonZone) {
        return std::string(
            "manca l'opzione --lon-diff (la differenza di longitudine dal meridiano del fuso, "
            "per esempio --lon-diff 0; oppure --lon con --tz)");
    }
    if (lonGrid) return ReadGrid(values, lonDiffGrid, options.longitudeDiffs);
    if (!lonZone) return std::nullopt;
    if (!values.Has("--tz")) {
        return std::string("--lon va indicata con --tz, il fuso orario del luogo (per esempio --tz Europe/Rome)");
    }
    if (!values.Has("--lon")) {
        return std::string("--tz va indicato con --lon, la longitudine del luogo (per esempio --lon 12.48)");
    }
    options.longitude = ParseDecimal(values.Of("--lon"));
    if (!options.longitude) return NotADecimal("--lon", values.Of("--lon"));
    options.zone = values.Of("--tz");
    return std::nullopt;
}

// A range of dates: both ends, forwards, not 29 February alone.
std::optional<std::string> ReadDateRange(Values& values, Options& options) {
    if (!(values.Has("--date-from") && values.Has("--date-to"))) {
        return std::string("--date-from e --date-to vanno indicati insieme");
    }
    year_month_day from, to;
    if (auto error = ReadDate("--date-from", values.Of("--date-from"), from)) return error;
    if (auto error = ReadDate("--date-to", values.Of("--date-to"), to)) return error;
    if (std::chrono::sys_days{to} < std::chrono::sys_days{from}) {
        return "l'intervallo di date va a ritroso: --date-to " + values.Of("--date-to") +
               " viene prima di --date-from " + values.Of("--date-from");
    }
    if (DaysOf(options.model, from, to) == 0) {
        return std::string("l'intervallo di date contiene solo il 29 febbraio, che non è nell'elenco dei giorni");
    }
    options.dateFrom = from;
    options.dateTo = to;
    return std::nullopt;
}

// The day: one label, one date, today, or a range of dates.
std::optional<std::string> ReadDay(Values& values, Options& options) {
    const bool dateRange = values.Has("--date-from") || values.Has("--date-to");
    const int daySources = int{values.Has("--day")} + int{values.Has("--date")} + int{options.now} + int{dateRange};
    if (daySources == 0)
        return std::string("manca il giorno: indicare --day, --date, --now oppure --date-from e --date-to");
    if (daySources > 1) {
        return std::string(
            "il giorno va indicato una volta sola: --day, --date, --now e --date-from/--date-to si escludono");
    }
    if (values.Has("--date")) {
        year_month_day date;
        if (auto error = ReadDate("--date", values.Of("--date"), date)) return error;
        if (IsLeapDay(date) && options.model != Model::Ephemeris) return LeapDayMessage("--date: ");
        options.dayLabel.assign(DateLabel(MonthOf(date), DayOf(date)));
        options.date = date;
    }
    if (dateRange) return ReadDateRange(values, options);
    return std::nullopt;
}

// A step of whole seconds; a step longer than a day gives the same single
// row as a step of a day.
int StepSeconds(std::string_view text) {
    int step = 0;
    for (const char c : text) {
        step = step * 10 + (c - '0');
        if (step > kSecondsPerDay) return kSecondsPerDay;
    }
    return step;
}

// The time: none (the day values only), one, or a range within the day.
std::optional<std::string> ReadTime(Values& values, Options& options) {
    const bool anyRange = values.Has("--from") || values.Has("--to") || values.Has("--step");
    if (options.time && anyRange) return std::string("--time e --from/--to/--step si escludono");
    if (!anyRange) return std::nullopt;
    if (!(values.Has("--from") && values.Has("--to") && values.Has("--step"))) {
        return std::string("--from, --to e --step vanno indicati insieme");
    }
    const std::string& fromText = values.Of("--from");
    const std::string& toText = values.Of("--to");
    const std::string& stepText = values.Of("--step");
    const std::optional<int> from = ParseClockTime(fromText);
    if (!from) return "--from: " + Quoted(fromText) + " non è un'ora H:MM:SS o HH:MM:SS valida";
    const std::optional<int> to = ParseClockTime(toText);
    if (!to) return "--to: " + Quoted(toText) + " non è un'ora H:MM:SS o HH:MM:SS valida";
    if (!AllDigits(stepText) || std::all_of(stepText.begin(), stepText.end(), [](char c) { return c == '0'; })) {
        return "--step: " + Quoted(stepText) + " non è un numero intero positivo di secondi";
    }
    if (*to < *from) {
        return "l'intervallo attraversa la mezzanotte: --to " + toText + " viene prima di --from " + fromText;
    }
    options.range = TimeRange{*from, *to, StepSeconds(stepText)};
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
    Values values;
    ParseResult result = Tokenize(args, values);
    if (result.kind != ParseResult::Kind::Run) return result;
    Options& options = result.options;
    const GridNames lonDiffGrid("--lon-diff");
    std::optional<std::string> error = CheckModel(values, options.model, lonDiffGrid);
    if (!error) error = ReadLatitude(values, options);
    if (!error) error = ReadLongitude(values, options, lonDiffGrid);
    if (!error && options.model == Model::Ephemeris) error = ReadPlaceNumbers(values, options);
    if (!error) error = ReadDay(values, options);
    if (!error) error = ReadTime(values, options);
    if (!error) error = CheckSun(options);
    if (!error) error = CheckRowCount(options);
    if (error) return Invalid(std::move(*error));
    return result;
}

}  // namespace velmira::cli
