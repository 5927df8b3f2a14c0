#include "dialwindow/DialSession.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/Display.h"
#include "app/Messages.h"
#include "app/WindowArguments.h"
#include "core/NumberError.h"
#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/SunPosition.h"
#include "dial/Years.h"
#include "drawing/Looks.h"
#include "precise/PreciseCaptions.h"
#include "timezone/TimeZone.h"

namespace velmira::dialwindow {
namespace {

std::chrono::year_month_day DateOf(const CalendarDay& day) {
    return std::chrono::year{day.Year} / std::chrono::month{static_cast<unsigned>(day.Month)} /
           std::chrono::day{static_cast<unsigned>(day.Day)};
}

CalendarDay DayOf(const std::chrono::year_month_day& date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Two digits, or four for a year.
std::string Digits(int value, int width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return (value < 0 ? "-" : "") + text;
}

std::string WhyNoShadow(dial::NodusShadow::Falls falls) {
    return falls == dial::NodusShadow::Falls::SunBelowHorizon ? "nessuna: il Sole è sotto l'orizzonte"
                                                              : "nessuna: il Sole è dietro il piano";
}

// The table has no 29 February: that of 28 February serves for it.
std::string_view TableLabel(const CalendarDay& day) {
    return day.Month == 2 && day.Day == 29 ? DateLabel(2, 28) : DateLabel(day.Month, day.Day);
}

}  // namespace

std::string PositionText(const dial::NodusShadow& shadow, bool onPlate) {
    if (shadow.Where != dial::NodusShadow::Falls::OnPlane) return WhyNoShadow(shadow.Where);
    std::string text = "x " + drawing::Figure(shadow.At.X, 2) + " mm, y " + drawing::Figure(shadow.At.Y, 2) + " mm";
    if (!onPlate) text += " (fuori dalla lastra)";
    return text;
}

std::string MomentText(const ClockMoment& m) {
    return Digits(m.Date.Year, 4) + "-" + Digits(m.Date.Month, 2) + "-" + Digits(m.Date.Day, 2) + " " +
           Digits(m.Seconds / 3600, 2) + ":" + Digits(m.Seconds / 60 % 60, 2) + ":" + Digits(m.Seconds % 60, 2);
}

std::string DegreesText(double degrees) { return drawing::Figure(degrees, 2) + "°"; }

DialSession::DialSession(SavedInputsFile& file, std::function<int()> thisYear)
    : file_(file), thisYear_(std::move(thisYear)) {}

design::DialFromArguments DialSession::Make(const DialInputs& inputs) const {
    const std::vector<std::string> args = inputs.Arguments();
    const std::vector<std::string_view> views(args.begin(), args.end());
    return design::DesignFromArguments(views, thisYear_, StandardOffsetOnDate);
}

void DialSession::Took(design::DialFromArguments made, const DialInputs& inputs) {
    made_ = std::move(made);
    good_ = inputs;
    ++generation_;
    model_.reset();
    if (made_.parsed.options.ephemeris) {
        const design::DialOptions& o = made_.parsed.options;
        const auto horizon = o.request.Horizon == dial::SunHorizon::Almanac ? ephemeris::Horizon::Almanac
                                                                            : ephemeris::Horizon::Geometric;
        model_.emplace(ephemeris::Place{o.latitude.value_or(0), o.longitude.value_or(0)}, horizon);
    }
}

DialSession::Started DialSession::Start(const std::vector<std::string>& given) {
    Started started;
    const auto tryInputs = [this](const DialInputs& inputs) {
        design::DialFromArguments made = Make(inputs);
        if (made.outcome != design::DialFromArguments::Outcome::Drawn) return made;
        Took(made, inputs);
        return made;
    };
    if (!given.empty() &&
        tryInputs(DialInputs::FromArguments(given)).outcome == design::DialFromArguments::Outcome::Drawn) {
        started.Inputs = good_;
        return started;
    }
    if (given.empty()) {
        const SavedInputsFile::ReadResult read = file_.Read();
        const std::optional<std::vector<std::string>> args =
            read.status == SavedInputsFile::ReadStatus::Ok ? DecodeDialInputs(read.bytes) : std::nullopt;
        if (args && !args->empty()) {
            const design::DialFromArguments made = tryInputs(DialInputs::FromArguments(*args));
            if (made.outcome == design::DialFromArguments::Outcome::Drawn) {
                started.Inputs = good_;
                return started;
            }
            started.Note = "I dati salvati in «" + file_.Location() + "» non danno una meridiana (" +
                           (made.message.empty() ? made.refused : made.message) + "): valori predefiniti";
        } else if (read.status != SavedInputsFile::ReadStatus::NotFound && !(args && args->empty())) {
            started.Note = "I dati salvati in «" + file_.Location() + "» non si leggono: valori predefiniti";
        }
    }
    tryInputs(DefaultInputs());
    started.Inputs = good_;
    return started;
}

Applied DialSession::Apply(const DialInputs& typed, std::string_view changed) {
    Applied applied;
    if (typed.Arguments() == good_.Arguments()) {
        // The dial shown: nothing to draw again, nothing to save.
        good_ = typed;
        applied.Drawn = true;
        applied.Note = design::NotesMessage(made_.dial.notes);
        return applied;
    }
    design::DialFromArguments made = Make(typed);
    using Outcome = design::DialFromArguments::Outcome;
    if (made.outcome != Outcome::Drawn) {
        applied.Option = made.refused.empty() ? std::string(changed) : made.refused;
        applied.Refusal =
            made.outcome == Outcome::UnknownZone ? UnknownWindowZoneMessage(made.parsed.options.zone) : made.message;
        return applied;
    }
    applied.Drawn = true;
    applied.Note = design::NotesMessage(made.dial.notes);
    Took(std::move(made), typed);
    if (const std::optional<FileFault> fault = file_.Replace(EncodeDialInputs(good_))) {
        applied.SaveError = messages::SaveFailed(file_.Location(), *fault);
    }
    return applied;
}

std::string DialSession::Export(formats::Format format) const { return formats::Write(Drawing(), format); }

ClockMoment DialSession::ClockAt(const ClockNow& now) const {
    if (Ephemeris()) {
        const ZoneClock clock = UtcToZoneClock(made_.parsed.options.zone, now.UtcSeconds);
        if (clock.Status == ZoneStatus::Ok) return {DayOf(clock.Date), clock.ClockSeconds};
    }
    return {DayOf(now.LocalDate), now.LocalSeconds};
}

void DialSession::DrawToday(const CalendarDay& date, double declination) {
    if (day_ && *day_ == date && dayGeneration_ == generation_ && !today_.empty()) return;
    dial::DialRequest r = made_.dial.request;
    for (bool& f : r.Families) f = false;
    r.Families[static_cast<int>(dial::Family::Date)] = true;
    dial::SunYear year = dial::TableYear(dial::DateSet::Zodiac);
    year.Lines = {{"oggi", declination}};
    today_ = dial::DrawDial(r, year);
    ++todayGeneration_;
}

bool DialSession::ReadTable(const ClockMoment& at, Reading& r) {
    const design::DialOptions& o = made_.parsed.options;
    const double latitude = o.latitude.value_or(0);
    if (!press_ || !day_ || TableLabel(*day_) != TableLabel(at.Date) || dayGeneration_ != generation_) {
        auto date = PressDate(SolarDay{}, made_.place.LongitudeDiff, TableLabel(at.Date));
        if (!date || PressLatitude(date.value(), latitude)) {
            r.Failure = std::string(messages::InputOutOfRange(Input::LongitudeDiff));
            return false;
        }
        press_ = date.value();
    }
    const auto moment = ComputeMoment(press_->Day, ClockFieldsOf(at.Seconds));
    if (!moment) {
        r.Failure = std::string(messages::InputOutOfRange(moment.failure().FailedInput));
        return false;
    }
    for (std::size_t i = 0; i < kTimeSystemCount; ++i) r.Systems[i] = moment.value().Systems[i].Caption;
    const double trueHours = *moment.value()[TimeSystem::LocalTrue].Value;
    const SunAngles sun = SunAnglesAt(latitude, press_->Day.Declination, HourAngleOf(trueHours));
    r.Sun = {sun.HourAngle, sun.Altitude.value_or(0), sun.Azimuth.value_or(0)};
    const dial::DialFrame frame(latitude, o.request.Declination, o.request.Inclination, o.request.Style);
    r.Shadow = dial::ShadowOfNodus(frame, dial::SunDirection(sun.HourAngle, press_->Day.Declination, latitude));
    DrawToday(at.Date, press_->Day.Declination);
    return true;
}

bool DialSession::ReadEphemeris(const ClockMoment& at, Reading& r) {
    const design::DialOptions& o = made_.parsed.options;
    const ZoneTime t = ZoneClockToUtcEither(o.zone, DateOf(at.Date), at.Seconds);
    std::optional<ephemeris::PreciseMoment> moment;
    std::optional<ephemeris::PreciseDay> day;
    if (t.Status == ZoneStatus::Ok && model_) {
        moment = model_->MomentAt({DateOf(at.Date), static_cast<double>(at.Seconds),
                                   static_cast<double>(t.StandardOffsetSeconds),
                                   static_cast<double>(t.SummerOffsetSeconds)});
        day = model_->DayOn(DateOf(at.Date), t.StandardOffsetSeconds);
    }
    if (!moment || !day) {
        r.Failure = "le effemeridi non danno il Sole per il " + MomentText(at);
        return false;
    }
    try {
        r.Systems = MomentCaptionsOf(*moment).Texts;
    } catch (const NumberError&) {
        r.Failure = std::string(messages::InputOutOfRange(Input::LongitudeDiff));
        return false;
    }
    const ephemeris::SunSeen sun =
        ephemeris::SunSeenFrom(moment->SkyAtInstant, {o.latitude.value_or(0), o.longitude.value_or(0)});
    r.Sun = {sun.HourAngle, sun.Altitude, sun.Azimuth};
    const dial::DialFrame frame(o.latitude.value_or(0), o.request.Declination, o.request.Inclination, o.request.Style);
    r.Shadow = dial::ShadowOfNodus(frame, dial::SunFromAltitudeAzimuth(sun.Altitude, sun.Azimuth));
    DrawToday(at.Date, day->Declination);
    return true;
}

Reading DialSession::ReadAt(const ClockNow& now) {
    Reading r;
    r.Live = !chosen_;
    r.At = chosen_ ? *chosen_ : ClockAt(now);
    const bool read = Ephemeris() ? ReadEphemeris(r.At, r) : ReadTable(r.At, r);
    day_ = r.At.Date;
    dayGeneration_ = generation_;
    r.Lines.push_back("Istante: " + MomentText(r.At) + (r.Live ? ", dal vivo" : ", scelto"));
    if (!read) {
        r.Lines.push_back(r.Failure);
        return r;
    }
    r.OnPlate = r.Shadow.Where == dial::NodusShadow::Falls::OnPlane && dial::OnPlate(Plate(), r.Shadow.At);
    r.Lines.push_back("Ombra del nodo: " + PositionText(r.Shadow, r.OnPlate));
    r.Lines.push_back("Angolo orario: " + DegreesText(r.Sun.HourAngle));
    r.Lines.push_back("Altezza: " + DegreesText(r.Sun.Altitude));
    r.Lines.push_back("Azimut: " + DegreesText(r.Sun.Azimuth));
    for (std::size_t i = 0; i < kTimeSystemCount; ++i) {
        r.Lines.push_back(std::string(TitleOf(DisplayOf(static_cast<TimeSystem>(i)))) + ": " + r.Systems[i]);
    }
    return r;
}

namespace {

std::optional<int> Whole(std::string_view text, std::size_t digits) {
    if (text.size() != digits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<CalendarDay> ReadDateText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> y = Whole(text.substr(0, 4), 4), m = Whole(text.substr(5, 2), 2),
                             d = Whole(text.substr(8, 2), 2);
    if (!y || !m || !d || *y < 1000 || *y > 3000 || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
    const CalendarDay day{*y, *m, *d};
    if (!DateOf(day).ok()) return std::nullopt;
    return day;
}

std::optional<int> ReadTimeText(std::string_view text) {
    if (text.size() != 5 && text.size() != 8) return std::nullopt;
    if (text[2] != ':' || (text.size() == 8 && text[5] != ':')) return std::nullopt;
    const std::optional<int> h = Whole(text.substr(0, 2), 2), m = Whole(text.substr(3, 2), 2);
    const std::optional<int> s = text.size() == 8 ? Whole(text.substr(6, 2), 2) : std::optional<int>(0);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

std::string DateRefusal(std::string_view text) {
    return "«" + std::string(text) + "» non è una data AAAA-MM-GG dal 1000 al 3000 (2026-06-21)";
}

std::string TimeRefusal(std::string_view text) {
    return "«" + std::string(text) + "» non è un'ora hh:mm:ss o hh:mm (10:30)";
}

int DaysInYear(int year) { return std::chrono::year{year}.is_leap() ? 366 : 365; }

CalendarDay DayOfYear(int year, int index) {
    return DayOf(
        std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year{year} / 1 / 1} + std::chrono::days{index}});
}

int PlaceInYear(const CalendarDay& day) {
    return static_cast<int>(
        (std::chrono::sys_days{DateOf(day)} - std::chrono::sys_days{std::chrono::year{day.Year} / 1 / 1}).count());
}

std::string DialWindowHelpText() {
    return "Uso: velmira --dial LUOGO [PIANO] [STILO] [LASTRA] [LINEE] [OPZIONI DI QT]\n"
           "\n"
           "Apre la finestra della meridiana: la meridiana piana che velmira-cli dial\n"
           "disegna con le stesse opzioni, con l'ombra del nodo dal vivo (o in un istante\n"
           "scelto), la linea diurna di oggi, la posizione dell'ombra in millimetri, il\n"
           "Sole e i sette sistemi orari. I dati si cambiano nella finestra e restano per\n"
           "l'avvio successivo; senza opzioni la finestra riparte da quelli. La meridiana\n"
           "si esporta in SVG, PDF, DXF, JSON o CSV, come la scrive velmira-cli dial.\n"
           "\n"
           "Le opzioni sono quelle di velmira-cli dial (velmira-cli dial --help le spiega\n"
           "una per una), con le opzioni di Qt (velmira --help):\n" +
           design::DialSynopsis("velmira --dial") +
           "\n"
           "Stato di uscita: 0 alla fine del programma; 2, prima che si apra una finestra,\n"
           "per un'opzione che velmira-cli dial rifiuterebbe, con lo stesso messaggio.\n";
}

}  // namespace velmira::dialwindow
