#pragma once
// A place given by its longitude and a zone of the IANA database: the
// longitude difference from the meridian of the zone's standard time (whose
// offset on a date is StandardOffsetOnDate's), for the rows of both models.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/Dates.h"
#include "cli/Decimals.h"
#include "cli/Exit.h"
#include "timezone/TimeZone.h"

namespace velmira::cli {

// The longitude difference of a longitude from the meridian of a zone's
// standard time, brought into -180..180 degrees, as a decimal text.
std::string LongitudeDiffText(Decimal longitude, int offsetSeconds);
// The message for a zone that is not in the database.
std::string UnknownZoneMessage(std::string_view zone);
// The message for one date (of `option`) that the zone's clocks skip.
std::string SkippedDateMessage(std::string_view option, const year_month_day& date, std::string_view zone);

// The standard offset (seconds) of the first date of a table: of the date
// itself, or, for the first date of a range (`range`) that the zone skips,
// of the first one after it that the zone has. The refusal when the zone is
// unknown or a single date is one it skips (`option` names it).
std::variant<Refusal, int> FirstStandardOffset(std::string_view zone, const year_month_day& date, bool range,
                                               std::string_view option);

}  // namespace velmira::cli
