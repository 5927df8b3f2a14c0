#!/usr/bin/env python3
"""velmira-cli dial as a maker takes it: the three dials of docs/dial.md with
their labels clear of one another and of the lines they do not name (read
from the JSON), the DXF read back by an independent reader (ezdxf) against
the CSV, the gnomon's figures in the JSON against the closed forms of the
gnomonic literature, the SVG's text and groups, the tiled PDF, the noon
mark, the hours and days a designer chooses, the five languages, the dials
it refuses, and every output of the analemmatic and the shepherd's dials
and of the lines of azimuth, altitude and sidereal time.

    dial_drawing_test.py PATH_TO_VELMIRA_CLI

Run with Debian's python3, for which python3-ezdxf is installed.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import ezdxf

CLI = None

# The three dials of docs/dial.md (docs/dial/pictures.sh draws them).
BOLOGNA = ["--lat", "44.49", "--lon", "11.34", "--tz", "Europe/Rome", "--style", "70", "--width", "500",
           "--height", "400", "--foot-y", "40", "--lines", "true,date,equinoctial,substyle", "--hour-step", "30"]
ROME = ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--declination", "20", "--inclination", "90",
        "--style", "100", "--width", "600", "--height", "450", "--foot-x", "320", "--foot-y", "440",
        "--lines", "true,mean,italian,babylonian,date,horizon,substyle"]
TURIN = ["--lat", "45.07", "--lon", "7.69", "--tz", "Europe/Rome", "--declination", "-35", "--inclination", "90",
         "--style", "300", "--width", "2000", "--height", "1500", "--foot-x", "850", "--foot-y", "1420",
         "--lines", "true,italian,babylonian,date,horizon,substyle", "--paper", "A3"]
DOC_DIALS = {"Bologna": BOLOGNA, "Rome": ROME, "Turin": TURIN}
# The other dials of docs/dial.md: an analemmatic dial in a Bologna school
# yard, a shepherd's dial, a garden dial with the sun's azimuth and altitude
# and a wall with sidereal hours.
ANALEMMATIC = ["--type", "analemmatic", "--lat", "44.49", "--lon", "11.34", "--tz", "Europe/Rome", "--major",
               "2500", "--gnomon-height", "1700", "--lines", "true,mean,date", "--dates", "months",
               "--date", "2026-05-08"]
SHEPHERD = ["--type", "cylinder", "--lat", "45.07", "--lon", "7.69", "--tz", "Europe/Rome", "--gnomon", "40",
            "--circumference", "300", "--lines", "true,temporary,date"]
AZIMUTHS = ["--lat", "44.49", "--lon", "11.34", "--tz", "Europe/Rome", "--style", "70", "--width", "500",
            "--height", "400", "--foot-y", "40", "--lines", "true,azimuth,altitude,date", "--azimuth-step", "15"]
SIDEREAL = ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--declination", "20", "--inclination",
            "90", "--style", "100", "--width", "600", "--height", "450", "--foot-x", "320", "--foot-y", "440",
            "--lines", "true,sidereal,date"]
MORE_DIALS = {"analemmatic": ANALEMMATIC, "shepherd": SHEPHERD, "azimuths": AZIMUTHS, "sidereal": SIDEREAL}
EPHEMERIS = ["--model", "ephemeris", "--year", "2026"]


def dial(*args, check=True):
    result = subprocess.run([CLI, "dial"] + list(args), capture_output=True, timeout=120)
    if check and result.returncode != 0:
        raise AssertionError("velmira-cli dial %s: status %d, %r" % (" ".join(args), result.returncode, result.stderr))
    return result


def drawing(*args):
    return json.loads(dial(*args, "--format", "json").stdout)


def csv_pieces(text):
    """The CSV's pieces, in order: (family, label, [(x, y), ...])."""
    pieces = {}
    order = []
    for row in text.split("\r\n")[1:]:
        if not row:
            continue
        line, family, label, x, y = row.split(",")
        if line not in pieces:
            pieces[line] = (family, label, [])
            order.append(line)
        pieces[line][2].append((float(x), float(y)))
    return [pieces[k] for k in order]


