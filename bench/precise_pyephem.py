#!/usr/bin/env python3
"""PyEphem on the benchmark's table: the rise, transit and set of the sun on
each day of a year at each latitude, the almanac's horizon (the upper limb
on a horizon 34' below the mathematical one, no atmosphere model), one line
a day and latitude to standard output, in one Python process.

    precise_pyephem.py YEAR LONGITUDE LAT_FROM LAT_STEP COUNT
"""
import sys

import ephem


def main():
    year, longitude = int(sys.argv[1]), sys.argv[2]
    lat_from, lat_step, count = float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
    sun = ephem.Sun()
    observer = ephem.Observer()
    observer.lon = longitude
    observer.pressure = 0
    observer.horizon = "-0:34"
    first = ephem.Date(f"{year}/1/1")
    days = int(ephem.Date(f"{year + 1}/1/1") - first)
    out = []
    for i in range(count):
        observer.lat = str(lat_from + i * lat_step)
        for d in range(days):
            # From the day's local midnight, as the table's day is the zone's.
            start = ephem.Date(first + d - float(observer.lon) / (2 * ephem.pi))
            observer.date = start
            transit = observer.next_transit(sun, start=start)
            try:
                rise = observer.previous_rising(sun, start=transit)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                rise = None
            try:
                sunset = observer.next_setting(sun, start=transit)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                sunset = None
            out.append(f"{observer.lat},{d},{rise},{transit},{sunset}")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
