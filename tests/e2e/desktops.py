#!/usr/bin/env python3
"""The real velmira binary on the desktops people use, each started afresh:

    xvfb      an X server with no window manager (Xvfb)
    openbox   Xvfb with the openbox window manager
    xfwm4     Xvfb with Xfce's window manager
    icewm     Xvfb with IceWM and its taskbar
    fluxbox   Xvfb with fluxbox and its toolbar
    weston    the weston compositor (headless backend), Qt's native Wayland platform
    kwin      KDE's kwin_wayland, nested in a window on Xvfb, Qt's Wayland platform
    mutter    GNOME's mutter, nested in a window on Xvfb, Qt's Wayland platform
    sway      sway (wlroots, X11 backend drawn by pixman) nested on Xvfb; it
              refuses to run as root, so as root it runs, with the program, as nobody
    dark      openbox with dark themes: Adwaita-Dark (adwaita-qt6), the gtk3
              platform theme with GTK_THEME=Adwaita:dark (Qt's own style and Fusion)
    nolib     openbox where fontconfig knows the DejaVu fonts alone (no Liberation)
    dpi144    openbox with QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144
    small150  openbox at 150 % (QT_SCALE_FACTOR=1.5) on a 1366 x 768 screen
    small144  openbox with QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 on 1024 x 768

    desktops.py PATH/TO/velmira DESKTOP [SCREENSHOT_FOLDER]

On each the main window must come up in front of the backdrop: a screenshot
of the whole screen must show the main window's background, light cyan
(192, 255, 255), on at least 45 % of the window's area (half of it is that
background), and the backdrop's teal (0, 128, 128) on no more than the screen
outside the main window; "ESCI" must end the program with status 0. On X the keys typed after the start must
reach Text1, and both windows must ask for no taskbar button
(_NET_WM_STATE_SKIP_TASKBAR, read with xprop). Under a window manager and
under kwin, mutter and sway, three clicks on the backdrop (the last a double
click) must each leave the main window in front. Under kwin and mutter a
digit typed after each click must land in Text1 (read back through AT-SPI):
the main window has the keyboard; under kwin it must be the active window
and no window may demand attention (kwin's scripting tells). Under sway no
window or workspace may be marked urgent after any click. Under openbox a minimised main window must come back on a click
on the backdrop, and closing the backdrop while the main window is minimised
must end the program. Weston has no input devices here: its "ESCI" is pressed
through the accessibility interface (AT-SPI), as a screen reader would; the
nested compositors take the clicks and keys of Xvfb, and their program is ended by
a signal once the clicks are checked.

Under each dark theme the captions and values must be dark on light: in the
value boxes and the caption labels of the time systems, with values shown,
at least 60 % as many dark text pixels as under the light theme, and the
boxes white. With larger fonts the window must grow with them. On a screen
too small for the form at 150 % the form must shrink in proportion and the
window, its frame included, open wholly on the screen. On X, Enter presses
the focused AVVIA and ESCI and the keypad's Enter the focused STOP (the live
time stops), reached with Tab.

Exit status 0 is a pass and 1 a failure; a missing tool is a failure, since
CI installs them all. Each screenshot is kept in SCREENSHOT_FOLDER when given.
"""
import collections
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from velmira_e2e import AVVIA, ESCI, TITLE, Failure, check, wait_for, window_of  # noqa: E402

