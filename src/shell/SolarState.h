#pragma once
// The one record of values shared by the handlers of the main window (Form1).
// Plain data: the start command fills it, the tick reads it, the load sequence
// sets the three angle constants. Fields keep their declared order.
#include <string>

namespace velmira {

struct SolarState {
    std::string TimeText;          // clock text of the current tick
    std::string PreviousTimeText;  // clock text at the end of the previous tick
    std::string ClockText;         // last hh:mm:ss text composed (plus day/night suffix)
    std::string HoursText;
    std::string MinutesText;
    std::string SecondsText;
    double Pi = 0;
    double DegToRad = 0;
    double RadToDeg = 0;
    double RowDeclination = 0;     // degrees, north positive, of the row being examined
    double Declination = 0;        // degrees, of the chosen day (mirrored and bounded)
    double RowEquationOfTime = 0;  // minutes, of the row being examined
    double EquationOfTime = 0;     // minutes, mean solar time minus true solar time
    double SunriseSolar = 0;       // hours of local true solar time
    double SunsetSolar = 0;        // hours of local true solar time
    bool SunEventsDefined = false;
    double Latitude = 0;           // degrees, north positive (mirrored and bounded)
    double LongitudeDiff = 0;      // degrees, east positive
    double RaOffset = 0;           // right-ascension quadrant: 0, 180 or 360
    double RaSign = 0;             // +1 or -1
};

// The angle constants, as the load sequence sets them (pi is never a literal).
void SetAngleConstants(SolarState& state);

}  // namespace velmira
