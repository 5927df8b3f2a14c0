#!/usr/bin/env bash
# The one way Velmira is started on a virtual display (Xvfb), for run.sh,
# scripts/screenshot.sh, the package check and the end-to-end tests.
#
# Sourced:
#   start_virtual_display [SCREEN]  starts Xvfb on a free display (SCREEN as WxHxD, default 1024x768x24);
#                                   sets DISPLAY, XDG_RUNTIME_DIR and $work (a scratch folder)
#   start_velmira BINARY            starts the program there, with $work/config as its configuration folder
#                                   (the user's saved inputs stay as they are); waits for its main window,
#                                   sets $window and $app_pid
#   Both are undone on exit.
# Run:
#   scripts/virtual-display.sh run [--screen WxHxD] -- COMMAND [ARG...]
#                                   COMMAND on a virtual display of its own; its exit status
#                                   (77 when Xvfb is not installed)
#   scripts/virtual-display.sh title
#                                   the main window's title, as the program sets it
velmira_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The title is written once, in the program; the scripts read it from there.
title=$(sed -n 's/^inline constexpr std::string_view kMainWindowTitle = "\(.*\)";$/\1/p' "$velmira_root/src/app/Display.h")
work=$(mktemp -d)
xvfb_pid=
app_pid=
window=
cleanup_virtual_display() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup_virtual_display EXIT

start_virtual_display() {
  local screen=${1:-1024x768x24}
  # Xvfb picks a free display number and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start." >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

start_velmira() {
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$1" >"$work/velmira.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do
    # Found by its process and its title compared byte for byte, not by
    # xdotool's --name, whose patterns follow the locale.
    for window in $(xdotool search --all --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
      [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "$title" ]] && return 0
    done
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/velmira.log" >&2; echo "Velmira ended before its window came up." >&2; exit 1; }
    sleep 0.05
  done
  cat "$work/velmira.log" >&2
  echo "Velmira's main window did not come up." >&2
  exit 1
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  case "${1:-}" in
    title) echo "$title" ;;
    run)
      shift
      screen=1024x768x24
      if [[ "${1:-}" == --screen ]]; then screen=$2; shift 2; fi
      [[ "${1:-}" == -- ]] && shift
      [[ $# -gt 0 ]] || { echo "usage: $0 run [--screen WxHxD] -- COMMAND [ARG...]" >&2; exit 2; }
      command -v Xvfb >/dev/null || { echo "Xvfb is not installed." >&2; exit 77; }
      start_virtual_display "$screen"
      status=0
      "$@" || status=$?
      exit "$status"
      ;;
    *) echo "usage: $0 run [--screen WxHxD] -- COMMAND [ARG...] | $0 title" >&2; exit 2 ;;
  esac
fi