SCREEN = (1024, 768)
CYAN = (192, 255, 255)
TEAL = (0, 128, 128)
WINDOW_AREA = 793 * 561  # Form1's client area in pixels
# About half of the main window is its background; the rest are its white
# value labels, its lines, texts and buttons.
LEAST_CYAN_SHARE = 0.45
X_TOOLS = ["Xvfb", "xdotool", "xprop", "xwininfo", "import", "convert", "identify"]
TOOLS = {
    "xvfb": X_TOOLS,
    "openbox": X_TOOLS + ["openbox"],
    "xfwm4": X_TOOLS + ["xfwm4", "dbus-daemon"],
    "icewm": X_TOOLS + ["icewm"],
    "fluxbox": X_TOOLS + ["fluxbox"],
    "weston": ["weston", "weston-screenshooter", "dbus-daemon", "convert"],
    "kwin": X_TOOLS + ["kwin_wayland", "dbus-daemon"],
    "mutter": X_TOOLS + ["mutter", "dbus-daemon"],
    "sway": X_TOOLS + ["sway", "swaymsg", "setpriv"],
    "dark": X_TOOLS + ["openbox"],
    "nolib": X_TOOLS + ["openbox"],
    "dpi144": X_TOOLS + ["openbox"],
    "small150": X_TOOLS + ["openbox"],
    "small144": X_TOOLS + ["openbox"],
}
# The X window manager each desktop runs, with its arguments.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "dark": ["openbox", "--sm-disable"],
    "nolib": ["openbox", "--sm-disable"],
    "dpi144": ["openbox", "--sm-disable"],
    "small150": ["openbox", "--sm-disable"],
    "small144": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "icewm": ["icewm"],
    "fluxbox": ["fluxbox"],
}
NESTED = ("kwin", "mutter", "sway")
# Screen sizes: the larger fonts' window is half as large again.
SCREENS = {"dpi144": (1600, 1200), "small150": (1366, 768), "small144": (1024, 768)}
# The settings of the desktops at larger sizes.
LARGER = {
    "dpi144": {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "144"},
    "small150": {"QT_SCALE_FACTOR": "1.5"},
    "small144": {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "144"},
}
HERE = os.path.dirname(os.path.abspath(__file__))
DEJAVU_ONLY = os.path.join(HERE, "..", "gui", "dejavu-only-fonts.conf")


class Desktop:
    """A display server (and window manager) with one user's folders."""

    def __init__(self, kind, root):
        self.kind = kind
        self.root = root
        self.processes = []
        home = os.path.join(root, "home")
        self.runtime = os.path.join(root, "runtime")
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(self.runtime, mode=0o700)
        self.env = {key: os.environ[key] for key in ("PATH", "LANG", "LC_ALL") if key in os.environ}
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=self.runtime)
        self.saved_file = os.path.join(home, ".config", "velmira", "Velmira.txt")
        self.screen = SCREENS.get(kind, SCREEN)
        self.as_user = []  # the command that runs the program as the desktop's user

    def spawn(self, args, log_name, env_override=None, **kwargs):
        log = open(os.path.join(self.root, log_name), "ab")
        process = subprocess.Popen(args, env=env_override or self.env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def start(self):
        if self.kind == "weston":
            self.start_weston()
            return self
        self.start_xvfb()
        if self.kind in WINDOW_MANAGERS or self.kind in ("kwin", "mutter"):
            self.start_bus()
        if self.kind in WINDOW_MANAGERS:
            self.spawn(WINDOW_MANAGERS[self.kind], "wm.log")
            wait_for(self.kind + " to manage the screen", self.window_manager_running)
            time.sleep(0.5)  # its panel and backdrop come up
        elif self.kind == "kwin":
            self.start_kwin()
        elif self.kind == "mutter":
            self.start_mutter()
        elif self.kind == "sway":
            self.start_sway()
        return self

    def start_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        check(address, "dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def wayland_socket(self):
        socket = "velmira-%d" % os.getpid()
        self.env["WAYLAND_DISPLAY"] = socket
        return socket

    def start_kwin(self):
        # The installed kwin_wayland carries a file capability (cap_sys_resource)
        # that a container may not grant, so that exec fails; a copy carries none.
        kwin = os.path.join(self.root, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        socket = self.wayland_socket()
        env = dict(self.env, KWIN_COMPOSE="Q")  # drawn by QPainter: no OpenGL needed
        self.spawn([kwin, "--x11-display", self.env["DISPLAY"], "--socket", socket, "--width", str(self.screen[0]),
                    "--height", str(self.screen[1]), "--no-lockscreen", "--no-global-shortcuts",
                    "--no-kactivities"], "kwin.log", env_override=env)
        self.wait_wayland(socket)

    def start_mutter(self):
        socket = self.wayland_socket()
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % self.screen)
        self.spawn(["mutter", "--nested", "--wayland", "--no-x11", "--wayland-display", socket], "mutter.log",
                   env_override=env)
        self.wait_wayland(socket)

    def start_sway(self):
        if os.getuid() == 0:
            # Everything the user nobody reads or writes: the folders, the
            # configuration and a copy of the program.
            self.as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
            os.chmod(self.root, 0o755)
            for folder, _, files in os.walk(self.root):
                for name in [folder] + [os.path.join(folder, f) for f in files]:
                    os.chown(name, 65534, 65534)
        config = os.path.join(self.root, "sway.config")
        with open(config, "w") as f:
            f.write("# no bar, no background, no idle: the program alone\n")
        os.chmod(config, 0o644)
        socket = self.wayland_socket()
        env = dict(self.env, WLR_BACKENDS="x11", WLR_RENDERER="pixman", WLR_X11_OUTPUTS="1",
                   WLR_LIBINPUT_NO_DEVICES="1")
        env.pop("WAYLAND_DISPLAY")
        self.spawn(self.as_user + ["sway", "-c", config], "sway.log", env_override=env)
        # sway names its socket itself (wayland-N): take the first one made.
        def made():
            names = [n for n in os.listdir(self.runtime) if n.startswith("wayland-") and not n.endswith(".lock")]
            return names[0] if names else None
        socket = wait_for("sway's socket", made, timeout=20)
        self.env["WAYLAND_DISPLAY"] = socket
        self.wait_wayland(socket)

    def wait_wayland(self, socket):
        wait_for("the compositor's socket", lambda: os.path.exists(os.path.join(self.runtime, socket)), timeout=20)
        self.env["QT_QPA_PLATFORM"] = "wayland"
        time.sleep(1)  # its output comes up in Xvfb's window

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % self.screen,
                                   "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb did not start")
        self.env.update(DISPLAY=":" + number.decode(), QT_QPA_PLATFORM="xcb")

    def window_manager_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def start_weston(self):
        # A session bus of its own, for the accessibility interface.
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        check(address, "dbus-daemon did not start")
        socket = "velmira-%d" % os.getpid()
        # --debug lets weston-screenshooter capture the screen; pixman draws it.
        self.spawn(["weston", "--backend=headless-backend.so", "--use-pixman", "--width=%d" % SCREEN[0],
                    "--height=%d" % SCREEN[1], "--socket=" + socket, "--idle-time=0", "--debug"], "weston.log")
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(self.runtime, socket)))
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", DBUS_SESSION_BUS_ADDRESS=address,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        time.sleep(1)  # the shell's panel and background come up

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def log(self):
        text = ""
        for name in sorted(os.listdir(self.root)):
            if name.endswith(".log"):
                with open(os.path.join(self.root, name), "rb") as f:
                    text += "--- %s ---\n%s" % (name, f.read().decode(errors="replace"))
        return text

    # Looking

    def screenshot(self, path):
        if self.kind == "weston":
            folder = tempfile.mkdtemp(dir=self.root)
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, capture_output=True, timeout=20,
                           check=True)
            shots = os.listdir(folder)
            check(len(shots) == 1, "weston-screenshooter left %r" % shots)
            shutil.move(os.path.join(folder, shots[0]), path)
        else:
            subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True, timeout=20,
                           check=True)
        return path

    # X only

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)
        if result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def find_window(self, pid, name):
        return window_of(self.env, pid, name)

    def wm_state(self, window):
        out = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=self.env, capture_output=True,
                             text=True).stdout
        for state in ("Normal", "Iconic", "Withdrawn"):
            if "window state: " + state in out:
                return state
        return None


