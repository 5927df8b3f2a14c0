// How the main window looks under a dark theme, where its focus shows, and
// whether every caption fits its box at the face and font resolution of the
// machine (ctest runs these also without Liberation fonts and at 144 dpi).
#include "gui/FormLooks.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "gui/QtMainWindow.h"
#include "testing/FixedClock.h"
#include "testing/MemoryFile.h"

namespace velmira {
namespace {

// A dark palette as dark themes give it: light text on dark ground.
QPalette DarkPalette() {
    const QColor dark(45, 45, 45), darker(30, 30, 30), light(230, 230, 230);
    QPalette palette(light, dark, QColor(70, 70, 70), darker, QColor(55, 55, 55), light, Qt::white, darker, dark);
    palette.setColor(QPalette::Highlight, QColor(53, 132, 228));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

class LooksTest : public ::testing::Test {
protected:
    void Open() {
        window = std::make_unique<QtMainWindow>(form, [] {});
        window->Load();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~LooksTest() override { window.reset(); }

    template <class T>
    T* Control(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Shows a day's values and the live times, as after "AVVIA".
    void ShowValues() {
        QListWidget* list = Control<QListWidget>("List1");
        list->setCurrentItem(list->findItems(QStringLiteral("21-DIC"), Qt::MatchExactly).front());
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Control<QLabel>("Label7")->text().isEmpty(); }, 2000));
    }

    velmira::testing::FixedClock clock{"23:59:59"};
    velmira::testing::MemoryFile file = [] {
        velmira::testing::MemoryFile saved;
        saved.content = "\"-45.75\",\"-12.5\"\r\n";
        return saved;
    }();
    MainForm form{clock, file};
    std::unique_ptr<QtMainWindow> window;
};

struct Shades {
    int dark = 0, light = 0, total = 0;
};

// Dark pixels (text, edges) and light ones (ground) in a control as drawn.
Shades ShadesOf(QWidget* control) {
    const QImage image = control->grab().toImage();
    Shades shades;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            shades.dark += grey < 100;
            shades.light += grey > 190;
            ++shades.total;
        }
    }
    return shades;
}

// The desktop's theme, put back afterwards.
class DarkTheme {
public:
    DarkTheme() : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    ~DarkTheme() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }

private:
    QString style_;
    QPalette palette_;
};

TEST_F(LooksTest, UnderADarkThemeEveryKindOfControlShowsDarkTextOnALightGround) {
    const DarkTheme theme;
    Open();
    ShowValues();
    for (const char* name : {"Label8", "Label17", "Label1", "Label26", "Text1", "List1", "Command1", "Command3"}) {
        SCOPED_TRACE(name);
        const Shades shades = ShadesOf(Control<QWidget>(name));
        EXPECT_GT(shades.light, shades.total * 6 / 10);
        EXPECT_GT(shades.dark, 30);  // the text
    }
}

TEST_F(LooksTest, AFocusedButtonShowsAMarkRoundItsCaption) {
    Open();
    auto* button = Control<QPushButton>("Command2");
    const Shades before = ShadesOf(button);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const Shades focused = ShadesOf(button);
    // Dots all round, two pixels wide: half a line of that width at least.
    const int round = 2 * (button->width() + button->height() - 20);
    EXPECT_GE(focused.dark - before.dark, round / 2) << "dark pixels " << before.dark << " -> " << focused.dark;
}

// How many pixels of the list's drawing have this colour.
int CountColour(QWidget* control, QColor colour) {
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

TEST_F(LooksTest, TheChosenDayShowsTheColoursOfFocusOnlyWhileTheListHasTheFocus) {
    Open();
    auto* list = Control<QListWidget>("List1");
    list->setFocus();
    list->setCurrentRow(2);
    const QColor focused = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor unfocused = list->palette().color(looks::kUnfocusedGroup, QPalette::Highlight);
    ASSERT_NE(focused, unfocused);
    EXPECT_GT(CountColour(list, focused), 200);

    Control<QTextEdit>("Text1")->setFocus();
    ASSERT_FALSE(list->hasFocus());
    EXPECT_EQ(CountColour(list, focused), 0);
    EXPECT_GT(CountColour(list, unfocused), 200);  // still chosen
}

// Whether a label's text, wrapped at spaces as the label wraps it, lies in
// its box: no line wider than the box, and every line's letters above its
// lower edge (a descender may reach past it, as on the form it was made for).
std::string LabelOverflow(const QLabel* label) {
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font(), label);
    const QRect text = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                            static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    const int lines = std::max(1, (text.height() + metrics.leading()) / metrics.lineSpacing());
    const int lastBaseline = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
    if (text.width() > box.width() || lastBaseline > box.height()) {
        return "\"" + label->text().toStdString() + "\": " + std::to_string(text.width()) + " x " +
               std::to_string(lines) + " lines (baseline " + std::to_string(lastBaseline) + ") in " +
               std::to_string(box.width()) + " x " + std::to_string(box.height());
    }
    return {};
}

