// The precise model against libnova and the Swiss Ephemeris. Both sides of
// each comparison take the same instants in
// UT, the same TT - UT (the model's: leap seconds from 1972, Espenak &
// Meeus outside), the same horizon conventions (h0 = -(34' + 959.63" / R)
// for the almanac's upper limb, 0 for the geometric centre) and apparent
// sidereal time; each side finds its own transit, sunrise and sunset from
// its own sun. Parallax is left out on both sides.
#include "precise_model.h"

#include <libnova/libnova.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ephemeris/RiseTransitSet.h"
#include "libnova_sun.h"
#include "swiss_sun.h"

namespace accuracy {

namespace {

namespace ep = velmira::ephemeris;

// The sample: every fifth year from 1900 to 2100, a day in every month
// (moving through the month from year to year), and 29 February of the
// leap years among them; seven places, each at its own longitude.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kYearStep = 5;
constexpr std::array<ep::Place, 7> kPlaces{{
    {-65, -70},
    {-45, 170},
    {-20, -45},
    {0, 0},
    {25, 80},
    {45, 12},
    {65, -150},
}};
constexpr double kRefractionDeg = 34.0 / 60;
constexpr double kSemidiameterDeg = 959.63 / 3600;

double JulianDay(ep::JulianDate d) { return d.Whole + d.Part; }

// TT - UT of the model at an instant, seconds.
double TtMinusUt(double jdUt) {
    const std::optional<ep::TimeScales> t = ep::TimeScalesFromUtc({jdUt, 0});
    if (!t) throw std::runtime_error("no time scales at JD " + std::to_string(jdUt));
    return t->TtMinusUt;
}

// The reference ephemerides.
enum class Source { Libnova, Swiss };

struct Reference {
    SunPosition sun;
    double sidereal;  // degrees, Greenwich apparent sidereal time
};

Reference ReferenceAt(double jdUt, Source source) {
    const double jde = jdUt + TtMinusUt(jdUt) / 86400;
    if (source == Source::Swiss) return {SwissApparentSun(jde), SwissApparentSiderealTime(jdUt, jde) * 15};
    return {ApparentSun(jde), ApparentSiderealTime(jdUt) * 15};
}

double HourAngle(const Reference& r, const ep::Place& p) { return Wrap180(r.sidereal + p.Longitude - r.sun.ra); }

double AboveHorizon(double jdUt, const ep::Place& p, ep::Horizon horizon, Source source) {
    const Reference r = ReferenceAt(jdUt, source);
    const double h = HourAngle(r, p) * kRad, phi = p.Latitude * kRad, dec = r.sun.dec * kRad;
    const double altitude =
        std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h)) / kRad;
    const double h0 = horizon == ep::Horizon::Almanac ? -(kRefractionDeg + kSemidiameterDeg / r.sun.distance) : 0;
    return altitude - h0;
}

// Illinois false position on [a, b]; nullopt when the ends do not bracket.
template <typename F>
std::optional<double> Root(F f, double a, double b) {
    double fa = f(a), fb = f(b);
    if ((fa < 0) == (fb < 0)) return std::nullopt;
    int side = 0;
    for (int i = 0; i < 200 && b - a > 1e-9; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = 0.5 * (a + b);
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c, fa = fc;
            if (side == -1) fb *= 0.5;
            side = -1;
        } else {
            b = c, fb = fc;
            if (side == +1) fa *= 0.5;
            side = +1;
        }
    }
    return 0.5 * (a + b);
}

struct ReferenceDay {
    double transit;
    std::optional<double> rise, set;
};

ReferenceDay ReferenceEvents(double midnight, const ep::Place& p, ep::Horizon horizon, Source source) {
    double t = midnight + 0.5 - p.Longitude / 360;
    for (int i = 0; i < 20; ++i) {
        const double step = HourAngle(ReferenceAt(t, source), p) / 360;
        t -= step;
        if (std::fabs(step) < 1e-10) break;
    }
    auto f = [&](double x) { return AboveHorizon(x, p, horizon, source); };
    return {t, Root(f, t - 0.5, t), Root(f, t, t + 0.5)};
}

struct Worst {
    int count = 0;
    double sum = 0, maxAbs = -1;
    std::string where;
    void Add(double d, const std::string& at) {
        ++count;
        sum += d;
        if (std::fabs(d) > maxAbs) maxAbs = std::fabs(d), where = at;
    }
};

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string Signed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%+.*f", decimals, v);
    return buf;
}

