#!/usr/bin/env python3
"""The standard offset of every zone of zone1970.tab, on the 15th of every
month from 1900 to 2100, against the one the database's source states: the
STDOFF of the zone's line in force, read from /usr/share/zoneinfo/tzdata.zi
by the small reader below, not by the program's own.

Months within three days of a change of a zone's STDOFF are left out, and
so are the months where the line's rules save a negative amount within a
year (Dublin, Casablanca, El Aaiun, Windhoek 1994-2017, Prague's winter of
1946): there the lower offset is standard time, so the program's standard
offset is STDOFF or that lower one, and the summer time is never negative.

    zone_source_test.py PATH_TO_ZONE_PROBE [ZONEINFO_DIR]
"""
import calendar
import datetime as dt
import os
import subprocess
import sys
import unittest

FIRST, LAST = 1900, 2100
NEAR = dt.timedelta(days=3)


def seconds(text):
    """[-]h[:mm[:ss]] in seconds."""
    sign = -1 if text.startswith("-") else 1
    parts = [int(float(p)) for p in text.lstrip("-").split(":")] + [0, 0]
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def month_of(word):
    word = word.lower()
    found = [i for i, m in enumerate(calendar.month_name) if i and m.lower().startswith(word)]
    assert len(found) == 1, word
    return found[0]


def weekday_of(word):
    word = word.lower()
    found = [i for i, d in enumerate(calendar.day_name) if d.lower().startswith(word)]
    assert len(found) == 1, word
    return found[0]


def day_of(year, month, on):
    """The date of an ON field: 15, lastSu, Su>=8, Su<=25."""
    if on.startswith("last"):
        wd = weekday_of(on[4:])
        last = dt.date(year, month, calendar.monthrange(year, month)[1])
        return last - dt.timedelta(days=(last.weekday() - wd) % 7)
    for op in (">=", "<="):
        if op in on:
            wd, n = on.split(op)
            base = dt.date(year, month, 1) + dt.timedelta(days=int(n) - 1)
            delta = (weekday_of(wd) - base.weekday()) % 7
            return base + dt.timedelta(days=delta) if op == ">=" else base - dt.timedelta(days=(7 - delta) % 7)
    return dt.date(year, month, int(on))


def until_of(fields):
    """The local date and time that ends a line, to the minute (its clock
    suffix left aside: the months near a change are not compared)."""
    if not fields:
        return None
    year = int(fields[0])
    month = month_of(fields[1]) if len(fields) > 1 else 1
    date = day_of(year, month, fields[2]) if len(fields) > 2 else dt.date(year, month, 1)
    time = seconds(fields[3].rstrip("wsugz")) if len(fields) > 3 else 0
    return dt.datetime.combine(date, dt.time()) + dt.timedelta(seconds=time)


def read_source(path):
    """Zones as lists of (stdoff, rules, until), links, and each rule set's
    negative savings as (from year, to year)."""
    zones, links, negative = {}, {}, {}
    current = None
    with open(path, encoding="utf-8") as source:
        for line in source:
            f = line.split("#")[0].split()
            if not f:
                continue
            if current is not None:
                stdoff, rules, _, *until = f
                current.append((seconds(stdoff), rules, until_of(until)))
                if not until:
                    current = None
                continue
            if f[0] == "Z":
                current = zones.setdefault(f[1], [])
                stdoff, rules, _, *until = f[2:]
                current.append((seconds(stdoff), rules, until_of(until)))
                if not until:
                    current = None
            elif f[0] == "L":
                links[f[2]] = f[1]
            elif f[0] == "R" and f[8].startswith("-") and seconds(f[8]) < 0:
                first = int(f[2])
                last = {"o": first, "ma": 9999}.get(f[3], None)
                negative.setdefault(f[1], []).append((first, last if last is not None else int(f[3])))
    return zones, links, negative


def zone1970(folder):
    with open(os.path.join(folder, "zone1970.tab"), encoding="utf-8") as table:
        return [l.split("\t")[2].strip() for l in table if l.strip() and not l.startswith("#")]


