// AVVIA in the window's terms: the inputs read, the texts saved, the day
// shown, the timer switched, failures reported.
#include <gtest/gtest.h>

#include <string>

#include "support/Names.h"
#include "testing/LoadedForm.h"

namespace velmira {
namespace {

using testing::Form;

TEST(Start, ShowsTheDayAndSwitchesTheLiveTimerOn) {
    Form f;
    f.Start("45", "0", "21-GIU");
    EXPECT_EQ(f.Shown(Display::Declination), "+23:26");
    EXPECT_EQ(f.Shown(Display::EquationOfTime), "-01:51");
    EXPECT_EQ(f.Shown(Display::LongitudeCorrection), "-00:00");
    EXPECT_EQ(f.Shown(Display::Sunrise), "04:19:04");
    EXPECT_EQ(f.Shown(Display::Transit), "12:01:51");
    EXPECT_EQ(f.Shown(Display::Sunset), "19:44:37");
    EXPECT_TRUE(f.window.LiveTimerOn());
    EXPECT_TRUE(f.window.Errors().empty());
    EXPECT_EQ(f.form.State().Day.Declination, 23.44);
    EXPECT_EQ(f.form.Latitude(), 45);

    f.Start("-45", "0", "21-GIU");
    EXPECT_EQ(f.form.Latitude(), 45) << "mirrored";
    EXPECT_EQ(f.form.State().Day.Declination, 23.44) << "the record keeps the day's declination";
}

TEST(Start, WithoutAChosenDayLeavesTheDayCaptionsAsTheyWere) {
    Form f;
    f.Start("45", "0", "21-DIC");
    f.Start("45", "0", "");
    EXPECT_EQ(f.Shown(Display::Declination), "-23:26");
    EXPECT_EQ(f.window.WritesOf(Display::Declination), 1);
    EXPECT_EQ(f.window.WritesOf(Display::Sunrise), 2);
    EXPECT_EQ(f.Shown(Display::Sunrise), "07:40:53");
}

TEST(Start, SavesTheTextsAsTyped) {
    Form f;
    f.Start("45.5", "-2.3", "21-GIU");
    EXPECT_EQ(f.file.content, "\"45.5\",\"-2.3\"\r\n");
    f.Start("45 N", " 7,5 ", "");
    EXPECT_EQ(f.file.content, "\"45 N\",\" 7,5 \"\r\n");
    EXPECT_EQ(f.form.Latitude(), 45);
    EXPECT_EQ(f.form.State().Day.LongitudeDiff, 7);
}

TEST(Start, AFailedSaveIsReportedAfterTheCommandHasRunToItsEnd) {
    Form f;
    f.file.content = "\"1\",\"2\"\r\n";
    f.file.replaceFails = true;
    f.Start("45", "0", "21-GIU");
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_EQ(f.window.Errors()[0], "Impossibile salvare i dati in «Velmira.txt»: spazio esaurito sul disco.");
    EXPECT_EQ(f.Shown(Display::Declination), "+23:26");
    EXPECT_EQ(f.Shown(Display::Sunrise), "04:19:04");
    EXPECT_TRUE(f.window.LiveTimerOn()) << "the live display runs on";
    EXPECT_EQ(f.file.content, "\"1\",\"2\"\r\n");
}

TEST(Start, AFailedSaveIsStillReportedWhenTheRestOfThePressFails) {
    Form f;
    f.Start("45", "0", "21-GIU");
    f.file.replaceFails = true;
    f.Start("45", "1e308", "21-DIC");  // 4 x 1e308 overflows in the longitude correction
    ASSERT_EQ(f.window.Errors().size(), 2u);
    EXPECT_NE(f.window.Errors()[0].find("Velmira.txt"), std::string::npos) << f.window.Errors()[0];
    EXPECT_NE(f.window.Errors()[1].find("DIF. LONG."), std::string::npos) << f.window.Errors()[1];
    EXPECT_FALSE(f.window.LiveTimerOn());
    EXPECT_EQ(f.Shown(Display::Declination), "+23:26");
    EXPECT_EQ(f.form.State().Day.LongitudeDiff, 0);
}

TEST(Start, APressThatFailsAfterAGoodSaveHasStillRewrittenTheFile) {
    Form f;
    f.Start("45", "0", "21-GIU");
    f.Start("45", "1e308", "21-DIC");
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_EQ(f.Shown(Display::Declination), "+23:26") << "the captions are left as they were";
    EXPECT_EQ(f.form.State().Day.LongitudeDiff, 0) << "and so is the record";
    EXPECT_EQ(f.file.content, "\"45\",\"1e308\"\r\n") << "but the file holds the new texts";
}

struct RangeCase {
    const char* name;
    const char* latitude;
    const char* longitudeDiff;
    const char* message;
};

class StartInputOutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StartInputOutOfRange, ChangesNothingSavesNothingAndNamesTheInput) {
    const RangeCase& c = GetParam();
    Form f;
    f.Start("45", "0", "21-GIU");
    f.TickAt("12:00:00");
    const SolarState before = f.form.State();
    f.Start(c.latitude, c.longitudeDiff, "21-DIC");
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_EQ(f.window.Errors()[0], c.message);
    EXPECT_FALSE(f.window.LiveTimerOn());
    EXPECT_EQ(f.form.State().Day.Declination, before.Day.Declination);
    EXPECT_EQ(f.form.State().Day.SunEventsDefined, before.Day.SunEventsDefined);
    EXPECT_EQ(f.form.Latitude(), 45);
    EXPECT_EQ(f.Shown(Display::Sunrise), "04:19:04");
    EXPECT_EQ(f.Shown(Display::ZoneMean), "12:00:00");
    EXPECT_EQ(f.file.content, "\"45\",\"0\"\r\n") << "a text that is not read as a number is not saved";
}

constexpr const char* kLatitudeMessage =
    "Latitudine fuori dell'intervallo ammesso: controllare il valore di LAT. ( + N , - S ).";
constexpr const char* kLongitudeMessage =
    "Differenza di longitudine fuori dell'intervallo ammesso: controllare il valore di DIF. LONG. ( + E , - O ).";

INSTANTIATE_TEST_SUITE_P(Texts, StartInputOutOfRange,
                         ::testing::ValuesIn(std::initializer_list<RangeCase>{
                             {"latitude", "1e400", "0", kLatitudeMessage},
                             {"negative_latitude", "-1e400", "0", kLatitudeMessage},
                             {"longitude", "45", "1e400", kLongitudeMessage},
                             {"negative_longitude", "45", "-1e400", kLongitudeMessage},
                         }),
                         testing::ByName<RangeCase>);

TEST(Start, ALongitudeTooLargeForTheCaptionsIsNamed) {
    Form f;
    f.Start("45", "1e300", "21-GIU");
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_NE(f.window.Errors()[0].find("DIF. LONG."), std::string::npos);
    EXPECT_EQ(f.Shown(Display::Declination), "");
}

}  // namespace
}  // namespace velmira
