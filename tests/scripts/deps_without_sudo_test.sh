#!/usr/bin/env bash
# scripts/deps.sh as an ordinary user on a system without sudo: it names the
# one line to run as root and stops, without calling apt-get; ./run.sh stops
# there too. dpkg-query, id and apt-get are stand-ins on a PATH that holds no
# sudo, so the check runs the same as root or not.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for tool in bash env dirname mktemp rm cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
printf '#!%s\necho 1000\n' "$(command -v bash)" >"$bin/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$bin/dpkg-query"
printf '#!%s\necho "apt-get was called" >&2\nexit 0\n' "$(command -v bash)" >"$bin/apt-get"
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"

fail() { echo "FAIL: $*" >&2; exit 1; }
for script in scripts/deps.sh run.sh; do
  args=()
  [[ $script == scripts/deps.sh ]] && args=(build)
  set +e
  out=$(cd "$root" && env -i PATH="$bin" HOME=/nonexistent DISPLAY=:99 bash "$script" "${args[@]}" 2>&1)
  status=$?
  set -e
  [[ $status -ne 0 ]] || fail "$script: exit status 0 without the packages"
  grep -q '^  apt-get update && apt-get install -y --no-install-recommends cmake ninja-build ' <<<"$out" ||
    fail "$script: no line to run as root in: $out"
  grep -q 'Run this line as root' <<<"$out" || fail "$script: does not say to run it as root: $out"
  ! grep -q -e 'apt-get was called' -e 'sudo: ' -e 'command not found' -e 'Configuring' <<<"$out" ||
    fail "$script: went on past the missing packages: $out"
done
echo "ok"
