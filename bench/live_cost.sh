#!/usr/bin/env bash
# What the live display costs: the real shell, live for SECONDS (default 10)
# on the offscreen platform, beside a baseline running in the same run. The
# pair runs ROUNDS times (default 3; a tenth of a second of CPU is easily
# disturbed) and the median figures are printed: the CPU-time ratio, and the
# delay from each change of the clock's second to the change of Label1's
# caption.
#   bench/live_cost.sh [SECONDS [ROUNDS]]            the window against a bare
#                                                    Qt program running a 1 ms
#                                                    timer that does nothing
#   bench/live_cost.sh --precise [SECONDS [ROUNDS]]  velmira --model ephemeris
#                                                    against the default window
#   bench/live_cost.sh --dial [SECONDS [ROUNDS]]     the dial's window, live,
#                                                    against the default window
# (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
measured=shell baseline=bare what="shell over bare timer" delay_goal="; goal p99 <= 2 ms" goal=1.25
if [[ ${1:-} == --precise ]]; then
  shift
  measured=precise baseline=shell what="precise model over table model" delay_goal=", precise model"
fi
if [[ ${1:-} == --dial ]]; then
  shift
  measured=dial baseline=shell what="the dial's window over the main window's live display" delay_goal="" goal=1.0
fi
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
  "$bin" "$baseline" "$seconds" >"$tmp/baseline" 2>/dev/null &
  "$bin" "$measured" "$seconds" >"$tmp/measured" 2>/dev/null &
  wait
  echo "round $round: $(cat "$tmp/baseline")"
  echo "round $round: $(cat "$tmp/measured")"
  echo "$(value cpu "$tmp/measured") $(value cpu "$tmp/baseline") $(value delay_p50_ms "$tmp/measured") $(value delay_p99_ms "$tmp/measured")" >>"$tmp/figures"
done
median() { awk -v col="$1" '{ print $col }' "$tmp/figures" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "cpu_seconds measured=$(median 1) baseline=$(median 2) (medians of the rounds, over ${seconds} s)"
awk '{ print $1 / $2 }' "$tmp/figures" | sort -g | awk -v rounds="$rounds" -v what="$what" -v goal="$goal" '{ v[NR] = $1 } END {
  printf "cpu_ratio=%.3f (median of %d rounds, %s; goal <= %s)\n", v[int((NR + 1) / 2)], rounds, what, goal }'
[[ $measured == dial ]] || echo "label1_delay p50=$(median 3) ms p99=$(median 4) ms (medians of the rounds$delay_goal)"
