#include "gui/QtDialWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "app/Messages.h"
#include "core/ClockText.h"
#include "design/DialOptions.h"
#include "gui/Accessibility.h"
#include "drawing/Looks.h"
#include "gui/DialView.h"
#include "gui/FormLooks.h"
#include "gui/Guarded.h"
#include "gui/LineBreaks.h"
#include "platform/PosixSavedInputsFile.h"
#include "platform/SystemClock.h"

namespace velmira {
namespace {

using dialwindow::Box;

constexpr double kPoints = 10;
const QColor kRefusalInk(170, 0, 0);

QString Text(std::string_view text) { return FromUtf8(text); }
std::string Std(const QString& text) { return text.toUtf8().toStdString(); }

bool IsChoice(Box box) {
    const options::Declaration* d = design::DialDeclaration(dialwindow::LookOf(box).Option);
    return d != nullptr && d->kind == options::Kind::Words;
}

QLabel* RefusalLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kRefusalInk);
    label->setPalette(palette);
    label->hide();
    return label;
}

// The format of an export by its word.
formats::Format FormatOf(const QString& word) {
    const std::string w = Std(word);
    if (w == "pdf") return formats::Format::Pdf;
    if (w == "csv") return formats::Format::Csv;
    if (w == "dxf") return formats::Format::Dxf;
    if (w == "json") return formats::Format::Json;
    return formats::Format::Svg;
}

}  // namespace

dialwindow::ClockNow ReadDialClock() {
    const LocalNow now = ReadLocalNow();
    const ClockFields fields = ReadClockText(now.timeText);
    const int seconds = static_cast<int>(fields.hours) * 3600 + static_cast<int>(fields.minutes) * 60 +
                        static_cast<int>(fields.seconds);
    return {now.date.ok() ? now.date : std::chrono::year{1970} / 1 / 1, seconds, now.utcSeconds.value_or(0)};
}

QtDialWindow::QtDialWindow(dialwindow::DialSession& session, const dialwindow::DialInputs& inputs,
                           std::function<dialwindow::ClockNow()> now, QRect room)
    : QWidget(nullptr), session_(session), typed_(inputs), now_(std::move(now)) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("DialWindow"));
    setWindowTitle(QStringLiteral("MERIDIANA — Velmira"));
    setAccessibleName(QStringLiteral("Meridiana"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Its own colours and face whatever the theme: those of the main window.
    setPalette(looks::FormPalette());
    setAutoFillBackground(true);
    setFont(looks::FormFont(kPoints));
    // Drawn by Qt's own Fusion style, which paints in the palette's colours
    // (some desktop styles paint their controls dark whatever it says).
    fusion_ = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion_ != nullptr) fusion_->setParent(this);
    Build();
    ShowInputs();
    ShowApplied({true, {}, {}, {}, std::nullopt});
    rows_.at("--lat").box->setFocus(Qt::OtherFocusReason);
    // Fits the room, frame included: the panels scroll when it is small.
    // On Wayland the compositor places it, below a panel it does not tell
    // of, and Qt draws its title bar: room for both.
    const int unseen = QGuiApplication::platformName() == QStringLiteral("wayland") ? looks::kFrameRoom.top() : 0;
    const QRect inside = room.isEmpty() ? QRect(0, 0, 1280, 800) : room.marginsRemoved(looks::kFrameRoom);
    resize(std::min(1280, inside.width()), std::min(800, inside.height() - unseen));
    // move() places the frame: the client area goes where PlaceInRoom puts it.
    if (!room.isEmpty()) {
        move(looks::PlaceInRoom(size(), room).topLeft() - QPoint(looks::kFrameRoom.left(), looks::kFrameRoom.top()));
    }
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, [this] { Guarded([this] { Tick(); }); });
    speak_.setSingleShot(true);
    connect(&speak_, &QTimer::timeout, this, [this] { Guarded([this] { Speak(toSpeak_); }); });
    Tick();
}

