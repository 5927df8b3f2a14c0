#pragma once
// The daily solar table: one row a day of a common year, in scan order from
// "23-SET" (row 1) to "22-SET" (row 365), with the sun's declination
// (degrees) and the equation of time (minutes, mean minus true).
//
// The values are the program's own table of a typical year, to two
// decimals; docs/accuracy.md measures them against the VSOP87 ephemeris.
#include <array>
#include <string_view>

namespace velmira {

struct SolarRow {
    std::string_view Label;
    double Declination;
    double EquationOfTime;
};

extern const std::array<SolarRow, 365> SolarTable;

// The row whose label equals a date text exactly (no trimming, no case
// folding), and the right-ascension quadrant of the season of the last row
// examined: the matching row's, or without a match the last row's (180, -1).
struct SolarRowLookup {
    const SolarRow* Row = nullptr;  // null when no row matches
    double RaOffset = 0;            // 0, 180 or 360
    double RaSign = 0;              // +1 or -1
};

// As a walk of the table from row 1 that enters each season's quadrant and stops at
// the first row whose label equals `date`.
SolarRowLookup FindSolarRow(std::string_view date);

}  // namespace velmira
