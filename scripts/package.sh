#!/usr/bin/env bash
# Builds the Debian package of Velmira and checks it the way Debian and a
# desktop use it:
#   1. release build of velmira and velmira-cli (preset "release"), with the
#      maintainer and addresses given in the environment (below);
#   2. cmake --install into a staging folder: every file in place, the
#      launcher and the AppStream file valid, the manual pages (English and
#      Italian) rendered by man -l without a warning;
#   3. cpack: build/release/package/velmira_<version>-<revision>_<arch>.deb,
#      its dependencies declared, lintian without an error or a warning;
#   4. the package installed on this machine with apt-get; the installed
#      programs hardened as Debian's build flags make them (hardening-check),
#      their manual pages found by man, the Italian ones with man -L it;
#   5. the installed /usr/bin/velmira started under Xvfb with a fresh HOME:
#      its main window must appear; then /usr/bin/velmira-cli --version, and
#      an SVG dial from the installed velmira-cli.
# Exits non-zero at the first failure. Needs root (or sudo) for apt-get.
#   scripts/package.sh             a package for this machine
#   scripts/package.sh --release   a package for publishing: the maintainer,
#                                  home page and screenshot address must be
#                                  real ones (scripts/release-values.sh)
# These environment variables, when set, are given to CMake as the cache
# variables of the same name (otherwise the build folder's values stand):
#   VELMIRA_PACKAGE_MAINTAINER="Name <address>"  VELMIRA_HOMEPAGE=https://...
#   VELMIRA_SCREENSHOT_URL=https://...           VELMIRA_DEBIAN_REVISION=1
set -euo pipefail
cd "$(dirname "$0")/.."

release=0
case "${1:-}" in
  "") ;;
  --release) release=1 ;;
  *) echo "usage: scripts/package.sh [--release]" >&2; exit 2 ;;
esac

readonly app_id=io.github.velmira.Velmira
main_title=$(scripts/virtual-display.sh title)
readonly main_title
readonly build=build/release
readonly out=$build/package

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'package.sh: %s\n' "$*" >&2; exit 1; }

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# The release preset also configures the tests and the benchmarks, hence "test".
scripts/deps.sh build gui test package

step "release build"
settings=()
for name in VELMIRA_PACKAGE_MAINTAINER VELMIRA_HOMEPAGE VELMIRA_SCREENSHOT_URL VELMIRA_DEBIAN_REVISION; do
  if [[ -n "${!name+x}" ]]; then settings+=("-D$name=${!name}"); fi
done
cmake --preset release "${settings[@]}" >/dev/null
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cached CMAKE_PROJECT_VERSION)
revision=$(cached VELMIRA_DEBIAN_REVISION)
[[ -n "$version" && -n "$revision" ]] || fail "no project version or Debian revision in $build/CMakeCache.txt"
echo "Maintainer: $(cached VELMIRA_PACKAGE_MAINTAINER)"
echo "Homepage: $(cached VELMIRA_HOMEPAGE)"
if [[ $release -eq 1 ]]; then
  scripts/release-values.sh "$build" \
    || fail "not a package for publishing: set the values above (see the top of this script)"
  echo "values for publishing: ok"
fi
cmake --build --preset release --target velmira velmira-cli velmira_docs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "install into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
expected=(
  usr/bin/velmira
  usr/bin/velmira-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/applications/$app_id.Ephemeris.desktop"
  "usr/share/applications/$app_id.Dial.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/icons/hicolor/scalable/apps/velmira.svg
  usr/share/man/man1/velmira.1.gz
  usr/share/man/man1/velmira-cli.1.gz
  usr/share/man/it/man1/velmira.1.gz
  usr/share/man/it/man1/velmira-cli.1.gz
  usr/share/doc/velmira/copyright
  usr/share/doc/velmira/changelog.Debian.gz
  usr/share/lintian/overrides/velmira
)
for size in 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velmira.png"); done
for file in "${expected[@]}"; do
  [[ -f "$stage/$file" ]] || fail "not installed: /$file"
done
for program in velmira velmira-cli; do
  [[ -x "$stage/usr/bin/$program" ]] || fail "/usr/bin/$program is not executable"
done
echo "installed: ${#expected[@]} files"

step "desktop-file-validate"
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop" "$stage/usr/share/applications/$app_id.Ephemeris.desktop" \
  "$stage/usr/share/applications/$app_id.Dial.desktop"
step "appstreamcli validate"
appstreamcli validate-tree --no-net --pedantic "$stage"

