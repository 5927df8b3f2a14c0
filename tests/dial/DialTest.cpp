// The dial's lines against published formulas, and against where the
// shadow of the nodus really falls, computed here on its own.
#include <chrono>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

#include "core/SolarTable.h"
#include "dial/Lines.h"
#include "dial/Years.h"
#include "ephemeris/RiseTransitSet.h"
#include "ephemeris/TimeScales.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

struct PlaneCase {
    double latitude, declination, inclination;
};

DialRequest Request(const PlaneCase& c, std::initializer_list<Family> families, double style = 60) {
    DialRequest r;
    r.Latitude = c.latitude;
    r.Declination = c.declination;
    r.Inclination = c.inclination;
    r.Style = style;
    r.Board = {1200, 1200, 600, 600};
    for (const Family f : families) r.Families[static_cast<int>(f)] = true;
    return r;
}

// The distance from a point to the nearest drawn piece of one line.
double DistanceToLine(const std::vector<DialLine>& lines, Family family, const std::string& label, PlanePoint p) {
    double best = INFINITY;
    for (const DialLine& line : lines) {
        if (line.Of != family || line.Label != label) continue;
        for (std::size_t k = 0; k + 1 < line.Points.size(); ++k) {
            const PlanePoint a = line.Points[k], b = line.Points[k + 1];
            const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y));
        }
    }
    return best;
}

// The distance of a point from the straight line through c along d.
double FromStraight(PlanePoint p, PlanePoint c, PlanePoint d) {
    return std::fabs((p.X - c.X) * d.Y - (p.Y - c.Y) * d.X) / std::hypot(d.X, d.Y);
}

// The style height v and the substyle's angle b from the line of greatest
// slope of a plane of declination d and inclination i (the zenith distance
// of the style), F. J. de Vries, "Reclining/Declining", sundial mailing
// list, 23 March 2001 (the formulas of Rohr, "Sundials: History, Theory,
// and Practice", for declining and inclined dials):
//   sin v = sin phi cos i - cos d cos phi sin i,   sin b = cos phi sin d / cos v.
// The polar style meets the plane at L / tan v from the foot, along
// (sin b, -cos b) (for v > 0 the style rises toward the north pole).
struct StyleFigures {
    double v, b;
    PlanePoint centre;
};

StyleFigures Published(const PlaneCase& c, double style) {
    const double phi = c.latitude * kRad, d = c.declination * kRad, i = c.inclination * kRad;
    const double v = std::asin(std::sin(phi) * std::cos(i) - std::cos(d) * std::cos(phi) * std::sin(i));
    const double b = std::asin(std::cos(phi) * std::sin(d) / std::cos(v));
    const double r = style / std::tan(v);
    return {v, b, {r * std::sin(b), -r * std::cos(b)}};
}

TEST(DialGeometry, HorizontalHourLinesFollowTanXEqualsSinPhiTanH) {
    // Horizontal dial: tan X = sin phi tan H, X from the noon line (Waugh,
    // "Sundials: Their Theory and Construction", Dover, 1973, the horizontal
    // dial).
    for (const double latitude : {45.0, 41.9, -33.9, 62.0}) {
        const PlaneCase plane{latitude, 0, 0};
        const std::vector<DialLine> lines = DrawDial(Request(plane, {Family::True}), TableYear(DateSet::Zodiac));
        const PlanePoint centre = Published(plane, 60).centre;
        for (const int hour : {7, 9, 10, 11, 12, 13, 14, 16, 17}) {
            const double tanX = std::sin(latitude * kRad) * std::tan((hour - 12) * 15 * kRad);
            int points = 0;
            for (const DialLine& line : lines) {
                if (line.Label != std::to_string(hour)) continue;
                for (const PlanePoint& p : line.Points) {
                    EXPECT_LT(FromStraight(p, centre, {tanX, 1}), 0.01) << latitude << " " << hour;
                    ++points;
                }
            }
            EXPECT_GT(points, 10) << latitude << " " << hour;
        }
    }
}

