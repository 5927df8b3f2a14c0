#!/usr/bin/env python3
"""Runs the built velmira-cli with tables of arguments and checks exactly what
it prints and how it ends.  Usage: cli_program_test.py PATH_TO_VELMIRA_CLI VERSION"""

import csv
import io
import json
import os
import re
import resource
import subprocess
import sys
import unittest

from cli_support import DAY_KEYS, SUN_KEYS, TIME_KEYS, assert_refused

PROGRAM = ""
VERSION = ""

CSV_HEADER = ["time"] + DAY_KEYS + TIME_KEYS


def run(args, **kwargs):
    return subprocess.run([PROGRAM] + args, capture_output=True, timeout=60, **kwargs)


def text_block(day, times):
    """The text layout of one moment: six day lines, a blank line, seven time lines."""
    titles_day = ["Decl. Sole", "Equaz. Tempo", "Correz. Tempo Fuso", "Ora Alba", "Ora Trans.", "Ora Tram."]
    titles_time = ["Ora SOLARE MEDIA del FUSO", "Ora SOLARE MEDIA LOCALE", "Ora SOLARE VERA LOCALE",
                   "Ora SIDERALE", "Ora ITALICA", "Ora BABILONICA", "Ora TEMPORARIA"]
    lines = [f"{t:<27}{c}" for t, c in zip(titles_day, day)]
    lines.append("")
    lines += [f"{t:<27}{c}" for t, c in zip(titles_time, times)]
    return "\n".join(lines) + "\n"


# Latitude 45, on the zone meridian, 21 June.
DAY_45 = ["+23:26", "-01:51", "-00:00", "04:19:04", "12:01:51", "19:44:37"]
NOON_45 = ["12:00:00", "12:00:00", "11:58:09", "05:58:09", "16:15:22", "07:40:55", "05:58:33 di GIORNO"]


class OneMomentAsText(unittest.TestCase):
    CASES = [
        ("worked example",
         ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
         text_block(DAY_45, NOON_45)),
        ("southern winter: mirrored sunrise and sunset, same day captions",
         ["--lat", "-45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
         text_block(["+23:26", "-01:51", "-00:00", "07:44:37", "12:01:51", "16:19:04"],
                    ["12:00:00", "12:00:00", "11:58:09", "05:58:09",
                     "19:40:55", "04:15:22", "05:57:24 di GIORNO"])),
        ("polar day",
         ["--lat", "70", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
         text_block(["+23:26", "-01:51", "-00:00", "NON DEF.", "NON DEF.", "NON DEF."],
                    ["12:00:00", "12:00:00", "11:58:09", "05:58:09",
                     "NON DEFINITO", "NON DEFINITO", "NON DEFINITO"])),
        ("--date gives its label; texts read as the boxes read them",
         ["--lat", "45N", "--lon-diff", " 0 gradi", "--date", "2026-06-21", "--time", "12:00:00"],
         text_block(DAY_45, NOON_45)),
        ("a seven-character clock text and a place west of its meridian just after midnight",
         ["--lat", "45", "--lon-diff", "-5", "--day", "21-GIU", "--time", "0:10:00"],
         text_block(["+23:26", "-01:51", "-20:00", "04:39:04", "12:21:51", "20:04:37"],
                    ["00:10:00", "23:50:00", "23:48:09", "17:48:09",
                     "04:05:22", "19:30:55", "05:43:24 di NOTTE"])),
        ("a longitude difference of 2^29 degrees and more: all the digits of the correction",
         ["--lat", "45", "--lon-diff", "600000000", "--day", "21-GIU", "--time", "12:00:00"],
         text_block(["+23:26", "-01:51", "+2400000000:00", "12:19:04", "20:01:51", "03:44:37"],
                    ["12:00:00", "04:00:00", "03:58:09", "21:58:09",
                     "39999968:15:22", "39999983:40:55", "55982458:08:27 di NOTTE"])),
        ("any one-character separator, as the window's clock reading",
         ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "9.04.05", "--format", "text"],
         None),  # checked below: the echo is 09:04:05
    ]

    def test_cases(self):
        for name, args, expected in self.CASES:
            with self.subTest(name):
                r = run(args)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stderr, b"")
                out = r.stdout.decode("utf-8")
                if expected is None:
                    self.assertIn("Ora SOLARE MEDIA del FUSO  09:04:05\n", out)
                else:
                    self.assertEqual(out, expected)


