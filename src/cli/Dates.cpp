#include "cli/Dates.h"

namespace velmira::cli {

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

}  // namespace velmira::cli
