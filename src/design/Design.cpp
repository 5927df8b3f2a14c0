#include "design/Design.h"

#include <algorithm>
#include <cmath>

#include "dial/Years.h"
#include "drawing/Build.h"
#include "drawing/Looks.h"
#include "ephemeris/PreciseModel.h"

namespace velmira::design {
namespace {

bool Has(const std::vector<dial::DialLine>& lines, dial::Family family, std::string_view label) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const dial::DialLine& l) { return l.Of == family && l.Label == label; });
}

bool HasFamily(const std::vector<dial::DialLine>& lines, dial::Family family) {
    return std::any_of(lines.begin(), lines.end(), [&](const dial::DialLine& l) { return l.Of == family; });
}

// The labels of the hours that --hours asks of a family.
std::vector<std::string> HoursOf(dial::Family family, const dial::DialRequest& r) {
    std::vector<std::string> labels;
    const auto whole = [&](int low, int high) {
        for (int k = std::max(low, r.HourFrom); k <= std::min(high, r.HourTo); ++k) labels.push_back(std::to_string(k));
    };
    switch (family) {
        case dial::Family::True:
            for (int m = r.HourFrom * 60; m <= r.HourTo * 60 && m < 24 * 60; m += r.HourMinutes) {
                labels.push_back(std::to_string(m / 60) + (m % 60 ? ":" + std::to_string(m % 60) : ""));
            }
            break;
        case dial::Family::Mean: whole(0, 23); break;
        case dial::Family::Italian:
        case dial::Family::Babylonian: whole(1, 23); break;
        case dial::Family::Temporary: whole(0, 12); break;
        case dial::Family::Sidereal: whole(0, 23); break;
        default: break;
    }
    return labels;
}

// The chosen lines that have no piece on the plate: a family of --lines
// with none at all (the default families say nothing: a horizontal dial has
// no horizon), and each hour of --hours and each day of --dates without one.
std::vector<std::string> Missing(const DialOptions& o, const dial::DialRequest& r, const dial::SunYear& sun,
                                 const std::vector<dial::DialLine>& lines) {
    std::vector<std::string> missing;
    for (int f = 0; f < dial::kFamilies; ++f) {
        if (!r.Families[f]) continue;
        const auto family = static_cast<dial::Family>(f);
        const std::string name = dial::FamilyName(family);
        if (!HasFamily(lines, family)) {
            if (o.linesChosen) missing.push_back(name);
            continue;
        }
        if (o.hoursChosen) {
            for (const std::string& label : HoursOf(family, r)) {
                if (!Has(lines, family, label)) missing.push_back(name + " " + label);
            }
        }
        if (family == dial::Family::Date && o.dates == dial::DateSet::Chosen) {
            for (const dial::DayLine& day : sun.Lines) {
                if (!Has(lines, family, day.Label)) missing.push_back(name + " " + day.Label);
            }
        }
    }
    return missing;
}

// Whether a line of the sun falls on the plate (the substyle and the
// horizon are the plane's own), or some line when only those are asked for.
bool DrawsTheSun(const dial::DialRequest& r, const std::vector<dial::DialLine>& lines) {
    const auto ofTheSun = [](dial::Family f) { return f != dial::Family::Substyle && f != dial::Family::Horizon; };
    bool asked = false;
    for (int f = 0; f < dial::kFamilies; ++f)
        asked = asked || (r.Families[f] && ofTheSun(static_cast<dial::Family>(f)));
    if (!asked) return !lines.empty();
    return std::any_of(lines.begin(), lines.end(), [&](const dial::DialLine& l) { return ofTheSun(l.Of); });
}

