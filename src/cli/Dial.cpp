#include "cli/Dial.h"

#include <optional>

#include "cli/Exit.h"
#include "cli/Zone.h"
#include "design/Design.h"
#include "formats/Formats.h"
#include "timezone/TimeZone.h"

namespace velmira::cli {

int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    using Outcome = design::DialFromArguments::Outcome;
    // The clock is read once, and only when something needs it: the zone's
    // offset this year, and the day of an analemmatic gnomon's place.
    std::optional<LocalNow> clock;
    const auto read = [&]() -> const LocalNow& {
        if (!clock) clock = now();
        return *clock;
    };
    const design::DialFromArguments made = design::DesignFromArguments(
        args, [&] { return static_cast<int>(read().date.year()); }, StandardOffsetOnDate, {},
        [&]() -> std::optional<std::chrono::year_month_day> {
            if (!read().date.ok()) return std::nullopt;
            return read().date;
        });
    switch (made.outcome) {
        case Outcome::Help: return Written(out.Write(design::DialHelpText(made.parsed.options.type)), out, err);
        case Outcome::Invalid:
        case Outcome::Refused: return Refused(err, kExitBadInput, "dial: " + made.message);
        case Outcome::UnknownZone:
            return Refused(err, kExitBadInput, "dial: " + UnknownZoneMessage(made.parsed.options.zone));
        case Outcome::Failed: return Refused(err, kExitFailed, "dial: " + made.message);
        case Outcome::Drawn: break;
    }
    if (!made.dial.notes.empty()) Message(err, "dial: " + design::NotesMessage(made.dial.notes));
    return Written(out.Write(formats::Write(*made.dial.drawing, made.parsed.options.format)), out, err);
}

}  // namespace velmira::cli
