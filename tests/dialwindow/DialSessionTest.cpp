// The dial's window without Qt: a change refused as velmira-cli dial
// refuses it, beside its box, with the last good dial kept; the inputs
// kept in their file; the moment live or chosen; the nodus's shadow on the
// lines it must fall on, or the reason for none.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "dial/Years.h"
#include "dialwindow/DialSession.h"
#include "testing/MemoryFile.h"

namespace velmira::dialwindow {
namespace {

using namespace std::chrono;

double Distance(const std::vector<dial::DialLine>& lines, dial::Family family, const std::string& label,
                dial::PlanePoint p) {
    double best = INFINITY;
    for (const dial::DialLine& line : lines) {
        if (line.Of != family || (!label.empty() && line.Label != label)) continue;
        for (std::size_t k = 0; k + 1 < line.Points.size(); ++k) {
            const dial::PlanePoint a = line.Points[k], b = line.Points[k + 1];
            const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y));
        }
    }
    return best;
}

struct Session {
    testing::MemoryFile file;
    DialSession session{file, [] { return 2026; }};
    DialInputs Start(std::vector<std::string> args) { return session.Start(args).Inputs; }
};

ClockNow Now(int year, unsigned month, unsigned day, int seconds, long long utc = 0) {
    return {std::chrono::year{year} / month / day, seconds, utc};
}

