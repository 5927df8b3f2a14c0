#!/usr/bin/env python3
"""Checks that every include points down the layers, folder by folder, and
that the files of a folder include one another without a cycle.

    scripts/check-layers.py [SOURCE_DIR]

  core, ephemeris   standard C++ only (ephemeris: and ERFA)
  options           standard C++ only (the command lines' grammar)
  timezone          POSIX files only (the zone reader: the zone files and tzdata.zi)
  dial              core, ephemeris (sundial geometry; values in, values out)
  drawing           dial, core; standard C++ only (the drawing of a dial as
                    one model: lines, labels, title block, template, sheets)
  formats           drawing, dial; cairo, dxflib (the drawing written as SVG,
                    PDF, DXF, JSON, CSV, in memory)
  design            formats, drawing, dial, core, ephemeris, options; standard
                    C++ only (a dial's options and request, and its drawing)
  app               core, options; standard C++ only
  platform          app, core, options, timezone; POSIX (the saved inputs file,
                    the clock)
  precise           app, core, ephemeris, timezone (the precise model's side
                    of the window on it, and its captions, which cli shares)
  dialwindow        design, formats, drawing, dial, core, ephemeris, options,
                    app, precise, timezone; standard C++ only (the dial's window
                    without Qt: its inputs, the moment, the shadow, the readout)
  gui               dialwindow, platform, precise, timezone, app, design,
                    formats, drawing, dial, core, options; Qt
  cli               platform, precise, timezone, app, design, formats, drawing,
                    dial, core, ephemeris, options
  testing           app, core (the in-memory doubles; nothing in src/ includes them)

A file may include its own folder and the folders below it; core, options
and app include no Qt, no POSIX and no stream or file header. Exits 1 with
one line per include that runs up or sideways.

Within a folder, a unit is a header and its source (X.h and X.cpp): in the
folders of ACYCLIC no unit includes, through others, a unit that includes
it (cli/Dial.cpp -> cli/Cli.h and cli/Cli.cpp -> cli/Dial.h would be one).
"""
import os
import re
import sys

RANK = {"core": 0, "ephemeris": 0, "options": 0, "timezone": 0, "dial": 1, "app": 1, "drawing": 2, "platform": 2,
        "precise": 2, "formats": 3, "design": 4, "dialwindow": 5, "gui": 6, "cli": 6, "testing": 7}
# What each layer may include besides itself: folders strictly below it.
ALLOWED = {
    "core": set(),
    "ephemeris": set(),
    "options": set(),
    "timezone": set(),
    "dial": {"core", "ephemeris"},
    "drawing": {"dial", "core"},
    "formats": {"drawing", "dial"},
    "design": {"formats", "drawing", "dial", "core", "ephemeris", "options"},
    "app": {"core", "options"},
    "platform": {"app", "core", "options", "timezone"},
    "precise": {"app", "core", "ephemeris", "timezone"},
    "dialwindow": {"design", "formats", "drawing", "dial", "core", "ephemeris", "options", "app", "precise",
                   "timezone"},
    "gui": {"dialwindow", "platform", "precise", "timezone", "app", "design", "formats", "drawing", "dial", "core",
            "options"},
    "cli": {"platform", "precise", "timezone", "app", "design", "formats", "drawing", "dial", "core", "ephemeris",
            "options"},
    "testing": {"app", "core"},
}
# The folders whose units include one another without a cycle.
ACYCLIC = {"core", "ephemeris", "options", "timezone", "dial", "drawing", "formats", "design", "dialwindow",
           "platform", "precise", "cli"}
# Headers in <> that a standard-C++-only layer may not include.
NOT_STANDARD = re.compile(r"^(Q|q[a-z]|unistd\.h|fcntl\.h|sys/|pwd\.h|iostream|fstream|cstdio|stdio\.h|filesystem)")
STANDARD_ONLY = {"core", "options", "app", "drawing", "design", "dialwindow"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    parts = path.split(os.sep)
    if parts[0] == "src" and len(parts) > 2:
        return parts[1]
    if parts[0] == "testing":
        return "testing"
    return None


def unit_of(name):
    return name.rsplit(".", 1)[0]


def cycles(edges):
    """Each cycle of the graph once, from its first unit in sorted order."""
    found, state = [], {}

    def visit(unit, path):
        state[unit] = "open"
        path.append(unit)
        for to in sorted(edges.get(unit, ())):
            if state.get(to) == "open":
                found.append(path[path.index(to):] + [to])
            elif to not in state:
                visit(to, path)
        path.pop()
        state[unit] = "done"

    for unit in sorted(edges):
        if unit not in state:
            visit(unit, [])
    return found


def main(root):
    problems = []
    units = {}  # folder -> unit -> the units of the folder that it includes
    for top in ("src", "testing"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                layer = layer_of(path)
                if layer not in RANK:
                    if layer is not None:
                        problems.append("%s: the folder src/%s is no layer" % (path, layer))
                    continue
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        if kind == '"':
                            to = target.split("/")[0]
                            if to == layer:
                                other = unit_of(target.split("/")[-1])
                                if other != unit_of(name):
                                    units.setdefault(layer, {}).setdefault(unit_of(name), set()).add(other)
                                continue
                            if to not in ALLOWED[layer]:
                                problems.append("%s:%d: %s includes %s, which is not below it" %
                                                (path, number, layer, target))
                        elif layer in STANDARD_ONLY and NOT_STANDARD.match(target):
                            problems.append("%s:%d: %s is standard C++ only, but includes <%s>" %
                                            (path, number, layer, target))
    for layer in sorted(ACYCLIC):
        for cycle in cycles(units.get(layer, {})):
            problems.append("src/%s: the units include one another in a cycle: %s" %
                            (layer, " -> ".join(cycle)))
    for p in problems:
        print(p)
    print("layers: %d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
