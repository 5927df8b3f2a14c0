#!/usr/bin/env python3
"""Runs the built velmira-cli with --model ephemeris (a real date, place and
zone, from the precise model) and checks what it prints and how it ends.
Usage: cli_ephemeris_test.py PATH_TO_VELMIRA_CLI"""

import csv
import io
import json
import math
import subprocess
import sys
import unittest

from cli_support import DAY_KEYS, SUN_KEYS, TIME_KEYS, assert_refused, caption_seconds, check_values

PROGRAM = ""

ROME = ["--model", "ephemeris", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome"]
LONGYEARBYEN = ["--model", "ephemeris", "--lat", "78.22", "--lon", "15.65", "--tz", "Arctic/Longyearbyen"]
SUMMER_NOTE = ("velmira-cli: nota: le ore dell'orologio che il cambio dell'ora legale salta o ripete non hanno "
               "righe (saltate: %d, ripetute: %d)\n")


def run(args):
    return subprocess.run([PROGRAM] + args, capture_output=True, timeout=120)


def ok(test, args):
    r = run(args)
    test.assertEqual(r.returncode, 0, r.stderr)
    return r


def json_of(test, args):
    r = ok(test, args + ["--format", "json"])
    test.assertEqual(r.stderr, b"")
    return json.loads(r.stdout)


def csv_rows(test, args):
    r = ok(test, args + ["--format", "csv"])
    return list(csv.DictReader(io.StringIO(r.stdout.decode("utf-8"), newline=""))), r.stderr.decode("utf-8")


class PublishedValues(unittest.TestCase):
    def test_apparent_sidereal_time_at_greenwich(self):
        # Meeus, Astronomical Algorithms (2nd ed., 1998), example 12.a:
        # 1987 April 10, 0h UT, apparent sidereal time at Greenwich
        # 13h10m46.1351s. On the meridian of UTC the local sidereal time is
        # Greenwich's.
        doc = json_of(self, ["--model", "ephemeris", "--lat", "51.48", "--lon", "0", "--tz", "UTC",
                             "--date", "1987-04-10", "--time", "00:00:00"])
        moment = doc["times"][0]
        self.assertEqual(moment["sidereal"], "13:10:46")
        self.assertAlmostEqual(moment["values"]["sidereal"] * 3600, 13 * 3600 + 10 * 60 + 46.1351, delta=0.005)

    def test_almanac_sunrise(self):
        # USNO Nautical Almanac Office, Almanac for Computers (1990), the
        # worked example of its sunrise algorithm: Wayne, New Jersey (40.9 N,
        # 74.3 W), 1990 June 25, sunrise 5:26 a.m. EDT, to about a minute:
        # 4:26 of the zone's mean time (EST), which the day values show.
        doc = json_of(self, ["--model", "ephemeris", "--lat", "40.9", "--lon", "-74.3", "--tz", "America/New_York",
                             "--date", "1990-06-25"])
        self.assertEqual(doc["input"]["lon_diff"], "0.7")
        self.assertAlmostEqual(doc["day"]["values"]["sunrise"], 4 + 26.5 / 60, delta=1 / 60)
        self.assertEqual(doc["day"]["longitude_correction"], "+02:48")


class Outputs(unittest.TestCase):
    def test_the_columns_and_keys_of_the_table_model(self):
        cases = [
            # (the table model's arguments, the ephemeris model's)
            (["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--date", "2026-06-21"],
             ROME + ["--date", "2026-06-21"]),
            (["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--date", "2026-06-21", "--from", "06:00:00",
              "--to", "07:00:00", "--step", "1800"],
             ROME + ["--date", "2026-06-21", "--from", "06:00:00", "--to", "07:00:00", "--step", "1800"]),
            (["--lat-from", "40", "--lat-to", "42", "--lat-step", "1", "--lon", "12.48", "--tz", "Europe/Rome",
              "--date-from", "2026-06-20", "--date-to", "2026-06-21", "--time", "12:00:00"],
             ROME[:2] + ["--lat-from", "40", "--lat-to", "42", "--lat-step", "1"] + ROME[4:] +
             ["--date-from", "2026-06-20", "--date-to", "2026-06-21", "--time", "12:00:00"]),
        ]
        for table, precise in cases:
            with self.subTest(precise):
                want = ok(self, table + ["--format", "csv"]).stdout.decode("utf-8").split("\r\n")
                got = ok(self, precise + ["--format", "csv"]).stdout.decode("utf-8").split("\r\n")
                self.assertEqual((got[0], len(got)), (want[0], len(want)))
                want = ok(self, table).stdout.decode("utf-8").splitlines()
                got = ok(self, precise).stdout.decode("utf-8").splitlines()
                self.assertEqual(len(got), len(want))
                if want[0].startswith("Data"):
                    self.assertEqual(got[0], want[0])
                want = json.loads(ok(self, table + ["--format", "json"]).stdout)
                got = json.loads(ok(self, precise + ["--format", "json"]).stdout)
                # The same members, but for the input that names the model.
                model = {"lon": "12.48", "tz": "Europe/Rome", "model": "ephemeris", "horizon": "almanac"}
                self.assertEqual(got.pop("input"), dict(want.pop("input", {}), date="2026-06-21", **model)
                                 if "day" in got else model)
                self.assertEqual(list(got), list(want))
                for key in want:
                    items = got[key] if isinstance(got[key], list) else [got[key]]
                    wanted = want[key] if isinstance(want[key], list) else [want[key]]
                    self.assertEqual([list(item) for item in items], [list(item) for item in wanted])
                    self.assertEqual([list(item["values"]) for item in items], [list(item["values"]) for item in wanted])

    def test_each_value_is_the_number_its_caption_shows(self):
        places = [
            ROME,
            ["--model", "ephemeris", "--lat", "-33.87", "--lon", "151.21", "--tz", "Australia/Sydney"],
            ["--model", "ephemeris", "--lat", "64.15", "--lon", "-21.94", "--tz", "Atlantic/Reykjavik"],
            ["--model", "ephemeris", "--lat", "19.43", "--lon", "-99.13", "--tz", "America/Mexico_City",
             "--horizon", "geometric"],
        ]
        for place in places:
            for date in ["2026-01-15", "2026-06-21"]:
                with self.subTest(place=place, date=date):
                    doc = json_of(self, place + ["--date", date, "--from", "00:00:00", "--to", "23:59:59", "--step",
                                                 "3181"])
                    check_values(self, {k: doc["day"][k] for k in DAY_KEYS}, doc["day"]["values"])
                    for moment in doc["times"]:
                        check_values(self, {k: moment[k] for k in TIME_KEYS}, moment["values"])

    def test_the_zones_mean_time_is_the_clock_less_summer_time(self):
        # Rome keeps CET, 15 degrees east; 12.48 E is 2.52 degrees, 10 min
        # 4.8 s of time, west of its meridian.
        cases = [
            # (date, clock time, zone mean time)
            ("2026-01-15", "12:00:00", "12:00:00"),
            ("2026-07-15", "12:00:00", "11:00:00"),
            ("2026-07-15", "0:30:00", "23:30:00"),  # still the evening before in the zone's mean time
        ]
        for date, clock, zone_mean in cases:
            with self.subTest(date=date, clock=clock):
                moment = json_of(self, ROME + ["--date", date, "--time", clock])["times"][0]
                self.assertEqual(moment["time"], clock)
                self.assertEqual(moment["zone_mean"], zone_mean)
                mean = moment["values"]["local_mean"] - moment["values"]["zone_mean"]
                self.assertAlmostEqual(mean % 24 - 24, -(10 * 60 + 4.8) / 3600, delta=1e-9)

    def test_a_zone_far_from_the_longitude_reckons_the_difference_the_short_way_round(self):
        cases = [
            # (longitude, zone, longitude difference, its correction)
            ("-157.4", "Pacific/Kiritimati", "-7.4", "-29:36"),  # +14: 210 E is 150 W
            ("-171.8", "Pacific/Apia", "-6.8", "-27:12"),  # +13
            ("12.48", "Europe/Rome", "-2.52", "-10:04"),
        ]
        for lon, zone, diff, correction in cases:
            with self.subTest(zone=zone):
                doc = json_of(self, ["--model", "ephemeris", "--lat", "0", "--lon", lon, "--tz", zone, "--date",
                                     "2026-03-20"])
                self.assertEqual(doc["input"]["lon_diff"], diff)
                self.assertEqual(doc["day"]["longitude_correction"], correction)
                self.assertAlmostEqual(doc["day"]["values"]["longitude_correction"], 4 * float(diff), delta=1e-9)

    def test_the_geometric_horizon_rises_later_and_sets_earlier(self):
        def day(horizon):
            return json_of(self, ROME + ["--date", "2026-03-20", "--horizon", horizon])
        almanac, geometric = day("almanac"), day("geometric")
        self.assertEqual(geometric["input"]["horizon"], "geometric")
        rise = (geometric["day"]["values"]["sunrise"] - almanac["day"]["values"]["sunrise"]) * 60
        set_ = (almanac["day"]["values"]["sunset"] - geometric["day"]["values"]["sunset"]) * 60
        # 50' of altitude at 41.9 degrees near the equinox: some 4.5 minutes.
        for minutes in (rise, set_):
            self.assertGreater(minutes, 4)
            self.assertLess(minutes, 5)
        self.assertEqual(geometric["day"]["transit"], almanac["day"]["transit"])


class LeapDay(unittest.TestCase):
    def test_the_twenty_ninth_of_february_is_a_day_like_the_others(self):
        rows, err = csv_rows(self, ROME + ["--date-from", "2028-02-28", "--date-to", "2028-03-01"])
        self.assertEqual(err, "")
        self.assertEqual([(row["date"], row["day"]) for row in rows],
                         [("2028-02-28", "28-FEB"), ("2028-02-29", "29-FEB"), ("2028-03-01", "01-MAR")])
        declinations = [json_of(self, ROME + ["--date", row["date"]])["day"]["values"]["declination"] for row in rows]
        self.assertEqual(declinations, sorted(declinations))
        doc = json_of(self, ROME + ["--date", "2028-02-29", "--time", "12:00:00"])
        self.assertEqual((doc["input"]["day"], doc["input"]["date"]), ("29-FEB", "2028-02-29"))
        # The table model has no such day.
        table = run(["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--date", "2028-02-29"])
        self.assertEqual((table.returncode, table.stdout), (2, b""))
        rows, err = csv_rows(self, ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome",
                                    "--date-from", "2028-02-28", "--date-to", "2028-03-01"])
        self.assertEqual(len(rows), 2)
        self.assertIn("29 febbraio", err)


