#pragma once
// The dates of velmira-cli: those of std::chrono (the proleptic Gregorian
// calendar), years 0 to 9999 as --date reads them; their texts, and the
// days of a range.
#include <chrono>
#include <cstdint>
#include <string>

namespace velmira::cli {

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

}  // namespace velmira::cli
