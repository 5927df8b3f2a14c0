#!/usr/bin/env bash
# Installs the Debian packages that a task needs and are not installed yet.
#   scripts/deps.sh build|gui|test|fuzz|package|accuracy|soak|bench|desktops|newmachine|docs ...
# Uses sudo when not run as root. apt-get's own lines show what it fetches
# and sets up, one package at a time, and its errors appear in full.
set -euo pipefail

declare -A groups=(
  [build]="cmake ninja-build g++ pkgconf qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation liberfa-dev libhowardhinnant-date-dev tzdata libcairo2-dev"
  [gui]="xvfb xauth xdotool imagemagick"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick python3 publicsuffix clang-format poppler-utils"
  [fuzz]="clang libclang-rt-14-dev"
  [package]="desktop-file-utils appstream dpkg-dev file lintian devscripts man-db publicsuffix"
  [accuracy]="libnova-dev gnuplot-nox"
  [soak]="valgrind"
  [bench]="time hdate"
  [desktops]="xvfb xauth xdotool x11-utils imagemagick openbox weston qt6-wayland dbus at-spi2-core python3 python3-dbus"
  [newmachine]="debootstrap"
  [docs]="librsvg2-bin"
)

wanted=()
for group in "$@"; do
  [[ -n "${groups[$group]+x}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
  for package in ${groups[$group]}; do wanted+=("$package"); done
done

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "deps.sh: installing ${#missing[@]} Debian package(s) with apt-get: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
# -q: apt's line per step without the progress bars; the lock timeout waits
# for another apt-get on the machine instead of failing at once.
apt_get=("${as_root[@]}" apt-get -q -o DPkg::Lock::Timeout=600)
fail() { echo "deps.sh: $* (apt-get's messages are above)" >&2; exit 1; }
"${apt_get[@]}" update || fail "apt-get update failed"
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}" || fail "apt-get install failed"
echo "deps.sh: installed ${missing[*]}"
