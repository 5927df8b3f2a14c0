// Every lit piece of every line against a reckoning of where each line is
// lit, written here on its own: the sun's direction from its altitude and
// azimuth, the plane and its frame, each line followed finely in its own
// parameter (the declination along an hour line, the hour angle along a day
// line, the moment along an analemma, the altitude along a line of
// azimuth, the azimuth along an almucantar, the sun's longitude along a
// sidereal hour) and cut where the nodus's shadow
// leaves the plate, the sun sets or it passes behind the plane. Nothing of
// the dial's code is used but its request and its output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/SolarTable.h"
#include "dial/Lines.h"
#include "dial/Years.h"
#include "dial/TableSun.h"

namespace velmira::dial {
namespace {

constexpr double kRad = std::numbers::pi / 180;

struct Dir {
    double e, n, u;
};

double Dot(Dir a, Dir b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

struct Pt {
    double x, y;
};

double Distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The sun's direction (east, north, up) from its hour angle and
// declination, through its azimuth (from the south, westward) and altitude:
// Meeus, "Astronomical Algorithms", eq. 13.5 and 13.6.
Dir SunAt(double hourAngle, double declination, double latitude) {
    const double h = hourAngle * kRad, d = declination * kRad, phi = latitude * kRad;
    const double azimuth = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi));
    const double altitude = std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h));
    return {-std::cos(altitude) * std::sin(azimuth), -std::cos(altitude) * std::cos(azimuth), std::sin(altitude)};
}

// The hour angle of sunset for the sun's centre at `altitude`, Meeus eq.
// 15.1; none where the sun does not cross that altitude.
std::optional<double> Sunset(double declination, double latitude, double altitude) {
    const double d = declination * kRad, phi = latitude * kRad;
    const double c = (std::sin(altitude * kRad) - std::sin(phi) * std::sin(d)) / (std::cos(phi) * std::cos(d));
    if (!(c > -1 && c < 1)) return std::nullopt;
    return std::acos(c) / kRad;
}

// A dial as the docs give it: the plane's normal n = (-sin I sin D,
// -sin I cos D, cos I), x = (cos D, -sin D, 0) and y = n x x, the nodus at
// L n, the plate around the foot.
struct Board {
    DialRequest request;
    Dir n, x, y;

    explicit Board(const DialRequest& r) : request(r) {
        const double d = r.Declination * kRad, i = r.Inclination * kRad;
        n = {-std::sin(i) * std::sin(d), -std::sin(i) * std::cos(d), std::cos(i)};
        x = {std::cos(d), -std::sin(d), 0};
        y = {n.n * x.u - n.u * x.n, n.u * x.e - n.e * x.u, n.e * x.n - n.n * x.e};
    }

    std::optional<Pt> Shadow(Dir s) const {
        const double sn = Dot(s, n);
        if (sn <= 0) return std::nullopt;
        const double t = request.Style / sn;
        const Dir p{request.Style * n.e - t * s.e, request.Style * n.n - t * s.n, request.Style * n.u - t * s.u};
        return Pt{Dot(p, x), Dot(p, y)};
    }

    bool OnPlate(Pt p) const {
        const Plate& b = request.Board;
        constexpr double kSlack = 1e-9;
        return p.x >= -b.FootX - kSlack && p.x <= b.Width - b.FootX + kSlack && p.y >= -b.FootY - kSlack &&
               p.y <= b.Height - b.FootY + kSlack;
    }

    // The direction from a point of the plane to the nodus: the sun's, if
    // the point is a shadow of the nodus.
    Dir SunOf(Pt p) const {
        const double l = request.Style;
        const Dir v{l * n.e - p.x * x.e - p.y * y.e, l * n.n - p.x * x.n - p.y * y.n, l * n.u - p.x * x.u - p.y * y.u};
        const double norm = std::sqrt(Dot(v, v));
        return {v.e / norm, v.n / norm, v.u / norm};
    }
};

