#!/usr/bin/env bash
# What the live display costs: the real shell, live for SECONDS (default 10)
# on the offscreen platform, beside a bare Qt program running a 1 ms precise
# timer that does nothing, side by side in the same run. Prints the CPU-time ratio and the
# delay from each change of the clock's second to the change of Label1.
# Usage: bench/live_cost.sh [SECONDS]      (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target bench_live_shell >/dev/null
bin=build/release/bench/bench_live_shell
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Side by side, so that both see the same machine.
"$bin" bare "$seconds" >"$tmp/bare" 2>/dev/null &
"$bin" shell "$seconds" >"$tmp/shell" 2>/dev/null &
wait
bare=$(cat "$tmp/bare")
shell=$(cat "$tmp/shell")
echo "$bare"
echo "$shell"
value() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
awk -v b="$(value cpu "$bare")" -v s="$(value cpu "$shell")" \
    -v p50="$(value delay_p50_ms "$shell")" -v p99="$(value delay_p99_ms "$shell")" 'BEGIN {
  printf "cpu_ratio=%.3f (shell %.3f s / bare timer %.3f s; goal <= 1.25)\n", s / b, s, b
  printf "label1_delay p50=%.3f ms p99=%.3f ms (goal p99 <= 2 ms)\n", p50, p99
}'
