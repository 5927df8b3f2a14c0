#include "gui/QtMainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <array>
#include <exception>
#include <utility>

#include "app/Messages.h"
#include "app/SavedInputs.h"
#include "gui/Accessibility.h"
#include "gui/FormLooks.h"
#include "gui/Guarded.h"
#include "gui/LineBreaks.h"
#include "gui/ObjectNames.h"

namespace velmira {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kDarkBlue(0, 0, 128);

constexpr double kCaptionPoints = 18;
constexpr double kValuePoints = 24;
constexpr double kInputPoints = 24;
constexpr double kButtonPoints = 27.75;

struct Box {
    int left, top, width, height;  // twips
};

// The caption labels of the input group.
struct InputCaption {
    const char* name;
    const char* caption;
    Box box;
};

constexpr InputCaption kInputCaptions[] = {
    {names::kLabel30, "INTRODUZIONE DATI", {720, 240, 4815, 375}},
    {names::kLabel16, "LAT. ( + N , - S )", {600, 960, 2655, 375}},
    {names::kLabel17, "   DIF. LONG.   ( + E , - O )", {720, 2160, 2415, 855}},
    {names::kLabel15, "DATA", {3840, 960, 1455, 375}},
};

// Each value display: the title label above it and the value label itself.
struct DisplayBoxes {
    Display display;
    Box title;
    Box value;
    bool titleAlignLeft;
};

// clang-format off
constexpr std::array<DisplayBoxes, kDisplayCount> kDisplayBoxes{{
    {Display::Declination,         {480, 4080, 1335, 855}, {360, 4920, 1695, 615}, false},
    {Display::EquationOfTime,      {4560, 4080, 1095, 855}, {4200, 4920, 1695, 615}, true},
    {Display::LongitudeCorrection, {2040, 4080, 2175, 855}, {2280, 4920, 1695, 615}, false},
    {Display::Sunrise,             {120, 5760, 1935, 375}, {120, 6120, 1935, 615}, false},
    {Display::Transit,             {2160, 5760, 1935, 375}, {2160, 6120, 1935, 615}, false},
    {Display::Sunset,              {4200, 5760, 1935, 375}, {4200, 6120, 1935, 615}, false},
    {Display::ZoneMean,            {6360, 240, 5295, 375}, {6360, 600, 5295, 615}, false},
    {Display::LocalMean,           {6360, 1200, 5295, 375}, {6360, 1560, 5295, 615}, false},
    {Display::LocalTrue,           {6360, 2160, 5295, 375}, {6360, 2520, 5295, 615}, false},
    {Display::Sidereal,            {6360, 3120, 5295, 375}, {6360, 3480, 5295, 615}, false},
    {Display::Italian,             {6360, 4080, 5295, 375}, {6360, 4440, 5295, 615}, false},
    {Display::Babylonian,          {6360, 5040, 5295, 375}, {6360, 5400, 5295, 615}, false},
    {Display::Temporary,           {6360, 6000, 5295, 375}, {6360, 6360, 5295, 615}, false},
}};
// clang-format on

static_assert(InDisplayOrder(kDisplayBoxes), "one row per display, in the order of Display");

// The order the labels are made in: the title labels left to right and top
// to bottom, then the value labels of the time systems and of the day.
constexpr Display kTitleOrder[] = {
    Display::Declination,    Display::LongitudeCorrection,
    Display::EquationOfTime, Display::Sunrise,
    Display::Transit,        Display::Sunset,
    Display::ZoneMean,       Display::LocalMean,
    Display::LocalTrue,      Display::Sidereal,
    Display::Italian,        Display::Babylonian,
    Display::Temporary,
};
constexpr Display kValueOrder[] = {
    Display::ZoneMean,
    Display::LocalMean,
    Display::LocalTrue,
    Display::Sidereal,
    Display::Italian,
    Display::Babylonian,
    Display::Temporary,
    Display::Sunrise,
    Display::Transit,
    Display::Sunset,
    Display::Declination,
    Display::EquationOfTime,
    Display::LongitudeCorrection,
};

QString Utf8(std::string_view text) { return FromUtf8(text); }

// The accessible name of a value label that shows nothing yet: a screen
// reader has a word to speak where an empty name would leave it silent.
QString AccessibleValue(const QString& caption) {
    return caption.isEmpty() ? QStringLiteral("nessun valore") : caption;
}

struct TextBoxControl {
    const char* name;
    const char* accessibleName;
    Box box;
};

constexpr TextBoxControl kText1 = {names::kText1, "Latitudine in gradi (+ nord, - sud)", {600, 1440, 2655, 615}};
constexpr TextBoxControl kText2 = {
    names::kText2, "Differenza di longitudine in gradi (+ est, - ovest)", {600, 3000, 2655, 615}};
constexpr Box kList1 = {3480, 1440, 2175, 2220};
constexpr Box kImage1 = {11040, 7680, 780, 630};

struct Button {
    const char* name;
    const char* caption;
    const char* accessibleName;
    Box box;
};

constexpr Button kCommand1 = {
    names::kCommand1, "AVVIA", "AVVIA: calcola il giorno e avvia l'orologio", {360, 7320, 2175, 720}};
constexpr Button kCommand2 = {
    names::kCommand2, "STOP", "STOP: ferma l'aggiornamento delle ore", {4080, 7320, 2175, 720}};
constexpr Button kCommand3 = {names::kCommand3, "ESCI", "ESCI: chiudi il programma", {7800, 7320, 2175, 735}};

// The frame round the input group: corners (360, 720) and (5880, 3840) twips.
// Each line is 5 pixels (75 twips) wide, centred on its edge, and reaches over the corners.
constexpr int kFrameLeft = 360, kFrameTop = 720, kFrameRight = 5880, kFrameBottom = 3840;
constexpr int kLineWidth = 75;
constexpr int kHalfLine = 30;

struct Line {
    const char* name;
    const char* accessibleName;
    Box box;
};

constexpr Line kLines[] = {
    {names::kLine6,
     "Cornice dei dati, lato superiore",
     {kFrameLeft - kHalfLine, kFrameTop - kHalfLine, kFrameRight - kFrameLeft + kLineWidth, kLineWidth}},
    {names::kLine3,
     "Cornice dei dati, lato inferiore",
     {kFrameLeft - kHalfLine, kFrameBottom - kHalfLine, kFrameRight - kFrameLeft + kLineWidth, kLineWidth}},
    {names::kLine5,
     "Cornice dei dati, lato sinistro",
     {kFrameLeft - kHalfLine, kFrameTop - kHalfLine, kLineWidth, kFrameBottom - kFrameTop + kLineWidth}},
    {names::kLine4,
     "Cornice dei dati, lato destro",
     {kFrameRight - kHalfLine, kFrameTop - kHalfLine, kLineWidth, kFrameBottom - kFrameTop + kLineWidth}},
};

// The form's font of this size, shrunk with the form.
QFont ControlFont(double points, double scale) { return looks::FormFont(points * scale); }

// On the form, at the form's font resolution, shrunk with the form.
void Place(QWidget* widget, const char* name, const Box& box, double scale) {
    widget->setObjectName(QString::fromLatin1(name));
    const looks::Twips twips(widget->window()->logicalDpiY() * scale);
    widget->setGeometry(twips.Box(box.left, box.top, box.width, box.height));
}

void Paint(QWidget* widget, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const Box& box, double points, double scale) {
    auto* label = new QLabel(parent);
    Place(label, name, box, scale);
    label->setFont(ControlFont(points, scale));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Text starts right inside the border: a framed QLabel would otherwise
    // indent it from the top by half the width of an "x".
    label->setIndent(0);
    return label;
}

// Up to this many characters (line breaks included) a box wraps its lines
// at word boundaries, and a word longer than a line anywhere in it; a longer
// text breaks anywhere. Qt lays out a line of the first kind by measuring on
// to the next point where the line may break, so a paragraph with no such
// point takes time that grows with the square of its length: a second for
// 64 KiB, five minutes for 1 MiB. Broken anywhere, a text of any length is
// laid out in time proportional to it.
constexpr int kWordWrapCharacters = 4096;

QTextOption::WrapMode WrapModeFor(qsizetype characters) {
    return characters > kWordWrapCharacters ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// The length of a box's text, line breaks included (a document counts one
// more: the end of its last paragraph).
qsizetype TextLength(const QTextEdit* edit) { return edit->document()->characterCount() - 1; }

// Before a text of this length goes into the box: breaking anywhere from
// the start if the box will hold a long text, so that the text is laid out
// once. (Wrapping at words again waits until the box holds a short text.)
void PrepareForInsert(QTextEdit* edit, qsizetype characters) {
    if (WrapModeFor(TextLength(edit) + characters) == QTextOption::WrapAnywhere) {
        edit->setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

// The bytes a text adds to a box's text as the core reads it (line breaks
// CR LF), once a text box has taken it in: every CR LF, lone CR, line feed
// or paragraph separator becomes one line break.
std::size_t CoreBytes(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return ToCoreText(plain).size();
}

// A text box whose wrap mode follows its text's length, however the text
// comes in, and whose text is never longer than kBoxTextLimit: a key,
// an input method's text, a paste (Ctrl+V, the middle button) or a drop
// that would make it longer changes nothing (a paste or drop is told of).
// The document announces every edit before its layout takes the edit in, so
// the mode is right before the edited text is laid out.
class TextBoxEdit : public QTextEdit {
public:
    TextBoxEdit(QWidget* parent, std::function<void()> refusedInsert)
        : QTextEdit(parent), refusedInsert_(std::move(refusedInsert)) {
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        connect(document(), &QTextDocument::contentsChange, this,
                [this] { setWordWrapMode(WrapModeFor(TextLength(this))); });
    }

protected:
    // Paste and drop, as plain text. The data is read once and not touched
    // again: the clipboard's or the X selection's data comes from its owner
    // on request, and an owner that answers once (or ends in the middle of a
    // paste) leaves data that has no formats left, which QTextEdit's own
    // insertion does not survive. What could be read is inserted, or nothing.
    void insertFromMimeData(const QMimeData* source) override {
        if (source == nullptr) return;
        const QString text = source->text();
        if (text.isEmpty()) return;
        if (!Fits(text)) {
            if (refusedInsert_) refusedInsert_();
            return;
        }
        PrepareForInsert(this, text.size());
        QTextCursor cursor = textCursor();
        cursor.insertFragment(QTextDocumentFragment::fromPlainText(text));
        setTextCursor(cursor);
        ensureCursorVisible();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!Fits(TypedText(*event))) {
            QApplication::beep();
            event->accept();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        if (!Fits(event->commitString())) {
            QApplication::beep();
            event->accept();
            return;
        }
        QTextEdit::inputMethodEvent(event);
    }

private:
    // The text a key types into the box; empty for a key that types nothing
    // (a shortcut, a move, a deletion).
    static QString TypedText(const QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\n");
        const QString text = event.text();
        if (text.isEmpty() || !text.front().isPrint() || (event.modifiers() & Qt::ControlModifier)) return {};
        return text;
    }

    // Whether the box's text stays within the limit with `text` in place of
    // the selection. (A text has at least as many bytes as UTF-16 units, so
    // a very long one is refused before it is measured.)
    bool Fits(const QString& text) const {
        if (text.isEmpty()) return true;
        if (static_cast<std::size_t>(text.size()) > kBoxTextLimit) return false;
        const std::size_t now = ToCoreText(document()->toRawText()).size();
        const std::size_t selected = CoreBytes(textCursor().selectedText());
        return now + CoreBytes(text) <= kBoxTextLimit + selected;
    }

    std::function<void()> refusedInsert_;
};

QTextEdit* MakeTextBox(QWidget* parent, const TextBoxControl& control, double scale,
                       std::function<void()> refusedInsert) {
    auto* edit = new TextBoxEdit(parent, std::move(refusedInsert));
    Place(edit, control.name, control.box, scale);
    edit->setAccessibleName(QString::fromUtf8(control.accessibleName));
    edit->setFont(ControlFont(kInputPoints, scale));
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(1);
    // Every paragraph centred, typed, pasted or set alike.
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    edit->document()->setDefaultTextOption(option);
    return edit;
}

// A button whose focus shows as a rectangle two pixels wide inside its edge,
// drawn over what the style draws, so that no style leaves it faint; Enter
// and the keypad's Enter press it when it has the focus, as Space does.
class FocusMarkedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText), kFocusMarkWidth, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({1, 1});  // dots as wide as the line, as far apart
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int inset = kFocusMarkInset + kFocusMarkWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    }

private:
    static constexpr int kFocusMarkWidth = 2;
    static constexpr int kFocusMarkInset = 4;
};

QPushButton* MakeButton(QWidget* parent, const Button& button, double scale) {
    auto* push = new FocusMarkedButton(QString::fromUtf8(button.caption), parent);
    Place(push, button.name, button.box, scale);
    push->setAccessibleName(QString::fromUtf8(button.accessibleName));
    push->setFont(ControlFont(kButtonPoints, scale));
    push->setAutoDefault(false);
    push->setDefault(false);
    return push;
}

// Image1, the sundial's picture in the corner.
void MakePicture(QWidget* parent, double scale) {
    auto* image = new QLabel(parent);
    Place(image, names::kImage1, kImage1, scale);
    image->setAccessibleName(QStringLiteral("Meridiana"));
    QPixmap picture(QStringLiteral(":/velmira/resources/Image1.png"));
    // Shrunk with the form where it would no longer keep to its box.
    if (picture.width() > image->width() || picture.height() > image->height()) {
        picture = picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The selection of List1: one entry, or none until the first is chosen.
// Qt's single selection lets the user empty it (Ctrl+click or Ctrl+Space on
// the chosen entry); here any change that would leave it empty once an entry
// is chosen changes nothing, whatever asks for it (the view, the keyboard,
// an assistive tool). Moving the selection to another entry works as ever.
class KeptSelectionModel : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (hasSelection() && command != NoUpdate) {
            QItemSelection after;
            if (!(command & Clear)) after = this->selection();
            if (command & Select) after.merge(selection, Select);
            if (command & Deselect) after.merge(selection, Deselect);
            if (command & Toggle) after.merge(selection, Toggle);
            if (after.isEmpty()) return;
        }
        QItemSelectionModel::select(selection, command);
    }
};

// List1's entries: the selected one shows the colours of focus only while the
// list has the focus; otherwise it is drawn as in an inactive window, without
// the focus frame.
class FocusFollowingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QWidget*>(option->widget);
        if (view != nullptr && !view->hasFocus()) {
            option->state &= ~(QStyle::State_Active | QStyle::State_HasFocus);
            option->palette.setCurrentColorGroup(looks::kUnfocusedGroup);
        }
    }
};

}  // namespace

