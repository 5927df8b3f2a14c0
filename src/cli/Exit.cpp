#include "cli/Exit.h"

#include "app/Messages.h"

namespace velmira::cli {
void Message(Sink& err, std::string_view message) {
    std::string line;
    line.append(kProgram).append(": ").append(message).append("\n");
    err.Write(line);
}

int Refused(Sink& err, int status, std::string_view message) {
    Message(err, message);
    return status;
}

int Written(Sink::Status status, const Sink& out, Sink& err) {
    if (status == Sink::Status::Failed) {
        err.Write(OutputFailedMessage(out.Error()));
        return kExitFailed;
    }
    return kExitOk;  // written, or the reader has gone: nothing more to say
}

std::string OutputFailedMessage(int error) {
    std::string message = std::string(kProgram) + ": impossibile scrivere sullo standard output";
    if (error != 0) message += ": " + messages::DescribeFileError(error);
    return message + "\n";
}

}  // namespace velmira::cli