def pixels(path):
    """The picture's width, height and its pixels as (red, green, blue), row by row."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, check=True, text=True)
    width, height = (int(n) for n in size.stdout.split())
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, list(zip(rgb[0::3], rgb[1::3], rgb[2::3]))


def colour_counts(path):
    """How many pixels of the picture are light cyan and how many teal."""
    _, _, rgb = pixels(path)
    counts = collections.Counter(rgb)
    return counts[CYAN], counts[TEAL], len(rgb)


def check_in_front(desktop, label, shots, area=WINDOW_AREA, timeout=5.0):
    """The main window is in front of the backdrop on a screenshot of the screen,
    taken again for a while until it is (a compositor may restack late)."""
    path = os.path.join(shots or desktop.root, "%s.png" % label)
    deadline = time.monotonic() + timeout
    while True:
        cyan, teal, total = colour_counts(desktop.screenshot(path))
        share = cyan / area
        problems = [problem for problem, shown in (
            ("the main window is not in front (light cyan %.1f %%)" % (100 * share), share >= LEAST_CYAN_SHARE),
            ("teal shows where the main window should be", teal <= total - area),
            ("the backdrop does not cover the screen", teal > (total - area) / 4)) if not shown]
        if not problems or time.monotonic() > deadline:
            break
        time.sleep(0.3)
    print("%s: light cyan %d px = %.1f %% of the main window's %d px; teal %d px of the screen's %d px; %s"
          % (label, cyan, 100 * share, area, teal, total, path))
    check(not problems, "%s: %s" % (label, "; ".join(problems)))
    return path


def backdrop_spot(desktop):
    """A point of the screen that the main window covers on no desktop here."""
    return desktop.screen[0] - 10, desktop.screen[1] // 2


def check_clicks_on_backdrop(desktop, shots, area=WINDOW_AREA, clicks=3, after=None):
    """Clicks on the backdrop, the last one a double click: after each the
    main window must be in front, and after(n) must pass."""
    for n in range(1, clicks + 1):
        x, y = backdrop_spot(desktop)
        repeat = ["--repeat", "2", "--delay", "80"] if n == clicks else []
        desktop.xdotool("mousemove", str(x), str(y), "click", *repeat, "1")
        time.sleep(0.5)  # the window manager restacks, the program raises its window
        check_in_front(desktop, "%s-click%d" % (desktop.kind, n), shots, area)
        if after:
            after(n)


def check_no_taskbar_button(desktop, app):
    """Both windows ask the window manager for no taskbar button."""
    for title in (TITLE, "Velmira"):
        window = wait_for("the window " + title, lambda: desktop.find_window(app.process.pid, "^%s$" % title))
        states = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], env=desktop.env, capture_output=True,
                                text=True).stdout.strip()
        check("_NET_WM_STATE_SKIP_TASKBAR" in states, "%r asks for a taskbar button: %s" % (title, states))


# The time systems' caption labels (Label8 to Label14) and value labels
# (Label1 to Label7) in the window, in pixels at 96 dpi: left, top, width, height.
CAPTION_BOXES = [(424, top, 353, 25) for top in (16, 80, 144, 208, 272, 336, 400)]
VALUE_BOXES = [(424, top, 353, 41) for top in (40, 104, 168, 232, 296, 360, 424)]
INSET = 3  # inside a value box's border
BUTTON_BOXES = [(24, 488, 145, 48), (272, 488, 145, 48), (520, 488, 145, 49)]
BUTTON_INSET = 5  # inside the button's edge and its focus mark


def text_shades(path, origin):
    """Dark pixels in the caption labels, and dark and light ones inside the value boxes."""
    width, _, rgb = pixels(path)

    def count(boxes, inset, test):
        n = 0
        for left, top, w, h in boxes:
            for y in range(origin[1] + top + inset, origin[1] + top + h - inset):
                row = y * width
                for x in range(origin[0] + left + inset, origin[0] + left + w - inset):
                    n += test(rgb[row + x])
        return n
    dark = lambda p: max(p) < 100
    light = lambda p: min(p) > 200
    def interior(boxes, inset):
        return sum((w - 2 * inset) * (h - 2 * inset) for _, _, w, h in boxes)
    return {"captions": count(CAPTION_BOXES, 0, dark), "values": count(VALUE_BOXES, INSET, dark),
            "light values": count(VALUE_BOXES, INSET, light) / interior(VALUE_BOXES, INSET),
            "buttons": count(BUTTON_BOXES, BUTTON_INSET, dark),
            "light buttons": count(BUTTON_BOXES, BUTTON_INSET, light) / interior(BUTTON_BOXES, BUTTON_INSET)}


class Velmira:
    def __init__(self, desktop, binary, env=None):
        self.desktop = desktop
        if desktop.as_user:
            copy = os.path.join(desktop.root, "velmira")
            shutil.copy(binary, copy)
            os.chmod(copy, 0o755)
            binary = copy
        self.process = desktop.spawn(desktop.as_user + [binary], "velmira.log",
                                     env_override=dict(desktop.env, **(env or {})))

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure("velmira ended with status %d" % self.process.returncode)

    def wait_end(self, timeout=3):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("velmira still runs %.1f s later" % timeout)

    def main_window(self):
        def found():
            self.check_running()
            return self.desktop.find_window(self.process.pid, "^%s$" % TITLE)
        return wait_for("the main window", found)

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


def window_origin(desktop, window):
    """The top-left corner of the window's client area on the screen, and its size."""
    # xwininfo, since xdotool counts a window manager's frame twice.
    out = subprocess.run(["xwininfo", "-id", window], env=desktop.env, capture_output=True, text=True,
                         check=True).stdout
    values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
    return ((int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])),
            (int(values["Width"]), int(values["Height"])))


