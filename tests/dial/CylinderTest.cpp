// The shepherd's dial against the sun's altitude, reckoned here on its own
// from the table (TableSun.h): at the moment x C / 365 days into the year,
// the shadow of a horizontal gnomon g at the hour angle H of a curve is
// g tan(h), sin h = sin(phi) sin(d) + cos(phi) cos(d) cos H (Meeus,
// "Astronomical Algorithms", eq. 13.6), with H = -H0 + k H0 / 6 for the
// temporary hour k and cos H0 = -tan(phi) tan(d) (Meeus, eq. 15.1, the
// centre of the sun on the horizon). Every drawn point lies on its curve;
// every day on which a curve's shadow falls on the scale, clear of its
// ends, has its point drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "dial/Cylinder.h"
#include "dial/TableSun.h"
#include "dial/Years.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

struct Case {
    double latitude, gnomon, circumference;
    std::optional<double> length;
    int hourMinutes;
};

// A curve's hour angle (degrees) on a day of declination d, from its
// label: "9/15" and "12" of the true hours, "3/9" and "6" of the temporary.
std::optional<double> HourAngle(const DialLine& line, double latitude, double d) {
    const std::string first = line.Label.substr(0, line.Label.find('/'));
    const std::size_t colon = first.find(':');
    const double hour =
        std::stod(first.substr(0, colon)) + (colon == std::string::npos ? 0 : std::stod(first.substr(colon + 1)) / 60);
    if (line.Of == Family::True) return (hour - 12) * 15;
    const double c = -std::tan(latitude * kRad) * std::tan(d * kRad);
    if (c < -1 || c > 1) return std::nullopt;
    const double sunset = std::acos(c) / kRad;
    return -sunset + hour * sunset / 6;
}

std::optional<double> ShadowLength(const DialLine& line, const Case& c, double d) {
    const std::optional<double> h = HourAngle(line, c.latitude, d);
    if (!h) return std::nullopt;
    const double phi = c.latitude * kRad;
    const double altitude =
        std::asin(std::sin(phi) * std::sin(d * kRad) + std::cos(phi) * std::cos(d * kRad) * std::cos(*h * kRad));
    return c.gnomon * std::tan(altitude);
}

double ToPolyline(double x, double y, const std::vector<PlanePoint>& points) {
    double best = 1e9;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const PlanePoint a = points[k - 1], b = points[k];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.X + t * dx - x, a.Y + t * dy - y));
    }
    return best;
}

CylinderRequest Request(const Case& c) {
    CylinderRequest r;
    r.Common.Latitude = c.latitude;
    r.Common.HourMinutes = c.hourMinutes;
    for (const Family f : {Family::True, Family::Temporary, Family::Date})
        r.Common.Families[static_cast<int>(f)] = true;
    r.Gnomon = c.gnomon;
    r.Circumference = c.circumference;
    r.Height = c.length;
    return r;
}

const Case kCases[] = {
    {45, 40, 300, std::nullopt, 60}, {52, 60, 400, 80, 30},           {30, 25, 250, std::nullopt, 60},
    {-33.9, 40, 314.16, 120, 60},    {66, 50, 360, std::nullopt, 60}, {12, 30, 300, 150, 60},
};

TEST(Cylinder, EveryPointIsTheShadowsLengthAtItsMomentAndEveryDayIsDrawn) {
    const TableSun table;
    for (const Case& c : kCases) {
        SCOPED_TRACE("latitude " + std::to_string(c.latitude));
        const CylinderDial dial = DrawCylinder(Request(c), TableYear(DateSet::Months));
        const double length = dial.Construction.Height;
        if (c.length) {
            EXPECT_EQ(length, *c.length);
        }
        std::vector<std::string> curves;
        for (const DialLine& line : dial.Lines) {
            if (line.Of == Family::Date) continue;
            if (std::find(curves.begin(), curves.end(), line.Label) == curves.end()) curves.push_back(line.Label);
            for (const PlanePoint& p : line.Points) {
                const std::optional<double> y = ShadowLength(line, c, table.At(p.X * 365 / c.circumference).first);
                ASSERT_TRUE(y) << line.Label << " at x " << p.X;
                EXPECT_NEAR(p.Y, *y, 0.01) << FamilyName(line.Of) << " " << line.Label << " at x " << p.X;
                EXPECT_TRUE(p.Y >= -1e-9 && p.Y <= length + 1e-9) << line.Label;
            }
        }
        for (const std::string& label : curves) {
            std::vector<std::vector<PlanePoint>> pieces;
            Family family = Family::True;
            for (const DialLine& line : dial.Lines) {
                if (line.Label != label || line.Of == Family::Date) continue;
                pieces.push_back(line.Points);
                family = line.Of;
            }
            for (int day = 0; day < 365 * 4; ++day) {
                const double moment = day / 4.0;
                const DialLine probe{family, label, {}};
                const std::optional<double> y = ShadowLength(probe, c, table.At(moment).first);
                if (!y || *y < 0.05 || *y > length - 0.05) continue;
                const double x = c.circumference * moment / 365;
                double best = 1e9;
                for (const auto& piece : pieces) best = std::min(best, ToPolyline(x, *y, piece));
                EXPECT_LT(best, 0.01) << label << " at moment " << moment;
            }
        }
    }
}

TEST(Cylinder, TheDateLinesStandAtTheirDaysAndTheSolsticesAreMarked) {
    // The first of each month at its row's noon, and the two solstices at
    // the table's extremes, each a vertical line from the gnomon to the
    // scale's foot.
    const Case c{45, 40, 365, 100, 60};
    const CylinderDial dial = DrawCylinder(Request(c), TableYear(DateSet::Months));
    const TableSun table;
    std::vector<std::string> labels;
    for (const DialLine& line : dial.Lines) {
        if (line.Of != Family::Date) continue;
        labels.push_back(line.Label);
        ASSERT_EQ(line.Points.size(), 2U);
        EXPECT_EQ(line.Points[0].X, line.Points[1].X);
        EXPECT_EQ(line.Points[0].Y, 0);
        EXPECT_EQ(line.Points[1].Y, 100);
        const auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                      [&](const SolarRow& r) { return r.Label == line.Label; });
        ASSERT_NE(row, table.rows.end()) << line.Label;
        EXPECT_NEAR(line.Points[0].X, static_cast<double>(row - table.rows.begin()) + 0.5, 1e-9) << line.Label;
    }
    // The solstices: the first rows of the table's greatest and least declination.
    const auto extreme = [&](double sign) {
        return std::max_element(
                   table.rows.begin(), table.rows.end(),
                   [&](const SolarRow& a, const SolarRow& b) { return sign * a.Declination < sign * b.Declination; })
            ->Label;
    };
    EXPECT_EQ(extreme(1), "21-GIU");
    const std::vector<std::string> expected{
        "01-GEN", "01-FEB", "01-MAR", "01-APR", "01-MAG", "01-GIU", "21-GIU",
        "01-LUG", "01-AGO", "01-SET", "01-OTT", "01-NOV", "01-DIC", std::string(extreme(-1))};
    EXPECT_EQ(labels, expected);
    EXPECT_NEAR(dial.Construction.Diameter, 365 / std::numbers::pi, 1e-9);
}

}  // namespace
}  // namespace velmira::dial
