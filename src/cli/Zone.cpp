#include "cli/Zone.h"

#include <chrono>
#include <cstdint>

#include "cli/Options.h"
#include "timezone/TimeZone.h"

namespace velmira::cli {

// 15 degrees to the hour (240 seconds of time to the degree), in decimal:
// exact for an offset of a whole number of 3 seconds (every zone's today),
// to the nearest billionth of a degree otherwise. A zone more than 12
// hours from the place's longitude (Pacific/Kiritimati at 157.4 W is +14)
// reckons from a meridian a whole turn away: the difference is taken the
// short way round.
std::string LongitudeDiffText(Decimal longitude, int offsetSeconds) {
    constexpr int kDecimals = 9;
    constexpr std::int64_t kHalfTurn = 180'000'000'000;
    constexpr std::int64_t kTurn = 2 * kHalfTurn;
    const std::int64_t offset = ScaledTo(Decimal{offsetSeconds, 0}, kDecimals);
    const std::int64_t meridian = (offset + (offset < 0 ? -120 : 120)) / 240;  // rounded half away from zero
    std::int64_t diff = ScaledTo(longitude, kDecimals) - meridian;
    if (diff > kHalfTurn) diff -= kTurn * ((diff - kHalfTurn + kTurn - 1) / kTurn);
    if (diff < -kHalfTurn) diff += kTurn * ((-kHalfTurn - diff + kTurn - 1) / kTurn);
    return ShortDecimalText(Decimal{diff, kDecimals});
}

std::string UnknownZoneMessage(std::string_view zone) {
    return "--tz: " + Quoted(zone) +
           " non è un fuso orario della banca dati IANA del sistema (per esempio Europe/Rome)";
}

std::string SkippedDateMessage(std::string_view option, const year_month_day& date, std::string_view zone) {
    return std::string(option) + ": il " + DateText(date) + " non esiste nel fuso " + Quoted(zone) +
           ": i suoi orologi saltano quel giorno intero, passando a un'altra ora solare (indicare un altro giorno)";
}

std::variant<Refusal, int> FirstStandardOffset(std::string_view zone, const year_month_day& date, bool range,
                                               std::string_view option) {
    ZoneDate day = DateInZone(zone, date);
    if (day.Status == ZoneStatus::UnknownZone) return Refusal{kExitBadInput, UnknownZoneMessage(zone)};
    if (day.Status == ZoneStatus::Skipped && !range) {
        return Refusal{kExitBadInput, SkippedDateMessage(option, date, zone)};
    }
    // A zone skips a day at a time, when it moves across the date line.
    for (int ahead = 1; day.Status == ZoneStatus::Skipped && ahead <= 2; ++ahead) {
        day = DateInZone(zone, year_month_day{std::chrono::sys_days{date} + std::chrono::days{ahead}});
    }
    return day.StandardOffsetSeconds;
}

}  // namespace velmira::cli
