#!/usr/bin/env bash
# velmira-cli on whole tables, and hdate beside it on the same year.
#  1. The day values for the 365 days of 2026 at 100 latitudes (30 to 69.6
#     degrees in steps of 0.4), on the zone meridian, as CSV: one run of
#     velmira-cli; and hdate printing the same year at the same latitudes,
#     one call per latitude (hdate -s -t -T -q -l LAT -L 0 -z 0 2026).
#     Goals: velmira-cli in at most 0.05 x hdate's time, at most 16 MiB
#     resident.
#  2. A whole day at one-second steps, 86,400 rows of CSV. Goal: at most
#     25 ms, with the memory of the first table (it stays flat).
# Every run writes to /dev/null. The figures are the medians of ROUNDS
# rounds (default 5), with the best round's time beside them (on a machine
# that others share, the best is the nearer to the program's own cost):
# wall-clock time, measured for both programs alike (the command run bare,
# between two clock readings), and the peak resident set size that
# /usr/bin/time reports, from a run of its own (so its wrapper is not timed).
# Then the instructions of one run of each table, counted by valgrind's
# callgrind: the same from run to run however loaded the machine is.
# Usage: bench/table.sh [ROUNDS]      (builds the release preset first;
#        VELMIRA_CLI=PATH measures another build of velmira-cli instead)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
scripts/deps.sh build bench
if [[ -z "${VELMIRA_CLI:-}" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target velmira-cli >/dev/null
fi
cli=${VELMIRA_CLI:-build/release/src/cli/velmira-cli}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

year=(--lat-from 30 --lat-to 69.6 --lat-step 0.4 --lon-diff 0 --date-from 2026-01-01 --date-to 2026-12-31
      --format csv)
day=(--lat 45 --lon-diff 0 --day 21-GIU --from 00:00:00 --to 23:59:59 --step 1 --format csv)
latitudes=$(awk 'BEGIN { for (i = 0; i < 100; ++i) printf "%.1f\n", 30 + i * 0.4 }')

[[ $("$cli" "${year[@]}" | wc -l) -eq 36501 ]] || { echo "table.sh: the year table is not 36,500 rows" >&2; exit 1; }
[[ $("$cli" "${day[@]}" | wc -l) -eq 86401 ]] || { echo "table.sh: the day table is not 86,400 rows" >&2; exit 1; }

# The clock in microseconds, read by bash itself (EPOCHREALTIME): no process
# is started to read it, so none is counted in a run's time.
now_us() { now=${EPOCHREALTIME/[.,]/}; }
# Runs a command with its output to /dev/null, timed as hdate is; then once
# more under /usr/bin/time for its peak memory. Appends "milliseconds KiB"
# to a file.
measure() {
  local into=$1
  shift
  local start end
  now_us
  start=$now
  "$@" >/dev/null
  now_us
  end=$now
  /usr/bin/time -f %M -o "$tmp/rss" "$@" >/dev/null
  echo "$(( (end - start) / 1000 )) $(cat "$tmp/rss")" >>"$into"
}
hdate_year() {
  local lat
  for lat in $latitudes; do hdate -s -t -T -q -l "$lat" -L 0 -z 0 2026; done
}
hdate_ms() {
  local start end
  now_us
  start=$now
  hdate_year >/dev/null 2>&1
  now_us
  end=$now
  echo $(( (end - start) / 1000 )) >>"$tmp/hdate"
}

for round in $(seq "$rounds"); do
  measure "$tmp/year" "$cli" "${year[@]}"
  hdate_ms
  measure "$tmp/day" "$cli" "${day[@]}"
done

median() { awk -v col="$2" '{ print $col }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best() { awk -v col="$2" '{ print $col }' "$1" | sort -g | head -1; }
year_ms=$(median "$tmp/year" 1)
hdate_ms=$(median "$tmp/hdate" 1)
echo "year table, 36,500 rows of day values (medians of $rounds rounds):"
echo "  velmira-cli ${year_ms} ms (best $(best "$tmp/year" 1)), hdate (100 calls) ${hdate_ms} ms (best $(best "$tmp/hdate" 1))"
awk -v v="$year_ms" -v h="$hdate_ms" -v bv="$(best "$tmp/year" 1)" -v bh="$(best "$tmp/hdate" 1)" \
  'BEGIN { printf "  ratio velmira/hdate=%.3f (goal <= 0.05; of the best rounds %.3f)\n", v / h, bv / bh }'
awk -v k="$(median "$tmp/year" 2)" 'BEGIN { printf "  velmira-cli peak resident=%.1f MiB (goal <= 16 MiB)\n", k / 1024 }'
echo "day at one-second steps, 86,400 rows of CSV:"
echo "  velmira-cli $(median "$tmp/day" 1) ms (best $(best "$tmp/day" 1); goal <= 25 ms)"
awk -v k="$(median "$tmp/day" 2)" 'BEGIN { printf "  velmira-cli peak resident=%.1f MiB\n", k / 1024 }'

# Instructions of one run, from callgrind's summary line "I refs: N".
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/I +refs:/ { gsub(",", "", $NF); printf "%.1f million", $NF / 1e6 }'
}
echo "instructions of one run (callgrind):"
echo "  year table $(instructions "$cli" "${year[@]}"), day at one-second steps $(instructions "$cli" "${day[@]}")"
