#include "shell/MainForm.h"

#include <exception>
#include <new>

#include "calendar/DateList.h"
#include "day/StartCommand.h"
#include "live/Tick.h"
#include "shell/Error.h"

namespace velmira {

template <class Handler>
void MainForm::Handle(Handler&& handler) {
    if (window_ == nullptr) return;
    MainWindow& window = *window_;
    try {
        handler(window);
    } catch (const Error& e) {
        window.SetLiveTimer(false);
        window.ReportError(e.what());
    } catch (const std::bad_alloc&) {
        window.SetLiveTimer(false);
        window.ReportError("Memoria insufficiente per completare l'operazione.");
    } catch (const std::exception& e) {
        window.SetLiveTimer(false);
        window.ReportError(std::string("Errore imprevisto: ") + e.what());
    }
}

void MainForm::Load(MainWindow& window) {
    window_ = &window;
    // Error-tolerant: a step that fails is abandoned and the next one runs.
    try {
        const SavedTexts texts = ReadSavedInputs(savedInputs_);
        window.SetText(TextBox::Text1, texts.Text1);
        window.SetText(TextBox::Text2, texts.Text2);
    } catch (...) {
    }
    try {
        FillDateList(window);
    } catch (...) {
    }
    SetAngleConstants(state_);
    window.SetLiveTimer(false);
}

void MainForm::Unload() { window_ = nullptr; }

void MainForm::Start() {
    Handle([this](MainWindow& window) { StartCommand(state_, window, savedInputs_); });
}

void MainForm::Stop() {
    Handle([](MainWindow& window) { window.SetLiveTimer(false); });
}

void MainForm::InputEvent() {
    Handle([](MainWindow& window) { window.SetLiveTimer(false); });
}

void MainForm::Tick() {
    Handle([this](MainWindow& window) { velmira::Tick(state_, window, clock_.TimeOfDayText()); });
}

}  // namespace velmira
