#pragma once
// The desktop program's windows: the backdrop Form2, shown first, and the
// main window Form1, loaded on demand by the backdrop. The shell decides
// when the program ends: on "ESCI", or when no window is left that the user
// can reach. Closing the backdrop (Alt+F4) ends the program when the main
// window is closed or minimised; otherwise the main window stays, and the
// program ends when it is closed. Once the backdrop is gone a minimised main
// window is brought back at once, since nothing else could.
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/MainForm.h"
#include "app/Display.h"
#include "gui/Backdrop.h"
#include "gui/QtMainWindow.h"
#include "gui/WaylandActivation.h"

namespace velmira {

// The program's icon, the sundial, at every size it is drawn in.
QIcon ProgramIcon();

class QtShell : public QObject {
    Q_OBJECT

public:
    // endProgram ends the program; by default the application's event loop
    // is left with status 0.
    explicit QtShell(MainForm& form, std::function<void()> endProgram = {});
    ~QtShell() override;

    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    // Loads and shows the backdrop; its first tick shows the main window.
    void Start();

    // Shows Form1: loads a fresh window when none is open (the form's load
    // sequence runs first), centres it on the screen, then brings it in
    // front as the active window (on Wayland the compositor decides, and
    // gives a new window the keyboard). An open window is only brought to
    // the front, out of the minimised state if a window manager put it
    // there.
    void ShowMainWindow();

    // The open main window, null when it is not loaded.
    QtMainWindow* MainWindowWidget() const { return form1_; }
    Backdrop* BackdropWidget() const { return backdrop_.get(); }

signals:
    // A value label of the main window changed its text.
    void captionChanged(velmira::Display display, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After a click on the backdrop: on Wayland the main window asks the
    // compositor for the keyboard, on the click's behalf.
    void HandKeyboardToMainWindow();
    void EndProgram();
    void EndWhenNoWindowIsLeft();

    MainForm& form_;
    std::function<void()> endProgram_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<WaylandActivation> activation_;  // null but on Wayland
    bool backdropOpen_ = false;
    QPointer<QtMainWindow> form1_;
    // Every main window made, the closed ones until they have deleted themselves.
    QList<QPointer<QtMainWindow>> windows_;
    bool ending_ = false;
};

}  // namespace velmira
