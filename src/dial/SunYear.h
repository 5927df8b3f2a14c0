#pragma once
// The sun over one year, as a dial's lines need it: the declination and
// the equation of time at any moment of the year, the largest declination
// reached, and the day lines to draw. Made from the window's table of a
// typical year (TableYear) or from the ephemeris for a real year
// (EphemerisYear).
#include <string>
#include <vector>

namespace velmira::dial {

// Which day lines: the sun's entry into each sign of the zodiac (the
// solstices and equinoxes among them), the first day of each month, or
// days of the designer's choosing.
enum class DateSet { Zodiac, Months, Chosen };

// A day of the year, by its month (1-12) and its day of the month.
struct MonthDay {
    int Month = 1, Day = 1;
};

struct DayLine {
    std::string Label;   // the date YYYY-MM-DD, the list's label, or a sign
    double Declination;  // degrees
};

// A day marked on a dial whose date runs along a scale (the analemmatic
// dial's date scale, the shepherd's dial's circumference): each date of the
// chosen set apart, an entry into a sign by itself.
struct DateMark {
    std::string Label;   // as the day lines' (a sign's Italian name, the list's label, YYYY-MM-DD)
    double Declination;  // degrees
    double Moment;       // days since the start of the year, as SunYear::At takes them
};

// The sun at its least or greatest declination of the year.
struct Solstice {
    double Moment = 0;       // days since the start of the year
    double Declination = 0;  // degrees
};

struct SunValues {
    double Declination;     // degrees
    double EquationOfTime;  // minutes, mean minus true solar time
};

class SunYear {
public:
    enum class Between { Linear, Cubic };

    // Samples of the year: sample k at `first` + k × `step` days of the
    // year's own clock (zone mean time, day 0 starting 1 January);
    // `period` > 0 for a year that repeats itself (the typical year).
    SunYear(std::vector<SunValues> samples, double first, double step, double period, Between between);

    // The values at a moment, `days` since the start of the year.
    SunValues At(double days) const;
    // Days in the year: 365, or 366 in a leap year of the ephemeris.
    double Days() const { return days_; }
    double MaxDeclination() const { return maxDeclination_; }
    // Bounds of how fast the values change, per day: of the declination
    // (degrees) and of the equation of time (minutes).
    double MaxDeclinationRate() const { return maxRate_.Declination; }
    double MaxEquationRate() const { return maxRate_.EquationOfTime; }
    // A year that repeats itself, with straight lines between its samples;
    // the first sample's moment.
    bool Repeats() const { return period_ > 0; }
    double FirstSample() const { return first_; }

    // The declination's extremes over the year, found on the values At
    // gives (a day's row of the table; the cubic's top between two days).
    Solstice Least() const;
    Solstice Greatest() const;
    // The obliquity of the ecliptic the year's sun moves on (degrees).
    double Obliquity() const { return obliquity_; }

    std::vector<DayLine> Lines;   // the day lines of the chosen DateSet
    std::vector<DateMark> Marks;  // the same days one by one, in the order of their moments
    // The days of the greatest and of the least declination (June's
    // solstice and December's), labelled as days of the chosen months.
    std::vector<DateMark> SolsticeDays;
    void SetDays(double days) { days_ = days; }
    void SetObliquity(double degrees) { obliquity_ = degrees; }

private:
    std::vector<SunValues> samples_;
    double first_, step_, period_;
    Between between_;
    // The extreme of the declination (`sign` 1 the greatest, -1 the least).
    Solstice Extreme(double sign) const;

    double days_ = 365;
    double obliquity_ = 23.44;
    double maxDeclination_ = 0;
    SunValues maxRate_{0, 0};
};

}  // namespace velmira::dial
