#!/usr/bin/env python3
"""The dial's window (velmira --dial) from end to end: the real velmira on its
own Xvfb display (scripts/virtual-display.sh run), its clock frozen by
libfaketime (Debian's faketime), with HOME and XDG_CONFIG_HOME in a fresh
temporary folder.

    dial_window_e2e.py PATH/TO/velmira LIBFAKETIME TEST

  shadow    the readout, read through AT-SPI as a screen reader reads it
            (on a session bus of its own, Debian's python3 with
            python3-pyatspi), against an ephemeris written apart from the
            program, PyEphem (python3-ephem): the sun's altitude and azimuth
            at the frozen instant, and the ray from the sun through the
            nodus meeting the plane, on the three planes of docs/dial.md
            with the ephemeris model: within 0.05 mm
  keyboard  the inputs driven from the keyboard alone (xdotool): a new
            latitude typed and Enter draws the dial again and keeps it in
            the window's own file (Velmira.txt is never written); a latitude
            out of range is refused and leaves the dial and the file as
            they were

Exit status 0 is a pass, 1 a failure, 77 a skip.
"""
import math
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from velmira_e2e import SKIP, Failure, Skip, check, run_in_session, wait_for  # noqa: E402

TITLE = "^MERIDIANA — Velmira$"

# The three dials of docs/dial.md on the ephemeris for 2026, each at a
# frozen instant (UTC) when the sun lights it.
PLANES = [
    ("Bologna, horizontal", ["--lat", "44.49", "--lon", "11.34", "--tz", "Europe/Rome", "--style", "70", "--width",
                             "500", "--height", "400", "--foot-y", "40", "--lines", "true,date,equinoctial,substyle",
                             "--hour-step", "30"], "2026-06-21 10:30:00"),
    ("Rome, declining 20 W", ["--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--declination", "20",
                              "--inclination", "90", "--style", "100", "--width", "600", "--height", "450",
                              "--foot-x", "320", "--foot-y", "440"], "2026-03-20 12:40:00"),
    ("Turin, declining 35 E", ["--lat", "45.07", "--lon", "7.69", "--tz", "Europe/Rome", "--declination", "-35",
                               "--inclination", "90", "--style", "300", "--width", "2000", "--height", "1500",
                               "--foot-x", "850", "--foot-y", "1420"], "2026-12-21 09:30:00"),
]
TOLERANCE_MM = 0.05


def option(args, name, default=0.0):
    return float(args[args.index(name) + 1]) if name in args else default


def expected_shadow(args, instant):
    """Where the nodus's shadow falls, from PyEphem's sun: the ray from the
    sun through the nodus (the style's tip, L along the plane's normal above
    the foot) meeting the plane; x along the plane's horizontal line to the
    right as seen facing it, y up its line of greatest slope (on a
    horizontal plane x east, y north), the foot the origin."""
    import ephem  # python3-ephem
    observer = ephem.Observer()
    observer.lat, observer.lon = str(option(args, "--lat")), str(option(args, "--lon"))
    observer.elevation, observer.pressure = 0, 0  # no refraction: the geometric sun
    observer.date = instant.replace("-", "/")
    sun = ephem.Sun(observer)
    h = float(sun.alt)
    a = float(sun.az) - math.pi  # from the south, toward the west
    s = (-math.cos(h) * math.sin(a), -math.cos(h) * math.cos(a), math.sin(h))  # east, north, up
    d, i = math.radians(option(args, "--declination")), math.radians(option(args, "--inclination"))
    n = (-math.sin(i) * math.sin(d), -math.sin(i) * math.cos(d), math.cos(i))
    x = (math.cos(d), -math.sin(d), 0.0)
    y = (math.cos(i) * math.sin(d), math.cos(i) * math.cos(d), math.sin(i))
    dot = lambda u, v: sum(p * q for p, q in zip(u, v))
    length = option(args, "--style", 100)
    t = length / dot(s, n)
    hit = [length * nk - t * sk for nk, sk in zip(n, s)]  # nodus - t s
    return dot(hit, x), dot(hit, y), math.degrees(h), math.degrees(a)


