#pragma once
// The main window, Form1, made of Qt widgets. It is the MainWindow that
// MainForm's handlers write to, and it forwards every event of its controls
// to the handler that MainForm runs for it.
//
// One widget lives from one load to the next close: closing it with its
// close box unloads the form and deletes the widget (its timer with it);
// the MainForm object, and with it SolarState, stays.
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "shell/MainForm.h"
#include "shell/Window.h"

class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;
class QTextEdit;
class QTimer;

namespace velmira {

class QtMainWindow : public QWidget, public MainWindow {
    Q_OBJECT

public:
    // Form1's caption and client size in logical pixels (15 twips each).
    static constexpr const char* kTitle = "CALCOLO DEL TEMPO NEI DIVERSI SISTEMI ORARI";
    static constexpr int kClientWidth = 793;
    static constexpr int kClientHeight = 561;

    // form runs the handlers; endProgram ends the program at once ("ESCI").
    QtMainWindow(MainForm& form, std::function<void()> endProgram);
    ~QtMainWindow() override;

    QtMainWindow(const QtMainWindow&) = delete;
    QtMainWindow& operator=(const QtMainWindow&) = delete;

    // Runs the form's load sequence on this window's fresh controls.
    void Load();

    // MainWindow
    void SetCaption(Caption label, std::string_view text) override;
    std::string Text(TextBox box) const override;
    void SetText(TextBox box, std::string_view text) override;
    void AppendDate(std::string_view label) override;
    std::string SelectedDate() const override;
    void SetLiveTimer(bool on) override;
    void ReportError(std::string_view message) override;

    bool LiveTimerOn() const;

signals:
    // A value label's text actually changed (the same text again is no change).
    void captionChanged(velmira::Caption label, const QString& text);
    // The user closed the window; the widget deletes itself right after.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void WireEvents();
    void QueueNextError();
    void ShowNextError();
    void Unload();

    MainForm& form_;
    std::function<void()> endProgram_;
    bool loaded_ = false;
    bool ending_ = false;  // "ESCI" pressed: nothing more is handled

    std::array<QLabel*, kCaptionCount> captions_{};
    QTextEdit* text1_ = nullptr;
    QTextEdit* text2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QTimer* timer1_ = nullptr;

    // Errors wait here until the handler that reported them has returned;
    // one box is shown at a time.
    QStringList pendingErrors_;
    QPointer<QMessageBox> errorBox_;
    bool errorShowQueued_ = false;
};

}  // namespace velmira
