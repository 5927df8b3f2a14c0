#include "dialwindow/DialInputs.h"

#include <algorithm>

#include "drawing/Words.h"

namespace velmira::dialwindow {
namespace {

// clang-format off
constexpr std::array<BoxLook, kBoxCount> kLooks{{
    {Box::Latitude, "--lat", "Latitudine (°, + N)", "Latitudine in gradi (+ nord, - sud)"},
    {Box::LongitudeDiff, "--lon-diff", "Diff. di longitudine (°, + E)",
     "Differenza di longitudine dal meridiano del fuso, in gradi (+ est, - ovest)"},
    {Box::Longitude, "--lon", "Longitudine (°, + E)", "Longitudine in gradi (+ est, - ovest)"},
    {Box::Zone, "--tz", "Fuso orario", "Fuso orario della banca dati IANA, per esempio Europe/Rome"},
    {Box::Declination, "--declination", "Declinazione (°, + O)",
     "Declinazione del piano in gradi dal sud (+ ovest, - est)"},
    {Box::Inclination, "--inclination", "Inclinazione (°)",
     "Inclinazione del piano in gradi: 0 orizzontale, 90 verticale"},
    {Box::Style, "--style", "Stilo (mm)", "Lunghezza dello stilo ortogonale in millimetri"},
    {Box::Width, "--width", "Larghezza (mm)", "Larghezza della lastra in millimetri"},
    {Box::Height, "--height", "Altezza (mm)", "Altezza della lastra in millimetri"},
    {Box::FootX, "--foot-x", "Piede, x (mm)", "Piede dello stilo, x dall'angolo in basso a sinistra, in millimetri"},
    {Box::FootY, "--foot-y", "Piede, y (mm)", "Piede dello stilo, y dall'angolo in basso a sinistra, in millimetri"},
    {Box::HourStep, "--hour-step", "Ore vere ogni", "Ore vere ogni 60, 30 o 15 minuti"},
    {Box::Hours, "--hours", "Solo le ore", "Solo le linee di queste ore: un intervallo come 8-16, o un'ora"},
    {Box::Dates, "--dates", "Linee diurne", "Linee diurne: zodiac, months o giorni MM-GG separati da virgole"},
    {Box::Horizon, "--horizon", "Orizzonte", "Orizzonte delle ore dal sorgere e dal tramonto"},
    {Box::Model, "--model", "Modello", "Modello: tabella dell'anno tipico o effemeridi"},
    {Box::Year, "--year", "Anno", "Anno delle effemeridi"},
    {Box::Language, "--language", "Lingua", "Lingua delle parole del disegno"},
    {Box::TextSize, "--text-size", "Lettere (mm)", "Altezza delle lettere sulla lastra in millimetri"},
    {Box::Paper, "--paper", "Foglio", "Foglio del PDF"},
    {Box::Format, "--format", "Formato", "Formato del file da esportare"},
}};
// clang-format on

// The families a dial draws when --lines is not given.
constexpr std::array<bool, dial::kFamilies> kDefaultFamilies{true, false, false, false, false,
                                                             true, true,  true,  true,  false};

bool InPlace(Box box, const DialInputs& inputs) {
    switch (box) {
        case Box::LongitudeDiff: return inputs.Place() == PlaceBy::LongitudeDiff;
        case Box::Longitude:
        case Box::Zone: return inputs.Place() == PlaceBy::LongitudeAndZone;
        case Box::Year: return inputs.Ephemeris();
        default: return true;
    }
}

std::optional<Box> BoxOfOption(std::string_view option) {
    for (const BoxLook& look : kLooks) {
        if (look.Option == option) return look.Of;
    }
    return std::nullopt;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

const BoxLook& LookOf(Box box) { return kLooks.at(static_cast<std::size_t>(box)); }

std::string_view WordCaption(std::string_view word) {
    struct Caption {
        std::string_view word, caption;
    };
    constexpr Caption kCaptions[] = {
        {"table", "tabella (anno tipico)"},
        {"ephemeris", "effemeridi"},
        {"geometric", "geometrico"},
        {"almanac", "almanacco (-50′)"},
        {"60", "60 minuti"},
        {"30", "30 minuti"},
        {"15", "15 minuti"},
        {"it", "italiano"},
        {"en", "inglese"},
        {"fr", "francese"},
        {"de", "tedesco"},
        {"es", "spagnolo"},
        {"svg", "SVG"},
        {"pdf", "PDF"},
        {"csv", "CSV"},
        {"dxf", "DXF"},
        {"json", "JSON"},
    };
    for (const Caption& c : kCaptions) {
        if (c.word == word) return c.caption;
    }
    return word;
}

std::string_view FamilyCaption(dial::Family family) {
    return drawing::WordsOf(drawing::Language::It).Families.at(static_cast<std::size_t>(family));
}

DialInputs DialInputs::FromArguments(const std::vector<std::string>& args) {
    DialInputs inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i], name = arg, value;
        const std::size_t equals = arg.find('=');
        if (equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (name == "--lines") {
            std::array<bool, dial::kFamilies> chosen{};
            for (int f = 0; f < dial::kFamilies; ++f) {
                const std::string_view family = dial::FamilyName(static_cast<dial::Family>(f));
                std::string_view rest = value;
                while (!rest.empty()) {
                    const std::size_t comma = std::min(rest.find(','), rest.size());
                    if (rest.substr(0, comma) == family) chosen.at(static_cast<std::size_t>(f)) = true;
                    rest.remove_prefix(std::min(comma + 1, rest.size()));
                }
            }
            inputs.lines_ = chosen;
            continue;
        }
        const std::optional<Box> box = BoxOfOption(name);
        if (!box) continue;
        inputs.Set(*box, std::string(value));
        if (*box == Box::Longitude || *box == Box::Zone) inputs.place_ = PlaceBy::LongitudeAndZone;
    }
    return inputs;
}

bool DialInputs::Family(dial::Family family) const {
    const auto f = static_cast<std::size_t>(family);
    return lines_ ? lines_->at(f) : kDefaultFamilies.at(f);
}

void DialInputs::SetFamily(dial::Family family, bool drawn) {
    if (!lines_) lines_ = kDefaultFamilies;
    lines_->at(static_cast<std::size_t>(family)) = drawn;
}

std::vector<std::string> DialInputs::Arguments() const {
    std::vector<std::string> args;
    for (const BoxLook& look : kLooks) {
        const std::string& text = Text(look.Of);
        if (!text.empty() && InPlace(look.Of, *this)) args.push_back(std::string(look.Option) + "=" + text);
        if (look.Of == Box::FootY && lines_) {
            std::string lines = "--lines=";
            bool first = true;
            for (int f = 0; f < dial::kFamilies; ++f) {
                if (!lines_->at(static_cast<std::size_t>(f))) continue;
                lines += (first ? "" : ",") + std::string(dial::FamilyName(static_cast<dial::Family>(f)));
                first = false;
            }
            args.push_back(lines);
        }
    }
    return args;
}

DialInputs DefaultInputs() {
    DialInputs inputs;
    inputs.Set(Box::Latitude, "45");
    inputs.Set(Box::LongitudeDiff, "0");
    return inputs;
}

std::string EncodeDialInputs(const DialInputs& inputs) {
    std::string bytes;
    for (const std::string& arg : inputs.Arguments()) bytes += arg + "\n";
    return bytes;
}

std::optional<std::vector<std::string>> DecodeDialInputs(std::string_view bytes) {
    std::vector<std::string> args;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        if (!line.starts_with("--") || std::any_of(line.begin(), line.end(), IsControl)) return std::nullopt;
        args.emplace_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return args;
}

bool IsStartOfDialInputs(std::string_view bytes) {
    // Every whole line an argument; the last, cut short, the start of one.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        if (std::any_of(line.begin(), line.end(), IsControl)) return false;
        const std::string_view start = line.substr(0, 2);
        if (std::string_view("--").substr(0, start.size()) != start) return false;
        if (end == std::string_view::npos) return true;
        if (line.size() < 2) return false;
        bytes.remove_prefix(end + 1);
    }
    return true;
}

}  // namespace velmira::dialwindow
