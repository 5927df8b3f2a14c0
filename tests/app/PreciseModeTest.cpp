// The window on the precise model in the window's terms: the year's day
// list, what AVVIA asks of the precise model and saves, the ticks that
// compute only when the clock's second changes, and the failures.
#include "app/PreciseMode.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainForm.h"
#include "app/WindowArguments.h"
#include "testing/MemoryFile.h"
#include "testing/MemoryWindow.h"
#include "testing/PreciseDoubles.h"

namespace velmira {
namespace {

constexpr std::string_view kLatitudeMessage =
    "Latitudine fuori dell'intervallo ammesso: controllare il valore di LAT. ( + N , - S ).";
constexpr std::string_view kLongitudeMessage =
    "Differenza di longitudine fuori dell'intervallo ammesso: controllare il valore di DIF. LONG. ( + E , - O ).";

struct PreciseForm {
    explicit PreciseForm(int year = 2026) : clock(year, "12:00:00") { form.Load(window); }

    void Start(std::string_view latitude, std::string_view longitudeDiff, std::string_view day) {
        window.Type(latitude, longitudeDiff);
        if (day.empty())
            window.ClearSelection();
        else
            ASSERT_TRUE(window.SelectDate(day)) << day;
        form.Start();
    }
    void TickAt(std::string_view time) {
        clock.text = std::string(time);
        form.Tick();
    }