// One line as the reckoning follows it: the sun at each value of its
// parameter (none where the line has no sun, a day without sunset for
// the hours counted from it), whether the sun must be above the horizon,
// and, from a sun's direction, the point of the line that direction names
// (to tell whether a drawn point lies on the line).
struct Line {
    Family family;
    std::string label;
    std::function<std::optional<Dir>(double)> sun;
    double from, to;
    bool sunUp = true;
    std::function<std::optional<Pt>(Dir)> nearest;
};

struct Piece {
    std::vector<Pt> points;
    double Length() const {
        double l = 0;
        for (std::size_t k = 1; k < points.size(); ++k) l += Distance(points[k - 1], points[k]);
        return l;
    }
};

// Follows a line in steps of at most 0.05 degrees of the sun's travel, and
// down to 1e-13 of its parameter's range where the shadow enters or leaves
// the plate's lit part.
class Follower {
    static inline const double kCosStep = std::cos(0.05 * kRad);

public:
    Follower(const Board& board, const Line& line) : board_(board), line_(line) {}

    std::vector<Piece> Pieces() {
        constexpr int kStart = 256;
        std::optional<Sample> previous;
        for (int k = 0; k <= kStart; ++k) {
            const double u = line_.from + (line_.to - line_.from) * k / kStart;
            const Sample s = Take(u);
            if (previous) Refine(*previous, s, 0);
            Keep(s);
            previous = s;
        }
        Close();
        return std::move(pieces_);
    }

private:
    struct Sample {
        double u;
        std::optional<Dir> sun;
        std::optional<Pt> point;  // when lit
    };

    Sample Take(double u) const {
        Sample s{u, line_.sun(u), std::nullopt};
        if (!s.sun || (line_.sunUp && s.sun->u < -1e-9)) return s;
        const std::optional<Pt> p = board_.Shadow(*s.sun);
        if (p && board_.OnPlate(*p)) s.point = p;
        return s;
    }

    void Refine(const Sample& a, const Sample& b, int depth) {
        const bool changes = a.point.has_value() != b.point.has_value() || a.sun.has_value() != b.sun.has_value();
        const bool far = a.sun && b.sun && Dot(*a.sun, *b.sun) < kCosStep;
        if (depth > 60 || (!changes && !far) || b.u - a.u < 1e-13 * (line_.to - line_.from)) return;
        const Sample m = Take(0.5 * (a.u + b.u));
        Refine(a, m, depth + 1);
        Keep(m);
        Refine(m, b, depth + 1);
    }

    void Keep(const Sample& s) {
        if (s.point) {
            current_.points.push_back(*s.point);
        } else {
            Close();
        }
    }

    void Close() {
        if (current_.points.size() >= 2) pieces_.push_back(current_);
        current_.points.clear();
    }

    const Board& board_;
    const Line& line_;
    Piece current_;
    std::vector<Piece> pieces_;
};

