// The analemmatic dial against the formulas of the literature, written here
// on their own (x = M sin H, y = M sin(phi) cos H for the hour points, y =
// M tan(d) cos(phi) for the gnomon's place; Rohr, "Sundials: History,
// Theory, and Practice"), and against the shadows themselves: the sun's
// direction from its altitude and azimuth (Meeus, "Astronomical
// Algorithms", eq. 13.5 and 13.6), the shadow of a vertical gnomon standing
// on the day's place, which must run through the hour point, and reach it
// when the gnomon is as tall as the construction data say. The table's sun
// is reckoned here too (TableSun.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dial/Analemmatic.h"
#include "dial/TableSun.h"
#include "dial/Years.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

struct Place {
    double latitude, longitudeDiff, major;
    int hourMinutes;
};

// The hour angle (degrees) of a true hour's label, "9" or "9:30".
double HourAngleOf(const std::string& label) {
    const std::size_t colon = label.find(':');
    const double minutes =
        std::stod(label.substr(0, colon)) * 60 + (colon == std::string::npos ? 0 : std::stod(label.substr(colon + 1)));
    return (minutes / 60 - 12) * 15;
}

// The sun's direction (east, north, up) through its azimuth and altitude.
struct Sun {
    double e, n, u;
};
Sun SunAt(double hourAngle, double declination, double latitude) {
    const double h = hourAngle * kRad, d = declination * kRad, phi = latitude * kRad;
    const double azimuth = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi));
    const double altitude = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h));
    return {-std::cos(altitude) * std::sin(azimuth), -std::cos(altitude) * std::cos(azimuth), std::sin(altitude)};
}

AnalemmaticRequest Request(const Place& p, bool mean) {
    AnalemmaticRequest r;
    r.Common.Latitude = p.latitude;
    r.Common.LongitudeDiff = p.longitudeDiff;
    r.Common.HourMinutes = p.hourMinutes;
    r.Common.Families[static_cast<int>(Family::True)] = true;
    r.Common.Families[static_cast<int>(Family::Date)] = true;
    r.Common.Families[static_cast<int>(Family::Mean)] = mean;
    r.Major = p.major;
    return r;
}

const Place kPlaces[] = {
    {45, 0, 2000, 60},    {44.49, -3.66, 1500, 30}, {-33.9, 3.4, 2500, 60}, {60, 5, 1000, 15},
    {10, -7.5, 3000, 60}, {0, 0, 1200, 60},         {78.2, 0, 800, 60},     {-66.6, -2, 1800, 30},
};

TEST(Analemmatic, HourPointsAndTheDateScaleAreWhereTheFormulasPutThem) {
    const TableSun table;
    for (const Place& p : kPlaces) {
        SCOPED_TRACE("latitude " + std::to_string(p.latitude));
        const AnalemmaticDial dial = DrawAnalemmatic(Request(p, false), TableYear(DateSet::Months));
        const double m = p.major, phi = p.latitude * kRad;
        std::vector<std::string> hours;
        std::size_t marks = 0;
        for (const DialLine& line : dial.Lines) {
            ASSERT_EQ(line.Points.size(), 1U);
            const PlanePoint q = line.Points.front();
            if (line.Of == Family::True) {
                const double h = HourAngleOf(line.Label) * kRad;
                EXPECT_NEAR(q.X, m * std::sin(h), 0.01) << line.Label;
                EXPECT_NEAR(q.Y, m * std::sin(phi) * std::cos(h), 0.01) << line.Label;
                hours.push_back(line.Label);
            } else {
                ASSERT_EQ(line.Of, Family::Date);
                // The first of each month, its row's declination.
                const double declination = FindSolarRow(line.Label).Row->Declination;
                EXPECT_NEAR(q.X, 0, 1e-9);
                EXPECT_NEAR(q.Y, m * std::tan(declination * kRad) * std::cos(phi), 0.01) << line.Label;
                ++marks;
            }
        }
        EXPECT_EQ(marks, 12U);
        // Every hour whose sun is up on some day of the table, and no other.
        for (int minutes = 0; minutes < 24 * 60; minutes += p.hourMinutes) {
            const double h = (minutes / 60.0 - 12) * 15;
            bool up = false;
            for (const SolarRow& row : table.rows) up = up || SunAt(h, row.Declination, p.latitude).u >= 0;
            std::string label = std::to_string(minutes / 60) + (minutes % 60 ? ":" + std::to_string(minutes % 60) : "");
            EXPECT_EQ(std::find(hours.begin(), hours.end(), label) != hours.end(), up) << label;
        }
    }
}

