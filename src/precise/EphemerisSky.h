#pragma once
// The precise model for the window on it: the ephemeris (velmira_ephemeris)
// at the typed place, and the zone's wall clock turned into UTC with summer
// time. The one place where the window calls the precise model.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/PreciseMode.h"
#include "ephemeris/PreciseModel.h"

namespace velmira {

class EphemerisSky : public PreciseSky {
public:
    // `zone`: a zone that ZoneIsKnown takes, as TZ names one (an IANA name,
    // a POSIX rule, the path of a zone file).
    explicit EphemerisSky(std::string zone) : zone_(std::move(zone)) {}

    std::string ZoneName() const override { return zone_; }
    // Almanac sunrise and sunset, as velmira-cli --model ephemeris gives
    // them; the place's longitude is the difference plus the meridian of
    // the zone's standard time on the date.
    std::optional<PreciseDayTexts> StartDay(const CalendarDay& date, double latitude, double longitudeDiff) override;
    // The clock time on the date in UTC with the summer time given, or else
    // the one then in force (ZoneClockToUtcEither: an hour that the clocks
    // skip or repeat is read still one way).
    std::optional<PreciseMomentTexts> MomentAt(double clockSeconds, std::optional<int> summerOffsetSeconds) override;

private:
    std::string zone_;
    std::optional<ephemeris::PreciseModel> model_;
    CalendarDay date_;
};

// Whether the zone layer takes that zone: a zone of the system's database
// by its name or its file's path, or a POSIX rule (see TimeZone.h).
bool ZoneIsKnown(std::string_view zone);

}  // namespace velmira