# The first day of List1, in the window (pixels at 96 dpi).
FIRST_DAY = (232 + 50, 96 + 20)


def click_in(desktop, window, point, scale=1.0):
    desktop.xdotool("mousemove", "--window", window, str(round(point[0] * scale)), str(round(point[1] * scale)),
                    "click", "1")


# Each run of the dark desktop: the light theme first, whose text the dark ones are measured against.
THEMES = [
    ("light", {}),
    ("adwaita-dark", {"QT_STYLE_OVERRIDE": "Adwaita-Dark"}),
    ("gtk3-dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}),
    ("gtk3-dark-fusion", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark", "QT_STYLE_OVERRIDE": "Fusion"}),
]
LEAST_TEXT_SHARE = 0.6


def on_dark(desktop, binary, shots):
    light = None
    for theme, env in THEMES:
        app = Velmira(desktop, binary, env)
        window = app.main_window()
        click_in(desktop, window, FIRST_DAY)
        click_in(desktop, window, AVVIA)
        wait_for("the saved inputs", lambda: read(desktop.saved_file) is not None)
        time.sleep(1.2)  # the live labels are written
        path = check_in_front(desktop, "dark-" + theme, shots)
        shades = text_shades(path, window_origin(desktop, window)[0])
        print("%s: dark text pixels: captions %d, values %d, buttons %d; value boxes %.0f %% light, buttons %.0f %%"
              % (theme, shades["captions"], shades["values"], shades["buttons"], 100 * shades["light values"],
                 100 * shades["light buttons"]))
        click_in(desktop, window, ESCI)
        check(app.wait_end() == 0, "ESCI status %r" % app.process.returncode)
        os.remove(desktop.saved_file)
        if light is None:
            light = shades
            check(min(light["captions"], light["values"], light["buttons"]) > 500, "light theme: little text %r" % light)
            continue
        for part in ("captions", "values", "buttons"):
            check(shades[part] >= LEAST_TEXT_SHARE * light[part],
                  "%s: the %s are not dark on light (%d dark pixels, %d under the light theme)"
                  % (theme, part, shades[part], light[part]))
        check(shades["light values"] > 0.7, "%s: the value boxes are not light" % theme)
        check(shades["light buttons"] > 0.5, "%s: the buttons are not light" % theme)


def frame_on_screen(desktop, window):
    """Whether the window and the frame its window manager draws round it
    (_NET_FRAME_EXTENTS) lie wholly on the screen; and the extents."""
    (x, y), (w, h) = window_origin(desktop, window)
    out = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=desktop.env, capture_output=True,
                         text=True).stdout
    numbers = [int(n) for n in out.partition("=")[2].replace(",", " ").split()] or [0, 0, 0, 0]
    left, right, top, bottom = numbers
    inside = x - left >= 0 and y - top >= 0 and x + w + right <= desktop.screen[0] and y + h + bottom <= desktop.screen[1]
    return inside, (x, y, w, h, numbers)


def live_time(desktop, window, scale):
    """The pixels of Label1, the live clock, on a screenshot."""
    (x, y), _ = window_origin(desktop, window)
    left, top, width, height = (round(v * scale) for v in VALUE_BOXES[0])
    path = os.path.join(desktop.root, "label1.png")
    desktop.screenshot(path)
    crop = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (width, height, x + left, y + top), "-depth", "8",
                           "rgb:-"], capture_output=True, check=True).stdout
    return crop


