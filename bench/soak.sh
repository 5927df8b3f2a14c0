#!/usr/bin/env bash
# A soak of the live program: the real shell, live on the offscreen platform
# for SECONDS (default 600) under valgrind's memcheck. Prints valgrind's leak
# summary and the resident set size after the first seconds and at the end.
# Usage: bench/soak.sh [SECONDS]      (not part of CI: it takes ten minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/deps.sh build soak
cmake --preset release >/dev/null
cmake --build --preset release --target bench_live_shell >/dev/null
log=$(mktemp)
QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite --error-exitcode=3 --log-file="$log" \
  build/release/bench/bench_live_shell shell "$seconds" | tee "$log.out"
status=${PIPESTATUS[0]}
grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY' "$log"
grep -E 'total heap usage' "$log"
sed -n 's/.* rss_early_kib=\([0-9]*\) rss_end_kib=\([0-9]*\).*/resident set size: \1 KiB after 5 s, \2 KiB at the end/p' "$log.out"
rm -f "$log" "$log.out"
exit "$status"
