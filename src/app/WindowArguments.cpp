#include "app/WindowArguments.h"

namespace velmira {

Outcome<WindowOptions, std::string> ParseWindowArguments(std::span<const std::string_view> args) {
    WindowOptions options;
    bool tableNamed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg != "--model" && arg != "--tz") continue;
        if (i + 1 >= args.size()) return std::string(arg) + ": manca il valore";
        const std::string_view value = args[++i];
        if (arg == "--tz") {
            options.Zone = std::string(value);
        } else if (value == "ephemeris") {
            options.Precise = true;
        } else if (value == "table") {
            tableNamed = true;
        } else {
            return "--model: «" + std::string(value) + "» non è un modello (table o ephemeris)";
        }
    }
    if (options.Precise && tableNamed) return std::string("--model: indicare un solo modello");
    if (options.Zone && !options.Precise) {
        return std::string(
            "--tz: vale solo con --model ephemeris (il modello della tabella legge l'orologio così "
            "com'è)");
    }
    return options;
}

std::string UnknownWindowZoneMessage(std::string_view zone) {
    return "--tz: «" + std::string(zone) +
           "» non è un fuso orario della banca dati IANA del sistema (per esempio "
           "Europe/Rome)";
}

}  // namespace velmira