def check_enter_presses(desktop, window, scale):
    """From List1, Tab to AVVIA and Enter: the inputs are saved and the clock
    runs; Tab to STOP and the keypad's Enter: it stands still; Shift+Tab back
    to AVVIA and Enter: it runs again."""
    desktop.xdotool("key", "Tab", "Return")
    wait_for("the saved inputs after Enter on AVVIA", lambda: read(desktop.saved_file) == b'"45.5",""\r\n')
    first = live_time(desktop, window, scale)
    wait_for("the live time after Enter on AVVIA", lambda: live_time(desktop, window, scale) != first)
    desktop.xdotool("key", "Tab", "KP_Enter")
    time.sleep(0.3)
    stopped = live_time(desktop, window, scale)
    time.sleep(1.5)
    check(live_time(desktop, window, scale) == stopped, "the keypad's Enter on STOP did not stop the live time")
    desktop.xdotool("key", "shift+Tab", "Return")
    wait_for("the live time after Enter on AVVIA again", lambda: live_time(desktop, window, scale) != stopped)


def on_x(desktop, binary, shots):
    env = dict(LARGER.get(desktop.kind, {}))
    if desktop.kind == "nolib":
        env = {"FONTCONFIG_FILE": DEJAVU_ONLY}
    app = Velmira(desktop, binary, env)
    window = app.main_window()
    time.sleep(0.5)  # let it finish painting
    size = window_origin(desktop, window)[1]
    # The form's size on the screen in pixels of 96 dpi: larger with the fonts, smaller where it had to shrink.
    scale = size[0] / 793
    area = size[0] * size[1]
    if desktop.kind == "dpi144":
        check(size == (round(793 * 1.5), round(561 * 1.5)), "the window did not grow with its fonts: %r" % (size,))
    if desktop.kind.startswith("small"):
        inside, where = frame_on_screen(desktop, window)
        print("%s: the window at %r (frame extents left, right, top, bottom) on %r" % (desktop.kind, where,
                                                                                       desktop.screen))
        check(inside, "the window or its frame is off the %dx%d screen: %r" % (*desktop.screen, where))
        check(abs(size[1] / size[0] - 561 / 793) < 0.01, "the form lost its proportions: %r" % (size,))
        check(size[0] < 793 * 1.5, "the form did not shrink: %r" % (size,))
    check_in_front(desktop, desktop.kind, shots, area)
    check_no_taskbar_button(desktop, app)
    # The keys typed first go to Text1: the saved line holds them as the latitude.
    desktop.xdotool("type", "--delay", "15", "--", "45.5")
    click_in(desktop, window, FIRST_DAY, scale)
    check_enter_presses(desktop, window, scale)
    time.sleep(1.2)
    check_in_front(desktop, desktop.kind + "-values", shots, area)
    if desktop.kind.startswith("small"):
        # ESCI by the keyboard too: Tab from AVVIA past STOP, then Enter.
        desktop.xdotool("key", "Tab", "Tab", "Return")
        check(app.wait_end() == 0, "Enter on ESCI: status %r" % app.process.returncode)
        return
    if desktop.kind in WINDOW_MANAGERS:
        check_clicks_on_backdrop(desktop, shots, area)

    if desktop.kind == "openbox":
        desktop.xdotool("windowminimize", "--sync", window)
        wait_for("the main window to be minimised", lambda: desktop.wm_state(window) == "Iconic")
        desktop.xdotool("mousemove", "5", "5", "click", "1")  # on the backdrop
        wait_for("the main window back in the normal state", lambda: desktop.wm_state(window) == "Normal")
        time.sleep(0.5)
        check_in_front(desktop, "openbox-restored", shots)

    click_in(desktop, window, ESCI, scale)
    check(app.wait_end() == 0, "ESCI status %r" % app.process.returncode)

    if desktop.kind == "openbox":
        check_backdrop_closed(desktop, binary, shots)


