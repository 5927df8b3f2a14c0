// velmira-accuracy: how far Velmira's day values, sunrise, transit, sunset
// and sidereal time lie from an independent ephemeris (libnova, VSOP87).
//
// The program's side comes from the program's own code: the core's press
// (the latitude, the chosen day) and its moments at fixed clock texts, with
// the unrounded numbers it shows. The reference side comes from libnova:
// its VSOP87 position of the sun, precession, nutation and apparent sidereal
// time; only the root finding for the events is the tool's own.
//
//   velmira-accuracy --data DIR [--template IN.md --output OUT.md]
//                    [--libnova-package VERSION] [--program-revision TEXT]
//
// Prints the summary tables (Markdown) to stdout, writes the daily
// differences as gnuplot data files into DIR and, given a template, writes
// the report with every @TOKEN@ of the template replaced by the same text
// that was printed.
#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClockText.h"
#include "core/DateList.h"
#include "core/Moment.h"
#include "core/Press.h"
#include "libnova_sun.h"
#include "precise_model.h"

namespace {

using accuracy::ApparentSun;
using accuracy::CheckReferenceChain;
using accuracy::SunPosition;
using accuracy::Wrap180;
using accuracy::Wrap360;

// ---------------------------------------------------------------- settings

constexpr int kFirstYear = 2025;
constexpr int kLastYear = 2028;
// The zone: Central European Time without daylight saving, UT + 1 h, whose
// meridian is 15 degrees east. Every place lies on that meridian.
constexpr double kZoneMeridian = 15.0;    // degrees east
constexpr double kZoneOffsetHours = 1.0;  // zone time = UT + 1 h
constexpr std::array<double, 5> kLatitudes{0, 30, 45, 55, 65};
constexpr std::array<const char*, 5> kLatitudeTexts{"0", "30", "45", "55", "65"};
constexpr std::size_t kPlaces = kLatitudes.size();
// The place whose live display gives the sidereal time (45 degrees): the
// program's sidereal time does not depend on the latitude.
constexpr std::size_t kSiderealPlace = 2;
static_assert(kLatitudes[kSiderealPlace] == 45);
// Clock times of the sidereal comparison, zone time.
constexpr std::array<const char*, 4> kClockTexts{"00:00:00", "06:00:00", "12:00:00", "18:00:00"};
constexpr std::array<double, 4> kClockHours{0, 6, 12, 18};
// TT - UT for the years compared: about 69.2 s in 2025 (IERS), changing by
// well under a second a year. libnova's own extrapolation gives about 135 s.
constexpr double kDeltaTSeconds = 69.2;
// Altitude of the centre of the sun at its events: the geometric horizon of
// the program, and the standard definition (34' refraction + 16' semi-diameter).
constexpr double kGeometricHorizon = 0.0;
constexpr double kStandardHorizon = LN_SOLAR_STANDART_HORIZON;  // -0.8333 degrees

using accuracy::kRad;

// ------------------------------------------------------ the program's side

// What the program shows for one day at one latitude.
struct ProgramDay {
    double declination = 0;     // degrees, the day's row
    double equationOfTime = 0;  // minutes, mean minus true, the day's row
    bool defined = false;       // SunEventsDefined
    // Zone time in hours: SunriseSolar, 12 and SunsetSolar converted to the
    // zone as the program converts them, not truncated.
    double sunrise = 0, transit = 0, sunset = 0;
    std::array<std::string, 3> eventCaptions;     // Label18..Label20
    std::array<std::string, 4> siderealCaptions;  // Label4 at kClockTexts
};

// The program's computation at one place, press after press as the window
// runs it: each press starts from the values the previous one left.
class Program {
public:
    void SetPlace(const char* latitudeText) { latitude_ = latitudeText; }

