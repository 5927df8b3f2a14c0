#include "gui/QtMainWindow.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gui/EventLoop.h"
#include "app/SavedInputs.h"
#include "testing/FixedClock.h"
#include "testing/MemoryFile.h"

namespace velmira {
namespace {

// A main window loaded by a real form, on an in-memory file and a fixed clock.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        file.content = "\"45\",\"0\"\r\n";
        window = new QtMainWindow(form, [this] { ++ends; });
        window->Load();
    }
    ~MainWindowTest() override {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ShowActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template <class T>
    T* Control(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QTextEdit* Box(const char* name) const { return Control<QTextEdit>(name); }
    QListWidget* List() const { return Control<QListWidget>("List1"); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(name); }
    QTimer* LiveTimer() const { return Control<QTimer>("Timer1"); }

    void Choose(const char* day) const {
        const QList<QListWidgetItem*> items = List()->findItems(QString::fromLatin1(day), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << day;
        List()->setCurrentItem(items.front());
    }

    // Presses "AVVIA" with the loaded inputs and a day chosen: the display is live.
    void GoLive() {
        window->SetBoxText(QtMainWindow::TextBox::Text1, "45");
        window->SetBoxText(QtMainWindow::TextBox::Text2, "0");
        Choose("21-GIU");
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        ASSERT_TRUE(window->LiveTimerOn());
    }

    std::vector<QMessageBox*> ErrorBoxes() const {
        std::vector<QMessageBox*> shown;
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            if (box->isVisible()) shown.push_back(box);
        }
        return shown;
    }

    velmira::testing::FixedClock clock{"12:00:00"};
    velmira::testing::MemoryFile file;
    MainForm form{clock, file};
    int ends = 0;
    QPointer<QtMainWindow> window;
};

enum class Kind { CaptionLabel, ValueLabel, TextBox, ListBox, Button, Picture };

struct Expected {
    const char* name;
    Kind kind;
    const char* caption;
    int left, top, width, height;  // twips
    double points;
    Qt::Alignment alignment;
    const char* description;  // value labels: the caption label above
};

constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;

const Expected kControls[] = {
    {"Label30", Kind::CaptionLabel, "INTRODUZIONE DATI", 720, 240, 4815, 375, 18, kCentre, ""},
    {"Label16", Kind::CaptionLabel, "LAT. ( + N , - S )", 600, 960, 2655, 375, 18, kCentre, ""},
    {"Text1", Kind::TextBox, "", 600, 1440, 2655, 615, 24, kCentre, ""},
    {"Label17", Kind::CaptionLabel, "   DIF. LONG.   ( + E , - O )", 720, 2160, 2415, 855, 18, kCentre, ""},
    {"Text2", Kind::TextBox, "", 600, 3000, 2655, 615, 24, kCentre, ""},
    {"Label15", Kind::CaptionLabel, "DATA", 3840, 960, 1455, 375, 18, kCentre, ""},
    {"List1", Kind::ListBox, "", 3480, 1440, 2175, 2220, 24, kCentre, ""},
    {"Command1", Kind::Button, "AVVIA", 360, 7320, 2175, 720, 27.75, kCentre, ""},
    {"Command2", Kind::Button, "STOP", 4080, 7320, 2175, 720, 27.75, kCentre, ""},
    {"Command3", Kind::Button, "ESCI", 7800, 7320, 2175, 735, 27.75, kCentre, ""},
    {"Image1", Kind::Picture, "", 11040, 7680, 780, 630, 0, kCentre, ""},
    {"Label24", Kind::CaptionLabel, "Decl. Sole", 480, 4080, 1335, 855, 18, kCentre, ""},
    {"Label26", Kind::ValueLabel, "", 360, 4920, 1695, 615, 24, kCentre, "Decl. Sole"},
    {"Label28", Kind::CaptionLabel, "Correz. Tempo Fuso", 2040, 4080, 2175, 855, 18, kCentre, ""},
    {"Label29", Kind::ValueLabel, "", 2280, 4920, 1695, 615, 24, kCentre, "Correz. Tempo Fuso"},
    {"Label25", Kind::CaptionLabel, "Equaz. Tempo", 4560, 4080, 1095, 855, 18, kLeft, ""},
    {"Label27", Kind::ValueLabel, "", 4200, 4920, 1695, 615, 24, kCentre, "Equaz. Tempo"},
    {"Label21", Kind::CaptionLabel, "Ora Alba", 120, 5760, 1935, 375, 18, kCentre, ""},
    {"Label18", Kind::ValueLabel, "", 120, 6120, 1935, 615, 24, kCentre, "Ora Alba"},
    {"Label22", Kind::CaptionLabel, "Ora Trans.", 2160, 5760, 1935, 375, 18, kCentre, ""},
    {"Label19", Kind::ValueLabel, "", 2160, 6120, 1935, 615, 24, kCentre, "Ora Trans."},
    {"Label23", Kind::CaptionLabel, "Ora Tram.", 4200, 5760, 1935, 375, 18, kCentre, ""},
    {"Label20", Kind::ValueLabel, "", 4200, 6120, 1935, 615, 24, kCentre, "Ora Tram."},
    {"Label8", Kind::CaptionLabel, "Ora SOLARE MEDIA del FUSO", 6360, 240, 5295, 375, 18, kCentre, ""},
    {"Label1", Kind::ValueLabel, "", 6360, 600, 5295, 615, 24, kCentre, "Ora SOLARE MEDIA del FUSO"},
    {"Label9", Kind::CaptionLabel, "Ora SOLARE MEDIA LOCALE", 6360, 1200, 5295, 375, 18, kCentre, ""},
    {"Label2", Kind::ValueLabel, "", 6360, 1560, 5295, 615, 24, kCentre, "Ora SOLARE MEDIA LOCALE"},
    {"Label10", Kind::CaptionLabel, "Ora SOLARE VERA LOCALE", 6360, 2160, 5295, 375, 18, kCentre, ""},
    {"Label3", Kind::ValueLabel, "", 6360, 2520, 5295, 615, 24, kCentre, "Ora SOLARE VERA LOCALE"},
    {"Label11", Kind::CaptionLabel, "Ora SIDERALE", 6360, 3120, 5295, 375, 18, kCentre, ""},
    {"Label4", Kind::ValueLabel, "", 6360, 3480, 5295, 615, 24, kCentre, "Ora SIDERALE"},
    {"Label12", Kind::CaptionLabel, "Ora ITALICA", 6360, 4080, 5295, 375, 18, kCentre, ""},
    {"Label5", Kind::ValueLabel, "", 6360, 4440, 5295, 615, 24, kCentre, "Ora ITALICA"},
    {"Label13", Kind::CaptionLabel, "Ora BABILONICA", 6360, 5040, 5295, 375, 18, kCentre, ""},
    {"Label6", Kind::ValueLabel, "", 6360, 5400, 5295, 615, 24, kCentre, "Ora BABILONICA"},
    {"Label14", Kind::CaptionLabel, "Ora TEMPORARIA", 6360, 6000, 5295, 375, 18, kCentre, ""},
    {"Label7", Kind::ValueLabel, "", 6360, 6360, 5295, 615, 24, kCentre, "Ora TEMPORARIA"},
};

bool IsLabel(Kind kind) { return kind == Kind::CaptionLabel || kind == Kind::ValueLabel || kind == Kind::Picture; }

TEST_F(MainWindowTest, EveryControlHasItsKindCaptionPlaceFontAlignmentAndColours) {
    const QColor lightCyan(192, 255, 255);
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        QWidget* control = Control<QWidget>(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(e.left / 15, e.top / 15, e.width / 15, e.height / 15));

        const QString caption = QString::fromUtf8(e.caption);
        auto* label = qobject_cast<QLabel*>(control);
        EXPECT_EQ(label != nullptr, IsLabel(e.kind));
        if (label != nullptr) {
            EXPECT_EQ(label->text(), caption);
            if (e.kind != Kind::Picture) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->indent(), 0);  // text right under the top edge, framed or not
                EXPECT_TRUE(label->wordWrap());
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, e.alignment);
                EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
            }
        }
        if (e.kind == Kind::CaptionLabel) {
            EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
            EXPECT_FALSE(label->autoFillBackground());  // the window's light cyan shows through
            EXPECT_FALSE(label->accessibleName().isEmpty());
        }
        if (e.kind == Kind::ValueLabel) {
            EXPECT_EQ(label->frameShape(), QFrame::Box);
            EXPECT_EQ(label->lineWidth(), 1);
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 255));
            EXPECT_EQ(label->accessibleDescription(), QString::fromUtf8(e.description));
        }
        if (e.kind == Kind::TextBox) {
            auto* box = qobject_cast<QTextEdit*>(control);
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->acceptRichText());
            EXPECT_TRUE(box->tabChangesFocus());
            EXPECT_EQ(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, e.alignment);
        }
        if (e.kind == Kind::ListBox) {
            auto* list = qobject_cast<QListWidget*>(control);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
            EXPECT_FALSE(list->isSortingEnabled());
        }
        if (e.kind == Kind::Button) {
            auto* button = qobject_cast<QPushButton*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), caption);
            EXPECT_FALSE(button->autoDefault());
            EXPECT_FALSE(button->isDefault());
        }
        if (e.kind == Kind::Picture) {
            const QImage picture = label->pixmap().toImage();
            EXPECT_EQ(picture.size(), QSize(52, 42));
            EXPECT_FALSE(picture.hasAlphaChannel());
        } else {
            const QFont font = control->font();
            EXPECT_EQ(font.family(), QString::fromLatin1("Times New Roman"));
            EXPECT_TRUE(font.bold());
            EXPECT_FALSE(font.italic());
            EXPECT_FALSE(font.underline());
            EXPECT_DOUBLE_EQ(font.pointSizeF(), e.points);
        }
        if (e.kind != Kind::ValueLabel) {
            EXPECT_FALSE(control->accessibleName().isEmpty());
        }
        EXPECT_EQ(control->palette().color(QPalette::Window),
                  e.kind == Kind::ValueLabel ? QColor(255, 255, 255) : lightCyan);
    }
}

