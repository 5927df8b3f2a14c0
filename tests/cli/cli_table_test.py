#!/usr/bin/env python3
"""Runs the built velmira-cli on tables (ranges of days, grids of places,
--lon with --tz, rows without a time) and checks what it prints, that it
writes as it goes, and how it ends.  Usage: cli_table_test.py PATH_TO_VELMIRA_CLI"""

import csv
import datetime
import io
import json
import os
import re
import subprocess
import sys
import unittest

from cli_support import DAY_KEYS, SUN_KEYS, TIME_KEYS, assert_refused, check_values

PROGRAM = ""

LEAP_NOTE = "velmira-cli: nota: il 29 febbraio non è nell'elenco dei giorni, e l'intervallo di date lo salta\n"


def run(args):
    return subprocess.run([PROGRAM] + args, capture_output=True, timeout=120)


def csv_rows(test, args):
    """The rows of a CSV output as dictionaries by the header's keys."""
    r = run(args + ["--format", "csv"])
    test.assertEqual(r.returncode, 0, r.stderr)
    out = r.stdout.decode("utf-8")
    test.assertNotIn("\n", out.replace("\r\n", ""))  # every line ends in CR LF
    return list(csv.DictReader(io.StringIO(out, newline="")))


def lats(args):
    return ["--lat-from", args[0], "--lat-to", args[1], "--lat-step", args[2]]