    ProgramDay Day(std::string_view label, bool withSidereal) {
        const auto press = velmira::Press(carried_, {latitude_, "0", label});
        if (!press) throw std::runtime_error("the program failed on " + std::string(label));
        const velmira::PressResult& r = press.value();
        if (!r.RowFound) throw std::runtime_error("no table row " + std::string(label));
        carried_ = r.Day;
        ProgramDay d;
        d.declination = *r.Value(velmira::DayValue::Declination);
        d.equationOfTime = *r.Value(velmira::DayValue::EquationOfTime);
        d.defined = r.Day.SunEventsDefined;
        // Zone time in hours, as the program converts it (not truncated);
        // the captions are checked against these values below.
        if (d.defined) {
            d.sunrise = *r.Value(velmira::DayValue::Sunrise);
            d.transit = *r.Value(velmira::DayValue::Transit);
            d.sunset = *r.Value(velmira::DayValue::Sunset);
        }
        d.eventCaptions = {std::string(r.Caption(velmira::DayValue::Sunrise)),
                           std::string(r.Caption(velmira::DayValue::Transit)),
                           std::string(r.Caption(velmira::DayValue::Sunset))};
        if (withSidereal) {
            for (std::size_t i = 0; i < kClockTexts.size(); ++i) {
                const auto moment = velmira::ComputeMoment(r.Day, velmira::ReadClockText(kClockTexts[i]));
                if (!moment) throw std::runtime_error("the program failed at " + std::string(kClockTexts[i]));
                d.siderealCaptions[i] = moment.value()[velmira::TimeSystem::Sidereal].Caption;
            }
        }
        return d;
    }

private:
    const char* latitude_ = "0";
    velmira::SolarDay carried_;
};

// "hh:mm:ss" -> seconds; nullopt for "NON DEF." or anything else.
std::optional<double> CaptionSeconds(const std::string& text) {
    int h = 0, m = 0, sec = 0;
    char tail = 0;
    if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &sec, &tail) != 3) return std::nullopt;
    return 3600.0 * h + 60.0 * m + sec;
}

// ------------------------------------------------------- the reference side

SunPosition Sun(double jdUt) { return ApparentSun(jdUt + kDeltaTSeconds / 86400.0); }

// The same, in the form libnova's rise/set routine takes.
void SunForRiseSet(double jdUt, ln_equ_posn* p) {
    const SunPosition s = Sun(jdUt);
    p->ra = s.ra;
    p->dec = s.dec;
}

// Local apparent sidereal time on the zone meridian, degrees.
double LocalSidereal(double jdUt) { return Wrap360(accuracy::ApparentSiderealTime(jdUt) * 15.0 + kZoneMeridian); }

double HourAngle(double jdUt) { return Wrap180(LocalSidereal(jdUt) - Sun(jdUt).ra); }

// Altitude of the centre of the sun (geocentric, no refraction), degrees.
double Altitude(double jdUt, double latitude) {
    const SunPosition p = Sun(jdUt);
    const double h = (LocalSidereal(jdUt) - p.ra) * kRad;
    const double phi = latitude * kRad, dec = p.dec * kRad;
    return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h)) / kRad;
}

// Apparent noon on the zone meridian nearest to `guess`: hour angle 0.
double TrueNoon(double guess) {
    double t = guess;
    for (int i = 0; i < 20; ++i) {
        const double step = HourAngle(t) / 360.985647;  // degrees -> days
        t -= step;
        if (std::fabs(step) < 1e-10) break;
    }
    return t;
}

// The instant in [a, b] where the altitude crosses `horizon`, the altitude
// rising (rise) or falling (set) over the interval; nullopt when it does not
// cross (the sun stays above or below all that half day).
std::optional<double> Crossing(double a, double b, double latitude, double horizon) {
    double fa = Altitude(a, latitude) - horizon;
    double fb = Altitude(b, latitude) - horizon;
    if ((fa < 0) == (fb < 0)) return std::nullopt;
    // Illinois false position, then bisection as a guard.
    int side = 0;
    for (int i = 0; i < 100 && b - a > 1e-9; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = 0.5 * (a + b);
        const double fc = Altitude(c, latitude) - horizon;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb *= 0.5;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == +1) fa *= 0.5;
            side = +1;
        }
        if (fc == 0) return c;
    }
    return 0.5 * (a + b);
}

struct ReferenceEvents {
    std::optional<double> rise, set;  // JD (UT)
};

// Sunrise before and sunset after the given true noon.
ReferenceEvents Events(double noon, double latitude, double horizon) {
    return {Crossing(noon - 0.5, noon, latitude, horizon), Crossing(noon, noon + 0.5, latitude, horizon)};
}

double ZoneHours(double jdUt, double jdZoneMidnight) { return (jdUt - jdZoneMidnight) * 24.0; }

// ---------------------------------------------------------------- statistics

struct Stat {
    int count = 0;
    double sum = 0;
    double maxAbs = -1;
    std::string maxDate;
    int noEventProgram = 0;    // days the program has no event, the reference has one
    int noEventReference = 0;  // days the reference has no event, the program has one
    int noEventBoth = 0;