class SummerTime(unittest.TestCase):
    def test_a_range_leaves_out_the_clock_times_that_are_skipped_or_repeated(self):
        cases = [
            # (date, clock times of the rows, zone mean times, skipped, repeated)
            ("2026-03-29", ["01:00:00", "01:30:00", "03:00:00", "03:30:00", "04:00:00"],
             ["01:00:00", "01:30:00", "02:00:00", "02:30:00", "03:00:00"], 2, 0),
            ("2026-10-25", ["01:00:00", "01:30:00", "03:00:00", "03:30:00", "04:00:00"],
             ["00:00:00", "00:30:00", "03:00:00", "03:30:00", "04:00:00"], 0, 2),
            ("2026-06-21", ["01:00:00", "01:30:00", "02:00:00", "02:30:00", "03:00:00", "03:30:00", "04:00:00"],
             ["00:00:00", "00:30:00", "01:00:00", "01:30:00", "02:00:00", "02:30:00", "03:00:00"], 0, 0),
        ]
        for date, clocks, zone_means, skipped, repeated in cases:
            with self.subTest(date=date):
                rows, err = csv_rows(self, ROME + ["--date", date, "--from", "01:00:00", "--to", "04:00:00",
                                                   "--step", "1800"])
                self.assertEqual([row["time"] for row in rows], clocks)
                self.assertEqual([row["zone_mean"] for row in rows], zone_means)
                self.assertEqual(err, SUMMER_NOTE % (skipped, repeated) if skipped + repeated else "")

    def test_one_clock_time_over_a_range_of_dates_has_no_row_on_the_day_that_skips_it(self):
        rows, err = csv_rows(self, ROME + ["--date-from", "2026-03-28", "--date-to", "2026-03-30",
                                           "--time", "02:30:00"])
        self.assertEqual([(row["date"], row["zone_mean"]) for row in rows],
                         [("2026-03-28", "02:30:00"), ("2026-03-30", "01:30:00")])
        self.assertEqual(err, SUMMER_NOTE % (1, 0))


