#pragma once
// The main window, Form1, made of Qt widgets. It is the window port that
// MainForm's handlers write to, and it forwards every event of its controls
// to the handler that MainForm runs for it.
//
// One widget lives from one load to the next close: closing it with its
// close box unloads the form and deletes the widget (its timer with it);
// the MainForm object, and with it SolarState, stays.
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/Display.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"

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
    // Form1's client size in twips (15 to a pixel at 96 dots per inch).
    static constexpr int kClientWidthTwips = 11895;
    static constexpr int kClientHeightTwips = 8415;

    // form runs the handlers; endProgram ends the program at once ("ESCI").
    // The whole form shrinks, in proportion, where it and a window frame
    // would not fit the room (a screen's available geometry).
    QtMainWindow(MainForm& form, std::function<void()> endProgram, QRect room = {});
    ~QtMainWindow() override;

    QtMainWindow(const QtMainWindow&) = delete;
    QtMainWindow& operator=(const QtMainWindow&) = delete;

    // Runs the form's load sequence on this window's fresh controls.
    void Load();

    // MainWindow
    void ShowSavedTexts(std::string_view latitude, std::string_view longitudeDiff) override;
    void ShowDateList(std::span<const std::string_view> labels) override;
    void ChooseDate(std::string_view label) override;
    TypedInputs ReadInputs() const override;
    void ShowDay(const DayCaptions& captions) override;
    void ShowMoment(const MomentCaptions& captions) override;
    void SetLiveTimer(bool on) override;
    void ShowTitle(std::string_view title) override;
    void ReportError(std::string_view message) override;

    // Writes one value display's caption; the same text again changes nothing.
    void SetCaption(Display display, std::string_view text);
    // A text box's text for the core, as typed (line breaks CR LF), and set from the core.
    enum class TextBox { Text1, Text2 };
    std::string BoxText(TextBox box) const;
    void SetBoxText(TextBox box, std::string_view text);
    // The selected entry of List1, empty when none.
    std::string SelectedDate() const;

    bool LiveTimerOn() const;
    // 1, or the factor by which the form was shrunk to fit its room.
    double Scale() const { return scale_; }

signals:
    // A value label's text actually changed (the same text again is no change).
    void captionChanged(velmira::Display display, const QString& text);
    // The user closed the window; the widget deletes itself right after.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FollowListFocus(bool focused);
    void WireEvents();
    void QueueNextError();
    void ShowNextError();
    void Unload();

    MainForm& form_;
    std::function<void()> endProgram_;
    double scale_ = 1.0;
    bool loaded_ = false;
    bool ending_ = false;  // "ESCI" pressed: nothing more is handled

    std::array<QLabel*, kDisplayCount> captions_{};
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
