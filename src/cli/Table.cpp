#include "cli/Table.h"

#include <algorithm>
#include <array>

#include "core/DateList.h"
#include "core/Format.h"

namespace velmira::cli {

std::string DecimalText(Decimal value, int decimals) {
    decimals = std::max(decimals, value.decimals);
    const std::int64_t scaled = ScaledTo(value, decimals);
    // Within 10^18 in magnitude, so its negation is too.
    std::string digits = std::to_string(scaled < 0 ? -scaled : scaled);
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, 1, '.');
    return scaled < 0 ? "-" + digits : digits;
}

std::string ShortDecimalText(Decimal value) {
    while (value.decimals > 0 && value.scaled % 10 == 0) {
        value.scaled /= 10;
        --value.decimals;
    }
    return DecimalText(value, value.decimals);
}

int DecimalGrid::Decimals() const { return std::max(from.decimals, step.decimals); }

std::uint64_t DecimalGrid::Count() const {
    const int decimals = std::max({from.decimals, to.decimals, step.decimals});
    const std::int64_t span = ScaledTo(to, decimals) - ScaledTo(from, decimals);
    return static_cast<std::uint64_t>(span / ScaledTo(step, decimals)) + 1;
}

Decimal DecimalGrid::At(std::uint64_t i) const {
    const int decimals = Decimals();
    return Decimal{ScaledTo(from, decimals) + static_cast<std::int64_t>(i) * ScaledTo(step, decimals), decimals};
}

std::string PlaceAxis::TextAt(std::uint64_t i) const {
    return grid ? DecimalText(grid->At(i), grid->Decimals()) : text;
}

std::size_t PlaceAxis::Width() const {
    // The longest text of a grid is that of one of its ends: the one of
    // largest magnitude on each side of zero.
    if (!grid) return text.size();
    return std::max(TextAt(0).size(), TextAt(Count() - 1).size());
}

year_month_day Date(int year, int month, int day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

int YearOf(const year_month_day& date) { return static_cast<int>(date.year()); }
int MonthOf(const year_month_day& date) { return static_cast<int>(static_cast<unsigned>(date.month())); }
int DayOf(const year_month_day& date) { return static_cast<int>(static_cast<unsigned>(date.day())); }

bool IsLeapDay(const year_month_day& date) { return date.month() == std::chrono::February && DayOf(date) == 29; }

void WriteDateText(const year_month_day& date, char* ten) {
    const auto put = [ten](int value, std::size_t at, std::size_t count) {
        for (std::size_t k = count; k-- > 0; value /= 10) ten[at + k] = static_cast<char>('0' + value % 10);
    };
    put(YearOf(date), 0, 4);
    ten[4] = '-';
    put(MonthOf(date), 5, 2);
    ten[7] = '-';
    put(DayOf(date), 8, 2);
}

std::string DateText(const year_month_day& date) {
    std::string text(10, '0');
    WriteDateText(date, text.data());
    return text;
}

namespace {

std::uint64_t LeapDaysBetween(const year_month_day& from, const year_month_day& to) {
    std::uint64_t count = 0;
    for (std::chrono::year year = from.year(); year <= to.year(); ++year) {
        if (!year.is_leap()) continue;
        const std::chrono::sys_days leapDay{year / std::chrono::February / 29};
        if (leapDay >= std::chrono::sys_days{from} && leapDay <= std::chrono::sys_days{to}) ++count;
    }
    return count;
}

}  // namespace

std::uint64_t DayCount(const year_month_day& from, const year_month_day& to) {
    const auto days = (std::chrono::sys_days{to} - std::chrono::sys_days{from}).count() + 1;
    return static_cast<std::uint64_t>(days) - LeapDaysBetween(from, to);
}

bool HasLeapDay(const year_month_day& from, const year_month_day& to) { return LeapDaysBetween(from, to) > 0; }

void WriteClockText(int secondsOfDay, char* eight) {
    WriteClockDigits(eight, secondsOfDay / 3600, secondsOfDay / 60 % 60, secondsOfDay % 60);
}

}  // namespace velmira::cli