def segment_meets_box(a, b, box):
    """Whether the segment ab meets the box, by clipping it (Liang and Barsky)."""
    x0, y0, x1, y1 = box["x"], box["y"], box["x"] + box["width"], box["y"] + box["height"]
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return False
    return True


def overlap(a, b):
    return (a["x"] < b["x"] + b["width"] and b["x"] < a["x"] + a["width"] and
            a["y"] < b["y"] + b["height"] and b["y"] < a["y"] + a["height"])


def distance_to_polyline(p, points):
    best = math.inf
    for a, b in zip(points, points[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        l2 = dx * dx + dy * dy
        t = 0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
        best = min(best, math.hypot(a[0] + t * dx - p[0], a[1] + t * dy - p[1]))
    return best


class DocDials(unittest.TestCase):
    def test_labels_are_clear_of_each_other_of_other_lines_and_of_the_plate_edge(self):
        for name, args in DOC_DIALS.items():
            with self.subTest(dial=name):
                d = drawing(*args)
                labels, plate = d["labels"], d["plate"]
                left, bottom = plate["lower_left_mm"]
                # Every line has its label; a piece of a line labelled
                # elsewhere may go without one where nothing is free.
                self.assertEqual({(a["family"], a["text"]) for a in labels},
                                 {(line["family"], line["label"]) for line in d["lines"]})
                self.assertLessEqual(len(labels), len(d["lines"]))
                for k, a in enumerate(labels):
                    self.assertTrue(left <= a["box"]["x"] and a["box"]["x"] + a["box"]["width"] <= left + plate["width_mm"]
                                    and bottom <= a["box"]["y"] and
                                    a["box"]["y"] + a["box"]["height"] <= bottom + plate["height_mm"], a)
                    for b in labels[k + 1:]:
                        self.assertFalse(overlap(a["box"], b["box"]), (a, b))
                    for line in d["lines"]:
                        if (line["family"], line["label"]) == (a["family"], a["text"]):
                            continue
                        crossed = any(segment_meets_box(p, q, a["box"]) for p, q in zip(line["points"], line["points"][1:]))
                        self.assertFalse(crossed, "%s crosses %s %s" % (a, line["family"], line["label"]))

    def test_no_label_is_cut_across_the_sheets_of_the_church_wall(self):
        # 2 x 1.5 m on A3 (297 x 420 mm, 15 mm margins, 8 mm shared): 8
        # columns by 4 rows standing, against 6 by 6 lying.
        d = drawing(*TURIN)
        left, bottom = d["plate"]["lower_left_mm"]
        top = bottom + 1500
        step_x, step_y = 267 - 8, 390 - 8
        for a in d["labels"]:
            box = a["box"]
            column = math.floor((box["x"] - left) / step_x)
            row = math.floor((top - box["y"] - box["height"]) / step_y)
            x0, y1 = left + column * step_x, top - row * step_y
            self.assertLessEqual(box["x"] + box["width"], x0 + 267, a)
            self.assertGreaterEqual(box["y"], y1 - 390, a)


class Outputs(unittest.TestCase):
    def test_the_dxf_read_back_by_ezdxf_gives_the_csvs_points_in_its_layers(self):
        for name, args in DOC_DIALS.items():
            with self.subTest(dial=name), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "dial.dxf")
                with open(path, "wb") as f:
                    f.write(dial(*args, "--format", "dxf").stdout)
                doc = ezdxf.readfile(path)
                self.assertEqual(doc.header.get("$INSUNITS"), 4)  # millimetres
                auditor = doc.audit()
                self.assertEqual(auditor.errors, [])
                self.assertNotIn("lineweight", " ".join(fix.message for fix in auditor.fixes))
                pieces = csv_pieces(dial(*args, "--format", "csv").stdout.decode())
                families = {family for family, _, _ in pieces}
                layers = {layer.dxf.name for layer in doc.layers}
                self.assertLessEqual(families | {"labels", "plate", "foot", "polar_style", "title"}, layers)
                drawn = [e for e in doc.modelspace().query("LWPOLYLINE") if e.dxf.layer in families]
                self.assertEqual(len(drawn), len(pieces))
                for entity, (family, label, points) in zip(drawn, pieces):
                    self.assertEqual(entity.dxf.layer, family)
                    vertices = [(v[0], v[1]) for v in entity.vertices()]
                    self.assertEqual(len(vertices), len(points), (family, label))
                    worst = max(math.hypot(a[0] - b[0], a[1] - b[1]) for a, b in zip(vertices, points))
                    self.assertLessEqual(worst, 0.001 + 1e-9, (family, label))
                texts = [e.dxf.text for e in doc.modelspace().query("TEXT") if e.dxf.layer == "labels"]
                self.assertEqual(sorted(texts), sorted(label for _, label, _ in pieces))

    def test_the_csv_ends_its_rows_with_cr_lf_and_repeats_no_point(self):
        text = dial(*ROME, "--hour-step", "15", "--format", "csv").stdout.decode()
        self.assertTrue(text.endswith("\r\n"))
        self.assertNotIn("\n", text.replace("\r\n", ""))
        for family, label, points in csv_pieces(text):
            for a, b in zip(points, points[1:]):
                self.assertNotEqual(a, b, (family, label))

    def test_the_svg_writes_real_text_and_a_group_per_family(self):
        svg = dial(*ROME).stdout.decode()
        d = drawing(*ROME)
        self.assertNotIn("<use", svg)
        texts = re.findall(r'<text [^>]*textLength="([\d.]+)"[^>]*>([^<]*)</text>', svg)
        for label in d["labels"]:
            self.assertIn(("%.3f" % label["box"]["width"], label["text"]), texts)
        for family in {line["family"] for line in d["lines"]}:
            self.assertRegex(svg, r'<g id="%s" inkscape:groupmode="layer"' % family)

    def test_the_json_carries_the_gnomon_as_the_closed_forms_give_it(self):
        """The style height v: sin v = sin phi cos I - cos D cos phi sin I; the
        substyle b from the plane's vertical: cos v sin b = cos phi sin D, cos
        v cos b = sin phi sin I + cos phi cos I cos D (F. J. de Vries, after
        Rohr); the centre x0 = (L / P) cos phi sin D, y0 = -(L / P)(sin phi sin
        I + cos phi cos I cos D), P = sin v, and the polar style L / |P|
        (Meeus, "Astronomical Algorithms", ch. 58)."""
        planes = [(45, 0, 0), (41.9, 20, 90), (45.07, -35, 90), (52, 30, 60), (-33.9, 150, 80), (60, -60, 120)]
        for phi, dec, inc in planes:
            with self.subTest(latitude=phi, declination=dec, inclination=inc):
                g = drawing("--lat", str(phi), "--lon-diff", "0", "--declination", str(dec), "--inclination",
                            str(inc), "--style", "100", "--width", "3000", "--height", "3000")["gnomon"]
                r = math.radians
                p = math.sin(r(phi)) * math.cos(r(inc)) - math.cos(r(dec)) * math.cos(r(phi)) * math.sin(r(inc))
                sin_b = math.cos(r(phi)) * math.sin(r(dec))
                cos_b = math.sin(r(phi)) * math.sin(r(inc)) + math.cos(r(phi)) * math.cos(r(inc)) * math.cos(r(dec))
                b = math.degrees(math.atan2(sin_b, cos_b))
                b = b - 180 if b > 90 else b + 180 if b <= -90 else b
                self.assertAlmostEqual(g["style_mm"], 100)
                self.assertAlmostEqual(g["style_height_deg"], abs(math.degrees(math.asin(p))), places=9)
                self.assertAlmostEqual(g["substyle_deg"], b, places=9)
                self.assertAlmostEqual(g["polar_style_mm"], 100 / abs(p), places=6)
                self.assertAlmostEqual(g["centre_mm"][0], 100 / p * sin_b, delta=0.0006)
                self.assertAlmostEqual(g["centre_mm"][1], -100 / p * cos_b, delta=0.0006)

    def test_a_polar_plane_has_no_centre_and_an_equatorial_one_no_substyle(self):
        polar = drawing("--lat", "45", "--lon-diff", "0", "--declination", "90", "--inclination", "90")["gnomon"]
        self.assertIsNone(polar["centre_mm"])
        self.assertIsNone(polar["polar_style_mm"])
        # Facing north, tilted up by the latitude's complement: the plane of
        # the equator.
        equatorial = drawing("--lat", "45", "--lon-diff", "0", "--declination", "180", "--inclination", "45",
                             "--lines", "true,date,substyle")
        self.assertIsNone(equatorial["gnomon"]["substyle_deg"])
        self.assertEqual(equatorial["gnomon"]["centre_mm"], [0, 0])
        self.assertNotIn("substyle", {line["family"] for line in equatorial["lines"]})

    def test_a_large_plate_is_tiled_in_the_orientation_with_fewer_sheets(self):
        cases = [  # plate, paper, the plate's sheets and their size (mm), the header of the first
            (["--width", "400", "--height", "300"], "A4", 4, (297, 210), "riga 1 di 2, colonna 1 di 2"),
            (["--width", "300", "--height", "400"], "A4", 4, (210, 297), "riga 1 di 2, colonna 1 di 2"),
            (["--width", "2000", "--height", "1500", "--style", "300"], "A3", 32, (297, 420),
             "riga 1 di 4, colonna 1 di 8"),
        ]
        for plate, paper, sheets, size, header in cases:
            with self.subTest(plate=plate, paper=paper), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "dial.pdf")
                with open(path, "wb") as f:
                    f.write(dial("--lat", "45", "--lon-diff", "0", "--paper", paper, "--format", "pdf", *plate).stdout)
                text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, check=True).stdout.decode()
                pages = text.split("\f")[:-1]
                self.assertIn(header, " ".join(pages[0].split()))
                self.assertIn("Quadro d'unione dei %d fogli" % sheets, " ".join(pages[sheets].split()))
                self.assertTrue(all("incollare" in page for page in pages[:sheets]))
                info = subprocess.run(["pdfinfo", "-f", "1", "-l", "1", path], capture_output=True, text=True).stdout
                got = re.search(r"Page\s+1 size:\s+([\d.]+) x ([\d.]+)", info)
                self.assertAlmostEqual(float(got.group(1)) * 25.4 / 72, size[0], delta=0.1)
                self.assertAlmostEqual(float(got.group(2)) * 25.4 / 72, size[1], delta=0.1)
                self.assertIn("Sagoma dello stilo", " ".join(pages[-1].split()))


