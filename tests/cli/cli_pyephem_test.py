#!/usr/bin/env python3
"""The precise model's day values at Apia around 2011-12-30, the date its
zone skipped when it moved from UTC - 11 h to UTC + 13 h, against PyEphem
(Debian's python3-ephem), an ephemeris of its own: each date's declination
and transit are those of the day whose mean noon of the zone's standard
time falls in that date, within the model's goals against libnova in
docs/accuracy.md (transit 1 s, declination 2").

    cli_pyephem_test.py PATH_TO_VELMIRA_CLI
"""
import datetime as dt
import json
import math
import subprocess
import sys
import unittest

import ephem

PROGRAM = ""
LAT, LON = "-13.83", "-171.76"


def pyephem_day(date, standard_hours):
    """The transit after the date's midnight of the zone's standard time, in
    hours since that midnight, and the sun's apparent geocentric declination
    then, in degrees."""
    observer = ephem.Observer()
    observer.lat, observer.lon = LAT, LON
    observer.pressure = 0
    midnight = ephem.Date(dt.datetime.combine(date, dt.time()) - dt.timedelta(hours=standard_hours))
    transit = observer.next_transit(ephem.Sun(), start=midnight)
    sun = ephem.Sun()
    sun.compute(transit, epoch=transit)
    return (transit - midnight) * 24, math.degrees(sun.g_dec)


class Apia(unittest.TestCase):
    def test_each_date_has_the_sun_of_its_own_day(self):
        for date, standard in (("2011-12-29", -11), ("2011-12-31", 13), ("2012-01-15", 13), ("2012-03-31", 13)):
            with self.subTest(date=date):
                r = subprocess.run([PROGRAM, "--model", "ephemeris", "--lat", LAT, "--lon", LON, "--tz",
                                    "Pacific/Apia", "--date", date, "--format", "json"],
                                   capture_output=True, timeout=60, check=True)
                values = json.loads(r.stdout)["day"]["values"]
                transit, declination = pyephem_day(dt.date.fromisoformat(date), standard)
                self.assertLess(abs(values["transit"] - transit) * 3600, 1.0, (values["transit"], transit))
                self.assertLess(abs(values["declination"] - declination) * 3600, 2.0,
                                (values["declination"], declination))


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
