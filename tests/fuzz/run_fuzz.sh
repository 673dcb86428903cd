#!/usr/bin/env bash
# Builds the fuzz harness (tests/fuzz, with clang) into FUZZ_DIR, once per
# word size: build-i386 holds the 32-bit variants as i386 code, build-x86_64
# mexw64. Then fuzzes each variant for SECONDS, one after another, from the
# seed corpus and the corpus earlier runs left in FUZZ_DIR/corpus/<variant>.
# The crash reproducers of tests/fuzz/crashes are replayed first. Prints
# each variant's executions; a finding is kept in FUZZ_DIR/findings/<variant>
# and fails the run.
#
#   run_fuzz.sh FUZZ_DIR SECONDS [VARIANT...]
set -uo pipefail
fuzz_dir=$1 seconds=$2
shift 2
variants=("$@")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ ${#variants[@]} -gt 0 ] || mapfile -t variants < <("$root/build/variants" names host=plugin)
mkdir -p "$fuzz_dir"

# build ARCH [CMAKE_ARGS...]: one word size's harness in FUZZ_DIR/build-ARCH.
build() {
  local dir=$fuzz_dir/build-$1
  shift
  CC=clang CXX=clang++ cmake -S "$here" -B "$dir" "$@" > "$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; exit 2; }
  cmake --build "$dir" --parallel "$(nproc)" > "$dir.build.log" 2>&1 ||
    { cat "$dir.build.log"; exit 2; }
}
build i386 -DCMAKE_TOOLCHAIN_FILE="$root/build/toolchain-i386.cmake"
build x86_64

failures=0
for variant in "${variants[@]}"; do
  fuzzer=
  for arch in i386 x86_64; do
    [ -x "$fuzz_dir/build-$arch/quorvsum-fuzz-$variant" ] && fuzzer=$fuzz_dir/build-$arch/quorvsum-fuzz-$variant
  done
  [ -n "$fuzzer" ] || { echo "fuzz $variant: no such variant"; failures=$((failures + 1)); continue; }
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
  echo "fuzz $variant ($(basename "$(dirname "$fuzzer")" | sed 's/build-//')): ${runs:-?} executions in $seconds s, corpus $units inputs"
  if [ $status -ne 0 ]; then
    echo "fuzz $variant: finding (status $status), reproducers in $findings, log $log:"
    grep -E "ERROR|quorvsum-fuzz:|SUMMARY|^  input|^nlhs" "$log" | head -30
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ]