std::string Nan(const std::optional<double>& v) { return v ? Fixed(*v, 4) : "NaN"; }

// The differences from one reference over the sample.
struct Tally {
    Worst rise[2], set[2], transit, declination, equation, sidereal;
    int placeDays = 0, existenceMismatches = 0;
};

// One place-day against a reference: the tally's figures, and the line of
// the data file when `out` is given.
void CompareDay(int year, int month, int day, const ep::Place& place, Source source, Tally& tally, std::ofstream* out) {
    const double midnight = JulianDay(*ep::JulianFromCivil(std::chrono::year{year} / month / day, 0));
    const double decimalYear = year + (month - 1 + (day - 0.5) / 31) / 12;
    ++tally.placeDays;
    char at[96];
    std::snprintf(at, sizeof at, "%04d-%02d-%02d, %+.0f° %+.0f°", year, month, day, place.Latitude, place.Longitude);
    std::array<std::optional<double>, 4> eventDiffs;
    double dTransit = 0, dDec = 0, dEquation = 0, dSidereal = 0;
    for (int h = 0; h < 2; ++h) {
        const ep::Horizon horizon = h == 0 ? ep::Horizon::Almanac : ep::Horizon::Geometric;
        const std::optional<ep::SunInstants> model =
            ep::SunInstantsOn(std::chrono::year{year} / month / day, place, horizon);
        if (!model) throw std::runtime_error(std::string("no events on ") + at);
        const ReferenceDay ref = ReferenceEvents(midnight, place, horizon, source);
        const std::array<std::optional<ep::JulianDate>, 2> modelEvents{model->Rise, model->Set};
        const std::array<std::optional<double>, 2> refEvents{ref.rise, ref.set};
        for (int e = 0; e < 2; ++e) {
            if (modelEvents[e].has_value() != refEvents[e].has_value()) ++tally.existenceMismatches;
            if (!modelEvents[e] || !refEvents[e]) continue;
            const double d = (JulianDay(*modelEvents[e]) - *refEvents[e]) * 86400;
            eventDiffs[2 * h + e] = d;
            (e == 0 ? tally.rise[h] : tally.set[h]).Add(d, at);
        }
        if (h != 0) continue;
        // The day values at the model's transit, both sides at that instant.
        const double jdTransit = JulianDay(model->Transit);
        dTransit = (jdTransit - ref.transit) * 86400;
        const Reference r = ReferenceAt(jdTransit, source);
        dDec = (model->Declination - r.sun.dec) * 3600;
        const double dayAngle = std::fmod(jdTransit - 0.5, 1.0) * 360;
        const double refEquation = Wrap180(r.sidereal - r.sun.ra + 180 - dayAngle) * 4;  // minutes
        dEquation = (model->EquationOfTime - refEquation) * 60;
        const double refSidereal = Wrap360(r.sidereal + place.Longitude) / 15;  // hours
        dSidereal = Wrap180((model->SiderealTime - refSidereal) * 15) * 240;
        tally.transit.Add(dTransit, at);
        tally.declination.Add(dDec, at);
        tally.equation.Add(dEquation, at);
        tally.sidereal.Add(dSidereal, at);
    }
    if (!out) return;
    *out << Fixed(decimalYear, 4) << ' ' << place.Latitude;
    for (const std::optional<double>& d : eventDiffs) *out << ' ' << Nan(d);
    *out << ' ' << Fixed(dTransit, 4) << ' ' << Fixed(dDec, 4) << ' ' << Fixed(dEquation, 4) << ' '
         << Fixed(dSidereal, 5) << '\n';
}

Tally CompareWith(Source source, std::ofstream* out) {
    Tally tally;
    for (int year = kFirstYear; year <= kLastYear; year += kYearStep) {
        std::vector<std::pair<int, int>> dates;
        for (int month = 1; month <= 12; ++month) dates.emplace_back(month, 1 + (year * 7 + month * 11) % 28);
        if (ep::JulianFromCivil(std::chrono::year{year} / 2 / 29, 0)) dates.emplace_back(2, 29);
        for (const auto& [month, day] : dates) {
            for (const ep::Place& place : kPlaces) CompareDay(year, month, day, place, source, tally, out);
        }
    }
    return tally;
}

