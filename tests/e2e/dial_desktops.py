#!/usr/bin/env python3
"""The dial's window (velmira --dial) on the desktops the main window is
tried on, light and dark, each started afresh, its clock frozen by
libfaketime at a sunny moment (Rome's wall declining 20 degrees west, on
21 June 2026 at 13:30 in Rome):

    xvfb, openbox, weston, kwin   as tests/e2e/desktops.py starts them; each with
                                  the light theme and then Adwaita-Dark
                                  (QT_STYLE_OVERRIDE, adwaita-qt6)
    nolib                         openbox, fontconfig with the DejaVu fonts alone
    small150                      openbox at 150 % on a 1366 x 768 screen

    dial_desktops.py PATH/TO/velmira LIBFAKETIME DESKTOP [SCREENSHOT_FOLDER]

On each, a screenshot of the screen must show the window: its light cyan
(192, 255, 255) panels on at least 12 % of the screen, the white plate on at
least 5 %, and the nodus's shadow, its mark's own colour (224, 0, 106); the
dark theme must leave as much cyan as the light one, within a tenth. On X the
window and its frame must lie wholly on the screen. The program is then ended
by a signal. Exit status 0 is a pass, 1 a failure.
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktops import DEJAVU_ONLY, TOOLS, Desktop, frame_on_screen, pixels  # noqa: E402
from velmira_e2e import Failure, check, wait_for, window_of  # noqa: E402

CYAN = (192, 255, 255)
WHITE = (255, 255, 255)
MARK = (224, 0, 106)
ARGS = ["--dial", "--lat", "41.9", "--lon", "12.48", "--tz", "Europe/Rome", "--declination", "20", "--inclination",
        "90", "--lines", "true,mean,italian,babylonian,date,horizon,substyle"]
THEMES = [("light", {}), ("dark", {"QT_STYLE_OVERRIDE": "Adwaita-Dark"})]
DESKTOPS = {
    "xvfb": THEMES, "openbox": THEMES, "weston": THEMES, "kwin": THEMES,
    "nolib": [("light", {"FONTCONFIG_FILE": DEJAVU_ONLY})],
    "small150": [("light", {"QT_SCALE_FACTOR": "1.5"})],
}
TITLE = "^MERIDIANA — Velmira$"


def shares(path):
    _, _, rgb = pixels(path)
    counts = collections.Counter(rgb)
    return counts[CYAN] / len(rgb), counts[WHITE] / len(rgb), counts[MARK]


def run(desktop, binary, faketime, theme, env, shots):
    # The computer's clock in Rome, as the table's model takes it.
    env = dict(desktop.env, LD_PRELOAD=faketime, FAKETIME="2026-06-21 13:30:00", FAKETIME_DONT_FAKE_MONOTONIC="1",
               TZ="Europe/Rome", **env)
    process = desktop.spawn(desktop.as_user + [binary] + ARGS, "velmira.log", env_override=env)
    label = "%s-%s" % (desktop.kind, theme)
    path = os.path.join(shots or desktop.root, "dial-%s.png" % label)

    def shown():
        if process.poll() is not None:
            raise Failure("velmira ended with status %d" % process.returncode)
        cyan, white, mark = shares(desktop.screenshot(path))
        return (cyan, white, mark) if cyan >= 0.12 and white >= 0.05 and mark >= 20 else None
    cyan, white, mark = wait_for("the dial's window with its shadow", shown, timeout=20, interval=0.5)
    time.sleep(1)
    cyan, white, mark = shares(desktop.screenshot(path))
    print("%s: light cyan %.1f %%, white %.1f %% of the screen, the shadow's mark %d px; %s"
          % (label, 100 * cyan, 100 * white, mark, path))
    if desktop.kind not in ("weston", "kwin"):
        window = wait_for("the dial's window", lambda: window_of(desktop.env, process.pid, TITLE))
        inside, where = frame_on_screen(desktop, window)
        print("%s: the window at %r on %r" % (label, where, desktop.screen))
        check(inside, "%s: the window or its frame is off the screen: %r" % (label, where))
    check(process.poll() is None, "%s: velmira ended" % label)
    process.terminate()
    process.wait(5)
    return cyan


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[3] not in DESKTOPS:
        print("usage: dial_desktops.py BINARY LIBFAKETIME {%s} [SCREENSHOT_FOLDER]" % "|".join(DESKTOPS),
              file=sys.stderr)
        return 2
    binary, faketime, kind = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    shots = os.path.abspath(sys.argv[4]) if len(sys.argv) == 5 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    missing = [tool for tool in TOOLS[kind] if shutil.which(tool) is None]
    if missing or not os.path.exists(faketime):
        print("FAILED dial %s: missing %s" % (kind, ", ".join(missing + [faketime])), file=sys.stderr)
        return 1
    root = tempfile.mkdtemp(prefix="velmira-dial-desktop-")
    desktop = Desktop(kind, root)
    try:
        try:
            desktop.start()
            light = None
            for theme, env in DESKTOPS[kind]:
                cyan = run(desktop, binary, faketime, theme, env, shots)
                if light is None:
                    light = cyan
                check(cyan >= 0.9 * light, "%s %s: light cyan %.1f %%, under the light theme %.1f %%"
                      % (kind, theme, 100 * cyan, 100 * light))
        finally:
            desktop.stop()
        print("passed: dial " + kind)
        return 0
    except (Failure, subprocess.CalledProcessError) as e:
        print("FAILED dial %s: %s" % (kind, e), file=sys.stderr)
        print(desktop.log(), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