def check_backdrop_closed(desktop, binary, shots):
    """Alt+F4 on the backdrop: the open main window stays, and closing it ends the program;
    while the main window is minimised, it ends the program at once."""
    app = Velmira(desktop, binary)
    window = app.main_window()
    backdrop = wait_for("the backdrop", lambda: desktop.find_window(app.process.pid, "^Velmira$"))
    desktop.xdotool("windowactivate", "--sync", backdrop)
    desktop.xdotool("key", "alt+F4")
    wait_for("the backdrop to close", lambda: desktop.find_window(app.process.pid, "^Velmira$") is None)
    time.sleep(0.5)
    app.check_running()
    check(desktop.wm_state(window) == "Normal", "the main window went with the backdrop")
    cyan, _, _ = colour_counts(desktop.screenshot(os.path.join(shots or desktop.root, "openbox-no-backdrop.png")))
    check(cyan >= LEAST_CYAN_SHARE * WINDOW_AREA, "the main window is not shown once the backdrop is closed")
    desktop.xdotool("windowactivate", "--sync", window)
    desktop.xdotool("key", "alt+F4")
    check(app.wait_end() == 0, "status after closing both windows %r" % app.process.returncode)

    app = Velmira(desktop, binary)
    window = app.main_window()
    desktop.xdotool("windowminimize", "--sync", window)
    wait_for("the main window to be minimised", lambda: desktop.wm_state(window) == "Iconic")
    backdrop = wait_for("the backdrop", lambda: desktop.find_window(app.process.pid, "^Velmira$"))
    desktop.xdotool("windowactivate", "--sync", backdrop)
    desktop.xdotool("key", "alt+F4")
    check(app.wait_end() == 0, "status after Alt+F4 on the backdrop %r" % app.process.returncode)


