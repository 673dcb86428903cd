#!/usr/bin/env bash
# Where the time of a call goes, by instruction counts under callgrind: the
# top functions by their own cost per call, for
#   arith  the arithmetic of one call, elem_count 5 (as arith_overlap/5)
#   trace  a display-4 call through host::call (as traced_call/4)
#   octave r = quorvsum(a, b) and r = empty_mex(a, b) inside Octave's call_mex
#
#   bench/callgrind.sh [arith|trace|octave]...   (default: all three)
#
# Needs a build by scripts/bench (QUORVSUM_BUILD_DIR as there) and valgrind.
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../scripts/usage.sh"
usage_options "$0" -- "$@"
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUORVSUM_BUILD_DIR:-$root/out}/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The top functions of a profile by own cost, each divided by calls.
top() {
  local file=$1 calls=$2
  callgrind_annotate "$file" 2>/dev/null | awk -v calls="$calls" '/PROGRAM TOTALS/ {
    gsub(",", "", $1); printf "total: %.0f instructions per call\n", $1 / calls }'
  callgrind_annotate --threshold=99 "$file" 2>/dev/null | sed -n '/file:function/,$p' |
    awk -v calls="$calls" '/^ *[0-9,]+ \(/ && shown < 12 {
      n = $1; gsub(",", "", n); sub(/^ *[0-9,]+ \([ 0-9.%]+\) +/, "")
      printf "%8.0f  %s\n", n / calls, substr($0, 1, 110); shown++ }'
}

# Calls of fn in the profile: the calls its callers made, from the tree.
# (awk reads to the end: an early exit would fail the pipe under pipefail.)
calls_of() {
  callgrind_annotate --inclusive=yes --tree=caller "$1" 2>/dev/null |
    awk -v fn="$2" 'found { next }
      index($0, "*  ") && index($0, ":" fn " ") { print total; found = 1; next }
      /^ *[0-9,]+ \([ 0-9.%]+\)  </ { if (match($0, /\([0-9,]+x\)/)) {
        c = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", c); total += c } next }
      { total = 0 }'
}

# The inclusive cost of fn per call, and its share of the whole profile.
inside() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null | awk -v fn="$2" -v calls="$3" '
    /PROGRAM TOTALS/ { t = $1; gsub(",", "", t) }
    index($0, ":" fn " ") && !done { n = $1; gsub(",", "", n); done = 1
      printf "inside %s: %.0f instructions per call, %.1f%%\n", fn, n / calls, 100 * n / t }'
}

bench_profile() {
  local name=$1 filter=$2 fn=$3 inner=${4:-}
  valgrind --tool=callgrind --callgrind-out-file="$work/$name" --toggle-collect="$fn" \
    "$out/bench/quorvsum_bench" --benchmark_filter="$filter" --benchmark_min_time=1 \
    >/dev/null 2>&1
  echo "== $name ($fn)"
  local calls
  calls=$(calls_of "$work/$name" "$fn")
  top "$work/$name" "$calls"
  [ -z "$inner" ] || inside "$work/$name" "$inner" "$calls"
}

octave_profile() {
  local f
  for f in empty_mex quorvsum; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$f" --toggle-collect='call_mex*' \
      octave-cli --no-gui --norc --quiet --no-history --eval \
      "addpath('$out/octave'); addpath('$out/bench/octave'); addpath('$root/bench/octave');
       call_loop('$f', 5000)" >/dev/null 2>&1
    echo "== octave: r = $f(a, b) inside call_mex"
    top "$work/$f" 5001
  done
}

for what in "${@:-arith trace octave}"; do
  for w in $what; do
    case $w in
      arith) bench_profile arith '^arith_overlap/5$' 'bench::add_once(void*)' ;;
      trace) bench_profile trace '^traced_call/4$' 'mexFunction' 'mexPrintf' ;;
      octave) octave_profile ;;
      *) refuse_usage "$0" "unknown part '$w'" ;;
    esac
  done
done