// The lines of every family that a dial of `board` draws, on the table's
// year with the first of each month as its day lines.
std::vector<Line> LinesOf(const Board& board, const TableSun& year) {
    const DialRequest& r = board.request;
    const double phi = r.Latitude, dm = year.maxDeclination;
    const double h0 = r.Horizon == SunHorizon::Geometric ? 0 : -50.0 / 60;
    // The hour angle and declination of a sun's direction.
    const auto equatorial = [phi](Dir s) {
        const double p = phi * kRad;
        const double d = std::asin(std::clamp(s.n * std::cos(p) + s.u * std::sin(p), -1.0, 1.0));
        const double h = std::atan2(-s.e, -s.n * std::sin(p) + s.u * std::cos(p));
        return std::pair{h / kRad, d / kRad};
    };
    const auto at = [&board](double h, double d) { return board.Shadow(SunAt(h, d, board.request.Latitude)); };
    std::vector<Line> lines;
    // An hour line: the hour angle as a function of the declination.
    const auto hourLine = [&](Family f, std::string label, std::function<std::optional<double>(double)> hour) {
        lines.push_back({f, std::move(label),
                         [=](double d) -> std::optional<Dir> {
                             const std::optional<double> h = hour(d);
                             if (!h) return std::nullopt;
                             return SunAt(*h, d, phi);
                         },
                         -dm, dm, true,
                         [=](Dir s) -> std::optional<Pt> {
                             const double d = equatorial(s).second;
                             const std::optional<double> h = hour(std::clamp(d, -dm, dm));
                             if (!h || std::fabs(d) > dm + 1e-9) return std::nullopt;
                             return at(*h, d);
                         }});
    };
    for (int m = 0; m < 24 * 60; m += r.HourMinutes) {
        const double h = (m / 60.0 - 12) * 15;
        std::string label = std::to_string(m / 60);
        if (m % 60 != 0) {
            label += ':';
            label += std::to_string(m % 60);
        }
        hourLine(Family::True, label, [h](double) { return h; });
    }
    // Counted from sunset or sunrise; at the days when the sun just grazes
    // the horizon, the limit of the hour angle.
    const auto fromSunset = [=](double offset, double sign, double scale) {
        return [=](double d) -> std::optional<double> {
            std::optional<double> s = Sunset(d, phi, h0);
            if (!s) {
                const double c = (std::sin(h0 * kRad) - std::sin(phi * kRad) * std::sin(d * kRad)) /
                                 (std::cos(phi * kRad) * std::cos(d * kRad));
                if (std::fabs(c) > 1 + 1e-9) return std::nullopt;
                s = c > 0 ? 0.0 : 180.0;
            }
            return sign * *s * scale + offset;
        };
    };
    for (int k = 1; k <= 23; ++k) {
        hourLine(Family::Italian, std::to_string(k), fromSunset(15.0 * k - 360, 1, 1));
        hourLine(Family::Babylonian, std::to_string(k), fromSunset(15.0 * k, -1, 1));
    }
    for (int k = 0; k <= 12; ++k) hourLine(Family::Temporary, std::to_string(k), fromSunset(0, -1, 1 - k / 6.0));
    // Analemmas: the table's sun at each moment of the year, the hour of
    // the zone's mean time T at true solar time T + LongitudeDiff / 15 -
    // EquationOfTime / 60.
    for (int t = 0; t < 24; ++t) {
        const auto sun = [&year, t, r](double moment) {
            const auto [d, e] = year.At(moment);
            return std::pair{(t + r.LongitudeDiff / 15 - e / 60 - 12) * 15, d};
        };
        lines.push_back({Family::Mean, std::to_string(t),
                         [=](double m) -> std::optional<Dir> {
                             const auto [h, d] = sun(m);
                             return SunAt(h, d, phi);
                         },
                         0.5, 365.5, true,
                         [=, &year](Dir s) -> std::optional<Pt> {
                             // The moment of each day when the straight
                             // line between its row and the next comes
                             // nearest the sun's declination.
                             const double d = equatorial(s).second;
                             const std::optional<Pt> q = board.Shadow(s);
                             std::optional<Pt> best;
                             for (int day = 0; day < 365; ++day) {
                                 const double a = year.rows[day].Declination;
                                 const double b = year.rows[(day + 1) % 365].Declination;
                                 if (d < std::min(a, b) - 1e-6 || d > std::max(a, b) + 1e-6) continue;
                                 const double m = day + 0.5 + (a == b ? 0 : std::clamp((d - a) / (b - a), 0.0, 1.0));
                                 const std::optional<Pt> p = at(sun(m).first, sun(m).second);
                                 if (p && q && (!best || Distance(*p, *q) < Distance(*best, *q))) best = p;
                             }
                             return best;
                         }});
    }
    // Day lines: the first of each month, and the equinoctial line.
    const auto dayLine = [&](Family f, std::string label, double d) {
        lines.push_back({f, std::move(label), [=](double h) -> std::optional<Dir> { return SunAt(h, d, phi); }, -180,
                         180, true, [=](Dir s) -> std::optional<Pt> { return at(equatorial(s).first, d); }});
    };
    const char* months[12] = {"01-GEN", "01-FEB", "01-MAR", "01-APR", "01-MAG", "01-GIU",
                              "01-LUG", "01-AGO", "01-SET", "01-OTT", "01-NOV", "01-DIC"};
    for (const char* m : months) dayLine(Family::Date, m, FindSolarRow(m).Row->Declination);
    dayLine(Family::Equinoctial, "equinoziale", 0);
    // Lines of the sun's azimuth and altitude, kept to the year's
    // declinations: the sun at an azimuth A from the south, westward, and
    // an altitude h is cos h (-sin A, -cos A) + sin h up; none outside the
    // band of the year's declinations.
    const auto horizontal = [](double azimuth, double altitude) {
        const double a = azimuth * kRad, h = altitude * kRad;
        return Dir{-std::cos(h) * std::sin(a), -std::cos(h) * std::cos(a), std::sin(h)};
    };
    const auto inBand = [=](Dir s) { return std::fabs(equatorial(s).second) <= dm; };
    for (int a = -180 + r.AzimuthStep; a <= 180; a += r.AzimuthStep) {
        lines.push_back({Family::Azimuth, std::to_string(a),
                         [=](double h) -> std::optional<Dir> {
                             const Dir s = horizontal(a, h);
                             if (!inBand(s)) return std::nullopt;
                             return s;
                         },
                         0, 90, true,
                         [=, &board](Dir s) -> std::optional<Pt> {
                             if (!inBand(s) && std::fabs(std::fabs(equatorial(s).second) - dm) > 1e-7)
                                 return std::nullopt;
                             return board.Shadow(horizontal(a, std::asin(std::clamp(s.u, -1.0, 1.0)) / kRad));
                         }});
    }
    for (int h = r.AltitudeStep; h < 90; h += r.AltitudeStep) {
        lines.push_back({Family::Altitude, std::to_string(h),
                         [=](double a) -> std::optional<Dir> {
                             const Dir s = horizontal(a, h);
                             if (!inBand(s)) return std::nullopt;
                             return s;
                         },
                         -180, 180, true,
                         [=, &board](Dir s) -> std::optional<Pt> {
                             if (!inBand(s) && std::fabs(std::fabs(equatorial(s).second) - dm) > 1e-7)
                                 return std::nullopt;
                             return board.Shadow(horizontal(std::atan2(-s.e, -s.n) / kRad, h));
                         }});
    }
    // Sidereal hour S: the sun on the ecliptic (obliquity the table's
    // greatest declination) at longitude L has right ascension atan2(cos
    // eps sin L, cos L) and declination asin(sin eps sin L) (Meeus, eq.
    // 13.3 and 13.4), its hour angle 15 S less the right ascension. A
    // direction lies on that line when it is at right angles to the
    // ecliptic's pole, which at S stands at hour angle 15 S - 270 and
    // declination 90 - eps.
    for (int k = 0; k <= 23; ++k) {
        const double eps = dm * kRad;
        const auto onEcliptic = [=](double l) {
            const double alpha = std::atan2(std::cos(eps) * std::sin(l * kRad), std::cos(l * kRad)) / kRad;
            return SunAt(15.0 * k - alpha, std::asin(std::sin(eps) * std::sin(l * kRad)) / kRad, phi);
        };
        const Dir pole = SunAt(15.0 * k - 270, 90 - dm, phi);
        // Followed from its lowest point, found to half a degree,
        // which is below the horizon: a piece lit across it is one piece.
        double lowest = -180;
        for (double l = -180; l < 180; l += 0.5) {
            if (onEcliptic(l).u < onEcliptic(lowest).u) lowest = l;
        }
        lines.push_back({Family::Sidereal, std::to_string(k),
                         [=](double l) -> std::optional<Dir> { return onEcliptic(l); }, lowest, lowest + 360, true,
                         [=, &board](Dir s) -> std::optional<Pt> {
                             const double off = Dot(s, pole);
                             Dir q{s.e - off * pole.e, s.n - off * pole.n, s.u - off * pole.u};
                             const double norm = std::sqrt(Dot(q, q));
                             return board.Shadow({q.e / norm, q.n / norm, q.u / norm});
                         }});
    }
    // The horizon: shadows of a sun on it, whatever its azimuth.
    lines.push_back({Family::Horizon, "orizzonte",
                     [](double a) -> std::optional<Dir> {
                         return Dir{std::sin(a * kRad), std::cos(a * kRad), 0};
                     },
                     0, 360, false,
                     [&board](Dir s) -> std::optional<Pt> {
                         const double level = std::hypot(s.e, s.n);
                         return board.Shadow({s.e / level, s.n / level, 0});
                     }});
    return lines;
}

