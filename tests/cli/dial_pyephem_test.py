#!/usr/bin/env python3
"""The analemmatic and the shepherd's dials of the ephemeris model against
PyEphem (Debian's python3-ephem), an ephemeris of its own, within 0.01 mm.

The shepherd's dial: on days through the year, the instant at which the
sun's hour angle is each curve's, morning and afternoon, is found with
PyEphem, and the shadow's length there, g tan(altitude) with PyEphem's
altitude (no refraction), must lie on the drawn curve at the place of that
instant along the circumference (x = C t / days, t the days since 0 h of
1 January of the zone's standard time); the temporary hours from PyEphem's
declination at the instant, H = -H0 + k H0 / 6, cos H0 = -tan(phi) tan(d).
The date lines stand at the transits of the first of each month and at the
solstices. The analemmatic dial: the date scale's marks at M tan(d)
cos(phi) with PyEphem's declination at those transits, and each hour of the
zone's mean time at the hour point of the sun's hour angle then.

    dial_pyephem_test.py PATH_TO_VELMIRA_CLI
"""
import datetime as dt
import json
import math
import subprocess
import sys
import unittest

import ephem

PROGRAM = ""
LAT, LON, ZONE, STANDARD_HOURS, YEAR = 41.9, 12.48, "Europe/Rome", 1, 2026
PLACE = ["--lat", str(LAT), "--lon", str(LON), "--tz", ZONE, "--model", "ephemeris", "--year", str(YEAR)]
PHI = math.radians(LAT)
# 0 h of 1 January in the zone's standard time, and the year's days.
START = ephem.Date(dt.datetime(YEAR, 1, 1) - dt.timedelta(hours=STANDARD_HOURS))
DAYS = (dt.date(YEAR + 1, 1, 1) - dt.date(YEAR, 1, 1)).days


def dial(*args):
    r = subprocess.run([PROGRAM, "dial"] + list(args) + ["--format", "json"], capture_output=True, timeout=120,
                       check=True)
    return json.loads(r.stdout)


def observer(when):
    o = ephem.Observer()
    o.lat, o.lon = str(LAT), str(LON)
    o.pressure = 0
    o.date = when
    return o


def hour_angle(when):
    """The sun's apparent geocentric hour angle (radians, -pi..pi) and
    declination, and its topocentric altitude without refraction."""
    o = observer(when)
    sun = ephem.Sun()
    sun.compute(o)
    h = math.remainder(float(o.sidereal_time()) - float(sun.g_ra), 2 * math.pi)
    return h, float(sun.g_dec), float(sun.alt)


def when_hour_angle(day, h):
    """The instant of day `day` (from 1 January) at which the hour angle is h."""
    t = START + day + 0.5 + h / (2 * math.pi) - LON / 360
    for _ in range(6):
        t += math.remainder(h - hour_angle(t)[0], 2 * math.pi) / (2 * math.pi) * 0.9972696
    return t


def to_polyline(p, pieces):
    best = math.inf
    for points in pieces:
        for a, b in zip(points, points[1:]):
            dx, dy = b[0] - a[0], b[1] - a[1]
            l2 = dx * dx + dy * dy
            t = 0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
            best = min(best, math.hypot(a[0] + t * dx - p[0], a[1] + t * dy - p[1]))
    return best


def curves(d, family):
    found = {}
    for line in d["lines"]:
        if line["family"] == family:
            found.setdefault(line["label"], []).append(line["points"])
    return found


def hour_of(label):
    first = label.split("/")[0].split(":")
    return int(first[0]) + (int(first[1]) / 60 if len(first) > 1 else 0)


def transit_of(month):
    """The first of the month's transit, days since the start, and the
    sun's declination then."""
    midnight = ephem.Date(dt.datetime(YEAR, month, 1) - dt.timedelta(hours=STANDARD_HOURS))
    transit = observer(midnight).next_transit(ephem.Sun(), start=midnight)
    return transit - START, hour_angle(transit)[1]


