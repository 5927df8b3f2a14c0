#pragma once
// A place given by its longitude and a zone of the IANA database: the
// longitude difference from the meridian of the zone's standard time (whose
// offset on a date is StandardOffsetOnDate's), for the rows of both models.
#include <optional>
#include <string>
#include <string_view>

#include "cli/Table.h"
#include "platform/TimeZone.h"

namespace velmira::cli {

// The longitude difference of a longitude from the meridian of a zone's
// standard time, brought into -180..180 degrees, as a decimal text.
std::string LongitudeDiffText(Decimal longitude, int offsetSeconds);
// The message for a zone that is not in the database.
std::string UnknownZoneMessage(std::string_view zone);

}  // namespace velmira::cli