TEST_F(MainWindowTest, TheWindowIsAFixedToolWindowWithTheFrameOfTheInputGroup) {
    EXPECT_EQ(window->objectName(), QString::fromLatin1("Form1"));
    EXPECT_EQ(window->windowTitle().toStdString(), kMainWindowTitle);
    EXPECT_EQ(window->size(), QSize(793, 561));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_TRUE(window->autoFillBackground());

    // Line6 top, Line3 bottom, Line5 left, Line4 right: 5 pixels wide round the
    // corners (360, 720) and (5880, 3840) twips, i.e. (24, 48) and (392, 256).
    struct {
        const char* name;
        QRect rect;
    } const lines[] = {
        {"Line6", QRect(QPoint(22, 46), QPoint(394, 50))},
        {"Line3", QRect(QPoint(22, 254), QPoint(394, 258))},
        {"Line5", QRect(QPoint(22, 46), QPoint(26, 258))},
        {"Line4", QRect(QPoint(390, 46), QPoint(394, 258))},
    };
    for (const auto& line : lines) {
        QWidget* widget = Control<QWidget>(line.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), line.rect) << line.name;
        EXPECT_EQ(widget->palette().color(QPalette::Window), QColor(0, 0, 128)) << line.name;
        EXPECT_TRUE(widget->autoFillBackground()) << line.name;
    }

    // fontconfig stands a metric-compatible face in for Times New Roman.
    const QString face = QFontInfo(Control<QWidget>("Label1")->font()).family();
    EXPECT_TRUE(face == "Times New Roman" || face == "Liberation Serif") << face.toStdString();
}

