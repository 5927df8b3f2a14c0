#pragma once
// How a run of velmira-cli ends: its exit status and its one-line messages
// on standard error.
#include <string>
#include <string_view>

#include "cli/Output.h"

namespace velmira::cli {

inline constexpr std::string_view kProgram = "velmira-cli";

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // an error of the computation, or an output that cannot be written
inline constexpr int kExitBadInput = 2;  // an argument that cannot be used

// One line "velmira-cli: message" on standard error.
void Message(Sink& err, std::string_view message);
// The message, and `status` to end the run with.
int Refused(Sink& err, int status, std::string_view message);
// How a run ends once standard output has been written to.
int Written(Sink::Status status, const Sink& out, Sink& err);
// The line for standard error when standard output could not be written,
// with the system's reason for `error` (an errno value; 0 for none known).
std::string OutputFailedMessage(int error);

// Why a run does not start: the status and the message.
struct Refusal {
    int status = kExitBadInput;
    std::string message;
};

}  // namespace velmira::cli
