#!/usr/bin/env python3
"""The real velmira binary on the desktops people use, each started afresh:

    xvfb      an X server with no window manager (Xvfb)
    openbox   Xvfb with the openbox window manager
    weston    the weston compositor (headless backend), Qt's native Wayland platform

    desktops.py PATH/TO/velmira DESKTOP [SCREENSHOT_FOLDER]

On each the main window must come up in front of the backdrop: a screenshot
of the whole screen must show the main window's background, light cyan
(192, 255, 255), on at least 45 % of the window's area (half of it is that
background), and the backdrop's teal (0, 128, 128) on no more than the screen
outside the main window; "ESCI" must end the program with status 0. On X the keys typed after the start must
reach Text1. Under openbox a minimised main window must come back on a click
on the backdrop, and closing the backdrop while the main window is minimised
must end the program. Weston has no input devices here: its "ESCI" is pressed
through the accessibility interface (AT-SPI), as a screen reader would.

Exit status 0 is a pass and 1 a failure; a missing tool is a failure, since
CI installs them all. Each screenshot is kept in SCREENSHOT_FOLDER when given.
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from velmira_e2e import AVVIA, ESCI, TITLE, Failure, check, wait_for  # noqa: E402

SCREEN = (1024, 768)
CYAN = (192, 255, 255)
TEAL = (0, 128, 128)
WINDOW_AREA = 793 * 561  # Form1's client area in pixels
# About half of the main window is its background; the rest are its white
# value labels, its lines, texts and buttons.
LEAST_CYAN_SHARE = 0.45
TOOLS = {
    "xvfb": ["Xvfb", "xdotool", "import", "convert"],
    "openbox": ["Xvfb", "openbox", "xdotool", "xprop", "import", "convert"],
    "weston": ["weston", "weston-screenshooter", "dbus-daemon", "convert"],
}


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

    def spawn(self, args, log_name, **kwargs):
        log = open(os.path.join(self.root, log_name), "ab")
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=log, stdin=subprocess.DEVNULL, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def start(self):
        if self.kind == "weston":
            self.start_weston()
        else:
            self.start_xvfb()
            if self.kind == "openbox":
                self.spawn(["openbox", "--sm-disable"], "openbox.log")
                wait_for("openbox to manage the screen", self.window_manager_running)
        return self

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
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
        result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", name],
                                env=self.env, capture_output=True, text=True, timeout=20)
        found = result.stdout.split()
        return found[0] if found else None

    def wm_state(self, window):
        out = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=self.env, capture_output=True,
                             text=True).stdout
        for state in ("Normal", "Iconic", "Withdrawn"):
            if "window state: " + state in out:
                return state
        return None


def colour_counts(path):
    """How many pixels of the picture are light cyan and how many teal."""
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    counts = collections.Counter(zip(rgb[0::3], rgb[1::3], rgb[2::3]))
    return counts[CYAN], counts[TEAL], len(rgb) // 3


def check_in_front(desktop, label, shots):
    """The main window is in front of the backdrop on a screenshot of the screen."""
    path = desktop.screenshot(os.path.join(shots or desktop.root, "%s.png" % label))
    cyan, teal, total = colour_counts(path)
    share = cyan / WINDOW_AREA
    print("%s: light cyan %d px = %.1f %% of the main window's %d px; teal %d px of the screen's %d px; %s"
          % (label, cyan, 100 * share, WINDOW_AREA, teal, total, path))
    check(share >= LEAST_CYAN_SHARE, "%s: the main window is not in front (light cyan %.1f %%)" % (label, 100 * share))
    check(teal <= total - WINDOW_AREA, "%s: teal shows where the main window should be" % label)
    check(teal > total / 4, "%s: the backdrop does not cover the screen" % label)


class Velmira:
    def __init__(self, desktop, binary):
        self.desktop = desktop
        self.process = desktop.spawn([binary], "velmira.log")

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


def on_x(desktop, binary, shots):
    app = Velmira(desktop, binary)
    window = app.main_window()
    time.sleep(0.5)  # let it finish painting
    check_in_front(desktop, desktop.kind, shots)
    # The keys typed first go to Text1: the saved line holds them as the latitude.
    desktop.xdotool("type", "--delay", "15", "--", "45.5")
    desktop.xdotool("mousemove", "--window", window, str(AVVIA[0]), str(AVVIA[1]), "click", "1")
    wait_for("the saved inputs", lambda: read(desktop.saved_file) == b'"45.5",""\r\n')

    if desktop.kind == "openbox":
        desktop.xdotool("windowminimize", "--sync", window)
        wait_for("the main window to be minimised", lambda: desktop.wm_state(window) == "Iconic")
        desktop.xdotool("mousemove", "5", "5", "click", "1")  # on the backdrop
        wait_for("the main window back in the normal state", lambda: desktop.wm_state(window) == "Normal")
        time.sleep(0.5)
        check_in_front(desktop, "openbox-restored", shots)

    desktop.xdotool("mousemove", "--window", window, str(ESCI[0]), str(ESCI[1]), "click", "1")
    check(app.wait_end() == 0, "ESCI status %r" % app.process.returncode)

    if desktop.kind == "openbox":
        # Alt+F4 on the backdrop while the main window is minimised ends the program.
        app = Velmira(desktop, binary)
        window = app.main_window()
        desktop.xdotool("windowminimize", "--sync", window)
        wait_for("the main window to be minimised", lambda: desktop.wm_state(window) == "Iconic")
        backdrop = wait_for("the backdrop", lambda: desktop.find_window(app.process.pid, "^Velmira$"))
        desktop.xdotool("windowactivate", "--sync", backdrop)
        desktop.xdotool("key", "alt+F4")
        check(app.wait_end() == 0, "status after Alt+F4 on the backdrop %r" % app.process.returncode)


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

    def find_button(self, caption):
        """The first push button whose name starts with its caption, depth first."""
        stack = self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"))
        while stack:
            node = stack.pop(0)
            if self.role(node) == "push button" and self.name(node).split(":")[0] == caption:
                return node
            if self.role(node) != "list":  # the 365 days hold no button
                stack[:0] = self.children(node)
        return None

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
            (on_weston if kind == "weston" else on_x)(desktop, binary, shots)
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
