#!/usr/bin/env bash
# Builds the fuzz harness (tests/fuzz, with clang, into FUZZ_DIR) and fuzzes
# each variant for SECONDS, one after another, from the seed corpus and the
# corpus earlier runs left in FUZZ_DIR/corpus/<variant>. The crash
# reproducers of tests/fuzz/crashes are replayed first. Prints each
# variant's executions; a finding is kept in FUZZ_DIR/findings/<variant>
# and fails the run.
#
#   run_fuzz.sh FUZZ_DIR SECONDS [VARIANT...]
set -uo pipefail
fuzz_dir=$1 seconds=$2
shift 2
variants=("$@")
[ ${#variants[@]} -gt 0 ] || variants=(mexw32 dll-marker dll-plain mexw64)
here=$(cd "$(dirname "$0")" && pwd)

CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_dir" > "$fuzz_dir.configure.log" 2>&1 ||
  { cat "$fuzz_dir.configure.log"; exit 2; }
cmake --build "$fuzz_dir" --parallel "$(nproc)" > "$fuzz_dir.build.log" 2>&1 ||
  { cat "$fuzz_dir.build.log"; exit 2; }

failures=0
for variant in "${variants[@]}"; do
  fuzzer=$fuzz_dir/quorvsum-fuzz-$variant
  corpus=$fuzz_dir/corpus/$variant findings=$fuzz_dir/findings/$variant
  log=$fuzz_dir/$variant.log
  mkdir -p "$corpus" "$findings"
  if compgen -G "$here/crashes/*" > /dev/null &&
     ! "$fuzzer" -runs=1 "$here"/crashes/* > "$log" 2>&1; then
    echo "fuzz $variant: a crash reproducer fails again (log: $log)"
    failures=$((failures + 1))
    continue
  fi
  # -timeout: an input running for 10 s is a hang.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$here/corpus" > "$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  units=$(find "$corpus" -type f | wc -l)
  echo "fuzz $variant: ${runs:-?} executions in $seconds s, corpus $units inputs"
  if [ $status -ne 0 ]; then
    echo "fuzz $variant: finding (status $status), reproducers in $findings, log $log:"
    grep -E "ERROR|quorvsum-fuzz:|SUMMARY|^  input|^nlhs" "$log" | head -30
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ]