class Zones(unittest.TestCase):
    # Three zones that moved across the date line, each skipping a whole
    # date: (arguments, the date skipped, the dates around it).
    SKIPPED = [
        (["--tz", "Pacific/Apia", "--lat", "-13.83", "--lon", "-171.76"], "2011-12-30", "2011-12-29", "2011-12-31"),
        (["--tz", "Pacific/Kiritimati", "--lat", "1.87", "--lon", "-157.4"], "1994-12-31", "1994-12-30",
         "1995-01-01"),
        (["--tz", "Pacific/Kwajalein", "--lat", "9.2", "--lon", "167.7"], "1993-08-21", "1993-08-20", "1993-08-22"),
    ]

    def test_a_date_the_zone_skipped_is_refused_alone_and_has_no_rows_in_a_range(self):
        for place, skipped, before, after in self.SKIPPED:
            zone = place[1]
            with self.subTest(zone=zone):
                for times in ([], ["--time", "12:00:00"], ["--from", "06:00:00", "--to", "07:00:00",
                                                           "--step", "3600"]):
                    assert_refused(self, run(["--model", "ephemeris"] + place + ["--date", skipped] + times),
                                   ["--date", skipped, zone, "non esiste", "giorno intero"])
                rows, err = csv_rows(self, ["--model", "ephemeris"] + place + ["--date-from", before, "--date-to",
                                                                                after, "--time", "12:00:00"])
                self.assertEqual([row["date"] for row in rows], [before, after])
                self.assertEqual(err, "velmira-cli: nota: i giorni che gli orologi del fuso «%s» saltano interi "
                                      "non hanno righe (%s)\n" % (zone, skipped))
                # The table model takes the date as the day of its list, and
                # the zone's standard meridian on it.
                assert_refused(self, run(place + ["--date", skipped]), ["--date", skipped, zone])
                self.assertEqual(len(csv_rows(self, place + ["--date-from", skipped, "--date-to", after])[0]), 2)

    def test_the_standard_time_is_the_one_the_database_states(self):
        cases = [
            # (zone, longitude, date, lon_diff, transit caption, zone mean time at 12:00 on the clocks)
            # Namibia keeps +2 all year since 2017.
            ("Africa/Windhoek", "17.08", "2030-07-01", "-12.92", "12:55:35", "12:00:00"),
            # Moscow time was the standard time of Soviet Moldova, its summer time one more hour.
            ("Europe/Chisinau", "28.86", "1970-01-15", "-16.14", "13:13:56", "12:00:00"),
            ("Europe/Chisinau", "28.86", "1985-07-15", "-16.14", None, "11:00:00"),
            # Tell City, Indiana, on Central time from April 2006, with its summer time.
            ("America/Indiana/Tell_City", "-86.76", "2006-07-15", "3.24", None, "11:00:00"),
            # Dublin and Casablanca: the lower offset is the standard time.
            ("Europe/Dublin", "-6.26", "2026-01-15", "-6.26", None, "12:00:00"),
            ("Europe/Dublin", "-6.26", "2026-07-15", "-6.26", None, "11:00:00"),
            ("Africa/Casablanca", "-7.59", "2026-07-15", "-7.59", None, "11:00:00"),
            # Apia after the skip: +13, with summer time in the southern summer.
            ("Pacific/Apia", "-171.76", "2012-01-15", "-6.76", None, "11:00:00"),
        ]
        for zone, lon, date, lon_diff, transit, zone_mean in cases:
            with self.subTest(zone=zone, date=date):
                doc = json_of(self, ["--model", "ephemeris", "--lat", "0", "--lon", lon, "--tz", zone,
                                     "--date", date, "--time", "12:00:00"])
                self.assertEqual(doc["input"]["lon_diff"], lon_diff)
                if transit:
                    self.assertTrue(doc["day"]["transit"].startswith(transit), doc["day"]["transit"])
                self.assertEqual(doc["times"][0]["zone_mean"], zone_mean)