TEST_F(MainWindowTest, TheLoadFillsTheBoxesAndTheListSelectsNothingAndLeavesTheTimerOff) {
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), "45");
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text2), "0");
    ASSERT_EQ(List()->count(), 365);
    EXPECT_EQ(List()->item(0)->text(), QString::fromLatin1("01-GEN"));
    EXPECT_EQ(List()->item(364)->text(), QString::fromLatin1("31-DIC"));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_EQ(window->SelectedDate(), "");
    EXPECT_FALSE(window->LiveTimerOn());
    EXPECT_EQ(LiveTimer()->interval(), 1);
    EXPECT_EQ(LiveTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(LiveTimer()->parent(), window.data());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->accessibleDescription().isEmpty()) {
            EXPECT_EQ(label->text(), QString()) << label->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowTest, FocusStartsInText1AndTabFollowsTheKeyboardOrder) {
    ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
    for (const char* next : {"Text2", "List1", "Command1", "Command2", "Command3", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(next)) << next;
    }
}

TEST_F(MainWindowTest, EnterInATextBoxInsertsALineBreakAndOnAFocusedButtonPressesIt) {
    ShowActive();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        clicks.push_back(std::make_unique<QSignalSpy>(Button(name), &QPushButton::clicked));
    }
    QTextEdit* text2 = Box("Text2");
    text2->setFocus();
    text2->moveCursor(QTextCursor::End);
    QTest::keyClick(text2, Qt::Key_Return);
    QTest::keyClicks(text2, "5");
    QTest::keyClick(text2, Qt::Key_Enter);  // the keypad's Enter
    QTest::keyClick(text2, Qt::Key_Escape);
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text2), "0\r\n5\r\n");
    QCoreApplication::processEvents();
    for (const auto& spy : clicks) EXPECT_EQ(spy->count(), 0) << "no button pressed from a box";
    // On a focused button Enter and the keypad's Enter press it, once a
    // key (not again while it repeats); Escape and Ctrl+Enter do not.
    Choose("21-GIU");
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        QPushButton* button = Button(std::array{"Command1", "Command2", "Command3"}[i]);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(clicks[i]->count(), 0) << i;
        QTest::keyClick(button, Qt::Key_Return);
        if (i < 2) {
            EXPECT_EQ(window->LiveTimerOn(), i == 0) << "AVVIA or STOP pressed";
        }
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyEvent(QTest::Press, button, Qt::Key_Return);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), /*autorep=*/true);
        QApplication::sendEvent(button, &repeated);
        QTest::keyEvent(QTest::Release, button, Qt::Key_Return);
        EXPECT_EQ(clicks[i]->count(), 3) << i;
    }
    EXPECT_EQ(ends, 3);
}