def accessible_readout(s):
    try:
        import pyatspi  # python3-pyatspi, Debian's python3
        from gi.repository import GLib
    except ImportError as e:
        raise Skip("no pyatspi: %s" % e)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise Skip("no session bus: run under dbus-run-session")

    def pump():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def find(node, depth=0):
        if node is None or depth > 20:
            return None
        if node.getRoleName() == "label" and node.description == "Lettura dell'ombra e dei sistemi orari":
            return node
        for k in range(node.childCount):
            found = find(node.getChildAtIndex(k), depth + 1)
            if found is not None:
                return found
        return None

    def readout():
        pump()
        desktop = pyatspi.Registry.getDesktop(0)
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            if app is not None and app.get_process_id() == s.process.pid:
                label = find(app)
                if label is not None and "Ombra del nodo" in label.name:
                    return label.name
        return None
    return wait_for("the readout through AT-SPI", readout, timeout=20)


def shadow(s, faketime):
    for what, args, instant in PLANES:
        s.extra_env.update(LD_PRELOAD=faketime, FAKETIME=instant, FAKETIME_DONT_FAKE_MONOTONIC="1", TZ="UTC",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        s.start(args=["--dial", "--model", "ephemeris", "--year", "2026"] + args, title=TITLE)
        text = accessible_readout(s)
        s.stop()
        print("%s: %s" % (what, text.replace("\n", " | ")))
        position = re.search(r"Ombra del nodo: x (-?\d+\.\d\d) mm, y (-?\d+\.\d\d) mm", text)
        check(position, "%s: no shadow in %r" % (what, text))
        x, y, altitude, azimuth = expected_shadow(args, instant)
        got = (float(position.group(1)), float(position.group(2)))
        print("  PyEphem: x %.3f mm, y %.3f mm, altitude %.4f, azimuth %.4f" % (x, y, altitude, azimuth))
        check(abs(got[0] - x) <= TOLERANCE_MM and abs(got[1] - y) <= TOLERANCE_MM,
              "%s: the shadow at %r, PyEphem's at (%.3f, %.3f)" % (what, got, x, y))
        shown_altitude = float(re.search(r"Altezza: (-?\d+\.\d\d)°", text).group(1))
        shown_azimuth = float(re.search(r"Azimut: (-?\d+\.\d\d)°", text).group(1))
        check(abs(shown_altitude - altitude) <= 0.01 and abs(shown_azimuth - azimuth) <= 0.01,
              "%s: the sun at %.2f, %.2f; PyEphem's at %.4f, %.4f" % (what, shown_altitude, shown_azimuth,
                                                                       altitude, azimuth))


def keyboard(s, faketime):
    s.extra_env.update(LD_PRELOAD=faketime, FAKETIME="2026-06-21 12:00:00", FAKETIME_DONT_FAKE_MONOTONIC="1",
                       TZ="UTC")
    dial_file = os.path.join(s.config, "velmira", "Meridiana.txt")

    def saved():
        try:
            with open(dial_file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None
    s.start(args=["--dial", "--lat", "45", "--lon-diff", "0"], title=TITLE)
    _, _, width, height = s.geometry(s.window)
    view = (width * 2 // 5, height // 4, width // 5, height // 2)  # the middle of the drawing
    time.sleep(1)
    before = s.pixels(view)
    check(saved() is None, "the file written before any change")
    s.key("ctrl+a")
    s.type("30")
    s.key("Return")
    wait_for("the new latitude in the window's file", lambda: saved() == b"--lat=30\n--lon-diff=0\n")
    wait_for("the dial drawn again", lambda: s.pixels(view) != before)
    drawn = s.pixels(view)
    s.key("ctrl+a")
    s.type("95")
    s.key("Return")
    time.sleep(1)
    check(saved() == b"--lat=30\n--lon-diff=0\n", "a refused latitude saved: %r" % saved())
    check(s.pixels(view) == drawn, "a refused latitude changed the drawing")
    check(not os.path.exists(s.saved_file), "the dial's window wrote Velmira.txt")


TESTS = {"shadow": shadow, "keyboard": keyboard}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in TESTS:
        print("usage: dial_window_e2e.py BINARY LIBFAKETIME {%s}" % "|".join(TESTS), file=sys.stderr)
        return 2
    binary, faketime, name = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing or not os.path.exists(faketime):
        print("skipped: missing " + ", ".join(missing + ([] if os.path.exists(faketime) else [faketime])))
        return SKIP
    return run_in_session(binary, "velmira-dial-e2e-", name, lambda session: TESTS[name](session, faketime))

if __name__ == "__main__":
    sys.exit(main())