class PolarDayAndNight(unittest.TestCase):
    def test_no_sunrise_no_sunset_no_hours_counted_from_them(self):
        for date in ["2026-06-21", "2026-12-21"]:
            for horizon in ["almanac", "geometric"]:
                with self.subTest(date=date, horizon=horizon):
                    doc = json_of(self, LONGYEARBYEN + ["--date", date, "--time", "12:00:00", "--horizon", horizon])
                    day, moment = doc["day"], doc["times"][0]
                    self.assertEqual((day["sunrise"], day["sunset"]), ("NON DEF.", "NON DEF."))
                    self.assertEqual((day["values"]["sunrise"], day["values"]["sunset"]), (None, None))
                    self.assertRegex(day["transit"], r"^1[12]:\d\d:\d\d$")  # the sun still crosses the meridian
                    for key in ["italian", "babylonian", "temporary"]:
                        self.assertEqual(moment[key], "NON DEFINITO")
                        self.assertIsNone(moment["values"][key])
                    check_values(self, {k: day[k] for k in DAY_KEYS}, day["values"])
                    check_values(self, {k: moment[k] for k in TIME_KEYS}, moment["values"])


def direction(values):
    """The unit vector toward the sun (east, north, up) of an altitude and an
    azimuth counted from the south, positive toward the west."""
    h, a = math.radians(values["altitude"]), math.radians(values["azimuth"])
    return (-math.cos(h) * math.sin(a), -math.cos(h) * math.cos(a), math.sin(h))