step "man -l: the manual pages"
# Each page in English (man1) and in Italian (it/man1), with the heading of
# its name section in its language.
for page in velmira velmira-cli; do
  for lang in en it; do
    if [[ $lang == en ]]; then dir=man1 name_heading=NAME; else dir=it/man1 name_heading=NOME; fi
    file=$stage/usr/share/man/$dir/$page.1.gz
    text=$work/$page.$lang.txt warnings=$work/$page.$lang.warnings
    MANWIDTH=80 man --warnings -l "$file" >"$text" 2>"$warnings" \
      || { cat "$warnings" >&2; fail "man -l $dir/$page.1.gz failed"; }
    [[ ! -s "$warnings" ]] || { cat "$warnings" >&2; fail "man -l $dir/$page.1.gz warns"; }
    grep -q "^$name_heading\$" "$text" || fail "$dir/$page.1.gz renders without a $name_heading section"
    echo "$page(1) [$lang]: $(sed -n "/^$name_heading\$/{n;s/^ *//;p;q}" "$text")"
  done
done

step "changelog"
changelog_version=$(zcat "$stage/usr/share/doc/velmira/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
[[ "$changelog_version" == "$version-$revision" ]] \
  || fail "the changelog's latest entry is $changelog_version, the package $version-$revision: add an entry to packaging/changelog.in"
echo "changelog.Debian.gz: $changelog_version"

step "cpack"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
arch=$(dpkg --print-architecture)
deb=$out/velmira_${version}-${revision}_${arch}.deb
[[ -f "$deb" ]] || fail "no package $deb"
[[ $(dpkg-deb -f "$deb" Package) == velmira ]] || fail "package name is not velmira"
[[ $(dpkg-deb -f "$deb" Version) == "$version-$revision" ]] || fail "package version is not $version-$revision"
depends=$(dpkg-deb -f "$deb" Depends)
# fonts-liberation: the face the form is laid out for, not merely recommended.
# libcairo2 and libdxflib3: for velmira-cli's PDF and DXF dials; fonts-dejavu-core,
# the font their labels are measured in.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libcairo2 libdxflib3 fonts-liberation \
  fonts-dejavu-core; do
  [[ "$depends" == *"$library"* ]] || fail "Depends does not name $library: $depends"
done
echo "$deb"
echo "Depends: $depends"

step "lintian"
# Errors and warnings fail; the info notes are shown. Tags overridden by
# packaging/lintian-overrides (each with its reason) do not count.
lintian --fail-on error,warning --info "$deb" || fail "lintian finds errors or warnings in $deb"
echo "lintian: no error, no warning"

step "apt-get install ./$(basename "$deb")"
# --reinstall: a package of the same version from an earlier run is replaced
# by the one just built.
(cd "$out" && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --reinstall "./$(basename "$deb")") \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
[[ $(dpkg-query -W -f='${Status} ${Version}' velmira) == "install ok installed $version-$revision" ]] \
  || fail "velmira $version-$revision is not installed"
for file in "${expected[@]}"; do
  [[ -f "/$file" ]] || fail "the package did not install /$file"
done
echo "velmira $version-$revision installed"

step "hardening-check /usr/bin/velmira /usr/bin/velmira-cli"
# PIE, stack protector, fortify, relro and bind now, as dpkg-buildflags gives
# them on Debian 12; it gives no -fcf-protection, so that one is not asked.
hardening-check --nocfprotection /usr/bin/velmira /usr/bin/velmira-cli \
  || fail "the installed programs lack hardening"

step "man velmira, man velmira-cli, man -L it"
for page in velmira velmira-cli; do
  [[ $(man -w "$page") == "/usr/share/man/man1/$page.1.gz" ]] || fail "man does not find the installed $page(1)"
  MANWIDTH=80 man "$page" 2>/dev/null | grep -q "^NAME" || fail "man $page shows no page"
  [[ $(man -L it -w "$page") == "/usr/share/man/it/man1/$page.1.gz" ]] \
    || fail "man -L it does not find the installed Italian $page(1)"
  MANWIDTH=80 man -L it "$page" 2>/dev/null | grep -q "^NOME" || fail "man -L it $page shows no Italian page"
done
echo "both pages installed and shown, in English and in Italian"

step "the installed velmira under Xvfb"
home=$work/home
mkdir -p "$home"
cat >"$work/start.sh" <<'EOF'
#!/usr/bin/env bash
# Runs on a virtual display: starts the installed program, waits for its main window.
set -u
title=$1 log=$2
/usr/bin/velmira >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "velmira ended before its main window appeared" >&2
    exit 1
  fi
  # By its process and its title compared byte for byte, in any locale.
  shown=0
  for window in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null || true); do
    [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "$title" ]] && shown=1
  done
  if [[ $shown -eq 1 ]]; then
    echo "main window \"$title\" shown"
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
  fi
  sleep 0.2
done
echo "no window \"$title\" within 20 s" >&2
kill "$pid"
exit 1
EOF
chmod +x "$work/start.sh"
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
  HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  scripts/virtual-display.sh run --screen 1280x1024x24 -- "$work/start.sh" "$main_title" "$work/velmira.log" \
  || { cat "$work/velmira.log" >&2; fail "the installed velmira did not show its main window"; }

step "/usr/bin/velmira-cli --version"
cli_version=$(/usr/bin/velmira-cli --version) || fail "velmira-cli --version failed"
echo "$cli_version"
[[ "$cli_version" == *"$version"* ]] || fail "velmira-cli --version does not name $version"

step "/usr/bin/velmira-cli dial: an SVG dial from the installed program"
dial_svg=$(/usr/bin/velmira-cli dial --lat 45 --lon-diff 0 --format svg) || fail "velmira-cli dial --format svg failed"
[[ "$dial_svg" == *"<svg"* ]] || fail "the installed velmira-cli dial draws no SVG"
echo "SVG dial drawn by /usr/bin/velmira-cli"

step "package ok: $deb"
