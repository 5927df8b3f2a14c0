#pragma once
// The desktop program's command line, read before Qt is started, in the
// grammar of every command of Velmira (options/Grammar.h):
//   --model table       the window's table and formulas (the default)
//   --model ephemeris   the window on the precise model
//   --tz ZONE           with --model ephemeris, the zone whose clocks it reads
//   --help              the usage, and nothing else
//   --dial ...          the dial's window instead; the arguments after it
//                       are velmira-cli dial's options (src/design reads them)
// and Qt's own options (-platform NAME and the others that Qt documents),
// which are handed to Qt as given. Anything else is refused. The messages
// about them live here.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "options/Grammar.h"

namespace velmira {

struct WindowOptions {
    bool Help = false;  // --help: print WindowHelpText() and end
    bool Precise = false;
    std::optional<std::string> Zone;  // --tz; without it, the computer's zone
    // The places among the arguments of those that are Qt's, in their order:
    // what Qt is to be given.
    std::vector<std::size_t> QtArguments;
    // --dial: the place of the first argument after it; what follows is
    // read as the dial's options, with Qt's beside them.
    std::optional<std::size_t> DialFrom;
};

// Given the arguments after the program's name, the options, or the one
// line that says what is wrong (without the program's name).
Outcome<WindowOptions, std::string> ParseWindowArguments(std::span<const std::string_view> args);

// Qt's options as the window declares them, for reading them beside the
// dial's after --dial.
std::vector<const options::Declaration*> QtOptionDeclarations();

// What velmira --help prints.
std::string WindowHelpText();

// The line for a --tz that the database has not.
std::string UnknownWindowZoneMessage(std::string_view zone);

}  // namespace velmira