QtDialWindow::~QtDialWindow() {
    tick_.stop();
    speak_.stop();
    // The controls go after this body: none of their last signals (a box
    // losing the focus as it goes) may reach a handler of this
    // half-destroyed window.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void QtDialWindow::closeEvent(QCloseEvent* event) {
    tick_.stop();
    event->accept();
}

QWidget* QtDialWindow::Group(const char* title, QVBoxLayout*& layout) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    layout = new QVBoxLayout(group);
    layout->setSpacing(2);
    return group;
}

void QtDialWindow::AddBox(QVBoxLayout* group, Box box) {
    const dialwindow::BoxLook& look = dialwindow::LookOf(box);
    auto* caption = new QLabel(Text(look.Caption));
    QWidget* input = nullptr;
    const std::string option(look.Option);
    if (IsChoice(box)) {
        auto* combo = new QComboBox;
        for (const std::string_view word : design::DialDeclaration(look.Option)->words) {
            if (!word.empty()) combo->addItem(Text(dialwindow::WordCaption(word)), Text(word));
        }
        connect(combo, &QComboBox::activated, this, [this, box, combo, option] {
            Guarded([&] {
                if (showing_) return;
                typed_.Set(box, Std(combo->currentData().toString()));
                Changed(option);
            });
        });
        input = combo;
    } else {
        auto* edit = new QLineEdit;
        edit->setPlaceholderText(QStringLiteral("predefinito"));
        connect(edit, &QLineEdit::editingFinished, this, [this, box, edit, option] {
            Guarded([&] {
                if (showing_ || Std(edit->text()) == typed_.Text(box)) return;
                typed_.Set(box, Std(edit->text()));
                Changed(option);
            });
        });
        input = edit;
    }
    input->setAccessibleName(Text(look.Spoken));
    input->setObjectName(Text(option));
    caption->setBuddy(input);
    if (qobject_cast<QLineEdit*>(input) != nullptr) {
        input->setFixedWidth(input->fontMetrics().horizontalAdvance(QStringLiteral("Europe/Rome-00")));
    }
    auto* row = new QHBoxLayout;
    row->addWidget(caption, 1);
    row->addWidget(input, 0);
    group->addLayout(row);
    QLabel* refusal = RefusalLabel(this);
    refusal->setAccessibleName(Text(look.Caption) + QStringLiteral(": rifiutato"));
    group->addWidget(refusal);
    rows_[option] = {input, refusal};
}