    void Add(double diff, const std::string& date) {
        ++count;
        sum += diff;
        if (std::fabs(diff) > maxAbs) {
            maxAbs = std::fabs(diff);
            maxDate = date;
        }
    }
    double Mean() const { return count > 0 ? sum / count : 0; }
};

std::string Fixed(double v, int decimals, bool sign = false) {
    char buf[64];
    std::snprintf(buf, sizeof buf, sign ? "%+.*f" : "%.*f", decimals, v);
    return buf;
}

std::string Cell(const Stat& s, int decimals) {
    if (s.count == 0) return "– | – | –";
    return Fixed(s.maxAbs, decimals) + " | " + s.maxDate + " | " + Fixed(s.Mean(), decimals, true);
}

std::string NoEventCell(const Stat& s) {
    if (s.noEventProgram + s.noEventReference + s.noEventBoth == 0) return "none";
    std::string out;
    if (s.noEventProgram) out += std::to_string(s.noEventProgram) + " only the program";
    if (s.noEventReference) out += (out.empty() ? "" : ", ") + std::to_string(s.noEventReference) + " only libnova";
    if (s.noEventBoth) out += (out.empty() ? "" : ", ") + std::to_string(s.noEventBoth) + " both";
    return out;
}

std::string Date(int y, int m, int d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    return buf;
}

std::string DataValue(std::optional<double> v, int decimals) { return v ? Fixed(*v, decimals) : "NaN"; }

// One event at one latitude and horizon: the stat and the per-day value.
struct EventStats {
    Stat rise, set;
};

// -------------------------------------------------------------------- main

struct Options {
    std::filesystem::path data;
    std::filesystem::path templ;
    std::filesystem::path output;
    std::string libnovaPackage = "unknown";
    std::string programRevision = "unknown";
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
            return argv[++i];
        };
        if (a == "--data")
            o.data = value();
        else if (a == "--template")
            o.templ = value();
        else if (a == "--output")
            o.output = value();
        else if (a == "--libnova-package")
            o.libnovaPackage = value();
        else if (a == "--program-revision")
            o.programRevision = value();
        else
            throw std::runtime_error("unknown argument " + a);
    }
    if (o.data.empty()) throw std::runtime_error("--data DIR is required");
    if (o.templ.empty() != o.output.empty()) throw std::runtime_error("--template and --output go together");
    return o;
}

