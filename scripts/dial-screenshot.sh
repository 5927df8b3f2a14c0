#!/usr/bin/env bash
# Makes docs/dial/window.png, the picture of the dial's window in the README
# and docs/dial.md: the Release build on a virtual display (Xvfb, 1280 x 800)
# with a fresh home folder, the wall in Rome declining 20 degrees west on the
# ephemeris for 2026, its clock frozen by libfaketime (Debian's faketime) at
# 13:30 in Rome on 21 June 2026, captured once the shadow shows.
#   scripts/dial-screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/dial/window.png}

scripts/deps.sh build gui desktops
cmake --preset release >/dev/null
cmake --build --preset release --target velmira

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -p "$(dirname "$out")"
out=$(realpath "$out")
scripts/virtual-display.sh run --screen 1280x800x24 -- bash -c '
  LD_PRELOAD=/usr/lib/$(gcc -dumpmachine)/faketime/libfaketime.so.1 FAKETIME="2026-06-21 11:30:00" \
  FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC build/release/velmira --dial \
    --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --style 100 \
    --width 600 --height 450 --foot-x 320 --foot-y 440 \
    --lines true,mean,italian,babylonian,date,horizon,substyle --model ephemeris --year 2026 &
  app=$!
  sleep 4
  window=$(xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
  import -window "$window" -strip -define png:exclude-chunks=date,time "'"$out"'"
  kill "$app"'
echo "Saved $out"
