#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time (preset "fuzz", clang with
# AddressSanitizer and UndefinedBehaviorSanitizer):
#   scripts/fuzz.sh [SECONDS]     SECONDS per target, default 20
# Each target starts from a copy of its seed corpus in fuzz/corpus/<target>/
# (the committed seeds stay as they are). A crash, a sanitizer report, a
# leak, a timeout or an out-of-memory stops that target; the input that did
# it is kept in build/fuzz/findings/ and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }

# target  corpus  longest input in bytes
targets=(
  "fuzz_parse_leading_number parse_leading_number 256"
  "fuzz_saved_inputs saved_inputs 1024"
  "fuzz_clock_tick clock_tick 1024"
)

scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

bin=build/fuzz/fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=0
summary=()
for entry in "${targets[@]}"; do
  read -r target corpus max_len <<<"$entry"
  mkdir -p "$work/$corpus"
  cp -R "fuzz/corpus/$corpus/." "$work/$corpus/"
  seeds=$(find "$work/$corpus" -type f | wc -l)
  log=$work/$target.log
  echo "== $target: $seconds s from $seeds seeds"
  status=0
  "$bin/$target" "$work/$corpus" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  grown=$(find "$work/$corpus" -type f | wc -l)
  if [[ $status -eq 0 ]]; then
    summary+=("$(printf '%-28s ok      %s runs in %s s, coverage %s, corpus %s -> %s' \
      "$target" "${runs:-?}" "$seconds" "${coverage:-?}" "$seeds" "$grown")")
  else
    failed=1
    finding=$(grep -o "Test unit written to .*" "$log" | tail -1 | sed 's/^Test unit written to //')
    tail -n 60 "$log" >&2
    summary+=("$(printf '%-28s FAILED  exit %s after %s runs; input: %s' \
      "$target" "$status" "${runs:-?}" "${finding:-none written}")")
  fi
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