TEST_F(MainWindowTest, EveryLineOfATextBoxIsCentredAndItsBreaksReachTheCoreAsCrLf) {
    ShowActive();
    QTextEdit* text1 = Box("Text1");
    window->SetBoxText(QtMainWindow::TextBox::Text1, "4\r\n45.5");
    EXPECT_EQ(text1->toPlainText(), QString::fromLatin1("4\n45.5"));
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), "4\r\n45.5");
    text1->moveCursor(QTextCursor::End);
    QTest::keyClick(text1, Qt::Key_Return);
    QTest::keyClicks(text1, "7");
    ASSERT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), "4\r\n45.5\r\n7");
    ASSERT_EQ(text1->document()->blockCount(), 3);
    const qreal width = text1->document()->textWidth();
    for (QTextBlock block = text1->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLine line = block.layout()->lineAt(0);
        const qreal left = line.x() + (line.width() - line.naturalTextWidth()) / 2;
        EXPECT_NEAR(left + line.naturalTextWidth() / 2, width / 2, 2.0) << block.text().toStdString();
        EXPECT_GT(line.naturalTextWidth(), 0);
    }
    // Text pasted as rich text arrives as plain text.
    auto* mime = new QMimeData;
    mime->setHtml(QString::fromLatin1("<b>1</b><i>2</i>"));
    mime->setText(QString::fromLatin1("12"));
    QGuiApplication::clipboard()->setMimeData(mime);  // the clipboard owns it
    window->SetBoxText(QtMainWindow::TextBox::Text1, "");
    text1->paste();
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), "12");
    EXPECT_FALSE(text1->toHtml().contains(QString::fromLatin1("italic")));
}

