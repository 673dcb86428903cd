#!/usr/bin/env bash
# Builds the fuzz harness (tests/fuzz, with clang) into FUZZ_DIR, once per
# word size: build-i386 holds the 32-bit variants as i386 code, build-x86_64
# mexw64. Then fuzzes each variant for SECONDS, one after another, from the
# seed corpus and the corpus earlier runs left in FUZZ_DIR/corpus/<variant>,
# and then the harness of quorv2str and str2quorv (quorvsum-fuzz-decimal) of
# each word size, as decimal-i386 and decimal-x86_64, from corpus_decimal,
# that of the arithmetic functions (quorvsum-fuzz-ops) as ops-i386 and
# ops-x86_64, from corpus_ops, and quorvmath's (quorvsum-fuzz-math) as
# math-i386 and math-x86_64, from corpus_math. The crash reproducers of
# tests/fuzz/crashes (crashes_decimal, crashes_ops, crashes_math) are
# replayed first. Prints each run's
# executions; a finding is kept in FUZZ_DIR/findings/<name> and fails the
# run.
#
# With QUORVSUM_FUZZ_FROM_SEEDS=1 each harness starts from its seeds alone,
# so that a bounded run takes as long however large the corpus has grown
# (the decimal harness's inputs at the limits cost up to seconds each to
# replay); what it finds is still added to FUZZ_DIR/corpus/<name>.
#
#   run_fuzz.sh FUZZ_DIR SECONDS [VARIANT... | decimal | ops | math]
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
fuzz_dir=$1 seconds=$2
shift 2
variants=("$@")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ ${#variants[@]} -eq 0 ]; then
  mapfile -t variants < <("$root/build/variants" names host=plugin)
  variants+=(decimal ops math)
fi
mkdir -p "$fuzz_dir"

# build ARCH [CMAKE_ARGS...]: one word size's harness in FUZZ_DIR/build-ARCH.
build() {
  local dir=$fuzz_dir/build-$1
  shift
  # A tree configured with a toolchain file that has moved since cannot be
  # configured again: start it afresh.
  if [ -f "$dir/CMakeCache.txt" ]; then
    local toolchain
    toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$dir/CMakeCache.txt")
    [ -z "$toolchain" ] || [ -f "$toolchain" ] || rm -rf "$dir"
  fi
  CC=clang CXX=clang++ cmake -S "$here" -B "$dir" "$@" > "$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; exit 2; }
  cmake --build "$dir" --parallel "$(nproc)" > "$dir.build.log" 2>&1 ||
    { cat "$dir.build.log"; exit 2; }
}
build i386 -DCMAKE_TOOLCHAIN_FILE="$root/build/cmake/toolchain-i386.cmake"
build x86_64

failures=0
# fuzz NAME FUZZER SEEDS CRASHES: one harness for SECONDS, from SEEDS and
# FUZZ_DIR/corpus/NAME, after replaying the reproducers in CRASHES.
fuzz() {
  local name=$1 fuzzer=$2 seeds=$3 crashes=$4
  local corpus=$fuzz_dir/corpus/$name findings=$fuzz_dir/findings/$name
  local log=$fuzz_dir/$name.log run_corpus=$fuzz_dir/corpus/$name
  mkdir -p "$corpus" "$findings"
  if [ "${QUORVSUM_FUZZ_FROM_SEEDS:-}" = 1 ]; then
    run_corpus=$fuzz_dir/from-seeds/$name
    rm -rf "$run_corpus"
    mkdir -p "$run_corpus"
  fi
  if compgen -G "$crashes/*" > /dev/null &&
     ! "$fuzzer" -runs=1 "$crashes"/* > "$log" 2>&1; then
    echo "fuzz $name: a crash reproducer fails again (log: $log)"
    failures=$((failures + 1))
    return
  fi
  # -timeout: an input running for 10 s is a hang. A small quarantine of
  # freed blocks for the big-integer harnesses (decimal, ops, math): their big
  # integers churn through so much memory that with the default one a
  # 32-bit run reaches libFuzzer's 2 GB limit on its own.
  # -entropic_scale_per_exec_time: a grown corpus holds inputs of the large
  # regimes and traced calls that run a hundred times as long as the rest;
  # scheduled by their rare features alone they would take most of the
  # time. Scaled by their time, they are still mutated, less often.
  local asan=${ASAN_OPTIONS:-}
  [ "$seeds" = "$here/corpus" ] || asan=quarantine_size_mb=16${asan:+:$asan}
  ASAN_OPTIONS=$asan "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -entropic_scale_per_exec_time=1 -artifact_prefix="$findings/" "$run_corpus" "$seeds" > "$log" 2>&1
  local status=$?
  [ "$run_corpus" = "$corpus" ] || cp -n "$run_corpus"/* "$corpus"/ 2> /dev/null
  local runs units
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  units=$(find "$run_corpus" -type f | wc -l)
  echo "fuzz $name ($(basename "$(dirname "$fuzzer")" | sed 's/build-//')): ${runs:-?} executions in $seconds s, corpus $units inputs"
  if [ $status -ne 0 ]; then
    echo "fuzz $name: finding (status $status), reproducers in $findings, log $log:"
    grep -E "ERROR|quorvsum-fuzz(-decimal|-ops|-math)?:|SUMMARY|^  input|^  (got|want) |^nlhs|^quorv[a-z0-9]* |^[a-z0-9]+ mant_length |^str2quorv|^parse_decimal" "$log" | head -30
    failures=$((failures + 1))
  fi
}

for variant in "${variants[@]}"; do
  if [ "$variant" = decimal ] || [ "$variant" = ops ] || [ "$variant" = math ]; then
    # quorv2str and str2quorv, the arithmetic functions, or quorvmath:
    # their harness in each word size.
    for arch in i386 x86_64; do
      fuzz "$variant-$arch" "$fuzz_dir/build-$arch/quorvsum-fuzz-$variant" \
        "$here/corpus_$variant" "$here/crashes_$variant"
    done
    continue
  fi
  fuzzer=
  for arch in i386 x86_64; do
    [ -x "$fuzz_dir/build-$arch/quorvsum-fuzz-$variant" ] && fuzzer=$fuzz_dir/build-$arch/quorvsum-fuzz-$variant
  done
  [ -n "$fuzzer" ] || { echo "fuzz $variant: no such variant"; failures=$((failures + 1)); continue; }
  fuzz "$variant" "$fuzzer" "$here/corpus" "$here/crashes"
done
[ $failures -eq 0 ]