class Shapes(unittest.TestCase):
    def test_the_header_names_what_the_rows_hold(self):
        names = ["day", "lat", "lon_diff"]
        cases = [
            # (arguments, header)
            (["--lat", "45", "--lon-diff", "0", "--day", "21-GIU"], names + DAY_KEYS),
            (["--lat", "45", "--lon-diff", "0", "--date", "2026-06-21"], ["date"] + names + DAY_KEYS),
            (["--lat", "45", "--lon-diff", "0", "--date-from", "2026-06-21", "--date-to", "2026-06-22"],
             ["date"] + names + DAY_KEYS),
            (lats(["40", "45", "5"]) + ["--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
             names + DAY_KEYS + ["time"] + TIME_KEYS),
            (["--lat", "45", "--lon-diff-from", "0", "--lon-diff-to", "1", "--lon-diff-step", "1", "--date",
              "2026-06-21", "--from", "12:00:00", "--to", "12:00:01", "--step", "1"],
             ["date"] + names + DAY_KEYS + ["time"] + TIME_KEYS),
        ]
        for args, header in cases:
            with self.subTest(args):
                r = run(args + ["--format", "csv"])
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stderr, b"")
                lines = r.stdout.decode("utf-8").split("\r\n")
                self.assertEqual(lines[0], ",".join(header))
                self.assertEqual(lines[-1], "")
                self.assertTrue(all(line.count(",") == len(header) - 1 for line in lines[1:-1]))

    def test_one_place_and_one_day_without_a_time(self):
        args = ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU"]
        text = run(args)
        self.assertEqual(text.stdout.decode("utf-8"),
                         "Decl. Sole                 +23:26\n"
                         "Equaz. Tempo               -01:51\n"
                         "Correz. Tempo Fuso         -00:00\n"
                         "Ora Alba                   04:19:04\n"
                         "Ora Trans.                 12:01:51\n"
                         "Ora Tram.                  19:44:37\n")
        self.assertEqual(csv_rows(self, args), [dict(zip(["day", "lat", "lon_diff"] + DAY_KEYS, [
            "21-GIU", "45", "0", "+23:26", "-01:51", "-00:00", "04:19:04", "12:01:51", "19:44:37"]))])
        doc = json.loads(run(args + ["--format", "json"]).stdout)
        self.assertEqual(list(doc), ["input", "day"])
        self.assertEqual(doc["input"], {"lat": "45", "lon_diff": "0", "day": "21-GIU"})
        self.assertEqual(doc["day"]["sunset"], "19:44:37")

    def test_text_table_one_header_and_aligned_rows(self):
        r = run(lats(["-45", "45", "90"]) + ["--lon-diff", "-2.5", "--date", "2026-06-21", "--time", "9:04:05"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.decode("utf-8"),
            "Data        Giorno  LAT.  DIF. LONG.  Decl. Sole  Equaz. Tempo  Correz. Tempo Fuso  Ora Alba  "
            "Ora Trans.  Ora Tram.  Ora       Ora SOLARE MEDIA del FUSO  Ora SOLARE MEDIA LOCALE  "
            "Ora SOLARE VERA LOCALE  Ora SIDERALE  Ora ITALICA   Ora BABILONICA  Ora TEMPORARIA\n"
            "2026-06-21  21-GIU  -45   -2.5        +23:26      -01:51        -10:00              07:54:37  "
            "12:11:50    16:29:04   9:04:05   09:04:05                   08:54:05                 "
            "08:52:14                02:52:14      16:35:00      01:09:27        01:37:12 di GIORNO\n"
            "2026-06-21  21-GIU  45    -2.5        +23:26      -01:51        -10:00              04:29:04  "
            "12:11:50    19:54:37   9:04:05   09:04:05                   08:54:05                 "
            "08:52:14                02:52:14      13:09:27      04:35:00        03:33:56 di GIORNO\n")

    def test_json_rows_hold_the_csv_fields(self):
        args = lats(["44", "45", "1"]) + ["--lon-diff", "0", "--date-from", "2026-12-31", "--date-to", "2027-01-01",
                                          "--from", "23:59:59", "--to", "23:59:59", "--step", "1"]
        r = run(args + ["--format", "json"])
        self.assertEqual(r.returncode, 0, r.stderr)
        doc = json.loads(r.stdout)
        self.assertEqual(list(doc), ["rows"])
        rows = csv_rows(self, args)
        self.assertEqual(len(rows), 4)
        self.assertEqual([dict(row) for row in rows],
                         [{k: v for k, v in row.items() if k != "values"} for row in doc["rows"]])
        for row in doc["rows"]:
            self.assertEqual(list(row)[-1], "values")
            self.assertEqual(list(row["values"]), DAY_KEYS + TIME_KEYS + SUN_KEYS)
        self.assertEqual([(row["lat"], row["date"]) for row in rows],
                         [("44", "2026-12-31"), ("44", "2027-01-01"), ("45", "2026-12-31"), ("45", "2027-01-01")])


class Values(unittest.TestCase):
    """Beside each caption of the JSON outputs, the number it shows, unrounded:
    degrees for the declination, minutes for the equation of time and the
    longitude correction, hours for every time of day."""

    def test_each_value_is_the_number_its_caption_shows(self):
        places = [
            ["--lat", "45", "--lon-diff", "0"],
            ["--lat", "-33.9", "--lon-diff", "2.5"],
            ["--lat", "70", "--lon-diff", "-3"],  # no sunrise: null beside "NON DEF."
            ["--lat", "45", "--lon-diff", "-5"],  # local times before the zone's midnight, wrapped as shown
        ]
        for place in places:
            with self.subTest(place=place):
                r = run(place + ["--day", "21-GIU", "--from", "0:00:00", "--to", "23:59:59", "--step", "3181",
                                 "--format", "json"])
                self.assertEqual(r.returncode, 0, r.stderr)
                doc = json.loads(r.stdout)
                day = dict(doc["day"])
                check_values(self, {k: day[k] for k in DAY_KEYS}, day["values"])
                for moment in doc["times"]:
                    check_values(self, {k: moment[k] for k in TIME_KEYS}, moment["values"])

    def test_the_days_numbers_as_the_table_and_the_place_give_them(self):
        r = run(["--lat", "45", "--lon-diff", "-2.5", "--date", "2026-06-21", "--format", "json"])
        values = json.loads(r.stdout)["day"]["values"]
        self.assertEqual(values["declination"], 23.44)
        self.assertEqual(values["equation_of_time"], -1.85)  # true minus mean, as "-01:51" shows it
        self.assertEqual(values["longitude_correction"], -10)
        self.assertEqual(values["transit"], 12 - -2.5 / 15 + 1.85 / 60)

    def test_a_table_holds_the_values_of_each_row(self):
        args = lats(["-70", "70", "70"]) + ["--lon-diff", "0", "--day", "21-GIU"]
        rows = json.loads(run(args + ["--time", "12:00:00", "--format", "json"]).stdout)["rows"]
        self.assertEqual(len(rows), 3)
        for row in rows:
            check_values(self, {k: row[k] for k in DAY_KEYS + TIME_KEYS}, row["values"])
        rows = json.loads(run(args + ["--format", "json"]).stdout)["rows"]
        self.assertEqual([list(row["values"]) for row in rows], [DAY_KEYS] * 3)


class DateRanges(unittest.TestCase):
    def test_every_day_once_across_years_and_never_29_february(self):
        cases = [
            # (from, to, rows, first row, whether the range holds a 29 February)
            ("2026-06-21", "2026-06-21", 1, "2026-06-21", False),
            ("2026-01-01", "2026-12-31", 365, "2026-01-01", False),
            ("2027-12-31", "2028-03-01", 61, "2027-12-31", True),
            ("2028-02-29", "2028-03-01", 1, "2028-03-01", True),
            ("1899-12-31", "1901-01-01", 367, "1899-12-31", False),  # 1900 is not a leap year
            ("1999-12-31", "2001-01-01", 367, "1999-12-31", True),   # 2000 is
        ]
        for date_from, date_to, count, first, leap in cases:
            with self.subTest(date_from=date_from, date_to=date_to):
                r = run(["--lat", "45", "--lon-diff", "0", "--date-from", date_from, "--date-to", date_to,
                         "--format", "csv"])
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stderr.decode("utf-8"), LEAP_NOTE if leap else "")
                rows = list(csv.DictReader(io.StringIO(r.stdout.decode("utf-8"), newline="")))
                self.assertEqual(len(rows), count)
                self.assertEqual((rows[0]["date"], rows[-1]["date"]), (first, date_to))
                dates = [row["date"] for row in rows]
                self.assertEqual(dates, sorted(set(dates)))
                self.assertFalse(any(d.endswith("-02-29") for d in dates))
                months = ["GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"]
                for row in rows:
                    year, month, day = row["date"].split("-")
                    self.assertEqual(row["day"], f"{day}-{months[int(month) - 1]}")

    def test_every_place_of_a_long_range_has_each_of_its_days_once(self):
        # Longer than the days listed once for every place (eleven years),
        # with a 29 February on either side of where the list ends.
        rows = csv_rows(self, lats(["44", "45", "1"]) + ["--lon-diff", "0", "--date-from", "2020-01-01",
                                                        "--date-to", "2033-12-31"])
        first = datetime.date(2020, 1, 1)
        every = [first + datetime.timedelta(days=k) for k in range((datetime.date(2033, 12, 31) - first).days + 1)]
        expected = [d.isoformat() for d in every if (d.month, d.day) != (2, 29)]
        dates = {}
        for row in rows:
            dates.setdefault(row["lat"], []).append(row["date"])
        self.assertEqual(dates, {"44": expected, "45": expected})

    def test_the_rows_of_a_range_are_those_of_its_days_one_by_one(self):
        rows = csv_rows(self, ["--lat", "-33.9", "--lon-diff", "3", "--date-from", "2026-02-27", "--date-to",
                               "2026-03-02", "--time", "6:30:00"])
        for row in rows:
            with self.subTest(row["date"]):
                single = csv_rows(self, ["--lat", "-33.9", "--lon-diff", "3", "--date", row["date"],
                                         "--time", "6:30:00"])
                self.assertEqual(len(single), 1)
                self.assertEqual({k: single[0][k] for k in ["time"] + DAY_KEYS + TIME_KEYS},
                                 {k: row[k] for k in ["time"] + DAY_KEYS + TIME_KEYS})