TEST(Analemmatic, TheShadowOfTheGnomonOnItsDayRunsThroughTheHourPointAndReachesItWhenTallEnough) {
    const TableSun table;
    for (const Place& p : kPlaces) {
        SCOPED_TRACE("latitude " + std::to_string(p.latitude));
        const AnalemmaticDial dial = DrawAnalemmatic(Request(p, false), TableYear(DateSet::Months));
        const double height = dial.Construction.LeastHeight;
        double needed = 0;
        for (const DialLine& line : dial.Lines) {
            if (line.Of != Family::True) continue;
            const PlanePoint point = line.Points.front();
            for (const SolarRow& row : table.rows) {
                const Sun s = SunAt(HourAngleOf(line.Label), row.Declination, p.latitude);
                if (s.u <= 0) continue;
                const double gy = p.major * std::tan(row.Declination * kRad) * std::cos(p.latitude * kRad);
                // The shadow runs from the gnomon away from the sun; the
                // hour point lies on that ray, ahead.
                const double dx = point.X, dy = point.Y - gy;
                const double across = dx * -s.n - dy * -s.e, along = dx * -s.e + dy * -s.n;
                EXPECT_NEAR(across / std::hypot(s.e, s.n), 0, 0.01) << line.Label << " on " << row.Label;
                EXPECT_GE(along, -1e-9) << line.Label << " on " << row.Label;
                // A gnomon of height L casts a shadow L / tan(altitude) long.
                const double tanAltitude = s.u / std::hypot(s.e, s.n);
                needed = std::max(needed, std::hypot(dx, dy) * tanAltitude);
            }
        }
        EXPECT_NEAR(height, needed, 1e-6 * needed);
        EXPECT_EQ(dial.Construction.NoonNorth, p.latitude >= 0);
        EXPECT_NEAR(dial.Construction.Minor, p.major * std::fabs(std::sin(p.latitude * kRad)), 1e-9);
    }
}

TEST(Analemmatic, AGnomonTooShortIsToldTheLargestEllipseItServes) {
    AnalemmaticRequest r = Request({45, 0, 2000, 60}, false);
    r.GnomonHeight = 1700;
    const SunYear year = TableYear(DateSet::Months);
    const AnalemmaticConstruction k = DrawAnalemmatic(r, year).Construction;
    ASSERT_TRUE(k.LargestMajor);
    EXPECT_LT(*k.GnomonHeight, k.LeastHeight);
    // That ellipse needs the gnomon's height exactly.
    r.Major = *k.LargestMajor;
    EXPECT_NEAR(DrawAnalemmatic(r, year).Construction.LeastHeight, 1700, 1e-6);
}

