// The dial's window on Qt's offscreen platform: the shadow's mark drawn
// where the readout puts it, at any zoom; the inputs driven from the
// keyboard, a good change redrawn and a bad one refused beside its box;
// a chosen moment and back; the readout spoken at most once a second; the
// window whole on a small screen at 150 %, every text whole, in its own
// colours under a dark theme (ctest runs the looks also without Liberation
// fonts and at 144 dpi).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "gui/DialView.h"
#include "gui/QtDialWindow.h"
#include "testing/MemoryFile.h"

namespace velmira {
namespace {

using namespace std::chrono;

class DialWindowTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& args, QRect room = {}) {
        const dialwindow::DialSession::Started started = session.Start(args);
        window = std::make_unique<QtDialWindow>(
            session, started.Inputs, [this] { return now; }, room);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~DialWindowTest() override { window.reset(); }

    template <class T>
    T* Box(const char* option) const {
        return qobject_cast<T*>(window->BoxOf(option));
    }
    QImage Picture() const { return window->View()->grab().toImage(); }

    testing::MemoryFile file;
    dialwindow::DialSession session{file, [] { return 2026; }};
    dialwindow::ClockNow now{2026y / June / 21, 14 * 3600 + 20 * 60, 0};
    std::unique_ptr<QtDialWindow> window;
};

// The centre of the pixels of the shadow's own colour.
std::optional<QPointF> MarkOn(const QImage& image) {
    double x = 0, y = 0;
    int n = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row) == DialView::kShadowInk) {
                x += column + 0.5;
                y += row + 0.5;
                ++n;
            }
        }
    }
    if (n == 0) return std::nullopt;
    return QPointF(x / n, y / n);
}

TEST_F(DialWindowTest, TheShadowIsDrawnWhereTheReadoutPutsItAtAnyZoom) {
    const std::vector<std::vector<std::string>> planes{
        {"--lat", "44.49", "--lon-diff", "-3.66", "--style", "70", "--width", "500", "--height", "400", "--foot-y",
         "40"},
        {"--lat", "41.9", "--lon-diff", "-2.52", "--declination", "20", "--inclination", "90", "--width", "600",
         "--height", "450", "--foot-x", "320", "--foot-y", "440"},
        {"--lat", "45.07", "--lon-diff", "-7.31", "--declination", "-35", "--inclination", "90", "--style", "300",
         "--width", "2000", "--height", "1500", "--foot-x", "850", "--foot-y", "1420"},
    };
    for (const std::vector<std::string>& args : planes) {
        SCOPED_TRACE(args[1] + " " + args[3]);
        now = {2026y / March / 21, 11 * 3600, 0};
        Open(args);
        const dialwindow::Reading reading = session.ReadAt(now);
        ASSERT_TRUE(reading.OnPlate) << reading.Lines.at(1);
        EXPECT_NE(window->ReadoutText().toStdString().find(dialwindow::PositionText(reading.Shadow, true)),
                  std::string::npos);
        DialView* view = window->View();
        for (const double zoom : {1.0, 3.0, 12.0}) {
            SCOPED_TRACE(zoom);
            view->SetScale(view->Scale() * zoom, view->ViewPointOf(reading.Shadow.At));
            QTest::qWait(10);
            const std::optional<QPointF> mark = MarkOn(Picture());
            ASSERT_TRUE(mark);
            const dial::PlanePoint at = view->PlanePointAt(*mark);
            // Within a pixel of the view.
            EXPECT_NEAR(at.X, reading.Shadow.At.X, 1 / view->Scale());
            EXPECT_NEAR(at.Y, reading.Shadow.At.Y, 1 / view->Scale());
        }
        window.reset();
    }
}

