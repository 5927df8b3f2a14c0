#!/usr/bin/env bash
# A soak of the live program: the real shell, live on the offscreen platform
# for SECONDS (default 600), twice side by side: under valgrind's memcheck
# for leaks and memory errors, and natively for the memory figures (under
# valgrind the heap figure is not kept and the resident set holds valgrind's
# own queue of freed blocks). Prints the leak summary, and the heap in use
# and the resident set size after the first seconds and at the end.
# Usage: bench/soak.sh [SECONDS]      (not part of CI: it takes ten minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/deps.sh build soak
cmake --preset release >/dev/null
cmake --build --preset release --target bench_live_shell >/dev/null
bin=build/release/bench/bench_live_shell
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

valgrind --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite \
  --error-exitcode=3 --log-file="$tmp/valgrind" "$bin" shell "$seconds" >"$tmp/memcheck" 2>/dev/null &
checked=$!
"$bin" shell "$seconds" >"$tmp/native" 2>/dev/null &
native=$!
status=0
wait "$checked" || status=$?
wait "$native" || status=$?

echo "memcheck: $(cat "$tmp/memcheck")"
grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY|total heap usage' "$tmp/valgrind"
echo "native:   $(cat "$tmp/native")"
sed -n 's/.* heap_early=\([0-9]*\) heap_end=\([0-9]*\) rss_early_kib=\([0-9]*\) rss_end_kib=\([0-9]*\).*/heap in use: \1 bytes after 5 s, \2 bytes at the end; resident set: \3 KiB after 5 s, \4 KiB at the end/p' "$tmp/native"
exit "$status"
