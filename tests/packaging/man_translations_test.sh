#!/usr/bin/env bash
# The Italian manual pages are whole translations of the English ones: for
# each page, the same layout (sections, tagged paragraphs, examples, in the
# same order), the same examples to the byte and the same long options; and
# velmira-cli's pages name exactly the options of velmira-cli --help, and
# velmira's those of velmira --help (when the window is built).
set -uo pipefail
man_dir=${1:?usage: man_translations_test.sh MAN_DIR VELMIRA_CLI [VELMIRA]}
cli=${2:?usage: man_translations_test.sh MAN_DIR VELMIRA_CLI [VELMIRA]}
window=${3:-}

failures=0
fail() {
  printf 'FAIL: %s\n' "$1"
  failures=$((failures + 1))
}

# The requests that give a page its layout, one a line; the headings' and
# tags' texts are translated, so only the requests count.
layout() { grep -oE '^\.(SH|SS|TP|PP|RS|RE|EX|EE|br)\b' "$1"; }
# The lines of the examples, between .EX and .EE.
examples() { sed -n '/^\.EX$/,/^\.EE$/p' "$1"; }
# The long options named anywhere on the page, sorted, once each.
options() { sed 's/\\-/-/g' "$1" | grep -oE -- '--[a-z][a-z-]*' | sort -u; }

for page in velmira velmira-cli; do
  en=$man_dir/$page.1.in it=$man_dir/it/$page.1.in
  [[ -f $en && -f $it ]] || { fail "$page: no $en or no $it"; continue; }
  diff <(layout "$en") <(layout "$it") >/dev/null \
    || fail "$page: the Italian page's sections, paragraphs or examples differ from the English page's"
  diff <(examples "$en") <(examples "$it") >/dev/null \
    || fail "$page: the Italian page's examples differ from the English page's"
  diff <(options "$en") <(options "$it") >/dev/null \
    || fail "$page: the Italian page names other options: $(diff <(options "$en") <(options "$it") | grep '^[<>]' | tr '\n' ' ')"
  head -n 1 "$it" | grep -qxF '.\" -*- coding: UTF-8 -*-' \
    || fail "$page: the Italian page does not begin with its coding line"
done

# The long options of a program's --help against those of its two pages.
same_options_as_help() {
  local program=$1 page=$2 help_options file
  help_options=$("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [[ -n $help_options ]] || { fail "$program --help names no option"; return; }
  for file in "$man_dir/$page.1.in" "$man_dir/it/$page.1.in"; do
    diff <(echo "$help_options") <(options "$file") >/dev/null \
      || fail "$file names other options than --help: $(diff <(echo "$help_options") <(options "$file") | grep '^[<>]' | tr '\n' ' ')"
  done
}
same_options_as_help "$cli" velmira-cli
# The window's help needs no display.
[[ -z $window ]] || same_options_as_help "$window" velmira

[[ $failures -eq 0 ]] || exit 1
echo "manual page translations: ok"
