#include "cli/Dial.h"

#include "cli/Exit.h"
#include "cli/Zone.h"
#include "design/Design.h"
#include "formats/Formats.h"
#include "timezone/TimeZone.h"

namespace velmira::cli {

int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err) {
    using Outcome = design::DialFromArguments::Outcome;
    // The clock is read only for the zone's offset this year.
    const design::DialFromArguments made = design::DesignFromArguments(
        args, [&now] { return static_cast<int>(now().date.year()); }, StandardOffsetOnDate);
    switch (made.outcome) {
        case Outcome::Help: return Written(out.Write(design::DialHelpText()), out, err);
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