std::string TableOf(const Tally& w) {
    auto row = [](const char* what, const char* unit, const char* goal, const Worst& x, int decimals) {
        return std::string("| ") + what + " | " + unit + " | " + goal + " | " + std::to_string(x.count) + " | " +
               Fixed(x.maxAbs, decimals) + " | " + x.where + " | " + Signed(x.count ? x.sum / x.count : 0, decimals) +
               " |\n";
    };
    std::ostringstream t;
    t << "| Quantity | Unit | Goal | Cases | Largest \\|difference\\| | at (date, latitude, longitude) | Mean "
         "difference |\n"
      << "|---|---|---:|---:|---:|---|---:|\n"
      << row("Sunrise, almanac (upper limb, 34′ refraction)", "s", "2", w.rise[0], 3)
      << row("Sunset, almanac", "s", "2", w.set[0], 3) << row("Sunrise, geometric (centre, 0°)", "s", "2", w.rise[1], 3)
      << row("Sunset, geometric", "s", "2", w.set[1], 3) << row("Transit", "s", "1", w.transit, 3)
      << row("Declination at transit", "arcsec", "2", w.declination, 3)
      << row("Equation of time at transit", "s", "0.2", w.equation, 4)
      << row("Local apparent sidereal time at transit", "s", "0.1", w.sidereal, 4);
    return t.str();
}

const Worst& WorstEvent(const Tally& w) {
    const Worst* events[] = {&w.rise[0], &w.set[0], &w.rise[1], &w.set[1]};
    const Worst* worst = events[0];
    for (const Worst* e : events)
        if (e->maxAbs > worst->maxAbs) worst = e;
    return *worst;
}

std::string HeadlineOf(const Tally& w, const std::string& against) {
    std::ostringstream headline;
    headline << "- Precise model (`velmira-cli --model ephemeris`, ERFA) against " << against
             << ", 1900 to 2100, latitudes within 65°: "
             << "sunrise and sunset within " << Fixed(WorstEvent(w).maxAbs, 2) << " s, transit within "
             << Fixed(w.transit.maxAbs, 2) << " s, declination within " << Fixed(w.declination.maxAbs, 2)
             << "″, equation of time within " << Fixed(w.equation.maxAbs, 3) << " s, sidereal time within "
             << Fixed(w.sidereal.maxAbs, 4) << " s.\n";
    return headline.str();
}

std::string WorstOf(const Tally& w) {
    const Worst& e = WorstEvent(w);
    std::ostringstream worst;
    worst << "Worst cases: sunrise/sunset " << Fixed(e.maxAbs, 3) << " s (" << e.where << "), transit "
          << Fixed(w.transit.maxAbs, 3) << " s (" << w.transit.where << "), declination "
          << Fixed(w.declination.maxAbs, 3) << "″ (" << w.declination.where << "), equation of time "
          << Fixed(w.equation.maxAbs, 4) << " s (" << w.equation.where << "), sidereal time "
          << Fixed(w.sidereal.maxAbs, 4) << " s (" << w.sidereal.where << ").\n"
          << "Place-days compared: " << w.placeDays << "; events found on one side only: " << w.existenceMismatches
          << ".\n";
    return worst.str();
}

}  // namespace

std::map<std::string, std::string> PreciseModelReport(const std::filesystem::path& data) {
    std::ofstream out(data / "precise.dat");
    out << "# year lat rise_alm set_alm rise_geo set_geo transit_s declination_arcsec equation_s sidereal_s\n";
    const Tally libnova = CompareWith(Source::Libnova, &out);
    OpenSwissEphemeris();
    const Tally swiss = CompareWith(Source::Swiss, nullptr);

    std::map<std::string, std::string> tokens;
    tokens["PRECISE_TABLE"] = TableOf(libnova);
    tokens["PRECISE_HEADLINE"] = HeadlineOf(libnova, "libnova") + HeadlineOf(swiss, "the Swiss Ephemeris");
    tokens["PRECISE_WORST"] = WorstOf(libnova);
    tokens["PRECISE_SWISS_TABLE"] = TableOf(swiss);
    tokens["PRECISE_SWISS_WORST"] = WorstOf(swiss);
    tokens["PRECISE_PLACE_DAYS"] = std::to_string(libnova.placeDays);
    tokens["SWISS_VERSION"] = SwissEphemerisVersion();
    return tokens;
}

}  // namespace accuracy
