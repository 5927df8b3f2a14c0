#!/usr/bin/env python3
"""velmira-cli dial: exact outputs of six dials, narrow lit pieces drawn
whole, the PDF's pages and scale bar, the day lines of a real year, the
arguments it refuses, and a program copied to a folder of its own.

    dial_test.py PATH_TO_VELMIRA_CLI SOURCE_DIR [--write]

The SVG and CSV of each dial are compared byte for byte with
tests/cli/expected/NAME (--write makes them anew, to be looked at before
they are committed). The PDF is measured with pdfinfo and pdftoppm
(poppler-utils): the paper's size, the number of pages a large dial is
tiled over, and the scale bar rendered at 10 pixels to the millimetre.
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PLATE = ["--style", "40", "--width", "160", "--height", "120"]
DIALS = {
    "dial_horizontal_45n": ["--lat", "45", "--lon-diff", "0", "--lines", "true,italian,babylonian,date"] + PLATE,
    "dial_vertical_20w": ["--lat", "41.9", "--lon-diff", "-2.52", "--declination", "20", "--inclination", "90",
                          "--lines", "true,mean,temporary,date,horizon,substyle", "--foot-y", "112"] + PLATE,
    "dial_southern": ["--lat", "-33.9", "--lon-diff", "3.4", "--lines", "true,date,equinoctial,substyle",
                      "--dates", "months", "--hour-step", "30"] + PLATE,
    "dial_sky_lines_45n": ["--lat", "45", "--lon-diff", "0", "--lines", "azimuth,altitude,sidereal", "--hours", "8-16",
                           "--azimuth-step", "30", "--altitude-step", "15"] + PLATE,
    "dial_analemmatic_45n": ["--type", "analemmatic", "--lat", "45", "--lon-diff", "-2.52", "--major", "300",
                             "--lines", "true,mean,date", "--hours", "9-15", "--date", "2026-06-21"],
    "dial_cylinder_southern": ["--type", "cylinder", "--lat", "-33.9", "--lon-diff", "3.4", "--gnomon", "30",
                               "--circumference", "200", "--lines", "true,temporary,date", "--dates", "months"],
}
REFUSED = [
    (["--lon-diff", "0"], "manca la latitudine"),
    (["--lat", "91", "--lon-diff", "0"], "--lat"),
    (["--lat", "45", "--lon-diff", "0", "--declination", "200"], "--declination"),
    (["--lat", "45", "--lon-diff", "0", "--lines", "true,sundial"], "--lines"),
    (["--lat", "45", "--lon-diff", "0", "--hour-step", "20"], "--hour-step"),
    (["--lat", "45", "--lon-diff", "0", "--format", "png"], "--format"),
    (["--lat", "45", "--lon", "12", "--tz", "Europe/Rome", "--model", "ephemeris"], "--year"),
    (["--lat", "45", "--lon-diff", "0", "--year", "2026"], "--year"),
    (["--lat", "45", "--lon-diff", "0", "--model", "ephemeris", "--year", "2026"], "--lon e --tz"),
    (["--lat", "45", "--lon", "12", "--tz", "Nowhere/City"], "Nowhere/City"),
    (["--lat", "45", "--lon-diff", "0", "--style"], "manca il valore"),
    (["--lat", "45", "--lon-diff", "0", "--nodus", "1"], "opzione sconosciuta"),
]
# Narrow lit pieces that sampling the lines used to lose, and their lengths
# (mm): Babylonian 14 on a plane at 68.28 S, Italian 6 and Babylonian 18 on a
# horizontal dial at the polar circle, 7 and 17 o'clock at a wall's edge.
NARROW = [
    (["--lat", "-68.28", "--lon-diff", "0", "--declination", "-139.5", "--inclination", "70.7", "--style", "50",
      "--width", "300", "--height", "250", "--foot-x", "160.6", "--foot-y", "177.9", "--lines", "babylonian"],
     {("babylonian", "14"): 70.05}),
    (["--lat", "66.56", "--lon-diff", "0", "--width", "800", "--height", "700", "--foot-x", "400", "--foot-y", "60",
      "--lines", "italian,babylonian"],
     {("italian", "6"): 22.59, ("babylonian", "18"): 22.59}),
    (["--lat", "52", "--lon-diff", "0", "--inclination", "90", "--width", "600", "--height", "500", "--foot-x", "300",
      "--foot-y", "450", "--lines", "true"],
     {("true", "7"): 6.45, ("true", "17"): 6.45}),
]
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL: " + message)


def run(program, args):
    return subprocess.run([program, "dial"] + args, capture_output=True, timeout=120)


def goldens(program, source, write):
    for name, args in DIALS.items():
        for form in ("svg", "csv"):
            path = os.path.join(source, "tests", "cli", "expected", "%s.%s" % (name, form))
            result = run(program, args + ["--format", form])
            if result.returncode != 0 or result.stderr:
                fail("%s.%s: status %d, %r" % (name, form, result.returncode, result.stderr))
                continue
            if write:
                with open(path, "wb") as f:
                    f.write(result.stdout)
            with open(path, "rb") as f:
                if f.read() != result.stdout:
                    fail("%s.%s differs from %s" % (name, form, path))
    svg = run(program, DIALS["dial_southern"]).stdout.decode()
    size = re.search(r'<svg [^>]*width="([\d.]+)mm" height="([\d.]+)mm" viewBox="0 0 ([\d.]+) ([\d.]+)"', svg)
    plate = re.search(r'<g id="plate"[^>]*>\s*<path d="M([\d.]+) ([\d.]+) L([\d.]+) ([\d.]+) L([\d.]+) ([\d.]+)', svg)
    if not size or size.group(1) != size.group(3) or size.group(2) != size.group(4):
        fail("the SVG's size is not in millimetres, one user unit a millimetre")
    elif not plate or abs(float(plate.group(3)) - float(plate.group(1)) - 160) > 1e-9 or \
            abs(float(plate.group(2)) - float(plate.group(6)) - 120) > 1e-9:
        fail("the SVG's plate is not 160 x 120 mm")


def narrow_pieces(program):
    """Each narrow piece is drawn whole: one piece of its line, of its length."""
    for args, expected in NARROW:
        result = run(program, args + ["--format", "csv"])
        pieces = {}
        for row in result.stdout.decode().splitlines()[1:]:
            line, family, label, x, y = row.split(",")
            pieces.setdefault((family, label), {}).setdefault(line, []).append((float(x), float(y)))
        for key, length in expected.items():
            drawn = [sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(p, p[1:]))
                     for p in pieces.get(key, {}).values()]
            if len(drawn) != 1 or abs(drawn[0] - length) > 0.05:
                fail("%s %s: pieces of %s mm, expected one of %.2f mm (%s)" %
                     (key[0], key[1], ", ".join("%.2f" % d for d in drawn) or "no", length, " ".join(args)))


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", out, re.M)
    return pages, float(size.group(1)) * 25.4 / 72, float(size.group(2)) * 25.4 / 72


def longest_dark_run(pgm, top, bottom):
    """The longest horizontal run of dark pixels between two rows of a binary PGM."""
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", pgm)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = pgm[header.end():]
    best = 0
    for row in range(max(0, top), min(height, bottom)):
        line = pixels[row * width:(row + 1) * width]
        for run_ in re.findall(rb"[\x00-\x40]+", line):
            best = max(best, len(run_))
    return best


def pdfs(program):
    with tempfile.TemporaryDirectory() as folder:
        # The plate's sheets (in the orientation that needs fewer: 4 landscape
        # sheets of A4 for 400 x 300 mm where portrait ones take 6), then the
        # overview of a tiled plate or the title block's own sheet, then the
        # template of the style.
        cases = [("small.pdf", ["--width", "150", "--height", "200"], 3, (210, 297)),
                 ("tiled.pdf", ["--width", "400", "--height", "300"], 6, (297, 210)),
                 ("a3.pdf", ["--width", "400", "--height", "300", "--paper", "A3"], 4, (297, 420))]
        for name, plate, pages, paper in cases:
            path = os.path.join(folder, name)
            result = run(program, ["--lat", "45", "--lon-diff", "0", "--format", "pdf"] + plate)
            if result.returncode != 0:
                fail("%s: status %d %r" % (name, result.returncode, result.stderr))
                continue
            with open(path, "wb") as f:
                f.write(result.stdout)
            got = pdf_info(path)
            if got[0] != pages or abs(got[1] - paper[0]) > 0.1 or abs(got[2] - paper[1]) > 0.1:
                fail("%s: %d pages of %.1f x %.1f mm, expected %d of %d x %d" % ((name,) + got + (pages,) + paper))
        # The scale bar, in the bottom margin (15 mm), at 254 dpi: 10 px a mm.
        subprocess.run(["pdftoppm", "-r", "254", "-gray", "-f", "1", "-l", "1", os.path.join(folder, "small.pdf"),
                        os.path.join(folder, "page")], check=True)
        page = [p for p in os.listdir(folder) if p.startswith("page")][0]
        with open(os.path.join(folder, page), "rb") as f:
            bar = longest_dark_run(f.read(), 2970 - 150, 2970)
        if abs(bar - 1000) > 3:
            fail("the scale bar is %d pixels long at 10 pixels to the millimetre, not 1000" % bar)
        # The same dial gives the same bytes whenever it is written: the PDF
        # carries no creation date (cairo writes the time of the run
        # otherwise), the DXF's dimension style names the text style it
        # writes (dxflib leaves the handle unset otherwise: a different
        # number each run).
        for form in ("pdf", "dxf"):
            first = run(program, ["--lat", "45", "--lon-diff", "0", "--format", form]).stdout
            time.sleep(1.1)
            second = run(program, ["--lat", "45", "--lon-diff", "0", "--format", form]).stdout
            if first != second or b"/CreationDate" in first:
                fail("two %s files of one dial a second apart differ, or carry a creation date" % form)


def ephemeris(program):
    """The day lines of a real year are labelled with the dates the sun
    enters the signs in the zone's standard time: in 2026 the equinoxes on
    20 March and 23 September, the solstices on 21 June and 21 December
    (the Astronomical Almanac for 2026)."""
    result = run(program, ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--model", "ephemeris",
                           "--year", "2026", "--lines", "date", "--format", "csv"])
    labels = []
    for row in result.stdout.decode().splitlines()[1:]:
        label = row.split(",")[2]
        if label not in labels:
            labels.append(label)
    for expected in ("2026-06-21", "2026-03-20/2026-09-23", "2026-12-21"):
        if expected not in labels:
            fail("ephemeris day lines: no %s among %s" % (expected, labels))


def refusals(program):
    for args, fragment in REFUSED:
        result = run(program, args)
        err = result.stderr.decode()
        if result.returncode != 2 or result.stdout or not err.startswith("velmira-cli: dial: ") or fragment not in err:
            fail("%s: status %d, stdout %d bytes, %r (expected status 2 and %r)" %
                 (" ".join(args), result.returncode, len(result.stdout), err, fragment))
    help_ = run(program, ["--help"])
    if help_.returncode != 0 or b"--declination" not in help_.stdout:
        fail("velmira-cli dial --help")


def copy_elsewhere(program):
    """A copy of the program in a folder of its own draws the same SVG and
    PDF dials, and loads no code from the folders about it: not a file named
    as a drawing module once was, in DIR/lib/velmira/modules for a program
    in DIR/x (here a FIFO, which hangs a program that opens it)."""
    place = DIALS["dial_horizontal_45n"]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "x", "velmira-cli")
        os.mkdir(os.path.dirname(copy))
        shutil.copy2(program, copy)
        modules = os.path.join(folder, "lib", "velmira", "modules")
        os.makedirs(modules)
        os.mkfifo(os.path.join(modules, "velmira-dial-drawing.so"))
        for form in ("svg", "pdf", "csv"):
            try:
                result = subprocess.run([copy, "dial"] + place + ["--format", form], capture_output=True, timeout=20)
            except subprocess.TimeoutExpired:
                fail("%s from a copy: hung" % form)
                continue
            expected = run(program, place + ["--format", form]).stdout
            if result.returncode != 0 or result.stderr or result.stdout != expected:
                fail("%s from a copy: status %d, %d bytes (expected %d), %r" %
                     (form, result.returncode, len(result.stdout), len(expected), result.stderr))


def main():
    program, source = sys.argv[1], sys.argv[2]
    goldens(program, source, "--write" in sys.argv[3:])
    narrow_pieces(program)
    pdfs(program)
    ephemeris(program)
    refusals(program)
    copy_elsewhere(program)
    if failures:
        print("%d failure(s)" % failures)
        return 1
    print("dial: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
