#pragma once
// The clock text of a tick, read by its length: the one reader of clock
// texts, which the window's tick and the command line's checks share.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Format.h"

namespace velmira {

// Where the three fields stand in a clock text of a given length: 8
// characters "hh?mm?ss" or 7 characters "h?mm?ss", one separator character
// of any kind between them. Minutes and seconds are two characters each.
struct ClockFieldPlaces {
    std::size_t HoursAt;
    std::size_t HoursLength;
    std::size_t MinutesAt;
    std::size_t SecondsAt;
};
std::optional<ClockFieldPlaces> ClockFieldPlacesOf(std::size_t length);

// Hours, minutes and seconds read from a clock text with ParseLeadingNumber;
// a text of any other length leaves the three fields absent (they count as 0).
struct ClockFields {
    bool present = false;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};
ClockFields ReadClockText(std::string_view text);
// The fields that ReadClockText reads from the "hh:mm:ss" text of a second
// of the day (0..86399), without writing and reading the text.
ClockFields ClockFieldsOf(int secondsOfDay);

// The clock echo of Label1: the fields as read, each zero-filled, joined by
// ":". Kept rule EchoOfAnotherLength: absent fields show a single "0" each,
// "0:0:0".
std::string ClockEcho(const ClockFields& fields);
void PutClockEcho(CaptionText& out, const ClockFields& fields);

}  // namespace velmira
