// The window on the precise model from end to end, with its clock frozen:
// the real shell, form and precise model (the ephemeris, the time zones),
// the inputs typed, AVVIA clicked on the day chosen at the start; then every value
// label against what velmira-cli --model ephemeris prints for the same
// latitude, longitude, zone, date and time.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Display.h"
#include "app/MainForm.h"
#include "app/PreciseMode.h"
#include "gui/ObjectNames.h"
#include "gui/QtShell.h"
#include "precise/EphemerisSky.h"
#include "testing/MemoryFile.h"
#include "testing/PreciseDoubles.h"

namespace velmira {
namespace {

struct Case {
    const char* what;
    const char* zone;
    const char* latitude;
    const char* longitudeDiff;  // typed in the window
    const char* longitude;      // given to velmira-cli: the difference + the zone's meridian
    int year, month, day;
    const char* date;  // the same day, as velmira-cli takes it and as List1 shows it
    const char* label;
    const char* time;
    int summer;  // the summer time in force then: the frozen clock is that instant
};

// clang-format off
const Case kCases[] = {
    {"summer time in Rome",          "Europe/Rome",         "41.9",   "-2.52", "12.48",  2026, 7, 1,   "2026-07-01", "01-LUG", "12:00:00", 3600},
    {"winter in Turin",              "Europe/Rome",         "45.07",  "-7.31", "7.69",   2026, 1, 15,  "2026-01-15", "15-GEN", "08:30:15", 0},
    {"29 February in New York",      "America/New_York",    "40.71",  "1",     "-74",    2028, 2, 29,  "2028-02-29", "29-FEB", "18:45:00", 0},
    {"polar day in Svalbard",        "Arctic/Longyearbyen", "78.22",  "0.65",  "15.65",  2026, 6, 21,  "2026-06-21", "21-GIU", "23:30:00", 3600},
    {"southern summer time, Sydney", "Australia/Sydney",    "-33.87", "1.21",  "151.21", 2026, 1, 10,  "2026-01-10", "10-GEN", "06:00:00", 3600},
};
// clang-format on

// velmira-cli's CSV: one header of display keys, one row of captions.
std::map<std::string, std::string> CliCaptions(const Case& c) {
    const std::string command = std::string(VELMIRA_CLI) + " --model ephemeris --lat " + c.latitude + " --lon " +
                                c.longitude + " --tz " + c.zone + " --date " + c.date + " --time " + c.time +
                                " --format csv";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 512> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) out += buffer.data();
    std::istringstream lines(out);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    const auto fields = [](const std::string& line) {
        std::vector<std::string> v;
        std::istringstream in(line);
        for (std::string f; std::getline(in, f, ',');) v.push_back(f);
        if (!v.empty() && v.back().ends_with('\r')) v.back().pop_back();  // CSV lines end in CR LF
        return v;
    };
    const std::vector<std::string> keys = fields(header), values = fields(row);
    std::map<std::string, std::string> captions;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) captions[keys[i]] = values[i];
    return captions;
}

TEST(PreciseWindow, AgreesCaptionForCaptionWithTheCommandLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        testing::FixedCalendarClock clock(c.year, c.time);
        clock.today = {c.year, c.month, c.day};
        clock.summer = c.summer;
        testing::MemoryFile file;
        EphemerisSky sky(c.zone);
        PreciseMode mode(clock, sky);
        MainForm form(clock, file, mode);
        QtShell shell(form, [] {});
        shell.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.MainWindowWidget() != nullptr; }, 5000));
        QtMainWindow* window = shell.MainWindowWidget();
        EXPECT_EQ(window->windowTitle().toStdString(), PreciseWindowTitle(c.year, c.zone));

        const auto type = [window](const char* box, const char* text) {
            auto* edit = window->findChild<QTextEdit*>(QString::fromLatin1(box));
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        };
        type(names::kText1, c.latitude);
        type(names::kText2, c.longitudeDiff);
        // The clock's day is chosen at the start: AVVIA shows it at once.
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(names::kList1));
        const QList<QListWidgetItem*> day = list->selectedItems();
        ASSERT_EQ(day.size(), 1);
        EXPECT_EQ(day.front()->text().toStdString(), c.label);
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(names::kCommand1)), Qt::LeftButton);

        const auto shown = [window](Display d) {
            return window->findChild<QLabel*>(QString::fromLatin1(names::ValueLabel(d)))->text().toStdString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(Display::Temporary).empty(); }, 5000));
        EXPECT_TRUE(window->LiveTimerOn());

        const std::map<std::string, std::string> expected = CliCaptions(c);
        ASSERT_EQ(expected.size(), kDisplayCount + 1) << "the date and the time, then every display";
        for (std::size_t i = 0; i < kDisplayCount; ++i) {
            const auto d = static_cast<Display>(i);
            EXPECT_EQ(shown(d), expected.at(std::string(KeyOf(d)))) << KeyOf(d);
        }
    }
}

}  // namespace
}  // namespace velmira
