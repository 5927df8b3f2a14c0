#!/usr/bin/env bash
# Installs what is missing, builds the Release and starts Velmira.
# Without a display ($DISPLAY and $WAYLAND_DISPLAY both empty) the program is
# started on a virtual display (Xvfb) instead: once its main window is up, a
# screenshot is saved to build/screenshot.png and the program is ended.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh build gui
cmake --preset release
cmake --build --preset release

binary=build/release/velmira
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$binary"
fi

echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): starting Velmira on a virtual display (Xvfb)."
title='CALCOLO DEL TEMPO NEI DIVERSI SISTEMI ORARI'
shot=build/screenshot.png
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$binary" >"$work/velmira.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$title\$" 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$app_pid" 2>/dev/null || { cat "$work/velmira.log" >&2; echo "Velmira ended before its window came up." >&2; exit 1; }
  sleep 0.05
done
[[ -n "$window" ]] || { cat "$work/velmira.log" >&2; echo "Velmira's main window did not come up." >&2; exit 1; }
sleep 0.5  # let it finish painting
import -window root "$shot"
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
app_pid=
echo "Velmira started and its window came up; the screenshot is in $(pwd)/$shot"