class ChosenLines(unittest.TestCase):
    def test_the_noon_mark_is_the_noon_line_and_the_mean_noon_analemma_in_its_two_halves(self):
        place = ["--lat", "44.49", "--lon-diff", "-3.66", "--style", "60", "--width", "300", "--height", "500",
                 "--foot-y", "480", "--inclination", "90", "--format", "csv"]
        noon = csv_pieces(dial(*place, "--lines", "noon").stdout.decode())
        self.assertEqual([label for _, label, _ in noon], ["12", "dic-giu", "giu-dic"])
        analemma = csv_pieces(dial(*place, "--lines", "mean", "--hours", "12").stdout.decode())
        line = csv_pieces(dial(*place, "--lines", "true", "--hours", "12").stdout.decode())
        self.assertEqual(noon[0][2], line[0][2])
        rising, falling = noon[1][2], noon[2][2]
        for point in rising + falling:
            self.assertLess(distance_to_polyline(point, analemma[0][2]), 0.01)
        # They meet at the solstices; on a south wall the winter's shadow is
        # the highest, the summer's the lowest.
        self.assertLess(math.dist(rising[-1], falling[0]), 0.01)
        self.assertLess(math.dist(falling[-1], rising[0]), 0.01)
        self.assertGreater(rising[0][1], rising[-1][1] + 100)

    def test_hours_and_days_of_the_designers_choosing(self):
        place = ["--lat", "45", "--lon-diff", "0", "--width", "800", "--height", "600", "--format", "json"]
        d = drawing(*place[:-2], "--lines", "true,mean,italian,babylonian,temporary", "--hours", "8-16")
        for line in d["lines"]:
            hour = float(line["label"].replace(":30", ".5"))
            self.assertTrue(8 <= hour <= 16, line["label"])
        self.assertEqual({line["label"] for line in d["lines"] if line["family"] == "true"},
                         {str(h) for h in range(8, 17)})
        single = drawing(*place[:-2], "--lines", "true,italian", "--hours", "12")
        self.assertEqual({(l["family"], l["label"]) for l in single["lines"]}, {("true", "12"), ("italian", "12")})
        days = drawing(*place[:-2], "--lines", "date", "--dates", "06-21,12-21,03-07")
        self.assertEqual([l["label"] for l in days["lines"]], ["21-GIU", "21-DIC", "07-MAR"])
        real = drawing("--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--model", "ephemeris", "--year",
                       "2028", "--lines", "date", "--dates", "02-29")
        self.assertEqual([l["label"] for l in real["lines"]], ["2028-02-29"])

    def test_a_chosen_line_without_a_piece_is_named(self):
        r = dial("--lat", "45", "--lon-diff", "0", "--lines", "true,temporary", "--hours", "3-9", "--format", "csv")
        self.assertEqual(r.returncode, 0)
        err = r.stderr.decode()
        self.assertRegex(err, r"^velmira-cli: dial: nota: nessun tratto sulla lastra per true 3, true 4, [^\n]*\n$")
        self.assertNotIn("true 9", err)

    def test_a_dial_with_no_line_on_its_plate_is_refused_with_the_reason(self):
        cases = [
            (["--inclination", "180"], "il Sole non raggiunge mai il piano"),
            (["--foot-y", "20000"], "nessuna delle linee scelte cade sulla lastra"),
            (["--lines", "date", "--dates", "02-29"], "il 29 febbraio non è nell'anno tipico"),
        ]
        for args, reason in cases:
            with self.subTest(args=args):
                r = dial("--lat", "45", "--lon-diff", "0", *args, check=False)
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                self.assertRegex(r.stderr.decode(), r"^velmira-cli: dial: [^\n]*\n$")
                self.assertIn(reason, r.stderr.decode())