TEST_F(DialWindowTest, TheKeyboardDrivesTheInputsAndTheDialIsDrawnAgain) {
    Open({"--lat", "45", "--lon-diff", "0"});
    auto* latitude = Box<QLineEdit>("--lat");
    ASSERT_TRUE(latitude->hasFocus());
    const QImage before = Picture();
    const int generation = session.Generation();
    QTest::keyClick(latitude, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(latitude, QStringLiteral("30"));
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_EQ(session.Generation(), generation + 1);
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(file.content, "--lat=30\n--lon-diff=0\n");

    // Refused beside its box, the dial and the file as they were.
    const QImage drawn = Picture();
    QTest::keyClick(latitude, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(latitude, QStringLiteral("95"));
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_TRUE(window->RefusalOf("--lat")->isVisible());
    EXPECT_EQ(window->RefusalOf("--lat")->text(), QStringLiteral("--lat: «95» non è un numero da -90 a 90"));
    EXPECT_EQ(session.Generation(), generation + 1);
    EXPECT_EQ(Picture(), drawn);
    EXPECT_EQ(file.content, "--lat=30\n--lon-diff=0\n");
    QTest::keyClick(latitude, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(latitude, QStringLiteral("40"));
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_FALSE(window->RefusalOf("--lat")->isVisible());

    // A family chosen with Tab and Space; the view zoomed with its keys.
    QCheckBox* italian = nullptr;
    for (QCheckBox* c : window->findChildren<QCheckBox*>()) {
        if (c->text() == QStringLiteral("Ora ITALICA")) italian = c;
    }
    ASSERT_NE(italian, nullptr);
    QWidget* focused = latitude;
    for (int tab = 0; tab < 40 && focused != italian; ++tab) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    }
    ASSERT_EQ(focused, italian);
    QTest::keyClick(italian, Qt::Key_Space);
    EXPECT_EQ(file.content, "--lat=40\n--lon-diff=0\n--lines=true,italian,date,horizon,equinoctial,substyle\n");
    DialView* view = window->View();
    view->setFocus();
    const double fitted = view->Scale();
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_GT(view->Scale(), fitted);
    QTest::keyClick(view, Qt::Key_1);
    EXPECT_DOUBLE_EQ(view->Scale(), view->FullSizeScale());
    QTest::keyClick(view, Qt::Key_0);
    EXPECT_DOUBLE_EQ(view->Scale(), fitted);
}

TEST_F(DialWindowTest, AMomentChosenByTypingOrSlidingUntilOraGoesBackToTheClock) {
    Open({"--lat", "45", "--lon-diff", "0"});
    const auto first = [this] { return window->ReadoutText().section(QLatin1Char('\n'), 0, 0); };
    EXPECT_EQ(first(), QStringLiteral("Istante: 2026-06-21 14:20:00, dal vivo"));
    const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
    QLineEdit* dateBox = nullptr;
    QLineEdit* timeBox = nullptr;
    for (QLineEdit* e : edits) {
        if (e->accessibleName().startsWith(QStringLiteral("Data dell'istante"))) dateBox = e;
        if (e->accessibleName().startsWith(QStringLiteral("Ora dell'istante"))) timeBox = e;
    }
    ASSERT_TRUE(dateBox && timeBox);
    dateBox->setFocus();
    dateBox->setText(QStringLiteral("2026-12-21"));
    QTest::keyClick(dateBox, Qt::Key_Return);
    timeBox->setFocus();
    timeBox->setText(QStringLiteral("12:00"));
    QTest::keyClick(timeBox, Qt::Key_Return);
    EXPECT_EQ(first(), QStringLiteral("Istante: 2026-12-21 12:00:00, scelto"));
    timeBox->setText(QStringLiteral("25:00"));
    QTest::keyClick(timeBox, Qt::Key_Return);
    EXPECT_EQ(first(), QStringLiteral("Istante: 2026-12-21 12:00:00, scelto"));

    QSlider* day = nullptr;
    for (QSlider* s : window->findChildren<QSlider*>()) {
        if (s->accessibleName().startsWith(QStringLiteral("Ora del giorno"))) day = s;
    }
    ASSERT_NE(day, nullptr);
    day->setFocus();
    QTest::keyClick(day, Qt::Key_PageUp);  // an hour on
    EXPECT_EQ(first(), QStringLiteral("Istante: 2026-12-21 13:00:00, scelto"));

    QPushButton* ora = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("ora")) ora = b;
    }
    ASSERT_NE(ora, nullptr);
    ora->click();
    EXPECT_EQ(first(), QStringLiteral("Istante: 2026-06-21 14:20:00, dal vivo"));
}

TEST_F(DialWindowTest, TheReadoutIsSpokenAtMostOnceASecond) {
    Open({"--lat", "45", "--lon-diff", "0"});
    QLabel* readout = window->findChild<QLabel*>(QStringLiteral("Readout"));
    ASSERT_NE(readout, nullptr);
    QTest::qWait(1100);
    for (int k = 1; k <= 5; ++k) {
        now.LocalSeconds += 1;
        window->Tick();
    }
    const QString spoken = readout->accessibleName();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("Istante: 2026-06-21 14:20:01")));
    EXPECT_NE(readout->text(), spoken);
    EXPECT_TRUE(QTest::qWaitFor([&] { return readout->accessibleName() == readout->text(); }, 1500));
}

// A dark palette as dark themes give it: light text on dark ground.
QPalette DarkPalette() {
    const QColor dark(45, 45, 45), darker(30, 30, 30), light(230, 230, 230);
    return QPalette(light, dark, QColor(70, 70, 70), darker, QColor(55, 55, 55), light, Qt::white, darker, dark);
}

using DialLooksTest = DialWindowTest;

TEST_F(DialLooksTest, TheDialWindowFitsASmallScreenAt150PercentEveryTextWholeInItsOwnColours) {
    const QPalette theme = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    // 1366 x 768 at 150 %: the screen's logical size at 150 % of 96 dpi,
    // less a panel; or, with fonts set larger (QT_FONT_DPI), the same.
    const double dpi = QWidget().logicalDpiY();
    const double scale = 1.5 * 96 / dpi;
    const QRect room(0, 0, static_cast<int>(1366 / scale), static_cast<int>(768 / scale) - 40);
    Open({"--lat", "45", "--lon-diff", "0"}, room);
    EXPECT_LE(window->width(), room.width());
    EXPECT_LE(window->height(), room.height());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(192, 255, 255));
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window.get())) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if ((label != nullptr && !label->wordWrap()) || qobject_cast<QAbstractButton*>(w) != nullptr ||
            qobject_cast<QComboBox*>(w) != nullptr) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << w->metaObject()->className() << " " << w->accessibleName().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
    EXPECT_GE(window->View()->width(), 160);
    window.reset();
    QApplication::setPalette(theme);
}

}  // namespace
}  // namespace velmira