def separation(a, b):
    """The angle in degrees between the sun's directions of two rows."""
    dot = sum(x * y for x, y in zip(direction(a), direction(b)))
    return math.degrees(math.acos(max(-1.0, min(1.0, dot))))


class SunInTheSky(unittest.TestCase):
    def test_both_models_put_the_sun_in_the_same_place(self):
        # The same place and instants: zones without summer time on these
        # dates, since the table model's clock is the zone's mean time. The
        # table's declination and equation of time are a typical year's, to
        # two decimals, and stay the same all day (the real declination moves
        # by up to 0.4 degrees a day): at most 0.13 degrees apart in hour
        # angle and 0.4 in direction on these days.
        places = [
            ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome"],
            ["--lat", "-27.47", "--lon", "153.03", "--tz", "Australia/Brisbane"],
            ["--lat", "64.15", "--lon", "-21.94", "--tz", "Atlantic/Reykjavik"],
            ["--lat", "1.29", "--lon", "103.85", "--tz", "Asia/Singapore"],
        ]
        times = ["--from", "00:00:00", "--to", "23:59:59", "--step", "1800"]
        for place in places:
            for date in ["2026-01-15", "2026-03-20", "2026-11-03", "2026-12-21"]:
                with self.subTest(place=place, date=date):
                    table = json_of(self, place + ["--date", date] + times)["times"]
                    precise = json_of(self, ["--model", "ephemeris"] + place + ["--date", date] + times)["times"]
                    self.assertEqual([m["time"] for m in table], [m["time"] for m in precise])
                    for a, b in zip(table, precise):
                        hour_angles = (a["values"]["hour_angle"] - b["values"]["hour_angle"] + 180) % 360 - 180
                        self.assertLess(abs(hour_angles), 0.2, a["time"])
                        self.assertLess(separation(a["values"], b["values"]), 0.5, a["time"])

    def test_at_the_transit_the_sun_is_on_the_meridian(self):
        # At the day's transit (to the second) the hour angle is 0, the
        # altitude 90 - |lat - decl| with the day's declination, and the sun
        # due south, or due north of a place south of it.
        for lat, date in [("41.9", "2026-01-15"), ("-33.9", "2026-01-15"), ("-33.9", "2026-07-15"), ("10", "2026-06-01")]:
            with self.subTest(lat=lat, date=date):
                place = ["--model", "ephemeris", "--lat", lat, "--lon", "151.21", "--tz", "Australia/Brisbane",
                         "--date", date]
                day = json_of(self, place)["day"]
                values = json_of(self, place + ["--time", day["transit"]])["times"][0]["values"]
                declination = day["values"]["declination"]
                self.assertLess(abs(values["hour_angle"]), 0.01)
                self.assertAlmostEqual(values["altitude"], 90 - abs(float(lat) - declination), delta=0.01)
                south = declination < float(lat)
                self.assertLess(abs(values["azimuth"] - (0 if south else math.copysign(180, values["azimuth"]))), 0.05)

    def test_csv_columns_on_request(self):
        rows, _ = csv_rows(self, ROME + ["--date", "2026-06-21", "--from", "06:00:00", "--to", "18:00:00", "--step",
                                         "21600", "--sun"])
        doc = json_of(self, ROME + ["--date", "2026-06-21", "--from", "06:00:00", "--to", "18:00:00", "--step",
                                    "21600"])
        self.assertEqual(list(rows[0])[-3:], SUN_KEYS)
        for row, moment in zip(rows, doc["times"]):
            self.assertEqual([row[k] for k in SUN_KEYS], ["%.6f" % moment["values"][k] for k in SUN_KEYS])