class Shepherd(unittest.TestCase):
    GNOMON, CIRCUMFERENCE = 40, 365

    @classmethod
    def setUpClass(cls):
        cls.d = dial("--type", "cylinder", *PLACE, "--gnomon", str(cls.GNOMON), "--circumference",
                     str(cls.CIRCUMFERENCE), "--lines", "true,temporary,date", "--dates", "months", "--hour-step", "30")
        cls.length = cls.d["cylinder"]["length_mm"]

    def x_of(self, when):
        return self.CIRCUMFERENCE * (when - START) / DAYS

    def test_the_true_hours_are_the_shadows_length_at_the_sun_of_that_hour_morning_and_afternoon(self):
        checked = 0
        for label, pieces in curves(self.d, "true").items():
            h = math.radians((hour_of(label) - 12) * 15)
            for day in range(0, DAYS, 5):
                for side in (1, -1):
                    when = when_hour_angle(day, side * h)
                    altitude = hour_angle(when)[2]
                    y = self.GNOMON * math.tan(altitude)
                    if altitude < 0.01 or y > self.length - 0.05:
                        continue
                    gap = to_polyline((self.x_of(when), y), pieces)
                    self.assertLess(gap, 0.01, (label, day, side))
                    checked += 1
        self.assertGreater(checked, 1000)

    def test_the_temporary_hours_from_the_sunset_of_the_moments_declination(self):
        for label, pieces in curves(self.d, "temporary").items():
            k = int(label.split("/")[0])
            for step in range(0, 4 * DAYS, 7):
                when = START + step / 4
                d = hour_angle(when)[1]
                c = -math.tan(PHI) * math.tan(d)
                h = (k / 6 - 1) * math.acos(c)
                altitude = math.asin(math.sin(PHI) * math.sin(d) + math.cos(PHI) * math.cos(d) * math.cos(h))
                y = self.GNOMON * math.tan(altitude)
                if altitude < 0.01 or y > self.length - 0.05:
                    continue
                self.assertLess(to_polyline((self.x_of(when), y), pieces), 0.01, (label, step))

    def test_the_date_lines_stand_at_the_transits_and_the_solstices(self):
        dates = {line["label"]: line["points"][0][0] for line in self.d["lines"] if line["family"] == "date"}
        for month in range(1, 13):
            days, _ = transit_of(month)
            self.assertAlmostEqual(dates["%04d-%02d-01" % (YEAR, month)], self.CIRCUMFERENCE * days / DAYS, delta=0.01)
        for solstice in (ephem.next_solstice(str(YEAR)), ephem.next_solstice("%d/7/1" % YEAR)):
            label = ephem.Date(solstice + STANDARD_HOURS / 24).datetime().strftime("%Y-%m-%d")
            self.assertAlmostEqual(dates[label], self.x_of(solstice), delta=0.01, msg=label)


class Analemmatic(unittest.TestCase):
    MAJOR = 1000

    @classmethod
    def setUpClass(cls):
        cls.d = dial("--type", "analemmatic", *PLACE, "--major", str(cls.MAJOR), "--lines", "true,mean,date",
                     "--dates", "months", "--date", "2026-08-15")

    def test_the_date_scale_has_the_declinations_of_the_transits(self):
        marks = {line["label"]: line["points"][0] for line in self.d["lines"] if line["family"] == "date"}
        for month in range(1, 13):
            _, d = transit_of(month)
            x, y = marks["%04d-%02d-01" % (YEAR, month)]
            self.assertEqual(x, 0)
            self.assertAlmostEqual(y, self.MAJOR * math.tan(d) * math.cos(PHI), delta=0.01, msg=month)
        g = self.d["gnomon"]
        for solstice, place in ((ephem.next_solstice("%d/3/1" % YEAR), g["june_solstice_mm"]),
                                (ephem.next_solstice("%d/9/1" % YEAR), g["december_solstice_mm"])):
            self.assertAlmostEqual(place[1], self.MAJOR * math.tan(hour_angle(solstice)[1]) * math.cos(PHI),
                                   delta=0.01)
        # Today, 15 August (day 226), at its transit.
        d = hour_angle(observer(START + 226).next_transit(ephem.Sun(), start=START + 226))[1]
        self.assertAlmostEqual(g["today"]["at_mm"][1], self.MAJOR * math.tan(d) * math.cos(PHI), delta=0.01)

    def test_each_mean_hour_is_the_hour_point_of_the_suns_hour_angle_then(self):
        for label, pieces in curves(self.d, "mean").items():
            t = int(label)
            points = [p for piece in pieces for p in piece]
            for day in range(0, DAYS, 4):
                when = START + day + t / 24
                h, _, altitude = hour_angle(when)
                if altitude < 0.01:
                    continue
                want = (self.MAJOR * math.sin(h), self.MAJOR * math.sin(PHI) * math.cos(h))
                self.assertLess(min(math.dist(want, p) for p in points), 0.01, (label, day))


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