// Every input event switches the live display off and leaves the labels as they were.
TEST_F(MainWindowTest, InputEventsAndStopSwitchTheLiveTimerOffAndAvviaSwitchesItOn) {
    ShowActive();
    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"typing in Text1", [&] { QTest::keyClicks(Box("Text1"), "1"); }},
        {"typing in Text2", [&] { QTest::keyClicks(Box("Text2"), "1"); }},
        {"setting Text1", [&] { window->SetBoxText(QtMainWindow::TextBox::Text1, "44"); }},
        {"click in Text1", [&] { QTest::mouseClick(Box("Text1")->viewport(), Qt::LeftButton); }},
        {"click in Text2", [&] { QTest::mouseClick(Box("Text2")->viewport(), Qt::LeftButton); }},
        {"a day chosen with the mouse",
         [&] {
             QListWidgetItem* item = List()->item(3);
             List()->scrollToItem(item);
             QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
         }},
        {"a click on the chosen day",
         [&] {
             QListWidgetItem* item = List()->selectedItems().front();
             List()->scrollToItem(item);
             QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
         }},
        {"a day chosen with the keyboard",
         [&] {
             List()->setFocus();
             QTest::keyClick(List(), Qt::Key_Down);
         }},
        {"STOP", [&] { QTest::mouseClick(Button("Command2"), Qt::LeftButton); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        GoLive();
        clock.text = "10:00:00";
        const QString shown = QString::fromLatin1("10:00:00");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Control<QLabel>("Label1")->text() == shown; }, 2000));
        event();
        EXPECT_FALSE(window->LiveTimerOn());
        clock.text = "10:00:01";
        velmira::testing::RunEventLoopFor(20);  // twenty ticks, were the display live
        EXPECT_EQ(Control<QLabel>("Label1")->text(), shown);
    }
    // STOP with the display already off changes nothing.
    QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    EXPECT_FALSE(window->LiveTimerOn());
    EXPECT_EQ(ends, 0);
}

// Once the user has chosen a day, List1 always has one: nothing the user can
// do empties it, and a click on another day still moves it there.
TEST_F(MainWindowTest, OnceADayIsChosenTheUserCannotLeaveListOneWithNone) {
    ShowActive();
    QListWidget* list = List();
    const auto clickOn = [&](const char* day, Qt::KeyboardModifiers modifiers) {
        QListWidgetItem* item = list->findItems(QString::fromLatin1(day), Qt::MatchExactly).value(0);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    };
    clickOn("20-MAR", Qt::ControlModifier);  // with nothing chosen, Ctrl+click chooses
    ASSERT_EQ(window->SelectedDate(), "20-MAR");
    clickOn("21-GIU", {});
    ASSERT_EQ(window->SelectedDate(), "21-GIU");

    const std::vector<std::pair<const char*, std::function<void()>>> attempts = {
        {"Ctrl+click on the chosen day", [&] { clickOn("21-GIU", Qt::ControlModifier); }},
        {"Ctrl+Space on the chosen day",
         [&] {
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
         }},
        {"a drag from the chosen day off the list",
         [&] {
             QListWidgetItem* item = list->selectedItems().value(0);
             const QPoint from = list->visualItemRect(item).center();
             QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
             QMouseEvent move(QEvent::MouseMove, QPointF(from.x(), list->viewport()->height() + 40),
                              list->viewport()->mapToGlobal(QPointF(from.x(), list->viewport()->height() + 40)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(list->viewport(), &move);
             QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, from);
         }},
        {"a request to clear the selection (as an assistive tool may make)", [&] { list->clearSelection(); }},
    };
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        clickOn("21-GIU", {});
        attempt();
        QCoreApplication::processEvents();
        ASSERT_EQ(list->selectedItems().size(), 1);
        // A drag may carry the choice to a neighbour as the list scrolls; nothing else moves it.
        if (std::string(name).find("drag") == std::string::npos) {
            EXPECT_EQ(window->SelectedDate(), "21-GIU");
        }
    }

    // "AVVIA" then computes with the chosen day, whatever the previous press used.
    window->SetBoxText(QtMainWindow::TextBox::Text1, "45");
    window->SetBoxText(QtMainWindow::TextBox::Text2, "7.5");
    clickOn("20-MAR", {});
    clickOn("20-MAR", Qt::ControlModifier);
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    EXPECT_EQ(Control<QLabel>("Label26")->text(), QString::fromLatin1("-00:01"));
    EXPECT_EQ(Control<QLabel>("Label27")->text(), QString::fromLatin1("-07:27"));
    EXPECT_EQ(Control<QLabel>("Label29")->text(), QString::fromLatin1("+30:00"));
    clickOn("21-GIU", Qt::ControlModifier);  // Ctrl+click on another day moves the choice
    EXPECT_EQ(window->SelectedDate(), "21-GIU");
}

