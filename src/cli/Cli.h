#pragma once
// velmira-cli as a function: arguments in; the rows written to standard
// output as they are computed, the messages to standard error, and the exit
// status out.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Exit.h"
#include "cli/Output.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

// `now` is asked for the date and the time of day, once, and only when
// they are needed (--now, or --tz with --day). Nothing goes to `out` when
// an argument cannot be used; when the reader of `out` goes away, the run
// ends there with status 0.
int Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err);

struct RunOutput {
    int status = kExitOk;
    std::string out;
    std::string err;
};

// The same, with both outputs kept in memory.
RunOutput Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now);

std::string HelpText();

std::string VersionText();

}  // namespace velmira::cli
