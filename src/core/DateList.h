#pragma once
// The 365 day labels offered in List1, "01-GEN" to "31-DIC", in calendar
// order; there is no 29 February.
#include <array>
#include <optional>
#include <string_view>

namespace velmira {

inline constexpr std::size_t kDays = 365;

extern const std::array<std::string_view, kDays> DateList;

// Days of a month (1..12) of a common year; 0 for any other month.
int DaysInMonth(int month);

// The label of a calendar date of a common year ("21-GIU"), or empty text
// for a date that has no entry (29 February, or a date that does not exist).
std::string_view DateLabel(int month, int day);

// The position in the list (0 for "01-GEN") of the label that equals a
// text exactly, or of a day of a month (1..12); nothing when the list has
// none.
std::optional<std::size_t> DateListIndex(std::string_view label);
std::optional<std::size_t> DateListIndex(int month, int day);

}  // namespace velmira