// The chosen day is the list's current entry (what assistive technologies
// report as focused) only while the list has the focus; coming back by the
// keyboard, the arrows move on from the chosen day, not from the first.
TEST_F(MainWindowTest, TheChosenDayIsCurrentOnlyWhileTheListHasTheFocus) {
    ShowActive();
    QListWidget* list = List();
    list->setFocus();
    list->setCurrentItem(list->findItems(QString::fromLatin1("21-GIU"), Qt::MatchExactly).value(0));
    ASSERT_EQ(window->SelectedDate(), "21-GIU");
    const int scrolled = list->verticalScrollBar()->value();
    Button("Command2")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(list->currentIndex().isValid());
    EXPECT_EQ(window->SelectedDate(), "21-GIU");
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->currentItem()->text(), QString::fromLatin1("21-GIU"));
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window->SelectedDate(), "22-GIU");
}

// A non-breaking space is a character of the text like any other: the core
// reads it as typed (the number stops there) and the file keeps it.
TEST_F(MainWindowTest, ANonBreakingSpaceReachesTheCoreAndTheFileAsTyped) {
    ShowActive();
    const QString nbsp(QChar::Nbsp);
    const std::string typed = "4\u00A05\r\n6";
    QTextEdit* text1 = Box("Text1");
    const std::vector<std::pair<const char*, std::function<void()>>> entries = {
        {"typed",
         [&] {
             window->SetBoxText(QtMainWindow::TextBox::Text1, "");
             QTest::keyClicks(text1, "4" + nbsp + "5");
             QTest::keyClick(text1, Qt::Key_Return);
             QTest::keyClicks(text1, "6");
         }},
        {"pasted",
         [&] {
             window->SetBoxText(QtMainWindow::TextBox::Text1, "");
             QGuiApplication::clipboard()->setText("4" + nbsp + "5\n6");
             text1->paste();
         }},
        {"set from the saved file", [&] { window->SetBoxText(QtMainWindow::TextBox::Text1, typed); }},
    };
    for (const auto& [name, enter] : entries) {
        SCOPED_TRACE(name);
        enter();
        EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), typed);
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(form.Latitude(), 4);
        EXPECT_EQ(file.content, "\"" + typed + "\",\"0\"\r\n");
    }

    // The next load shows it as saved.
    delete window.data();
    window = new QtMainWindow(form, [this] { ++ends; });
    window->Load();
    EXPECT_EQ(Box("Text1")->document()->toRawText(), "4" + nbsp + "5" + QChar::ParagraphSeparator + "6");
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), typed);
}