TEST(DialGeometry, VerticalDecliningHourLinesFollowThePublishedAngle) {
    // Vertical dial declining D west: tan X = cos phi / (sin phi sin D +
    // cos D cot H), X from the vertical noon line (Waugh, the vertical
    // declining dial).
    for (const PlaneCase plane :
         {PlaneCase{41.9, 20, 90}, PlaneCase{41.9, 0, 90}, PlaneCase{51.5, -35, 90}, PlaneCase{45, 10, 90}}) {
        const std::vector<DialLine> lines = DrawDial(Request(plane, {Family::True}), TableYear(DateSet::Zodiac));
        const PlanePoint centre = Published(plane, 60).centre;
        const double phi = plane.latitude * kRad, d = plane.declination * kRad;
        for (const int hour : {9, 10, 11, 13, 14, 15}) {
            const double h = (hour - 12) * 15 * kRad;
            const double tanX = std::cos(phi) / (std::sin(phi) * std::sin(d) + std::cos(d) / std::tan(h));
            int points = 0;
            for (const DialLine& line : lines) {
                if (line.Label != std::to_string(hour)) continue;
                for (const PlanePoint& p : line.Points) {
                    EXPECT_LT(FromStraight(p, centre, {tanX, -1}), 0.01) << plane.declination << " " << hour;
                    ++points;
                }
            }
            EXPECT_GT(points, 10) << plane.latitude << " " << plane.declination << " " << hour;
        }
    }
}

TEST(DialGeometry, StyleHeightAndSubstyleOfDecliningRecliningPlanes) {
    for (const PlaneCase plane : {PlaneCase{45, 0, 0}, PlaneCase{41.9, 20, 90}, PlaneCase{50, -40, 60},
                                  PlaneCase{38, 70, 30}, PlaneCase{-33.9, 10, 45}}) {
        const StyleFigures expected = Published(plane, 60);
        const DialFrame frame(plane.latitude, plane.declination, plane.inclination, 60);
        EXPECT_NEAR(frame.StyleHeight(), std::fabs(expected.v) / kRad, 1e-9);
        const std::optional<PlanePoint> centre = frame.Centre();
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->X, expected.centre.X, 1e-9);
        EXPECT_NEAR(centre->Y, expected.centre.Y, 1e-9);
        const std::vector<DialLine> lines = DrawDial(Request(plane, {Family::Substyle}), TableYear(DateSet::Zodiac));
        ASSERT_EQ(lines.size(), 1u);
        for (const PlanePoint& p : lines[0].Points) {
            EXPECT_LT(FromStraight(p, {0, 0}, {std::sin(expected.b), -std::cos(expected.b)}), 0.01);
        }
    }
}

// The sun's direction from its altitude and azimuth (Meeus, "Astronomical
// Algorithms", eq. 13.5 and 13.6: azimuth from the south, westward), and
// the point where the ray through the nodus meets the plane.
std::optional<PlanePoint> ShadowOfNodus(const PlaneCase& c, double style, double hourAngle, double declination) {
    const double h = hourAngle * kRad, d = declination * kRad, phi = c.latitude * kRad;
    const double azimuth = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi));
    const double altitude = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h));
    if (altitude < 0) return std::nullopt;
    const double sun[3] = {-std::cos(altitude) * std::sin(azimuth), -std::cos(altitude) * std::cos(azimuth),
                           std::sin(altitude)};
    const double dd = c.declination * kRad, i = c.inclination * kRad;
    const double n[3] = {-std::sin(i) * std::sin(dd), -std::sin(i) * std::cos(dd), std::cos(i)};
    const double x[3] = {std::cos(dd), -std::sin(dd), 0};
    const double y[3] = {n[1] * x[2] - n[2] * x[1], n[2] * x[0] - n[0] * x[2], n[0] * x[1] - n[1] * x[0]};
    const double sn = sun[0] * n[0] + sun[1] * n[1] + sun[2] * n[2];
    if (sn <= 0.05) return std::nullopt;  // behind the plane, or too grazing to matter
    double shadow[3];
    for (int k = 0; k < 3; ++k) shadow[k] = style * n[k] - style / sn * sun[k];
    return PlanePoint{shadow[0] * x[0] + shadow[1] * x[1] + shadow[2] * x[2],
                      shadow[0] * y[0] + shadow[1] * y[1] + shadow[2] * y[2]};
}

