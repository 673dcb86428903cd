#!/usr/bin/env bash
# Every script of the tree answers -h and --help with its usage on stdout
# and exit 0, and an unknown option with the same usage on stderr and exit
# 2, and does nothing else: run in a scratch copy of the tree, with the
# build, install and run tools on PATH replaced by stubs that note any
# call, no script may call one or leave a file behind. A script that is
# not in the table below fails the test too.
#
#   usage_test.sh
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)

scripts=(
  .ci/run
  quorvsum
  scripts/bench scripts/fuzz scripts/package scripts/reliability scripts/setup
  scripts/test scripts/windows
  build/variants build/functions build/inst build/windows/release.sh
  bench/callgrind.sh bench/largest_calls.sh
  tests/calls/golden.sh tests/calls/cases.sh
  tests/fuzz/make_corpus.sh tests/fuzz/run_fuzz.sh
  tests/gateway/link_names.sh
  tests/host/main_command.sh
  tests/octave/compare_case.sh tests/octave/error_display.sh tests/octave/package_check.sh
  tests/reliability/extreme_sizes.sh tests/reliability/valgrind_cases.sh
  tests/scripts/usage_test.sh
  tests/windows/check_binaries.py tests/windows/check_zip.py
  tests/windows/compare_calls.sh tests/windows/out_of_memory.sh
  tests/windows/runtime_check.sh tests/windows/wine-run
)

git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1 ||
  { echo "not a git work tree: nothing to copy"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree stubs=$work/stubs calls=$work/calls
mkdir -p "$tree" "$stubs"
: > "$calls"
# The tracked files and the new ones, as they are on disk, modes kept.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
   xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
   tar --null -T - -cf -) | tar -xf - -C "$tree"
for tool in cmake ctest make ninja gcc g++ cc c++ clang clang++ ld apt-get dpkg dpkg-query \
            octave octave-cli mkoctfile wine wine64 wineserver wineboot valgrind zip unzip \
            i686-w64-mingw32-g++ x86_64-w64-mingw32-g++ callgrind_annotate sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s"\nexit 1\n' "$tool" "$calls" > "$stubs/$tool"
  chmod +x "$stubs/$tool"
done
(cd "$tree" && find . -type f | sort) > "$work/before"

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# Every executable file is a script of the table.
while read -r file; do
  file=${file#./}
  printf '%s\n' "${scripts[@]}" | grep -qxF "$file" || fail "$file: not in the table of $0"
done < <(cd "$tree" && find . -type f -perm -u+x | sort)

for script in "${scripts[@]}"; do
  [ -x "$tree/$script" ] || { fail "$script: no such executable"; continue; }
  for option in --help -h --no-such-option; do
    (cd "$tree" && env -u QUORVSUM_BUILD_DIR -u QUORVSUM_RUN_DIR PATH="$stubs:$PATH" \
       "./$script" "$option" < /dev/null > "$work/out" 2> "$work/err")
    status=$?
    if [ "$option" = --no-such-option ]; then
      want=2 shown=$work/err quiet=$work/out
    else
      want=0 shown=$work/out quiet=$work/err
    fi
    [ $status -eq $want ] || fail "$script $option: status $status, not $want"
    [ -s "$quiet" ] && fail "$script $option: printed on the wrong stream: $(head -c 200 "$quiet")"
    # The usage itself, whole, on the stream it belongs to.
    if [ "${script##*.}" = py ]; then
      grep -q "$(basename "$script")" "$shown" || fail "$script $option: no usage shown"
    elif ! cmp -s <(print_usage "$tree/$script") <(grep -vx "$(basename "$script"): .*" "$shown"); then
      fail "$script $option: the usage shown is not its leading comment"
    fi
  done
done

[ -s "$calls" ] && fail "scripts called tools: $(sort -u "$calls" | tr '\n' ';')"
(cd "$tree" && find . -type f | sort) | diff "$work/before" - > "$work/left" ||
  fail "scripts left files behind: $(grep '^>' "$work/left" | head -5 | tr '\n' ' ')"
[ $failures -eq 0 ] && echo "every script answers --help and refuses an unknown option"
[ $failures -eq 0 ]