// Beyond a few thousand characters a box breaks its lines anywhere, however
// the text came in, so that a text with no blanks is laid out in time in
// proportion to its length; a short text wraps at its blanks as before.
TEST_F(MainWindowTest, ALongTextBreaksAnywhereAndComesBackWholeWhileAShortOneWrapsAtBlanks) {
    std::string unbreakable;
    while (unbreakable.size() < 8192) unbreakable += "45.5N";
    const QString pasted = QString::fromStdString(unbreakable);
    file.content = EncodeSavedInputs(unbreakable, unbreakable);
    delete window.data();
    window = new QtMainWindow(form, [this] { ++ends; });
    window->Load();
    ShowActive();

    QTextEdit* text1 = Box("Text1");
    EXPECT_EQ(Box("Text2")->wordWrapMode(), QTextOption::WrapAnywhere);
    const std::vector<std::pair<const char*, std::function<void()>>> entries = {
        {"loaded", [] {}},
        {"pasted",
         [&] {
             window->SetBoxText(QtMainWindow::TextBox::Text1, "1");
             QGuiApplication::clipboard()->setText(pasted.mid(1));
             text1->moveCursor(QTextCursor::End);
             text1->paste();
             ASSERT_EQ(text1->toPlainText(), "1" + pasted.mid(1));
             window->SetBoxText(QtMainWindow::TextBox::Text1, unbreakable);
         }},
        {"typed on to a text just short of the limit",
         [&] {
             window->SetBoxText(QtMainWindow::TextBox::Text1, unbreakable.substr(0, 4090));
             EXPECT_EQ(text1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
             text1->moveCursor(QTextCursor::End);
             QTest::keyClicks(text1, pasted.mid(4090, 10));
             text1->moveCursor(QTextCursor::End);
             text1->insertPlainText(pasted.mid(4100));
         }},
    };
    for (const auto& [name, enter] : entries) {
        SCOPED_TRACE(name);
        enter();
        EXPECT_EQ(text1->wordWrapMode(), QTextOption::WrapAnywhere);
        EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), unbreakable);
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(file.content, EncodeSavedInputs(unbreakable, unbreakable));
    }

    // Emptied, the box wraps at blanks again.
    window->SetBoxText(QtMainWindow::TextBox::Text1, "45.5 gradi nord");
    EXPECT_EQ(text1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QTextLayout* layout = text1->document()->begin().layout();
    ASSERT_GT(layout->lineCount(), 1);
    const QTextLine first = layout->lineAt(0);
    EXPECT_EQ(text1->toPlainText().mid(first.textStart(), first.textLength()).back(), u' ');
}

// A box never holds more than kBoxTextLimit bytes: a paste that would make
// it longer is refused whole, with a message once the paste is over, and
// the box keeps what it held; a key at the limit types nothing. Up to the
// limit, a paste goes in whole (in place of the selection, which counts).
TEST_F(MainWindowTest, ABoxTakesTextUpToTheLimitAndRefusesAPasteBeyondIt) {
    ShowActive();
    QTextEdit* text1 = Box("Text1");
    const std::string held = "45.5\r\n7";
    const auto paste = [&](const QString& text) {
        window->SetBoxText(QtMainWindow::TextBox::Text1, held);
        text1->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(text);
        text1->paste();
    };
    const QString tooLong(static_cast<qsizetype>(kBoxTextLimit) - 6, u'4');
    for (const QString& text : {tooLong, QString(50 << 20, u'4'), QString((kBoxTextLimit - 6) / 2, QChar(0x00e9))}) {
        SCOPED_TRACE(text.size());
        paste(text);
        EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), held);
        EXPECT_TRUE(ErrorBoxes().empty()) << "shown inside the paste";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ErrorBoxes().empty(); }, 2000));
        EXPECT_EQ(ErrorBoxes().front()->text(),
                  QString::fromUtf8("Il testo supera i 64 KiB che una casella può contenere: non è stato inserito e la "
                                    "casella resta com'era."));
        ErrorBoxes().front()->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ErrorBoxes().empty(); }, 2000));
    }

    // Just to the limit: in whole, a line break counting as CR LF.
    paste(tooLong.chopped(3) + QStringLiteral("\r\n"));
    std::string full = window->BoxText(QtMainWindow::TextBox::Text1);
    EXPECT_EQ(full.size(), kBoxTextLimit);
    EXPECT_TRUE(full.ends_with("44\r\n"));
    // At the limit a key, Enter among them, types nothing; a deletion does,
    // and a key then types again.
    QTest::keyClicks(text1, "9");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), full);
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClicks(text1, "9");
    full.resize(full.size() - 2);
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), full + "9");
    // A selection's place is given back: typed over, it may be as long.
    window->SetBoxText(QtMainWindow::TextBox::Text1, held);
    text1->selectAll();
    QGuiApplication::clipboard()->setText(QString(kBoxTextLimit, u'6'));
    text1->paste();
    EXPECT_EQ(window->BoxText(QtMainWindow::TextBox::Text1), std::string(kBoxTextLimit, '6'));
    velmira::testing::RunEventLoopFor(10);
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(MainWindowTest, EsciEndsTheProgramWithNoFurtherTick) {
    ShowActive();
    GoLive();
    const QString before = QString::fromLatin1("12:00:00");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control<QLabel>("Label1")->text() == before; }, 2000));
    QTest::mouseClick(Button("Command3"), Qt::LeftButton);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window->LiveTimerOn());
    clock.text = "23:59:59";
    velmira::testing::RunEventLoopFor(20);
    EXPECT_EQ(Control<QLabel>("Label1")->text(), before);
    // Nothing switches the display on again once the program is ending.
    window->SetLiveTimer(true);
    EXPECT_FALSE(window->LiveTimerOn());
}