TEST(Analemmatic, TheZodiacMarksEachSignOnTheSideOfItsHalfOfTheYear) {
    // The signs from Capricorn to Cancer on the way up (to the west), back
    // down to the east; the solstices on both sides; the declination of
    // each entry sin d = sin eps sin(30 k) (Meeus, eq. 13.4).
    const Place p{41.9, -2.52, 2000, 60};
    const AnalemmaticDial dial = DrawAnalemmatic(Request(p, false), TableYear(DateSet::Zodiac));
    const char* const kSigns[12] = {"Ariete",   "Toro",      "Gemelli",    "Cancro",     "Leone",    "Vergine",
                                    "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};
    ASSERT_EQ(dial.Scale.size(), 12U);
    for (int k = 0; k < 12; ++k) {
        const auto mark = std::find_if(dial.Scale.begin(), dial.Scale.end(),
                                       [&](const ScaleMark& s) { return s.Label == kSigns[k]; });
        ASSERT_NE(mark, dial.Scale.end()) << kSigns[k];
        const double d = std::asin(std::sin(23.44 * kRad) * std::sin(30.0 * k * kRad));
        EXPECT_NEAR(mark->Y, p.major * std::tan(d) * std::cos(p.latitude * kRad), 0.01) << kSigns[k];
        const ScaleMark::Side side = k == 3 || k == 9   ? ScaleMark::Side::Both
                                     : (k < 3 || k > 9) ? ScaleMark::Side::West
                                                        : ScaleMark::Side::East;
        EXPECT_EQ(mark->On, side) << kSigns[k];
    }
}

TEST(Analemmatic, TheSouthernDialIsTheNorthernMirroredNorthToSouth) {
    // The hour points change the sign of their y; the gnomon's places,
    // M tan(d) cos(phi), are the same.
    const SunYear year = TableYear(DateSet::Months);
    const AnalemmaticDial north = DrawAnalemmatic(Request({35, 0, 2000, 60}, false), year);
    const AnalemmaticDial south = DrawAnalemmatic(Request({-35, 0, 2000, 60}, false), year);
    ASSERT_EQ(north.Lines.size(), south.Lines.size());
    for (std::size_t k = 0; k < north.Lines.size(); ++k) {
        const PlanePoint a = north.Lines[k].Points.front(), b = south.Lines[k].Points.front();
        EXPECT_EQ(north.Lines[k].Label, south.Lines[k].Label);
        EXPECT_NEAR(a.X, b.X, 1e-9);
        EXPECT_NEAR(a.Y, north.Lines[k].Of == Family::Date ? b.Y : -b.Y, 1e-9);
    }
    const auto noon =
        std::find_if(south.Lines.begin(), south.Lines.end(), [](const DialLine& l) { return l.Label == "12"; });
    ASSERT_NE(noon, south.Lines.end());
    EXPECT_LT(noon->Points.front().Y, 0);  // to the south
}

TEST(Analemmatic, TheZoneMeanTimeFallsOnTheEllipseAtTheHourOfEachDay) {
    // On day d of the table at the zone's mean hour T the true solar time is
    // T + LongitudeDiff / 15 - EquationOfTime / 60: the path of T holds the
    // hour point of that time, for every day the sun is up then.
    const TableSun table;
    for (const Place& p : {Place{45, -2.52, 2000, 60}, Place{-33.9, 3.4, 1500, 60}}) {
        const AnalemmaticDial dial = DrawAnalemmatic(Request(p, true), TableYear(DateSet::Months));
        const double m = p.major, phi = p.latitude * kRad;
        for (int t = 0; t < 24; ++t) {
            std::vector<PlanePoint> path;
            for (const DialLine& line : dial.Lines) {
                if (line.Of != Family::Mean || line.Label != std::to_string(t)) continue;
                for (const PlanePoint& q : line.Points) {
                    // On the ellipse, every point of it.
                    EXPECT_NEAR(q.X * q.X / (m * m) + q.Y * q.Y / (m * m * std::sin(phi) * std::sin(phi)), 1, 1e-9);
                }
                path.insert(path.end(), line.Points.begin(), line.Points.end());
            }
            for (const SolarRow& row : table.rows) {
                const double h = (t + p.longitudeDiff / 15 - row.EquationOfTime / 60 - 12) * 15;
                if (SunAt(h, row.Declination, p.latitude).u < 0.01) continue;
                const PlanePoint want{m * std::sin(h * kRad), m * std::sin(phi) * std::cos(h * kRad)};
                const bool found = std::any_of(path.begin(), path.end(), [&](const PlanePoint& q) {
                    return std::hypot(q.X - want.X, q.Y - want.Y) < 0.01;
                });
                EXPECT_TRUE(found) << "mean " << t << " on " << row.Label << " at latitude " << p.latitude;
            }
        }
    }
}

TEST(Analemmatic, TodaysPlaceIsTheDaysOnTheScale) {
    // 8 May, the table's row at its noon.
    AnalemmaticRequest r = Request({45, 0, 2000, 60}, false);
    const SunYear year = TableYear(DateSet::Months);
    r.Today = DayMoment(year, 127, 0);
    r.TodayLabel = "2026-05-08";
    const AnalemmaticConstruction k = DrawAnalemmatic(r, year).Construction;
    ASSERT_TRUE(k.TodayY);
    const double d = FindSolarRow("08-MAG").Row->Declination;
    EXPECT_NEAR(*k.TodayY, 2000 * std::tan(d * kRad) * std::cos(45 * kRad), 0.01);
    EXPECT_NEAR(k.JuneY, 2000 * std::tan(23.44 * kRad) * std::cos(45 * kRad), 0.01);
    EXPECT_EQ(k.TodayLabel, "2026-05-08");
}

}  // namespace
}  // namespace velmira::dial
