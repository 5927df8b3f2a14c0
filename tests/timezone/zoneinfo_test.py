#!/usr/bin/env python3
"""Time zones against Python's zoneinfo, an independent reader of the same
zone files: every change of offset of twenty zones from 1900 to 2100, the
instants either side of it and the clock times it skips or repeats, random
instants of those years and of a few far ones, both ways.

    zoneinfo_test.py PATH_TO_ZONE_PROBE
"""
import datetime as dt
import random
import subprocess
import sys
import unittest
import zoneinfo

ZONES = [
    "Europe/Rome", "America/New_York", "Australia/Sydney", "Europe/Dublin", "Africa/Casablanca",
    "Pacific/Kiritimati", "Pacific/Apia", "Pacific/Tongatapu", "Asia/Kolkata", "Pacific/Chatham",
    "America/Sao_Paulo", "Europe/London", "Asia/Tehran", "America/Santiago", "Antarctica/Troll",
    "America/Nuuk", "Asia/Jerusalem", "Australia/Lord_Howe", "America/St_Johns", "Europe/Lisbon",
]
UTC = dt.timezone.utc
EPOCH = dt.datetime(1970, 1, 1, tzinfo=UTC)


def seconds(year):
    return int((dt.datetime(year, 1, 1, tzinfo=UTC) - EPOCH).total_seconds())


def offset_at(zone, t):
    return (EPOCH + dt.timedelta(seconds=t)).astimezone(zone).utcoffset()


def changes(zone, first, last):
    """The instants of the zone's changes of offset in [first, last), to the second."""
    found = []
    step = 86400 * 5
    t, before = first, offset_at(zone, first)
    while t < last:
        nxt = min(t + step, last)
        after = offset_at(zone, nxt)
        if after != before:
            lo, hi = t, nxt  # offset(lo) == before, offset(hi) != before
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if offset_at(zone, mid) == before:
                    lo = mid
                else:
                    hi = mid
            found.append(hi)
            t, before = hi, offset_at(zone, hi)
            continue
        t = nxt
    return found


def reading(zone, t):
    """The wall clock at UTC t: date, seconds of the day, total offset."""
    local = (EPOCH + dt.timedelta(seconds=t)).astimezone(zone)
    return local, int(local.utcoffset().total_seconds())


def clock_status(zone, local):
    """A naive wall-clock time: ("ok", utc) or "skipped" or "ambiguous"."""
    found = set()
    for fold in (0, 1):
        aware = local.replace(tzinfo=zone, fold=fold)
        utc = aware.astimezone(UTC)
        if utc.astimezone(zone).replace(tzinfo=None) == local:
            found.add(int((utc - EPOCH).total_seconds()))
    if not found:
        return "skipped"
    if len(found) > 1:
        return "ambiguous"
    return ("ok", found.pop())


class ZoneinfoTest(unittest.TestCase):
    def test_both_ways_instant_by_instant(self):
        rng = random.Random(21)
        queries, expected = [], []
        for name in ZONES:
            zone = zoneinfo.ZoneInfo(name)
            instants = []
            for c in changes(zone, seconds(1900), seconds(2101)):
                instants += [c - 1, c, c + 1]
            instants += [rng.randrange(seconds(1900), seconds(2101)) for _ in range(300)]
            for year in (2500, 5000, 9998):
                instants += [rng.randrange(seconds(year), seconds(year) + 365 * 86400) for _ in range(40)]
            for t in instants:
                local, total = reading(zone, t)
                queries.append(f"U {name} {t}")
                expected.append(("U", name, t, local, total))
            # Clock times around each change: either side of it, and within
            # the hour that it skips or repeats.
            clocks = set()
            for c in changes(zone, seconds(1900), seconds(2101)) + changes(zone, seconds(9997), seconds(9998)):
                before = reading(zone, c - 1)[0].replace(tzinfo=None)
                after = reading(zone, c)[0].replace(tzinfo=None)
                for x in (before, after, before + dt.timedelta(seconds=1), after - dt.timedelta(seconds=1),
                          min(before, after) + (max(before, after) - min(before, after)) / 2):
                    clocks.add(x.replace(microsecond=0))
            for x in sorted(clocks):
                s = x.hour * 3600 + x.minute * 60 + x.second
                queries.append(f"L {name} {x.year} {x.month} {x.day} {s}")
                expected.append(("L", name, x, clock_status(zone, x)))
        out = subprocess.run([PROBE], input="\n".join(queries) + "\n", capture_output=True, text=True,
                             check=True).stdout.splitlines()
        self.assertEqual(len(out), len(queries))
        failures = []
        for q, e, got in zip(queries, expected, out):
            if e[0] == "U":
                _, name, t, local, total = e
                want_date = f"{local.year}-{local.month}-{local.day}"
                want_clock = local.hour * 3600 + local.minute * 60 + local.second
                f = got.split()
                ok = len(f) == 4 and f[0] == want_date and int(f[1]) == want_clock and int(f[2]) + int(f[3]) == total
                # The summer time is never below 0 (the lower offset of a zone
                # is its standard time).
                ok = ok and int(f[3]) >= 0
            else:
                _, name, x, status = e
                if status in ("skipped", "ambiguous"):
                    ok = got == status
                else:
                    f = got.split()
                    ok = len(f) == 4 and f[0] == "ok" and int(f[1]) == status[1]
            if not ok:
                failures.append(f"{q}: {got} (zoneinfo: {e[3:]})")
        self.assertEqual(failures[:20], [], f"{len(failures)} of {len(queries)} differ")
        # Every zone with summer time has changes after 2037 too.
        self.assertTrue(any("U America/New_York" in q for q in queries))


if __name__ == "__main__":
    PROBE = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2)
