#pragma once
// The dial's window (velmira --dial), made of Qt widgets: the inputs,
// each in its box with the refusal beside it; the dial painted (DialView);
// the moment, live or chosen by sliders and typed values; the readout; the
// export. What it does is the session's (dialwindow/DialSession.h); this
// class only shows it and wires the controls to it.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "dialwindow/DialSession.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStyle;
class QVBoxLayout;

namespace velmira {

class DialView;

// The computer's clock, read once (platform/SystemClock.h), as the dial's
// window takes it.
dialwindow::ClockNow ReadDialClock();

class QtDialWindow : public QWidget {
    Q_OBJECT

public:
    // `now` reads the computer's clock (once a call); `room`, the screen's
    // free area the window must fit.
    QtDialWindow(dialwindow::DialSession& session, const dialwindow::DialInputs& inputs,
                 std::function<dialwindow::ClockNow()> now, QRect room = {});
    ~QtDialWindow() override;

    // A note under the readout (the start's, a save's failure, an export).
    void ShowNote(const QString& note);

    // For tests: the readout as shown, the view, the box of an option.
    QString ReadoutText() const;
    DialView* View() const { return view_; }
    QWidget* BoxOf(std::string_view option) const;
    QLabel* RefusalOf(std::string_view option) const;
    // Reads the clock and shows its moment (the live timer's work).
    void Tick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        QWidget* box = nullptr;  // QLineEdit or QComboBox
        QLabel* refusal = nullptr;
    };

    void Build();
    QWidget* BuildInputs();
    QWidget* BuildMoment();
    void AddBox(QVBoxLayout* group, dialwindow::Box box);
    QWidget* Group(const char* title, QVBoxLayout*& layout);
    void ShowInputs();
    void Changed(std::string_view option);
    void ShowApplied(const dialwindow::Applied& applied);
    void ShowReading(const dialwindow::Reading& reading);
    void ShowMomentControls(const dialwindow::ClockMoment& at);
    void ChooseFromControls(bool fromSliders);
    void Export();
    void ScheduleTick();
    void Speak(const QString& text);

    dialwindow::DialSession& session_;
    dialwindow::DialInputs typed_;
    std::function<dialwindow::ClockNow()> now_;
    QStyle* fusion_ = nullptr;

    std::map<std::string, Row, std::less<>> rows_;
    std::array<QCheckBox*, dial::kFamilies> families_{};
    QLabel* familiesRefusal_ = nullptr;
    QRadioButton* byDiff_ = nullptr;
    QRadioButton* byZone_ = nullptr;
    DialView* view_ = nullptr;
    QLabel* scale_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLabel* momentRefusal_ = nullptr;
    QSlider* daySlider_ = nullptr;
    QSlider* yearSlider_ = nullptr;
    QPushButton* live_ = nullptr;
    QLabel* readout_ = nullptr;
    QLabel* note_ = nullptr;
    QComboBox* exportFormat_ = nullptr;
    QPushButton* export_ = nullptr;
    QPointer<QFileDialog> exportDialog_;

    QTimer tick_;
    int shownGeneration_ = -1;
    int shownToday_ = -1;
    // The readout is spoken (its accessible name set) at most once a second.
    QTimer speak_;
    QElapsedTimer spoken_;
    QString toSpeak_;
    bool showing_ = false;  // the controls are being set from the session: their signals change nothing
};

}  // namespace velmira
