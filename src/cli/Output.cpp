#include "cli/Output.h"

namespace velmira::cli {

bool OutputBuffer::Flush() {
    if (status_ == Sink::Status::Ok && !text_.empty()) status_ = sink_.Write(text_);
    text_.clear();
    return status_ == Sink::Status::Ok;
}

}  // namespace velmira::cli
