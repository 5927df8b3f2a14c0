#include "cli/Zone.h"

#include <cstdint>

#include "cli/Options.h"
#include "platform/TimeZone.h"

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

}  // namespace velmira::cli
