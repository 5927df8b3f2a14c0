#!/usr/bin/env bash
# Makes the pictures of docs/dial.md from velmira-cli dial's SVG, rendered
# with rsvg-convert (librsvg2-bin: scripts/deps.sh docs).
#   docs/dial/pictures.sh PATH_TO_VELMIRA_CLI
set -euo pipefail
cli=${1:?usage: pictures.sh PATH_TO_VELMIRA_CLI}
here=$(cd "$(dirname "$0")" && pwd)
picture() {
  local name=$1; shift
  "$cli" dial "$@" --format svg | rsvg-convert --width 1200 --background-color white -o "$here/$name.png"
}
picture horizontal-45n --lat 45 --lon-diff 0 --style 60 --width 300 --height 220 --foot-y 25 \
  --lines true,date,equinoctial,substyle
picture vertical-20w --lat 41.9 --lon 12.48 --tz Europe/Rome --declination 20 --inclination 90 \
  --style 80 --width 400 --height 300 --foot-x 230 --foot-y 292 \
  --lines true,mean,italian,babylonian,date,horizon,substyle
picture southern --lat -33.9 --lon-diff 3.4 --style 60 --width 300 --height 220 --foot-y 195 \
  --lines true,temporary,date,equinoctial,substyle --dates months --hour-step 30