TEST(DialSession, RefusesAChangeAsVelmiraCliDialBesideItsBoxAndKeepsTheLastGoodDial) {
    struct Case {
        const char* what;
        void (*change)(DialInputs&);
        const char* changed;
        const char* option;  // where the refusal shows
        const char* message;
    };
    const Case cases[] = {
        {"a latitude out of range", [](DialInputs& i) { i.Set(Box::Latitude, "95"); }, "--lat", "--lat",
         "--lat: «95» non è un numero da -90 a 90"},
        {"a word for a number", [](DialInputs& i) { i.Set(Box::Declination, "abc"); }, "--declination", "--declination",
         "--declination: «abc» non è un numero da -180 a 180"},
        {"a longitude without its zone",
         [](DialInputs& i) {
             i.SetPlace(PlaceBy::LongitudeAndZone);
             i.Set(Box::Longitude, "12.48");
         },
         "--lon", "--lon", "--lon e --tz vanno date insieme"},
        {"a zone the system lacks",
         [](DialInputs& i) {
             i.SetPlace(PlaceBy::LongitudeAndZone);
             i.Set(Box::Longitude, "12.48");
             i.Set(Box::Zone, "Nowhere/City");
         },
         "--tz", "--tz",
         "--tz: «Nowhere/City» non è un fuso orario della banca dati IANA del sistema (per esempio Europe/Rome)"},
        {"the ephemeris on a longitude difference", [](DialInputs& i) { i.Set(Box::Model, "ephemeris"); }, "--model",
         "--model", "--model ephemeris vuole il luogo con --lon e --tz (non --lon-diff)"},
        {"no family",
         [](DialInputs& i) {
             for (int f = 0; f < dial::kFamilies; ++f) i.SetFamily(static_cast<dial::Family>(f), false);
         },
         "--lines", "--lines",
         "--lines: «» non è un elenco di famiglie separate da virgole tra true, mean, italian, babylonian, "
         "temporary, date, horizon, equinoctial, substyle, noon, azimuth, altitude, sidereal"},
        {"a foot that leaves every line off the plate", [](DialInputs& i) { i.Set(Box::FootY, "-9000"); }, "--foot-y",
         "--foot-y",
         "nessuna delle linee scelte cade sulla lastra di 400 × 300 mm con il piede dello stilo a x 200.0, y "
         "-9000.0 mm dall'angolo in basso a sinistra: spostare il piede (--foot-x, --foot-y) o allargare la "
         "lastra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        DialInputs typed = s.Start({"--lat", "45", "--lon-diff", "0"});
        const std::string before = s.session.Export(formats::Format::Csv);
        const int generation = s.session.Generation();
        c.change(typed);
        const Applied applied = s.session.Apply(typed, c.changed);
        EXPECT_FALSE(applied.Drawn);
        EXPECT_EQ(applied.Option, c.option);
        EXPECT_EQ(applied.Refusal, c.message);
        EXPECT_EQ(s.session.Generation(), generation);
        EXPECT_EQ(s.session.Export(formats::Format::Csv), before);
        EXPECT_EQ(s.file.replaces, 0);
    }
}

TEST(DialSession, AGoodChangeDrawsTheDialAndKeepsItsInputsInTheirFile) {
    Session s;
    DialInputs typed = s.Start({"--lat", "45", "--lon-diff", "0"});
    const std::string before = s.session.Export(formats::Format::Svg);
    typed.Set(Box::Inclination, "90");
    typed.SetFamily(dial::Family::Italian, true);
    const Applied applied = s.session.Apply(typed, "--inclination");
    EXPECT_TRUE(applied.Drawn);
    EXPECT_EQ(applied.Refusal, "");
    EXPECT_NE(s.session.Export(formats::Format::Svg), before);
    ASSERT_TRUE(s.file.content);
    EXPECT_EQ(*s.file.content,
              "--lat=45\n--lon-diff=0\n--inclination=90\n--lines=true,italian,date,horizon,"
              "equinoctial,substyle\n");
    // The same inputs again draw the same dial and write nothing.
    EXPECT_TRUE(s.session.Apply(typed, "--lat").Drawn);
    EXPECT_EQ(s.file.replaces, 1);

    // A dial whose chosen hours have no piece says so; one that cannot be
    // saved says why, and is drawn all the same.
    typed.Set(Box::Hours, "0-3");
    s.file.replaceFails = true;
    const Applied noted = s.session.Apply(typed, "--hours");
    EXPECT_TRUE(noted.Drawn);
    EXPECT_EQ(noted.Note, "nota: nessun tratto sulla lastra per true, italian");
    EXPECT_EQ(noted.SaveError, "Impossibile salvare i dati in «Velmira.txt»: spazio esaurito sul disco.");
}

TEST(DialSession, StartsFromTheCommandLineElseTheFileElseTheDefaults) {
    {
        Session s;
        s.file.content = "--lat=-33.9\n--lon-diff=3.4\n";
        EXPECT_EQ(s.Start({"--lat", "10", "--lon-diff", "1"}).Arguments(),
                  (std::vector<std::string>{"--lat=10", "--lon-diff=1"}));
    }
    {
        Session s;
        s.file.content = "--lat=-33.9\n--lon-diff=3.4\n";
        const DialSession::Started started = s.session.Start({});
        EXPECT_EQ(started.Inputs.Arguments(), (std::vector<std::string>{"--lat=-33.9", "--lon-diff=3.4"}));
        EXPECT_EQ(started.Note, "");
    }
    struct Case {
        std::optional<std::string> file;
        bool readFails;
        const char* note;
    };
    for (const Case& c :
         {Case{std::nullopt, false, ""}, Case{"", false, ""},
          Case{"\"45\",\"0\"\r\n", false, "I dati salvati in «Velmira.txt» non si leggono: valori predefiniti"},
          Case{"--lat=95\n--lon-diff=0\n", false,
               "I dati salvati in «Velmira.txt» non danno una meridiana (--lat: «95» non è un numero "
               "da -90 a 90): valori predefiniti"},
          Case{std::nullopt, true, "I dati salvati in «Velmira.txt» non si leggono: valori predefiniti"}}) {
        Session s;
        s.file.content = c.file;
        s.file.readFails = c.readFails;
        const DialSession::Started started = s.session.Start({});
        EXPECT_EQ(started.Inputs, DefaultInputs());
        EXPECT_EQ(started.Note, c.note);
        EXPECT_EQ(s.file.replaces, 0);  // the file stays as it is until a change
    }
}

// On the table's model the shadow at the clock's time lies on the day's
// line, and when the true solar time is 14:00 on the true line of 14, on a
// wall declining west: x as seen facing the wall, y up.
TEST(DialSession, OnTheTableTheShadowFallsOnItsHourAndTodaysLine) {
    Session s;
    s.Start({"--lat", "41.9", "--lon-diff", "-2.52", "--declination", "20", "--inclination", "90"});
    const Reading first = s.session.ReadAt(Now(2026, 6, 21, 14 * 3600));
    ASSERT_EQ(first.Failure, "");
    // 15 degrees an hour of the clock: the second when the hour angle is 30.
    const int seconds = 14 * 3600 + static_cast<int>(std::lround((30 - first.Sun.HourAngle) * 240));
    const Reading ten = s.session.ReadAt(Now(2026, 6, 21, seconds));
    EXPECT_NEAR(ten.Sun.HourAngle, 30, 0.005);
    ASSERT_TRUE(ten.OnPlate);
    ASSERT_EQ(ten.Shadow.Where, dial::NodusShadow::Falls::OnPlane);
    dial::DialRequest r;
    r.Latitude = 41.9;
    r.Declination = 20;
    r.Inclination = 90;
    r.Board = s.session.Plate();
    r.Families[static_cast<int>(dial::Family::True)] = true;
    const std::vector<dial::DialLine> hours = dial::DrawDial(r, dial::TableYear(dial::DateSet::Zodiac));
    EXPECT_LT(Distance(hours, dial::Family::True, "14", ten.Shadow.At), 0.02);
    for (const int t : {13 * 3600 + 1234, seconds, 15 * 3600}) {
        const Reading at = s.session.ReadAt(Now(2026, 6, 21, t));
        ASSERT_TRUE(at.OnPlate) << t;
        EXPECT_LT(Distance(s.session.Today(), dial::Family::Date, "oggi", at.Shadow.At), 0.01) << t;
    }
    // The readout, line by line, as the main window's captions.
    EXPECT_EQ(ten.Lines.at(0), "Istante: 2026-06-21 " + MomentText({{2026, 6, 21}, seconds}).substr(11) + ", dal vivo");
    EXPECT_EQ(ten.Lines.at(1), "Ombra del nodo: " + PositionText(ten.Shadow, true));
    EXPECT_EQ(ten.Lines.at(2), "Angolo orario: " + DegreesText(ten.Sun.HourAngle));
    EXPECT_EQ(ten.Lines.at(5), "Ora SOLARE MEDIA del FUSO: " + MomentText({{2026, 6, 21}, seconds}).substr(11));
    EXPECT_EQ(ten.Lines.size(), 5 + kTimeSystemCount);
}

TEST(DialSession, SaysWhyThereIsNoShadow) {
    struct Case {
        std::vector<std::string> args;
        int seconds;
        const char* position;
    };
    for (const Case& c : {Case{{"--lat", "45", "--lon-diff", "0"}, 0, "nessuna: il Sole è sotto l'orizzonte"},
                          Case{{"--lat", "45", "--lon-diff", "0", "--declination", "180", "--inclination", "90"},
                               12 * 3600,
                               "nessuna: il Sole è dietro il piano"}}) {
        Session s;
        s.Start(c.args);
        const Reading r = s.session.ReadAt(Now(2026, 6, 21, c.seconds));
        EXPECT_EQ(r.Lines.at(1), std::string("Ombra del nodo: ") + c.position);
        EXPECT_FALSE(r.OnPlate);
    }
    EXPECT_EQ(PositionText({dial::NodusShadow::Falls::OnPlane, {1234.567, -0.004}}, false),
              "x 1234.57 mm, y 0.00 mm (fuori dalla lastra)");
}

TEST(DialSession, ShowsAChosenMomentUntilItGoesBackToTheClock) {
    Session s;
    s.Start({"--lat", "45", "--lon-diff", "0"});
    const ClockNow now = Now(2026, 3, 1, 9 * 3600);
    EXPECT_TRUE(s.session.ReadAt(now).Live);
    s.session.Choose({{2026, 12, 21}, 12 * 3600});
    const Reading chosen = s.session.ReadAt(now);
    EXPECT_FALSE(chosen.Live);
    EXPECT_EQ(chosen.Lines.at(0), "Istante: 2026-12-21 12:00:00, scelto");
    s.session.GoLive();
    EXPECT_EQ(s.session.ReadAt(now).Lines.at(0), "Istante: 2026-03-01 09:00:00, dal vivo");
}

// With the ephemeris, the zone's wall clock with its summer time: 10:00 UTC
// on 1 July 2026 is 12:00 in Rome; and the precise window's captions.
TEST(DialSession, WithTheEphemerisTheZonesClockWithSummerTime) {
    Session s;
    s.Start({"--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--model", "ephemeris", "--year", "2026"});
    const long long utc = sys_days{2026y / July / 1}.time_since_epoch().count() * 86400LL + 10 * 3600;
    const Reading r = s.session.ReadAt(Now(2026, 7, 1, 0, utc));
    EXPECT_EQ(r.Lines.at(0), "Istante: 2026-07-01 12:00:00, dal vivo");
    EXPECT_EQ(r.Systems.at(0), "11:00:00");  // the zone's mean time: the clock less summer time
    ASSERT_EQ(r.Shadow.Where, dial::NodusShadow::Falls::OnPlane);
    EXPECT_LT(Distance(s.session.Today(), dial::Family::Date, "oggi", r.Shadow.At), 0.5);
}

}  // namespace
}  // namespace velmira::dialwindow