TEST_F(LooksTest, EveryCaptionValueButtonAndDayFitsItsBoxAtTheChosenFace) {
    Open();
    ShowValues();
    // The widest values: a day without sunrise, a longitude far from the zone's meridian.
    window->SetCaption(Display::Sunrise, "NON DEF.");
    window->SetCaption(Display::LongitudeCorrection, "-716:00");
    window->SetCaption(Display::Italian, "NON DEFINITO");
    window->SetCaption(Display::Temporary, "06:04:31 di GIORNO");
    int labels = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        ++labels;
        EXPECT_EQ(LabelOverflow(label), "") << label->objectName().toStdString();
    }
    EXPECT_EQ(labels, 4 + 13 + 13);

    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font(), button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 2 * margin, button->width())
            << button->text().toStdString();
        EXPECT_LE(metrics.height(), button->height()) << button->text().toStdString();
    }

    const auto* list = Control<QListWidget>("List1");
    const QFontMetrics metrics(list->font(), list);
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int row = 0; row < list->count(); ++row) {
        const QString day = list->item(row)->text();
        EXPECT_LE(metrics.horizontalAdvance(day) + margins, list->viewport()->width()) << day.toStdString();
    }
}

TEST_F(LooksTest, TheFormIsMeasuredInTwipsAtTheFontResolution) {
    Open();
    const double dpi = window->logicalDpiY();
    const auto pixels = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440)); };
    EXPECT_EQ(window->size(), QSize(pixels(11895), pixels(8415)));
    // Label8 at (6360, 240), 5295 x 375 twips; Command3 at (7800, 7320), 2175 x 735.
    EXPECT_EQ(Control<QWidget>("Label8")->geometry(),
              QRect(QPoint(pixels(6360), pixels(240)), QPoint(pixels(6360 + 5295) - 1, pixels(240 + 375) - 1)));
    EXPECT_EQ(Control<QWidget>("Command3")->geometry(),
              QRect(QPoint(pixels(7800), pixels(7320)), QPoint(pixels(7800 + 2175) - 1, pixels(7320 + 735) - 1)));
}

// On a screen too small for it (150 % on 1366 x 768 leaves 910 x 512
// logical pixels; 1024 x 768 at 144 dots per inch) the form shrinks in
// proportion until it and a frame fit, and is placed wholly on the screen;
// where it fits, it keeps its size and is centred.
TEST(FormFit, TheFormShrinksInProportionToFitItsRoomAndIsPlacedWhollyInIt) {
    struct Case {
        QSize form;
        QRect room;
        double scale;
    };
    const Case cases[] = {
        {{793, 561}, {0, 0, 1280, 1024}, 1.0},
        {{793, 561}, {0, 0, 801, 597}, 1.0},
        {{793, 561}, {0, 0, 910, 512}, (512.0 - 36) / 561},
        {{1190, 842}, {0, 0, 1366, 768}, (768.0 - 36) / 842},
        {{1190, 842}, {0, 0, 1024, 768}, (1024.0 - 8) / 1190},
        {{1190, 842}, {0, 40, 1024, 728}, (728.0 - 36) / 842},  // below a panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room.width()) + "x" + std::to_string(c.room.height()));
        const double scale = looks::ScaleToFit(c.form, c.room);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        const QSize shrunk(static_cast<int>(c.form.width() * scale), static_cast<int>(c.form.height() * scale));
        const QRect placed = looks::PlaceInRoom(shrunk, c.room);
        EXPECT_EQ(placed.size(), shrunk);
        EXPECT_TRUE(c.room.contains(placed.marginsAdded(looks::kFrameRoom))) << placed.x() << "," << placed.y();
        if (scale == 1.0 && c.room.height() > 1000) {
            EXPECT_EQ(placed.center(), c.room.center());
        }
    }
    // Larger than its room however shrunk (no room at all): the title bar's
    // corner stays on the screen.
    EXPECT_EQ(looks::PlaceInRoom({900, 700}, {0, 0, 640, 480}).topLeft(), QPoint(4, 32));
}

TEST_F(LooksTest, AShrunkFormKeepsEveryControlInProportionAndItsFontsWithIt) {
    Open();
    const QRect room(0, 0, 910, 512);
    QtMainWindow small(
        form, [] {}, room);
    const double scale = small.Scale();
    ASSERT_LT(scale, 1.0);
    EXPECT_LE(small.width(), room.marginsRemoved(looks::kFrameRoom).width());
    EXPECT_LE(small.height(), room.marginsRemoved(looks::kFrameRoom).height());
    EXPECT_NEAR(small.width(), window->width() * scale, 1);
    EXPECT_NEAR(small.height(), window->height() * scale, 1);
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty()) continue;
        SCOPED_TRACE(control->objectName().toStdString());
        auto* twin = small.findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(twin, nullptr);
        const QRect big = control->geometry(), shrunk = twin->geometry();
        EXPECT_NEAR(shrunk.x(), big.x() * scale, 1);
        EXPECT_NEAR(shrunk.y(), big.y() * scale, 1);
        EXPECT_NEAR(shrunk.width(), big.width() * scale, 1.5);
        EXPECT_NEAR(shrunk.height(), big.height() * scale, 1.5);
        const bool lettered = qobject_cast<QLabel*>(control) != nullptr ||
                              qobject_cast<QPushButton*>(control) != nullptr ||
                              qobject_cast<QAbstractScrollArea*>(control) != nullptr;
        if (!lettered || control->objectName() == QLatin1String("Image1")) continue;
        EXPECT_NEAR(twin->font().pointSizeF(), control->font().pointSizeF() * scale, 0.01);
    }
}

}  // namespace
}  // namespace velmira
