#!/usr/bin/env bash
# What each way of installing Velmira costs a brand-new Debian 12, the
# figures of README.md's "Installing it". A minimal bookworm with git
# (debootstrap, from the archives this machine's apt uses) gets a clone of
# HEAD, one way runs in it, and the tree is thrown away; each way gets a
# fresh tree.
#   bench/install_cost.sh [package] [deb] [run]      (default: all three)
#     package  scripts/package.sh: the .deb built, checked and installed
#     deb      apt install of that .deb alone (from the "package" case before
#              it, or $VELMIRA_DEB), as on a machine that did not build it
#     run      ./run.sh without a display
# Printed for each: the packages installed, their installed size as dpkg
# counts it (apt's "additional disk space"), what apt downloaded, how much
# the system's disk grew (du, the clone and apt's caches left out) and the
# time taken, which on a nearby archive is mostly building.
# Needs root (debootstrap, mount, chroot); the trees live under /var/tmp.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C  # one collation for sort and join
[[ $(id -u) -eq 0 ]] || { echo "install_cost: needs root (debootstrap, mount, chroot)" >&2; exit 1; }
scripts/deps.sh newmachine
cases=("$@")
[[ ${#cases[@]} -gt 0 ]] || cases=(package deb run)

work=$(mktemp -d /var/tmp/velmira-install-cost.XXXXXX)
root=$work/root
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"; done
  mounts=()
}
trap 'unmount_all; rm -rf --one-file-system "$work"' EXIT
on() { mkdir -p "$2"; mount "${@:3}" "$1" "$2"; mounts+=("$2"); }
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
    DEBIAN_FRONTEND=noninteractive /bin/bash -c "$1"
}

# The base tree, made once: minbase with git, and this machine's archives.
sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  awk '$2 ~ /^bookworm/' | sort -u)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")
[[ -n $mirror ]] || { echo "install_cost: no bookworm archive in this machine's apt sources" >&2; exit 1; }
echo "Making a minimal bookworm with git from $mirror"
debootstrap --variant=minbase --include=git bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { cat "$work/debootstrap.log" >&2; exit 1; }
awk '{ print "deb " $0 }' <<<"$sources" >"$root/etc/apt/sources.list"
inside "apt-get clean"
tar -C "$root" --numeric-owner -czf "$work/base.tar.gz" .
rm -rf --one-file-system "$root"

kib() { du -sxk "${@:2}" "$1" | cut -f1; }
# The installed packages, "NAME INSTALLED-SIZE-KIB" a line, by name.
installed() {
  inside "dpkg-query -W -f='\${db:Status-Status} \${Package} \${Installed-Size}\n'" |
    awk '$1 == "installed" { print $2, $3 }' | sort -k1,1
}

deb=${VELMIRA_DEB:-}
for case_ in "${cases[@]}"; do
  case $case_ in
    package) command='scripts/package.sh' ;;
    deb)
      [[ -f $deb ]] || { echo "install_cost: no .deb for 'deb': run 'package' before it, or set VELMIRA_DEB" >&2; exit 2; }
      command="apt-get -q update && apt-get install -y -q /root/$(basename "$deb")" ;;
    run) command='./run.sh' ;;
    *) echo "usage: bench/install_cost.sh [package] [deb] [run]" >&2; exit 2 ;;
  esac
  mkdir -p "$root"
  tar -C "$root" --numeric-owner -xzf "$work/base.tar.gz"
  chmod 755 "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod +x "$root/usr/sbin/policy-rc.d"
  on proc "$root/proc" -t proc
  on sysfs "$root/sys" -t sysfs
  on /dev "$root/dev" --bind
  on /dev/pts "$root/dev/pts" --bind
  on tmpfs "$root/dev/shm" -t tmpfs
  on "$(git rev-parse --path-format=absolute --git-common-dir)" "$root/srv/velmira.git" --bind -o ro
  inside "git clone -q /srv/velmira.git /root/velmira && git -C /root/velmira checkout -q --detach $(git rev-parse HEAD)"
  [[ $case_ == deb ]] && cp "$deb" "$root/root/"
  outside=(--exclude=./root/velmira --exclude=./var/cache/apt --exclude=./var/lib/apt/lists)
  installed >"$work/before"
  disk_before=$(kib "$root" "${outside[@]}")
  started=$SECONDS
  # Builds on a shared machine keep to 6 jobs.
  inside "cd /root/velmira && export CMAKE_BUILD_PARALLEL_LEVEL=6 && $command" >"$work/$case_.log" 2>&1 ||
    { tail -n 30 "$work/$case_.log" >&2; echo "install_cost: '$command' failed" >&2; exit 1; }
  seconds=$((SECONDS - started))
  installed >"$work/after"
  added=$(join -v 2 <(cut -d' ' -f1 "$work/before") <(cut -d' ' -f1 "$work/after") | wc -l)
  # In MB of 10^6 bytes, as apt counts them.
  size=$(join -v 2 -o 2.2 "$work/before" "$work/after" | awk '{ s += $1 } END { printf "%.0f", s * 1024 / 1e6 }')
  fetched=$(find "$root/var/cache/apt/archives" -name '*.deb' -printf '%s\n' | awk '{ s += $1 } END { printf "%.0f", s / 1e6 }')
  grown=$((($(kib "$root" "${outside[@]}") - disk_before) * 1024 / 1000000))
  [[ $case_ == package ]] && deb=$(ls "$work"/root/root/velmira/build/release/package/velmira_*.deb) &&
    cp "$deb" "$work/" && deb=$work/$(basename "$deb")
  printf '%-8s %s: %d packages installed, %s MB installed size, %s MB downloaded, disk +%d MB, %d s\n' \
    "$case_" "$command" "$added" "$size" "$fetched" "$grown" "$seconds"
  unmount_all
  rm -rf --one-file-system "$root"
done
