#include "cli/Dial.h"

#include <chrono>

#include "cli/Exit.h"
#include "cli/Zone.h"
#include "design/Design.h"
#include "ephemeris/PreciseModel.h"
#include "formats/Formats.h"

namespace velmira::cli {
namespace {

// The longitude difference: given, or from --lon and the zone's standard
// offset on 1 January of the year (the ephemeris's, or this year).
std::optional<design::DialPlace> PlaceOf(const design::DialOptions& o, int year) {
    design::DialPlace place;
    place.Year = year;
    if (o.longitudeDiff) {
        place.LongitudeDiff = *o.longitudeDiff;
        return place;
    }
    const std::optional<int> offset = StandardOffsetOnDate(o.zone, std::chrono::year{year} / std::chrono::January / 1);
    if (!offset) return std::nullopt;
    place.StandardOffsetSeconds = *offset;
    place.LongitudeDiff = ephemeris::ShortLongitudeDiff(*o.longitude, *offset);
    return place;
}

}  // namespace

int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    const design::DialParse parsed = design::ParseDialArguments(args);
    if (parsed.kind == design::DialParse::Kind::Help)
        return Written(out.Write(design::DialHelpText(parsed.options.type)), out, err);
    if (parsed.kind == design::DialParse::Kind::Invalid) return Refused(err, kExitBadInput, "dial: " + parsed.message);
    const design::DialOptions& o = parsed.options;
    // The clock is read once, and only when something needs it: the zone's
    // offset this year, and the day of the analemmatic gnomon's place.
    const bool today = o.type == dial::DialType::Analemmatic && !o.date;
    const std::optional<LocalNow> clock = today || (!o.year && o.longitude) ? std::optional(now()) : std::nullopt;
    const int year = o.year ? *o.year : o.longitude ? static_cast<int>(clock->date.year()) : 0;
    std::optional<design::DialPlace> place = PlaceOf(o, year);
    if (!place) return Refused(err, kExitBadInput, "dial: " + UnknownZoneMessage(o.zone));
    if (today && clock->date.ok()) place->Today = clock->date;
    const design::Designed dial = design::DesignDial(o, *place);
    if (dial.outcome == design::Designed::Outcome::Refused) return Refused(err, kExitBadInput, "dial: " + dial.message);
    if (dial.outcome == design::Designed::Outcome::Failed) return Refused(err, kExitFailed, "dial: " + dial.message);
    if (!dial.notes.empty()) {
        std::string note = "dial: nota: nessun tratto sulla lastra per ";
        for (std::size_t k = 0; k < dial.notes.size(); ++k) note += (k ? ", " : "") + dial.notes[k];
        Message(err, note);
    }
    return Written(out.Write(formats::Write(*dial.drawing, o.format)), out, err);
}

}  // namespace velmira::cli
