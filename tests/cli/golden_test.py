#!/usr/bin/env python3
"""The exact outputs of velmira-cli, compared with committed files.

    golden_test.py PATH_TO_VELMIRA_CLI SOURCE_DIR goldens
    golden_test.py PATH_TO_VELMIRA_CLI SOURCE_DIR full-days
    golden_test.py PATH_TO_VELMIRA_CLI SOURCE_DIR precise

goldens:   each case below is run and its standard output compared byte for
           byte with tests/cli/expected/NAME; docs/cli.md quotes them (a block
           after "<!-- golden: NAME -->" must be the file, or for CSV some of
           its lines).
full-days: whole days at one-second steps, in the three formats, compared by
           their SHA-256 digests in tests/cli/full_day.sha256 (the outputs are
           some 200 MB in all). Any change of a printed digit shows here.
precise:   tables of the ephemeris model (a change to and from summer time,
           a polar day and night, the southern hemisphere, a grid of
           latitudes), compared by the SHA-256 digests of their standard
           output in tests/cli/precise.sha256; a note on standard error
           (clock times skipped or repeated) is allowed.
"""
import difflib
import hashlib
import os
import re
import subprocess
import sys

GOLDENS = {
    "one_moment.txt": ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
    "sundial_table.csv": ["--lat", "45", "--lon-diff", "0", "--date", "2026-06-21", "--from", "04:00:00",
                          "--to", "21:00:00", "--step", "900", "--format", "csv"],
    "here_and_now.json": ["--lat", "41.9", "--lon-diff", "0.5", "--day", "22-DIC", "--time", "10:25:20",
                          "--format", "json"],
    "southern_winter.txt": ["--lat", "-45", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
    "polar_day.txt": ["--lat", "70", "--lon-diff", "0", "--day", "21-GIU", "--time", "12:00:00"],
    "range_table.txt": ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--from", "12:00:00",
                        "--to", "21:00:00", "--step", "32400"],
    "table_rows.json": ["--lat-from", "44", "--lat-to", "45", "--lat-step", "1", "--lon-diff", "0",
                        "--date-from", "2026-06-20", "--date-to", "2026-06-21", "--format", "json"],
    "table_text.txt": ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--date-from", "2026-03-20",
                       "--date-to", "2026-03-21", "--from", "12:00:00", "--to", "13:00:00", "--step", "3600"],
    "ephemeris_moment.txt": ["--model", "ephemeris", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome",
                             "--date", "2026-06-21", "--time", "12:00:00"],
    "ephemeris_leap_day.json": ["--model", "ephemeris", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome",
                                "--date", "2028-02-29", "--time", "07:00:00", "--format", "json"],
    "ephemeris_midnight_sun.csv": ["--model", "ephemeris", "--horizon", "geometric", "--lat", "78.22", "--lon", "15.65",
                            "--tz", "Arctic/Longyearbyen", "--date-from", "2028-04-19", "--date-to", "2028-04-21",
                            "--time", "12:00:00", "--format", "csv"],
    "sun_columns.csv": ["--lat", "45", "--lon-diff", "0", "--day", "21-GIU", "--from", "06:00:00", "--to", "18:00:00",
                        "--step", "21600", "--format", "csv", "--sun"],
    # The help texts, made from the options' declarations.
    "help.txt": ["--help"],
    "dial_help.txt": ["dial", "--help"],
    "dial_analemmatic_help.txt": ["dial", "--type", "analemmatic", "--help"],
    "dial_cylinder_help.txt": ["dial", "--type", "cylinder", "--help"],
}


def run(program, args):
    result = subprocess.run([program] + args, capture_output=True, timeout=600)
    if result.returncode != 0 or result.stderr:
        raise SystemExit("velmira-cli %s: status %d, %r" % (" ".join(args), result.returncode, result.stderr))
    return result.stdout


def goldens(program, source):
    failures = 0
    expected_dir = os.path.join(source, "tests", "cli", "expected")
    for name, args in GOLDENS.items():
        with open(os.path.join(expected_dir, name), "rb") as f:
            want = f.read()
        got = run(program, args)
        if got != want:
            failures += 1
            print("FAIL %s: velmira-cli %s" % (name, " ".join(args)))
            sys.stdout.writelines(difflib.unified_diff(
                want.decode().splitlines(True), got.decode().splitlines(True), "expected/" + name, "output"))
    with open(os.path.join(source, "docs", "cli.md"), encoding="utf-8") as f:
        doc = f.read()
    quoted = re.findall(r"<!-- golden: (\S+) -->\n```\n(.*?)```\n", doc, re.S)
    if not quoted:
        failures += 1
        print("FAIL docs/cli.md quotes no golden file")
    for name, block in quoted:
        with open(os.path.join(expected_dir, name), "rb") as f:
            want = f.read().decode().replace("\r\n", "\n")
        ok = block == want if not name.endswith(".csv") else all(
            line in want.splitlines() for line in block.splitlines())
        if not ok:
            failures += 1
            print("FAIL docs/cli.md: the block after <!-- golden: %s --> is not the file" % name)
    print("%d golden files, %d quoted by docs/cli.md, %d failures" % (len(GOLDENS), len(quoted), failures))
    return failures


def full_days(program, source):
    failures = 0
    with open(os.path.join(source, "tests", "cli", "full_day.sha256")) as f:
        lines = [line.split() for line in f if line.strip() and not line.startswith("#")]
    for digest, lat, lon_diff, day, fmt in lines:
        out = run(program, ["--lat", lat, "--lon-diff", lon_diff, "--day", day, "--from", "00:00:00",
                            "--to", "23:59:59", "--step", "1", "--format", fmt])
        got = hashlib.sha256(out).hexdigest()
        if got != digest:
            failures += 1
            print("FAIL lat %s lon-diff %s %s %s: %s, expected %s" % (lat, lon_diff, day, fmt, got, digest))
    print("%d full days compared, %d failures" % (len(lines), failures))
    return failures


def precise(program, source):
    failures = 0
    with open(os.path.join(source, "tests", "cli", "precise.sha256")) as f:
        lines = [line.split() for line in f if line.strip() and not line.startswith("#")]
    for digest, *args in lines:
        result = subprocess.run([program] + args, capture_output=True, timeout=600)
        got = hashlib.sha256(result.stdout).hexdigest()
        if result.returncode != 0 or got != digest:
            failures += 1
            print("FAIL velmira-cli %s: status %d, %s, expected %s" % (" ".join(args), result.returncode, got, digest))
    print("%d tables of the ephemeris model compared, %d failures" % (len(lines), failures))
    return failures


MODES = {"goldens": goldens, "full-days": full_days, "precise": precise}

if __name__ == "__main__":
    program, source, mode = sys.argv[1:4]
    sys.exit(1 if MODES[mode](program, source) else 0)
