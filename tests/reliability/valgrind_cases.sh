#!/usr/bin/env bash
# Runs every call of tests/calls/cases.txt, and the calls of quorv2str and
# str2quorv of decimal_cases.txt beside this script, through the runner
# under valgrind's memcheck, in each variant: any memory error or
# definitely lost block fails. Prints, per variant, the summary figures added up over the
# calls.
#
#   valgrind_cases.sh BUILD_DIR [VARIANT...]     (default: every plug-in)
#
# BUILD_DIR is a main-tree build folder holding bin/quorvsum-run and
# plugins/<variant>/quorvsum.so. Calls run in parallel, one per processor.
# The runner hands the 32-bit variants to the i386 build's runner, which
# valgrind follows (--trace-children): their calls are checked as i386 code.
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
build=$1
shift
variants=("$@")
here=$(cd "$(dirname "$0")" && pwd)
[ ${#variants[@]} -gt 0 ] || mapfile -t variants < <("$here/../../build/variants" names host=plugin)
cases=$here/../calls/cases.txt
runner=$build/bin/quorvsum-run
[ -x "$runner" ] || { echo "valgrind_cases: no runner at $runner" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind_cases: valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; s=${s%"${s##*[![:space:]]}"}; printf '%s' "$s"; }

# One call: its log in $work/VARIANT.NAME.log, its status in .rc. Status
# 1 (an argument error) and 0 are the runner's own; valgrind's is 99.
one_call() {
  local variant=$1 name=$2 nargout=$3
  shift 3
  valgrind --trace-children=yes --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --num-callers=30 --log-file="$work/$variant.$name.log" \
    "$runner" --variant "$variant" --nargout "$nargout" --hex-out "$work/$variant.$name.hex" \
    "$@" > /dev/null 2> "$work/$variant.$name.err"
  echo $? > "$work/$variant.$name.rc"
}

# A decimal_cases.txt row, name function nargout inputs...: the function
# goes to the runner, and into the call's name, which cases.txt may use too.
decimal_call() {
  local variant=$1
  shift
  one_call "$variant" "$2.$1" "$3" --function "$2" "${@:4}"
}

jobs=$(nproc)
running=0
# Starts CALL VARIANT CELLS... in the background for each row of FILE (cells
# between |, trimmed; blank and # lines skipped), one call per processor.
start_rows() {
  local file=$1 call=$2 variant=$3 line cell cells args
  while IFS= read -r line; do
    line=$(trim "$line")
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
    IFS='|' read -r -a cells <<< "$line"
    args=()
    for cell in "${cells[@]}"; do args+=("$(trim "$cell")"); done
    "$call" "$variant" "${args[@]}" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
  done < "$file"
}
for variant in "${variants[@]}"; do
  start_rows "$cases" one_call "$variant"
  start_rows "$here/decimal_cases.txt" decimal_call "$variant"
done
wait

failures=0
# Adds up the first number after KEY over the logs (0 where it is absent).
sum() {
  local key=$1
  shift
  awk -v k="$key" 'index($0, k) { sub(".*" k, ""); gsub(",", ""); s += $1 } END { print s + 0 }' "$@"
}
for variant in "${variants[@]}"; do
  logs=("$work/$variant".*.log)
  calls=${#logs[@]}
  errors=$(sum "ERROR SUMMARY:" "${logs[@]}")
  definite=$(sum "definitely lost:" "${logs[@]}")
  allocs=$(awk '/total heap usage:/ { gsub(",", ""); a += $5; f += $7; b += $9 } END { printf "%d allocs, %d frees, %d bytes", a, f, b }' "${logs[@]}")
  printf 'valgrind %-10s %d calls: %d errors, %d bytes definitely lost; heap: %s\n' \
    "$variant" "$calls" "$errors" "$definite" "$allocs"
  for rc_file in "$work/$variant".*.rc; do
    rc=$(cat "$rc_file")
    name=${rc_file#"$work/$variant."}
    name=${name%.rc}
    if [ "$rc" != 0 ] && [ "$rc" != 1 ]; then
      echo "  $name: status $rc"
      sed -n '/ERROR SUMMARY/p; /Invalid\|uninitialised\|definitely lost in/,+12p' "$work/$variant.$name.log" | head -40
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || { echo "valgrind: $failures calls failed"; exit 1; }