class Grids(unittest.TestCase):
    def test_the_ith_value_is_from_plus_i_steps_and_the_end_counts_when_reached(self):
        cases = [
            # (from, to, step, values)
            ("0", "0.3", "0.1", ["0.0", "0.1", "0.2", "0.3"]),
            ("-1", "1", "0.75", ["-1.00", "-0.25", "0.50"]),
            ("-0.5", "0.5", "0.5", ["-0.5", "0.0", "0.5"]),
            ("1.25", "2", "0.5", ["1.25", "1.75"]),
            ("5", "5", "1", ["5"]),
            ("10", "10.000000001", "20", ["10"]),
            ("+3", "4.5", "1.5", ["3.0", "4.5"]),
        ]
        for start, end, step, values in cases:
            with self.subTest(start=start, end=end, step=step):
                rows = csv_rows(self, lats([start, end, step]) + ["--lon-diff", "0", "--day", "21-GIU"])
                self.assertEqual([row["lat"] for row in rows], values)
                rows = csv_rows(self, ["--lat", "45", "--lon-diff-from", start, "--lon-diff-to", end,
                                       "--lon-diff-step", step, "--day", "21-GIU"])
                self.assertEqual([row["lon_diff"] for row in rows], values)

    def test_the_benchmark_grid_has_its_hundred_latitudes(self):
        rows = csv_rows(self, lats(["30", "69.6", "0.4"]) + ["--lon-diff", "0", "--day", "21-GIU"])
        self.assertEqual([row["lat"] for row in rows], [f"{30 + i * 0.4:.1f}" for i in range(100)])

    def test_each_row_of_a_grid_is_what_its_place_gives_alone(self):
        # Latitudes south, north and polar; the same clock time on every day,
        # so that every new day must show the time systems afresh.
        args = lats(["-70", "70", "35"]) + ["--lon-diff-from", "-7.5", "--lon-diff-to", "7.5", "--lon-diff-step",
                                            "7.5", "--date-from", "2026-06-20", "--date-to", "2026-06-21",
                                            "--time", "23:59:59"]
        rows = csv_rows(self, args)
        self.assertEqual(len(rows), 5 * 3 * 2)
        for row in rows:
            with self.subTest(lat=row["lat"], lon_diff=row["lon_diff"], date=row["date"]):
                single = csv_rows(self, ["--lat", row["lat"], "--lon-diff", row["lon_diff"], "--date", row["date"],
                                         "--time", "23:59:59"])
                self.assertEqual([single[0][k] for k in DAY_KEYS + TIME_KEYS], [row[k] for k in DAY_KEYS + TIME_KEYS])


