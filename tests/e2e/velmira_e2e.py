#!/usr/bin/env python3
"""End-to-end tests of the desktop program: the real velmira binary on its own
Xvfb display (started by scripts/virtual-display.sh run), driven with xdotool the way a person uses it, each run with HOME
and XDG_CONFIG_HOME in a fresh temporary folder.

    velmira_e2e.py PATH/TO/velmira TEST

TEST is one of the names in TESTS below. Exit status 0 is a pass, 1 a failure,
77 a skip (Xvfb, xdotool or ImageMagick's import missing, or no display; for
the paste, xclip; for accessibility, pyatspi or a session bus).
"""
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def program_title():
    """The main window's title, read from where the program sets it."""
    with open(os.path.join(SOURCE, "src", "app", "Display.h"), encoding="utf-8") as f:
        return re.search(r'kMainWindowTitle = "([^"]*)";', f.read()).group(1)


TITLE = program_title()


def window_of(env, pid, pattern):
    """The first visible X window of process pid whose title matches the
    pattern (Python's re, on the title read as UTF-8), or None. Found by its
    process and read by xdotool getwindowname, never by xdotool's own --name,
    whose regular expressions follow the locale: in the C locale (a root
    shell on a new machine, no LANG) they match no title with an em dash."""
    def run(*args):
        return subprocess.run(["xdotool", *args], env=env, capture_output=True, timeout=20)
    for window in run("search", "--all", "--onlyvisible", "--pid", str(pid)).stdout.split():
        name = run("getwindowname", window)
        if name.returncode == 0 and re.search(pattern, name.stdout.decode("utf-8", "replace").rstrip("\n")):
            return window.decode()
    return None
SCREEN = (1280, 1024)
SAVED = b'"45.5","-2.3"\r\n'