QWidget* QtDialWindow::BuildInputs() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    QVBoxLayout* g = nullptr;

    column->addWidget(Group("Luogo", g));
    byDiff_ = new QRadioButton(QStringLiteral("con la differenza di longitudine"));
    byZone_ = new QRadioButton(QStringLiteral("con la longitudine e il fuso"));
    byDiff_->setAccessibleName(QStringLiteral("Luogo dato con la differenza di longitudine"));
    byZone_->setAccessibleName(QStringLiteral("Luogo dato con la longitudine e il fuso orario"));
    auto* ways = new QButtonGroup(panel);
    ways->addButton(byDiff_);
    ways->addButton(byZone_);
    for (QRadioButton* way : {byDiff_, byZone_}) {
        connect(way, &QRadioButton::toggled, this, [this, way](bool on) {
            Guarded([&] {
                if (showing_ || !on) return;
                typed_.SetPlace(way == byZone_ ? dialwindow::PlaceBy::LongitudeAndZone
                                               : dialwindow::PlaceBy::LongitudeDiff);
                ShowInputs();
                Changed(way == byZone_ ? "--lon" : "--lon-diff");
            });
        });
    }
    AddBox(g, Box::Latitude);
    g->addWidget(byDiff_);
    AddBox(g, Box::LongitudeDiff);
    g->addWidget(byZone_);
    AddBox(g, Box::Longitude);
    AddBox(g, Box::Zone);

    column->addWidget(Group("Piano", g));
    for (const Box b : {Box::Declination, Box::Inclination}) AddBox(g, b);
    column->addWidget(Group("Stilo e lastra", g));
    for (const Box b : {Box::Style, Box::Width, Box::Height, Box::FootX, Box::FootY}) AddBox(g, b);

    column->addWidget(Group("Linee", g));
    auto* grid = new QGridLayout;
    for (int f = 0; f < dial::kFamilies; ++f) {
        const auto family = static_cast<dial::Family>(f);
        auto* check = new QCheckBox(Text(dialwindow::FamilyCaption(family)));
        check->setAccessibleName(QStringLiteral("Linee: ") + Text(dialwindow::FamilyCaption(family)));
        connect(check, &QCheckBox::toggled, this, [this, family](bool on) {
            Guarded([&] {
                if (showing_) return;
                typed_.SetFamily(family, on);
                Changed("--lines");
            });
        });
        grid->addWidget(check, f, 0);
        families_.at(static_cast<std::size_t>(f)) = check;
    }
    g->addLayout(grid);
    familiesRefusal_ = RefusalLabel(this);
    familiesRefusal_->setAccessibleName(QStringLiteral("Linee: rifiutato"));
    g->addWidget(familiesRefusal_);
    rows_["--lines"] = {families_[0], familiesRefusal_};
    for (const Box b : {Box::HourStep, Box::Hours, Box::Dates, Box::Horizon}) AddBox(g, b);

    column->addWidget(Group("Modello", g));
    for (const Box b : {Box::Model, Box::Year}) AddBox(g, b);
    column->addWidget(Group("Disegno", g));
    for (const Box b : {Box::Language, Box::TextSize, Box::Paper}) AddBox(g, b);
    column->addStretch(1);
    return panel;
}

QWidget* QtDialWindow::BuildMoment() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    QVBoxLayout* g = nullptr;
    column->addWidget(Group("Istante", g));
    date_ = new QLineEdit;
    time_ = new QLineEdit;
    date_->setAccessibleName(QStringLiteral("Data dell'istante, AAAA-MM-GG"));
    time_->setAccessibleName(QStringLiteral("Ora dell'istante, hh:mm:ss"));
    auto* row = new QHBoxLayout;
    auto* dateCaption = new QLabel(QStringLiteral("Data"));
    auto* timeCaption = new QLabel(QStringLiteral("Ora"));
    dateCaption->setBuddy(date_);
    timeCaption->setBuddy(time_);
    row->addWidget(dateCaption);
    row->addWidget(date_, 2);
    row->addWidget(timeCaption);
    row->addWidget(time_, 1);
    g->addLayout(row);
    momentRefusal_ = RefusalLabel(this);
    g->addWidget(momentRefusal_);
    daySlider_ = new QSlider(Qt::Horizontal);
    daySlider_->setRange(0, 24 * 60 - 1);
    daySlider_->setPageStep(60);
    daySlider_->setAccessibleName(QStringLiteral("Ora del giorno, un minuto a passo"));
    yearSlider_ = new QSlider(Qt::Horizontal);
    yearSlider_->setPageStep(7);
    yearSlider_->setAccessibleName(QStringLiteral("Giorno dell'anno, un giorno a passo"));
    g->addWidget(new QLabel(QStringLiteral("Ora del giorno")));
    g->addWidget(daySlider_);
    g->addWidget(new QLabel(QStringLiteral("Giorno dell'anno")));
    g->addWidget(yearSlider_);
    live_ = new QPushButton(QStringLiteral("ora"));
    live_->setAccessibleName(QStringLiteral("ora: torna all'istante dal vivo"));
    g->addWidget(live_);
    for (QLineEdit* edit : {date_, time_}) {
        connect(edit, &QLineEdit::editingFinished, this, [this] { Guarded([this] { ChooseFromControls(false); }); });
    }
    for (QSlider* slider : {daySlider_, yearSlider_}) {
        connect(slider, &QSlider::valueChanged, this, [this] { Guarded([this] { ChooseFromControls(true); }); });
    }
    connect(live_, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            session_.GoLive();
            momentRefusal_->hide();
            Tick();
        });
    });

    column->addWidget(Group("Lettura", g));
    readout_ = new QLabel;
    readout_->setObjectName(QStringLiteral("Readout"));
    readout_->setTextFormat(Qt::PlainText);
    readout_->setWordWrap(true);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    readout_->setFocusPolicy(Qt::StrongFocus);
    readout_->setAccessibleDescription(QStringLiteral("Lettura dell'ombra e dei sistemi orari"));
    g->addWidget(readout_);

    column->addWidget(Group("Esporta", g));
    AddBox(g, Box::Format);
    exportFormat_ = qobject_cast<QComboBox*>(rows_.at("--format").box);
    export_ = new QPushButton(QStringLiteral("Esporta…"));
    export_->setAccessibleName(QStringLiteral("Esporta la meridiana in un file"));
    g->addWidget(export_);
    connect(export_, &QPushButton::clicked, this, [this] { Guarded([this] { Export(); }); });
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setAccessibleName(QStringLiteral("Nota"));
    column->addWidget(note_);
    column->addStretch(1);
    return panel;
}