double LengthOf(const DialLine& line) {
    double l = 0;
    for (std::size_t k = 1; k < line.Points.size(); ++k) {
        l += std::hypot(line.Points[k].X - line.Points[k - 1].X, line.Points[k].Y - line.Points[k - 1].Y);
    }
    return l;
}

// Two pieces are one when their ends agree within 0.01 mm and their
// lengths within 0.2 % (a polyline of 1 mm chords is a little shorter than
// its curve).
bool SamePiece(const Piece& reckoned, const DialLine& drawn) {
    const Pt a = reckoned.points.front(), b = reckoned.points.back();
    const Pt c{drawn.Points.front().X, drawn.Points.front().Y}, d{drawn.Points.back().X, drawn.Points.back().Y};
    const bool ends =
        (Distance(a, c) < 0.01 && Distance(b, d) < 0.01) || (Distance(a, d) < 0.01 && Distance(b, c) < 0.01);
    return ends && std::fabs(reckoned.Length() - LengthOf(drawn)) < 0.002 * reckoned.Length() + 0.02;
}

std::string Describe(const DialRequest& r) {
    std::ostringstream s;
    s << "lat " << r.Latitude << " D " << r.Declination << " I " << r.Inclination << " L " << r.Style << " plate "
      << r.Board.Width << "x" << r.Board.Height << " foot " << r.Board.FootX << "," << r.Board.FootY;
    return s.str();
}

