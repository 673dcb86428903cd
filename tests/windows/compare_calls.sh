#!/usr/bin/env bash
# Runs every call of a case table (tests/calls/cases.txt by default) through
# two runners in one variant and compares what they produce byte for byte:
# exit status, trace (stdout), outputs (--hex-out) or error text (stderr).
#
#   compare_calls.sh [--function F] REFERENCE_RUNNER RUNNER VARIANT [CASES [REFERENCE_VARIANT]]
#
# Both runners take quorvsum-run's command line; here the Linux runner is the
# reference and wine-run the one under test. The reference runs as VARIANT
# too, or as REFERENCE_VARIANT: a build that must print and return what
# another one does. --function calls F (quorv2str, quorvadd, ...) instead of
# quorvsum, in both.
#
# A launch that Wine failed and wine-run made again is named where it
# happened and counted in the summary ("Wine launch retries: N"), and added
# to the file QUORVSUM_WINE_RETRIES names, if any, for a total over checks.
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" --function -- "$@"
function_args=()
if [ "${1:-}" = --function ]; then
  function_args=(--function "$2")
  shift 2
fi
reference=$1 runner=$2 variant=$3
cases=${4:-$(cd "$(dirname "$0")/../calls" && pwd)/cases.txt}
reference_variant=${5:-$variant}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
all_retries=${QUORVSUM_WINE_RETRIES:-}
export QUORVSUM_WINE_RETRIES=$work/retries

# shellcheck source=tests/calls/cases.sh
. "$(dirname "$0")/../calls/cases.sh"

# One call: side (ref or test) and the runner; leaves status, trace, error
# text and outputs in $work/side.*.
call() {
  local side=$1 run=$2 as=$3
  rm -f "$work/$side.out"
  "$run" "${function_args[@]}" --variant "$as" --nargout "$nargout" --hex-out "$work/$side.out" \
    "${inputs[@]}" \
    > "$work/$side.trace" 2> "$work/$side.err"
  echo $? > "$work/$side.status"
  [ -e "$work/$side.out" ] || : > "$work/$side.out"
}

# The first line where two files differ, both versions, control characters
# shown.
first_difference() {
  local line
  line=$(cmp "$1" "$2" 2>/dev/null | sed -n 's/.* line \([0-9]*\)$/\1/p')
  [ -n "$line" ] || line=1
  printf '    line %s\n    linux: %s\n    wine:  %s\n' "$line" \
    "$(sed -n "${line}p" "$1" | cat -A | cut -c1-200)" \
    "$(sed -n "${line}p" "$2" | cat -A | cut -c1-200)"
}

calls=0 failures=0 retries=0
while next_case; do
  call ref "$reference" "$reference_variant"
  : > "$work/retries"
  call test "$runner" "$variant"
  calls=$((calls + 1))
  while IFS= read -r retry; do
    retries=$((retries + 1))
    echo "$variant $name: launched again: $retry"
    [ -z "$all_retries" ] || echo "$variant $name: $retry" >> "$all_retries"
  done < "$work/retries"
  differs=()
  # 0 and 1 are a call made and a call refused; anything else is a runner
  # that could not make the call, which two runners may well agree on.
  for side in ref test; do
    case $(cat "$work/$side.status") in 0|1) ;; *) differs+=("$side-runner-failed") ;; esac
  done
  for kind in status trace err out; do
    cmp -s "$work/ref.$kind" "$work/test.$kind" || differs+=("$kind")
  done
  if [ ${#differs[@]} -ne 0 ]; then
    failures=$((failures + 1))
    echo "$variant $name: ${differs[*]} differ"
    for kind in "${differs[@]}"; do
      case $kind in
        *-runner-failed) echo "  ${kind%%-*}: $(head -c 300 "$work/${kind%%-*}.err")" ;;
        *) echo "  $kind:"; first_difference "$work/ref.$kind" "$work/test.$kind" ;;
      esac
    done
  fi
done < "$cases"

if [ $calls -eq 0 ]; then echo "no calls in $cases"; exit 1; fi
table=$(basename "$cases")
[ "$reference_variant" = "$variant" ] || table="$table against $reference_variant"
[ ${#function_args[@]} -eq 0 ] || table="${function_args[1]}, $table"
retried=
[ $retries -eq 0 ] || retried=" (Wine launch retries: $retries)"
if [ $failures -ne 0 ]; then echo "$variant, $table: $failures of $calls calls differ$retried"; exit 1; fi
echo "$variant, $table: all $calls calls identical$retried"