TEST(DialShadow, TheNodusShadowFallsOnTheLinesOfItsHourAndDay) {
    std::mt19937 random(20261225);
    const SunYear year = TableYear(DateSet::Months);
    const char* months[12] = {"01-GEN", "01-FEB", "01-MAR", "01-APR", "01-MAG", "01-GIU",
                              "01-LUG", "01-AGO", "01-SET", "01-OTT", "01-NOV", "01-DIC"};
    // Sunrise and sunset of the centre of the sun on the mathematical
    // horizon, and with the almanac's 50' below it.
    struct Horizon {
        SunHorizon kind;
        double altitude;
    };
    for (const auto& [plane, horizon] : {std::pair{PlaneCase{45, 0, 0}, Horizon{SunHorizon::Geometric, 0}},
                                         std::pair{PlaneCase{41.9, 20, 90}, Horizon{SunHorizon::Geometric, 0}},
                                         std::pair{PlaneCase{-33.9, 0, 0}, Horizon{SunHorizon::Geometric, 0}},
                                         std::pair{PlaneCase{50, -40, 60}, Horizon{SunHorizon::Geometric, 0}},
                                         std::pair{PlaneCase{41.9, 20, 90}, Horizon{SunHorizon::Almanac, -50.0 / 60}},
                                         std::pair{PlaneCase{-33.9, 0, 0}, Horizon{SunHorizon::Almanac, -50.0 / 60}}}) {
        DialRequest request =
            Request(plane, {Family::True, Family::Italian, Family::Babylonian, Family::Temporary, Family::Date});
        request.Horizon = horizon.kind;
        const std::vector<DialLine> lines = DrawDial(request, year);
        int checked = 0;
        for (int trial = 0; trial < 400; ++trial) {
            const int month = std::uniform_int_distribution<int>(0, 11)(random);
            const double declination = FindSolarRow(months[month]).Row->Declination;
            // cos H0 = (sin h0 - sin phi sin delta) / (cos phi cos delta)
            // (Meeus, eq. 15.1).
            const double phi = plane.latitude * kRad, delta = declination * kRad;
            const double h0 = std::acos((std::sin(horizon.altitude * kRad) - std::sin(phi) * std::sin(delta)) /
                                        (std::cos(phi) * std::cos(delta))) /
                              kRad;
            const int k = std::uniform_int_distribution<int>(0, 23)(random);
            const int t = k % 13;
            struct Case {
                Family family;
                int label;
                double hourAngle;
            };
            for (const Case c :
                 {Case{Family::True, k, (k - 12) * 15.0}, Case{Family::Italian, k, h0 + 15.0 * k - 360},
                  Case{Family::Babylonian, k, -h0 + 15.0 * k}, Case{Family::Temporary, t, -h0 + t * (2 * h0 / 12)}}) {
                const std::optional<PlanePoint> p = ShadowOfNodus(plane, request.Style, c.hourAngle, declination);
                if (!p || std::fabs(p->X) > 590 || std::fabs(p->Y) > 590) continue;
                if (c.label == 0 && c.family != Family::Temporary) continue;  // no such line
                EXPECT_LT(DistanceToLine(lines, c.family, std::to_string(c.label), *p), 0.05)
                    << FamilyName(c.family) << " " << c.label << " " << months[month];
                EXPECT_LT(DistanceToLine(lines, Family::Date, months[month], *p), 0.05)
                    << FamilyName(c.family) << " " << c.label << " " << months[month];
                ++checked;
            }
        }
        EXPECT_GT(checked, 200) << plane.latitude;
    }
}

