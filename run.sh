#!/usr/bin/env bash
# Installs what is missing, builds Velmira (Release, the program alone: no
# tests, no benchmarks, in build/run) and starts it.
# Without a display ($DISPLAY and $WAYLAND_DISPLAY both empty) the program is
# started on a virtual display (Xvfb) instead, with a configuration folder of
# its own (the saved inputs in ~/.config/velmira stay as they are): once its
# main window is up, a screenshot is saved to build/screenshot.png and the
# program is ended.
# Each stage prints one line; the full output of a stage is shown only when
# it fails.
set -euo pipefail
cd "$(dirname "$0")"

display=
[[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && display=yes

log=$(mktemp)
trap 'rm -f "$log"' EXIT
stage() {
  local what=$1
  shift
  echo "$what"
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "run.sh: failed: $what" >&2
    exit 1
  fi
}

if [[ -n $display ]]; then scripts/deps.sh build; else scripts/deps.sh build gui; fi
stage "Configuring (build/run)" cmake --preset release -B build/run -DVELMIRA_BUILD_TESTS=OFF -DVELMIRA_BUILD_BENCH=OFF
stage "Building velmira" cmake --build build/run --target velmira

rm -f "$log"
trap - EXIT
binary=build/run/velmira
if [[ -n $display ]]; then
  echo "Starting Velmira"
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