QtMainWindow::QtMainWindow(MainForm& form, std::function<void()> endProgram, QRect room)
    : QWidget(nullptr), form_(form), endProgram_(std::move(endProgram)) {
    InstallWindowAccessibility();
    setObjectName(names::Name(names::kForm1));
    setWindowTitle(Utf8(kMainWindowTitle));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The form's own colours, whatever the theme's: the controls take them from here.
    setPalette(looks::FormPalette());
    setAutoFillBackground(true);
    const QSize full = looks::Twips(logicalDpiY()).Size(kClientWidthTwips, kClientHeightTwips);
    scale_ = room.isEmpty() ? 1.0 : looks::ScaleToFit(full, room);
    setFixedSize(looks::Twips(logicalDpiY() * scale_).Size(kClientWidthTwips, kClientHeightTwips));

    BuildControls();
    WireEvents();
    text1_->setFocus(Qt::OtherFocusReason);
}

QtMainWindow::~QtMainWindow() {
    // The controls go after this body: none of their last signals may reach
    // a handler of this half-destroyed window.
    timer1_->stop();
    text1_->viewport()->removeEventFilter(this);
    text2_->viewport()->removeEventFilter(this);
    list1_->removeEventFilter(this);
    for (QObject* child : children()) QObject::disconnect(child, nullptr, this, nullptr);
    Unload();
}

