#!/usr/bin/env python3
"""The one grammar of the command lines, through each program that reads one:
the same cases for velmira-cli, velmira-cli dial and the window velmira.

    grammar_test.py PATH_TO_VELMIRA_CLI [PATH_TO_VELMIRA]

Each command is described by a line that runs, one option of it with a good
value, a name it does not know and what says that a line was accepted (for
the window, which needs a display to run, --help after the arguments: help
ends the reading, so everything before it was read and taken). The window is
run without any display: whatever it refuses, it refuses before Qt starts.
"""
import os
import subprocess
import sys
import tempfile
import unittest

CLI = ""
WINDOW = ""


class Command:
    def __init__(self, name, prefix, good, option, value, other_value, unknown, runs):
        self.name, self.prefix, self.good = name, prefix, good
        self.option, self.value, self.other_value, self.unknown = option, value, other_value, unknown
        self.runs = runs  # whether a good line runs here (else it is shown accepted through --help)

    def run(self, args):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        # Were the window to start, it would fail at once rather than wait.
        env["QT_QPA_PLATFORM"] = "xcb"
        with tempfile.TemporaryDirectory() as config:
            env["XDG_CONFIG_HOME"] = config
            return subprocess.run(self.prefix + args, capture_output=True, timeout=60, env=env)

    def program(self):
        return os.path.basename(self.prefix[0])


def commands():
    found = [
        Command("velmira-cli", [CLI], ["--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
                "--lat", "45", "46", "--bogus", True),
        # --now is an option of the tables, unknown to the dial.
        Command("velmira-cli dial", [CLI, "dial"], ["--lon-diff", "0", "--lines", "true", "--format", "csv"],
                "--lat", "45", "10", "--now", True),
    ]
    if WINDOW:
        found.append(Command("velmira", [WINDOW], [], "--model", "ephemeris", "table", "--foo", False))
    return found


class OneGrammar(unittest.TestCase):
    def accepted(self, command, args):
        """The line is taken: it runs, or (the window) its help follows it."""
        r = command.run(args if command.runs else args + ["--help"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, b"")
        return r.stdout

    def refused(self, command, args, *words):
        r = command.run(args)
        self.assertEqual(r.returncode, 2, (r.stdout[:200], r.stderr))
        self.assertEqual(r.stdout, b"")
        err = r.stderr.decode("utf-8")
        lines = err.split("\n")
        self.assertEqual((len(lines), lines[-1]), (2, ""), err)
        self.assertTrue(lines[0].startswith(command.program() + ": "), err)
        for word in words:
            self.assertIn(word, err)

    def test_every_command_reads_its_options_by_the_same_rules(self):
        for c in commands():
            o, v = c.option, c.value
            cases = [
                # (what, arguments, None when accepted, else the words of the refusal)
                ("--name=value is --name value", c.good + [o + "=" + v], None),
                ("a repeat", c.good + [o, v, o, v], ["l'opzione " + o + " è indicata più volte"]),
                ("a repeat with another value", c.good + [o, v, o, c.other_value], ["più volte"]),
                ("a repeat in both forms", c.good + [o + "=" + v, o, c.other_value], ["più volte"]),
                ("an unknown option", c.good + [o, v, c.unknown],
                 ["opzione sconosciuta: «" + c.unknown + "»", c.name + " --help"]),
                ("an unknown option with a value", c.good + [o, v, c.unknown + "=1"], ["opzione sconosciuta"]),
                ("a missing value", c.good + [o], ["manca il valore dell'opzione " + o]),
                ("an argument that is no option", c.good + [o, v, "stray"], ["argomento inatteso: «stray»"]),
                ("a value to an option without one", c.good + [o, v, "--help=1"],
                 ["l'opzione --help non prende un valore"]),
            ]
            for what, args, words in cases:
                with self.subTest(command=c.name, case=what):
                    if words is None:
                        self.assertEqual(self.accepted(c, args), self.accepted(c, c.good + [o, v]))
                    else:
                        self.refused(c, args, *words)
            for flag in ("--help", "-h"):
                with self.subTest(command=c.name, case=flag + " ends the reading"):
                    r = c.run(c.good + [o, v, flag, c.unknown, "stray"])
                    self.assertEqual((r.returncode, r.stderr), (0, b""))
                    self.assertTrue(r.stdout.startswith(b"Uso: " + c.name.encode()), r.stdout[:80])

    def test_numbers_take_one_form(self):
        """A decimal number: sign, digits, "." and digits. A whole number
        (a year, a step of seconds): digits alone, no leading zero. No
        exponent, no other base, no point at an end; ranges included."""
        tables = ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU"]
        rome = ["--lat", "41.9", "--tz", "Europe/Rome", "--date", "2026-06-21", "--time", "12:00:00"]
        dial = ["dial", "--lat", "45", "--lon-diff", "0", "--lines", "true", "--format", "csv"]
        # A style of 5 m throws every line off a plate of 400 x 300 mm, which
        # the dial refuses: a wall of 10 m takes its shadows.
        wall = dial + ["--width", "10000", "--height", "10000"]
        year = ["dial", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--model", "ephemeris",
                "--lines", "date", "--format", "csv"]
        steps = tables + ["--from", "12:00:00", "--to", "12:10:00"]
        cases = [
            # (arguments before, option, value, accepted)
            (rome, "--lon", "12.48", True),
            (rome, "--lon", "+12.48", True),
            (rome, "--lon", "1.248e1", False),
            (rome, "--lon", ".5", False),
            (rome, "--lon", "12.", False),
            (rome, "--lon", "12,48", False),
            (rome, "--lon", "0xC", False),
            (steps, "--step", "300", True),
            (steps, "--step", "99999999999999999999", True),  # a step beyond a day gives one row
            (steps, "--step", "3e2", False),
            (steps, "--step", "0300", False),
            (steps, "--step", "+300", False),
            (steps, "--step", "300.0", False),
            (steps, "--step", "0", False),
            (dial, "--style", "40", True),
            (wall, "--style", "5000", True),
            (dial, "--style", "1e2", False),
            (dial, "--style", "inf", False),
            (dial, "--style", "nan", False),
            (dial, "--style", "0", False),
            (dial, "--style", "5000.000000001", False),
            (dial, "--declination", "-180", True),
            (dial, "--declination", "-180.5", False),
            (year, "--year", "2026", True),
            (year, "--year", "1000", True),
            (year, "--year", "3000", True),
            (year, "--year", "1e3", False),
            (year, "--year", "2.026e3", False),
            (year, "--year", "02026", False),
            (year, "--year", "2026.0", False),
            (year, "--year", "+2026", False),
            (year, "--year", "999", False),
            (year, "--year", "3001", False),
        ]
        for before, option, value, ok in cases:
            with self.subTest(option=option, value=value):
                r = subprocess.run([CLI] + before + [option, value], capture_output=True, timeout=60)
                if ok:
                    self.assertEqual((r.returncode, r.stderr), (0, b""))
                else:
                    self.assertEqual((r.returncode, r.stdout), (2, b""), r.stderr)
                    self.assertIn(option + ": «" + value + "»", r.stderr.decode("utf-8"))


if __name__ == "__main__":
    CLI = sys.argv[1]
    WINDOW = sys.argv[2] if len(sys.argv) > 2 else ""
    unittest.main(argv=[sys.argv[0]], verbosity=2)
