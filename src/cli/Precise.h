#pragma once
// The ephemeris model on the command line: the window's displays for a real
// date, a place given by latitude and longitude and a zone of the IANA
// database, from the precise model, with the captions the window's text
// builders make of the same kind of numbers.
#include <functional>
#include <variant>

#include "cli/Exit.h"
#include "cli/Options.h"
#include "cli/TableWriter.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

// The plan and the rows of a run with --model ephemeris; `now` is read
// once, for --now. The refusal when the run cannot start.
std::variant<Refusal, ModelRun> PlanEphemerisModel(const Options& options, const std::function<LocalNow()>& now);

}  // namespace velmira::cli
