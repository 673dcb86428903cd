#!/usr/bin/env bash
# What octave-cli prints when a call is refused at the top level: "error: ",
# the function's name, then the plug-in's message, on stderr, with nothing
# on stdout and exit status 1. The messages of quorv2str and str2quorv
# begin with the function's name themselves (as MATLAB shows them after
# "Error using NAME"), so Octave shows that name twice.
#
#   error_display.sh MEX_DIR
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
mex_dir=$1
octave=${OCTAVE_CLI:-octave-cli}
failures=0

# expect CALL EXPECTED_STDERR
expect() {
  local out err rc=0
  out=$(mktemp) err=$(mktemp)
  "$octave" --no-gui --norc --no-history --quiet \
    --eval "addpath('$mex_dir'); $1" >"$out" 2>"$err" || rc=$?
  if [ "$rc" -ne 1 ] || [ -s "$out" ] || [ "$(cat "$err")" != "$2" ]; then
    echo "$1: exit $rc"
    echo "--- stdout:"; cat "$out"
    echo "--- stderr:"; cat "$err"
    echo "--- expected stderr:"; printf '%s\n' "$2"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

# The usage message's first line ends in a space; each item follows a
# newline, a tab and a space.
usage="error: quorvsum: Must be 2,3,4 or 5 argument. "
for item in "1--> one ot the Quorvin array" "2--> the other Quorvin array" \
  "optional 3--> the numbers of the mantissa (degault is 22)" \
  "optional 4--> the number of the elemnets in the Quorvins. (default value is 5)" \
  "optional 5--> display"; do
  usage+=$'\n\t '"$item"
done
expect "quorvsum(1)" "$usage"
expect "[r, n, m] = quorvsum([1 0 0 0 0], [1 0 0 0 0])" \
  "error: quorvsum: Two or one output argument required or none to just display"
# Refused before any trace line, though display asks for one.
expect "r = quorvsum([1 0 0 0 0], [1 0 0], 22, 5, 1)" \
  "error: quorvsum: Input[1] must be a full double array of at least elem_count elements"

expect "quorv2str([1 0])" \
  "error: quorv2str: Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)"
expect "s = str2quorv(' 0x1 ', 22, 5)" "error: str2quorv: ' 0x1 ' is not a decimal number"

[ "$failures" -eq 0 ] || exit 1
echo "error display: ok"
