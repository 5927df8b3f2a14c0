#!/usr/bin/env bash
# Makes the pictures of docs/dial.md: the dials' SVG rendered with
# rsvg-convert (librsvg2-bin), the PDF's sheets with pdftoppm (poppler-utils):
# scripts/deps.sh docs.
#   docs/dial/pictures.sh PATH_TO_VELMIRA_CLI
set -euo pipefail
cli=${1:?usage: pictures.sh PATH_TO_VELMIRA_CLI}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
svg() {
  local name=$1 width=$2; shift 2
  "$cli" dial "$@" --format svg | rsvg-convert --width "$width" --background-color white -o "$here/$name.png"
}
# A page of the PDF (its number, or "last"), at a resolution.
page() {
  local name=$1 number=$2 dpi=$3; shift 3
  "$cli" dial "$@" --format pdf > "$work/dial.pdf"
  [[ $number == last ]] && number=$(pdfinfo "$work/dial.pdf" | sed -n 's/^Pages: *//p')
  pdftoppm -png -r "$dpi" -f "$number" -l "$number" -singlefile "$work/dial.pdf" "$here/$name"
}
bologna=(--lat 44.49 --lon 11.34 --tz Europe/Rome --style 70 --width 500 --height 400 --foot-y 40
  --lines true,date,equinoctial,substyle --hour-step 30)
rome=(--lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --style 100 --width 600
  --height 450 --foot-x 320 --foot-y 440 --lines true,mean,italian,babylonian,date,horizon,substyle)
turin=(--lat 45.07 --lon 7.69 --tz Europe/Rome --declination -35 --inclination 90 --style 300 --width 2000
  --height 1500 --foot-x 850 --foot-y 1420 --lines true,italian,babylonian,date,horizon,substyle --paper A3)
svg bologna 1100 "${bologna[@]}"
svg rome 1200 "${rome[@]}"
page rome-template last 60 "${rome[@]}"
page turin-overview 33 70 "${turin[@]}"
page turin-sheet 12 50 "${turin[@]}"
svg polar 900 --lat 41.9 --lon-diff -2.52 --declination -90 --inclination 90 --style 80 --width 500 --height 350 \
  --foot-x 110 --foot-y 285 --lines true,date,equinoctial --hour-step 30
svg equatorial 900 --lat 41.9 --lon-diff -2.52 --declination 180 --inclination 48.1 --style 60 --width 400 \
  --height 300 --foot-y 250 --lines true,date --dates 06-21,05-21,04-21 --hour-step 30
svg noon 700 --lat 44.49 --lon 11.34 --tz Europe/Rome --inclination 90 --style 80 --width 300 --height 280 \
  --foot-y 265 --lines noon,date --dates 06-21,12-21,03-21
svg english 900 "${bologna[@]}" --language en --dates months
analemmatic=(--type analemmatic --lat 44.49 --lon 11.34 --tz Europe/Rome --major 2500 --gnomon-height 1700
  --lines true,mean,date --dates months --date 2026-05-08)
shepherd=(--type cylinder --lat 45.07 --lon 7.69 --tz Europe/Rome --gnomon 40 --circumference 300
  --lines true,temporary,date)
svg analemmatic 1000 "${analemmatic[@]}"
page analemmatic-plan 1 80 "${analemmatic[@]}"
svg shepherd 1000 "${shepherd[@]}"
svg azimuth 1000 --lat 44.49 --lon 11.34 --tz Europe/Rome --style 70 --width 500 --height 400 --foot-y 40 \
  --lines true,azimuth,altitude,date --azimuth-step 15
svg sidereal 1000 --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 --style 100 --width 600 \
  --height 450 --foot-x 320 --foot-y 440 --lines true,sidereal,date
