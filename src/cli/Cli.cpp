#include "cli/Cli.h"

#include <variant>

#include "cli/Dial.h"
#include "design/DialOptions.h"
#include "cli/Options.h"
#include "cli/Precise.h"
#include "cli/TableModel.h"
#include "cli/TableWriter.h"

#ifndef VELMIRA_VERSION
#error "VELMIRA_VERSION must be defined by the build"
#endif

namespace velmira::cli {

std::string HelpText() { return TableHelpText() + design::DialHelpSummary(); }

std::string VersionText() { return std::string(kProgram) + " " + VELMIRA_VERSION + "\n"; }

int Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    if (!args.empty() && args[0] == "dial") return RunDial(args.subspan(1), now, out, err);
    ParseResult parsed = ParseArguments(args);
    switch (parsed.kind) {
        case ParseResult::Kind::Help: return Written(out.Write(HelpText()), out, err);
        case ParseResult::Kind::Version: return Written(out.Write(VersionText()), out, err);
        case ParseResult::Kind::Invalid: return Refused(err, kExitBadInput, parsed.message);
        case ParseResult::Kind::Run: break;
    }
    Options& options = parsed.options;
    auto planned = options.model == Model::Ephemeris ? PlanEphemerisModel(options, now) : PlanTableModel(options, now);
    if (const auto* refusal = std::get_if<Refusal>(&planned)) return Refused(err, refusal->status, refusal->message);
    ModelRun& run = std::get<ModelRun>(planned);
    return WriteTable(run.plan, *run.source, out, err);
}

RunOutput Run(std::span<const std::string_view> args, const std::function<LocalNow()>& now) {
    StringSink out, err;
    RunOutput result;
    result.status = Run(args, now, out, err);
    result.out = std::move(out.text);
    result.err = std::move(err.text);
    return result;
}

}  // namespace velmira::cli
