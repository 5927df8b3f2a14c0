#pragma once
// The desktop program's command line, read before Qt is started, in the
// grammar of every command of Velmira (options/Grammar.h):
//   --model table       the window's table and formulas (the default)
//   --model ephemeris   the window on the precise model
//   --tz ZONE           with --model ephemeris, the zone whose clocks it reads
//   --help              the usage, and nothing else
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

namespace velmira {

struct WindowOptions {
    bool Help = false;  // --help: print WindowHelpText() and end
    bool Precise = false;
    std::optional<std::string> Zone;  // --tz; without it, the computer's zone
    // The places among the arguments of those that are Qt's, in their order:
    // what Qt is to be given.
    std::vector<std::size_t> QtArguments;
};

// Given the arguments after the program's name, the options, or the one
// line that says what is wrong (without the program's name).
Outcome<WindowOptions, std::string> ParseWindowArguments(std::span<const std::string_view> args);

// What velmira --help prints.
std::string WindowHelpText();

// The line for a --tz that the database has not.
std::string UnknownWindowZoneMessage(std::string_view zone);

}  // namespace velmira
