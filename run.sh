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
shot=build/screenshot.png
source scripts/virtual-display.sh
start_virtual_display
start_velmira "$binary"
sleep 0.5  # let it finish painting
import -window root "$shot"
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
app_pid=
echo "Velmira started and its window came up; the screenshot is in $(pwd)/$shot"