// Checks one dial: every drawn point is the shadow of a sun that is up,
// on the plate and on its own line; every piece the reckoning finds longer
// than 0.05 mm is drawn, end to end, and nothing else is.
void CheckDial(const DialRequest& request) {
    const TableSun year;
    const Board board(request);
    const std::vector<DialLine> drawn = DrawDial(request, TableYear(DateSet::Months));
    for (const Line& line : LinesOf(board, year)) {
        if (!request.Families[static_cast<int>(line.family)]) continue;
        const std::string name = std::string(FamilyName(line.family)) + " " + line.label + ", " + Describe(request);
        std::vector<const DialLine*> mine;
        for (const DialLine& d : drawn) {
            if (d.Of != line.family || d.Label != line.label) continue;
            for (const PlanePoint& p : d.Points) {
                const Dir s = board.SunOf({p.X, p.Y});
                EXPECT_TRUE(board.OnPlate({p.X, p.Y})) << name;
                if (line.sunUp) {
                    EXPECT_GE(s.u, -1e-9) << name;
                }
                const std::optional<Pt> own = line.nearest(s);
                EXPECT_TRUE(own && Distance(*own, {p.X, p.Y}) < 0.01) << name << " at " << p.X << "," << p.Y;
            }
            if (LengthOf(d) > 0.05) mine.push_back(&d);
        }
        std::vector<Piece> reckoned = Follower(board, line).Pieces();
        std::erase_if(reckoned, [](const Piece& p) { return p.Length() <= 0.05; });
        for (const Piece& p : reckoned) {
            const bool found =
                std::any_of(mine.begin(), mine.end(), [&](const DialLine* d) { return SamePiece(p, *d); });
            EXPECT_TRUE(found) << name << ": a lit piece of " << p.Length() << " mm from " << p.points.front().x << ","
                               << p.points.front().y << " to " << p.points.back().x << "," << p.points.back().y
                               << " is not drawn";
        }
        for (const DialLine* d : mine) {
            const bool found =
                std::any_of(reckoned.begin(), reckoned.end(), [&](const Piece& p) { return SamePiece(p, *d); });
            EXPECT_TRUE(found) << name << ": a drawn piece of " << LengthOf(*d) << " mm from " << d->Points.front().X
                               << "," << d->Points.front().Y << " is no lit piece";
        }
    }
}

