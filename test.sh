#!/usr/bin/env bash
# Builds Velmira and runs its tests. Installs what is missing first.
#   ./test.sh            developer build, every test through ctest
#   ./test.sh asan       the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh fuzz [S]   each fuzz target for S seconds (default 20)
#   ./test.sh package    install rules, desktop/AppStream checks, the .deb installed and started
#   ./test.sh desktops   the program on Xvfb alone, openbox, xfwm4, icewm, fluxbox, weston, kwin, mutter, sway, dark themes,
#                        no Liberation fonts and larger fonts; screenshots checked
#   ./test.sh newmachine ./run.sh then ./test.sh on a brand-new minimal Debian 12, and on another one
#                        ./test.sh then ./run.sh (debootstrap, chroot; root)
#   ./test.sh all        all of the above, in this order (what CI runs)
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)

run_suite() {
  local preset=$1
  scripts/deps.sh build gui test
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

mode=${1:-dev}
case "$mode" in
  dev) run_suite dev ;;
  asan) run_suite asan ;;
  fuzz) scripts/fuzz.sh "${2:-20}" ;;
  package) scripts/package.sh ;;
  desktops) scripts/desktops.sh ;;
  newmachine) scripts/new-machine.sh run-first && scripts/new-machine.sh test-first ;;
  all)
    run_suite dev
    run_suite asan
    scripts/fuzz.sh "${2:-20}"
    scripts/package.sh
    scripts/desktops.sh
    scripts/new-machine.sh run-first
    scripts/new-machine.sh test-first
    ;;
  *) echo "usage: ./test.sh [dev|asan|fuzz [SECONDS]|package|desktops|newmachine|all]" >&2; exit 2 ;;
esac
