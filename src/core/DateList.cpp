#include "core/DateList.h"

#include <array>

namespace velmira {
namespace {

struct Month {
    char abbreviation[4];
    int days;
};

// clang-format off
constexpr std::array<Month, 12> kMonths{{
    {"GEN", 31}, {"FEB", 28}, {"MAR", 31}, {"APR", 30}, {"MAG", 31}, {"GIU", 30},
    {"LUG", 31}, {"AGO", 31}, {"SET", 30}, {"OTT", 31}, {"NOV", 30}, {"DIC", 31},
}};
// clang-format on

// The labels' characters, six to a label, formed by the rule at compile time.
constexpr std::array<char, kDays * 6> MakeLabelChars() {
    std::array<char, kDays * 6> chars{};
    std::size_t at = 0;
    for (const Month& month : kMonths) {
        for (int day = 1; day <= month.days; ++day) {
            chars[at++] = static_cast<char>('0' + day / 10);
            chars[at++] = static_cast<char>('0' + day % 10);
            chars[at++] = '-';
            chars[at++] = month.abbreviation[0];
            chars[at++] = month.abbreviation[1];
            chars[at++] = month.abbreviation[2];
        }
    }
    return chars;
}

constexpr std::array<char, kDays* 6> kLabelChars = MakeLabelChars();

constexpr std::array<std::string_view, kDays> MakeDateList() {
    std::array<std::string_view, kDays> list{};
    for (std::size_t i = 0; i < kDays; ++i) list[i] = std::string_view(kLabelChars.data() + 6 * i, 6);
    return list;
}

}  // namespace

constinit const std::array<std::string_view, kDays> DateList = MakeDateList();

int DaysInMonth(int month) {
    if (month < 1 || month > 12) return 0;
    return kMonths[static_cast<std::size_t>(month - 1)].days;
}

namespace {

// The position in the list of a day of a month, both in range.
std::size_t PositionOf(int month, int day) {
    // The position of each month's first day.
    static constexpr std::array<std::size_t, 12> kFirst = [] {
        std::array<std::size_t, 12> first{};
        for (std::size_t m = 1; m < 12; ++m) first[m] = first[m - 1] + static_cast<std::size_t>(kMonths[m - 1].days);
        return first;
    }();
    return kFirst[static_cast<std::size_t>(month - 1)] + static_cast<std::size_t>(day - 1);
}

}  // namespace

std::optional<std::size_t> DateListIndex(int month, int day) {
    // (A month out of 1..12 has no days.)
    if (day < 1 || day > DaysInMonth(month)) return std::nullopt;
    return PositionOf(month, day);
}

std::string_view DateLabel(int month, int day) {
    const std::optional<std::size_t> at = DateListIndex(month, day);
    return at ? DateList[*at] : std::string_view();
}

std::optional<std::size_t> DateListIndex(std::string_view label) {
    // Where "DD-MMM" stands by its day and month abbreviation; the label
    // there must equal the text.
    if (label.size() != 6) return std::nullopt;
    const int day = (label[0] - '0') * 10 + (label[1] - '0');
    for (int month = 1; month <= 12; ++month) {
        if (label.substr(3) != std::string_view(kMonths[static_cast<std::size_t>(month - 1)].abbreviation, 3)) continue;
        const std::optional<std::size_t> at = DateListIndex(month, day);
        if (!at || DateList[*at] != label) return std::nullopt;
        return at;
    }
    return std::nullopt;
}

}  // namespace velmira
