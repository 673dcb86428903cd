#!/usr/bin/env bash
# The C runtime under the Windows builds against glibc, on what the plug-in
# and the host rely on: format_check (the host's mexPrintf formatting, as
# glibc's vsnprintf prints with --reference), math_check (frexp, ldexp,
# pow, floor, ceil) and bits_check (the bit scans of src/platform/bits.h,
# builtins included). Each is built for Linux here and must print, byte for
# byte, what each Windows build's bin/quorvsum_<name>.exe prints under Wine.
#
#   runtime_check.sh WINDOWS_BUILD...       (Wine's settings from the environment)
#
# Wine now and then fails to start a 64-bit program (see wine-run), and
# its start.exe then prints its own message and ends with status 1. These
# programs take no input and print the same every time, so a run that ended
# non-zero before the program's first line is such a failed launch: it is
# made again, up to 3 more times, and each retry is shown and counted as
# compare_calls.sh counts them.
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-std=c++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

${CXX:-g++} "${flags[@]}" -I"$root/host/runtime" "$here/format_check.cpp" "$root/host/runtime/glibc_format.cpp" \
  -o "$work/format_check" || exit 1
${CXX:-g++} "${flags[@]}" "$here/math_check.cpp" -o "$work/math_check" || exit 1
bits=(-I"$root/tests/platform" -I"$root/src")
for b in 64 32; do
  ${CXX:-g++} "${flags[@]}" "${bits[@]}" -I"$root/tests/platform/msvc" -DQV_TEST_MSVC_BITS=$b \
    -c "$root/tests/platform/bits_msvc.cpp" -o "$work/bits_msvc$b.o" || exit 1
done
${CXX:-g++} "${flags[@]}" "${bits[@]}" "$here/bits_check.cpp" "$root/tests/platform/bits_portable.cpp" \
  "$work/bits_msvc64.o" "$work/bits_msvc32.o" -o "$work/bits_check" || exit 1
"$work/format_check" --reference > "$work/format_check.linux" || exit 1
"$work/math_check" > "$work/math_check.linux" || exit 1
"$work/bits_check" > "$work/bits_check.linux" || exit 1

# One program under Wine, its stdout in OUT; Linux's output in LINUX. The
# status of the last launch.
launch() {
  local exe=$1 out=$2 linux=$3 what=$4 launches status first note
  first=$(head -n 1 "$linux")
  for ((launches = 1; ; launches++)); do
    wine "$exe" > "$out" 2> "$work/err"
    status=$?
    if [ $status -eq 0 ] || [ "$(head -n 1 "$out")" = "$first" ] || [ $launches -gt 3 ]; then
      cat "$work/err" >&2
      return $status
    fi
    note="Wine ended it with status $status: $(cat "$out" "$work/err" | head -c 400 | tr -s '\r\n' '  ' | sed 's/ *$//')"
    echo "$what: launched again: $note"
    retries=$((retries + 1))
    [ -z "${QUORVSUM_WINE_RETRIES:-}" ] || echo "$what: $note" >> "$QUORVSUM_WINE_RETRIES"
  done
}

status=0
for build in "$@"; do
  for name in format_check math_check bits_check; do
    what="$name on $(basename "$build")"
    retries=0
    if ! launch "$build/bin/quorvsum_$name.exe" "$work/$name.wine" "$work/$name.linux" "$what"; then
      echo "$what: the program failed"; status=1
    elif cmp -s "$work/$name.linux" "$work/$name.wine"; then
      retried=
      [ $retries -eq 0 ] || retried=" (Wine launch retries: $retries)"
      echo "$what: all $(wc -l < "$work/$name.linux") lines as on Linux$retried"
    else
      echo "$what: differs from Linux (< Linux, > Wine):"
      diff "$work/$name.linux" "$work/$name.wine" | head -20
      status=1
    fi
  done
done
exit $status