void QtDialWindow::Build() {
    // A panel as wide as its contents, scrolled up and down when the
    // window is low.
    const auto scrolled = [](QWidget* panel, int) -> QScrollArea* {
        auto* area = new QScrollArea;
        area->setWidget(panel);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    QScrollArea* inputs = scrolled(BuildInputs(), 0);
    layout->addWidget(inputs, 0);
    auto* middle = new QVBoxLayout;
    view_ = new DialView;
    view_->setAccessibleName(QStringLiteral("Disegno della meridiana con l'ombra del nodo"));
    view_->setAccessibleDescription(
        QStringLiteral("Rotella o + e - per lo zoom, frecce o trascinamento per spostare, 1 per la grandezza "
                       "naturale, 0 per adattare"));
    scale_ = new QLabel;
    scale_->setWordWrap(true);
    auto* fullSize = new QPushButton(QStringLiteral("1:1"));
    fullSize->setAccessibleName(QStringLiteral("1:1: la lastra a grandezza naturale"));
    auto* fit = new QPushButton(QStringLiteral("Adatta"));
    fit->setAccessibleName(QStringLiteral("Adatta: tutto il disegno nella vista"));
    connect(fullSize, &QPushButton::clicked, this, [this] {
        Guarded(
            [this] { view_->SetScale(view_->FullSizeScale(), QPointF(view_->width() / 2.0, view_->height() / 2.0)); });
    });
    connect(fit, &QPushButton::clicked, this, [this] { Guarded([this] { view_->Fit(); }); });
    auto* under = new QHBoxLayout;
    under->addWidget(fullSize);
    under->addWidget(fit);
    under->addStretch(1);
    middle->addWidget(view_, 1);
    middle->addWidget(scale_);
    middle->addLayout(under);
    layout->addLayout(middle, 1);
    QScrollArea* moment = scrolled(BuildMoment(), 0);
    layout->addWidget(moment, 0);
    connect(view_, &DialView::scaleChanged, this, [this](double scale) {
        const double ratio = view_->FullSizeScale() / scale;
        scale_->setText(QStringLiteral("Scala 1:") + Text(drawing::Figure(ratio, ratio < 10 ? 2 : 1)) +
                        QStringLiteral(" — rotella o + −, frecce o trascinamento; 1 grandezza naturale, 0 adatta"));
    });
    if (fusion_ != nullptr) {
        for (QWidget* w : findChildren<QWidget*>()) w->setStyle(fusion_);
    }
    // As wide as their contents in the window's face and style; the
    // readout's longest line whole.
    readout_->setMinimumWidth(
        readout_->fontMetrics().horizontalAdvance(QStringLiteral("Ora TEMPORARIA: 00:00:00 di GIORNO")));
    for (QScrollArea* area : {inputs, moment}) {
        area->widget()->adjustSize();
        area->setFixedWidth(area->widget()->sizeHint().width() + area->verticalScrollBar()->sizeHint().width() + 2);
    }
}

// The boxes as the typed inputs hold them, without their signals changing
// anything.
void QtDialWindow::ShowInputs() {
    showing_ = true;
    for (std::size_t b = 0; b < dialwindow::kBoxCount; ++b) {
        const auto box = static_cast<Box>(b);
        QWidget* input = rows_.at(std::string(dialwindow::LookOf(box).Option)).box;
        const QString text = Text(typed_.Text(box));
        if (auto* edit = qobject_cast<QLineEdit*>(input)) {
            if (edit->text() != text) edit->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            combo->setCurrentIndex(std::max(0, combo->findData(text)));
        }
    }
    for (int f = 0; f < dial::kFamilies; ++f) {
        families_.at(static_cast<std::size_t>(f))->setChecked(typed_.Family(static_cast<dial::Family>(f)));
    }
    const bool byZone = typed_.Place() == dialwindow::PlaceBy::LongitudeAndZone;
    (byZone ? byZone_ : byDiff_)->setChecked(true);
    rows_.at("--lon-diff").box->setEnabled(!byZone);
    rows_.at("--lon").box->setEnabled(byZone);
    rows_.at("--tz").box->setEnabled(byZone);
    rows_.at("--year").box->setEnabled(typed_.Ephemeris());
    showing_ = false;
}

void QtDialWindow::Changed(std::string_view option) {
    // The ephemeris wants its year: this year, until another is typed.
    if (typed_.Ephemeris() && typed_.Text(Box::Year).empty()) {
        typed_.Set(Box::Year, std::to_string(static_cast<int>(now_().LocalDate.year())));
    }
    ShowInputs();
    ShowApplied(session_.Apply(typed_, option));
}

void QtDialWindow::ShowApplied(const dialwindow::Applied& applied) {
    for (auto& [option, row] : rows_) {
        const bool refused = !applied.Drawn && option == applied.Option;
        row.refusal->setText(refused ? Text(applied.Refusal) : QString());
        row.refusal->setVisible(refused);
    }
    if (!applied.Drawn) return;
    QString note = Text(applied.Note);
    if (applied.SaveError) note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + Text(*applied.SaveError);
    ShowNote(note);
    if (session_.Generation() == shownGeneration_) return;
    const bool first = shownGeneration_ < 0;
    shownGeneration_ = session_.Generation();
    view_->ShowDrawing(session_.Drawing(), first);
    if (!first) Tick();
}

void QtDialWindow::ShowNote(const QString& note) {
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

void QtDialWindow::Tick() {
    const dialwindow::ClockNow now = now_();
    ShowReading(session_.ReadAt(now));
    ScheduleTick();
}

// The next tick comes just after the clock's next second.
void QtDialWindow::ScheduleTick() {
    if (!session_.Live()) return;
    const long ms = ReadSystemClock().nanoseconds / 1000000;
    tick_.start(static_cast<int>(1000 - ms + 2));
}

void QtDialWindow::ShowReading(const dialwindow::Reading& reading) {
    view_->ShowShadow(reading.Shadow);
    if (session_.TodayGeneration() != shownToday_) {
        shownToday_ = session_.TodayGeneration();
        view_->ShowToday(session_.Today());
    }
    QString text;
    for (const std::string& line : reading.Lines)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + Text(line);
    if (readout_->text() != text) {
        readout_->setText(text);
        Speak(text);
    }
    if (reading.Live) ShowMomentControls(reading.At);
}

// The readout's accessible name, which a screen reader speaks when it
// changes: at most once a second, the latest text.
void QtDialWindow::Speak(const QString& text) {
    toSpeak_ = text;
    if (spoken_.isValid() && spoken_.elapsed() < 1000) {
        if (!speak_.isActive()) speak_.start(static_cast<int>(1000 - spoken_.elapsed()));
        return;
    }
    spoken_.start();
    if (readout_->accessibleName() != toSpeak_) readout_->setAccessibleName(toSpeak_);
}

void QtDialWindow::ShowMomentControls(const dialwindow::ClockMoment& at) {
    showing_ = true;
    const QSignalBlocker day(daySlider_), year(yearSlider_);
    const std::string text = dialwindow::MomentText(at);
    if (!date_->hasFocus()) date_->setText(Text(text.substr(0, 10)));
    if (!time_->hasFocus()) time_->setText(Text(text.substr(11)));
    yearSlider_->setRange(0, dialwindow::DaysInYear(at.Date.Year) - 1);
    yearSlider_->setValue(dialwindow::PlaceInYear(at.Date));
    daySlider_->setValue(at.Seconds / 60);
    showing_ = false;
}

// A moment chosen with the sliders (the day and the minute) or typed.
void QtDialWindow::ChooseFromControls(bool fromSliders) {
    if (showing_) return;
    const std::string dateText = Std(date_->text()), timeText = Std(time_->text());
    std::optional<CalendarDay> day = dialwindow::ReadDateText(dateText);
    std::optional<int> seconds = dialwindow::ReadTimeText(timeText);
    if (fromSliders && day) {
        day = dialwindow::DayOfYear(day->Year, yearSlider_->value());
        seconds = daySlider_->value() * 60;
    }
    if (!day || !seconds) {
        momentRefusal_->setText(Text(!day ? dialwindow::DateRefusal(dateText) : dialwindow::TimeRefusal(timeText)));
        momentRefusal_->show();
        return;
    }
    momentRefusal_->hide();
    const dialwindow::ClockMoment chosen{*day, *seconds};
    if (!fromSliders && !session_.Live() &&
        dialwindow::MomentText(chosen) == dialwindow::MomentText(session_.ReadAt(now_()).At)) {
        return;  // the box left as it was
    }
    tick_.stop();
    session_.Choose(chosen);
    ShowMomentControls(chosen);
    ShowReading(session_.ReadAt(now_()));
}

QString QtDialWindow::ReadoutText() const { return readout_->text(); }

QWidget* QtDialWindow::BoxOf(std::string_view option) const {
    const auto at = rows_.find(option);
    return at == rows_.end() ? nullptr : at->second.box;
}

QLabel* QtDialWindow::RefusalOf(std::string_view option) const {
    const auto at = rows_.find(option);
    return at == rows_.end() ? nullptr : at->second.refusal;
}

// The file chosen in a dialog of Qt's own (window-modal, no event loop of
// its own), and written whole or not at all.
void QtDialWindow::Export() {
    if (exportDialog_ != nullptr) return;
    const QString word = exportFormat_->currentData().toString();
    auto* dialog = new QFileDialog(this, QStringLiteral("Esporta la meridiana"), QString(),
                                   QStringLiteral("%1 (*.%2)").arg(word.toUpper(), word));
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(word);
    dialog->selectFile(QStringLiteral("meridiana.") + word);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this, word](const QString& path) {
        Guarded([&] {
            // Replaced whole, as the saved inputs are; no file beside it is
            // ever taken for a leftover of this program's.
            PosixSavedInputsFile file(Std(path), PosixSavedInputsFile::SystemCalls(),
                                      [](std::string_view) { return false; });
            const std::optional<FileFault> fault = file.Replace(session_.Export(FormatOf(word)));
            ShowNote(Text(fault ? messages::ExportFailed(Std(path), *fault) : messages::Exported(Std(path))));
        });
    });
    exportDialog_ = dialog;
    dialog->open();
}

}  // namespace velmira
