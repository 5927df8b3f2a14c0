#include "gui/QtShell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "gui/EventLoop.h"
#include "testing/FixedClock.h"
#include "testing/MemoryFile.h"

namespace velmira {
namespace {

// The program's two windows on a real form, with the end of the program
// counted instead of carried out.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() { file.content = "\"45.5\",\"-2.3\"\r\n"; }
    ~ShellTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void StartAndWaitForTheMainWindow() {
        shell.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form1() != nullptr && Form1()->isVisible(); }, 5000));
    }

    QtMainWindow* Form1() const { return shell.MainWindowWidget(); }
    template <class T>
    T* Control(const char* name) const {
        return Form1() == nullptr ? nullptr : Form1()->findChild<T*>(QString::fromLatin1(name));
    }
    void ClickBackdrop() const { QTest::mouseClick(shell.BackdropWidget(), Qt::LeftButton, {}, QPoint(5, 5)); }

    velmira::testing::FixedClock clock{"12:00:00"};
    velmira::testing::MemoryFile file;
    MainForm form{clock, file};
    int ends = 0;
    QtShell shell{form, [this] { ++ends; }};
};

TEST_F(ShellTest, TheMaximisedBackdropCoversTheScreenAndItsOnlyTickBringsUpTheMainWindowCentred) {
    StartAndWaitForTheMainWindow();
    Backdrop* backdrop = shell.BackdropWidget();
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_EQ(backdrop->objectName(), QString::fromLatin1("Form2"));
    EXPECT_EQ(backdrop->windowTitle(), QString::fromLatin1("Velmira"));  // where a desktop shows it
    EXPECT_TRUE(backdrop->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(backdrop->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(backdrop->palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_TRUE(backdrop->isMaximized());
    EXPECT_FALSE(backdrop->isFullScreen());  // a full-screen window would stay above the main window
    EXPECT_EQ(backdrop->geometry(), backdrop->screen()->geometry());  // also with no window manager
    EXPECT_FALSE(backdrop->findChild<QTimer*>(QString::fromLatin1("Timer1"))->isActive());

    const QPoint centre = backdrop->screen()->availableGeometry().center();
    EXPECT_LE((Form1()->geometry().center() - centre).manhattanLength(), 1);
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(Control<QListWidget>("List1")->count(), 365);
    EXPECT_EQ(Form1()->BoxText(QtMainWindow::TextBox::Text1), "45.5");
    EXPECT_FALSE(Form1()->LiveTimerOn());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1()));
    // (Qt counts the main window active while the backdrop is: wait for the focus itself.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form1(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), Control<QTextEdit>("Text1"));
}

// The window system keeps the main window above the backdrop, as a tool
// window above its own; without the backdrop it stands alone.
TEST_F(ShellTest, TheMainWindowBelongsToTheBackdropWhileTheBackdropIsOpen) {
    StartAndWaitForTheMainWindow();
    ASSERT_NE(Form1()->windowHandle(), nullptr);
    EXPECT_EQ(Form1()->windowHandle()->transientParent(), shell.BackdropWidget()->windowHandle());
    EXPECT_EQ(Form1()->parentWidget(), nullptr);  // not owned: it closes on its own
    // A click on the active backdrop makes the main window the active one.
    shell.BackdropWidget()->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shell.BackdropWidget(); }, 2000));
    ClickBackdrop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Form1(); }, 2000));

    ASSERT_TRUE(Form1()->close());
    ClickBackdrop();
    ASSERT_NE(Form1(), nullptr);
    EXPECT_EQ(Form1()->windowHandle()->transientParent(), shell.BackdropWidget()->windowHandle());

    ASSERT_TRUE(shell.BackdropWidget()->close());
    EXPECT_EQ(Form1()->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(Form1()->isVisible());
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellTest, ClickingTheBackdropWhileTheMainWindowIsOpenOnlyBringsItToTheFront) {
    StartAndWaitForTheMainWindow();
    QtMainWindow* first = Form1();
    Control<QTextEdit>("Text2")->setPlainText(QString::fromLatin1("7"));
    ClickBackdrop();
    QTest::mouseDClick(shell.BackdropWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1(), first);
    EXPECT_EQ(Control<QListWidget>("List1")->count(), 365);
    EXPECT_EQ(Form1()->BoxText(QtMainWindow::TextBox::Text2), "7");
    EXPECT_TRUE(Form1()->isVisible());
}