class Refusals(unittest.TestCase):
    def test_each_is_one_line_on_stderr_status_2_and_nothing_on_stdout(self):
        date = ["--date", "2026-06-21"]
        cases = [
            # (args, words the message must contain)
            (ROME + ["--day", "21-GIU"], ["--day", "--date"]),
            (["--model", "ephemeris", "--lat", "41.9", "--lon-diff", "0"] + date, ["--lon-diff", "--lon", "--tz"]),
            (["--model", "ephemeris", "--lat", "41.9", "--lon-diff-from", "0", "--lon-diff-to", "1",
              "--lon-diff-step", "1"] + date, ["--lon-diff-from", "--tz"]),
            (ROME + ["--lon-diff", "0"] + date, ["--lon-diff"]),
            (["--lat", "41.9", "--lon-diff", "0", "--horizon", "geometric"] + date, ["--horizon", "ephemeris"]),
            (["--model", "table", "--lat", "41.9", "--lon-diff", "0", "--horizon", "almanac"] + date, ["--horizon"]),
            (["--model", "effemeridi", "--lat", "41.9", "--lon-diff", "0"] + date, ["--model", "effemeridi"]),
            (ROME + ["--horizon", "civil"] + date, ["--horizon", "civil"]),
            (["--model", "ephemeris", "--lat", "41.9", "--lon", "12.48"] + date, ["--tz"]),
            (["--model", "ephemeris", "--lat", "41.9", "--tz", "Europe/Rome"] + date, ["--lon"]),
            (ROME + ["--date", "2026-03-29", "--time", "02:30:00"], ["--time", "02:30:00", "non esiste", "legale"]),
            (ROME + ["--date", "2026-10-25", "--time", "2:30:00"], ["--time", "2:30:00", "due volte", "solare"]),
            (["--model", "ephemeris", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Roma"] + date,
             ["--tz", "Europe/Roma"]),
            (["--model", "ephemeris", "--lat", "91", "--lon", "12.48", "--tz", "Europe/Rome"] + date,
             ["--lat", "91", "-90..90"]),
            (["--model", "ephemeris", "--lat-from", "-90.5", "--lat-to", "0", "--lat-step", "1", "--lon", "12.48",
              "--tz", "Europe/Rome"] + date, ["--lat-from", "-90.5"]),
            (["--model", "ephemeris", "--lat", "45N", "--lon", "12.48", "--tz", "Europe/Rome"] + date,
             ["--lat", "45N"]),
            (["--model", "ephemeris", "--lat", "41.9", "--lon", "180.5", "--tz", "Europe/Rome"] + date,
             ["--lon", "180.5", "-180..180"]),
            (ROME + ["--date", "0000-06-21"], ["--date", "0000-06-21"]),
            (ROME + ["--date", "2027-02-29"], ["--date", "2027-02-29", "28"]),
        ]
        for args, words in cases:
            with self.subTest(args=args):
                assert_refused(self, run(args), words)


class Help(unittest.TestCase):
    def test_help_names_the_model_and_the_horizon(self):
        out = run(["--help"]).stdout.decode("utf-8")
        for option in ["--model", "--horizon"]:
            self.assertRegex(out, r"(?m)^  " + option + r"\b")
        for word in ["ephemeris", "almanac", "geometric"]:
            self.assertIn(word, out)


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