void QtMainWindow::BuildControls() {
    const auto titleLabel = [this](const char* name, QString caption, const Box& box, bool alignLeft) {
        QLabel* label = MakeLabel(this, name, box, kCaptionPoints, scale_);
        label->setText(caption);
        label->setAccessibleName(label->text().simplified());
        if (alignLeft) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    for (const InputCaption& c : kInputCaptions) titleLabel(c.name, QString::fromUtf8(c.caption), c.box, false);
    for (Display d : kTitleOrder) {
        const DisplayBoxes& boxes = kDisplayBoxes[IndexOf(d)];
        titleLabel(names::TitleLabel(d), Utf8(TitleOf(d)), boxes.title, boxes.titleAlignLeft);
    }
    for (Display d : kValueOrder) {
        QLabel* label = MakeLabel(this, names::ValueLabel(d), kDisplayBoxes[IndexOf(d)].value, kValuePoints, scale_);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        Paint(label, kWhite);
        // Its accessible name is the value it shows; the description says what it is.
        label->setAccessibleName(AccessibleValue(label->text()));
        label->setAccessibleDescription(Utf8(TitleOf(d)));
        captions_[IndexOf(d)] = label;
    }

    const auto refused = [this] { ReportError(messages::PasteTooLong()); };
    text1_ = MakeTextBox(this, kText1, scale_, refused);
    text2_ = MakeTextBox(this, kText2, scale_, refused);

    list1_ = new QListWidget(this);
    Place(list1_, names::kList1, kList1, scale_);
    list1_->setAccessibleName(QStringLiteral("DATA: giorno dell'anno"));
    list1_->setFont(ControlFont(kInputPoints, scale_));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    QItemSelectionModel* const plain = list1_->selectionModel();
    list1_->setSelectionModel(new KeptSelectionModel(list1_->model(), list1_));
    delete plain;
    list1_->setItemDelegate(new FocusFollowingDelegate(list1_));
    // Every selected entry is drawn again when the focus comes or goes, not
    // only the current one.
    QWidget* const days = list1_->viewport();
    connect(qApp, &QApplication::focusChanged, days, [days] { days->update(); });
    list1_->setSortingEnabled(false);
    list1_->setUniformItemSizes(true);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    command1_ = MakeButton(this, kCommand1, scale_);
    command2_ = MakeButton(this, kCommand2, scale_);
    command3_ = MakeButton(this, kCommand3, scale_);
    // Drawn by Qt's own Fusion style, which paints a button in its palette's
    // colours: some desktop styles (Adwaita-Dark) paint every button dark
    // whatever the palette says.
    if (QStyle* buttons = QStyleFactory::create(QStringLiteral("Fusion"))) {
        buttons->setParent(this);
        for (QPushButton* button : {command1_, command2_, command3_}) button->setStyle(buttons);
    }

    for (const Line& l : kLines) {
        auto* line = new QWidget(this);
        Place(line, l.name, l.box, scale_);
        line->setAccessibleName(QString::fromUtf8(l.accessibleName));
        MarkAsDecoration(line);
        Paint(line, kDarkBlue);
    }

    MakePicture(this, scale_);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(names::Name(names::kTimer1));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(1);

    setTabOrder(text1_, text2_);
    setTabOrder(text2_, list1_);
    setTabOrder(list1_, command1_);
    setTabOrder(command1_, command2_);
    setTabOrder(command2_, command3_);
}

void QtMainWindow::WireEvents() {
    const auto input = [this] { Guarded([this] { form_.InputEvent(); }); };
    connect(command1_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.Start(); }); });
    connect(command2_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.Stop(); }); });
    connect(command3_, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            ending_ = true;
            timer1_->stop();
            if (endProgram_) endProgram_();
        });
    });
    connect(list1_, &QListWidget::itemSelectionChanged, this, input);
    connect(list1_, &QListWidget::itemClicked, this, input);
    connect(text1_, &QTextEdit::textChanged, this, input);
    connect(text2_, &QTextEdit::textChanged, this, input);
    text1_->viewport()->installEventFilter(this);
    text2_->viewport()->installEventFilter(this);
    list1_->installEventFilter(this);
    connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { form_.Tick(); }); });
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == text1_->viewport() || watched == text2_->viewport())) {
        Guarded([this] { form_.InputEvent(); });
    }
    if (watched == list1_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        FollowListFocus(event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}

// The list's current entry is what assistive technologies report as focused:
// it is there only while the list has the focus. The chosen day stays
// chosen; the focus coming back finds it current again (before the list
// itself would make the first day current).
void QtMainWindow::FollowListFocus(bool focused) {
    QItemSelectionModel* selection = list1_->selectionModel();
    if (!focused) {
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndexList chosen = selection->selectedIndexes();
    if (!selection->currentIndex().isValid() && !chosen.isEmpty()) {
        // Where the list was scrolled to stays: a click that gave the focus
        // lands on the entry under the pointer.
        const bool autoScroll = list1_->hasAutoScroll();
        list1_->setAutoScroll(false);
        selection->setCurrentIndex(chosen.front(), QItemSelectionModel::NoUpdate);
        list1_->setAutoScroll(autoScroll);
    }
}

void QtMainWindow::Load() {
    loaded_ = true;
    form_.Load(*this);
}

void QtMainWindow::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    form_.Unload();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Guarded([this] {
        timer1_->stop();
        Unload();
        emit closed();
    });
}

void QtMainWindow::SetCaption(Display display, std::string_view text) {
    QLabel* target = captions_[IndexOf(display)];
    const QString caption = FromUtf8(text);
    if (target->text() == caption) return;
    // A value wider than its box is set condensed, so that it shows whole on
    // its one line ("NON DEF." under "Ora Alba").
    target->setFont(
        looks::FittedFont(ControlFont(kValuePoints, scale_), caption, target->contentsRect().width(), target));
    target->setText(caption);
    // Set, not derived from the text: the change is announced to the
    // clients that keep the names they have read.
    target->setAccessibleName(AccessibleValue(caption));
    emit captionChanged(display, caption);
}

std::string QtMainWindow::BoxText(TextBox box) const {
    const QTextEdit* edit = box == TextBox::Text1 ? text1_ : text2_;
    // The raw text, as typed: toPlainText() would give a non-breaking space
    // as a plain one, which the number reader passes over.
    return ToCoreText(edit->document()->toRawText());
}

void QtMainWindow::SetBoxText(TextBox box, std::string_view text) {
    QTextEdit* edit = box == TextBox::Text1 ? text1_ : text2_;
    const QString plain = FromCoreText(text);
    PrepareForInsert(edit, plain.size());
    edit->setPlainText(plain);
}

std::string QtMainWindow::SelectedDate() const {
    const QList<QListWidgetItem*> selected = list1_->selectedItems();
    if (selected.isEmpty()) return {};
    return selected.front()->text().toUtf8().toStdString();
}

void QtMainWindow::ShowSavedTexts(std::string_view latitude, std::string_view longitudeDiff) {
    SetBoxText(TextBox::Text1, latitude);
    SetBoxText(TextBox::Text2, longitudeDiff);
}

void QtMainWindow::ShowDateList(std::span<const std::string_view> labels) {
    for (std::string_view label : labels) list1_->addItem(FromUtf8(label));
}

void QtMainWindow::ChooseDate(std::string_view label) {
    const QList<QListWidgetItem*> items = list1_->findItems(FromUtf8(label), Qt::MatchExactly);
    if (items.isEmpty()) return;
    items.front()->setSelected(true);
    list1_->scrollToItem(items.front(), QAbstractItemView::PositionAtCenter);
}

TypedInputs QtMainWindow::ReadInputs() const {
    return {BoxText(TextBox::Text1), BoxText(TextBox::Text2), SelectedDate()};
}

void QtMainWindow::ShowDay(const DayCaptions& captions) {
    ForEachCaption(captions, [this](Display display, std::string_view text) { SetCaption(display, text); });
}

void QtMainWindow::ShowMoment(const MomentCaptions& captions) {
    ForEachCaption(captions, [this](Display display, std::string_view text) { SetCaption(display, text); });
}

void QtMainWindow::SetLiveTimer(bool on) {
    if (on && !ending_ && !timer1_->isActive()) {
        timer1_->start();
    } else if (!on && timer1_->isActive()) {
        timer1_->stop();
    }
}

void QtMainWindow::ShowTitle(std::string_view title) { setWindowTitle(Utf8(title)); }

bool QtMainWindow::LiveTimerOn() const { return timer1_->isActive(); }

void QtMainWindow::ReportError(std::string_view message) {
    pendingErrors_.append(FromUtf8(message));
    QueueNextError();
}

void QtMainWindow::QueueNextError() {
    if (errorShowQueued_) return;
    errorShowQueued_ = true;
    // Shown from the event loop, once the handler that reported it is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Guarded([this] {
                errorShowQueued_ = false;
                ShowNextError();
            });
        },
        Qt::QueuedConnection);
}

void QtMainWindow::ShowNextError() {
    if (ending_ || errorBox_ != nullptr || pendingErrors_.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Warning, Utf8(messages::ErrorBoxTitle()), pendingErrors_.takeFirst(),
                                QMessageBox::Ok, this);
    box->setObjectName(names::Name(names::kErrorBox));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, this, [this] {
        errorBox_ = nullptr;
        if (!pendingErrors_.isEmpty()) QueueNextError();
    });
    errorBox_ = box;
    box->show();
}

}  // namespace velmira