    testing::FixedCalendarClock clock;
    testing::MemorySky sky;
    testing::MemoryFile file;
    testing::MemoryWindow window;
    PreciseMode mode{clock, sky};
    MainForm form{clock, file, mode};
};

TEST(PreciseMode, TheListHoldsTheDaysOfTheClocksYearAndTheTitleNamesModelYearAndZone) {
    struct Case {
        int year;
        std::size_t days;
        std::string_view at59;
    };
    for (const Case c :
         {Case{2026, 365, "01-MAR"}, Case{2028, 366, "29-FEB"}, Case{2000, 366, "29-FEB"}, Case{2100, 365, "01-MAR"}}) {
        PreciseForm f(c.year);
        const auto& dates = f.window.Dates();
        ASSERT_EQ(dates.size(), c.days) << c.year;
        EXPECT_EQ(dates[58], "28-FEB");
        EXPECT_EQ(dates[59], c.at59) << c.year;
        EXPECT_EQ(dates.back(), "31-DIC");
        EXPECT_EQ(f.window.Title(), "CALCOLO DEL TEMPO NEI DIVERSI SISTEMI ORARI — EFFEMERIDI " +
                                        std::to_string(c.year) + ", Europe/Rome");
        EXPECT_FALSE(f.window.LiveTimerOn());
    }
}

// The clock's own day is chosen at the start, 29 February in a leap year
// included, so that AVVIA shows today at once.
TEST(PreciseMode, TodayIsChosenInTheListAtTheStart) {
    for (const CalendarDay today : {CalendarDay{2026, 1, 1}, CalendarDay{2028, 2, 29}, CalendarDay{2028, 3, 1},
                                    CalendarDay{2026, 6, 21}, CalendarDay{2026, 12, 31}}) {
        SCOPED_TRACE(today.Year * 10000 + today.Month * 100 + today.Day);
        testing::FixedCalendarClock clock(today.Year, "12:00:00");
        clock.today = today;
        testing::MemorySky sky;
        testing::MemoryFile file;
        testing::MemoryWindow window;
        PreciseMode mode{clock, sky};
        MainForm form{clock, file, mode};
        form.Load(window);
        window.Type("45", "0");
        form.Start();
        ASSERT_EQ(sky.days.size(), 1u);
        EXPECT_EQ(sky.days[0].date, today);
        EXPECT_TRUE(window.LiveTimerOn());
    }
}

TEST(PreciseMode, DateOfLabelIsTheDayOfTheGivenYear) {
    EXPECT_EQ(DateOfLabel(2026, "01-GEN"), (CalendarDay{2026, 1, 1}));
    EXPECT_EQ(DateOfLabel(2026, "21-GIU"), (CalendarDay{2026, 6, 21}));
    EXPECT_EQ(DateOfLabel(2028, "29-FEB"), (CalendarDay{2028, 2, 29}));
    EXPECT_EQ(DateOfLabel(2026, "31-DIC"), (CalendarDay{2026, 12, 31}));
    EXPECT_EQ(DateOfLabel(2026, "29-FEB"), std::nullopt);
    EXPECT_EQ(DateOfLabel(2026, "21-giu"), std::nullopt);
    EXPECT_EQ(DateOfLabel(2026, ""), std::nullopt);
}

TEST(PreciseMode, AvviaAsksTheDayOfTheChosenDateAtTheTypedPlaceAndSavesTheTextsAsTyped) {
    PreciseForm f(2028);
    f.Start("41.9 N", "-2.52", "29-FEB");
    ASSERT_EQ(f.sky.days.size(), 1u);
    EXPECT_EQ(f.sky.days[0].date, (CalendarDay{2028, 2, 29}));
    EXPECT_EQ(f.sky.days[0].latitude, 41.9);
    EXPECT_EQ(f.sky.days[0].longitudeDiff, -2.52);
    EXPECT_EQ(f.file.content, "\"41.9 N\",\"-2.52\"\r\n");
    EXPECT_TRUE(f.window.LiveTimerOn());
    EXPECT_TRUE(f.window.Errors().empty());
    for (Display d : {Display::Declination, Display::EquationOfTime, Display::LongitudeCorrection, Display::Sunrise,
                      Display::Transit, Display::Sunset}) {
        EXPECT_EQ(f.window.CaptionOf(d), "2/29");
    }
}

TEST(PreciseMode, ATickComputesOnlyWhenTheClocksSecondChangesAndAgainAfterEveryAvvia) {
    PreciseForm f;
    f.Start("45", "0", "21-GIU");
    for (int i = 0; i < 20; ++i) f.TickAt("12:00:00");
    f.TickAt("9:04:05");
    EXPECT_EQ(f.sky.moments, (std::vector<double>{43200, 32645}));
    EXPECT_EQ(f.window.CaptionOf(Display::ZoneMean), "32645");
    EXPECT_EQ(f.window.CaptionOf(Display::Temporary), "32645");
    EXPECT_EQ(f.window.WritesOf(Display::Italian), 2);
    // A new press within the same second is shown at the next tick.
    f.Start("45", "0", "22-GIU");
    f.TickAt("9:04:05");
    EXPECT_EQ(f.sky.moments.size(), 3u);
    EXPECT_EQ(f.window.WritesOf(Display::Italian), 3);
}

TEST(PreciseMode, OnTheClocksOwnDateTheSummerTimeInForceIsGiven) {
    PreciseForm f;
    f.clock.today = {2026, 10, 25};
    f.clock.summer = 0;  // the second 02:30 of the day summer time ends
    f.Start("45", "0", "25-OTT");
    f.TickAt("02:30:00");
    f.Start("45", "0", "24-OTT");
    f.TickAt("02:30:00");
    EXPECT_EQ(f.sky.summers, (std::vector<std::optional<int>>{0, std::nullopt}));
}

TEST(PreciseMode, FailuresSwitchTheTimerOffAndNameTheInput) {
    struct Case {
        const char* what;
        std::string_view latitude, longitudeDiff;
        bool skyFails;
        std::string_view message;
        bool saved;
    };
    for (const Case& c : {
             Case{"a latitude beyond a pole", "90.5", "0", false, kLatitudeMessage, true},
             Case{"a latitude too large to read", "1e999", "0", false, kLatitudeMessage, false},
             Case{"a difference too large to read", "45", "-1e999", false, kLongitudeMessage, false},
             Case{"no answer from the model", "45", "1e300", true, kLongitudeMessage, true},
         }) {
        PreciseForm f;
        f.Start("45", "0", "21-GIU");
        f.TickAt("12:00:00");
        f.sky.dayFails = c.skyFails;
        f.Start(c.latitude, c.longitudeDiff, "21-GIU");
        EXPECT_FALSE(f.window.LiveTimerOn()) << c.what;
        ASSERT_EQ(f.window.Errors().size(), 1u) << c.what;
        EXPECT_EQ(f.window.Errors()[0], c.message) << c.what;
        EXPECT_EQ(f.file.replaces, c.saved ? 2 : 1) << c.what;
        EXPECT_EQ(f.window.CaptionOf(Display::Declination), "6/21") << c.what << ": the last good day stays";
    }

    PreciseForm f;
    f.Start("45", "0", "21-GIU");
    f.sky.momentFails = true;
    f.TickAt("12:00:00");
    EXPECT_FALSE(f.window.LiveTimerOn());
    ASSERT_EQ(f.window.Errors().size(), 1u);
    EXPECT_EQ(f.window.Errors()[0], kLongitudeMessage);
}

// AVVIA without a day chosen says so and computes nothing, before any good
// press and after one alike (the texts are saved as ever).
TEST(PreciseMode, AvviaWithoutADayComputesNothingAndSaysSo) {
    PreciseForm f;
    f.Start("45", "0", "");
    EXPECT_TRUE(f.sky.days.empty());
    EXPECT_FALSE(f.window.LiveTimerOn());
    EXPECT_EQ(f.file.content, "\"45\",\"0\"\r\n");
    EXPECT_EQ(f.window.Errors(),
              std::vector<std::string>{"Nessun giorno scelto: scegliere il giorno in DATA e premere di nuovo AVVIA."});
    f.TickAt("12:00:01");
    EXPECT_TRUE(f.sky.moments.empty());

    f.Start("45", "0", "21-GIU");
    ASSERT_EQ(f.sky.days.size(), 1u);
    ASSERT_TRUE(f.window.LiveTimerOn());
    f.Start("41.9", "0", "");
    EXPECT_EQ(f.sky.days.size(), 1u);
    EXPECT_FALSE(f.window.LiveTimerOn());
    EXPECT_EQ(f.window.Errors().size(), 2u);
    EXPECT_EQ(f.file.content, "\"41.9\",\"0\"\r\n");
}

TEST(WindowArguments, ModelZoneHelpAndQtsOwn) {
    struct Case {
        std::vector<std::string_view> args;
        bool ok;
        bool precise = false;
        std::optional<std::string> zone = std::nullopt;
        std::vector<std::size_t> qt = {};  // the places of Qt's own arguments
        bool help = false;
    };
    for (const Case& c : {
             Case{{}, true},
             Case{{"--model", "table"}, true},
             Case{{"--model", "ephemeris"}, true, true},
             Case{{"--model", "ephemeris", "--tz", "Europe/Rome"}, true, true, "Europe/Rome"},
             Case{{"--tz=Asia/Tokyo", "--model=ephemeris"}, true, true, "Asia/Tokyo"},
             // Qt's options, with or without a value, handed on as given.
             Case{{"-platform", "offscreen", "--model", "ephemeris", "-reverse", "-style=Fusion"},
                  true,
                  true,
                  std::nullopt,
                  {0, 1, 4, 5}},
             // Help ends the reading: what follows is not looked at.
             Case{{"-platform", "xcb", "--help", "--bogus"}, true, false, std::nullopt, {}, true},
             Case{{"-h"}, true, false, std::nullopt, {}, true},
             // Refused: what is not an option of the window's or of Qt's, a
             // repeat, a missing value, a --tz without the precise model.
             Case{{"anything"}, false},
             Case{{"--else"}, false},
             Case{{"--platform", "xcb"}, false},
             Case{{"--model"}, false},
             Case{{"--model", "ephemeris", "--tz"}, false},
             Case{{"--model", "sky"}, false},
             Case{{"--tz", "Europe/Rome"}, false},
             Case{{"--model", "ephemeris", "--model", "table"}, false},
             Case{{"--model", "ephemeris", "--tz", "Europe/Rome", "--tz", "Asia/Tokyo"}, false},
             Case{{"-platform", "xcb", "-platform", "wayland"}, false},
         }) {
        const auto parsed = ParseWindowArguments(c.args);
        const std::string first = c.args.empty() ? "" : std::string(c.args[0]);
        ASSERT_EQ(static_cast<bool>(parsed), c.ok) << first;
        if (!c.ok) {
            EXPECT_FALSE(parsed.failure().empty());
            continue;
        }
        EXPECT_EQ(parsed.value().Help, c.help) << first;
        if (c.help) continue;
        EXPECT_EQ(parsed.value().Precise, c.precise) << first;
        EXPECT_EQ(parsed.value().Zone, c.zone) << first;
        EXPECT_EQ(parsed.value().QtArguments, c.qt) << first;
    }
}

}  // namespace
}  // namespace velmira