// Why no line falls on the plate: the sun never reaches the plane, or the
// plate and the foot leave every line off it.
std::string NothingDrawn(const dial::DialRequest& r, const dial::SunYear& sun) {
    using drawing::Given;
    if (!dial::SunReachesPlane(r, sun)) {
        return "il Sole non raggiunge mai il piano: a latitudine " + Given(r.Latitude) + "° un piano di declinazione " +
               Given(r.Declination) + "° e inclinazione " + Given(r.Inclination) + "° resta in ombra tutto l'anno";
    }
    return "nessuna delle linee scelte cade sulla lastra di " + Given(r.Board.Width) + " × " + Given(r.Board.Height) +
           " mm con il piede dello stilo a x " + drawing::Figure(r.Board.FootX, 1) + ", y " +
           drawing::Figure(r.Board.FootY, 1) + " mm dall'angolo in basso a sinistra: spostare il piede (--foot-x, " +
           "--foot-y) o allargare la lastra";
}

std::optional<std::string> DayProblem(const DialOptions& o, int year) {
    if (o.dates != dial::DateSet::Chosen) return std::nullopt;
    for (const dial::MonthDay d : o.chosenDays) {
        if (dial::ChosenDayProblem(d, o.ephemeris ? year : 0) == dial::DayProblem::None) continue;
        if (!o.ephemeris) {
            return "--dates: il 29 febbraio non è nell'anno tipico della tabella: sceglierlo con --model ephemeris "
                   "in un anno bisestile";
        }
        return "--dates: il 29 febbraio non è nel " + std::to_string(year) + ", che non è bisestile";
    }
    return std::nullopt;
}

// The longitude difference: given, or from --lon and the zone's standard
// offset on 1 January of the year.
std::optional<DialPlace> PlaceOf(const DialOptions& o, int year, const StandardOffsetOf& offsetOf) {
    DialPlace place;
    place.Year = year;
    if (o.longitudeDiff) {
        place.LongitudeDiff = *o.longitudeDiff;
        return place;
    }
    const std::optional<int> offset = offsetOf(o.zone, std::chrono::year{year} / std::chrono::January / 1);
    if (!offset) return std::nullopt;
    place.StandardOffsetSeconds = *offset;
    place.LongitudeDiff = ephemeris::ShortLongitudeDiff(*o.longitude, *offset);
    return place;
}

}  // namespace

dial::Plate PlateOf(const DialOptions& o) {
    dial::Plate b;
    b.Width = o.width.value_or(400);
    b.Height = o.height.value_or(300);
    const double latitude = o.latitude.value_or(0);
    const dial::DialFrame frame(latitude, o.request.Declination, o.request.Inclination, o.request.Style);
    const std::optional<dial::PlanePoint> noon = frame.Shadow(dial::SunDirection(0, 0, latitude));
    const double x = noon ? std::clamp(b.Width / 2 - noon->X, 0.0, b.Width) : b.Width / 2;
    const double y = noon ? std::clamp(b.Height / 2 - noon->Y, 0.0, b.Height) : b.Height / 2;
    b.FootX = o.footX.value_or(x);
    b.FootY = o.footY.value_or(y);
    return b;
}