class Languages(unittest.TestCase):
    def test_every_word_of_the_drawing_in_the_designers_language(self):
        words = {  # the true hours' legend, a sign, the horizon, the title block
            "it": ("Ora SOLARE VERA LOCALE", "Cancro", "orizzonte", "Stilo polare"),
            "en": ("Local apparent solar time", "Cancer", "horizon", "Polar style"),
            "fr": ("Temps solaire vrai local", "Cancer", "horizon", "Style polaire"),
            "de": ("Wahre Ortszeit", "Krebs", "Horizont", "Polstab"),
            "es": ("Tiempo solar verdadero local", "Cáncer", "horizonte", "Gnomon polar"),
        }
        italian_only = ("Stilo", "Sostilare", "orizzonte", "Linee diurne", "Luogo")
        for code, expected in words.items():
            with self.subTest(language=code):
                svg = dial(*ROME, "--language", code).stdout.decode()
                texts = " ".join(re.findall(r">([^<]+)</text>", svg))
                for word in expected:
                    self.assertIn(word, texts)
                if code != "it":
                    for word in italian_only:
                        self.assertNotIn(word, texts)


def check_labels_clear(test, d, area):
    """No two label boxes meet, none crosses a line it does not name, each
    lies on the plate `area` (x0, y0, x1, y1)."""
    labels = d["labels"]
    test.assertEqual({(a["family"], a["text"]) for a in labels}, {(l["family"], l["label"]) for l in d["lines"]})
    for k, a in enumerate(labels):
        box = a["box"]
        test.assertTrue(area[0] <= box["x"] and box["x"] + box["width"] <= area[2] and area[1] <= box["y"] and
                        box["y"] + box["height"] <= area[3], a)
        for b in labels[k + 1:]:
            test.assertFalse(overlap(box, b["box"]), (a, b))
        for line in d["lines"]:
            if (line["family"], line["label"]) == (a["family"], a["text"]):
                continue
            crossed = any(segment_meets_box(p, q, box) for p, q in zip(line["points"], line["points"][1:]))
            test.assertFalse(crossed, "%s crosses %s %s" % (a, line["family"], line["label"]))