def on_nested(desktop, binary, shots):
    """kwin, mutter or sway in a window on Xvfb: the clicks and keys of Xvfb reach the compositor."""
    # Text1 is read back through AT-SPI, on the session bus of kwin and mutter.
    reads_text = desktop.kind in ("kwin", "mutter")
    app = Velmira(desktop, binary, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"} if reads_text else None)

    def shown():
        app.check_running()
        cyan, _, _ = colour_counts(desktop.screenshot(os.path.join(desktop.root, "probe.png")))
        return cyan >= LEAST_CYAN_SHARE * WINDOW_AREA
    wait_for("the main window on the screen", shown, timeout=20, interval=0.3)
    time.sleep(0.5)
    check_in_front(desktop, desktop.kind, shots)
    if desktop.kind == "sway":
        check_clicks_on_backdrop(desktop, shots, after=lambda n: check_no_urgent_mark(desktop, n))
        check_sway_titles(desktop)
    else:
        text1 = Text1(desktop, app)
        check_clicks_on_backdrop(desktop, shots, after=lambda n: check_keys_after_click(desktop, text1, n))
    app.check_running()
    app.stop()


class Text1:
    """The main window's Text1 as AT-SPI shows it."""

    def __init__(self, desktop, app):
        access = Accessibility(desktop.env)

        def found():
            app.check_running()
            return access.find("text", TEXT1_NAME)
        self.node = wait_for("Text1 through AT-SPI", found, timeout=20, interval=0.2)
        self.access = access

    def text(self):
        return self.access.text(self.node)


TEXT1_NAME = "Latitudine in gradi (+ nord, - sud)"


def check_keys_after_click(desktop, text1, n):
    """After the nth click on the backdrop the keyboard is the main window's:
    the digit typed then lands in Text1, which holds the digits of the
    clicks before it (typed keys go nowhere where the backdrop keeps the
    keyboard). Under kwin the main window is the active one and no window
    demands attention."""
    desktop.xdotool("type", "--delay", "30", str(n))
    wanted = "".join(str(i) for i in range(1, n + 1))
    try:
        wait_for("the keys typed after click %d in Text1" % n, lambda: text1.text() == wanted, timeout=5)
    except Failure:
        raise Failure("after click %d on the backdrop, Text1 holds %r, not %r: the keys typed went elsewhere"
                      % (n, text1.text(), wanted))
    print("%s-click%d: Text1 holds %r" % (desktop.kind, n, wanted))
    if desktop.kind == "kwin":
        windows = kwin_windows(desktop, "click%d" % n)
        print("%s-click%d: kwin's windows (caption, active, demands attention): %r" % (desktop.kind, n, windows))
        check((TITLE, True, False) in windows, "after click %d the main window is not active: %r" % (n, windows))
        check(not any(attention for _, _, attention in windows),
              "after click %d a window demands attention: %r" % (n, windows))


def kwin_windows(desktop, label):
    """Each window of kwin as its scripting tells it: caption, whether
    active, whether demanding attention (what kwin marks on a refused
    activation)."""
    import dbus  # python3-dbus
    tag = "velmira-%s" % label
    script = os.path.join(desktop.root, tag + ".js")
    with open(script, "w") as f:
        f.write("workspace.clientList().forEach(function (w) {\n"
                "    print('%s|' + w.caption + '|' + w.active + '|' + w.demandsAttention);\n"
                "});\nprint('%s|end');\n" % (tag, tag))
    bus = dbus.bus.BusConnection(desktop.env["DBUS_SESSION_BUS_ADDRESS"])
    scripting = bus.get_object("org.kde.KWin", "/Scripting")
    scripting.loadScript(script, tag, dbus_interface="org.kde.kwin.Scripting", signature="ss")
    scripting.start(dbus_interface="org.kde.kwin.Scripting")

    def printed():
        with open(os.path.join(desktop.root, "kwin.log"), "rb") as f:
            lines = [line.decode(errors="replace").strip() for line in f if (tag + "|").encode() in line]
        fields = [line.split("js: ", 1)[-1].split("|")[1:] for line in lines]
        return fields if ["end"] in fields else None
    fields = wait_for("kwin's script " + tag, printed)
    bus.close()
    return [(caption, active == "true", attention == "true") for caption, active, attention in fields[:-1]]


def sway_tree(desktop):
    """sway's tree of containers, as swaymsg gives it."""
    sockets = [n for n in os.listdir(desktop.runtime) if n.startswith("sway-ipc.")]
    check(sockets, "sway made no IPC socket")
    env = dict(desktop.env, SWAYSOCK=os.path.join(desktop.runtime, sockets[0]))
    tree = subprocess.run(desktop.as_user + ["swaymsg", "-t", "get_tree", "--raw"], env=env, capture_output=True,
                          text=True, timeout=20).stdout
    return json.loads(tree)


def sway_nodes(node):
    """Every container of sway's tree, depth first."""
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from sway_nodes(child)


def check_no_urgent_mark(desktop, n):
    """sway marks a window urgent (a red title bar, its workspace urgent)
    when a program asks for its activation: after a click on the backdrop
    nothing is marked."""
    urgent = [(node.get("type"), node.get("name")) for node in sway_nodes(sway_tree(desktop)) if node.get("urgent")]
    check(not urgent, "after click %d on the backdrop sway marks urgent: %r" % (n, urgent))
    print("%s-click%d: nothing marked urgent" % (desktop.kind, n))


def check_sway_titles(desktop):
    """sway draws a title bar on the backdrop: it reads the program's name."""
    names = {node.get("name") for node in sway_nodes(sway_tree(desktop)) if node.get("pid")}
    print("sway's windows: %s" % sorted(names))
    check(names == {"Velmira", TITLE}, "sway shows the windows as %r" % sorted(names))


class Accessibility:
    """The program's widgets as AT-SPI shows them on the session bus."""

    def __init__(self, env):
        import dbus  # python3-dbus
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        session = dbus.SessionBus()
        address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address)

    def children(self, node):
        proxy = self.bus.get_object(*node)
        return [(str(n), str(p)) for n, p in proxy.GetChildren(dbus_interface="org.a11y.atspi.Accessible")]

    def name(self, node):
        return str(self.bus.get_object(*node).Get("org.a11y.atspi.Accessible", "Name",
                                                  dbus_interface="org.freedesktop.DBus.Properties"))

    def role(self, node):
        return str(self.bus.get_object(*node).GetRoleName(dbus_interface="org.a11y.atspi.Accessible"))

    def first(self, wanted):
        """The first node for which wanted(role, name) holds, depth first."""
        stack = self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"))
        while stack:
            node = stack.pop(0)
            role = self.role(node)
            if wanted(role, self.name(node)):
                return node
            if role != "list":  # the 365 days hold nothing looked for
                stack[:0] = self.children(node)
        return None

    def find(self, role, name):
        return self.first(lambda r, n: r == role and n == name)

    def find_button(self, caption):
        """The first push button whose name starts with its caption."""
        return self.first(lambda role, name: role == "push button" and name.split(":")[0] == caption)

    def text(self, node):
        return str(self.bus.get_object(*node).GetText(0, -1, dbus_interface="org.a11y.atspi.Text"))

    def press(self, node):
        self.bus.get_object(*node).DoAction(0, dbus_interface="org.a11y.atspi.Action")


