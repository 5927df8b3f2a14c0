#!/usr/bin/env bash
# A brand-new Debian 12: a minimal bookworm made with debootstrap from the
# package archive this machine is set up with (read from its apt sources),
# with only git installed. The commit at HEAD is cloned into it, and
# ./run.sh (no display there: it must leave its screenshot) and then
# ./test.sh run inside it with chroot, doing all of their own set-up.
#   scripts/new-machine.sh              ./run.sh first, then ./test.sh
#   scripts/new-machine.sh test-first   ./test.sh first, then ./run.sh
# Needs root. The tree lives under /var/tmp and is unmounted and removed
# afterwards whatever the outcome. The base tree (minbase with git) is kept
# as a tarball in $VELMIRA_CI_CACHE (default /var/cache/velmira-ci) and
# made again when it is missing; the packages apt downloads are kept there
# too, so a second run fetches only what changed in the archive.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "new-machine: $*" >&2; exit 1; }
order=${1:-run-first}
[[ $order == run-first || $order == test-first ]] || { echo "usage: scripts/new-machine.sh [run-first|test-first]" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || fail "needs root (debootstrap, mount, chroot)"
scripts/deps.sh newmachine

readonly suite=bookworm
readonly cache=${VELMIRA_CI_CACHE:-/var/cache/velmira-ci}
readonly base=$cache/$suite-minbase-git.tar.gz
readonly archives=$cache/archives
readonly source_git=$(git rev-parse --path-format=absolute --git-common-dir)
readonly commit=$(git rev-parse HEAD)
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "new-machine: the work tree has uncommitted changes; the commit $commit is what is tried"

# This machine's apt sources, as "URI SUITE COMPONENTS..." lines: the
# one-line form of sources.list and *.list, and the deb822 form of *.sources.
apt_sources() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" { $1 = ""; sub(/^ +/, ""); print }'
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk '
      function flush(   u, s, nu, ns, us, ss) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no") {
          nu = split(uris, us, " "); ns = split(suites, ss, " ")
          for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print us[u], ss[s], components
        }
        types = uris = suites = components = ""; enabled = "yes"
      }
      BEGIN { enabled = "yes" }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
        if (field == "types") types = $0
        else if (field == "uris") uris = $0
        else if (field == "suites") suites = $0
        else if (field == "components") components = $0
        else if (field == "enabled") enabled = tolower($0)
      }
      END { flush() }' "$file"
  done
}
sources=$(apt_sources | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1')
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
[[ -n $mirror ]] || fail "no '$suite' archive in this machine's apt sources"

root=$(mktemp -d /var/tmp/velmira-new-machine.XXXXXX)
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"; done
  # Whatever the tests mounted and left behind.
  findmnt -rn -o TARGET | grep -q "^$root/" && umount -R -l "$root" 2>/dev/null
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "new-machine: $root still has mounts; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
on() { mkdir -p "$2"; mount "${@:3}" "$1" "$2"; mounted+=("$2"); }

started=$SECONDS
if [[ -f $base ]]; then
  echo "Unpacking the base tree ($base)"
  tar -C "$root" --numeric-owner -xzf "$base"
else
  echo "Making a minimal $suite with git from $mirror (debootstrap; the tree is kept in $base)"
  mkdir -p "$cache"
  debootstrap --variant=minbase --include=git "$suite" "$root" "$mirror" >"$root.log" 2>&1 ||
    { cat "$root.log" >&2; rm -f "$root.log"; fail "debootstrap failed"; }
  rm -f "$root.log"
  chmod 755 "$root"
  # The archives of this machine: the release and its updates, where it has them.
  awk '{ print "deb " $0 }' <<<"$sources" >"$root/etc/apt/sources.list"
  chroot "$root" apt-get clean
  tar -C "$root" --numeric-owner -czf "$base.part" . && mv "$base.part" "$base"
fi
chmod 755 "$root"  # its /: apt downloads as the user _apt
echo "Base tree ready in $((SECONDS - started)) s"

# What apt and the programs need: the kernel's file systems, name lookup,
# a place for the downloaded packages; no service is started in there.
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod +x "$root/usr/sbin/policy-rc.d"
mkdir -p "$archives/partial"
on proc "$root/proc" -t proc
on sysfs "$root/sys" -t sysfs
on /dev "$root/dev" --bind
on /dev/pts "$root/dev/pts" --bind
on tmpfs "$root/dev/shm" -t tmpfs
on "$archives" "$root/var/cache/apt/archives" --bind
on "$source_git" "$root/srv/velmira.git" --bind -o ro

in_new_machine() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM="${TERM:-dumb}" /bin/bash -c "$1"
}
in_new_machine "git clone -q /srv/velmira.git /root/velmira && git -C /root/velmira checkout -q --detach $commit"
echo "Cloned $commit"

try_run() {
  local started=$SECONDS
  echo "--- ./run.sh on the new machine ---"
  in_new_machine "cd /root/velmira && ./run.sh"
  [[ -s $root/root/velmira/build/screenshot.png ]] || fail "./run.sh left no screenshot"
  mkdir -p build/new-machine
  cp "$root/root/velmira/build/screenshot.png" build/new-machine/screenshot.png
  echo "./run.sh took $((SECONDS - started)) s; its screenshot is in build/new-machine/screenshot.png"
}
try_test() {
  local started=$SECONDS
  echo "--- ./test.sh on the new machine ---"
  in_new_machine "cd /root/velmira && ./test.sh"
  echo "./test.sh took $((SECONDS - started)) s"
}
if [[ $order == run-first ]]; then
  try_run
  try_test
else
  try_test
  try_run
fi