TEST(DialShadow, TheMeanTimeShadowFallsOnTheAnalemmaOfItsHour) {
    const PlaneCase plane{41.9, 20, 90};
    DialRequest request = Request(plane, {Family::Mean});
    request.LongitudeDiff = -2.52;
    const std::vector<DialLine> lines = DrawDial(request, TableYear(DateSet::Zodiac));
    int checked = 0;
    for (std::size_t row = 0; row < SolarTable.size(); row += 7) {
        for (int hour = 7; hour <= 17; ++hour) {
            const SolarRow& r = SolarTable[row];
            // The table's row holds all day: the zone's mean time T is the
            // true solar time T + LongitudeDiff / 15 - EquationOfTime / 60.
            const double solar = hour + request.LongitudeDiff / 15 - r.EquationOfTime / 60;
            const std::optional<PlanePoint> p = ShadowOfNodus(plane, request.Style, (solar - 12) * 15, r.Declination);
            if (!p || std::fabs(p->X) > 590 || std::fabs(p->Y) > 590) continue;
            EXPECT_LT(DistanceToLine(lines, Family::Mean, std::to_string(hour), *p), 0.05) << r.Label << " " << hour;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

TEST(DialShadow, WithTheEphemerisTheShadowFallsOnTheAnalemmaAndTheDayLines) {
    // Rome in 2026, one hour east of UT in standard time. The sun of each
    // instant straight from the ephemeris: its apparent hour angle
    // (sidereal time + longitude - right ascension) and declination.
    const ephemeris::Place rome{41.9, 12.48};
    const std::optional<SunYear> year = EphemerisYear({rome.Latitude, rome.Longitude, 3600, 2026}, DateSet::Months);
    ASSERT_TRUE(year);
    const PlaneCase plane{41.9, 20, 90};
    DialRequest request = Request(plane, {Family::Mean, Family::Date});
    request.LongitudeDiff = rome.Longitude - 15;
    const std::vector<DialLine> lines = DrawDial(request, *year);
    const ephemeris::JulianDate newYear = *ephemeris::JulianFromCivil(std::chrono::year{2026} / 1 / 1, 0);
    int checked = 0;
    for (int day = 0; day < 365; day += 9) {
        for (int hour = 8; hour <= 17; ++hour) {
            const ephemeris::JulianDate utc = ephemeris::AddDays(newYear, day + (hour - 1) / 24.0);
            const ephemeris::Sky sky = *ephemeris::SkyAtUtc(utc);
            const double hourAngle = ephemeris::HourAngle(sky, rome) / kRad;
            const std::optional<PlanePoint> p = ShadowOfNodus(plane, request.Style, hourAngle, sky.Declination / kRad);
            if (!p || std::fabs(p->X) > 590 || std::fabs(p->Y) > 590) continue;
            EXPECT_LT(DistanceToLine(lines, Family::Mean, std::to_string(hour), *p), 0.05) << day << " " << hour;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
    // The first of each month at its transit's declination.
    for (int month = 1; month <= 12; ++month) {
        const double declination =
            ephemeris::SunInstantsOn(std::chrono::year{2026} / month / 1, rome, ephemeris::Horizon::Geometric)
                ->Declination;
        char label[16];
        std::snprintf(label, sizeof label, "2026-%02d-01", month);
        for (const double hourAngle : {-45.0, -20.0, 0.0, 30.0, 60.0}) {
            const std::optional<PlanePoint> p = ShadowOfNodus(plane, request.Style, hourAngle, declination);
            if (!p || std::fabs(p->X) > 590 || std::fabs(p->Y) > 590) continue;
            EXPECT_LT(DistanceToLine(lines, Family::Date, label, *p), 0.05) << label << " " << hourAngle;
        }
    }
}

TEST(DialLines, PointsAreAtMostTheSpacingApartAndOnThePlate) {
    DialRequest request =
        Request({41.9, 20, 90}, {Family::True, Family::Mean, Family::Italian, Family::Babylonian, Family::Temporary,
                                 Family::Date, Family::Horizon, Family::Equinoctial, Family::Substyle});
    request.Board = {500, 400, 250, 330};
    for (const DialLine& line : DrawDial(request, TableYear(DateSet::Zodiac))) {
        for (std::size_t k = 0; k < line.Points.size(); ++k) {
            const PlanePoint& p = line.Points[k];
            EXPECT_TRUE(p.X >= -250 && p.X <= 250 && p.Y >= -330 && p.Y <= 70) << FamilyName(line.Of);
            if (k > 0) {
                EXPECT_LE(std::hypot(p.X - line.Points[k - 1].X, p.Y - line.Points[k - 1].Y), 1 + 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace velmira::dial
