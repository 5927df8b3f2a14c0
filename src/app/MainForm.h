#pragma once
// The object of the main window, Form1: it owns SolarState, outlives the
// window it drives (closing the window keeps it; the next load finds the
// record as it was left), and runs every handler of the window's events in
// the window's own terms. The computation is the core's: a press and a
// moment are functions of the record and the inputs.
//
// No handler lets an error escape: an error switches the live timer off
// first and is reported through the window; the program keeps running.
#include "app/Clock.h"
#include "app/MainWindow.h"
#include "app/PreciseMode.h"
#include "app/SavedInputs.h"
#include "app/SolarState.h"

namespace velmira {

class MainForm {
public:
    MainForm(Clock& clock, SavedInputsFile& savedInputs) : clock_(clock), savedInputs_(savedInputs) {}
    // The window on the precise model: its load, AVVIA and ticks are the
    // mode's; the rest, and the saved inputs file, as ever.
    MainForm(Clock& clock, SavedInputsFile& savedInputs, PreciseMode& precise)
        : clock_(clock), savedInputs_(savedInputs), precise_(&precise) {}

    // Load sequence of a freshly created window: saved inputs into Text1 and
    // Text2, the date list, the live timer off. Every step that fails is
    // skipped silently, but for a saved file too long for the boxes, which
    // the window reports once the load is over.
    void Load(MainWindow& window);
    // The window was closed; its controls are gone, the record stays.
    void Unload();
    bool Loaded() const { return window_ != nullptr; }

    void Start();       // Command1 "AVVIA"
    void Stop();        // Command2 "STOP"
    void InputEvent();  // change or click of Text1/Text2, selection in List1
    void Tick();        // Timer1: reads the clock once and runs the live display

    const SolarState& State() const { return state_; }
    // The latitude of the last good press as the computation used it:
    // mirrored and bounded to 1e-9.
    double Latitude() const { return latitude_; }

private:
    template <class Handler>
    void Handle(Handler&& handler);
    void Fail(MainWindow& window, Input input);

    Clock& clock_;
    SavedInputsFile& savedInputs_;
    MainWindow* window_ = nullptr;
    PreciseMode* precise_ = nullptr;
    SolarState state_;
    double latitude_ = 0;
};

}  // namespace velmira
