#pragma once
// The saved inputs file on a POSIX file system, replaced atomically: the new
// content goes to a temporary file in the same folder, is flushed to disk,
// and is renamed over the old file.
//
// A symbolic link in the file's place is kept: what is replaced is the file
// it points to (links followed to the end), with the temporary file in that
// file's own folder. A link that points to nothing has its target created
// there, by the load and by the save alike, when that folder exists. An
// existing file keeps its owner, group and permissions, less set-user-ID and
// set-group-ID; a new one gets 0666 less the umask.
//
// The temporary file is hidden and named for the program, beside the file it
// replaces: ".Velmira.txt.velmira-tmp-" and six letters or digits. A save
// removes those that earlier saves killed before their rename left behind,
// known by that exact name and by holding nothing but the start of what a
// save of that file writes (a saved line, for Velmira.txt); no other file is
// ever removed.
//
// Only a regular file is read or replaced. A FIFO, a device, a socket or a
// folder in the file's place reads as a file that cannot be read (the load
// never blocks on it) and makes the save fail with a message.
#include <string>
#include <sys/types.h>

#include "app/SavedInputs.h"
#include "platform/SystemClock.h"

namespace velmira {

// The per-user location: $XDG_CONFIG_HOME/velmira/Velmira.txt, by default
// ~/.config/velmira/Velmira.txt. Arguments are the environment's values
// (null when unset).
std::string SavedInputsPath(const char* xdgConfigHome, const char* home);
// The dial's window's inputs, in a file of their own beside it:
// $XDG_CONFIG_HOME/velmira/Meridiana.txt.
std::string DialInputsPath(const char* xdgConfigHome, const char* home);

class PosixSavedInputsFile : public SavedInputsFile {
public:
    // The system calls that can fail during a save, replaceable so that
    // tests can make each of them fail; and the clock, the program's one,
    // that judges the age of a leftover temporary file, replaceable so that
    // tests can hand the time in.
    struct Calls {
        ssize_t (*write)(int fd, const void* data, size_t size);
        int (*fsync)(int fd);
        int (*rename)(const char* from, const char* to);
        ClockReading (*readClock)() = ReadSystemClock;
    };
    static Calls SystemCalls();

    // `ownContent`: what the file's saves write, or the start of it, by
    // which a temporary file left behind is known as this program's own
    // (IsStartOfSavedLine for Velmira.txt).
    explicit PosixSavedInputsFile(std::string path, Calls calls = SystemCalls(),
                                  bool (*ownContent)(std::string_view) = IsStartOfSavedLine);

    ReadResult Read() override;
    bool CreateEmpty() override;
    std::optional<FileFault> Replace(std::string_view bytes) override;
    std::string Location() const override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    Calls calls_;
    bool (*ownContent_)(std::string_view);
};

}  // namespace velmira
