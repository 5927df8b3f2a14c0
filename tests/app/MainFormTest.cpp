#include "app/MainForm.h"

#include <gtest/gtest.h>

#include "testing/LoadedForm.h"

namespace velmira {
namespace {

using testing::Form;
using testing::MemoryWindow;

TEST(MainFormLoad, FillsTheBoxesAndTheListAndLeavesTheTimerOff) {
    Form f;
    f.file.content = "\"45.5\",\"-2.3\"\r\n";
    MemoryWindow window;
    window.SetLiveTimer(true);
    f.form.Load(window);
    EXPECT_EQ(window.Latitude(), "45.5");
    EXPECT_EQ(window.LongitudeDiff(), "-2.3");
    ASSERT_EQ(window.Dates().size(), 365u);
    EXPECT_EQ(window.Dates().front(), "01-GEN");
    EXPECT_EQ(window.Dates().back(), "31-DIC");
    EXPECT_EQ(window.SelectedIndex(), -1);
    EXPECT_FALSE(window.LiveTimerOn());
    EXPECT_TRUE(window.Errors().empty());
}

TEST(MainFormLoad, AFailingSavedInputsFileIsAbsorbedSilently) {
    Form f;
    f.file.readFails = true;
    MemoryWindow window;
    f.form.Load(window);
    EXPECT_EQ(window.Latitude(), "");
    EXPECT_EQ(window.Dates().size(), 365u);
    EXPECT_TRUE(window.Errors().empty());
}

// A saved file too long for the boxes: the boxes start empty, the load goes
// on, and the window reports it (after the load, as every error); the file
// stays as it was until AVVIA saves what the boxes hold.
TEST(MainFormLoad, ASavedFileTooLongForTheBoxesIsReportedAndLeftAsItIs) {
    Form f;
    const std::string big = "\"" + std::string(kBoxTextLimit + 1, '4') + "\",\"0\"\r\n";
    f.file.content = big;
    MemoryWindow window;
    f.form.Load(window);
    EXPECT_EQ(window.Latitude(), "");
    EXPECT_EQ(window.Dates().size(), 365u);
    ASSERT_EQ(window.Errors().size(), 1u);
    EXPECT_TRUE(window.Errors().front().starts_with("I dati salvati in «Velmira.txt» superano i 64 KiB"));
    EXPECT_EQ(f.file.content, big);
    EXPECT_EQ(f.file.replaces, 0);
}

TEST(MainFormReload, TextsWithDoubleQuotesComeBackAsTyped) {
    Form f;
    f.Start("45\",\"7", "-2.3", "21-GIU");
    f.form.Unload();
    MemoryWindow reopened;
    f.form.Load(reopened);
    EXPECT_EQ(reopened.Latitude(), "45\",\"7");
    EXPECT_EQ(reopened.LongitudeDiff(), "-2.3") << "the longitude difference is kept";
}

TEST(MainFormReload, KeepsTheRecordAcrossACloseSoAnAvviaWithoutADayUsesThePreviousDay) {
    Form f;
    f.Start("45", "0", "21-GIU");
    const SolarState before = f.form.State();
    f.form.Unload();
    MemoryWindow reopened;  // a new window: empty labels, a new list, no selection
    f.form.Load(reopened);
    EXPECT_EQ(f.form.State().Day.Declination, before.Day.Declination);
    EXPECT_EQ(f.form.State().Day.SunriseSolar, before.Day.SunriseSolar);
    EXPECT_EQ(reopened.CaptionOf(Display::Sunrise), "");
    reopened.Type("45", "0");
    f.form.Start();
    EXPECT_EQ(reopened.CaptionOf(Display::Sunrise), "04:19:04");
    EXPECT_EQ(reopened.CaptionOf(Display::Declination), "");  // no row matched: day values not shown
}

TEST(MainFormEvents, StopAndInputEventsSwitchTheTimerOffAndChangeNoCaption) {
    Form f;
    f.Start("45", "0", "21-GIU");
    f.TickAt("12:00:00");
    ASSERT_TRUE(f.window.LiveTimerOn());
    f.form.InputEvent();
    EXPECT_FALSE(f.window.LiveTimerOn());
    f.form.Start();
    EXPECT_TRUE(f.window.LiveTimerOn());
    f.form.Stop();
    EXPECT_FALSE(f.window.LiveTimerOn());
    f.form.Stop();
    EXPECT_FALSE(f.window.LiveTimerOn());
    EXPECT_EQ(f.Shown(Display::ZoneMean), "12:00:00");
}

TEST(MainFormEvents, AnErrorSwitchesTheLiveTimerOffIsReportedAndChangesNothing) {
    Form f;
    f.Start("45", "0", "21-GIU");
    f.TickAt("12:00:00");
    const SolarState before = f.form.State();
    ASSERT_TRUE(f.window.LiveTimerOn());
    f.Start("45", "1e400", "21-DIC");
    EXPECT_FALSE(f.window.LiveTimerOn());
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_NE(f.window.Errors()[0].find("DIF. LONG."), std::string::npos) << f.window.Errors()[0];
    EXPECT_EQ(f.form.State().Day.Declination, before.Day.Declination);
    EXPECT_EQ(f.form.State().Day.LongitudeDiff, before.Day.LongitudeDiff);
    EXPECT_EQ(f.Shown(Display::Declination), "+23:26");
    EXPECT_EQ(f.Shown(Display::Sunrise), "04:19:04");
    EXPECT_EQ(f.file.content, "\"45\",\"0\"\r\n") << "nothing saved for a press that failed";
}

TEST(MainFormEvents, HandlersOfAClosedWindowDoNothing) {
    Form f;
    f.form.Unload();
    f.form.Start();
    f.form.Tick();
    EXPECT_EQ(f.file.replaces, 0);
}

}  // namespace
}  // namespace velmira