TEST_F(MainWindowTest, ACaptionIsWrittenAndAnnouncedOnlyWhenItsTextChanges) {
    std::vector<std::pair<Display, QString>> changes;
    QObject::connect(window, &QtMainWindow::captionChanged,
                     [&](Display label, const QString& text) { changes.emplace_back(label, text); });
    window->SetCaption(Display::Sidereal, "12:00:00");
    window->SetCaption(Display::Sidereal, "12:00:00");
    window->SetCaption(Display::EquationOfTime, "-01:02:03");
    window->SetCaption(Display::Sidereal, "NON DEF. <b>");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(Display::Sidereal, QString::fromLatin1("12:00:00")));
    EXPECT_EQ(changes[1], std::make_pair(Display::EquationOfTime, QString::fromLatin1("-01:02:03")));
    EXPECT_EQ(Control<QLabel>("Label4")->text(), QString::fromLatin1("NON DEF. <b>"));
    EXPECT_EQ(Control<QLabel>("Label27")->text(), QString::fromLatin1("-01:02:03"));
}

TEST_F(MainWindowTest, AnErrorIsShownOnlyAfterItsHandlerHasReturnedOneBoxAtATime) {
    ShowActive();
    file.replaceFails = true;
    Choose("21-GIU");
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);  // the whole handler runs inside the click
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_TRUE(window->LiveTimerOn());  // a failed save leaves the display live

    window->ReportError("Seconda segnalazione.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ErrorBoxes().empty(); }, 2000));
    velmira::testing::RunEventLoopFor(20);  // ticks keep coming while the box is up
    std::vector<QMessageBox*> boxes = ErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox* box = boxes.front();
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Velmira — errore"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(box->text().startsWith(QString::fromUtf8("Impossibile salvare")));
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->button(QMessageBox::Ok)->text().remove(u'&'), QString::fromLatin1("OK"));
    EXPECT_TRUE(window->LiveTimerOn());
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QString::fromLatin1("12:00:00"));

    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<QMessageBox*> now = ErrorBoxes();
            return now.size() == 1 && now.front()->text() == QString::fromLatin1("Seconda segnalazione.");
        },
        2000));
    ErrorBoxes().front()->button(QMessageBox::Ok)->click();
    velmira::testing::RunEventLoopFor(10);
    EXPECT_TRUE(ErrorBoxes().empty());
}

}  // namespace
}  // namespace velmira
