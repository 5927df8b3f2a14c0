#include "app/WindowArguments.h"

#include <array>

#include "options/Grammar.h"
#include "options/Quoted.h"

namespace velmira {
namespace {

// The window's options, then Qt's: those that QGuiApplication and
// QApplication document (and the X11 platform's -display and -geometry),
// written with one dash as Qt writes them.
// clang-format off
enum class WindowOption {
    Model, Tz, Dial, Help,
    Platform, PlatformPluginPath, PlatformTheme, Plugin, QWindowGeometry, QWindowIcon, QWindowTitle, Reverse,
    Session, Display, Geometry, Style, StyleSheet, WidgetCount,
};
// clang-format on
using W = WindowOption;
enum Group { kOwn, kQt };

using options::Kind;
using Option = options::Option<W>;

// clang-format off
constexpr std::array<Option, 18> kOptions{{
    {W::Model, {.name = "--model", .kind = Kind::Words, .metavar = "MODELLO", .words = {"table", "ephemeris"},
                .refusal = " non è un modello (table o ephemeris)", .group = kOwn,
                .help = "table (predefinito): la finestra di sempre, la tabella di\n"
                        "un anno tipico e l'orologio del computer preso come ora\n"
                        "solare media del fuso; ephemeris: la stessa finestra con\n"
                        "le effemeridi (ERFA) per i giorni dell'anno in corso,\n"
                        "con l'ora legale degli orologi del fuso",
                .example = "--model ephemeris"}},
    {W::Tz, {.name = "--tz", .metavar = "FUSO", .group = kOwn,
             .help = "solo con --model ephemeris: il fuso della banca dati IANA\n"
                     "di cui la finestra legge gli orologi (senza, quello di TZ\n"
                     "o altrimenti quello del computer)",
             .example = "--model ephemeris --tz Europe/Rome"}},
    {W::Dial, {.name = "--dial", .kind = Kind::Stop, .group = kOwn,
               .help = "la finestra della meridiana, con l'ombra del Sole dal\n"
                       "vivo; dopo --dial vengono le opzioni di velmira-cli dial\n"
                       "(velmira --dial --help le elenca)",
               .example = "--dial --lat 45 --lon-diff 0 --inclination 90"}},
    {W::Help, {.name = "--help", .kind = Kind::Stop, .group = kOwn, .help = "mostra questo aiuto", .alias = "-h"}},

    {W::Platform, {.name = "-platform", .kind = Kind::PassedValue, .metavar = "NOME", .group = kQt,
                   .help = "il plugin del sistema a finestre: xcb, wayland, offscreen"}},
    {W::PlatformPluginPath, {.name = "-platformpluginpath", .kind = Kind::PassedValue, .metavar = "CARTELLA",
                             .group = kQt, .help = "dove cercare i plugin del sistema a finestre"}},
    {W::PlatformTheme, {.name = "-platformtheme", .kind = Kind::PassedValue, .metavar = "NOME", .group = kQt,
                        .help = "il tema della piattaforma"}},
    {W::Plugin, {.name = "-plugin", .kind = Kind::PassedValue, .metavar = "NOME", .group = kQt,
                 .help = "un plugin in più, per esempio di un dispositivo di input"}},
    {W::QWindowGeometry, {.name = "-qwindowgeometry", .kind = Kind::PassedValue, .metavar = "GEOMETRIA",
                          .group = kQt, .help = "la posizione e la misura della prima finestra"}},
    {W::QWindowIcon, {.name = "-qwindowicon", .kind = Kind::PassedValue, .metavar = "FILE", .group = kQt,
                      .help = "l'icona delle finestre"}},
    {W::QWindowTitle, {.name = "-qwindowtitle", .kind = Kind::PassedValue, .metavar = "TITOLO", .group = kQt,
                       .help = "il titolo della prima finestra"}},
    {W::Reverse, {.name = "-reverse", .kind = Kind::Passed, .group = kQt,
                  .help = "la disposizione da destra a sinistra"}},
    {W::Session, {.name = "-session", .kind = Kind::PassedValue, .metavar = "SESSIONE", .group = kQt,
                  .help = "la sessione del desktop da riprendere"}},
    {W::Display, {.name = "-display", .kind = Kind::PassedValue, .metavar = "SCHERMO", .group = kQt,
                  .help = "con xcb, il server X, per esempio :1"}},
    {W::Geometry, {.name = "-geometry", .kind = Kind::PassedValue, .metavar = "GEOMETRIA", .group = kQt,
                   .help = "con xcb, come -qwindowgeometry"}},
    {W::Style, {.name = "-style", .kind = Kind::PassedValue, .metavar = "STILE", .group = kQt,
                .help = "lo stile dei controlli, per esempio Fusion (anche\n"
                        "-style=STILE)"}},
    {W::StyleSheet, {.name = "-stylesheet", .kind = Kind::PassedValue, .metavar = "FILE", .group = kQt,
                     .help = "un foglio di stile (anche -stylesheet=FILE)"}},
    {W::WidgetCount, {.name = "-widgetcount", .kind = Kind::Passed, .group = kQt,
                      .help = "alla fine, quanti controlli sono rimasti"}},
}};
static_assert(options::WellDeclared(kOptions));

constexpr std::array<options::Group, 2> kGroups{{
    {"Opzioni:"},
    {"Opzioni di Qt, date a Qt così come sono (con un solo trattino):"},
}};
// clang-format on

constexpr options::Command<W> kCommand{
    "velmira",
    kOptions,
    {},
    kGroups,
    "Uso: velmira [--model MODELLO] [--tz FUSO] [OPZIONI DI QT]\n"
    "     velmira --dial [OPZIONI DELLA MERIDIANA] [OPZIONI DI QT]",
    "Mostra dal vivo l'ora del giorno nei sette sistemi orari della gnomonica per\n"
    "il luogo e il giorno scelti nella finestra. Ogni opzione si dà una volta sola,\n"
    "con il valore dopo il nome o dopo «=»: --model ephemeris, --model=ephemeris.",
    "Stato di uscita: 0 alla fine del programma; 2, prima che si apra una finestra,\n"
    "per un argomento sconosciuto, ripetuto o senza valore, o un fuso sconosciuto.",
};

}  // namespace

Outcome<WindowOptions, std::string> ParseWindowArguments(std::span<const std::string_view> args) {
    const options::Reading<W> reading = options::Read(kCommand, args);
    WindowOptions options;
    const options::Values<W>& values = reading.values;
    if (reading.stop == W::Dial) {
        if (values.Has(W::Model) || values.Has(W::Tz)) {
            return std::string("--dial: --model e --tz della meridiana vanno dopo --dial (velmira --dial --help)");
        }
        options.DialFrom = reading.stopAt + 1;
        options.QtArguments = reading.passed;
        return options;
    }
    if (reading.stop) {
        options.Help = true;
        return options;
    }
    if (!reading.refusal.empty()) return reading.refusal;
    options.Precise = values.WordOf(W::Model) == std::size_t{1};
    if (values.Has(W::Tz)) options.Zone.emplace(values.Text(W::Tz));
    if (options.Zone && !options.Precise) {
        return std::string(
            "--tz: vale solo con --model ephemeris (il modello della tabella legge l'orologio così "
            "com'è)");
    }
    options.QtArguments = reading.passed;
    return options;
}

std::vector<const options::Declaration*> QtOptionDeclarations() {
    std::vector<const options::Declaration*> qt;
    for (const Option& option : kOptions) {
        if (option.is.group == kQt) qt.push_back(&option.is);
    }
    return qt;
}

std::string WindowHelpText() { return options::Help(kCommand); }

std::string UnknownWindowZoneMessage(std::string_view zone) {
    return "--tz: " + options::Quoted(zone) +
           " non è un fuso orario della banca dati IANA del sistema (per esempio "
           "Europe/Rome)";
}

}  // namespace velmira
