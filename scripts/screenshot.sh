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
source scripts/virtual-display.sh
start_virtual_display
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
start_velmira "$binary"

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
