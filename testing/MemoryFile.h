#pragma once
// The saved inputs file in memory, with switchable failures.
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "app/SavedInputs.h"

namespace velmira::testing {

class MemoryFile : public SavedInputsFile {
public:
    std::optional<std::string> content;  // nullopt: no file
    bool readFails = false;
    bool createFails = false;
    bool replaceFails = false;  // as on a full disk
    int replaces = 0;

    ReadResult Read() override {
        if (readFails) return {ReadStatus::Failed, {}};
        if (!content) return {ReadStatus::NotFound, {}};
        if (content->size() > kSavedFileLimit) return {ReadStatus::TooLarge, {}};  // as the real file
        return {ReadStatus::Ok, *content};
    }
    bool CreateEmpty() override {
        if (createFails) return false;
        content = std::string();
        return true;
    }
    std::optional<FileFault> Replace(std::string_view bytes) override {
        ++replaces;
        if (replaceFails) return FileFault{FileFault::Kind::System, ENOSPC};
        content = std::string(bytes);
        return std::nullopt;
    }
    std::string Location() const override { return "Velmira.txt"; }
};

}  // namespace velmira::testing