int Run(const Options& options) {
    CheckReferenceChain();
    std::filesystem::create_directories(options.data);

    std::array<Program, kPlaces> programs;
    for (std::size_t k = 0; k < kPlaces; ++k) programs[k].SetPlace(kLatitudeTexts[k]);

    Stat declination, equationOfTime, transit;
    std::array<EventStats, kPlaces> geometric{}, standard{};
    std::array<Stat, 4> sidereal{};
    Stat crossCheck;   // libnova's own rise/set routine against the root-finding, seconds
    Stat uncorrected;  // ln_get_solar_equ_coords against ApparentSun at true noon, seconds of right ascension
    int captionMismatches = 0, captionsChecked = 0;
    int days = 0, skipped = 0;

    std::ofstream dayFile(options.data / "day.dat");
    dayFile << "# year doy declination_arcmin equation_of_time_s transit_s\n";
    std::ofstream siderealFile(options.data / "sidereal.dat");
    siderealFile << "# year doy d00 d06 d12 d18 (seconds, program - libnova)\n";
    std::array<std::ofstream, kPlaces> eventFiles;
    for (std::size_t k = 0; k < kPlaces; ++k) {
        eventFiles[k].open(options.data / ("events_" + std::string(kLatitudeTexts[k]) + ".dat"));
        eventFiles[k] << "# year doy rise_geometric set_geometric rise_standard set_standard "
                         "(seconds, program - libnova; NaN: no event on one side)\n";
    }

    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                ln_date date{year, month, day, 0, 0, 0.0};
                const double jd0 = ln_get_julian_day(&date);  // 0 h UT
                ln_date back{};
                ln_get_date(jd0 + 0.5, &back);
                if (back.months != month) continue;  // no such day
                const std::string_view label = velmira::DateLabel(month, day);
                if (label.empty()) {
                    ++skipped;  // 29 February: the table has no row
                    continue;
                }
                ++days;
                const std::string when = Date(year, month, day);
                const auto doy = static_cast<int>(std::find(velmira::DateList.begin(), velmira::DateList.end(), label) -
                                                  velmira::DateList.begin()) +
                                 1;
                const double jdZoneMidnight = jd0 - kZoneOffsetHours / 24.0;

                // True noon on the zone meridian; the day values at that instant.
                const double noon = TrueNoon(jd0 + (12.0 - kZoneOffsetHours) / 24.0);
                const SunPosition atNoon = Sun(noon);
                {
                    ln_equ_posn raw{};
                    ln_get_solar_equ_coords(noon + kDeltaTSeconds / 86400.0, &raw);
                    uncorrected.Add(Wrap180(raw.ra - atNoon.ra) * 240.0, when);
                }
                // Mean minus true solar time: local mean time at true noon less 12 h.
                const double eotReference = (ZoneHours(noon, jdZoneMidnight) - 12.0) * 60.0;  // minutes
                const double transitReference = ZoneHours(noon, jdZoneMidnight);

                std::array<ProgramDay, kPlaces> prog;
                for (std::size_t k = 0; k < kPlaces; ++k) prog[k] = programs[k].Day(label, k == kSiderealPlace);

                const double dDec = (prog[0].declination - atNoon.dec) * 60.0;
                const double dEot = (prog[0].equationOfTime - eotReference) * 60.0;
                const double dTransit = (prog[0].transit - transitReference) * 3600.0;
                declination.Add(dDec, when);
                equationOfTime.Add(dEot, when);
                transit.Add(dTransit, when);
                dayFile << year << ' ' << doy << ' ' << Fixed(dDec, 4) << ' ' << Fixed(dEot, 3) << ' '
                        << Fixed(dTransit, 3) << '\n';

                for (std::size_t k = 0; k < kPlaces; ++k) {
                    const ProgramDay& p = prog[k];
                    // The captions must be the truncation of the values compared.
                    const std::array<double, 3> values{p.sunrise, p.transit, p.sunset};
                    for (std::size_t e = 0; e < 3 && p.defined; ++e) {
                        ++captionsChecked;
                        const std::optional<double> shown = CaptionSeconds(p.eventCaptions[e]);
                        const double v = values[e] * 3600.0;
                        if (!shown || v < *shown - 1e-6 || v >= *shown + 1 + 1e-6) ++captionMismatches;
                    }

                    eventFiles[k] << year << ' ' << doy;
                    for (int h = 0; h < 2; ++h) {
                        const double horizon = h == 0 ? kGeometricHorizon : kStandardHorizon;
                        EventStats& st = h == 0 ? geometric[k] : standard[k];
                        const ReferenceEvents ref = Events(noon, kLatitudes[k], horizon);
                        const std::array<std::optional<double>, 2> refs{ref.rise, ref.set};
                        const std::array<double, 2> progs{p.sunrise, p.sunset};
                        for (std::size_t e = 0; e < 2; ++e) {
                            Stat& s = e == 0 ? st.rise : st.set;
                            std::optional<double> diff;
                            if (p.defined && refs[e]) {
                                diff = (progs[e] - ZoneHours(*refs[e], jdZoneMidnight)) * 3600.0;
                                s.Add(*diff, when);
                            } else if (p.defined) {
                                ++s.noEventReference;
                            } else if (refs[e]) {
                                ++s.noEventProgram;
                            } else {
                                ++s.noEventBoth;
                            }
                            eventFiles[k] << ' ' << DataValue(diff, 3);
                        }
                        // libnova's own rise/set routine, for the zone day.
                        ln_lnlat_posn observer{kZoneMeridian, kLatitudes[k]};
                        ln_rst_time rst{};
                        if (ln_get_body_rst_horizon(jdZoneMidnight, &observer, SunForRiseSet, horizon, &rst) == 0) {
                            if (ref.rise && std::fabs(rst.rise - *ref.rise) < 0.25)
                                crossCheck.Add((rst.rise - *ref.rise) * 86400.0, when);
                            if (ref.set && std::fabs(rst.set - *ref.set) < 0.25)
                                crossCheck.Add((rst.set - *ref.set) * 86400.0, when);
                        }
                    }
                    eventFiles[k] << '\n';
                }

                siderealFile << year << ' ' << doy;
                for (std::size_t i = 0; i < kClockTexts.size(); ++i) {
                    const std::optional<double> shown = CaptionSeconds(prog[kSiderealPlace].siderealCaptions[i]);
                    if (!shown) throw std::runtime_error("unreadable sidereal caption on " + when);
                    const double jdUt = jdZoneMidnight + kClockHours[i] / 24.0;
                    const double reference = LocalSidereal(jdUt) / 15.0 * 3600.0;  // seconds
                    double diff = std::fmod(*shown - reference, 86400.0);
                    if (diff > 43200.0) diff -= 86400.0;
                    if (diff < -43200.0) diff += 86400.0;
                    sidereal[i].Add(diff, when);
                    siderealFile << ' ' << Fixed(diff, 3);
                }
                siderealFile << '\n';
            }
        }
    }

    // ------------------------------------------------------------- tables
    std::map<std::string, std::string> tokens;
    tokens["YEARS"] = std::to_string(kFirstYear) + " to " + std::to_string(kLastYear);
    tokens["DAYS"] = std::to_string(days);
    tokens["SKIPPED"] = std::to_string(skipped);
    tokens["LIBNOVA_VERSION"] = ln_get_version();
    tokens["LIBNOVA_PACKAGE"] = options.libnovaPackage;
    tokens["DELTA_T"] = Fixed(kDeltaTSeconds, 1);
    tokens["PROGRAM_REVISION"] = options.programRevision;

    {
        std::ostringstream t;
        t << "| Quantity | Unit | Days | Largest \\|difference\\| | on | Mean difference |\n"
          << "|---|---|---:|---:|---|---:|\n"
          << "| Declination | arcmin | " << declination.count << " | " << Cell(declination, 2) << " |\n"
          << "| Equation of time | s | " << equationOfTime.count << " | " << Cell(equationOfTime, 1) << " |\n"
          << "| Transit (all latitudes) | s | " << transit.count << " | " << Cell(transit, 1) << " |\n";
        tokens["TABLE_DAY"] = t.str();
    }
    auto eventTable = [&](const std::array<EventStats, kPlaces>& st) {
        std::ostringstream t;
        t << "| Latitude | Event | Days | Largest \\|difference\\| (s) | on | Mean difference (s) | Days without an "
             "event |\n"
          << "|---:|---|---:|---:|---|---:|---|\n";
        for (std::size_t k = 0; k < kPlaces; ++k) {
            t << "| " << kLatitudeTexts[k] << "° | sunrise | " << st[k].rise.count << " | " << Cell(st[k].rise, 1)
              << " | " << NoEventCell(st[k].rise) << " |\n";
            t << "| " << kLatitudeTexts[k] << "° | sunset | " << st[k].set.count << " | " << Cell(st[k].set, 1) << " | "
              << NoEventCell(st[k].set) << " |\n";
        }
        return t.str();
    };
    tokens["TABLE_GEOMETRIC"] = eventTable(geometric);
    tokens["TABLE_STANDARD"] = eventTable(standard);
    {
        std::ostringstream t;
        t << "| Clock time (zone) | Days | Largest \\|difference\\| (s) | on | Mean difference (s) |\n"
          << "|---|---:|---:|---|---:|\n";
        for (std::size_t i = 0; i < kClockTexts.size(); ++i)
            t << "| " << std::string_view(kClockTexts[i]).substr(0, 5) << " | " << sidereal[i].count << " | "
              << Cell(sidereal[i], 1) << " |\n";
        tokens["TABLE_SIDEREAL"] = t.str();
    }
    {
        std::ostringstream t;
        t << "libnova's ln_get_solar_equ_coords, taken as it is, against the precessed place: right ascension "
          << Fixed(uncorrected.Mean(), 1, true) << " s on average (" << Fixed(uncorrected.maxAbs, 1)
          << " s at most, on " << uncorrected.maxDate << ").\n"
          << "libnova's rise/set routine (ln_get_body_rst_horizon, same sun) against the root-finding: "
          << crossCheck.count << " events, largest |difference| " << Fixed(crossCheck.maxAbs, 1) << " s on "
          << crossCheck.maxDate << ", mean " << Fixed(crossCheck.Mean(), 1, true) << " s.\n"
          << "Captions of \"Ora Alba\", \"Ora Trans.\" and \"Ora Tram.\" checked against the values compared: "
          << captionsChecked << ", not matching: " << captionMismatches << ".\n";
        tokens["CHECKS"] = t.str();
    }
    {
        Stat geoAll, siderealAll;
        for (const EventStats& e : geometric)
            for (const Stat* st : {&e.rise, &e.set})
                if (st->maxAbs > geoAll.maxAbs) geoAll = *st;
        for (const Stat& st : sidereal)
            if (st.maxAbs > siderealAll.maxAbs) siderealAll = st;
        constexpr std::size_t at45 = 2;  // kLatitudes[2]
        static_assert(kLatitudes[at45] == 45);
        const Stat& rise45 = standard[at45].rise;
        const Stat& set45 = standard[at45].set;
        const double geo45 = std::max(geometric[at45].rise.maxAbs, geometric[at45].set.maxAbs);
        auto laterOrEarlier = [](double mean) { return mean >= 0 ? "later" : "earlier"; };
        std::ostringstream t;
        t << "- Declination: within " << Fixed(declination.maxAbs, 1) << "′ of the sun's (mean "
          << Fixed(declination.Mean(), 2, true) << "′).\n"
          << "- Equation of time, and with it the transit: within " << Fixed(equationOfTime.maxAbs, 0) << " s (mean "
          << Fixed(equationOfTime.Mean(), 1, true) << " s).\n"
          << "- Sunrise and sunset of the centre of the sun on the geometric horizon (the program's definition): "
          << "within " << Fixed(geo45, 0) << " s at 45°, " << Fixed(geoAll.maxAbs, 0) << " s at latitudes 0° to 65°.\n"
          << "- Against almanac sunrise and sunset (refraction and semi-diameter, -0.833°) at 45°: the program's "
          << "sunrise is " << Fixed(std::fabs(rise45.Mean()) / 60.0, 1) << " min " << laterOrEarlier(rise45.Mean())
          << " and its sunset " << Fixed(std::fabs(set45.Mean()) / 60.0, 1) << " min " << laterOrEarlier(set45.Mean())
          << " on average, by up to " << Fixed(std::max(rise45.maxAbs, set45.maxAbs) / 60.0, 1) << " min.\n"
          << "- Sidereal time: within " << Fixed(siderealAll.maxAbs, 0) << " s (" << Fixed(siderealAll.maxAbs / 60.0, 1)
          << " min), the largest on " << siderealAll.maxDate << ".\n";
        tokens["HEADLINES"] = t.str();
    }
    for (auto& [name, value] : accuracy::PreciseModelReport(options.data)) tokens[name] = value;

    std::cout << "Velmira (" << options.programRevision << ") against libnova " << tokens["LIBNOVA_VERSION"]
              << " (package " << options.libnovaPackage << "), " << tokens["YEARS"] << ", " << days << " days ("
              << skipped << " day without a table row skipped: 29 February)\n"
              << "Differences are program - libnova. Zone meridian 15° E, zone time = UT + 1 h.\n\n"
              << "Day values\n\n"
              << tokens["TABLE_DAY"] << "\n"
              << "Sunrise and sunset against the centre of the sun on the geometric horizon (0°)\n\n"
              << tokens["TABLE_GEOMETRIC"] << "\n"
              << "Sunrise and sunset against the standard definition (-0.833°)\n\n"
              << tokens["TABLE_STANDARD"] << "\n"
              << "Sidereal time (Label4) against local apparent sidereal time\n\n"
              << tokens["TABLE_SIDEREAL"] << "\n"
              << "Checks\n\n"
              << tokens["CHECKS"] << "\n"
              << "Headline figures\n\n"
              << tokens["HEADLINES"] << tokens["PRECISE_HEADLINE"] << "\n"
              << "Precise model against libnova\n\n"
              << tokens["PRECISE_TABLE"] << "\n"
              << tokens["PRECISE_WORST"] << "\n"
              << "Precise model against the Swiss Ephemeris (" << tokens["SWISS_VERSION"] << ")\n\n"
              << tokens["PRECISE_SWISS_TABLE"] << "\n"
              << tokens["PRECISE_SWISS_WORST"];

    if (!options.templ.empty()) {
        std::ifstream in(options.templ);
        if (!in) throw std::runtime_error("cannot read " + options.templ.string());
        std::stringstream buf;
        buf << in.rdbuf();
        std::string text = buf.str();
        for (const auto& [name, value] : tokens) {
            const std::string token = "@" + name + "@";
            for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
                text.replace(at, token.size(), value);
        }
        std::smatch left;
        if (std::regex_search(text, left, std::regex("@[A-Z_]+@")))
            throw std::runtime_error("unknown template token " + left.str());
        std::ofstream out(options.output);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + options.output.string());
    }
    return captionMismatches == 0 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "velmira-accuracy: " << e.what() << '\n';
        return 2;
    }
}