class Expected:
    """What the source says of one zone on a date: its STDOFF, or None when
    the date is near a change of it, and whether negative savings are near."""

    def __init__(self, lines, negative):
        self.lines = lines
        self.negative = negative
        self.changes = [until for (off, _, until), (after, _, _) in zip(lines, lines[1:]) if off != after]

    def at(self, when):
        if any(abs(when - c) < NEAR for c in self.changes):
            return None, False
        for stdoff, rules, until in self.lines:
            if until is None or when < until:
                break
        year = when.year
        saves_below = rules not in ("-",) and rules[0] in "-0123456789" and seconds(rules) < 0
        saves_below = saves_below or any(a <= year + 1 and b >= year - 1 for a, b in self.negative.get(rules, []))
        return stdoff, saves_below


class ZoneSourceTest(unittest.TestCase):
    def test_the_standard_offset_is_the_one_the_source_states(self):
        zones, links, negative = read_source(os.path.join(FOLDER, "tzdata.zi"))
        names = zone1970(FOLDER)
        queries = "".join(f"M {name} {FIRST} {LAST}\n" for name in names)
        out = subprocess.run([PROBE], input=queries, capture_output=True, text=True, check=True).stdout.splitlines()
        self.assertEqual(len(out), len(names))
        compared = aside = 0
        wrong = {}  # zone -> [(date, got, want)]
        for name, line in zip(names, out):
            target = name
            while target not in zones:
                target = links[target]
            expected = Expected(zones[target], negative)
            got = line.split()
            self.assertEqual(len(got), (LAST - FIRST + 1) * 12, name)
            for i, reading in enumerate(got):
                when = dt.datetime(FIRST + i // 12, i % 12 + 1, 15, 12)
                want, below = expected.at(when)
                if want is None:
                    continue
                if reading == "x":
                    wrong.setdefault(name, []).append((when.date(), reading, want))
                    continue
                standard, summer = reading.split(",")
                standard, summer = int(standard), 0 if summer == "?" else int(summer)
                if below:
                    aside += 1
                    ok = standard in (want, want - 3600) and summer >= 0
                else:
                    compared += 1
                    ok = standard == want
                if not ok:
                    wrong.setdefault(name, []).append((when.date(), reading, want))
        # The first and last month of each run of wrong months, zone by zone.
        runs = []
        for name, cases in sorted(wrong.items()):
            first = previous = cases[0]
            for case in cases[1:] + [None]:
                if case is None or (case[0] - previous[0]).days > 31:
                    runs.append(f"{name} {first[0]}..{previous[0]}: {previous[1]} (source {previous[2]})")
                    first = case
                previous = case or previous
        print(f"{len(names)} zones, {compared} months compared, {aside} beside negative savings; "
              f"{len(wrong)} zones and {len(runs)} periods differ")
        self.maxDiff = None
        self.assertEqual(runs[:30], [], f"{len(wrong)} zones, {len(runs)} periods differ")

    def test_without_the_source_the_zone_files_alone_decide(self):
        # The source hidden from the probe alone, in a mount namespace of its own.
        source = os.path.join(FOLDER, "tzdata.zi")
        hidden = ["unshare", "--mount", "sh", "-c", 'mount --bind /dev/null "$0" && exec "$1"', source, PROBE]
        queries = "".join(f"M {name} 2026 2030\n" for name in ("Europe/Rome", "America/New_York", "Europe/Dublin",
                                                                 "Africa/Windhoek"))
        try:
            without = subprocess.run(hidden, input=queries, capture_output=True, text=True)
        except FileNotFoundError:
            self.skipTest("no unshare")
        if without.returncode != 0:
            self.skipTest("no mount namespace here: " + without.stderr.strip())
        with_source = subprocess.run([PROBE], input=queries, capture_output=True, text=True, check=True).stdout
        rome, new_york, dublin, windhoek = zip(with_source.splitlines(), without.stdout.splitlines())
        # Where a zone file tells its standard time from its summer time, the
        # two agree, Dublin's lower offset included.
        for zone in (rome, new_york, dublin):
            self.assertEqual(zone[0], zone[1])
        # Windhoek's last change (2017) went from WAT, flagged as a summer
        # time below CAT, to CAT for good: the zone file alone keeps WAT as
        # the standard time, the source says CAT.
        self.assertEqual(set(windhoek[0].split()), {"7200,0"})
        self.assertEqual(set(windhoek[1].split()), {"3600,3600"})


if __name__ == "__main__":
    PROBE = sys.argv[1]
    FOLDER = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/zoneinfo"
    unittest.main(argv=[sys.argv[0]], verbosity=2)