# Places inside the main window, in logical pixels (twips / 15).
AVVIA = (24 + 145 // 2, 488 + 48 // 2)
ESCI = (520 + 145 // 2, 488 + 49 // 2)
LABEL1 = (424, 40, 353, 41)   # Ora SOLARE MEDIA del FUSO
LABEL26 = (24, 328, 113, 41)  # Decl. Sole
TEXT1 = (40 + 177 // 2, 96 + 41 // 2)
TEXT2 = (40 + 177 // 2, 200 + 41 // 2)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, predicate, timeout=10.0, interval=0.02):
    """Polls predicate until it returns a true value; that value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


class Display:
    """The virtual display the test runs on: scripts/virtual-display.sh run
    starts it (an Xvfb server of its own) and names it in $DISPLAY."""

    def __enter__(self):
        self.name = os.environ.get("DISPLAY", "")
        if not self.name:
            raise Skip("no display: run under scripts/virtual-display.sh run")
        return self

    def __exit__(self, *exc):
        pass


class Session:
    """One user's folders and display; starts and drives the program."""

    def __init__(self, binary, display, root):
        self.binary = binary
        self.display = display
        self.home = os.path.join(root, "home")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(root, "runtime")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        self.log_path = os.path.join(root, "velmira.log")
        self.process = None
        self.extra_env = {}

    @property
    def saved_file(self):
        return os.path.join(self.config, "velmira", "Velmira.txt")

    def env(self):
        env = {key: os.environ[key] for key in ("PATH", "LANG", "LC_ALL") if key in os.environ}
        env.update(DISPLAY=self.display.name, HOME=self.home, XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb")
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "DBUS_SESSION_BUS_ADDRESS"):
            if key in os.environ:
                env[key] = os.environ[key]
        env.update(self.extra_env)
        return env

    def xdotool(self, *args, check_status=True):
        result = subprocess.run(["xdotool", *args], env=self.env(), capture_output=True, text=True, timeout=20)
        if check_status and result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    # The program

    def start(self, file_size_limit=None, args=(), title=None):
        """Starts the program with these arguments, with a limit on the size of
        the files it writes (as ulimit -f, in bytes) when one is given, and
        waits for the main window of that title (a pattern; the table model's
        by default)."""
        def limit():
            if file_size_limit is not None:
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen([self.binary, *args], env=self.env(), stdout=log, stderr=log,
                                            stdin=subprocess.DEVNULL, preexec_fn=limit)
        pattern = title or "^%s$" % TITLE
        self.window = wait_for("the main window", lambda: self.find_window(pattern))
        self.xdotool("windowfocus", "--sync", self.window)
        return self.window

    def find_window(self, name):
        self.check_running()
        return window_of(self.env(), self.process.pid, name)

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure("velmira ended with status %d" % self.process.returncode)

    def wait_end(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("velmira still runs %.1f s later" % timeout)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def log(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except OSError:
            return ""

    # Looking and acting

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = value
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "1")

    def middle_click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "2")

    def one_shot_owner(self, selection, text):
        """xclip holding `text` in the X selection (clipboard or primary)
        and answering one request only, then ending: as an owner that quits
        in the middle of a paste."""
        owner = subprocess.Popen(["xclip", "-quiet", "-loops", "1", "-selection", selection], env=self.env(),
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_for("xclip to own the " + selection,
                 lambda: subprocess.run(["xclip", "-o", "-selection", selection, "-t", "TARGETS"], env=self.env(),
                                        capture_output=True, timeout=5).returncode == 0 or owner.poll() is not None)
        return owner

    def type(self, text):
        self.xdotool("type", "--delay", "15", "--", text)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def pixels(self, area):
        """The RGB bytes of an area of the main window, as the screen shows it."""
        x, y, _, _ = self.geometry(self.window)
        crop = "%dx%d+%d+%d" % (area[2], area[3], x + area[0], y + area[1])
        result = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                                env=self.env(), capture_output=True, timeout=20)
        if result.returncode != 0:
            raise Failure("import: " + result.stderr.decode(errors="replace").strip())
        return result.stdout

    def wait_live(self):
        """The zone time label changes by itself: the live display runs."""
        first = self.pixels(LABEL1)
        wait_for("Label1 to change by itself", lambda: self.pixels(LABEL1) != first, timeout=4, interval=0.1)

    def saved(self):
        try:
            with open(self.saved_file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def enter_inputs_and_start(self):
        """Types 45.5 and -2.3, chooses 21-GIU and presses AVVIA."""
        blank_day_values = self.pixels(LABEL26)
        self.type("45.5")
        self.key("Tab")
        self.type("-2.3")
        self.key("Tab")
        self.type("21-GI")  # the list jumps to the first day that starts so
        self.click(AVVIA)
        wait_for("the saved inputs", lambda: self.saved() == SAVED)
        wait_for("the day values", lambda: self.pixels(LABEL26) != blank_day_values)
        self.wait_live()


def first_start(s):
    """The window comes up centred over the backdrop; the saved file is created
    with zero bytes; ESCI ends the program with status 0."""
    s.start()
    check(s.geometry(s.window)[2:] == (793, 561), "main window size %r" % (s.geometry(s.window),))
    backdrop = wait_for("the backdrop", lambda: s.find_window("^Velmira$"))
    check(s.geometry(backdrop) == (0, 0) + SCREEN, "backdrop geometry %r" % (s.geometry(backdrop),))
    x, y, w, h = s.geometry(s.window)
    centre = (x + w / 2, y + h / 2)
    check(abs(centre[0] - SCREEN[0] / 2) <= 1 and abs(centre[1] - SCREEN[1] / 2) <= 1,
          "main window centred at %r" % (centre,))
    wait_for("the saved file", lambda: s.saved() is not None)
    check(s.saved() == b"", "the new saved file holds %r" % s.saved())
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


def save_and_restart(s):
    """The typed inputs are saved as one line and come back at the next start."""
    s.start()
    wait_for("the saved file", lambda: s.saved() == b"")
    s.enter_inputs_and_start()
    s.check_running()
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)

    before = os.stat(s.saved_file)
    s.start()
    s.click(AVVIA)  # saves the boxes as the load filled them
    wait_for("the file saved again", lambda: os.stat(s.saved_file).st_ino != before.st_ino)
    check(s.saved() == SAVED, "after the restart the boxes held %r" % s.saved())
    s.check_running()
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


class UnwritableFolder:
    """Makes the folder of the saved file unwritable: a read-only bind mount
    over it where mounting is allowed, otherwise the folder's name taken by a
    regular file while the folder waits aside."""

    def __init__(self, folder):
        self.folder = folder
        self.aside = folder + ".aside"
        self.mounted = False

    def __enter__(self):
        if os.geteuid() == 0 and shutil.which("mount"):
            bind = subprocess.run(["mount", "--bind", self.folder, self.folder], capture_output=True)
            if bind.returncode == 0:
                self.mounted = True
                remount = subprocess.run(["mount", "-o", "remount,ro,bind", self.folder], capture_output=True)
                if remount.returncode == 0:
                    print("the folder is a read-only bind mount")
                    return self
                self.__exit__()
        os.rename(self.folder, self.aside)
        with open(self.folder, "wb"):
            pass
        print("the folder's name is taken by a regular file")
        return self

    def __exit__(self, *exc):
        if self.mounted:
            subprocess.run(["umount", self.folder], check=True)
            self.mounted = False
        elif os.path.exists(self.aside):
            os.remove(self.folder)
            os.rename(self.aside, self.folder)


def save_failure(s):
    """A save that fails shows the message box; the display stays live, the
    earlier file is left whole and the program keeps running."""
    s.start()
    wait_for("the saved file", lambda: s.saved() == b"")
    s.enter_inputs_and_start()
    folder = os.path.dirname(s.saved_file)
    before = os.stat(s.saved_file)
    with UnwritableFolder(folder):
        s.click(AVVIA)
        box = wait_for("the message box", lambda: s.find_window("errore"), timeout=5)
        s.wait_live()
        s.check_running()
        s.xdotool("windowfocus", "--sync", box)
        s.key("Return")
        wait_for("the message box to go", lambda: s.find_window("errore") is None, timeout=5)
    s.check_running()
    after = os.stat(s.saved_file)
    check(s.saved() == SAVED, "the earlier file now holds %r" % s.saved())
    check((after.st_ino, after.st_mtime_ns) == (before.st_ino, before.st_mtime_ns), "the earlier file was replaced")
    check(sorted(os.listdir(folder)) == ["Velmira.txt"], "left in the folder: %r" % os.listdir(folder))
    # With the folder writable again the next AVVIA saves.
    s.xdotool("windowfocus", "--sync", s.window)
    s.click(AVVIA)
    wait_for("the file saved again", lambda: os.stat(s.saved_file).st_ino != before.st_ino)
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


def file_size_limit(s):
    """Under a file-size limit of zero (ulimit -f 0) the save of AVVIA fails
    with the message box, where the signal SIGXFSZ would end the program; the
    display goes live, no temporary file is left and the program runs on."""
    s.start(file_size_limit=0)
    wait_for("the saved file", lambda: s.saved() == b"")
    s.type("45.5")
    s.key("Tab")
    s.type("-2.3")
    s.key("Tab")
    s.type("21-GI")
    s.click(AVVIA)
    box = wait_for("the message box", lambda: s.find_window("errore"), timeout=5)
    s.wait_live()
    s.check_running()
    folder = os.path.dirname(s.saved_file)
    check(s.saved() == b"", "the saved file now holds %r" % s.saved())
    check(sorted(os.listdir(folder)) == ["Velmira.txt"], "left in the folder: %r" % os.listdir(folder))
    s.xdotool("windowfocus", "--sync", box)
    s.key("Return")
    wait_for("the message box to go", lambda: s.find_window("errore") is None, timeout=5)
    s.xdotool("windowfocus", "--sync", s.window)
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


def esci_while_live(s):
    """ESCI while the display is live ends the process at once with status 0."""
    s.start()
    s.enter_inputs_and_start()
    pressed = time.monotonic()
    s.click(ESCI)
    status = s.wait_end(2)
    check(status == 0, "ESCI status %r" % status)
    print("ended %.0f ms after the click" % ((time.monotonic() - pressed) * 1000))


def precise_model(s):
    """velmira --model ephemeris --tz ZONE: the title names the model, the
    year and the zone; the same inputs are saved to the same file and the
    display goes live; a zone the database has not ends the program at once
    with status 2 and says so."""
    s.start(args=("--model", "ephemeris", "--tz", "Asia/Tokyo"),
            title="^%s — EFFEMERIDI [0-9]+, Asia/Tokyo$" % TITLE)
    wait_for("the saved file", lambda: s.saved() == b"")
    s.enter_inputs_and_start()
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)

    result = subprocess.run([s.binary, "--model", "ephemeris", "--tz", "Mars/Olympus"], env=s.env(),
                            capture_output=True, text=True, timeout=20)
    check(result.returncode == 2, "an unknown zone: status %r" % result.returncode)
    check("Mars/Olympus" in result.stderr, "an unknown zone: %r" % result.stderr)



def precise_model_tz(s):
    """velmira --model ephemeris without --tz takes the zone from TZ in each
    form the C library reads there, a POSIX rule or the path of a zone file,
    and its title names TZ as it was given; a TZ that names no zone ends the
    program at once with status 2 and says so, instead of reading UTC."""
    def ere(text):  # the text as a POSIX extended regular expression, for xdotool
        return "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in text)

    for tz in ("CET-1", "CET-1CEST,M3.5.0,M10.5.0/3", ":/usr/share/zoneinfo/Europe/Rome",
               "/usr/share/zoneinfo/Europe/Rome"):
        s.extra_env["TZ"] = tz
        s.start(args=("--model", "ephemeris"), title="^%s — EFFEMERIDI [0-9]+, %s$" % (TITLE, ere(tz)))
        s.click(ESCI)
        check(s.wait_end(3) == 0, "TZ=%s: ESCI status %r" % (tz, s.process.returncode))
    for tz in ("Nowhere/Such", "/etc/passwd", "/usr/share/zoneinfo"):
        s.extra_env["TZ"] = tz
        result = subprocess.run([s.binary, "--model", "ephemeris"], env=s.env(), capture_output=True, text=True,
                                timeout=20)
        check(result.returncode == 2, "TZ=%s: status %r" % (tz, result.returncode))
        check("«%s»" % tz in result.stderr, "TZ=%s: %r" % (tz, result.stderr))


def paste_from_one_shot_owner(s):
    """A paste by Ctrl+V and by a middle click, from an owner of the clipboard
    or of the X selection that answers one request and ends: the program runs
    on, and each box holds the pasted text or what it held before."""
    if shutil.which("xclip") is None:
        raise Skip("no xclip")
    s.start()
    wait_for("the saved file", lambda: s.saved() == b"")
    for selection, box, paste, text in (("clipboard", TEXT1, lambda: s.key("ctrl+v"), "12.5"),
                                        ("primary", TEXT2, lambda: s.middle_click(TEXT2), "-7")):
        s.click(box)
        owner = s.one_shot_owner(selection, text)
        try:
            paste()
            owner.wait(5)
        except subprocess.TimeoutExpired:
            pass  # asked nothing, or not yet: the paste is tried all the same
        finally:
            owner.kill()
            owner.wait()
        time.sleep(0.5)
        check(s.process.poll() is None,
              "velmira ended with status %r at the paste from the %s" % (s.process.returncode, selection))
    s.click(AVVIA)
    wait_for("the saved inputs", lambda: s.saved() != b"")
    texts = re.fullmatch(rb'"(.*)","(.*)"\r\n', s.saved())
    check(texts is not None, "the saved file holds %r" % s.saved())
    check(texts.group(1) in (b"", b"12.5") and texts.group(2) in (b"", b"-7"), "the boxes held %r" % s.saved())
    print("the boxes held %r" % s.saved())
    s.check_running()
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


def close_window(display, window):
    """Asks the window to close, as a window manager's close box does: a
    WM_DELETE_WINDOW client message (Xvfb alone has no window manager)."""
    import ctypes
    import ctypes.util
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):  # XClientMessageEvent, format 32
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):  # XEvent: 24 longs
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = xlib.XOpenDisplay(display.encode())
    check(connection, "cannot open the display " + display)
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = int(window)
    event.message.message_type = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    event.message.data[1] = 0  # CurrentTime
    xlib.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event))
    xlib.XFlush(connection)
    xlib.XCloseDisplay(connection)


