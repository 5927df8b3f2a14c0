#pragma once
// A place given by its longitude and a zone of the IANA database: the
// zone's standard offset on a date, and the longitude difference from the
// meridian of its standard time, for the rows of both models.
#include <optional>
#include <string>
#include <string_view>

#include "cli/Table.h"

namespace velmira::cli {

// The standard offset of a zone on a date (seconds), or nothing for an
// unknown zone.
std::optional<int> StandardOffsetOn(std::string_view zone, const year_month_day& date);
// The longitude difference of a longitude from the meridian of a zone's
// standard time, brought into -180..180 degrees, as a decimal text.
std::string LongitudeDiffText(Decimal longitude, int offsetSeconds);
// The message for a zone that is not in the database.
std::string UnknownZoneMessage(std::string_view zone);

}  // namespace velmira::cli
