#!/usr/bin/env bash
# What the live display costs: the real shell, live for SECONDS (default 10)
# on the offscreen platform, beside a bare Qt program running a 1 ms precise
# timer that does nothing, side by side in the same run. The pair runs
# ROUNDS times (default 3; a tenth of a second of CPU is easily disturbed)
# and the median figures are printed: the CPU-time ratio, and the delay from
# each change of the clock's second to the change of Label1's caption.
# Usage: bench/live_cost.sh [SECONDS [ROUNDS]]      (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
rounds=${2:-3}
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target bench_live_shell >/dev/null
bin=build/release/bench/bench_live_shell
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

value() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" "$2"; }
for round in $(seq "$rounds"); do
  "$bin" bare "$seconds" >"$tmp/bare" 2>/dev/null &
  "$bin" shell "$seconds" >"$tmp/shell" 2>/dev/null &
  wait
  echo "round $round: $(cat "$tmp/bare")"
  echo "round $round: $(cat "$tmp/shell")"
  echo "$(value cpu "$tmp/shell") $(value cpu "$tmp/bare") $(value delay_p50_ms "$tmp/shell") $(value delay_p99_ms "$tmp/shell")" >>"$tmp/figures"
done
median() { awk -v col="$1" '{ print $col }' "$tmp/figures" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk '{ print $1 / $2 }' "$tmp/figures" | sort -g | awk -v rounds="$rounds" '{ v[NR] = $1 } END {
  printf "cpu_ratio=%.3f (median of %d rounds, shell over bare timer; goal <= 1.25)\n", v[int((NR + 1) / 2)], rounds }'
echo "label1_delay p50=$(median 3) ms p99=$(median 4) ms (medians of the rounds; goal p99 <= 2 ms)"
