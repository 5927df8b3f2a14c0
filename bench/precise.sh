#!/usr/bin/env bash
# The precise model (velmira-cli --model ephemeris) on whole tables, and
# PyEphem beside it on the same events.
#  1. The day values for the 365 days of 2026 at 100 latitudes (30 to 69.6
#     degrees in steps of 0.4), at longitude 0 in UTC, as CSV: one run of
#     velmira-cli; and PyEphem finding the same rises, transits and sets in
#     one Python process (bench/precise_pyephem.py). Goals: at most 0.5 s,
#     and at most a tenth of PyEphem's time.
#  2. A whole day at one-second steps, 86,400 rows of CSV, in UTC and in
#     Europe/Rome (a zone with summer time, whose every row asks the zone
#     layer for its offsets). Goal: at most 0.25 s each.
#  3. Memory: the peak resident set of the year, of the day, and of ten
#     years at the same latitudes (365,300 rows): flat.
# Every run writes to /dev/null. The figures are the medians of ROUNDS
# rounds (default 5), with the best round's time beside them: wall-clock
# time, and the peak resident set size that /usr/bin/time reports.
# Usage: bench/precise.sh [ROUNDS]    (builds the release preset first;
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

place=(--model ephemeris --lon 0 --tz UTC)
year=("${place[@]}" --lat-from 30 --lat-to 69.6 --lat-step 0.4 --date-from 2026-01-01 --date-to 2026-12-31 --format csv)
decade=("${place[@]}" --lat-from 30 --lat-to 69.6 --lat-step 0.4 --date-from 2026-01-01 --date-to 2035-12-31
        --format csv)
day=("${place[@]}" --lat 45 --date 2026-06-21 --from 00:00:00 --to 23:59:59 --step 1 --format csv)
rome_day=(--model ephemeris --lon 12.48 --tz Europe/Rome --lat 41.9 --date 2026-06-21 --from 00:00:00 --to 23:59:59
          --step 1 --format csv)
# Debian's Python, where python3-ephem installs PyEphem.
pyephem=(/usr/bin/python3 bench/precise_pyephem.py 2026 0 30 0.4 100)

[[ $("$cli" "${year[@]}" | wc -l) -eq 36501 ]] || { echo "precise.sh: the year table is not 36,500 rows" >&2; exit 1; }
[[ $("$cli" "${day[@]}" | wc -l) -eq 86401 ]] || { echo "precise.sh: the day table is not 86,400 rows" >&2; exit 1; }
[[ $("${pyephem[@]}" | wc -l) -eq 36500 ]] || { echo "precise.sh: PyEphem's year is not 36,500 lines" >&2; exit 1; }

now_ns() { date +%s%N; }
# Runs a command with its output to /dev/null; appends "milliseconds KiB" to a file.
measure() {
  local into=$1
  shift
  local start end
  start=$(now_ns)
  /usr/bin/time -f %M -o "$tmp/rss" "$@" >/dev/null
  end=$(now_ns)
  echo "$(( (end - start) / 1000000 )) $(cat "$tmp/rss")" >>"$into"
}

for round in $(seq "$rounds"); do
  measure "$tmp/year" "$cli" "${year[@]}"
  measure "$tmp/pyephem" "${pyephem[@]}"
  measure "$tmp/day" "$cli" "${day[@]}"
  measure "$tmp/rome_day" "$cli" "${rome_day[@]}"
done
measure "$tmp/decade" "$cli" "${decade[@]}"

median() { awk -v col="$2" '{ print $col }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
best() { awk -v col="$2" '{ print $col }' "$1" | sort -g | head -1; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
year_ms=$(median "$tmp/year" 1)
py_ms=$(median "$tmp/pyephem" 1)
echo "year table, 36,500 rows of day values (medians of $rounds rounds):"
echo "  velmira-cli --model ephemeris ${year_ms} ms (best $(best "$tmp/year" 1); goal <= 500 ms)"
echo "  PyEphem, the same rises, transits and sets ${py_ms} ms (best $(best "$tmp/pyephem" 1))"
awk -v v="$year_ms" -v p="$py_ms" -v bv="$(best "$tmp/year" 1)" -v bp="$(best "$tmp/pyephem" 1)" \
  'BEGIN { printf "  ratio velmira/PyEphem=%.4f (goal <= 0.1; of the best rounds %.4f)\n", v / p, bv / bp }'
echo "day at one-second steps, 86,400 rows of CSV:"
echo "  velmira-cli --model ephemeris, UTC $(median "$tmp/day" 1) ms (best $(best "$tmp/day" 1); goal <= 250 ms)"
echo "  velmira-cli --model ephemeris, Europe/Rome $(median "$tmp/rome_day" 1) ms" \
     "(best $(best "$tmp/rome_day" 1); goal <= 250 ms)"
echo "peak resident set (flat):"
echo "  year $(mib "$(median "$tmp/year" 2)"), day $(mib "$(median "$tmp/day" 2)")," \
     "ten years (365,300 rows, $(median "$tmp/decade" 1) ms) $(mib "$(median "$tmp/decade" 2)")"
