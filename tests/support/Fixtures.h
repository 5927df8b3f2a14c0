#pragma once
// Test doubles shared by the core tests: a saved inputs file in memory with
// switchable failures, and a form loaded on an in-memory window.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/Error.h"
#include "shell/MainForm.h"
#include "shell/MemoryWindow.h"
#include "storage/SavedInputs.h"

namespace velmira::testing {

class MemoryFile : public SavedInputsFile {
public:
    std::optional<std::string> content;  // nullopt: no file
    bool readFails = false;
    bool createFails = false;
    bool replaceFails = false;
    int replaces = 0;

    ReadResult Read() override {
        if (readFails) return {ReadStatus::Failed, {}};
        if (!content) return {ReadStatus::NotFound, {}};
        return {ReadStatus::Ok, *content};
    }
    bool CreateEmpty() override {
        if (createFails) return false;
        content = std::string();
        return true;
    }
    void Replace(std::string_view bytes) override {
        ++replaces;
        if (replaceFails) throw SaveError("Impossibile salvare i dati in «Velmira.txt»: spazio esaurito sul disco.");
        content = std::string(bytes);
    }
};

// A main window loaded by its form, with the two texts typed and a day chosen.
struct Form {
    FixedClock clock{"12:00:00"};
    MemoryFile file;
    MemoryWindow window;
    MainForm form{clock, file};

    Form() { form.Load(window); }

    // Types the two texts, chooses the day ("" for none) and presses AVVIA.
    void Start(std::string_view latitude, std::string_view longitudeDiff, std::string_view day) {
        window.SetText(TextBox::Text1, latitude);
        window.SetText(TextBox::Text2, longitudeDiff);
        if (day.empty()) {
            window.ClearSelection();
        } else if (!window.SelectDate(day)) {
            throw std::invalid_argument("no such day in the list");
        }
        form.Start();
    }

    void TickAt(std::string_view time) {
        clock.text = std::string(time);
        form.Tick();
    }

    const std::string& Shown(Caption label) const { return window.CaptionOf(label); }
};

}  // namespace velmira::testing
