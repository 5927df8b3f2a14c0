#!/usr/bin/env bash
# start_velmira of scripts/virtual-display.sh (./run.sh without a display,
# scripts/screenshot.sh) runs the program with a configuration folder of its
# own: the saved inputs of whoever runs it are neither created nor touched.
#   virtual_display_test.sh VIRTUAL_DISPLAY_SH VELMIRA
set -uo pipefail
script=${1:?usage: virtual_display_test.sh VIRTUAL_DISPLAY_SH VELMIRA}
binary=${2:?usage: virtual_display_test.sh VIRTUAL_DISPLAY_SH VELMIRA}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
HOME=$user XDG_CONFIG_HOME=$user/.config bash -c '
  set -eu
  source "$1"
  start_virtual_display
  start_velmira "$2"
  kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
  app_pid=
  found=$(find "$HOME" -path "*velmira*")
  [[ -z $found ]] || { echo "FAIL: the program wrote into the user'\''s folders: $found"; exit 1; }
  [[ -f $work/config/velmira/Velmira.txt ]] || { echo "FAIL: no saved inputs file in the scratch folder"; exit 1; }
' _ "$script" "$binary" || exit 1
echo "the user's folders untouched"
