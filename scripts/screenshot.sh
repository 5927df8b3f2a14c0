#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture of the main window in the README:
# the Release build on a virtual display (Xvfb) with a fresh home folder,
# latitude 45 and longitude difference 0 typed, "21-GIU" chosen, "AVVIA"
# pressed, and the live window captured two seconds later.
#   scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

scripts/deps.sh build gui
cmake --preset release >/dev/null
cmake --build --preset release --target velmira

binary=build/release/velmira
title='CALCOLO DEL TEMPO NEI DIVERSI SISTEMI ORARI'
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$binary" >"$work/velmira.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$title\$" 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.05
done
[[ -n "$window" ]] || { cat "$work/velmira.log" >&2; echo "Velmira's main window did not come up." >&2; exit 1; }

xdotool windowfocus --sync "$window"
xdotool type --delay 20 -- 45
xdotool key Tab
xdotool type --delay 20 -- 0
xdotool key Tab
xdotool type --delay 20 -- 21-GI         # the list jumps to 21-GIU
xdotool mousemove --window "$window" 96 512 click 1   # AVVIA
sleep 2
mkdir -p "$(dirname "$out")"
import -window "$window" -strip -define png:exclude-chunks=date,time "$out"
xdotool mousemove --window "$window" 592 512 click 1  # ESCI
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "Saved $out"
