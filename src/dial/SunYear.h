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

    std::vector<DayLine> Lines;  // the day lines of the chosen DateSet
    void SetDays(double days) { days_ = days; }

private:
    std::vector<SunValues> samples_;
    double first_, step_, period_;
    Between between_;
    double days_ = 365;
    double maxDeclination_ = 0;
    SunValues maxRate_{0, 0};
};

}  // namespace velmira::dial
