#!/usr/bin/env bash
# The Release velmira on the desktops people use, each started afresh: Xvfb
# with no window manager, with openbox, xfwm4, icewm and fluxbox; weston (headless),
# kwin, mutter and sway (nested on Xvfb) with Qt's native Wayland platform; openbox
# with dark themes, without the Liberation fonts, with larger fonts, and at
# 150 % on screens too small for the form; then the dial's window (velmira
# --dial) on Xvfb, openbox, weston and kwin, light and dark, without the
# Liberation fonts and at 150 % on 1366 x 768.
# tests/e2e/desktops.py and tests/e2e/dial_desktops.py tell what is checked on each.
# The screenshots are kept in build/desktops/.
#   scripts/desktops.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build gui desktops
cmake --preset release >/dev/null
cmake --build --preset release --target velmira >/dev/null

shots=build/desktops
rm -rf "$shots"
status=0
for desktop in xvfb openbox xfwm4 icewm fluxbox weston kwin mutter sway dark nolib dpi144 small150 small144; do
  # Debian's own python3: python3-dbus is installed for it.
  /usr/bin/python3 tests/e2e/desktops.py build/release/velmira "$desktop" "$shots" || status=1
done
# The dial's window, its clock frozen by libfaketime at a sunny moment.
faketime=/usr/lib/$(gcc -dumpmachine)/faketime/libfaketime.so.1
for desktop in xvfb openbox weston kwin nolib small150; do
  /usr/bin/python3 tests/e2e/dial_desktops.py build/release/velmira "$faketime" "$desktop" "$shots" || status=1
done
exit "$status"
