#!/usr/bin/env bash
# Makes the calls of tests/calls/cases.txt both in Octave and through the
# stand-in runner (as the mexw32 build, whose normalizer and comparisons
# Octave's build shares) and fails on any difference: trace bytes, output
# bit patterns, the outputs as displayed (the runner's display against
# Octave's `r = ...`), or error text. Octave's build prints its trace as UTF-8, so
# the runner's Windows-1250 trace is compared converted (--encoding utf-8).
#
#   compare_case.sh [--function F] RUNNER MEX_DIR CASES [NAME...]
#
# Without names every row is compared; each failing case is named. Exits
# 77 (a skip for CTest) while there is no runner to compare with. With
# KEEP_WORK set the outputs of both sides are kept for a look. --function
# calls F (quorv2str, str2quorv; default quorvsum) on both sides; a char
# output is compared by its UTF-16 code units, as the runner writes them.
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" --function -- "$@"

function=quorvsum
if [ "${1:-}" = --function ]; then
  function=$2
  shift 2
fi
runner=$1 mex_dir=$2 cases=$3
shift 3
if [ ! -x "$runner" ]; then
  echo "no runner at $runner: nothing to compare Octave with"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
octave=${OCTAVE_CLI:-octave-cli}

# Rows are "name | nargout | input | ..."; the literals hold no '|'.
declare -A rows
names=()
while IFS= read -r line; do
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  name=${line%%|*}
  name=${name//[[:space:]]/}
  rows[$name]=$line
  names+=("$name")
done <"$cases"
[ $# -gt 0 ] && names=("$@")

work=$(mktemp -d)
if [ -n "${KEEP_WORK:-}" ]; then
  echo "results kept in $work"
else
  trap 'rm -rf "$work"' EXIT
fi

# Compares one case in $work/$1; prints what differs and fails.
compare() {
  local name=$1 dir=$work/$1 field nargout
  local -a fields inputs=()
  if [ -z "${rows[$name]+set}" ]; then
    echo "$name: no such case in $cases"
    return 1
  fi
  IFS='|' read -r -a fields <<<"${rows[$name]}"
  nargout=$(echo "${fields[1]}" | tr -d '[:space:]')
  for field in "${fields[@]:2}"; do
    field=${field#"${field%%[![:space:]]*}"}
    inputs+=("${field%"${field##*[![:space:]]}"}")
  done
  mkdir -p "$dir/runner" "$dir/octave"
  printf '%s\n' "${inputs[@]}" >"$dir/inputs"

  local runner_rc=0 octave_rc=0
  "$runner" --function "$function" --variant mexw32 --encoding utf-8 --nargout "$nargout" \
    --hex-out "$dir/runner/hex" "${inputs[@]}" >"$dir/runner/trace" 2>"$dir/runner/error" ||
    runner_rc=$?
  # The same call once more, its outputs displayed rather than written.
  "$runner" --function "$function" --variant mexw32 --encoding utf-8 --nargout "$nargout" \
    "${inputs[@]}" >"$dir/runner/shown" 2>/dev/null || true
  "$octave" --no-gui --norc --no-history --quiet --eval \
    "addpath('$mex_dir'); addpath('$here'); run_case($nargout, '$dir/inputs', '$dir/octave', '$function')" \
    >"$dir/octave/stdout" 2>"$dir/octave/stderr" || octave_rc=$?

  local bad=()
  if [ "$octave_rc" -ne 0 ] || [ -s "$dir/octave/stdout" ] || [ -s "$dir/octave/stderr" ]; then
    bad+=("Octave exited $octave_rc, stdout/stderr: $(cat "$dir/octave/stdout" "$dir/octave/stderr")")
  fi
  if [ "$runner_rc" -gt 1 ]; then
    bad+=("runner exited $runner_rc: $(cat "$dir/runner/error")")
  fi
  if ! cmp -s "$dir/runner/trace" "$dir/octave/trace"; then
    bad+=("trace bytes differ: $(cmp "$dir/runner/trace" "$dir/octave/trace" 2>&1 || true)"
          "first differing lines (< runner, > Octave):"$'\n'"$(diff -a "$dir/runner/trace" "$dir/octave/trace" | head -n 8 || true)")
  fi
  if [ "$runner_rc" -eq 1 ]; then
    if [ -f "$dir/octave/error" ]; then
      cmp -s "$dir/runner/error" "$dir/octave/error" ||
        bad+=("error text: runner '$(cat "$dir/runner/error")', Octave '$(cat "$dir/octave/error")'")
    else
      bad+=("runner refused the call ('$(cat "$dir/runner/error")'), Octave made it")
    fi
    [ ! -e "$dir/runner/hex" ] || bad+=("runner wrote outputs for a refused call")
  elif [ -f "$dir/octave/error" ]; then
    bad+=("Octave refused the call: $(cat "$dir/octave/error")")
  elif [ ! -f "$dir/runner/hex" ]; then
    bad+=("runner wrote no outputs")
  elif ! diff <(awk 1 "$dir/runner/hex") "$dir/octave/hex" >"$dir/hex.diff"; then
    bad+=("outputs differ (< runner, > Octave):"$'\n'"$(cat "$dir/hex.diff")")
  elif ! cmp -s "$dir/runner/shown" "$dir/octave/shown"; then
    bad+=("the outputs' display differs (< runner, > Octave):"$'\n'"$(diff -a "$dir/runner/shown" "$dir/octave/shown" | head -n 12 || true)")
  fi

  [ ${#bad[@]} -eq 0 ] && return 0
  echo "$name:"
  printf '  %s\n' "${bad[@]}"
  return 1
}

failed=()
for name in "${names[@]}"; do
  compare "$name" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Octave and the runner differ in ${#failed[@]} of ${#names[@]} cases: ${failed[*]}"
  exit 1
fi
echo "Octave matches the runner in ${#names[@]} cases of $function"
