#pragma once
// The desktop program's own arguments, once Qt has taken its own:
//   --model table       the window's table and formulas (the default)
//   --model ephemeris   the window on the precise model
//   --tz ZONE           with --model ephemeris, the zone whose clocks it reads
// Any other argument is passed over, as it always was. The messages about
// them live here.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Outcome.h"

namespace velmira {

struct WindowOptions {
    bool Precise = false;
    std::optional<std::string> Zone;  // --tz; without it, the computer's zone
};

// Given the arguments after the program's name, the options, or the one
// line that says what is wrong (without the program's name).
Outcome<WindowOptions, std::string> ParseWindowArguments(std::span<const std::string_view> args);

// The line for a --tz that the database has not.
std::string UnknownWindowZoneMessage(std::string_view zone);

}  // namespace velmira
