#!/usr/bin/env bash
# The table of the largest accepted calls: those of str2quorv, quorv2str,
# the arithmetic functions and quorvmath's functions (each at its largest
# L*N, with its hardest kinds of argument) that bench/largest_calls.cpp and
# bench/largest_math.cpp make, and quorvsum's from
# tests/reliability/extreme_sizes.sh, each made once on each word size
# (mexw32 as i386 code, mexw64 as x86-64 code) and set against the goal of
# 2 s a call, as a Markdown table on standard output:
#
#   bench/largest_calls.sh [--no-quorvsum]
#
# Builds in Release in out/largest (QUORVSUM_BUILD_DIR moves out/, as for
# scripts/test). The decimal rows take about a minute; quorvsum's about
# five more, most of it printing the traces of rows a million bits wide.
# Each call runs on one core, the word sizes one after the other; the
# extreme-size calls of the two run side by side.
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../scripts/usage.sh"
usage_options "$0" --no-quorvsum -- "$@"
cd "$(dirname "$0")/.."
with_quorvsum=1
[ "${1:-}" != --no-quorvsum ] || with_quorvsum=0

out=${QUORVSUM_BUILD_DIR:-out}/largest
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DQUORVSUM_WERROR=ON \
  -DQUORVSUM_BENCH=OFF -DQUORVSUM_OCTAVE=OFF >&2
cmake --build "$out" --parallel "$(nproc)" \
  --target quorvsum-largest quorvsum-extreme quorvsum-run quorvsum_i386 >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rows as tab-separated name, result, seconds, one file per word size.
"$out/i386/bin/quorvsum-largest" | cut -f2- >"$work/i386"
"$out/bin/quorvsum-largest" | cut -f2- >"$work/x86-64"
if [ $with_quorvsum -eq 1 ]; then
  # A call that crashed shows as FAILED in its result.
  tests/reliability/extreme_sizes.sh "$out" mexw32 >"$work/extreme32" &
  tests/reliability/extreme_sizes.sh "$out" mexw64 >"$work/extreme64" || true
  wait $! || true
  # "| name | result | m:ss.cc | memory |" to the rows above.
  for pair in "extreme32 i386" "extreme64 x86-64"; do
    set -- $pair
    awk -F' [|] ' '$3 ~ /^[0-9]+:[0-9.]+$/ {
      split($3, t, ":"); sub(/^[|] /, "", $1)
      printf "`quorvsum`, %s\t%s\t%.2f\n", $1, $2, t[1] * 60 + t[2] }' "$work/$1" >>"$work/$2"
  done
fi

cpu=$(lscpu | sed -n 's/^Model name: *//p' | head -1)
guest=$(lscpu | sed -n 's/^Hypervisor vendor: *//p' | head -1)
[ -z "$guest" ] || cpu="$cpu ($guest guest)"
echo "Machine: $cpu, $(nproc) cores, $(uname -sm), $(date -u +%Y-%m-%d)," \
  "commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)$(git diff --quiet HEAD -- src host 2>/dev/null || echo ' with local changes')." \
  "Command: \`bench/largest_calls.sh\` (Release build; each call once, wall time)."
echo
echo "| call | result | i386 (\`mexw32\`) | x86-64 (\`mexw64\`) | goal 2 s |"
echo "|---|---|---:|---:|---|"
paste "$work/i386" "$work/x86-64" | awk -F'\t' '{
  result = $2 == $5 ? $2 : $2 " (x86-64: " $5 ")"
  printf "| %s | %s | %.2f s | %.2f s | %s |\n", $1, result, $3, $6, ($3 > 2 || $6 > 2) ? "**missed**" : "met" }'
