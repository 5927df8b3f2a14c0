#pragma once
// The main window on the precise model (velmira --model ephemeris): the same
// controls and captions, for a real date of the clock's year and the zone's
// wall clock with summer time. The window's behaviour in this mode lives
// here, in the window's terms; the ephemeris and the time zones are reached
// through PreciseSky, which the platform layer provides.
//
// Unlike the table model, which rebuilds every caption on every tick, a tick
// here computes only when the clock's second has changed: the precise model
// costs far more than a tick lasts.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/MainWindow.h"
#include "app/SavedInputs.h"
#include "core/Moment.h"
#include "core/Outcome.h"
#include "core/Press.h"

namespace velmira {

// A date of the Gregorian calendar.
struct CalendarDay {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
    bool operator==(const CalendarDay&) const = default;
};

// The days of a year as List1 offers them in this mode: "01-GEN" to
// "31-DIC", with "29-FEB" after "28-FEB" in a leap year.
std::vector<std::string_view> YearDateList(int year);
// The date in `year` of a label of that list; nullopt for any other text.
std::optional<CalendarDay> DateOfLabel(int year, std::string_view label);

// The main window's caption in this mode: the table model's, then the
// model, the year of the list and the zone.
std::string PreciseWindowTitle(int year, std::string_view zone);

// The clock of this mode: the time of day (Clock), the date and the year as
// the zone's clocks show them, summer time included, and the summer time in
// force (seconds), which tells the two readings of an hour that the clocks
// repeat.
class CalendarClock : public Clock {
public:
    virtual int Year() = 0;
    virtual CalendarDay Today() = 0;
    virtual int SummerOffsetSeconds() = 0;
};

// The captions of the day displays (in the order of DayValue) and of the
// time systems (in the order of TimeSystem).
using PreciseDayTexts = std::array<std::string, kDayValueCount>;
using PreciseMomentTexts = std::array<std::string, kTimeSystemCount>;

// The precise model as the window asks for it.
class PreciseSky {
public:
    virtual ~PreciseSky() = default;
    // The IANA name of the zone whose clocks the window reads ("Europe/Rome").
    virtual std::string ZoneName() const = 0;
    // The day values, sunrise, transit and sunset of a date at a place given
    // by its latitude and its longitude difference from the meridian of the
    // zone's standard time on that date. Nullopt when the model has no
    // answer for these numbers.
    virtual std::optional<PreciseDayTexts> StartDay(const CalendarDay& date, double latitude, double longitudeDiff) = 0;
    // The seven systems at a clock time of the zone (seconds since its
    // midnight, summer time included) on the date of the last StartDay,
    // with the summer time in force when it is known (the date is the
    // clock's own); otherwise the zone's rules give it.
    virtual std::optional<PreciseMomentTexts> MomentAt(double clockSeconds, std::optional<int> summerOffsetSeconds) = 0;
};

// The handlers of the main window that differ in this mode. MainForm runs
// them in its place when it is given one; their failures name the input
// that MainForm reports.
class PreciseMode {
public:
    PreciseMode(CalendarClock& clock, PreciseSky& sky) : clock_(clock), sky_(sky) {}

    // Load: the title naming the model, the year and the zone; the days of
    // the clock's year in List1, today's chosen.
    void Load(MainWindow& window);
    // AVVIA: the texts read as the table model reads them and saved alike;
    // the day of the chosen date at the place; without a day chosen, a
    // message that says so. On failure, the input to name.
    std::optional<Input> Start(MainWindow& window, SavedInputsFile& savedInputs);
    // A tick: the seven systems at the clock's time of day on the chosen
    // date, when the clock's second has changed.
    std::optional<Input> Tick(MainWindow& window);

    // The year of the list, and the date of the last good press.
    int Year() const { return year_; }
    std::optional<CalendarDay> Date() const { return date_; }

private:
    CalendarClock& clock_;
    PreciseSky& sky_;
    int year_ = 0;
    std::vector<std::string_view> dates_;
    std::optional<CalendarDay> date_;
    std::string previousTimeText_;
};

}  // namespace velmira