class TextsReadAsTheWindowReadsThem(unittest.TestCase):
    def test_a_line_break_ends_the_number_as_in_the_window(self):
        # The boxes hand the core a line break as CR LF, and the number ends at the CR.
        four = run(["--lat", "4", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"])
        self.assertEqual(four.returncode, 0, four.stderr)
        for lat in ["4\n5", "4\r\n5", "4\u20285", "4\u20295", "4\n\n5"]:
            with self.subTest(lat=lat):
                r = run(["--lat", lat, "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"])
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stdout, four.stdout)
        r = run(["--lat", "45", "--lon-diff", "-5\n9", "--day", "21-GIU", "--time", "0:10:00", "--format", "json"])
        doc = json.loads(r.stdout.decode("utf-8"))
        self.assertEqual(doc["input"]["lon_diff"], "-5\n9")  # the text as given
        self.assertEqual(doc["day"]["longitude_correction"], "-20:00")
        # Blanks between digits are ignored, a line feed once it is CR LF is not.
        r = run(["--lat", "4 5", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"])
        self.assertEqual(r.stdout.decode("utf-8"), text_block(DAY_45, NOON_45))


class RangeAsCsv(unittest.TestCase):
    def rows(self, args):
        r = run(args + ["--format", "csv"])
        self.assertEqual(r.returncode, 0, r.stderr)
        out = r.stdout.decode("utf-8")
        self.assertTrue(out.endswith("\r\n"))
        self.assertNotIn("\n", out.replace("\r\n", ""))  # every line ends in CR LF
        rows = list(csv.reader(io.StringIO(out, newline="")))
        self.assertEqual(rows[0], CSV_HEADER)
        return rows[1:]

    def test_before_sunrise_noon_and_after_sunset_with_to_included(self):
        rows = self.rows(["--lat", "45", "--lon-diff", "0", "--date", "2026-06-21",
                          "--from", "03:00:00", "--to", "21:00:00", "--step", "32400"])
        self.assertEqual(rows, [
            ["03:00:00"] + DAY_45 + ["03:00:00", "03:00:00", "02:58:09", "20:58:09",
                                     "07:15:22", "22:40:55", "10:09:19 di NOTTE"],
            ["12:00:00"] + DAY_45 + NOON_45,
            ["21:00:00"] + DAY_45 + ["21:00:00", "21:00:00", "20:58:09", "14:58:09",
                                     "01:15:22", "16:40:55", "01:45:29 di NOTTE"],
        ])

    def test_steps_that_do_not_land_on_to_and_single_rows(self):
        cases = [
            (["--from", "12:00:00", "--to", "12:00:10", "--step", "4"], ["12:00:00", "12:00:04", "12:00:08"]),
            (["--from", "9:59:59", "--to", "10:00:01", "--step", "1"], ["09:59:59", "10:00:00", "10:00:01"]),
            (["--from", "23:59:59", "--to", "23:59:59", "--step", "60"], ["23:59:59"]),
            (["--from", "00:00:00", "--to", "23:59:59", "--step", "99999999999999999999"], ["00:00:00"]),
        ]
        for range_args, times in cases:
            with self.subTest(range_args):
                rows = self.rows(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU"] + range_args)
                self.assertEqual([row[0] for row in rows], times)
                self.assertEqual([row[7] for row in rows], times)  # the zone time echoes the clock

    def test_a_whole_day_by_the_second(self):
        rows = self.rows(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU",
                          "--from", "00:00:00", "--to", "23:59:59", "--step", "1"])
        self.assertEqual(len(rows), 86400)
        self.assertEqual(rows[43200], ["12:00:00"] + DAY_45 + NOON_45)

    def test_a_field_with_a_comma_is_quoted(self):
        r = run(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12,00,00", "--format", "csv"])
        self.assertEqual(r.returncode, 0, r.stderr)
        line = r.stdout.decode("utf-8").split("\r\n")[1]
        self.assertTrue(line.startswith('"12,00,00",+23:26,'), line)


class RangeAsText(unittest.TestCase):
    def test_day_lines_then_one_row_per_time_under_the_titles(self):
        r = run(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU",
                 "--from", "12:00:00", "--to", "21:00:00", "--step", "32400"])
        self.assertEqual(r.returncode, 0, r.stderr)
        day = text_block(DAY_45, NOON_45).split("\n\n")[0]
        self.assertEqual(r.stdout.decode("utf-8"), day + "\n\n" +
            "Ora SOLARE MEDIA del FUSO  Ora SOLARE MEDIA LOCALE  Ora SOLARE VERA LOCALE  Ora SIDERALE  "
            "Ora ITALICA  Ora BABILONICA  Ora TEMPORARIA\n"
            "12:00:00                   12:00:00                 11:58:09                05:58:09      "
            "16:15:22     07:40:55        05:58:33 di GIORNO\n"
            "21:00:00                   21:00:00                 20:58:09                14:58:09      "
            "01:15:22     16:40:55        01:45:29 di NOTTE\n")


class Json(unittest.TestCase):
    def parse(self, args):
        r = run(args + ["--format", "json"])
        self.assertEqual(r.returncode, 0, r.stderr)
        doc = json.loads(r.stdout.decode("utf-8"))
        self.assertEqual(list(doc), ["input", "day", "times"])
        self.assertEqual(list(doc["input"]), ["lat", "lon_diff", "day"])
        # Beside the captions, their numbers: "values" (checked in cli_table_test.py).
        self.assertEqual(list(doc["day"]), DAY_KEYS + ["values"])
        self.assertEqual(list(doc["day"]["values"]), DAY_KEYS)
        for entry in doc["times"]:
            self.assertEqual(list(entry), ["time"] + TIME_KEYS + ["values"])
            self.assertEqual(list(entry["values"]), TIME_KEYS + SUN_KEYS)
        return doc

    def test_worked_example_with_texts_that_need_escapes(self):
        lat = '45 "N"\\ \t\u00b0'  # the leading number is still 45
        doc = self.parse(["--lat", lat, "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"])
        self.assertEqual(doc["input"], {"lat": lat, "lon_diff": "0", "day": "21-GIU"})
        self.assertEqual([doc["day"][key] for key in DAY_KEYS], DAY_45)
        self.assertEqual([{k: v for k, v in t.items() if k != "values"} for t in doc["times"]],
                         [dict(zip(["time"] + TIME_KEYS, ["12:00:00"] + NOON_45))])

    def test_the_time_is_the_clock_text_as_given(self):
        doc = self.parse(["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "9:04:05"])
        self.assertEqual(doc["times"][0]["time"], "9:04:05")
        self.assertEqual(doc["times"][0]["zone_mean"], "09:04:05")

    def test_a_range_and_a_date(self):
        doc = self.parse(["--lat", "45", "--lon-diff", "0", "--date", "2026-12-21",
                          "--from", "12:00:00", "--to", "12:30:00", "--step", "900"])
        self.assertEqual(doc["input"]["day"], "21-DIC")
        self.assertEqual([t["time"] for t in doc["times"]], ["12:00:00", "12:15:00", "12:30:00"])
        self.assertEqual(doc["times"][0]["local_true"], "12:01:52")
        self.assertEqual(doc["times"][0]["sidereal"], "18:01:52")

    def test_now(self):
        doc = self.parse(["--lat", "41.9", "--lon-diff", "0.5", "--now"])
        self.assertRegex(doc["input"]["day"], r"^(0[1-9]|[12][0-9]|3[01])-(GEN|FEB|MAR|APR|MAG|GIU|LUG|AGO|SET|OTT|NOV|DIC)$")
        self.assertEqual(len(doc["times"]), 1)
        self.assertRegex(doc["times"][0]["time"], r"^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$")
        self.assertEqual(doc["times"][0]["zone_mean"], doc["times"][0]["time"])
        self.assertEqual(doc["day"]["longitude_correction"], "+02:00")


class HelpAndVersion(unittest.TestCase):
    def test_help_names_every_option_with_an_example(self):
        for flag in ["--help", "-h"]:
            with self.subTest(flag):
                r = run(["--lat", "45", flag, "--bogus"])
                self.assertEqual(r.returncode, 0)
                self.assertEqual(r.stderr, b"")
                out = r.stdout.decode("utf-8")
                for option in ["--lat", "--lon-diff", "--day", "--date", "--now", "--time",
                               "--from", "--to", "--step", "--format", "--sun", "--help", "--version"]:
                    self.assertRegex(out, r"(?m)^  " + re.escape(option) + r"\b")
                self.assertGreaterEqual(out.count("esempio:"), 10)
                self.assertIn("velmira-cli --lat 45 --lon-diff 0 --day 21-GIU --time 12:00:00", out)

    def test_version(self):
        r = run(["--version"])
        self.assertEqual((r.returncode, r.stdout, r.stderr), (0, f"velmira-cli {VERSION}\n".encode(), b""))


class FileSizeLimit(unittest.TestCase):
    """Output to a file under a file-size limit (ulimit -f) ends with the
    write error, not with the signal SIGXFSZ that would kill the program."""

    RANGE = ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--from", "00:00:00", "--to", "23:59:59",
             "--step", "60", "--format", "csv"]

    def test_a_write_beyond_the_limit_is_reported(self):
        for limit in (0, 1024):
            with self.subTest(limit=limit), open(os.devnull, "rb") as nothing:
                out_path = "%s/velmira-cli-fsize-%d-%d.csv" % (os.environ.get("TMPDIR", "/tmp"), os.getpid(), limit)
                try:
                    with open(out_path, "wb") as out:
                        r = subprocess.run(
                            [PROGRAM] + self.RANGE, stdin=nothing, stdout=out, stderr=subprocess.PIPE, timeout=60,
                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)))
                    self.assertEqual(r.returncode, 1, "status %d, stderr %r" % (r.returncode, r.stderr))
                    self.assertRegex(r.stderr.decode("utf-8"), r"^velmira-cli: [^\n]+\n$")
                    self.assertLessEqual(os.path.getsize(out_path), limit)
                finally:
                    os.remove(out_path)


class Refusals(unittest.TestCase):
    GOOD = ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"]

    def with_(self, option, value):
        """GOOD with the value of `option` replaced."""
        args = list(self.GOOD)
        args[args.index(option) + 1] = value
        return args

    def without(self, *options):
        args = list(self.GOOD)
        for option in options:
            at = args.index(option)
            del args[at:at + 2]
        return args

    def cases(self):
        base = self.without("--time")
        day_free = self.without("--day")
        return [
            # (args, status, words the message must contain)
            (self.GOOD + ["--bogus"], 2, ["--bogus"]),
            (self.GOOD + ["21-GIU"], 2, ["21-GIU"]),
            (self.without("--lat"), 2, ["--lat"]),
            (self.without("--lon-diff"), 2, ["--lon-diff"]),
            (self.without("--day"), 2, ["--day", "--date", "--now"]),
            (self.GOOD + ["--now"], 2, ["--now"]),
            (self.GOOD + ["--date", "2026-06-21"], 2, ["--date"]),
            (self.GOOD + ["--lat", "46"], 2, ["--lat"]),
            (self.GOOD + ["--format"], 2, ["--format"]),
            (self.with_("--day", "21-giu"), 2, ["21-giu"]),
            (self.with_("--day", "21-GIU "), 2, ["21-GIU "]),
            (self.with_("--day", "29-FEB"), 2, ["28-FEB", "01-MAR"]),
            (day_free + ["--date", "2028-02-29"], 2, ["28-FEB", "01-MAR"]),
            (day_free + ["--date", "2026-02-29"], 2, ["2026-02-29", "28"]),
            (day_free + ["--date", "2026-04-31"], 2, ["2026-04-31", "30"]),
            (day_free + ["--date", "2026-13-01"], 2, ["2026-13-01"]),
            (day_free + ["--date", "2026-00-10"], 2, ["2026-00-10"]),
            (day_free + ["--date", "2026-6-21"], 2, ["2026-6-21"]),
            (day_free + ["--date", "21-06-2026"], 2, ["21-06-2026"]),
            (self.with_("--time", ""), 2, ["--time"]),
            (self.with_("--time", "12:00"), 2, ["12:00"]),
            (self.with_("--time", "24:00:00"), 2, ["24:00:00"]),
            (self.with_("--time", "12:60:00"), 2, ["12:60:00"]),
            (self.with_("--time", "12:00:60"), 2, ["12:00:60"]),
            (self.with_("--time", "12:00:00 PM"), 2, ["12:00:00 PM"]),
            (self.with_("--time", "1a:00:00"), 2, ["1a:00:00"]),
            (self.with_("--time", "12\n00\n00"), 2, ["--time"]),
            (base + ["--from", "4:00", "--to", "05:00:00", "--step", "60"], 2, ["--from", "4:00"]),
            (base + ["--from", "04:00:00", "--to", "24:00:00", "--step", "60"], 2, ["--to", "24:00:00"]),
            (base + ["--from", "04.00.00", "--to", "05:00:00", "--step", "60"], 2, ["--from"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", "0"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", "000"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", "-60"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", "+60"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", "1.5"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00", "--step", ""], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--to", "05:00:00"], 2, ["--step"]),
            (base + ["--from", "04:00:00", "--step", "60"], 2, ["--to"]),
            (base + ["--from", "23:00:00", "--to", "01:00:00", "--step", "60"], 2, ["mezzanotte"]),
            (self.GOOD + ["--from", "04:00:00", "--to", "05:00:00", "--step", "60"], 2, ["--time", "--from"]),
            (self.GOOD + ["--format", "xml"], 2, ["xml"]),
            (self.GOOD + ["--now=1"], 2, ["--now"]),
            (self.without("--lat") + ["--lat"], 2, ["--lat", "valore"]),
            (self.GOOD + ["--lat=46"], 2, ["--lat", "più volte"]),
            # Errors of the computation: numbers beyond the range of a double.
            (self.with_("--lat", "1e400"), 1, ["LAT."]),
            (self.with_("--lon-diff", "-1e400"), 1, ["LONG."]),
            # A press without sunrise passes; the tick's zone times are too large to show.
            (["--lat", "70", "--lon-diff", "1e18", "--day", "21-GIU", "--time", "12:00:00"], 1, ["DIF. LONG."]),
        ]

    def test_each_is_one_line_on_stderr_and_nothing_on_stdout(self):
        for args, status, words in self.cases():
            with self.subTest(args=args):
                assert_refused(self, run(args), words, status)

    def test_a_long_value_is_shown_cut_short(self):
        cases = [
            ("x" * 100000, "«" + "x" * 40 + "…»"),
            ("é" * 41, "«" + "é" * 40 + "…»"),         # characters, not bytes
            ("é" * 40, "«" + "é" * 40 + "»"),          # 40 characters are shown whole
            ("\n" * 50, "«" + "\\x0A" * 40 + "…»"),  # a control character counts as one
        ]
        for value, shown in cases:
            with self.subTest(value=value[:3], length=len(value)):
                r = run(self.with_("--day", value))
                assert_refused(self, r, [shown])
                self.assertLess(len(r.stderr.decode("utf-8")), 300)

    def test_lat_that_is_not_utf8(self):
        r = subprocess.run([PROGRAM.encode(), b"--lat", b"45\xff", b"--lon-diff", b"0", b"--day", b"21-GIU",
                            b"--time", b"12:00:00", b"--format", b"json"], capture_output=True, timeout=60)
        self.assertEqual((r.returncode, r.stdout), (2, b""))
        self.assertIn(b"--lat", r.stderr)

    def test_output_that_cannot_be_written(self):
        # A full disk, and a standard output closed before the program starts:
        # the reason is given in Italian.
        cases = [
            ("a full disk", lambda: os.dup2(os.open("/dev/full", os.O_WRONLY), 1), "spazio esaurito sul disco"),
            ("a closed standard output", lambda: os.close(1), "il file non è aperto"),
        ]
        for name, prepare, reason in cases:
            with self.subTest(name):
                r = subprocess.run([PROGRAM] + self.GOOD, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   preexec_fn=prepare, timeout=60)
                self.assertEqual(r.returncode, 1)
                err = r.stderr.decode("utf-8")
                self.assertRegex(err, r"^velmira-cli: [^\n]+\n$")
                self.assertIn("standard output: " + reason + "\n", err)


if __name__ == "__main__":
    PROGRAM, VERSION = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