TEST_F(ShellTest, ClosingTheMainWindowKeepsTheRecordAndAClickOnTheBackdropLoadsItAfresh) {
    StartAndWaitForTheMainWindow();
    QListWidget* list = Control<QListWidget>("List1");
    list->setCurrentItem(list->findItems(QString::fromLatin1("21-GIU"), Qt::MatchExactly).front());
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Control<QLabel>("Label1")->text().isEmpty(); }, 2000));
    ASSERT_FALSE(Control<QLabel>("Label18")->text().isEmpty());
    const SolarState before = form.State();
    file.content = "\"10\",\"20\"\r\n";

    QPointer<QtMainWindow> closed = Form1();
    QPointer<QTimer> closedTimer = closed->findChild<QTimer*>(QString::fromLatin1("Timer1"));
    ASSERT_TRUE(closed->close());
    EXPECT_EQ(Form1(), nullptr);
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(shell.BackdropWidget()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(closedTimer.isNull());
    velmira::testing::RunEventLoopFor(5);
    EXPECT_EQ(ends, 0);

    ClickBackdrop();
    ASSERT_NE(Form1(), nullptr);
    EXPECT_TRUE(Form1()->isVisible());
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(Control<QListWidget>("List1")->count(), 365);
    EXPECT_TRUE(Control<QListWidget>("List1")->selectedItems().isEmpty());
    EXPECT_EQ(Form1()->BoxText(QtMainWindow::TextBox::Text1), "10");
    EXPECT_EQ(Form1()->BoxText(QtMainWindow::TextBox::Text2), "20");
    EXPECT_FALSE(Form1()->LiveTimerOn());
    for (const char* name : {"Label1", "Label7", "Label18", "Label20", "Label26", "Label29"}) {
        EXPECT_EQ(Control<QLabel>(name)->text(), QString()) << name;
    }
    EXPECT_EQ(form.State().Day.Declination, before.Day.Declination);
    EXPECT_EQ(form.State().Day.SunriseSolar, before.Day.SunriseSolar);
    EXPECT_EQ(form.State().Day.RaOffset, before.Day.RaOffset);
    EXPECT_EQ(form.State().PreviousTimeText, before.PreviousTimeText);
}

TEST_F(ShellTest, ClickingTheBackdropBringsBackAMinimisedMainWindow) {
    StartAndWaitForTheMainWindow();
    QtMainWindow* first = Form1();
    Control<QTextEdit>("Text2")->setPlainText(QString::fromLatin1("7"));
    Form1()->setWindowState(Qt::WindowMinimized);  // as a window manager's minimise button does
    ASSERT_TRUE(Form1()->isMinimized());
    ClickBackdrop();
    EXPECT_EQ(Form1(), first);
    EXPECT_FALSE(Form1()->isMinimized());
    EXPECT_TRUE(Form1()->isVisible());
    EXPECT_EQ(Form1()->BoxText(QtMainWindow::TextBox::Text2), "7");
    EXPECT_EQ(ends, 0);
}

TEST_F(ShellTest, TheProgramEndsWhenNoWindowIsLeftOpen) {
    StartAndWaitForTheMainWindow();
    ASSERT_TRUE(shell.BackdropWidget()->close());
    velmira::testing::RunEventLoopFor(5);
    EXPECT_EQ(ends, 0);  // the main window is still open
    EXPECT_TRUE(Form1()->isVisible());
    // With no backdrop to bring it back, a minimised main window comes back by itself.
    Form1()->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form1()->isMinimized(); }, 2000));
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(Form1()->close());
    EXPECT_EQ(ends, 1);
}

// Closing the backdrop while the main window cannot be reached, closed or
// minimised (it has no taskbar button), ends the program.
TEST_F(ShellTest, ClosingTheBackdropEndsTheProgramWhenTheMainWindowIsClosedOrMinimised) {
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "closed");
        ends = 0;
        QtShell other(form, [this] { ++ends; });
        other.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.MainWindowWidget() != nullptr; }, 5000));
        if (minimised) {
            other.MainWindowWidget()->setWindowState(Qt::WindowMinimized);
        } else {
            ASSERT_TRUE(other.MainWindowWidget()->close());
        }
        EXPECT_EQ(ends, 0);
        ASSERT_TRUE(other.BackdropWidget()->close());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(ShellTest, CaptionChangesOfTheMainWindowAreForwarded) {
    StartAndWaitForTheMainWindow();
    int changes = 0;
    QObject::connect(&shell, &QtShell::captionChanged, [&](Display label, const QString&) {
        if (label == Display::ZoneMean) ++changes;
    });
    Form1()->SetCaption(Display::ZoneMean, "01:02:03");
    EXPECT_EQ(changes, 1);
}

// The shell's own ending, as "ESCI" uses it: the event loop is left with
// status 0, and neither a tick nor a queued event is handled afterwards.
TEST(ShellEnd, EsciLeavesTheEventLoopWithStatusZeroAtOnce) {
    velmira::testing::FixedClock clock{"12:00:00"};
    velmira::testing::MemoryFile file;
    MainForm form{clock, file};
    QtShell shell(form);
    shell.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.MainWindowWidget() != nullptr; }, 5000));
    QtMainWindow* window = shell.MainWindowWidget();
    auto* list = window->findChild<QListWidget*>(QString::fromLatin1("List1"));
    list->setCurrentRow(100);
    window->findChild<QPushButton*>(QString::fromLatin1("Command1"))->click();
    ASSERT_TRUE(window->LiveTimerOn());

    int ticksAfterEsci = 0;
    bool esciPressed = false;
    QObject::connect(window, &QtMainWindow::captionChanged, [&](Display, const QString&) {
        if (esciPressed) ++ticksAfterEsci;
    });
    QEventLoop loop;
    QTimer::singleShot(20, window, [&] {
        esciPressed = true;
        clock.text = "01:01:01";
        window->findChild<QPushButton*>(QString::fromLatin1("Command3"))->click();
    });
    QTimer::singleShot(3000, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(esciPressed);
    EXPECT_EQ(ticksAfterEsci, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(shell.BackdropWidget()->isVisible());
}

}  // namespace
}  // namespace velmira
