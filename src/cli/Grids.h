#pragma once
// The places and the clock times of a table, whose rows velmira-cli writes
// one after another without holding them: grids of decimal numbers (the
// latitudes, the longitude differences) and ranges of clock times within a
// day.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "cli/Decimals.h"

namespace velmira::cli {

// from, from + step, from + 2 × step, ... up to and including `to` when a
// step reaches it. Computed in decimal, so that a step of 0.1 reaches 0.3.
struct DecimalGrid {
    Decimal from;
    Decimal to;
    Decimal step;  // above zero, and to is not below from

    std::uint64_t Count() const;
    // The i-th value, with as many decimals as from and step have.
    Decimal At(std::uint64_t i) const;
    int Decimals() const;
};

// The latitudes, or the longitude differences, of a table: one text read
// as the window's box reads it, or the texts of a grid's values.
struct PlaceAxis {
    std::string text;
    std::optional<DecimalGrid> grid;

    std::uint64_t Count() const { return grid ? grid->Count() : 1; }
    std::string TextAt(std::uint64_t i) const;
    // The length of the longest text.
    std::size_t Width() const;
};

// A table of clock times within one day, in seconds since midnight.
struct TimeRange {
    int from = 0;
    int to = 0;
    int step = 1;

    // How many times: --to included when a step lands on it.
    int Count() const { return (to - from) / step + 1; }
    int At(int i) const { return from + i * step; }
};

// "HH:MM:SS" of a number of seconds since midnight (0..86399), into 8 characters.
void WriteClockText(int secondsOfDay, char* eight);

}  // namespace velmira::cli
