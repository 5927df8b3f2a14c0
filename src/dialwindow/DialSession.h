#pragma once
// The dial's window without Qt (velmira --dial): its inputs and their
// refusals, the dial drawn from them, the moment shown (the clock's, or one
// chosen), the nodus's shadow then, today's day line and the readout.
//
// The dial is made as velmira-cli dial makes it (DialInputs): a change
// that velmira-cli would refuse is refused with its message, beside the box
// its message is about, and the last good dial stays. Every good change is
// kept in the inputs' own file (beside the main window's, which this window
// never touches).
//
// The moment follows the dial's model. With the table (the main window's
// model) the computer's clock is taken as the zone's mean time, the day's
// row of the table gives the declination and the equation of time, and the
// seven systems are the main window's captions. With the ephemeris the
// zone's wall clock is read with its summer time, as the window on the
// precise model reads it, and the sun is the ephemeris's at that instant.
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PreciseMode.h"
#include "app/SavedInputs.h"
#include "core/Moment.h"
#include "core/Press.h"
#include "design/Design.h"
#include "dial/Shadow.h"
#include "dialwindow/DialInputs.h"
#include "ephemeris/PreciseModel.h"
#include "formats/Formats.h"

namespace velmira::dialwindow {

// The computer's clock, read once: its local date and time of day, and the
// same instant in seconds since 1970-01-01 00:00:00 UTC.
struct ClockNow {
    std::chrono::year_month_day LocalDate;
    int LocalSeconds = 0;  // 0..86399
    long long UtcSeconds = 0;
};

// A moment as the model's clock shows it: the computer's (table) or the
// zone's wall clock with summer time (ephemeris).
struct ClockMoment {
    CalendarDay Date;
    int Seconds = 0;  // since that clock's midnight, 0..86399
};

// What a change of the inputs did.
struct Applied {
    bool Drawn = false;   // a new dial, drawn from the inputs
    std::string Option;   // when refused: the option whose box shows the refusal ("--lat")
    std::string Refusal;  // velmira-cli's message; empty when drawn
    std::string Note;     // the drawn dial's notes (lines without a piece on the plate)
    std::optional<std::string> SaveError;
};

// The sun at the moment, in degrees as the readout shows it.
struct SunPlace {
    double HourAngle = 0, Altitude = 0, Azimuth = 0;
};

// The moment shown and all that the window shows of it.
struct Reading {
    ClockMoment At;
    bool Live = true;
    std::string Failure;  // the model has no answer at that moment: why (and nothing else is set)
    SunPlace Sun;
    dial::NodusShadow Shadow;
    bool OnPlate = false;
    std::array<std::string, kTimeSystemCount> Systems;  // the main window's captions
    std::vector<std::string> Lines;                     // the readout, line by line
};

class DialSession {
public:
    // `thisYear`: the clock's year, for --lon without --year.
    DialSession(SavedInputsFile& file, std::function<int()> thisYear);

    // The start: the command line's dial arguments when any are given (as
    // read before the window opened), else the file's, else the defaults.
    // The inputs to show, and a note when the file could not be used.
    struct Started {
        DialInputs Inputs;
        std::string Note;
    };
    Started Start(const std::vector<std::string>& given);

    // The inputs as the boxes now hold them, `changed` the option of the
    // box just changed. Inputs that make the dial shown draw nothing again.
    Applied Apply(const DialInputs& typed, std::string_view changed);

    const DialInputs& Inputs() const { return good_; }
    const drawing::Drawing& Drawing() const { return *made_.dial.drawing; }
    const dial::Plate& Plate() const { return made_.dial.request.Board; }
    bool Ephemeris() const { return made_.parsed.options.ephemeris; }
    // Counts the dials drawn: a new one, a new drawing to paint.
    int Generation() const { return generation_; }
    // The export of the dial shown, as velmira-cli dial writes it with the
    // same options.
    std::string Export(formats::Format format) const;
    formats::Format ExportFormat() const { return made_.parsed.options.format; }

    // The moment shown: the clock's (live), or one chosen.
    void Choose(const ClockMoment& moment) { chosen_ = moment; }
    void GoLive() { chosen_.reset(); }
    bool Live() const { return !chosen_.has_value(); }
    // The moment at `now` (the chosen one, when one is chosen) and all of it.
    Reading ReadAt(const ClockNow& now);
    // The path of the shadow over the day of the last reading: its day line,
    // in pieces on the plate; and a count that changes with it.
    const std::vector<dial::DialLine>& Today() const { return today_; }
    int TodayGeneration() const { return todayGeneration_; }

    // The moment the clock shows now, in the model's clock.
    ClockMoment ClockAt(const ClockNow& now) const;

private:
    design::DialFromArguments Make(const DialInputs& inputs) const;
    void Took(design::DialFromArguments made, const DialInputs& inputs);
    bool ReadTable(const ClockMoment& at, Reading& r);
    bool ReadEphemeris(const ClockMoment& at, Reading& r);
    void DrawToday(const CalendarDay& date, double declination);

    SavedInputsFile& file_;
    std::function<int()> thisYear_;
    DialInputs good_;
    design::DialFromArguments made_;
    int generation_ = 0;
    std::optional<ClockMoment> chosen_;
    // The day of the last reading, for the table's press and the day line.
    std::optional<CalendarDay> day_;
    int dayGeneration_ = -1;
    std::optional<PressResult> press_;
    std::optional<ephemeris::PreciseModel> model_;
    std::vector<dial::DialLine> today_;
    int todayGeneration_ = 0;
};

// The readout's texts.
std::string PositionText(const dial::NodusShadow& shadow, bool onPlate);  // "x 12.34 mm, y -56.78 mm"
std::string MomentText(const ClockMoment& moment);                        // "2026-06-21 10:30:00"
std::string DegreesText(double degrees);                                  // "-12.34°"

// A moment typed: a date "AAAA-MM-GG" of the years 1000 to 3000, a time
// "hh:mm:ss" or "hh:mm"; none for another text. And the refusals shown
// beside them.
std::optional<CalendarDay> ReadDateText(std::string_view text);
std::optional<int> ReadTimeText(std::string_view text);
std::string DateRefusal(std::string_view text);
std::string TimeRefusal(std::string_view text);
// The days of a year, and a day by its place in it (0 for 1 January).
int DaysInYear(int year);
CalendarDay DayOfYear(int year, int index);
int PlaceInYear(const CalendarDay& day);

// What velmira --dial --help prints.
std::string DialWindowHelpText();

}  // namespace velmira::dialwindow
