#!/usr/bin/env bash
# Checks that no function in src/ is longer than 80 lines or has a cognitive
# complexity above 40 (clang-tidy's readability-function-size and
# readability-function-cognitive-complexity), on the compile commands of a
# configured build folder.
#   scripts/check-complexity.sh [BUILD_DIR] [SOURCE_DIR]
#     exit 0 within the limits, 1 not, 77 no clang-tidy
#   LINES=40 COMPLEXITY=15 scripts/check-complexity.sh ...   lists the functions above other limits
set -euo pipefail
source_dir=$(cd "${2:-$(dirname "$0")/..}" && pwd)
build_dir=$(cd "${1:-$source_dir/build/dev}" && pwd)
lines=${LINES:-80}
complexity=${COMPLEXITY:-40}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
[ -n "$tidy" ] || { echo "clang-tidy is not installed: skipped"; exit 77; }
[ -f "$build_dir/compile_commands.json" ] || { echo "no compile_commands.json in $build_dir" >&2; exit 1; }
cd "$source_dir"
mapfile -t files < <(git ls-files 'src/*.cpp' 2>/dev/null || find src -name '*.cpp')
checks="-*,readability-function-size,readability-function-cognitive-complexity"
config="{CheckOptions: [{key: readability-function-size.LineThreshold, value: $lines},
  {key: readability-function-cognitive-complexity.Threshold, value: $complexity},
  {key: readability-function-cognitive-complexity.DescribeBasicIncrements, value: false}]}"
report=$(printf '%s\n' "${files[@]}" |
  xargs -P "${JOBS:-4}" -n 4 "$tidy" -p "$build_dir" --quiet --checks="$checks" --config="$config" 2>/dev/null |
  grep -E "warning: function .*(exceeds recommended size|cognitive complexity)|note: [0-9]+ lines including" || true)
if [ -n "$report" ]; then
  printf "%s\n" "$report"
  echo "functions above $lines lines or a cognitive complexity of $complexity" >&2
  exit 1
fi
echo "${#files[@]} files: every function within $lines lines and a cognitive complexity of $complexity"
