#pragma once
// The shape of a table: the places (latitudes by longitude differences),
// the days and the clock times whose rows velmira-cli writes, one after
// another, without holding them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "options/Decimal.h"

namespace velmira::cli {

// Decimal numbers, exactly as the command line writes them
// (options/Decimal.h).
using options::Decimal;
using options::ParseDecimal;
using options::ScaledTo;

// The text of a decimal with `decimals` decimals (at least its own), "." as
// the point, no sign for zero.
std::string DecimalText(Decimal value, int decimals);
// The text of a decimal without the zeros that end its decimals ("-2.52",
// "15").
std::string ShortDecimalText(Decimal value);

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

// The dates of velmira-cli are those of std::chrono (the proleptic
// Gregorian calendar), years 0 to 9999 as --date reads them.
using std::chrono::year_month_day;

// The date of numbered fields that name a date.
year_month_day Date(int year, int month, int day);
// "2026-06-21"
std::string DateText(const year_month_day& date);
// The same ten characters written at `ten`.
void WriteDateText(const year_month_day& date, char* ten);
bool IsLeapDay(const year_month_day& date);
// The fields as numbers, for the interfaces that take them so.
int YearOf(const year_month_day& date);
int MonthOf(const year_month_day& date);  // 1..12
int DayOf(const year_month_day& date);    // 1..31

// The days of a range, both ends included, 29 February left out.
std::uint64_t DayCount(const year_month_day& from, const year_month_day& to);
bool HasLeapDay(const year_month_day& from, const year_month_day& to);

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
