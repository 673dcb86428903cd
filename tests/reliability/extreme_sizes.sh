#!/usr/bin/env bash
# Calls at the extremes of size, each under /usr/bin/time -v, printed as a
# Markdown table: how the call ended, its wall time and its peak resident
# memory. Each must end with a result or a clear error, never a crash.
# Slow (several minutes, most of it printing the pictures of rows a million
# bits wide to /dev/null); run by hand, not by the test command.
#
#   extreme_sizes.sh BUILD_DIR [VARIANT]     (default mexw32)
#
# BUILD_DIR holds bin/quorvsum-run and bin/quorvsum-extreme (the driver of
# tests/reliability/extreme_call.cpp, for operands too long for a command
# line). A 32-bit variant runs as i386 code, from the i386 tree in
# BUILD_DIR/i386.
#
# The last rows ask for pictures of about 2^32 bytes, which a 32-bit build
# cannot have. A 64-bit build could allocate them and would then print 2^32
# characters for hours; there they run with --memory-limit 3 GiB, as in a
# host with less memory, and must end with its out-of-memory error too.
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
build=$1 variant=${2:-mexw32}
[ -d "$build/plugins/$variant" ] || [ ! -d "$build/i386/plugins/$variant" ] || build=$build/i386
runner=$build/bin/quorvsum-run driver=$build/bin/quorvsum-extreme
# The ELF class byte of the runner: 01 for 32-bit code.
if [ "$(od -An -tx1 -j4 -N1 "$runner" | tr -d ' ')" = 01 ]; then word=i386 cap=()
else word=x86-64 cap=(--memory-limit 3221225472); fi
for tool in "$runner" "$driver" /usr/bin/time; do
  [ -x "$tool" ] || { echo "extreme_sizes: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
M=1000000
failures=0

# extreme NAME runner|driver INPUT...: one call, one row of the table.
extreme() {
  local name=$1 tool=$2 rc result
  shift 2
  if [ "$tool" = runner ]; then
    /usr/bin/time -v -o "$work/time" "$runner" --variant "$variant" --hex-out "$work/hex" "$@" \
      > /dev/null 2> "$work/err"
  else
    /usr/bin/time -v -o "$work/time" "$driver" --variant "$variant" "$@" > /dev/null 2> "$work/err"
  fi
  rc=$?
  if [ $rc -eq 0 ] && [ "$tool" = runner ]; then
    result="1-by-$(head -1 "$work/hex" | wc -w) result"
  elif [ $rc -eq 0 ]; then
    result="$(sed -n 's/^ok: output 1 is \(.*\)/\1 result/p' "$work/err")"
  elif [ $rc -eq 1 ]; then
    result="error: $(sed 's/^error: //' "$work/err" | head -1)"
  else
    result="FAILED (status $rc): $(tail -2 "$work/err" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
  local seconds kib
  seconds=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time")
  kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  printf '| %s | %s | %s | %s MiB |\n' "$name" "$result" "$seconds" "$((kib / 1024))"
}

a_long="fill($M, [1.5 0.25 -0.125])" b_long="fill($M, [0.75 -0.5])"
echo "variant $variant ($word)"
echo
echo "| call | result | time (m:ss) | peak memory |"
echo "|---|---|---|---|"
extreme "1,000,000 zero segments each, mant_length 22" runner "zeros(1, $M)" "zeros(1, $M)" 22 $M 0
extreme "zero a, 1,000,000 nonzero segments in b" driver "zeros(1, $M)" "$b_long" 22 $M 0
extreme "1,000,000 overlapping segments, mant_length 22" driver "$a_long" "$b_long" 22 $M 0
extreme "1,000,000 overlapping segments, mant_length 1" driver "$a_long" "$b_long" 1 $M 0
extreme "1,000,000 overlapping segments, mant_length 1,000,000" driver "$a_long" "$b_long" $M $M 0
extreme "1,000,000 segments cancelling to zero" driver "fill($M, [1 2 3])" "fill($M, [-1 -2 -3])" 22 $M 0
extreme "1,000,000 segments, only the last nonzero (999,999 leading zeros)" driver \
  "spike($M, $M, 1)" "spike($M, $M, 0.5)" 22 $M 0
extreme "1,000,000 segments of 1e308 and of 4.9e-324, mant_length 1" driver \
  "fill($M, [1e308])" "fill($M, [4.9e-324])" 1 $M 0
extreme "1e308 and 4.9e-324, 5 segments, mant_length 1" runner "[1e308 0 0 0 0]" "[4.9e-324 0 0 0 0]" 1 5 0
extreme "1e308 and 4.9e-324, 5 segments, mant_length 22" runner "[1e308 0 0 0 0]" "[4.9e-324 0 0 0 0]" 22 5 0
extreme "subnormal and the largest double, mant_length 1" runner \
  "[4.9e-324 0]" "[1.7976931348623157e308 0]" 1 2 0
extreme "subnormal and the largest double, mant_length 22, level 3" runner \
  "[4.9e-324 0]" "[1.7976931348623157e308 0]" 22 2 3
# Its first picture alone would take 10^12 bytes: the allocator's error.
extreme "1,000,000 segments, mant_length 1,000,000, display 1" driver "$a_long" "$b_long" $M $M 1
# Pictures of 8 rows: 2^32 bytes (the 32-bit builds' size_t wrapped to 0),
# and 8 bytes below and above it.
one8="[1 0 0 0 0 0 0 0]"
for l in 536870912 536870911 536870913; do
  extreme "8 segments, mant_length $l ($((8 * l)) picture bytes), display 1" runner \
    "${cap[@]}" "$one8" "$one8" "$l" 8 1
done
for l in 100000 $M; do
  for d in 1 3; do
    extreme "5 segments, mant_length $l, display $d (trace to /dev/null)" runner \
      "[1.5 0.25 0 0 0]" "[0.75 0 0 0 0]" "$l" 5 "$d"
  done
done
[ $failures -eq 0 ]
