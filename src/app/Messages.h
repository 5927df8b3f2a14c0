#pragma once
// Every message of the program that a user reads, in Italian, in one place.
// (The command line's messages about its own arguments live with it.)
#include <string>
#include <string_view>

#include "core/Outcome.h"

namespace velmira {

struct FileFault;

namespace messages {

// An input whose number, or a result computed from it, is out of range;
// names the input by the caption of its box.
std::string_view InputOutOfRange(Input input);

// The saved inputs file at `location` could not be written.
std::string SaveFailed(std::string_view location, const FileFault& fault);

// An export of the dial's window: written to `location`, or not, and why.
std::string Exported(std::string_view location);
std::string ExportFailed(std::string_view location, const FileFault& fault);

// The saved inputs file at `location` holds more than two boxes may: it
// is not read, and left as it is until a save replaces it.
std::string SavedFileTooLong(std::string_view location);
// A text of a box beyond the limit was not saved (the file is as it was).
std::string SaveTooLong(std::string_view location);
// A text pasted or dropped into a box would make it longer than the limit:
// it is not inserted.
std::string PasteTooLong();

// The system's reason for an errno value.
std::string DescribeFileError(int error);

// AVVIA of the window on the precise model with no day chosen in DATA.
std::string_view NoDayChosen();

// An error that no step expected: memory, or anything else.
std::string_view OutOfMemory();
std::string Unexpected(std::string_view what);
// The same, for a line of the program's log: "errore imprevisto".
std::string_view UnexpectedInLog();

// The title of the message box of an error.
std::string_view ErrorBoxTitle();

}  // namespace messages
}  // namespace velmira