DialRequest Every(double latitude, double declination, double inclination, double style, Plate plate) {
    DialRequest r;
    r.Latitude = latitude;
    r.Declination = declination;
    r.Inclination = inclination;
    r.Style = style;
    r.Board = plate;
    for (const Family f :
         {Family::True, Family::Mean, Family::Italian, Family::Babylonian, Family::Temporary, Family::Date,
          Family::Horizon, Family::Equinoctial, Family::Azimuth, Family::Altitude, Family::Sidereal}) {
        r.Families[static_cast<int>(f)] = true;
    }
    return r;
}

TEST(DialPieces, TheNarrowPiecesThatSamplingMissed) {
    // A lit 70 mm piece of Babylonian 14; Italian 6 and Babylonian 18, 22.6
    // mm each, at the polar circle; the 7 and 17 o'clock lines in 6.4 mm
    // pieces at a wall's edge.
    CheckDial(Every(-68.28, -139.5, 70.7, 50, {300, 250, 160.6, 177.9}));
    CheckDial(Every(66.56, 0, 0, 100, {800, 700, 400, 60}));
    CheckDial(Every(52, 0, 90, 100, {600, 500, 300, 450}));
}

TEST(DialPieces, NearAPoleAlongThePlatesEdgesAndOnPolarAndEquatorialPlanes) {
    // Temporary hours that hug the horizon a hundredth of a degree from
    // the pole; at the equator, where they are straight, temporary 3 on an
    // east wall lying on the plate's lower edge, and the noon line of a
    // horizontal dial on its left edge; a polar plane and both faces of an
    // equatorial one.
    CheckDial(Every(89.99, 30, 80, 100, {400, 300, 200, 150}));
    CheckDial(Every(0, -90, 90, 100, {400, 300, 200, 100}));
    CheckDial(Every(-33.9, 0, 0, 60, {300, 300, 0, 200}));
    CheckDial(Every(45, 0, 45, 60, {400, 300, 200, 150}));
    CheckDial(Every(45, 180, 45, 60, {400, 300, 200, 150}));
    CheckDial(Every(45, 0, 135, 60, {400, 300, 200, 150}));
}

TEST(DialPieces, EveryLitPieceOnRandomPlanes) {
    std::mt19937 random(3141);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int dial = 0; dial < 36; ++dial) {
        const double width = uniform(60, 900), height = uniform(60, 900);
        DialRequest r = Every(uniform(-88, 88), uniform(-180, 180), uniform(0, 180), uniform(15, 150),
                              {width, height, uniform(-0.25, 1.25) * width, uniform(-0.25, 1.25) * height});
        r.LongitudeDiff = uniform(-15, 15);
        r.Horizon = dial % 3 == 2 ? SunHorizon::Almanac : SunHorizon::Geometric;
        r.HourMinutes = dial % 4 == 3 ? 30 : 60;
        r.AzimuthStep = dial % 2 == 0 ? 15 : 10;
        r.AltitudeStep = dial % 2 == 0 ? 10 : 5;
        CheckDial(r);
    }
}

}  // namespace
}  // namespace velmira::dial
