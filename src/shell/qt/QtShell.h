#pragma once
// The desktop program's windows: the backdrop Form2, shown first, and the
// main window Form1, loaded on demand by the backdrop. The shell decides
// when the program ends: on "ESCI", or when no window is left open.
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "shell/MainForm.h"
#include "shell/Window.h"
#include "shell/qt/Backdrop.h"
#include "shell/qt/QtMainWindow.h"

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
    // front as the active window. An open window is only brought to the front.
    void ShowMainWindow();

    // The open main window, null when it is not loaded.
    QtMainWindow* MainWindowWidget() const { return form1_; }
    Backdrop* BackdropWidget() const { return backdrop_.get(); }

signals:
    // A value label of the main window changed its text.
    void captionChanged(velmira::Caption label, const QString& text);

private:
    void EndProgram();
    void EndWhenNoWindowIsLeft();

    MainForm& form_;
    std::function<void()> endProgram_;
    std::unique_ptr<Backdrop> backdrop_;
    bool backdropOpen_ = false;
    QPointer<QtMainWindow> form1_;
    // Every main window made, the closed ones until they have deleted themselves.
    QList<QPointer<QtMainWindow>> windows_;
    bool ending_ = false;
};

}  // namespace velmira