class LongitudeAndZone(unittest.TestCase):
    def test_the_difference_is_from_the_meridian_of_the_zones_standard_time(self):
        cases = [
            # (longitude, zone, date, longitude difference)
            ("12.48", "Europe/Rome", "2026-01-15", "-2.52"),
            ("12.48", "Europe/Rome", "2026-07-15", "-2.52"),  # summer time does not count
            ("-74", "America/New_York", "2026-07-01", "1"),
            ("80", "Asia/Kolkata", "2026-07-01", "-2.5"),
            ("86", "Asia/Kathmandu", "2026-07-01", "-0.25"),
            ("151.2", "Australia/Sydney", "2026-01-15", "1.2"),  # summer there
            ("-0.1", "UTC", "2026-01-15", "-0.1"),
            # Zones more than 12 hours from the longitude: the short way round.
            ("-157.4", "Pacific/Kiritimati", "2026-06-21", "-7.4"),
            ("-175.2", "Pacific/Tongatapu", "2026-06-21", "-10.2"),
        ]
        for lon, zone, date, diff in cases:
            with self.subTest(zone=zone, date=date):
                rows = csv_rows(self, ["--lat", "45", "--lon", lon, "--tz", zone, "--date", date])
                self.assertEqual(rows[0]["lon_diff"], diff)
                by_diff = csv_rows(self, ["--lat", "45", "--lon-diff", diff, "--date", date])
                self.assertEqual(rows, by_diff)

    def test_with_a_day_of_the_list_and_in_a_table(self):
        r = run(["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--day", "21-GIU", "--time", "12:00:00",
                 "--format", "json"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(json.loads(r.stdout)["input"]["lon_diff"], "-2.52")
        rows = csv_rows(self, lats(["40", "42", "1"]) + ["--lon", "12.48", "--tz", "Europe/Rome", "--date-from",
                                                         "2026-03-28", "--date-to", "2026-03-30"])
        self.assertEqual({row["lon_diff"] for row in rows}, {"-2.52"})


class Streaming(unittest.TestCase):
    BIG = lats(["30", "69.6", "0.4"]) + ["--lon-diff", "0", "--date-from", "2026-01-01", "--date-to", "2026-12-31",
                                         "--from", "00:00:00", "--to", "23:59:59", "--step", "1"]

    def test_a_reader_that_stops_early_ends_the_program_quietly(self):
        for fmt in ["text", "csv", "json"]:
            with self.subTest(fmt):
                with subprocess.Popen([PROGRAM] + self.BIG[:-1] + ["60", "--format", fmt],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
                    p.stdout.readline()
                    p.stdout.close()
                    self.assertEqual(p.stderr.read(), b"")
                    self.assertEqual(p.wait(timeout=60), 0)

    def test_memory_stays_flat_however_long_the_table(self):
        def peak_kib(args):
            p = subprocess.Popen([PROGRAM] + args, stdout=subprocess.DEVNULL)
            _, status, usage = os.wait4(p.pid, 0)
            p.returncode = os.waitstatus_to_exitcode(status)
            self.assertEqual(p.returncode, 0)
            return usage.ru_maxrss

        small = peak_kib(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00",
                          "--format", "json"])
        # Two whole days by the second: some 70 MiB of JSON.
        large = peak_kib(lats(["45", "46", "1"]) + ["--lon-diff", "0", "--day", "21-GIU", "--from", "00:00:00",
                                                    "--to", "23:59:59", "--step", "1", "--format", "json"])
        self.assertLess(large - small, 16 * 1024, (small, large))

    def test_the_largest_table_starts_and_one_more_row_is_refused(self):
        largest = lats(["0", "99999.999", "0.001"]) + ["--lon-diff", "0", "--day", "21-GIU", "--format", "csv"]
        with subprocess.Popen([PROGRAM] + largest, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
            self.assertEqual(p.stdout.readline(), b"day,lat,lon_diff," + ",".join(DAY_KEYS).encode() + b"\r\n")
            self.assertEqual(p.stdout.readline()[:15], b"21-GIU,0.000,0,")
            p.stdout.close()
            self.assertEqual(p.stderr.read(), b"")
            self.assertEqual(p.wait(timeout=60), 0)
        r = run(lats(["0", "100000", "0.001"]) + ["--lon-diff", "0", "--day", "21-GIU"])
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn("100000001", r.stderr.decode("utf-8"))


class Sun(unittest.TestCase):
    """The sun's hour angle, altitude and azimuth of the table model."""

    def moment(self, args):
        doc = json.loads(run(args + ["--format", "json"]).stdout)
        return doc["times"][0]["values"]

    def test_cases_from_the_geometry_of_the_sky(self):
        # At true noon (the clock time where "Ora SOLARE VERA LOCALE" is
        # 12:00:00) the sun is on the meridian at 90 - |lat - decl|, south of
        # the zenith (azimuth 0) or north of it (180); a southern latitude
        # counts as it is, not mirrored. At the equator near the equinox
        # (the table's declination -0.02) at 6 h true solar time the sun
        # rises due east, at 18 h it sets due west. Cases: (latitude, day,
        # clock time, hour angle, altitude, azimuth).
        cases = [
            ("45", "21-GIU", "12:01:51", 0, 90 - (45 - 23.44), 0),
            ("-45", "21-GIU", "12:01:51", 0, 90 - (45 + 23.44), 180),
            ("-33.9", "21-DIC", "11:58:07", 0, 90 - (33.9 - 23.44), 180),
            ("10", "21-GIU", "12:01:51", 0, 90 - (23.44 - 10), 180),
            ("0", "20-MAR", "06:07:27", -90, 0, -90),
            ("0", "20-MAR", "18:07:27", 90, 0, 90),
            ("70", "21-GIU", "00:01:51", -180, 23.44 - 20, 180),
        ]
        for lat, day, time, hour_angle, altitude, azimuth in cases:
            with self.subTest(lat=lat, day=day, time=time):
                values = self.moment(["--lat", lat, "--lon-diff", "0", "--day", day, "--time", time])
                # Within a second of it: the equation of time has two decimals of a minute.
                self.assertAlmostEqual(values["hour_angle"], hour_angle, delta=15 / 3600)
                self.assertAlmostEqual(values["altitude"], altitude, delta=1e-6)
                self.assertAlmostEqual((values["azimuth"] - azimuth + 180) % 360 - 180, 0, delta=0.03)

    def test_the_hour_angle_follows_true_solar_time_through_the_day(self):
        args = ["--lat", "41.9", "--lon-diff", "0.5", "--day", "22-DIC", "--from", "00:00:00", "--to", "23:59:59",
                "--step", "997", "--format", "json"]
        for moment in json.loads(run(args).stdout)["times"]:
            values = moment["values"]
            with self.subTest(time=moment["time"]):
                self.assertAlmostEqual((values["hour_angle"] - 15 * (values["local_true"] - 12) + 180) % 360 - 180,
                                       0, delta=1e-9)
                self.assertTrue(-180 <= values["hour_angle"] < 180)
                self.assertTrue(-180 <= values["azimuth"] <= 180)
                # Morning sun in the east (azimuth negative), afternoon sun in the west.
                if abs(values["hour_angle"]) > 1e-9:
                    self.assertEqual(values["azimuth"] < 0, values["hour_angle"] < 0)

    def test_a_latitude_off_the_globe_has_no_altitude_or_azimuth(self):
        values = self.moment(["--lat", "95", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"])
        self.assertEqual((values["altitude"], values["azimuth"]), (None, None))
        self.assertAlmostEqual(values["hour_angle"], 15 * (values["local_true"] - 12), delta=1e-9)

    def test_csv_columns_on_request_hold_the_json_values(self):
        runs = [
            ["--lat", "-33.9", "--lon-diff", "2.5", "--day", "21-DIC", "--from", "05:00:00", "--to", "19:00:00",
             "--step", "3600"],
            lats(["44", "45", "1"]) + ["--lon-diff", "0", "--date-from", "2026-06-20", "--date-to", "2026-06-21",
                                       "--time", "08:30:00"],
            ["--lat", "95", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
        ]
        for args in runs:
            with self.subTest(args=args):
                plain = run(args + ["--format", "csv"]).stdout.decode("utf-8").split("\r\n")
                out = run(args + ["--format", "csv", "--sun"]).stdout.decode("utf-8").split("\r\n")
                # The same rows, each with three more fields at the end.
                self.assertEqual(out[0], plain[0] + ",hour_angle,altitude,azimuth")
                self.assertEqual([line.rsplit(",", 3)[0] for line in out[1:-1]], plain[1:-1])
                doc = json.loads(run(args + ["--format", "json"]).stdout)
                moments = doc["times"] if "times" in doc else doc["rows"]
                rows = list(csv.DictReader(io.StringIO("\r\n".join(out), newline="")))
                self.assertEqual(len(rows), len(moments))
                for row, moment in zip(rows, moments):
                    for key in SUN_KEYS:
                        value = moment["values"][key]
                        want = "" if value is None else ("%.6f" % value).replace("-0.000000", "0.000000")
                        self.assertEqual(row[key], want)

    def test_sun_is_refused_where_it_has_no_columns(self):
        place = ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU"]
        cases = [
            (place + ["--time", "12:00:00", "--sun"], ["--sun", "csv", "json"]),
            (place + ["--time", "12:00:00", "--sun", "--format", "text"], ["--sun", "csv"]),
            (place + ["--format", "csv", "--sun"], ["--sun", "--time"]),
            (place + ["--time", "12:00:00", "--format", "csv", "--sun", "--sun"], ["--sun", "più volte"]),
            (place + ["--time", "12:00:00", "--format", "csv", "--sun=1"], ["--sun", "non prende un valore"]),
        ]
        for args, words in cases:
            with self.subTest(args=args):
                assert_refused(self, run(args), words)
        # JSON always holds the numbers: --sun changes nothing there.
        args = place + ["--time", "12:00:00", "--format", "json"]
        self.assertEqual(run(args + ["--sun"]).stdout, run(args).stdout)


class Refusals(unittest.TestCase):
    def cases(self):
        place = ["--lat", "45", "--lon-diff", "0"]
        day = ["--day", "21-GIU"]
        year = ["--date-from", "2026-01-01", "--date-to", "2026-12-31"]
        return [
            # (args, words the message must contain)
            (place + lats(["30", "40", "1"]) + day, ["--lat", "--lat-from"]),
            (["--lon-diff", "0", "--lat-from", "30", "--lat-to", "40"] + day, ["--lat-step"]),
            (["--lon-diff", "0", "--lat-to", "40", "--lat-step", "1"] + day, ["--lat-from"]),
            (["--lon-diff", "0"] + lats(["abc", "40", "1"]) + day, ["--lat-from", "abc"]),
            (["--lon-diff", "0"] + lats(["30", "4e1", "1"]) + day, ["--lat-to", "4e1"]),
            (["--lon-diff", "0"] + lats(["30", "40", "0,5"]) + day, ["--lat-step", "0,5"]),
            (["--lon-diff", "0"] + lats(["30", "40", ".5"]) + day, ["--lat-step", ".5"]),
            (["--lon-diff", "0"] + lats(["30", "40", "0.0000000001"]) + day, ["--lat-step"]),
            (["--lon-diff", "0"] + lats(["1000000000", "1000000001", "1"]) + day, ["--lat-from"]),
            (["--lon-diff", "0"] + lats(["30", "40", "0"]) + day, ["--lat-step", "zero"]),
            (["--lon-diff", "0"] + lats(["30", "40", "-1"]) + day, ["--lat-step", "zero"]),
            (["--lon-diff", "0"] + lats(["40", "30", "1"]) + day, ["--lat-to 30", "--lat-from 40"]),
            (["--lat", "45", "--lon-diff-from", "1", "--lon-diff-to", "0", "--lon-diff-step", "1"] + day,
             ["--lon-diff-to", "--lon-diff-from"]),
            (["--lat", "45", "--lon-diff-from", "0", "--lon-diff-to", "1", "--lon-diff-step", "0.0"] + day,
             ["--lon-diff-step"]),
            (["--lat", "45", "--lon-diff-from", "0", "--lon-diff-step", "1"] + day, ["--lon-diff-to"]),
            (place + ["--lon-diff-from", "0", "--lon-diff-to", "1", "--lon-diff-step", "1"] + day,
             ["--lon-diff", "--lon-diff-from"]),
            (place + ["--lon", "12", "--tz", "Europe/Rome"] + day, ["--lon-diff", "--lon", "--tz"]),
            (["--lat", "45", "--lon", "12"] + day, ["--tz"]),
            (["--lat", "45", "--tz", "Europe/Rome"] + day, ["--lon"]),
            (["--lat", "45", "--lon", "12,5", "--tz", "Europe/Rome"] + day, ["--lon", "12,5"]),
            (["--lat", "45", "--lon", "12", "--tz", "Europe/Rom"] + day, ["--tz", "Europe/Rom"]),
            (["--lat", "45", "--lon", "12", "--tz", ""] + day, ["--tz"]),
            (place + ["--date-from", "2026-01-01"], ["--date-from", "--date-to"]),
            (place + ["--date-to", "2026-01-01"], ["--date-from", "--date-to"]),
            (place + ["--date-from", "2026-1-01", "--date-to", "2026-12-31"], ["--date-from", "2026-1-01"]),
            (place + ["--date-from", "2026-01-01", "--date-to", "2026-02-29"], ["--date-to", "2026-02-29", "28"]),
            (place + ["--date-from", "2026-12-31", "--date-to", "2026-01-01"], ["--date-to 2026-01-01",
                                                                               "--date-from 2026-12-31"]),
            (place + ["--date-from", "2028-02-29", "--date-to", "2028-02-29"], ["29 febbraio"]),
            (place + day + year, ["--day", "--date-from"]),
            (place + ["--now"] + year, ["--now", "--date-from"]),
            (place + ["--date", "2026-06-21"] + year, ["--date", "--date-from"]),
            (lats(["0", "89.9", "0.1"]) + ["--lon-diff-from", "-10", "--lon-diff-to", "10", "--lon-diff-step", "1"] +
             year + ["--from", "00:00:00", "--to", "23:59:59", "--step", "3600"], ["165564000", "100000000"]),
            (lats(["-1000000", "1000000", "0.000000001"]) + ["--lon-diff-from", "-1000000", "--lon-diff-to",
                                                             "1000000", "--lon-diff-step", "0.000000001"] + year,
             ["righe", "100000000"]),
        ]

    def test_each_is_one_line_on_stderr_status_2_and_nothing_on_stdout(self):
        for args, words in self.cases():
            with self.subTest(args=args):
                assert_refused(self, run(args), words)


class Help(unittest.TestCase):
    def test_help_names_the_table_options_with_examples(self):
        out = run(["--help"]).stdout.decode("utf-8")
        for option in ["--lat-from", "--lon-diff-from", "--lon", "--tz", "--date-from"]:
            self.assertRegex(out, r"(?m)^  " + re.escape(option) + r"\b")
        for option in ["--lat-to", "--lat-step", "--lon-diff-to", "--lon-diff-step", "--date-to"]:
            self.assertIn(option, out)
        self.assertIn("100000000", out)


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