class MoreDials(unittest.TestCase):
    def test_every_output_of_each_type_is_valid_and_the_same_drawing(self):
        """SVG parsed as XML with a group per family, PDF pages read by
        poppler, JSON parsed, CSV rows ended with CR LF, and the DXF read by
        ezdxf holding the CSV's points within 0.001 mm: a line's polyline,
        an analemmatic hour point's ring, a date mark's tick (the shepherd's
        DXF is the right way up, its y the CSV's negated)."""
        for name, args in MORE_DIALS.items():
            for model in ([], EPHEMERIS):
                with self.subTest(dial=name, model=model), tempfile.TemporaryDirectory() as folder:
                    self.check_outputs(name, args + model, folder)

    def check_outputs(self, name, args, folder):
        pieces = csv_pieces(dial(*args, "--format", "csv").stdout.decode())
        families = {family for family, _, _ in pieces}
        svg = ElementTree.fromstring(dial(*args).stdout)
        groups = {g.get("id") for g in svg.iter("{http://www.w3.org/2000/svg}g")}
        self.assertLessEqual(families | {"labels", "plate", "title"}, groups)
        d = drawing(*args)
        self.assertEqual(d["type"], {"analemmatic": "analemmatic", "shepherd": "cylinder"}.get(name, "planar"))
        self.assertEqual([(l["family"], l["label"], [tuple(p) for p in l["points"]]) for l in d["lines"]],
                         [(f, l, p) for f, l, p in pieces])
        path = os.path.join(folder, "dial.pdf")
        with open(path, "wb") as f:
            f.write(dial(*args, "--format", "pdf").stdout)
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
        self.assertGreaterEqual(int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1)), 2)
        text = " ".join(subprocess.run(["pdftotext", path, "-"], capture_output=True, check=True).stdout.decode().split())
        self.assertIn({"analemmatic": "Meridiana analemmatica", "shepherd": "Orologio del pastore"}.get(
            name, "Meridiana piana"), text)
        path = os.path.join(folder, "dial.dxf")
        with open(path, "wb") as f:
            f.write(dial(*args, "--format", "dxf").stdout)
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        self.assertEqual(auditor.errors, [])
        self.assertNotIn("lineweight", " ".join(fix.message for fix in auditor.fixes))
        sign = -1 if name == "shepherd" else 1
        space = doc.modelspace()
        polylines = [[(v[0], sign * v[1]) for v in e.vertices()] for e in space.query("LWPOLYLINE")
                     if e.dxf.layer in families]
        rings = [(e.dxf.center[0], e.dxf.center[1]) for e in space.query("CIRCLE") if e.dxf.layer in families]
        for family, label, points in pieces:
            if len(points) > 1:
                found = any(len(v) == len(points) and
                            max(math.dist(a, b) for a, b in zip(v, points)) <= 0.001 + 1e-9 for v in polylines)
            elif family == "true":
                found = any(math.dist(c, points[0]) <= 0.001 + 1e-9 for c in rings)
            else:  # a mark of the date scale: a level tick across its point
                found = any(abs(v[0][1] - points[0][1]) <= 0.001 and min(p[0] for p in v) <= points[0][0] <=
                            max(p[0] for p in v) for v in polylines if len(v) == 2)
            self.assertTrue(found, (name, family, label))

    def test_labels_are_clear_of_each_other_of_other_lines_and_of_the_plate_edge(self):
        for name, args in MORE_DIALS.items():
            with self.subTest(dial=name):
                d = drawing(*args)
                if "cylinder" in d:
                    c = d["cylinder"]
                    area = (0, 0, c["circumference_mm"], c["length_mm"])
                else:
                    left, bottom = d["plate"]["lower_left_mm"]
                    area = (left, bottom, left + d["plate"]["width_mm"], bottom + d["plate"]["height_mm"])
                check_labels_clear(self, d, area)

    def test_the_analemmatic_construction_data_name_the_gnomons_places_and_its_height(self):
        d = drawing(*ANALEMMATIC)
        g = d["gnomon"]
        self.assertEqual(d["ellipse"]["noon"], "north")
        self.assertAlmostEqual(d["ellipse"]["minor_mm"], 2500 * math.sin(math.radians(44.49)), places=9)
        self.assertEqual(g["today"]["date"], "2026-05-08")
        self.assertEqual(g["height_mm"], 1700)
        # Too short for a 2.5 m ellipse at 44.49 N: the largest it serves
        # is in proportion.
        self.assertGreater(g["least_height_mm"], 1700)
        self.assertAlmostEqual(g["largest_major_mm"], 2500 * 1700 / g["least_height_mm"], places=6)
        text = " ".join(re.findall(r">([^<]+)</text>", dial(*ANALEMMATIC).stdout.decode()))
        for words in ("Oggi, 2026-05-08: lo gnomone sta a y %.1f mm" % g["today"]["at_mm"][1],
                      "Gnomone verticale di 1700 mm: la sua ombra non raggiunge ogni punto orario",
                      "01-GEN: %.1f" % next(l["points"][0][1] for l in d["lines"] if l["label"] == "01-GEN")):
            self.assertIn(words, text)
        south = drawing("--type", "analemmatic", "--lat", "-33.9", "--lon-diff", "3.4", "--date", "2026-01-01")
        self.assertEqual(south["ellipse"]["noon"], "south")
        noon = next(l for l in south["lines"] if l["family"] == "true" and l["label"] == "12")
        self.assertLess(noon["points"][0][1], 0)

    def test_the_new_dials_words_in_the_designers_language(self):
        words = {  # the two titles, a word of each title block, a sign
            "en": ("Analemmatic sundial", "Hour ellipse", "Shepherd's dial", "Cylinder", "Cancer"),
            "fr": ("Cadran analemmatique", "Ellipse des heures", "Cadran de berger", "Cylindre", "Cancer"),
            "de": ("Analemmatische Sonnenuhr", "Stundenellipse", "Hirtenuhr", "Zylinder", "Krebs"),
            "es": ("Reloj de sol analemático", "Elipse de las horas", "Reloj de pastor", "Cilindro", "Cáncer"),
        }
        italian_only = ("Ellisse", "Orologio del pastore", "Scala delle date", "Gnomone", "Cancro")
        for code, expected in words.items():
            with self.subTest(language=code):
                texts = ""
                for args in (ANALEMMATIC, SHEPHERD):
                    svg = dial(*args, "--language", code).stdout.decode()
                    texts += " ".join(re.findall(r">([^<]+)</text>", svg))
                for word in expected:
                    self.assertIn(word, texts)
                for word in italian_only:
                    self.assertNotIn(word, texts)

    def test_the_options_of_another_type_and_its_families_are_refused(self):
        cases = [
            (["--type", "analemmatic", "--width", "400"], "--width non vale per --type analemmatic"),
            (["--type", "cylinder", "--major", "400"], "--major non vale per --type cylinder"),
            (["--gnomon", "40"], "--gnomon non vale per --type planar"),
            (["--type", "cylinder", "--lines", "true,italian"], "italian non è tra le famiglie di --type cylinder"),
            (["--type", "analemmatic", "--date", "2026-02-30"], "--date: «2026-02-30» non è un giorno"),
            (["--type", "analemmatic", "--hours", "0"], "il Sole non è mai sopra l'orizzonte"),
            (["--azimuth-step", "20"], "--azimuth-step: «20» non è 15, 10, 5 o 30"),
        ]
        for args, reason in cases:
            with self.subTest(args=args):
                r = dial("--lat", "45", "--lon-diff", "0", *args, check=False)
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                self.assertRegex(r.stderr.decode(), r"^velmira-cli: dial: [^\n]*\n$")
                self.assertIn(reason, r.stderr.decode())


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