VALUE_LABELS = 13  # the labels whose name is the value they show


def accessibility(s):
    """Through AT-SPI, as a screen reader reads the program, with a client
    that keeps what it has read (libatspi's cache, as screen readers use it)
    and follows the change events: the two windows are frames and announce
    their activation; every value label has a name before the first AVVIA;
    the frame lines are not in the tree; the chosen day is not focused once
    the focus has left the list; and after the main window is closed and
    loaded again from the backdrop the value labels read the cleared
    captions, not the earlier values."""
    try:
        import pyatspi  # python3-pyatspi, Debian's python3
        from gi.repository import Atspi, GLib
    except ImportError as e:
        raise Skip("no pyatspi: %s" % e)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise Skip("no session bus: run under dbus-run-session")
    activations = []
    listener = lambda event: activations.append(event.source.name if event.source else None)
    pyatspi.Registry.registerEventListener(listener, "window:activate")
    # The cache follows names only for a client that listens to their changes.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")

    def pump():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    s.extra_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    s.start()

    def application():
        pump()
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        return next((a for a in apps if a is not None and a.get_process_id() == s.process.pid), None)
    app = wait_for("velmira on the accessibility bus", application)
    app.set_cache_mask(Atspi.Cache.ALL)

    def windows():
        pump()
        return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if w is not None]

    def main_window():
        return next((w for w in windows() if w.name == TITLE), None)

    def children(node):
        return [node.getChildAtIndex(i) for i in range(node.childCount)]

    def value_names():
        """(title, name) of each value label: the labels described by their title."""
        pump()
        window = wait_for("the main window in the tree", main_window)
        return [(c.description, c.name) for c in children(window) if c.getRoleName() == "label" and c.description]

    roles = wait_for("both windows", lambda: len(windows()) == 2 and [(w.name, w.getRoleName()) for w in windows()])
    check(all(role == "frame" for _, role in roles), "window roles %r" % roles)
    wait_for("the main window's activation", lambda: pump() or TITLE in activations, timeout=5)
    window = main_window()
    decoration = [c.name for c in children(window) if c.name.startswith("Cornice")]
    check(not decoration, "decoration in the tree: %r" % decoration)
    before = value_names()
    check(len(before) == VALUE_LABELS and all(name for _, name in before), "names before AVVIA %r" % before)

    s.enter_inputs_and_start()
    clock = re.compile(r"\d\d:\d\d:\d\d")
    live = wait_for("the values read through the cache",
                    lambda: all(clock.match(n) or n[:1] in "+-" for _, n in value_names()) and value_names())
    print("after AVVIA: %r" % live)
    day_list = next(c for c in children(window) if c.getRoleName() == "list")
    chosen = day_list.getChildAtIndex(171)
    check(chosen.name == "21-GIU", "day 172 is %r" % chosen.name)
    pump()
    check(not chosen.getState().contains(pyatspi.STATE_FOCUSED), "21-GIU focused with the focus on AVVIA")

    del activations[:]
    close_window(s.display.name, s.window)
    wait_for("the main window to close", lambda: s.find_window("^%s$" % TITLE) is None)
    backdrop = wait_for("the backdrop", lambda: s.find_window("^Velmira$"))
    s.xdotool("mousemove", "--window", backdrop, "5", "5", "click", "1")
    s.window = wait_for("the main window again", lambda: s.find_window("^%s$" % TITLE))
    wait_for("the main window's activation after the reload", lambda: pump() or TITLE in activations, timeout=5)
    after = value_names()
    check(len(after) == VALUE_LABELS and all(name == before[i][1] for i, (_, name) in enumerate(after)),
          "after the reload the value labels read %r" % after)
    s.xdotool("windowfocus", "--sync", s.window)
    s.click(ESCI)
    check(s.wait_end(3) == 0, "ESCI status %r" % s.process.returncode)


TESTS = {f.__name__: f for f in (first_start, save_and_restart, save_failure, file_size_limit, esci_while_live,
                                 paste_from_one_shot_owner, accessibility, precise_model, precise_model_tz)}


def run_in_session(binary, prefix, name, test):
    """Runs test(session) on a display of its own with a home folder of its
    own, and reports it: 0 passed, SKIP skipped, 1 failed (with the
    program's output)."""
    root = tempfile.mkdtemp(prefix=prefix)
    session = None
    try:
        with Display() as display:
            session = Session(binary, display, root)
            try:
                test(session)
            finally:
                session.stop()
        print("passed: " + name)
        return 0
    except Skip as e:
        print("skipped: %s" % e)
        return SKIP
    except Failure as e:
        print("FAILED %s: %s" % (name, e), file=sys.stderr)
        if session is not None:
            print("--- velmira's output ---\n" + session.log(), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in TESTS:
        print("usage: velmira_e2e.py BINARY {%s}" % "|".join(TESTS), file=sys.stderr)
        return 2
    binary, name = os.path.abspath(sys.argv[1]), sys.argv[2]
    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    return run_in_session(binary, "velmira-e2e-", name, TESTS[name])

if __name__ == "__main__":
    sys.exit(main())