def on_weston(desktop, binary, shots):
    app = Velmira(desktop, binary)
    access = Accessibility(desktop.env)

    def esci():
        app.check_running()
        return access.find_button("ESCI")
    button = wait_for("the main window's ESCI", esci)
    time.sleep(1)  # let the compositor show it
    check_in_front(desktop, "weston", shots)
    access.press(button)
    check(app.wait_end() == 0, "ESCI status %r" % app.process.returncode)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in TOOLS:
        print("usage: desktops.py BINARY {%s} [SCREENSHOT_FOLDER]" % "|".join(TOOLS), file=sys.stderr)
        return 2
    binary, kind = os.path.abspath(sys.argv[1]), sys.argv[2]
    shots = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    missing = [tool for tool in TOOLS[kind] if shutil.which(tool) is None]
    if missing:
        print("FAILED %s: missing %s" % (kind, ", ".join(missing)), file=sys.stderr)
        return 1
    root = tempfile.mkdtemp(prefix="velmira-desktop-")
    desktop = Desktop(kind, root)
    try:
        try:
            desktop.start()
            run = {"weston": on_weston, "dark": on_dark}.get(kind, on_nested if kind in NESTED else on_x)
            run(desktop, binary, shots)
        finally:
            desktop.stop()
        print("passed: " + kind)
        return 0
    except (Failure, subprocess.CalledProcessError) as e:
        print("FAILED %s: %s" % (kind, e), file=sys.stderr)
        print(desktop.log(), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
