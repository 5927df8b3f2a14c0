#pragma once
// The saved inputs file: the texts of the two boxes kept between runs as
// one line: "text1","text2" CR LF, UTF-8. A double quote inside a text is
// written twice (as in CSV), so a text without one is written as it stands.
// The reader also takes a file edited by hand: a byte order mark and blank
// lines before the data line are passed over, and fields without quotes are
// read up to the next comma or line end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmira {

// The most a box's text may hold, in bytes as the box's text reaches the
// core (UTF-8, a line break as CR LF), whether typed, pasted, saved or
// loaded. A box holds one number; this is far beyond any that is typed,
// and still laid out, saved and read in a few milliseconds
// (bench_text_boxes), where a text of megabytes held the window for minutes.
inline constexpr std::size_t kBoxTextLimit = 64 * 1024;
// The longest line the writer writes: two texts at the limit, every byte a
// double quote written twice, their quotes, the comma and CR LF. A longer
// file is no file of two boxes' texts and is not read.
inline constexpr std::size_t kSavedFileLimit = 2 * (2 * kBoxTextLimit + 2) + 3;

// The two texts as typed: the latitude's box and the longitude difference's.
struct SavedTexts {
    std::string Latitude;
    std::string LongitudeDiff;
};

// Why a save failed: the system's error (an errno value), or a file in the
// way that is not a regular file.
struct FileFault {
    enum class Kind { System, NotRegularFile };
    Kind kind = Kind::System;
    int error = 0;
};

// The file as the saved inputs need it; the platform layer provides the real one.
class SavedInputsFile {
public:
    // TooLarge: longer than kSavedFileLimit; nothing of it is read.
    enum class ReadStatus { Ok, NotFound, Failed, TooLarge };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
    };

    virtual ~SavedInputsFile() = default;
    virtual ReadResult Read() = 0;
    // Creates the file with zero length (and its folder); false when it cannot.
    virtual bool CreateEmpty() = 0;
    // Replaces the whole file with these bytes, atomically: on failure the
    // previous file is left whole and the fault says why.
    virtual std::optional<FileFault> Replace(std::string_view bytes) = 0;
    // Where the file is, as a message names it.
    virtual std::string Location() const = 0;
};

// The one line WriteSavedInputs writes.
std::string EncodeSavedInputs(std::string_view text1, std::string_view text2);
// The first two fields of a file, by the reader's field rules: a field in
// double quotes runs to the next quote that is not doubled.
SavedTexts DecodeSavedInputs(std::string_view bytes);
// Whether the bytes are a line that EncodeSavedInputs writes, or the start
// of one (empty included): what a save killed in the middle of its write
// leaves in its temporary file.
bool IsStartOfSavedLine(std::string_view bytes);

// What the load found: the two texts, and, when the file holds more than
// two boxes may, the message for the user (the texts are then empty and the
// file is left as it is).
struct LoadedInputs : SavedTexts {
    std::optional<std::string> Refusal;
};

// Load step: the two texts for Text1 and Text2. Never fails: a missing file
// is created empty, any other failure gives two empty texts.
LoadedInputs ReadSavedInputs(SavedInputsFile& file);
// Start command step: rewrites the file. On failure, the message for the
// user; a text longer than kBoxTextLimit is not written.
std::optional<std::string> WriteSavedInputs(SavedInputsFile& file, std::string_view text1, std::string_view text2);

}  // namespace velmira
