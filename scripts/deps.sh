#!/usr/bin/env bash
# Installs the Debian packages that a task needs and are not installed yet.
#   scripts/deps.sh build|gui|test|fuzz|package|accuracy|soak|bench|desktops|newmachine|docs ...
# Uses sudo when not run as root; without root and without sudo it prints the
# one line to run as root and stops. apt-get's own lines show what it fetches
# and sets up, one package at a time, and its errors appear in full.
set -euo pipefail

declare -A groups=(
  [build]="cmake ninja-build g++ pkgconf qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libxcb1-dev libwayland-dev wayland-protocols fonts-liberation liberfa-dev tzdata libcairo2-dev libdxflib-dev fonts-dejavu-core"
  [gui]="xvfb xauth xdotool imagemagick"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth xdotool xclip imagemagick python3 publicsuffix clang-format clang-tidy dbus at-spi2-core python3-pyatspi poppler-utils python3-ephem python3-ezdxf faketime"
  [fuzz]="clang libclang-rt-14-dev"
  [package]="desktop-file-utils appstream dpkg-dev file lintian devscripts man-db publicsuffix"
  [accuracy]="libnova-dev libswe-dev swe-basic-data gnuplot-nox"
  [soak]="valgrind"
  [bench]="time hdate python3 python3-ephem valgrind"
  [desktops]="xvfb xauth xdotool x11-utils imagemagick openbox xfwm4 icewm fluxbox weston kwin-wayland mutter sway qt6-wayland dbus at-spi2-core python3 python3-dbus adwaita-qt6 qt6-gtk-platformtheme fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 faketime"
  [newmachine]="debootstrap"
  [docs]="librsvg2-bin poppler-utils"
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

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "deps.sh: ${#missing[@]} Debian package(s) are missing, and installing them needs root (sudo is not installed)." >&2
    echo "Run this line as root (for example after 'su -'), then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "deps.sh: installing ${#missing[@]} Debian package(s) with apt-get: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# -q: apt's line per step without the progress bars; the lock timeout waits
# for another apt-get on the machine instead of failing at once.
apt_get=("${as_root[@]}" apt-get -q -o DPkg::Lock::Timeout=600)
fail() { echo "deps.sh: $* (apt-get's messages are above)" >&2; exit 1; }
"${apt_get[@]}" update || fail "apt-get update failed"
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}" || fail "apt-get install failed"
echo "deps.sh: installed ${missing[*]}"
