#pragma once
// Loading the dial's drawing module (cli/DialDrawing.h). It is looked for
// only at fixed places beside the program's own file, never through the
// environment or the current folder.
#include <string>

#include "cli/DialDrawing.h"

namespace velmira::cli {

struct DialDrawingLoad {
    const DialDrawing* drawing = nullptr;  // none when the module could not be used
    std::string message;                   // then why, naming the module's file
};

// The module at `path`, a full path, bound at once (RTLD_NOW) and kept to
// itself (RTLD_LOCAL); it stays loaded to the end of the process.
DialDrawingLoad LoadDialDrawing(const std::string& path);

// The module of this program, loaded on the first call: in the build tree
// it stands next to the executable; installed, in the package's private
// folder, found from the executable's folder by the path between the two.
const DialDrawingLoad& ProgramDialDrawing();

}  // namespace velmira::cli