namespace {

Designed Refusal(const dial::DialRequest& r, std::string message) {
    Designed result;
    result.request = r;
    result.outcome = Designed::Outcome::Refused;
    result.message = std::move(message);
    return result;
}

drawing::DrawingRequest DrawingOf(const DialOptions& o, const dial::DialRequest& r, const DialPlace& place) {
    drawing::DrawingRequest request{r, {}, o.language, o.textSize, o.paper};
    request.Of = {r.Latitude, r.LongitudeDiff, r.Declination, r.Inclination, o.ephemeris, o.ephemeris ? place.Year : 0,
                  r.Board};
    return request;
}

// The day of the year of a date (0 for 1 January) in a year of `days`
// days; 29 February in a common year half way from 28 February to 1 March.
double DayOfYear(std::chrono::year_month_day date, double days) {
    const int leap = days > 365 ? 1 : 0;
    const int lengths[12] = {31, 28 + leap, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    const auto day = static_cast<int>(static_cast<unsigned>(date.day()));
    if (!leap && month == 2 && day == 29) return 58.5;
    int of = day - 1;
    for (int m = 1; m < month; ++m) of += lengths[m - 1];
    return of;
}

std::string DateText(std::chrono::year_month_day date) {
    const auto two = [](unsigned n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(static_cast<int>(date.year())) + "-" + two(static_cast<unsigned>(date.month())) + "-" +
           two(static_cast<unsigned>(date.day()));
}

// The hours of a family of a dial that is not planar that --hours asks
// for and that have no point.
void MissingHours(const DialOptions& o, const dial::DialRequest& r, const std::vector<dial::DialLine>& lines,
                  std::vector<std::string>& missing) {
    if (!o.hoursChosen) return;
    for (const dial::Family family : {dial::Family::True, dial::Family::Mean}) {
        if (!r.Families[static_cast<int>(family)]) continue;
        for (const std::string& label : HoursOf(family, r)) {
            if (!Has(lines, family, label)) missing.push_back(std::string(dial::FamilyName(family)) + " " + label);
        }
    }
}

// The families of --lines that have no line at all.
void MissingFamilies(const DialOptions& o, const dial::DialRequest& r, const std::vector<dial::DialLine>& lines,
                     std::vector<std::string>& missing) {
    if (!o.linesChosen) return;
    for (int f = 0; f < dial::kFamilies; ++f) {
        const auto family = static_cast<dial::Family>(f);
        if (r.Families[f] && !HasFamily(lines, family)) missing.push_back(dial::FamilyName(family));
    }
}

// Whether the hours asked of a dial that is not planar have no line, its
// only other lines the date's: a dial of nothing but dates tells no time.
bool NoHourDrawn(const dial::DialRequest& r, const std::vector<dial::DialLine>& lines) {
    bool asked = false;
    for (int f = 0; f < dial::kFamilies; ++f)
        asked = asked || (r.Families[f] && f != static_cast<int>(dial::Family::Date));
    return asked &&
           std::all_of(lines.begin(), lines.end(), [](const dial::DialLine& l) { return l.Of == dial::Family::Date; });
}

Designed DesignAnalemmatic(const DialOptions& o, const dial::DialRequest& r, const dial::SunYear& sun,
                           const DialPlace& place) {
    dial::AnalemmaticRequest a{r, o.major.value_or(2000), o.gnomonHeight, std::nullopt, {}};
    if (const std::optional<std::chrono::year_month_day> day = o.date ? o.date : place.Today) {
        a.Today = dial::DayMoment(sun, DayOfYear(*day, sun.Days()), r.LongitudeDiff);
        a.TodayLabel = DateText(*day);
    }
    dial::AnalemmaticDial dial = dial::DrawAnalemmatic(a, sun);
    if (dial.Lines.empty() || NoHourDrawn(r, dial.Lines)) {
        return Refusal(r,
                       "nessuna delle linee scelte ha un punto: alle ore scelte il Sole non è mai sopra "
                       "l'orizzonte a latitudine " +
                           drawing::Given(r.Latitude) + "°");
    }
    Designed result;
    result.request = r;
    MissingFamilies(o, r, dial.Lines, result.notes);
    MissingHours(o, r, dial.Lines, result.notes);
    result.drawing = drawing::MakeAnalemmaticDrawing(DrawingOf(o, r, place), std::move(dial));
    return result;
}

Designed DesignCylinder(const DialOptions& o, const dial::DialRequest& r, const dial::SunYear& sun,
                        const DialPlace& place) {
    const dial::CylinderRequest c{r, o.gnomon.value_or(40), o.circumference.value_or(300), o.length};
    dial::CylinderDial dial = dial::DrawCylinder(c, sun);
    if (NoHourDrawn(r, dial.Lines)) {
        return Refusal(r,
                       "nessuna curva delle ore cade sulla scala: alle ore scelte il Sole non è mai sopra "
                       "l'orizzonte a latitudine " +
                           drawing::Given(r.Latitude) + "°, o la scala (--length) è troppo corta");
    }
    Designed result;
    result.request = r;
    MissingFamilies(o, r, dial.Lines, result.notes);
    result.drawing = drawing::MakeCylinderDrawing(DrawingOf(o, r, place), std::move(dial));
    return result;
}

}  // namespace

Designed DesignDial(const DialOptions& o, const DialPlace& place) {
    Designed result;
    dial::DialRequest r = o.request;
    r.Latitude = o.latitude.value_or(0);
    r.LongitudeDiff = place.LongitudeDiff;
    if (o.type == dial::DialType::Planar) r.Board = PlateOf(o);
    result.request = r;
    if (const std::optional<std::string> problem = DayProblem(o, place.Year)) return Refusal(r, *problem);
    std::optional<dial::SunYear> sun;
    if (o.ephemeris) {
        sun = dial::EphemerisYear({r.Latitude, o.longitude.value_or(0), place.StandardOffsetSeconds, place.Year},
                                  o.dates, o.chosenDays);
        if (!sun) {
            result.outcome = Designed::Outcome::Failed;
            result.message = "le effemeridi non danno il Sole per l'anno " + std::to_string(place.Year);
            return result;
        }
    } else {
        sun = dial::TableYear(o.dates, o.chosenDays);
    }
    if (o.type == dial::DialType::Analemmatic) return DesignAnalemmatic(o, r, *sun, place);
    if (o.type == dial::DialType::Cylinder) return DesignCylinder(o, r, *sun, place);
    std::vector<dial::DialLine> lines = dial::DrawDial(r, *sun);
    if (!DrawsTheSun(r, lines)) return Refusal(r, NothingDrawn(r, *sun));
    result.notes = Missing(o, r, *sun, lines);
    result.drawing = drawing::MakeDrawing(DrawingOf(o, r, place), std::move(lines));
    return result;
}

std::string NotesMessage(const std::vector<std::string>& notes) {
    if (notes.empty()) return {};
    std::string note = "nota: nessun tratto sulla lastra per ";
    for (std::size_t k = 0; k < notes.size(); ++k) note += (k ? ", " : "") + notes[k];
    return note;
}

DialFromArguments DesignFromArguments(std::span<const std::string_view> args, const std::function<int()>& thisYear,
                                      const StandardOffsetOf& offsetOf,
                                      std::span<const options::Declaration* const> besides, const TodayOf& today) {
    using Outcome = DialFromArguments::Outcome;
    DialFromArguments made;
    made.parsed = ParseDialArguments(args, besides);
    const DialOptions& o = made.parsed.options;
    if (made.parsed.kind != DialParse::Kind::Run) {
        made.outcome = made.parsed.kind == DialParse::Kind::Help ? Outcome::Help : Outcome::Invalid;
        made.message = made.parsed.message;
        made.refused = made.parsed.refused;
        return made;
    }
    // The year is asked only for the zone's offset.
    const int year = o.year ? *o.year : o.longitude ? thisYear() : 0;
    const std::optional<DialPlace> place = PlaceOf(o, year, offsetOf);
    if (!place) {
        made.outcome = Outcome::UnknownZone;
        made.refused = "--tz";
        return made;
    }
    made.place = *place;
    // The clock's day, only for an analemmatic gnomon's place of today.
    if (o.type == dial::DialType::Analemmatic && !o.date && today) made.place.Today = today();
    made.dial = DesignDial(o, made.place);
    made.message = made.dial.message;
    switch (made.dial.outcome) {
        case Designed::Outcome::Drawn: made.outcome = Outcome::Drawn; break;
        case Designed::Outcome::Refused: made.outcome = Outcome::Refused; break;
        case Designed::Outcome::Failed: made.outcome = Outcome::Failed; break;
    }
    return made;
}

}  // namespace velmira::design
