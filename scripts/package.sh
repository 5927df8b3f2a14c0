#!/usr/bin/env bash
# Builds the Debian package of Velmira and checks it the way a desktop uses it:
#   1. release build of velmira and velmira-cli (preset "release");
#   2. cmake --install into a staging folder: every file in place, the
#      launcher and the AppStream file valid;
#   3. cpack: build/release/package/velmira_<version>_<arch>.deb, its
#      dependencies declared;
#   4. the package installed on this machine with apt-get;
#   5. the installed /usr/bin/velmira started under Xvfb with a fresh HOME:
#      its main window must appear; then /usr/bin/velmira-cli --version.
# Exits non-zero at the first failure. Needs root (or sudo) for apt-get.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

readonly app_id=io.github.velmira.Velmira
readonly main_title="CALCOLO DEL TEMPO NEI DIVERSI SISTEMI ORARI"
readonly build=build/release
readonly out=$build/package

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'package.sh: %s\n' "$*" >&2; exit 1; }

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# The release preset also configures the tests and the benchmarks, hence "test".
scripts/deps.sh build gui test package

step "release build"
cmake --preset release >/dev/null
cmake --build --preset release --target velmira velmira-cli
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step "install into a staging folder"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
expected=(
  usr/bin/velmira
  usr/bin/velmira-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/icons/hicolor/scalable/apps/velmira.svg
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
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
step "appstreamcli validate"
appstreamcli validate-tree --no-net --pedantic "$stage"

step "cpack"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
arch=$(dpkg --print-architecture)
deb=$out/velmira_${version}_${arch}.deb
[[ -f "$deb" ]] || fail "no package $deb"
[[ $(dpkg-deb -f "$deb" Package) == velmira ]] || fail "package name is not velmira"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends does not name $library: $depends"
done
echo "$deb"
echo "Depends: $depends"

step "apt-get install ./$(basename "$deb")"
# --reinstall: a package of the same version from an earlier run is replaced
# by the one just built.
(cd "$out" && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --reinstall "./$(basename "$deb")") \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
[[ $(dpkg-query -W -f='${Status} ${Version}' velmira) == "install ok installed $version" ]] \
  || fail "velmira $version is not installed"
for file in "${expected[@]}"; do
  [[ -f "/$file" ]] || fail "the package did not install /$file"
done
echo "velmira $version installed"

step "the installed velmira under Xvfb"
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/start.sh" <<'EOF'
#!/usr/bin/env bash
# Runs under xvfb-run: starts the installed program, waits for its main window.
set -u
title=$1 log=$2
/usr/bin/velmira >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "velmira ended before its main window appeared" >&2
    exit 1
  fi
  if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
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
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/start.sh" "$main_title" "$work/velmira.log" \
  || { cat "$work/velmira.log" >&2; fail "the installed velmira did not show its main window"; }

step "/usr/bin/velmira-cli --version"
cli_version=$(/usr/bin/velmira-cli --version) || fail "velmira-cli --version failed"
echo "$cli_version"
[[ "$cli_version" == *"$version"* ]] || fail "velmira-cli --version does not name $version"

step "package ok: $deb"
