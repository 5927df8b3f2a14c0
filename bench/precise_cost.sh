#!/usr/bin/env bash
# What the window on the precise model costs beside the table model's: the
# real shell live for SECONDS (default 10) on the offscreen platform, once
# as velmira and once as velmira --model ephemeris, side by side in the same
# run, ROUNDS times (default 3); the median CPU-time ratio is printed, and
# the delay from each change of the clock's second to that of Label1.
# Usage: bench/precise_cost.sh [SECONDS [ROUNDS]]    (builds the release preset first)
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
  "$bin" shell "$seconds" >"$tmp/shell" 2>/dev/null &
  "$bin" precise "$seconds" >"$tmp/precise" 2>/dev/null &
  wait
  echo "round $round: $(cat "$tmp/shell")"
  echo "round $round: $(cat "$tmp/precise")"
  echo "$(value cpu "$tmp/precise") $(value cpu "$tmp/shell") $(value delay_p50_ms "$tmp/precise") $(value delay_p99_ms "$tmp/precise")" >>"$tmp/figures"
done
median() { awk -v col="$1" '{ print $col }' "$tmp/figures" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk '{ print $1 / $2 }' "$tmp/figures" | sort -g | awk -v rounds="$rounds" '{ v[NR] = $1 } END {
  printf "cpu_ratio=%.3f (median of %d rounds, precise model over table model; goal <= 1.25)\n", v[int((NR + 1) / 2)], rounds }'
echo "label1_delay p50=$(median 3) ms p99=$(median 4) ms (precise model, medians of the rounds)"
