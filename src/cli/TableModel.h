#pragma once
// The table model's rows: the window's table and formulas, through the
// core as the window's handlers call it.
#include <functional>
#include <variant>

#include "cli/Exit.h"
#include "cli/Options.h"
#include "cli/TableWriter.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

// The plan and the rows of a run with the table model; `now` is read once,
// for --now and for the zone's offset of a --day. The refusal when the
// run cannot start.
std::variant<Refusal, ModelRun> PlanTableModel(Options& options, const std::function<LocalNow()>& now);

}  // namespace velmira::cli
